// Frame Check, Listen: the dialog listening to the virtual scale on a real pseudo-terminal.
#include "support/EventLoopWait.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDriver.h"
#include "support/ScaleRun.h"
#include "support/ScriptedServer.h"
#include "support/Ser2netRun.h"
#include "support/UniquePortPath.h"

#include "ScaleFrame.h"

#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "reading/FormatGroups.h"
#include "reading/FrameText.h"
#include "text/Latin1Text.h"
#include "transfer/SerialControl.h"
#include "transfer/serial/ListeningPort.h"
#include "ui/dialog/PortEntry.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/framecheck/FrameCheckLayout.h"
#include "ui/framecheck/FrameRuler.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <regex>

#include <set>
#include <string>
#include <unistd.h>

namespace {

constexpr int kPatienceMs = 10000;

FormatFields Defaults() {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    return format;
}

ScaleOptions Scale(long rate = 50) {
    ScaleOptions options;
    options.rate = rate;
    options.baud = 115200;
    options.mode = 'N';
    options.unit = "lb";
    options.status = 'Z';
    return options;
}

// The dialog over the built-in format, shown, with its Listen row set to a port at 115200 baud.
class FrameListenTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = std::make_unique<CFrameCheckDlg>(Defaults(), nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void ListenTo(const std::string& path) {
        dialog->ListenPort()->setEditText(QString::fromStdString(path));
        static_cast<QComboBox*>(dialog->Control(kListenBaud))->setCurrentText("115200");
        QTest::mouseClick(dialog->ListenButton(), Qt::LeftButton);
    }
    std::string Entry() const { return dialog->FrameEntry()->text().toStdString(); }
    // The scale's frame in the entry: status Z, range 1, net, the weight, lb.
    bool ShowsAScaleFrame() const {
        static const std::regex frame(R"(<LF>Z1N[ M] [ 0-9.-]{10}lb <CR>)");
        return std::regex_match(Entry(), frame);
    }
    QString Reading(int line, int column = 3) const {
        return dialog->GroupTable()->item(line, column)->text();
    }
    QString Info() const { return static_cast<QLabel*>(dialog->Control(kFrameInfo))->text(); }
    QStringList Problems() const {
        QStringList texts;
        for (int i = 0; i < dialog->ProblemList()->count(); ++i)
            texts << dialog->ProblemList()->item(i)->text();
        return texts;
    }
    // The frames the listen line counts, or -1 while it counts none.
    int FramesCounted() const {
        static const std::regex counted(R"(^(?:Held, l|L)istening: (\d+) frames.*)");
        std::smatch match;
        const std::string status = dialog->ListenStatus()->text().toStdString();
        return std::regex_match(status, match, counted) ? std::stoi(match[1]) : -1;
    }

    RescueTimer rescue;
    std::unique_ptr<CFrameCheckDlg> dialog;
};

// Rows of the table of groups, in reading order.
constexpr int kCenterZeroLine = 3;
constexpr int kModeLine = 4;
constexpr int kWeightLine = 5;
constexpr int kUnitsLine = 6;

TEST_F(FrameListenTest, ShowsTheScalesFramesAndTheReadingsFollowThem) {
    ScaleRun scale(Scale(100));
    ListenTo(scale.Path());
    ASSERT_TRUE(dialog->IsListening());
    EXPECT_EQ(dialog->ListenButton()->text(), QStringLiteral("&Stop"));
    EXPECT_TRUE(dialog->FrameEntry()->isReadOnly());
    ASSERT_TRUE(RunUntil([&] { return ShowsAScaleFrame(); }, kPatienceMs)) << Entry();
    EXPECT_EQ(Reading(kModeLine), QStringLiteral("net"));
    EXPECT_EQ(Reading(kUnitsLine), QStringLiteral("lb"));
    EXPECT_EQ(Reading(kCenterZeroLine), QStringLiteral("on"));

    // The weight walks: the picked weight follows the frames, drawn about 10 times a second
    // although 100 frames a second come.
    int draws = 0;
    QObject::connect(dialog->FrameEntry(), &QLineEdit::textChanged, [&] { ++draws; });
    std::set<QString> weights;
    RunUntil(
        [&] {
            weights.insert(Reading(kWeightLine, 2));
            EXPECT_TRUE(ShowsAScaleFrame()) << Entry();
            return false;
        },
        1000);
    EXPECT_GE(weights.size(), 2u);
    EXPECT_LE(draws, 12);
    // Listening may begin in the middle of a frame: the bytes before its first start marker are
    // dropped, and nothing after them.
    const QString status = dialog->ListenStatus()->text();
    const QRegularExpression counts(
        QStringLiteral("^Listening: \\d+ frames, [\\d.]+ a second, (\\d+) bytes dropped$"));
    const QRegularExpressionMatch counted = counts.match(status);
    ASSERT_TRUE(counted.hasMatch()) << status.toStdString();
    EXPECT_LT(counted.captured(1).toULongLong(), kScaleFrameLength) << status.toStdString();

    QTest::mouseClick(dialog->ListenButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->IsListening());
    EXPECT_FALSE(dialog->FrameEntry()->isReadOnly());
    EXPECT_TRUE(ShowsAScaleFrame()); // the last frame stays to point at
}

// The listen port's entry takes a port of a serial device server; over RFC 2217 the dialog's
// 115,200 baud reaches the far port, which the server opened at 9600.
TEST_F(FrameListenTest, ListensToAScaleOnADeviceServer) {
    ScaleRun scale(Scale(100));
    const Ser2netRun server(Ser2netRun::Protocol::Rfc2217, {{scale.Path(), "9600n81"}});
    ListenTo(server.Url(0));
    ASSERT_TRUE(dialog->IsListening());
    ASSERT_TRUE(RunUntil([&] { return ShowsAScaleFrame(); }, kPatienceMs)) << Entry();
    QTest::mouseClick(dialog->ListenButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->IsListening());
}

TEST_F(FrameListenTest, HoldKeepsTheFrameToPointAtWhileListeningGoesOn) {
    ScaleRun scale(Scale(100));
    ListenTo(scale.Path());
    ASSERT_TRUE(RunUntil([&] { return ShowsAScaleFrame(); }, kPatienceMs)) << Entry();
    QTest::mouseClick(dialog->HoldButton(), Qt::LeftButton);
    ASSERT_TRUE(dialog->HoldButton()->isChecked());
    const std::string held = Entry();
    const QString counted = dialog->ListenStatus()->text();
    // Drawn again after frames enough for the weight to move: a frame shown in spite of Hold
    // would be there by then.
    const int countedAtHold = FramesCounted();
    ASSERT_TRUE(RunUntil([&] { return FramesCounted() >= countedAtHold + 30; }, kPatienceMs));
    EXPECT_EQ(Entry(), held);
    EXPECT_TRUE(dialog->ListenStatus()->text().startsWith(QStringLiteral("Held, listening: ")));
    EXPECT_NE(dialog->ListenStatus()->text(), counted);

    // The weight without its first blank, as the held frame has it.
    dialog->Ruler()->Select(7, 9);
    dialog->UseAs(FieldGroup::Weight);
    EXPECT_EQ(dialog->Fields().weightIndex, "7");
    EXPECT_EQ(dialog->Fields().weightLength, "9");
    const std::string heldBytes = "\n" + held.substr(4, 18) + "\r";
    EXPECT_EQ(Reading(kWeightLine, 2), FromLatin1Text(FrameDisplayForm(heldBytes.substr(7, 9))));
    EXPECT_EQ(Entry(), held);
    EXPECT_TRUE(dialog->IsListening());

    QTest::mouseClick(dialog->HoldButton(), Qt::LeftButton);
    EXPECT_TRUE(RunUntil([&] { return Entry() != held; }, kPatienceMs));
}

TEST_F(FrameListenTest, AScaleThatHangsUpGivesTheMessageAndListenWorksAgain) {
    auto scale = std::make_unique<ScaleRun>(Scale());
    const std::string path = scale->Path();
    ListenTo(path);
    ASSERT_TRUE(RunUntil([&] { return ShowsAScaleFrame(); }, kPatienceMs)) << Entry();
    QString message;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        box->accept();
    });
    scale.reset();
    ASSERT_TRUE(RunUntil([&] { return !message.isEmpty(); }, kPatienceMs));
    EXPECT_EQ(message.toStdString(),
              "The connection to " + path +
                  " was lost: the device hung up or was unplugged. Check the cable and listen "
                  "again.");
    EXPECT_FALSE(dialog->IsListening());
    EXPECT_EQ(dialog->ListenButton()->text(), QStringLiteral("Li&sten"));
    EXPECT_TRUE(dialog->ListenPort()->isEnabled());

    ScaleRun next(Scale());
    dialog->FrameEntry()->clear();
    ListenTo(next.Path());
    EXPECT_TRUE(dialog->IsListening());
    EXPECT_TRUE(RunUntil([&] { return ShowsAScaleFrame(); }, kPatienceMs)) << Entry();
}

