#include "ui/sendformat/SendFormatDlg.h"
#include "format/DefaultFormat.h"
#include "reading/ProblemSummary.h"
#include "support/EventLoopWait.h"
#include "support/FakeSerialControl.h"
#include "support/SendDialogDriver.h"
#include "support/TimerPhase.h"
#include "transfer/UploadPosition.h"
#include "ui/dialog/DialogUnits.h"
#include "ui/sendformat/SendFormatLayout.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kWakeCode = "&+&902135\r";
const std::string kMessage = "1,2,3\r\n";

// The dialog over a recording serial control, shown the way a modal run shows it.
class SendFormatDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto control = std::make_unique<FakeSerialControl>(log);
        serial = control.get();
        dialog = std::make_unique<CSendFormatDlg>(nullptr, std::move(control));
        dialog->SetMessage(kMessage);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }

    QPushButton* Start() const { return button(kStartButton); }
    QPushButton* Cancel() const { return button(kCancelButton); }
    QComboBox* Entry() const { return qobject_cast<QComboBox*>(dialog->Control(kPortEntry)); }
    QString Status() const { return qobject_cast<QLabel*>(dialog->Control(kUploadStatus))->text(); }
    QProgressBar* Bar() const { return qobject_cast<QProgressBar*>(dialog->Control(kProgressBar)); }
    // The bar takes a value once the upload's step has returned to the event loop.
    int BarShows() const {
        QCoreApplication::processEvents();
        return Bar()->value();
    }

    // The calls of one successful Start, port choice first.
    static std::vector<std::string> StartCalls(const std::string& portCall) {
        return {portCall,
                "setLineSettings 19200,n,8,1",
                "setSendThreshold 10",
                "setReceiveThreshold 1",
                "setOpen true",
                "writeText " + kWakeCode};
    }

    std::vector<std::string> log;
    FakeSerialControl* serial = nullptr;
    std::unique_ptr<CSendFormatDlg> dialog;

private:
    QPushButton* button(int id) const { return qobject_cast<QPushButton*>(dialog->Control(id)); }
};

TEST_F(SendFormatDlgTest, OpensWithItsLayoutCom3AndAnEmptyBar) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Send Format"));
    const DialogUnits units(dialog->font());
    EXPECT_EQ(dialog->size(),
              QSize(units.ToPixelsX(kSendFormatWidth), units.ToPixelsY(kSendFormatHeight)));
    for (const DialogItem& item : kSendFormatLayout) {
        QWidget* widget = dialog->Control(item.control);
        ASSERT_NE(widget, nullptr) << item.control;
        const QRect expected = units.ToPixels(item.x, item.y, item.width, item.height);
        EXPECT_EQ(widget->pos(), expected.topLeft()) << item.control;
        EXPECT_EQ(widget->width(), expected.width()) << item.control;
        // The port entry's height in the table includes its dropped list.
        if (item.kind != DialogItemKind::ComboBox) {
            EXPECT_EQ(widget->height(), expected.height()) << item.control;
        } else {
            EXPECT_LT(widget->height(), expected.height());
        }
    }
    EXPECT_EQ(qobject_cast<QLabel*>(dialog->Control(65535))->text(), QStringLiteral("Serial Port"));
    EXPECT_EQ(Start()->text(), QStringLiteral("&Start"));
    EXPECT_TRUE(Start()->isDefault());
    EXPECT_EQ(Cancel()->text(), QStringLiteral("Cancel"));
    EXPECT_FALSE(Cancel()->isDefault());

    EXPECT_EQ(Bar()->minimum(), 0);
    EXPECT_EQ(Bar()->maximum(), 100);
    EXPECT_EQ(Bar()->value(), 0);

    EXPECT_TRUE(Entry()->isEditable());
    ASSERT_GE(Entry()->count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Entry()->itemText(i), QStringLiteral("COM%1").arg(i + 1));
    EXPECT_EQ(Entry()->currentIndex(), 2);
    EXPECT_EQ(Entry()->currentText(), QStringLiteral("COM3"));
    EXPECT_EQ(dialog->portName, "COM3");

    // The focus starts on Start; Tab goes on to Cancel and then the port entry.
    EXPECT_EQ(QApplication::focusWidget(), Start());
    QTest::keyClick(Start(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Cancel());
    QTest::keyClick(Cancel(), Qt::Key_Tab);
    EXPECT_TRUE(QApplication::focusWidget() == Entry() ||
                Entry()->isAncestorOf(QApplication::focusWidget()));
}

