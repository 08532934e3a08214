// Send from the main window to the virtual display over a real pseudo-terminal.
#include "DisplayRun.h"
#include "SendDialogDriver.h"
#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "format/FormatMessage.h"
#include "ui/MainWindowLayout.h"
#include "ui/PelorinDlg.h"
#include "ui/SendFormatDlg.h"
#include "ui/SendFormatLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace std::chrono_literals;

class SendTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<CPelorinDlg>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QLineEdit* Box(int control) const { return qobject_cast<QLineEdit*>(window->Control(control)); }

    // What every box and check box of the main window shows.
    std::map<int, QString> Shown() const {
        std::map<int, QString> shown;
        for (const FieldRow& row : kFieldTable) {
            QWidget* control = window->Control(row.control);
            if (auto* check = qobject_cast<QCheckBox*>(control))
                shown[row.control] =
                    check->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
            else
                shown[row.control] = qobject_cast<QLineEdit*>(control)->text();
        }
        return shown;
    }

    // Presses Send and runs act once the Send Format dialog is up; returns when Send has ended.
    // The dialog's result is kept in `result`.
    void Send(std::function<void(CSendFormatDlg*)> act) {
        result = -1;
        OnModal<CSendFormatDlg>(
            [this, act](CSendFormatDlg* dialog) {
                QObject::connect(dialog, &QDialog::finished, [this](int code) { result = code; });
                // Keys go to the focus widget, which exists only once the dialog is active; a
                // loaded machine activates it a little later than it shows it.
                EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
                act(dialog);
            },
            window.get());
        DialogRescue rescue;
        QTest::mouseClick(window->Control(kSendButton), Qt::LeftButton);
    }

    static QComboBox* Entry(CSendFormatDlg* dialog) {
        return qobject_cast<QComboBox*>(dialog->Control(kPortEntry));
    }
    static QProgressBar* Bar(CSendFormatDlg* dialog) {
        return qobject_cast<QProgressBar*>(dialog->Control(kProgressBar));
    }
    static QPushButton* Start(CSendFormatDlg* dialog) {
        return qobject_cast<QPushButton*>(dialog->Control(kStartButton));
    }
    static void TypePort(CSendFormatDlg* dialog, const std::string& path) {
        TypeOver(Entry(dialog)->lineEdit(), QString::fromStdString(path));
    }

    std::unique_ptr<CPelorinDlg> window;
    int result = -1;
};

TEST_F(SendTest, TheDisplayReceivesTheEditedFormatAndTheDialogClosesByItself) {
    DisplayRun display;
    TypeOver(Box(1003), QStringLiteral("7"));
    TypeOver(Box(1048), QStringLiteral("LBS"));
    QTest::mouseClick(window->Control(1009), Qt::LeftButton); // NoCase off
    const std::map<int, QString> edited = Shown();

    FormatFields expected;
    expected.SetFromRecord(kDefaultFormat);
    expected.motionIndex = "7";
    expected.unitsLb = "LBS";
    expected.noCase = 0;

    Send([&](CSendFormatDlg* dialog) {
        EXPECT_EQ(Entry(dialog)->currentText(), QStringLiteral("COM3"));
        EXPECT_EQ(Bar(dialog)->value(), 0);
        TypePort(dialog, display.path());
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
    });

    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_TRUE(
        display.listener().WaitUntil([&] { return !display.listener().formats().empty(); }));
    EXPECT_EQ(display.listener().formats(), std::vector<std::string>{EncodeFormat(expected)});
    EXPECT_EQ(window->Fields(), expected);
    EXPECT_EQ(Shown(), edited);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The next Send starts afresh: COM3 and an empty bar, whatever the last one did.
    Send([&](CSendFormatDlg* dialog) {
        EXPECT_EQ(Entry(dialog)->currentText(), QStringLiteral("COM3"));
        EXPECT_EQ(Entry(dialog)->currentIndex(), 2);
        EXPECT_EQ(Bar(dialog)->value(), 0);
        EXPECT_TRUE(Start(dialog)->isEnabled());
        dialog->reject();
    });
    EXPECT_EQ(result, QDialog::Rejected);
}

class SendCancelTest : public SendTest, public ::testing::WithParamInterface<CancelWay> {};

TEST_P(SendCancelTest, CancelDuringTheTransferHangsUpAndLeavesTheWindowAsItWas) {
    DisplayOptions slow;
    slow.replyDelay = 20ms; // a transfer of about two seconds
    DisplayRun display(slow);
    TypeOver(Box(1049), QStringLiteral("KG"));
    const std::map<int, QString> before = Shown();

    Send([&](CSendFormatDlg* dialog) {
        TypePort(dialog, display.path());
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
        // "Ready" has come and some characters are through: the transfer is under way.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !display.listener().answers().empty() && Bar(dialog)->value() >= 5; },
            10000));
        CancelDialogBy(GetParam(), dialog, dialog->Control(kCancelButton));
    });

    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(display.listener().WaitUntil([&] { return display.listener().closes() >= 1; }));
    EXPECT_TRUE(display.listener().formats().empty());
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, SendCancelTest,
                         ::testing::Values(CancelWay::Button, CancelWay::Escape,
                                           CancelWay::CloseButton),
                         [](const auto& info) { return CancelWayName(info.param); });

TEST_F(SendTest, APortThatCannotBeOpenedIsReportedAndStartWorksAgain) {
    DisplayRun display;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string missing =
        QDir(folder.path()).filePath(QStringLiteral("no-such-port")).toStdString();

    Send([&](CSendFormatDlg* dialog) {
        TypePort(dialog, missing);
        bool reported = false;
        OnModal<QMessageBox>(
            [&](QMessageBox* box) {
                reported = true;
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Communication error"));
                EXPECT_EQ(box->icon(), QMessageBox::Warning);
                EXPECT_TRUE(box->text().endsWith(
                    QStringLiteral(" (Port %1)").arg(QString::fromStdString(missing))))
                    << box->text().toStdString();
                EXPECT_GT(box->text().size(), QStringLiteral(" (Port )").size() + missing.size());
                box->button(QMessageBox::Ok)->click();
            },
            dialog);
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
        EXPECT_TRUE(reported);
        EXPECT_TRUE(Start(dialog)->isEnabled());

        TypePort(dialog, display.path());
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
    });

    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_TRUE(
        display.listener().WaitUntil([&] { return !display.listener().formats().empty(); }));
    EXPECT_EQ(display.listener().formats(),
              std::vector<std::string>{EncodeFormat(window->Fields())});
}

TEST_F(SendTest, EnterDuringTheUploadStartsNothingMore) {
    DisplayOptions slow;
    slow.replyDelay = 5ms;
    DisplayRun display(slow);

    Send([&](CSendFormatDlg* dialog) {
        TypePort(dialog, display.path());
        // Enter in the port entry is Start while Start is enabled.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(Start(dialog)->isEnabled());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !display.listener().answers().empty(); }, 10000));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(dialog, Qt::Key_Enter);
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    });

    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_TRUE(
        display.listener().WaitUntil([&] { return !display.listener().formats().empty(); }));
    EXPECT_EQ(display.listener().answers(), std::vector<std::string>{"Ready"});
    EXPECT_EQ(display.listener().formats(),
              std::vector<std::string>{EncodeFormat(window->Fields())});
}

} // namespace
