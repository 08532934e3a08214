// Send from the main window to the virtual display over a real pseudo-terminal.
#include "PtyMaster.h"
#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "format/FormatMessage.h"
#include "record/RecordFile.h"
#include "support/DisplayRun.h"
#include "support/FieldControl.h"
#include "support/PtyPeer.h"
#include "support/ScriptedServer.h"
#include "support/SendDialogDriver.h"
#include "support/Ser2netRun.h"
#include "support/UniquePortPath.h"
#include "ui/mainwindow/MainWindowLayout.h"
#include "ui/mainwindow/PelorinDlg.h"
#include "ui/mainwindow/UploadRecordDlg.h"
#include "ui/mainwindow/UploadRecordLayout.h"
#include "ui/sendformat/SendFormatDlg.h"
#include "ui/sendformat/SendFormatLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSocketNotifier>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <unistd.h>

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

    QLineEdit* Box(std::string FormatFields::*member) const {
        return qobject_cast<QLineEdit*>(window->Control(FieldControl(member)));
    }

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
        WhenModal<CSendFormatDlg>(
            [this, act](CSendFormatDlg* dialog) {
                QObject::connect(dialog, &QDialog::finished, [this](int code) { result = code; });
                // Keys go to the focus widget, which exists only once the dialog is active; a
                // loaded machine activates it a little later than it shows it.
                EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
                act(dialog);
            },
            window.get());
        RescueTimer rescue;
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
    static QString Status(CSendFormatDlg* dialog) {
        return qobject_cast<QLabel*>(dialog->Control(kUploadStatus))->text();
    }
    QString Outcome() const { return qobject_cast<QLabel*>(window->Control(kMainStatus))->text(); }
    // Whether the main window's status line is the text with its time filled in.
    bool OutcomeIs(const QString& pattern) const {
        return QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"))
            .match(Outcome())
            .hasMatch();
    }
    static QString Escaped(const std::string& text) {
        return QRegularExpression::escape(QString::fromStdString(text));
    }

    // The dialog ended with OK and the display received the format the window holds.
    void ExpectTheDisplayGotTheWindowsFormat(DisplayRun& display) const {
        EXPECT_EQ(result, QDialog::Accepted);
        ASSERT_TRUE(
            display.Listener().WaitUntil([&] { return !display.Listener().Formats().empty(); }));
        EXPECT_EQ(display.Listener().Formats(),
                  std::vector<std::string>{EncodeFormat(window->Fields())});
    }

    std::unique_ptr<CPelorinDlg> window;
    int result = -1;
};