struct PortCase {
    const char* name;
    int listEntry;     // chosen from the list, or -1
    const char* typed; // typed over the entry when no list entry is chosen
    const char* portCall;
};

void PrintTo(const PortCase& c, std::ostream* os) {
    *os << c.name;
}

class StartPortTest : public SendFormatDlgTest, public ::testing::WithParamInterface<PortCase> {};

TEST_P(StartPortTest, OpensThePortTheEntryNames) {
    const PortCase& c = GetParam();
    if (c.listEntry >= 0)
        Entry()->setCurrentIndex(c.listEntry);
    else if (c.typed)
        TypeOver(Entry()->lineEdit(), QString::fromLatin1(c.typed));
    QTest::mouseClick(Start(), Qt::LeftButton);
    EXPECT_EQ(log, StartCalls(c.portCall));
    EXPECT_FALSE(Start()->isEnabled());
    EXPECT_TRUE(dialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, StartPortTest,
    ::testing::Values(PortCase{"Com3AsOpened", -1, nullptr, "setPortNumber 3"},
                      PortCase{"Com10Chosen", 9, nullptr, "setPortNumber 10"},
                      PortCase{"Com4Typed", -1, "COM4", "setPortNumber 4"},
                      PortCase{"DevicePathTyped", -1, "/dev/ttyUSB0", "setPortName /dev/ttyUSB0"},
                      PortCase{"PortNameTyped", -1, "ttyUSB0", "setPortName ttyUSB0"}),
    [](const ::testing::TestParamInfo<PortCase>& info) { return info.param.name; });

TEST_F(SendFormatDlgTest, EnterInThePortEntryStartsOnceAndNotAgainWhileStartIsDisabled) {
    const int entries = Entry()->count();
    TypeOver(Entry()->lineEdit(), QStringLiteral("COM4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(log, StartCalls("setPortNumber 4"));
    EXPECT_FALSE(Start()->isEnabled());
    // Start had no focus to give away; the typed text is still the entry's.
    EXPECT_EQ(Entry()->currentText(), QStringLiteral("COM4"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    dialog->accept();
    EXPECT_EQ(log, StartCalls("setPortNumber 4"));
    EXPECT_TRUE(dialog->isVisible());
    // Nothing typed was added to the list.
    EXPECT_EQ(Entry()->count(), entries);
}

TEST_F(SendFormatDlgTest, EnterAfterStartFromTheButtonNeitherStartsNorCancels) {
    Start()->setFocus();
    QTest::keyClick(Start(), Qt::Key_Return);
    ASSERT_EQ(log, StartCalls("setPortNumber 3"));
    // The focus left the disabled Start for the port entry, not for Cancel.
    EXPECT_TRUE(Entry()->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == Entry());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(log, StartCalls("setPortNumber 3"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SendFormatDlgTest, TheBarFollowsTheUploadAndDoneEndsWithOk) {
    QTest::mouseClick(Start(), Qt::LeftButton);
    serial->Raise(SerialControl::kReceiveEvent, "Ready");
    EXPECT_EQ(BarShows(), 0);
    for (std::size_t i = 1; i < kMessage.size(); ++i) {
        serial->Raise(SerialControl::kReceiveEvent, "~");
        EXPECT_EQ(BarShows(), static_cast<int>(static_cast<double>(i) /
                                               static_cast<double>(kMessage.size()) * 100.0));
    }
    serial->Raise(SerialControl::kReceiveEvent, "~");
    EXPECT_TRUE(dialog->isVisible());

    // The entry is locked for the user now; the end still reads back whatever it shows.
    Entry()->setEditText(QStringLiteral("COM7"));
    serial->Raise(SerialControl::kReceiveEvent, "Done\r\n");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The end reads the entry back and starts nothing; the port is left to the control, which
    // releases it with the dialog.
    EXPECT_EQ(dialog->portName, "COM7");
    EXPECT_EQ(std::count(log.begin(), log.end(), "setOpen true"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "setOpen false"), 0);
}

TEST_F(SendFormatDlgTest, AValueAboveTheRangeShowsAFullBar) {
    QTest::mouseClick(Start(), Qt::LeftButton);
    // While waking, the count of wake codes over the message's length goes far beyond 100.
    while (UploadPosition::Value() <= static_cast<std::int32_t>(kMessage.size()))
        serial->Raise(SerialControl::kSendEvent);
    serial->Raise(SerialControl::kSendEvent);
    EXPECT_EQ(BarShows(), 100);
}

TEST_F(SendFormatDlgTest, AStartFailureWithADescriptionIsShownAndStartWorksAgain) {
    serial->FailNext("setOpen", std::make_exception_ptr(SerialError("No such device")));
    bool shown = false;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        shown = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Communication error"));
        EXPECT_EQ(box->text(), QStringLiteral("No such device (Port 3)"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->parentWidget(), dialog.get());
        EXPECT_FALSE(Start()->isEnabled());
        box->button(QMessageBox::Ok)->click();
    });
    RescueTimer rescue;
    QTest::mouseClick(Start(), Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Start()->isEnabled());
    EXPECT_TRUE(dialog->isVisible());

    log.clear();
    QTest::mouseClick(Start(), Qt::LeftButton);
    EXPECT_EQ(log, StartCalls("setPortNumber 3"));
}

// A second "Ready" once a character has gone out: the display may hold a wrong format, so the
// upload ends failed, its port closed, and a new Start begins afresh.
TEST_F(SendFormatDlgTest, ReadyAgainAfterTheFirstCharacterFailsTheUploadAndStartWorksAgain) {
    const QString reason = QStringLiteral("The display answered \"Ready\" again after the "
                                          "transfer had begun: its format may be incomplete. "
                                          "Send again.");
    QString shown;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Communication error"));
        box->button(QMessageBox::Ok)->click();
    });
    RescueTimer rescue;
    QTest::mouseClick(Start(), Qt::LeftButton);
    serial->Raise(SerialControl::kReceiveEvent, "Ready");
    serial->Raise(SerialControl::kReceiveEvent, "~");
    log.clear();
    serial->Raise(SerialControl::kReceiveEvent, "Ready");
    EXPECT_EQ(shown, reason + QStringLiteral(" (Port 3)"));
    EXPECT_EQ(Status(), reason);
    EXPECT_TRUE(Start()->isEnabled());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(log, (std::vector<std::string>{"isOpen true", "setOpen false"}));
    serial->Raise(SerialControl::kReceiveEvent, "~");
    serial->Raise(SerialControl::kReceiveEvent, "Done");
    EXPECT_TRUE(dialog->isVisible());

    log.clear();
    QTest::mouseClick(Start(), Qt::LeftButton);
    EXPECT_EQ(log, StartCalls("setPortNumber 3"));
}

TEST_F(SendFormatDlgTest, AStartFailureWithoutADescriptionShowsNothingAndLeavesOnlyCancel) {
    serial->FailNext("setOpen", std::make_exception_ptr(SerialFault()));
    RescueTimer rescue;
    QTest::mouseClick(Start(), Qt::LeftButton);
    // Looked at once everything the failure posted has run, also inside a box it might open.
    QWidget* modal = nullptr;
    bool looked = false;
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            modal = QApplication::activeModalWidget();
            looked = true;
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(RunUntil([&] { return looked; }, 10000));
    EXPECT_EQ(modal, nullptr);
    EXPECT_FALSE(Start()->isEnabled());
    QTest::mouseClick(Cancel(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

class CancelTest : public SendFormatDlgTest, public ::testing::WithParamInterface<CancelWay> {
protected:
    void CancelNow() { CancelDialogBy(GetParam(), dialog.get(), Cancel()); }
};

TEST_P(CancelTest, BeforeStartClosesNothing) {
    CancelNow();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(log, (std::vector<std::string>{"isOpen false"}));
}

TEST_P(CancelTest, DuringTheUploadClosesThePort) {
    QTest::mouseClick(Start(), Qt::LeftButton);
    serial->Raise(SerialControl::kReceiveEvent, "Ready");
    log.clear();
    CancelNow();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(log, (std::vector<std::string>{"isOpen true", "setOpen false"}));
}

TEST_P(CancelTest, APortThatWillNotCloseKeepsTheDialogOpenWithTheReason) {
    QTest::mouseClick(Start(), Qt::LeftButton);
    serial->FailNext("setOpen", std::make_exception_ptr(SerialError("The port is stuck.")));
    bool shown = false;
    WhenModal<QMessageBox>(
        [&](QMessageBox* box) {
            shown = true;
            EXPECT_EQ(box->text(), QStringLiteral("The port is stuck."));
            box->button(QMessageBox::Ok)->click();
        },
        dialog.get());
    RescueTimer rescue;
    CancelNow();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(dialog->isVisible());

    QTest::mouseClick(Cancel(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SendFormatDlgTest, TheStatusLineFollowsTheUploadFromWakingToConfirming) {
    EXPECT_EQ(Status(), QString());
    TypeOver(Entry()->lineEdit(), QStringLiteral("COM4"));
    QTest::mouseClick(Start(), Qt::LeftButton);
    EXPECT_EQ(Status(), QStringLiteral("Waking the display on COM4 (1 wake code sent)."));
    serial->Raise(SerialControl::kSendEvent);
    serial->Raise(SerialControl::kSendEvent);
    // Neither noise nor an early acknowledge is a wake code.
    serial->Raise(SerialControl::kReceiveEvent, "xy");
    serial->Raise(SerialControl::kReceiveEvent, "~");
    EXPECT_EQ(Status(), QStringLiteral("Waking the display on COM4 (3 wake codes sent)."));

    serial->Raise(SerialControl::kReceiveEvent, "Ready");
    EXPECT_EQ(Status(), QStringLiteral("Sending character 1 of 7"));
    // Send events after "Ready" write nothing and count nothing.
    serial->Raise(SerialControl::kSendEvent);
    EXPECT_EQ(Status(), QStringLiteral("Sending character 1 of 7"));
    for (std::size_t n = 2; n < kMessage.size(); ++n) {
        serial->Raise(SerialControl::kReceiveEvent, "~");
        EXPECT_EQ(Status(), QStringLiteral("Sending character %1 of 7").arg(n));
    }
    serial->Raise(SerialControl::kReceiveEvent, "~");
    EXPECT_EQ(Status(), QStringLiteral("Waiting for the display to confirm"));
    serial->Raise(SerialControl::kReceiveEvent, "~");
    EXPECT_EQ(Status(), QStringLiteral("Waiting for the display to confirm"));
    serial->Raise(SerialControl::kReceiveEvent, "Done\r\n");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->PortInUse(), QStringLiteral("COM4"));
}

TEST_F(SendFormatDlgTest, AStarSaysTheDisplayRefusedUntilAReadyComes) {
    const QString refused = QStringLiteral(
        "The display on COM3 refused the upload (*): it will not take a format now.");
    QTest::mouseClick(Start(), Qt::LeftButton);
    serial->Raise(SerialControl::kReceiveEvent, "*");
    EXPECT_EQ(Status(), refused);
    serial->Raise(SerialControl::kReceiveEvent, "**");
    EXPECT_EQ(Status(), refused);

    // A display that changes its mind is heard as usual.
    serial->Raise(SerialControl::kReceiveEvent, "Ready");
    EXPECT_EQ(Status(), QStringLiteral("Sending character 1 of 7"));
    serial->Raise(SerialControl::kReceiveEvent, "~*");
    EXPECT_EQ(Status(), QStringLiteral("Sending character 2 of 7"));
    serial->Raise(SerialControl::kReceiveEvent, "*");
    EXPECT_EQ(Status(), refused);
}

// Whether the display refused, and whether the upload ended, before any character of the format
// went out, which the main window's outcome line tells apart: the answers given after Start, in
// order.
TEST_F(SendFormatDlgTest, AnEndBeforeTheFirstCharacterIsToldFromOneAfterIt) {
    EXPECT_FALSE(dialog->RefusedBeforeSending()); // no upload yet
    EXPECT_FALSE(dialog->EndedBeforeSending());
    const struct {
        std::vector<std::string> answers;
        bool refusedBeforeSending;
        bool endedBeforeSending;
    } cases[] = {
        {{}, false, true},
        {{"*"}, true, true},
        {{"*", "**"}, true, true},
        {{"Ready", "*"}, false, false},
        {{"Ready", "~", "*"}, false, false},
        {{"*", "Ready"}, false, false},
        {{"Ready"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.answers));
        auto control = std::make_unique<FakeSerialControl>(log);
        serial = control.get();
        dialog = std::make_unique<CSendFormatDlg>(nullptr, std::move(control));
        dialog->SetMessage(kMessage);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        QTest::mouseClick(Start(), Qt::LeftButton);
        for (const std::string& answer : c.answers)
            serial->Raise(SerialControl::kReceiveEvent, answer);
        Cancel()->click();
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(dialog->RefusedBeforeSending(), c.refusedBeforeSending);
        EXPECT_EQ(dialog->EndedBeforeSending(), c.endedBeforeSending);
    }
}

// The problems of the format stand on a line above everything else; the dialog grows by it, the
// other items keep their places under it, and Start goes on all the same.
TEST_F(SendFormatDlgTest, TheFormatsProblemsStandAboveStartWhichStillStarts) {
    EXPECT_EQ(dialog->FormatProblemsLine(), nullptr);
    const QSize plain = dialog->size();
    std::vector<QRect> before;
    for (const DialogItem& item : kSendFormatLayout)
        before.push_back(dialog->Control(item.control)->geometry());

    const std::vector<Problem> problems = {
        {ProblemCode::NotANumber,
         Literal("Motion Flag On"),
         Literal("Motion Flag On \"M\" is not a number."),
         {3}},
        {ProblemCode::Overlap,
         Literal("Mode"),
         Literal("Mode (position 3) and Weight share position 3."),
         {}},
        {ProblemCode::UnitLength,
         Literal("Units kg"),
         Literal("Units kg \"kgs\" has 3 characters."),
         {}}};
    auto control = std::make_unique<FakeSerialControl>(log);
    serial = control.get();
    dialog = std::make_unique<CSendFormatDlg>(nullptr, std::move(control));
    dialog->SetMessage(kMessage);
    dialog->SetFormatProblems(problems);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));

    QLabel* line = dialog->FormatProblemsLine();
    ASSERT_NE(line, nullptr);
    const QString all = QStringLiteral("The format has 3 problems: Motion Flag On \"M\" is not a "
                                       "number; Mode (position 3) and Weight share position 3; "
                                       "Units kg \"kgs\" has 3 characters.");
    EXPECT_EQ(line->text(), all);
    EXPECT_EQ(line->toolTip(), all);
    EXPECT_EQ(line->accessibleDescription(), all);
    EXPECT_LE(line->heightForWidth(line->width()), line->height());
    const int shift = dialog->height() - plain.height();
    EXPECT_GT(shift, 0);
    EXPECT_EQ(dialog->width(), plain.width());
    for (std::size_t i = 0; i < kSendFormatLayout.size(); ++i) {
        const QRect now = dialog->Control(kSendFormatLayout[i].control)->geometry();
        EXPECT_EQ(now, before[i].translated(0, shift)) << kSendFormatLayout[i].control;
        EXPECT_FALSE(now.intersects(line->geometry())) << kSendFormatLayout[i].control;
    }
    EXPECT_LT(line->geometry().bottom(), Start()->y());

    QTest::mouseClick(Start(), Qt::LeftButton);
    EXPECT_EQ(log, StartCalls("setPortNumber 3"));
}

// Sentences too long for the line all at once: it names as many as it holds, and how many more
// there are.
TEST_F(SendFormatDlgTest, TheProblemLineNamesAsManyProblemsAsItHolds) {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    format.motionFlagOn = "M";
    format.modeLength = "2";
    format.unitsKg = "kg";
    format.modeNet = "71";
    const std::vector<Problem> problems = FormatProblems(format);
    ASSERT_EQ(problems.size(), 4u);
    dialog = std::make_unique<CSendFormatDlg>(nullptr, std::make_unique<FakeSerialControl>(log));
    dialog->SetFormatProblems(problems);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QLabel* line = dialog->FormatProblemsLine();
    ASSERT_NE(line, nullptr);
    EXPECT_LE(line->heightForWidth(line->width()), line->height()) << line->text().toStdString();
    EXPECT_TRUE(line->text().startsWith(
        QStringLiteral("The format has 4 problems: Motion Flag On \"M\" is not a number")));
    EXPECT_TRUE(line->text().endsWith(QStringLiteral(" more."))) << line->text().toStdString();
    EXPECT_EQ(line->toolTip(), QString::fromLatin1(ProblemSummary(problems).English().c_str()));
}

// The window offers the port of its last upload; a port that names no list entry is put into the
// text field as it stands.
TEST_F(SendFormatDlgTest, AnOfferedPortIsShownInPlaceOfCom3) {
    for (const char* offered : {"COM7", "/dev/ttyUSB1"}) {
        SCOPED_TRACE(offered);
        auto control = std::make_unique<FakeSerialControl>(log);
        serial = control.get();
        dialog = std::make_unique<CSendFormatDlg>(nullptr, std::move(control));
        dialog->OfferPort(QString::fromLatin1(offered));
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        EXPECT_EQ(Entry()->currentText(), QString::fromLatin1(offered));
        EXPECT_EQ(dialog->portName, offered);
    }
}

TEST_F(SendFormatDlgTest, ASilentDisplayAddsTheNoAnswerLineAndTheWakeCodeGoesOn) {
    const QString noAnswer = QStringLiteral(
        "No answer yet: check the cable, the port, and that the display is waiting for a format.");
    dialog->SetNoAnswerDelay(std::chrono::milliseconds(30));
    QTest::mouseClick(Start(), Qt::LeftButton);
    EXPECT_FALSE(Status().contains(noAnswer));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status().contains(noAnswer); }, 10000));
    EXPECT_EQ(Status(),
              QStringLiteral("Waking the display on COM3 (1 wake code sent). ") + noAnswer);
    log.clear();
    serial->Raise(SerialControl::kSendEvent);
    EXPECT_EQ(log, std::vector<std::string>{"writeText " + kWakeCode});
    EXPECT_EQ(Status(),
              QStringLiteral("Waking the display on COM3 (2 wake codes sent). ") + noAnswer);
    serial->Raise(SerialControl::kReceiveEvent, "Ready");
    EXPECT_EQ(Status(), QStringLiteral("Sending character 1 of 7"));
}

// Frames instead of answers: the port is most likely the instrument's. The line says so in place
// of the no-answer line, and the waking goes on, as the user may know better.
TEST_F(SendFormatDlgTest, AnInstrumentsFramesWhileWakingAskWhetherThisIsTheInstrumentsPort) {
    dialog->SetNoAnswerDelay(std::chrono::milliseconds(30));
    TypeOver(Entry()->lineEdit(), QStringLiteral("COM4"));
    QTest::mouseClick(Start(), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Status().contains(QStringLiteral("No answer")); }, 10000));
    const QString waking = QStringLiteral("Waking the display on COM4 (1 wake code sent).");
    serial->Raise(SerialControl::kReceiveEvent, "ST,+00123.45  g\r\nST,+00123.45  g\r\n");
    EXPECT_TRUE(Status().startsWith(waking + QStringLiteral(" No answer yet")))
        << Status().toStdString();
    serial->Raise(SerialControl::kReceiveEvent, "ST,+00123.45  g\r\n");
    EXPECT_EQ(Status(), waking + QStringLiteral(" COM4 is sending what looks like a weighing "
                                                "instrument's output, not a display's answers: is "
                                                "this the instrument's port?"));
    log.clear();
    serial->Raise(SerialControl::kSendEvent);
    EXPECT_EQ(log, std::vector<std::string>{"writeText " + kWakeCode});
    EXPECT_TRUE(Status().endsWith(QStringLiteral("is this the instrument's port?")));
}

TEST_F(SendFormatDlgTest, AnAnswerInTimeKeepsTheNoAnswerLineAway) {
    const std::chrono::milliseconds delay(30);
    dialog->SetNoAnswerDelay(delay);
    QTest::mouseClick(Start(), Qt::LeftButton);
    serial->Raise(SerialControl::kReceiveEvent, "Ready");
    // Past the moment the no-answer line would have come.
    ASSERT_TRUE(RunPast(delay));
    EXPECT_EQ(Status(), QStringLiteral("Sending character 1 of 7"));
}

// A lower bound only: a loaded machine may run the line late, never early.
TEST_F(SendFormatDlgTest, TheNoAnswerLineNeverComesBeforeItsDelay) {
    dialog->SetNoAnswerDelay(std::chrono::seconds(5));
    WaitUntilJustPastASecond();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(Start(), Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Status().contains(QStringLiteral("No answer yet")); }, 30000));
    EXPECT_GE(clock.elapsed(), 5000);
}

