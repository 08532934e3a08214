#include "support/FieldControl.h"
#include "support/ModalDriver.h"

#include "app/AboutDlg.h"
#include "app/PelorinApp.h"
#include "app/PlatformServices.h"
#include "ui/mainwindow/AboutCommand.h"
#include "ui/mainwindow/PelorinDlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

QStringList Texts(const QDialog& box) {
    QStringList texts;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

TEST(AboutDlg, ShowsIconNameAndVersionWithOkAsDefault) {
    CAboutDlg box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About Pelorin"));
    EXPECT_TRUE(box.windowIcon().availableSizes().contains(QSize(32, 32)));
    const QStringList texts = Texts(box);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], QStringLiteral("MV481 Smart Configuration Version 1.0"));
    EXPECT_EQ(texts[1], QStringLiteral("Program version 1.0.0.1"));
    int pictures = 0;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        EXPECT_EQ(label->buddy(), nullptr);
        pictures += !label->pixmap().isNull();
    }
    EXPECT_EQ(pictures, 1);
    const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("OK"));
    EXPECT_TRUE(buttons[0]->isDefault());
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowMinimizeButtonHint);
}

struct EndCase {
    const char* name;
    std::function<void(QDialog*)> end;
    int result;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(AboutEnds, EndsTheBox) {
    CAboutDlg box;
    RescueTimer rescue;
    WhenModal<CAboutDlg>([](CAboutDlg* shown) { GetParam().end(shown); });
    EXPECT_EQ(box.exec(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AboutEnds,
    ::testing::Values(EndCase{"Enter", [](QDialog* box) { QTest::keyClick(box, Qt::Key_Return); },
                              QDialog::Accepted},
                      EndCase{"Escape", [](QDialog* box) { QTest::keyClick(box, Qt::Key_Escape); },
                              QDialog::Rejected},
                      EndCase{"OkClicked",
                              [](QDialog* box) { box->findChild<QPushButton*>()->click(); },
                              QDialog::Accepted},
                      EndCase{"CloseBox", [](QDialog* box) { box->close(); }, QDialog::Rejected}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return info.param.name; });

class WorkingServices : public PlatformServices {
public:
    bool InitSockets() override { return true; }
    bool InitOle() override { return true; }
};

TEST(AboutFromTheMainWindow, EveryCommandMakesAFreshBoxOverTheDisabledWindow) {
    WorkingServices services;
    CPelorinApp app(services);
    RescueTimer rescue;

    QPointer<CAboutDlg> first;
    bool firstGoneBeforeSecond = false;
    bool ownedByMainWindow = false;
    bool mainWindowBlocked = false;
    QString typed;
    int boxes = 0;
    WhenModal<CPelorinDlg>([&](CPelorinDlg* window) {
        // A value typed but not yet read back must survive two About boxes.
        auto* motionIndex =
            qobject_cast<QLineEdit*>(window->Control(FieldControl(&FormatFields::motionIndex)));
        motionIndex->selectAll();
        QTest::keyClicks(motionIndex, "7");

        WhenModal<CAboutDlg>([&, window](CAboutDlg* box) {
            ++boxes;
            first = box;
            ownedByMainWindow = box->parentWidget() == window;
            mainWindowBlocked = QApplication::activeModalWidget() == box && box->isModal();
            box->accept();
        });
        window->OnSysCommand(kAboutCommand);

        firstGoneBeforeSecond = first.isNull();
        WhenModal<CAboutDlg>([&](CAboutDlg* box) {
            ++boxes;
            box->accept();
        });
        window->OnSysCommand(kAboutCommand + 1);

        typed = motionIndex->text();
        // The typed value differs from the built-in format: the window asks before it closes.
        WhenModal<QMessageBox>([](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QStringLiteral("&Discard"))
                    button->click();
            }
        });
        window->reject();
    });
    EXPECT_FALSE(app.InitInstance());

    EXPECT_EQ(boxes, 2);
    EXPECT_TRUE(firstGoneBeforeSecond);
    EXPECT_TRUE(ownedByMainWindow);
    EXPECT_TRUE(mainWindowBlocked);
    EXPECT_EQ(typed, QStringLiteral("7"));
}

} // namespace