TEST_F(SendTest, TheDisplayReceivesTheEditedFormatAndTheDialogClosesByItself) {
    DisplayRun display;
    TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("7"));
    TypeOver(Box(&FormatFields::unitsLb), QStringLiteral("LBS"));
    QTest::mouseClick(window->Control(FieldControl(&FormatFields::noCase)),
                      Qt::LeftButton); // NoCase off
    const std::map<int, QString> edited = Shown();

    FormatFields expected;
    expected.SetFromRecord(kDefaultFormat);
    expected.motionIndex = "7";
    expected.unitsLb = "LBS";
    expected.noCase = 0;

    Send([&](CSendFormatDlg* dialog) {
        EXPECT_EQ(Entry(dialog)->currentText(), QStringLiteral("COM3"));
        EXPECT_EQ(Bar(dialog)->value(), 0);
        TypePort(dialog, display.Path());
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
    });

    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_TRUE(
        display.Listener().WaitUntil([&] { return !display.Listener().Formats().empty(); }));
    EXPECT_EQ(display.Listener().Formats(), std::vector<std::string>{EncodeFormat(expected)});
    EXPECT_EQ(window->Fields(), expected);
    EXPECT_EQ(Shown(), edited);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QString sent =
        QStringLiteral("Sent to ") + Escaped(display.Path()) +
        QStringLiteral(" at \\d\\d:\\d\\d:\\d\\d: the display confirmed the format\\.");
    EXPECT_TRUE(OutcomeIs(sent)) << Outcome().toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("MV481 Smart Configuration"));

    // The next Send starts afresh with an empty bar, and offers the port of the last upload.
    Send([&](CSendFormatDlg* dialog) {
        EXPECT_EQ(Entry(dialog)->currentText(), QString::fromStdString(display.Path()));
        EXPECT_EQ(Bar(dialog)->value(), 0);
        EXPECT_TRUE(Start(dialog)->isEnabled());
        EXPECT_EQ(Status(dialog), QString());
        dialog->reject();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // No upload began: the line still tells of the last one.
    EXPECT_TRUE(OutcomeIs(sent)) << Outcome().toStdString();
}

// A display on a serial device server: the port entry takes its network name.
TEST_F(SendTest, ADisplayOnADeviceServerReceivesTheFormat) {
    DisplayRun display;
    const Ser2netRun server(Ser2netRun::Protocol::Rfc2217, {{display.Path(), "9600n81"}});

    Send([&](CSendFormatDlg* dialog) {
        TypePort(dialog, server.Url(0));
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
    });

    ExpectTheDisplayGotTheWindowsFormat(display);
    EXPECT_TRUE(
        OutcomeIs(QStringLiteral("Sent to ") + Escaped(server.Url(0)) + QStringLiteral(" at .*")))
        << Outcome().toStdString();
}

// A device that goes away mid-upload fails the upload at once: the dialog says why in its status
// line and in the failure box, not after its no-answer delay, and Start may try again.
TEST_F(SendTest, ADeviceThatGoesAwayMidUploadFailsTheUploadAtOnce) {
    DisplayOptions slow;
    slow.replyDelay = 20ms; // over two seconds for the whole format
    DisplayRun display(slow);
    Ser2netRun server(Ser2netRun::Protocol::Rfc2217, {{display.Path(), "9600n81"}});
    PtyPeer peer;
    struct Case {
        std::string port;
        std::function<bool()> underWay;
        std::function<void()> goAway;
        std::string lost;
    };
    std::string received;
    const Case cases[] = {
        {server.Url(0), [&] { return !display.Listener().Answers().empty(); },
         [&] { server.Kill(); },
         "The connection to 127.0.0.1:" + std::to_string(server.Port(0)) + " was lost ("},
        {peer.PortPath(),
         [&] {
             received += peer.ReadAvailable();
             return !received.empty();
         },
         [&] { peer.HangUp(); },
         "The connection to " + peer.PortPath() + " was lost: the device hung up"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.port);
        Send([&](CSendFormatDlg* dialog) {
            // Only the loss can end this upload while the test runs.
            dialog->SetNoAnswerDelay(std::chrono::hours(1));
            TypePort(dialog, c.port);
            QTest::mouseClick(Start(dialog), Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor(c.underWay, 10000));
            bool reported = false;
            WhenModal<QMessageBox>(
                [&](QMessageBox* box) {
                    reported = true;
                    EXPECT_EQ(box->windowTitle(), QStringLiteral("Communication error"));
                    EXPECT_TRUE(box->text().startsWith(QString::fromStdString(c.lost)))
                        << box->text().toStdString();
                    EXPECT_TRUE(box->text().endsWith(
                        QStringLiteral(" (Port %1)").arg(QString::fromStdString(c.port))))
                        << box->text().toStdString();
                    box->button(QMessageBox::Ok)->click();
                },
                dialog);
            c.goAway();
            ASSERT_TRUE(QTest::qWaitFor([&] { return reported; }, 10000));
            EXPECT_TRUE(Status(dialog).startsWith(QString::fromStdString(c.lost)))
                << Status(dialog).toStdString();
            EXPECT_TRUE(Start(dialog)->isEnabled());
            QTest::mouseClick(dialog->Control(kCancelButton), Qt::LeftButton);
        });
        EXPECT_EQ(result, QDialog::Rejected);
    }
    EXPECT_TRUE(display.Listener().Formats().empty());
}

// A device server's connection is made on the dialog's event loop: while it is pending the
// status line says so and Cancel ends it; one that cannot be made fails the Start when it fails,
// with the reason a failed Start gave, and Start may try again.
TEST_F(SendTest, WhileADeviceServerConnectsTheDialogAnswersAndAFailedConnectionSaysWhy) {
    ScriptedServer silent; // takes the connection and never answers the negotiation
    const std::string waiting = "rfc2217://127.0.0.1:" + std::to_string(silent.Port());
    Send([&](CSendFormatDlg* dialog) {
        TypePort(dialog, waiting);
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !silent.Received().empty(); }, 10000));
        EXPECT_EQ(Status(dialog),
                  QStringLiteral("Connecting to %1...").arg(QString::fromStdString(waiting)));
        EXPECT_FALSE(Start(dialog)->isEnabled());
        QTest::mouseClick(dialog->Control(kCancelButton), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !silent.ClientConnected(); }, 10000));
    EXPECT_TRUE(OutcomeIs(QStringLiteral("Upload to ") + Escaped(waiting) +
                          QStringLiteral(" cancelled at .* before the format was sent: .*")))
        << Outcome().toStdString();

    const std::uint16_t closed = FreeLocalPorts(1).front();
    const std::string refused = "rfc2217://127.0.0.1:" + std::to_string(closed);
    const QString reason = QStringLiteral("Cannot connect to 127.0.0.1:%1: Connection refused. Is "
                                          "the device server on, and the port number right?")
                               .arg(closed);
    Send([&](CSendFormatDlg* dialog) {
        QString box;
        WhenModal<QMessageBox>(
            [&](QMessageBox* shown) {
                EXPECT_EQ(shown->windowTitle(), QStringLiteral("Communication error"));
                box = shown->text();
                shown->button(QMessageBox::Ok)->click();
            },
            dialog);
        TypePort(dialog, refused);
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !box.isEmpty(); }, 10000));
        EXPECT_EQ(box, reason + QStringLiteral(" (Port %1)").arg(QString::fromStdString(refused)));
        EXPECT_EQ(Status(dialog), reason);
        EXPECT_TRUE(Start(dialog)->isEnabled());
        QTest::mouseClick(dialog->Control(kCancelButton), Qt::LeftButton);
    });
    EXPECT_EQ(result, QDialog::Rejected);
}