TEST_F(FrameListenTest, APortThatWillNotOpenSaysWhyAsSendDoes) {
    QString message;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        box->accept();
    });
    ListenTo("/dev/ttyPelorinMissing");
    EXPECT_EQ(message, QStringLiteral("Cannot open /dev/ttyPelorinMissing: No such file or "
                                      "directory. There is no such port; choose another or plug "
                                      "the adapter in."));
    EXPECT_FALSE(dialog->IsListening());
    EXPECT_TRUE(dialog->ListenPort()->isEnabled());
}

// A device server's port is listened to while its connection is made: the line says so and Stop
// ends it. One that cannot be reached says why when the connection fails, and lost no port.
TEST_F(FrameListenTest, ADeviceServerConnectingSaysSoAndOneThatCannotBeReachedSaysWhy) {
    ScriptedServer silent; // takes the connection and never answers the negotiation
    const std::string waiting = "rfc2217://127.0.0.1:" + std::to_string(silent.Port());
    ListenTo(waiting);
    EXPECT_TRUE(dialog->IsListening());
    EXPECT_EQ(dialog->ListenStatus()->toolTip().toStdString(), "Connecting to " + waiting + "...");
    ASSERT_TRUE(RunUntil([&] { return silent.ClientConnected(); }, kPatienceMs));
    QTest::mouseClick(dialog->ListenButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->IsListening());
    EXPECT_TRUE(RunUntil([&] { return !silent.ClientConnected(); }, kPatienceMs));

    const std::uint16_t closed = FreeLocalPorts(1).front();
    QString message;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        box->accept();
    });
    ListenTo("socket://127.0.0.1:" + std::to_string(closed));
    ASSERT_TRUE(RunUntil([&] { return !message.isEmpty(); }, kPatienceMs));
    EXPECT_EQ(message.toStdString(), "Cannot connect to 127.0.0.1:" + std::to_string(closed) +
                                         ": Connection refused. Is the device server on, and "
                                         "the port number right?");
    EXPECT_FALSE(dialog->IsListening());
    EXPECT_EQ(dialog->ListenStatus()->toolTip(), QStringLiteral("Stopped."));
    EXPECT_TRUE(dialog->ListenPort()->isEnabled());
}