TEST_F(SendFormatDlgTest, ThePortEntryIsLockedWhileTheUploadRunsAndFreedByAFailure) {
    TypeOver(Entry()->lineEdit(), QStringLiteral("COM4"));
    QTest::mouseClick(Start(), Qt::LeftButton);
    ASSERT_FALSE(Start()->isEnabled());
    Entry()->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Entry()->currentText(), QStringLiteral("COM4"));
    EXPECT_FALSE(Entry()->view()->isVisible());

    // A failure that is reported frees the entry for another port.
    dialog.reset();
    log.clear();
    SetUp();
    serial->FailNext("setOpen", std::make_exception_ptr(SerialError("No such device")));
    WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    RescueTimer rescue;
    QTest::mouseClick(Start(), Qt::LeftButton);
    ASSERT_TRUE(Start()->isEnabled());
    EXPECT_EQ(Status(), QString());
    TypeOver(Entry()->lineEdit(), QStringLiteral("COM6"));
    EXPECT_EQ(Entry()->currentText(), QStringLiteral("COM6"));
    EXPECT_EQ(dialog->PortInUse(), QString());
}

TEST_F(SendFormatDlgTest, TheLongestStatusFitsItsLine) {
    auto* line = qobject_cast<QLabel*>(dialog->Control(kUploadStatus));
    for (const QString& text :
         {QStringLiteral(
              "Waking the display on /dev/ttyUSB10 (123456 wake codes sent). No "
              "answer yet: check the cable, the port, and that the display is waiting for a "
              "format."),
          QStringLiteral("The display on /dev/ttyUSB10 refused the upload (*): it will not take "
                         "a format now.")}) {
        line->setText(text);
        EXPECT_LE(line->heightForWidth(line->width()), line->height()) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, CancelTest,
                         ::testing::Values(CancelWay::Button, CancelWay::Escape,
                                           CancelWay::CloseButton),
                         [](const auto& info) { return CancelWayName(info.param); });

} // namespace