class SendCancelTest : public SendTest, public ::testing::WithParamInterface<CancelWay> {};

TEST_P(SendCancelTest, CancelDuringTheTransferHangsUpAndLeavesTheWindowAsItWas) {
    DisplayOptions slow;
    slow.replyDelay = 20ms; // a transfer of about two seconds
    DisplayRun display(slow);
    TypeOver(Box(&FormatFields::unitsKg), QStringLiteral("KG"));
    const std::map<int, QString> before = Shown();

    Send([&](CSendFormatDlg* dialog) {
        TypePort(dialog, display.Path());
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
        // "Ready" has come and some characters are through: the transfer is under way.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !display.Listener().Answers().empty() && Bar(dialog)->value() >= 5; },
            10000));
        CancelDialogBy(GetParam(), dialog, dialog->Control(kCancelButton));
    });

    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(display.Listener().WaitUntil([&] { return display.Listener().Closes() >= 1; }));
    EXPECT_TRUE(display.Listener().Formats().empty());
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(OutcomeIs(QStringLiteral("Upload to ") + Escaped(display.Path()) +
                          QStringLiteral(" cancelled at \\d\\d:\\d\\d:\\d\\d: the display may "
                                         "hold an incomplete format\\.")))
        << Outcome().toStdString();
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
        WhenModal<QMessageBox>(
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

        TypePort(dialog, display.Path());
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
    });

    ExpectTheDisplayGotTheWindowsFormat(display);
}