// Closing the dialog, however it closes, lets go of the port: another program may open it.
TEST_F(FrameListenTest, ClosingTheDialogClosesThePort) {
    ScaleRun scale(Scale());
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "Cancel");
        dialog = std::make_unique<CFrameCheckDlg>(Defaults(), nullptr);
        dialog->show();
        ListenTo(scale.Path());
        ASSERT_TRUE(dialog->IsListening());
        ListeningPort other(ListeningHandlers{});
        EXPECT_THROW(other.Open(scale.Path(), LineSettings{}), SerialError);
        accept ? dialog->accept() : dialog->reject();
        EXPECT_FALSE(dialog->IsListening());
        EXPECT_NO_THROW(other.Open(scale.Path(), LineSettings{}));
    }
}

TEST_F(FrameListenTest, TheLineDefaultsTo9600n81AndOffersTheInstrumentsSettings) {
    const auto items = [&](int control) {
        auto* box = static_cast<QComboBox*>(dialog->Control(control));
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return std::make_pair(texts, box->currentText());
    };
    EXPECT_EQ(items(kListenBaud),
              std::make_pair(QStringList{"1200", "2400", "4800", "9600", "19200", "38400", "57600",
                                         "115200", "230400", "460800", "921600"},
                             QStringLiteral("9600")));
    EXPECT_EQ(items(kListenParity),
              std::make_pair(QStringList{"None", "Even", "Odd"}, QStringLiteral("None")));
    EXPECT_EQ(items(kListenDataBits), std::make_pair(QStringList{"7", "8"}, QStringLiteral("8")));
    EXPECT_EQ(items(kListenStopBits), std::make_pair(QStringList{"1", "2"}, QStringLiteral("1")));
    EXPECT_FALSE(dialog->HoldButton()->isEnabled());
}

