// The windows at the desktop's font size: the dialog font follows the desktop's general font (the
// application's font, as a platform theme such as qt6ct sets it), the layout grows with it, and at
// 8, 11 and 16 points every caption of the main window, Send Format and Frame Check stays whole in
// its control; at 11 points each window fits a 1024 x 768 screen.
#include "support/CaptionFit.h"
#include "support/MainWindowFixture.h"

#include "format/DefaultFormat.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/sendformat/SendFormatDlg.h"

#include <QApplication>
#include <QFontInfo>

namespace {

// Room the window manager takes around a window: a title bar and its border.
constexpr int kFrameAround = 40;

class DesktopFont : public MainWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        m_desktop = QApplication::font();
        QFont font = m_desktop;
        font.setPointSize(GetParam());
        QApplication::setFont(font);
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        QApplication::setFont(m_desktop);
    }

    // The window is built in the desktop's size, and everything it shows fits.
    void ExpectFits(QWidget& window) {
        SCOPED_TRACE(window.metaObject()->className());
        EXPECT_EQ(QFontInfo(window.font()).pointSize(), GetParam());
        ExpectNothingCut(window);
        if (GetParam() == 11) {
            EXPECT_LE(window.frameGeometry().width(), 1024);
            EXPECT_LE(window.frameGeometry().height() + kFrameAround, 768);
        }
    }

private:
    QFont m_desktop;
};

TEST_P(DesktopFont, EveryWindowGrowsWithTheFontAndKeepsItsTextsWhole) {
    ExpectFits(*window);
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    CFrameCheckDlg frameCheck(format, window.get());
    CSendFormatDlg send(window.get());
    for (QDialog* dialog : {static_cast<QDialog*>(&frameCheck), static_cast<QDialog*>(&send)}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        ExpectFits(*dialog);
        dialog->hide();
    }
    // The layout scales with the font: twice the points, nearly twice the window.
    if (GetParam() == 16) {
        QApplication::setFont(QFont(QApplication::font().family(), 8));
        CSendFormatDlg small(nullptr);
        small.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&small));
        EXPECT_GT(send.width(), small.width() * 17 / 10);
        EXPECT_GT(send.height(), small.height() * 17 / 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Points, DesktopFont, ::testing::Values(8, 11, 16),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "pt";
                         });

} // namespace