// After the report the corrected port is typed straight over the failed one and Enter is Start.
TEST_F(SendTest, AfterAFailedStartTheCorrectedPortIsTypedOverTheOldAndEnterStartsAgain) {
    DisplayRun display;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("no-such-port"));

    Send([&](CSendFormatDlg* dialog) {
        TypePort(dialog, missing.toStdString());
        bool reported = false;
        WhenModal<QMessageBox>(
            [&](QMessageBox* box) {
                reported = true;
                box->button(QMessageBox::Ok)->click();
            },
            dialog);
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
        ASSERT_TRUE(reported);

        QWidget* focus = dialog->focusWidget();
        EXPECT_EQ(focus, Entry(dialog));
        EXPECT_EQ(Entry(dialog)->lineEdit()->selectedText(), missing);
        QTest::keyClicks(focus, QString::fromStdString(display.Path()));
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(Entry(dialog)->currentText(), QString::fromStdString(display.Path()));
    });

    ExpectTheDisplayGotTheWindowsFormat(display);
}

TEST_F(SendTest, EnterDuringTheUploadStartsNothingMore) {
    DisplayOptions slow;
    slow.replyDelay = 5ms;
    DisplayRun display(slow);

    Send([&](CSendFormatDlg* dialog) {
        TypePort(dialog, display.Path());
        // The dialog's own focus widget: the application's can be none for a moment while a
        // loaded machine moves the activation.
        // Enter in the port entry is Start while Start is enabled.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(Start(dialog)->isEnabled());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !display.Listener().Answers().empty(); }, 10000));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        QTest::keyClick(dialog, Qt::Key_Enter);
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    });

    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_TRUE(
        display.Listener().WaitUntil([&] { return !display.Listener().Formats().empty(); }));
    EXPECT_EQ(display.Listener().Answers(), std::vector<std::string>{"Ready"});
    EXPECT_EQ(display.Listener().Formats(),
              std::vector<std::string>{EncodeFormat(window->Fields())});
}

TEST_F(SendTest, TheStatusLineFollowsAnUploadAndTheWindowNamesTheFileTheValuesCameFrom) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("scale.mv4"));
    window->SetPathChooser([&](QWidget*, FormatFileDialog) { return file; });
    window->OnFileSave();
    DisplayOptions slow;
    slow.replyDelay = 5ms;
    DisplayRun display(slow);
    const QString port = QString::fromStdString(display.Path());
    const QString length = QString::number(EncodeFormat(window->Fields()).size());

    std::vector<QString> seen;
    Send([&](CSendFormatDlg* dialog) {
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (seen.empty() || seen.back() != Status(dialog))
                seen.push_back(Status(dialog));
        });
        watch.start(1);
        TypePort(dialog, display.Path());
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
        EXPECT_TRUE(Status(dialog).startsWith(QStringLiteral("Waking the display on ") + port +
                                              QStringLiteral(" (")))
            << Status(dialog).toStdString();
        // While the upload runs, the entry keeps showing the port in use.
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("x"));
        EXPECT_EQ(Entry(dialog)->currentText(), port);
        ASSERT_TRUE(QTest::qWaitFor([&] { return result != -1; }, 20000));
    });

    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_GE(seen.size(), 3u);
    // Waking, then the characters in order, then the wait for "Done".
    const QRegularExpression sending(QStringLiteral("^Sending character (\\d+) of ") + length +
                                     "$");
    int last = 0;
    for (std::size_t i = 1; i < seen.size(); ++i) {
        SCOPED_TRACE(seen[i].toStdString());
        const QRegularExpressionMatch match = sending.match(seen[i]);
        if (match.hasMatch()) {
            EXPECT_GT(match.captured(1).toInt(), last);
            last = match.captured(1).toInt();
        } else if (seen[i] != QStringLiteral("Waiting for the display to confirm")) {
            EXPECT_TRUE(seen[i].startsWith(QStringLiteral("Waking the display on ")));
            EXPECT_EQ(last, 0);
        }
    }
    EXPECT_GT(last, 0);
    EXPECT_TRUE(OutcomeIs(QStringLiteral("Sent to ") + Escaped(display.Path()) +
                          QStringLiteral(" at \\d\\d:\\d\\d:\\d\\d: the display confirmed the "
                                         "format\\. Values from scale\\.mv4\\.")))
        << Outcome().toStdString();
}