// A port whose far end sends nothing and stays open.
class SilentInstrument {
public:
    SilentInstrument() : m_path(m_master.SlavePath()) {}
    const std::string& Path() const { return m_path.Path(); }

private:
    PtyMaster m_master;
    UniquePortPath m_path;
};

// Until the instrument's first frame the dialog shows none (not the frame it showed before), and
// says that what it lists is the format's alone.
TEST_F(FrameListenTest, UntilTheFirstFrameNothingIsShownAndTheProblemsAreTheFormatsAlone) {
    SilentInstrument silent;
    ListenTo(silent.Path());
    ASSERT_TRUE(dialog->IsListening());
    const QString port = QString::fromStdString(silent.Path());
    EXPECT_EQ(Entry(), "");
    EXPECT_EQ(dialog->Ruler()->Frame(), "");
    EXPECT_EQ(Info(), QStringLiteral("Waiting for the first frame from %1: nothing below comes "
                                     "from the instrument yet; only the format's own problems are "
                                     "shown.")
                          .arg(port));
    EXPECT_EQ(Problems(), (QStringList{QStringLiteral("Not from the instrument: no frame from %1 "
                                                      "yet.")
                                           .arg(port),
                                       QStringLiteral("No problems in the format itself.")}));
    EXPECT_EQ(Reading(kModeLine), QString());
    EXPECT_EQ(dialog->GroupTable()->toolTip(),
              QStringLiteral("Not from the instrument: no frame from %1 yet.").arg(port));
    // A line that fits is shown whole, and is its own tool tip.
    ASSERT_TRUE(RunUntil([&] { return FramesCounted() == 0; }, kPatienceMs));
    EXPECT_EQ(dialog->ListenStatus()->toolTip(), dialog->ListenStatus()->text());

    QTest::mouseClick(dialog->ListenButton(), Qt::LeftButton);
    EXPECT_EQ(Info(), QStringLiteral("No frame: only the format's own problems are shown."));
    EXPECT_EQ(Problems(), QStringList{QStringLiteral("No problems.")});

    ScaleRun scale(Scale());
    ListenTo(scale.Path());
    EXPECT_TRUE(Info().startsWith(QStringLiteral("Waiting for the first frame from ")));
    ASSERT_TRUE(RunUntil([&] { return ShowsAScaleFrame(); }, kPatienceMs)) << Entry();
    EXPECT_EQ(Info(), QStringLiteral("A frame of 20 characters."));
    EXPECT_EQ(Problems(), QStringList{QStringLiteral("No problems.")});
    EXPECT_EQ(dialog->GroupTable()->toolTip(), QString());
}

// Frames of two lengths: the listen line says so, its tool tip holds the whole hint, and the
// problems name it.
TEST_F(FrameListenTest, FramesOfTwoLengthsAreNamedOnTheListenLineAndAmongTheProblems) {
    PtyMaster instrument;
    const UniquePortPath port(instrument.SlavePath());
    ListenTo(port.Path());
    ASSERT_TRUE(dialog->IsListening());
    const std::string frames = "\n 1G       5.025lb \r\nOL\r";
    const QString hint = QStringLiteral("frames of 4 and 20 characters came: a format reads one "
                                        "length (Total length is 20)");
    ASSERT_TRUE(RunUntil(
        [&] {
            if (::write(instrument.Fd(), frames.data(), frames.size()) < 0 && errno != EAGAIN)
                return true;
            return dialog->ListenStatus()->toolTip().contains(hint);
        },
        kPatienceMs))
        << dialog->ListenStatus()->toolTip().toStdString();
    // The line is too narrow for the whole hint: it ends in an ellipsis, within its width.
    QLabel* line = dialog->ListenStatus();
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026))) << line->text().toStdString();
    EXPECT_TRUE(line->toolTip().startsWith(line->text().chopped(1)));
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());
    EXPECT_EQ(line->accessibleDescription(), line->toolTip());
    ASSERT_TRUE(RunUntil(
        [&] {
            return Problems().filter(QStringLiteral("Frames of 4 and 20 characters came")).size() ==
                   1;
        },
        kPatienceMs))
        << Problems().join('\n').toStdString();
}

// A new Total length is no reason to count again; a new start marker cuts other frames, and the
// counts begin anew.
TEST_F(FrameListenTest, TheCountsGoOnOverANewTotalLengthAndRestartWithANewStartMarker) {
    FormatFields format = Defaults();
    format.totalLength = "19";
    dialog = std::make_unique<CFrameCheckDlg>(format, nullptr);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    ScaleRun scale(Scale(50));
    ListenTo(scale.Path());
    ASSERT_TRUE(RunUntil([&] { return ShowsAScaleFrame() && FramesCounted() >= 60; }, kPatienceMs))
        << dialog->ListenStatus()->text().toStdString();
    const int before = FramesCounted();
    dialog->TotalLengthFromFrame();
    ASSERT_EQ(dialog->Fields().totalLength, "20");
    const QString status = dialog->ListenStatus()->text();
    ASSERT_TRUE(RunUntil([&] { return dialog->ListenStatus()->text() != status; }, kPatienceMs));
    EXPECT_GE(FramesCounted(), before);

    // Status Z at position 1 opens the frames now.
    const int counted = FramesCounted();
    dialog->Ruler()->Select(1, 1);
    dialog->UseCodeFor(RowOf(&FormatFields::startMarker));
    ASSERT_EQ(dialog->Fields().startMarker, "90");
    ASSERT_TRUE(
        RunUntil([&] { return FramesCounted() >= 0 && FramesCounted() < counted; }, kPatienceMs))
        << dialog->ListenStatus()->text().toStdString();
}

// Tools, Frame Check from the main window: what one opening heard and chose is there the next
// time, however it ended, for the rest of the run.
class FrameCheckMemoryTest : public MainWindowTest {
protected:
    void RunFrameCheck(const std::function<void(CFrameCheckDlg*)>& act) {
        RescueTimer rescue;
        bool ran = false;
        WhenModal<CFrameCheckDlg>([&](CFrameCheckDlg* dialog) {
            ran = true;
            act(dialog);
        });
        for (QAction* menu : window->findChild<QMenuBar*>()->actions()) {
            if (menu->text() == QStringLiteral("&Tools"))
                menu->menu()->actions().value(0)->trigger();
        }
        EXPECT_TRUE(ran);
    }
    static QString Chosen(CFrameCheckDlg* dialog, int control) {
        return static_cast<QComboBox*>(dialog->Control(control))->currentText();
    }
};

TEST_F(FrameCheckMemoryTest, ThePortTheLineAndTheLastFrameHeardAreOfferedAgain) {
    ScaleRun scale(Scale());
    QString heard;
    RunFrameCheck([&](CFrameCheckDlg* dialog) {
        EXPECT_EQ(Chosen(dialog, kListenBaud), QStringLiteral("9600"));
        dialog->ListenPort()->setEditText(QString::fromStdString(scale.Path()));
        // A pseudo-terminal takes any line settings.
        static_cast<QComboBox*>(dialog->Control(kListenBaud))->setCurrentText("115200");
        static_cast<QComboBox*>(dialog->Control(kListenDataBits))->setCurrentText("7");
        static_cast<QComboBox*>(dialog->Control(kListenParity))->setCurrentText("Odd");
        static_cast<QComboBox*>(dialog->Control(kListenStopBits))->setCurrentText("2");
        QTest::mouseClick(dialog->ListenButton(), Qt::LeftButton);
        ASSERT_TRUE(dialog->IsListening());
        ASSERT_TRUE(RunUntil([&] { return !dialog->FrameEntry()->text().isEmpty(); }, kPatienceMs));
        QTest::mouseClick(dialog->ListenButton(), Qt::LeftButton);
        heard = dialog->FrameEntry()->text();
        dialog->reject();
    });
    ASSERT_TRUE(heard.startsWith(QStringLiteral("<LF>Z1N"))) << heard.toStdString();
    for (int opening = 0; opening < 2; ++opening) {
        RunFrameCheck([&](CFrameCheckDlg* dialog) {
            EXPECT_EQ(dialog->ListenPort()->currentText(), QString::fromStdString(scale.Path()));
            EXPECT_EQ(Chosen(dialog, kListenBaud), QStringLiteral("115200"));
            EXPECT_EQ(Chosen(dialog, kListenDataBits), QStringLiteral("7"));
            EXPECT_EQ(Chosen(dialog, kListenParity), QStringLiteral("Odd"));
            EXPECT_EQ(Chosen(dialog, kListenStopBits), QStringLiteral("2"));
            EXPECT_EQ(dialog->FrameEntry()->text(), heard);
            EXPECT_EQ(dialog->FrameEntry()->selectedText(), heard);
            dialog->accept();
        });
    }
}

} // namespace