// The outcome names the file only while the values sent are the file's.
TEST_F(SendTest, TheOutcomeNamesTheFileOnlyWhileTheValuesSentAreItsOwn) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = QDir(folder.path()).filePath(QStringLiteral("sma.mv4"));
    window->SetPathChooser([&](QWidget*, FormatFileDialog) { return file; });
    window->OnFileSave();
    DisplayRun display;
    const auto sendAndSee = [&](const char* source) {
        SCOPED_TRACE(source);
        Send([&](CSendFormatDlg* dialog) {
            TypePort(dialog, display.Path());
            QTest::mouseClick(Start(dialog), Qt::LeftButton);
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_TRUE(OutcomeIs(QStringLiteral("Sent to ") + Escaped(display.Path()) +
                              QStringLiteral(" at \\d\\d:\\d\\d:\\d\\d: the display "
                                             "confirmed the format\\. ") +
                              QRegularExpression::escape(QString::fromLatin1(source))))
            << Outcome().toStdString();
    };
    TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("7"));
    sendAndSee("Values changed since sma.mv4 was saved.");
    TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("4"));
    sendAndSee("Values from sma.mv4.");
    window->OnFileOpen();
    TypeOver(Box(&FormatFields::unitsLb), QStringLiteral("LBS"));
    sendAndSee("Values changed since sma.mv4 was opened.");
}

// The display took nothing, so the window does not say it may hold an incomplete format.
TEST_F(SendTest, ADisplayThatAnswersStarIsReportedAsRefusing) {
    DisplayOptions star;
    star.script.answerStar = true;
    DisplayRun display(star);
    const QString refused =
        QStringLiteral("The display on ") + QString::fromStdString(display.Path()) +
        QStringLiteral(" refused the upload (*): it will not take a format now.");
    Send([&](CSendFormatDlg* dialog) {
        TypePort(dialog, display.Path());
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Status(dialog) == refused; }, 10000))
            << Status(dialog).toStdString();
        dialog->reject();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(display.Listener().Formats().empty());
    EXPECT_TRUE(OutcomeIs(QStringLiteral("Upload to ") + Escaped(display.Path()) +
                          QStringLiteral(" refused by the display at \\d\\d:\\d\\d:\\d\\d "
                                         "\\(\\*\\): it took no format\\.")))
        << Outcome().toStdString();
}

// A port whose far end takes everything and answers nothing.
class SilentPort {
public:
    SilentPort() : m_path(m_master.SlavePath()), m_taking(m_master.Fd(), QSocketNotifier::Read) {
        QObject::connect(&m_taking, &QSocketNotifier::activated, [this] {
            char discarded[4096];
            while (::read(m_master.Fd(), discarded, sizeof discarded) > 0) {
            }
        });
    }
    const std::string& Path() const { return m_path.Path(); }

private:
    PtyMaster m_master;
    UniquePortPath m_path;
    QSocketNotifier m_taking;
};

// A format with a problem: the dialog names it and uploads all the same. Cancelled while the
// display is still being woken, the window says the display's format is unchanged, and the next
// Send offers that port.
TEST_F(SendTest, AProblemIsNamedAndACancelBeforeTheFirstCharacterLeavesTheDisplayUnchanged) {
    SilentPort silent;
    TypeOver(Box(&FormatFields::motionFlagOn), QStringLiteral("M"));
    Send([&](CSendFormatDlg* dialog) {
        ASSERT_NE(dialog->FormatProblemsLine(), nullptr);
        EXPECT_EQ(dialog->FormatProblemsLine()->text(),
                  QStringLiteral("The format has 1 problem: Motion Flag On \"M\" is not a number: "
                                 "write digits 0 to 9 only, with no sign or blank."));
        TypePort(dialog, silent.Path());
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
        ASSERT_FALSE(Start(dialog)->isEnabled());
        dialog->reject();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(OutcomeIs(QStringLiteral("Upload to ") + Escaped(silent.Path()) +
                          QStringLiteral(" cancelled at \\d\\d:\\d\\d:\\d\\d before the format was "
                                         "sent: the display's format is unchanged\\.")))
        << Outcome().toStdString();

    // A port that would not open is not remembered.
    Send([&](CSendFormatDlg* dialog) {
        EXPECT_EQ(Entry(dialog)->currentText(), QString::fromStdString(silent.Path()));
        WhenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); },
                               dialog);
        TypePort(dialog, silent.Path() + "-missing");
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
        dialog->reject();
    });
    Send([&](CSendFormatDlg* dialog) {
        EXPECT_EQ(Entry(dialog)->currentText(), QString::fromStdString(silent.Path()));
        dialog->reject();
    });
}

// A display that never answers: the master side of a pseudo-terminal that takes everything and
// writes nothing.
TEST(SilentDisplay, TheNoAnswerLineComesAfterTheDelayAndTheWakeCodeGoesOn) {
    PtyMaster silent;
    const UniquePortPath port(silent.SlavePath());
    QSocketNotifier taking(silent.Fd(), QSocketNotifier::Read);
    QObject::connect(&taking, &QSocketNotifier::activated, [&] {
        char discarded[4096];
        while (::read(silent.Fd(), discarded, sizeof discarded) > 0) {
        }
    });
    CSendFormatDlg dialog;
    dialog.SetMessage(EncodeFormat(FormatFields()));
    dialog.SetNoAnswerDelay(200ms);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    RescueTimer rescue;
    auto* entry = qobject_cast<QComboBox*>(dialog.Control(kPortEntry));
    auto* status = qobject_cast<QLabel*>(dialog.Control(kUploadStatus));
    TypeOver(entry->lineEdit(), QString::fromStdString(port.Path()));
    QTest::mouseClick(dialog.Control(kStartButton), Qt::LeftButton);
    const QString noAnswer = QStringLiteral(
        " No answer yet: check the cable, the port, and that the display is waiting for a format.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return status->text().endsWith(noAnswer); }, 10000))
        << status->text().toStdString();
    const QRegularExpression waking(
        QStringLiteral("^Waking the display on ") +
        QRegularExpression::escape(QString::fromStdString(port.Path())) +
        QStringLiteral(" \\((\\d+) wake codes sent\\)\\.") + QRegularExpression::escape(noAnswer) +
        "$");
    const int sent = waking.match(status->text()).captured(1).toInt();
    EXPECT_GE(sent, 1) << status->text().toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return waking.match(status->text()).captured(1).toInt() > sent; }, 10000))
        << status->text().toStdString();
    dialog.reject();
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

namespace {

// The port of the last upload and the folder of the last format file come back when the program
// is started anew, from the settings; nothing of the format does.
TEST_F(SendTest, APortAndAFolderChosenAreOfferedAgainAfterAStartAnew) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString settingsPath = folder.filePath(QStringLiteral("settings/pelorin.ini"));
    const QString formats = folder.filePath(QStringLiteral("formats"));
    ASSERT_TRUE(QDir().mkpath(formats));
    {
        QSettings settings(settingsPath, QSettings::IniFormat);
        EXPECT_TRUE(window->RememberIn(settings));
        DisplayRun display;
        TypeOver(Box(&FormatFields::unitsLb), QStringLiteral("LBS"));
        Send([&](CSendFormatDlg* dialog) {
            TypePort(dialog, display.Path());
            QTest::mouseClick(Start(dialog), Qt::LeftButton);
        });
        ASSERT_EQ(result, QDialog::Accepted);
        const QString file = formats + QStringLiteral("/scale.mv4");
        window->SetPathChooser([&file](QWidget*, FormatFileDialog) { return file; });
        window->OnFileSave();
        ASSERT_TRUE(QFileInfo(file).isFile());

        // Started anew on the same settings: the built-in format, the last port, the folder.
        window = std::make_unique<CPelorinDlg>();
        EXPECT_TRUE(window->RememberIn(settings));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_EQ(Box(&FormatFields::unitsLb)->text(), QStringLiteral("lb "));
        Send([&](CSendFormatDlg* dialog) {
            EXPECT_EQ(Entry(dialog)->currentText(), QString::fromStdString(display.Path()));
            dialog->reject();
        });
        QString openedIn;
        RescueTimer rescue;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            openedIn = dialog->directory().canonicalPath();
            dialog->reject();
        });
        window->OnFileOpen();
        EXPECT_EQ(openedIn, QFileInfo(formats).canonicalFilePath());
    }
    QFile written(settingsPath);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("LBS"));
}

// A settings file of garbage is left out: the window starts as if there were none.
TEST_F(SendTest, ASettingsFileOfGarbageIsLeftOut) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pelorin.ini"));
    {
        QFile garbage(path);
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        std::string bytes;
        for (int i = 0; i < 4096; ++i)
            bytes += static_cast<char>((i * 7919) % 251);
        garbage.write(bytes.data(), static_cast<qint64>(bytes.size()));
        garbage.write("\n[Send]\nPort=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10garbage)\n");
    }
    QSettings settings(path, QSettings::IniFormat);
    EXPECT_FALSE(window->RememberIn(settings));
    Send([&](CSendFormatDlg* dialog) {
        EXPECT_EQ(Entry(dialog)->currentText(), QStringLiteral("COM3"));
        dialog->reject();
    });
}

} // namespace

namespace {

// With a record file chosen in Tools, Upload Record, each Send adds its line; the dialog shows
// them newest first, and Stop Recording keeps none from then on.
TEST_F(SendTest, EachSendAddsALineToTheUploadRecordShownNewestFirst) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString record = folder.filePath(QStringLiteral("uploads.jsonl"));
    QSettings settings(folder.filePath(QStringLiteral("pelorin.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Record/File"), record);
    ASSERT_TRUE(window->RememberIn(settings));
    DisplayRun willing;
    DisplayOptions refusingOptions;
    refusingOptions.script.answerStar = true;
    DisplayRun refusing(refusingOptions);

    Send([&](CSendFormatDlg* dialog) {
        TypePort(dialog, willing.Path());
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
    });
    ASSERT_EQ(result, QDialog::Accepted);
    Send([&](CSendFormatDlg* dialog) {
        TypePort(dialog, refusing.Path());
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !refusing.Listener().Answers().empty(); }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Status(dialog).contains(QLatin1Char('*')); }));
        dialog->reject();
    });

    RecordRead read;
    ASSERT_FALSE(ReadRecords(record.toStdString(), read));
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].port, willing.Path());
    EXPECT_EQ(read.records[0].outcome, "done");
    EXPECT_EQ(read.records[0].format, "default");
    EXPECT_EQ(read.records[0].sha256, MessageDigest(EncodeFormat(window->Fields())));
    EXPECT_EQ(read.records[1].outcome, "refused");

    RescueTimer rescue;
    WhenModal<CUploadRecordDlg>([&](CUploadRecordDlg* dialog) {
        QTableWidget* table = dialog->Table();
        ASSERT_EQ(table->rowCount(), 2);
        EXPECT_EQ(table->item(0, 1)->text(), QString::fromStdString(refusing.Path()));
        EXPECT_EQ(table->item(0, 4)->text(), QStringLiteral("refused"));
        EXPECT_EQ(table->item(1, 4)->text(), QStringLiteral("done"));
        EXPECT_EQ(table->item(1, 5)->text(), QString::fromStdString(read.records[0].sha256));
        QTest::mouseClick(static_cast<QPushButton*>(dialog->Control(kStopRecordButton)),
                          Qt::LeftButton);
        EXPECT_EQ(dialog->RecordFile(), QString());
        dialog->reject();
    });
    window->OnUploadRecord();
    EXPECT_FALSE(settings.contains(QStringLiteral("Record/File")));
    Send([&](CSendFormatDlg* dialog) {
        TypePort(dialog, willing.Path());
        QTest::mouseClick(Start(dialog), Qt::LeftButton);
    });
    ASSERT_TRUE(ReadRecords(record.toStdString(), read) == std::error_code());
    EXPECT_EQ(read.records.size(), 2u);
}

} // namespace
