// Tools, Frame Check: the dialog's reading of a frame, setting values by pointing at it under the
// boxes' rules, and what OK and Cancel leave in the main window.
#include "support/EventLoopWait.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDriver.h"

#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "reading/FormatGroups.h"
#include "reading/FormatReading.h"
#include "reading/FrameText.h"
#include "text/Latin1Text.h"
#include "ui/dialog/AccessKeys.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/framecheck/FrameCheckLayout.h"
#include "ui/framecheck/FramePointing.h"
#include "ui/framecheck/FrameRuler.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#if !defined(_WIN32) // fifos, sockets and /dev/null for the capture refusals
#include "support/BoundSocket.h"
#include <sys/stat.h>
#endif

namespace {

std::size_t Row(std::string FormatFields::*member) {
    return RowOf(member);
}

FormatFields Defaults() {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    return format;
}

// A Frame Check dialog over the built-in format, shown as the main window shows it.
class FrameCheckDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = std::make_unique<CFrameCheckDlg>(Defaults(), nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void Enter(const char* frame) { dialog->FrameEntry()->setText(QString::fromLatin1(frame)); }
    QString Cell(FieldGroup group, int column) const {
        for (int line = 0; line < dialog->GroupTable()->rowCount(); ++line) {
            if (dialog->GroupTable()->item(line, 0)->text() ==
                QString::fromLatin1(GroupCaption(group)))
                return dialog->GroupTable()->item(line, column)->text();
        }
        return QStringLiteral("no such group");
    }
    QStringList Problems() const {
        QStringList texts;
        for (int i = 0; i < dialog->ProblemList()->count(); ++i)
            texts << dialog->ProblemList()->item(i)->text();
        return texts;
    }
    QString Status() const { return dialog->StatusLine()->text(); }

    std::unique_ptr<CFrameCheckDlg> dialog;
};

TEST_F(FrameCheckDlgTest, OpensWithTheBuiltInFormatsExampleFrameSelectedInTheEntry) {
    EXPECT_EQ(dialog->FrameEntry()->text(), QStringLiteral("<LF> 1G       5.025lb <CR>"));
    EXPECT_EQ(dialog->FrameEntry()->selectedText(), dialog->FrameEntry()->text());
    EXPECT_EQ(QApplication::focusWidget(), dialog->FrameEntry());
    EXPECT_EQ(Cell(FieldGroup::Motion, 1), QStringLiteral("Position 4"));
    EXPECT_EQ(Cell(FieldGroup::Motion, 3), QStringLiteral("off"));
    EXPECT_EQ(Cell(FieldGroup::Overcap, 3), QStringLiteral("off"));
    EXPECT_EQ(Cell(FieldGroup::Polarity, 1), QStringLiteral("not used"));
    EXPECT_EQ(Cell(FieldGroup::Mode, 3), QStringLiteral("gross"));
    EXPECT_EQ(Cell(FieldGroup::Weight, 1), QStringLiteral("Positions 6 to 15"));
    EXPECT_EQ(Cell(FieldGroup::Weight, 2), QString(5, QChar(0xB7)) + QStringLiteral("5.025"));
    // The weight's reading is text from the frame, shown as the picked characters are.
    EXPECT_EQ(Cell(FieldGroup::Weight, 3), Cell(FieldGroup::Weight, 2));
    EXPECT_EQ(Cell(FieldGroup::Units, 3), QStringLiteral("lb"));
    EXPECT_EQ(Problems(), QStringList{QStringLiteral("No problems.")});
}

TEST_F(FrameCheckDlgTest, TheSevenGroupsFitTheTableWithoutScrollingAndAboveTheProblems) {
    QTableWidget* table = dialog->GroupTable();
    ASSERT_EQ(table->rowCount(), 7);
    QCoreApplication::processEvents();
    const int last = table->rowCount() - 1;
    EXPECT_LE(table->rowViewportPosition(last) + table->rowHeight(last),
              table->viewport()->height());
    EXPECT_FALSE(table->verticalScrollBar()->isVisible());
    EXPECT_LT(table->geometry().bottom(), dialog->Control(kProblemsLabel)->geometry().top());
}

TEST_F(FrameCheckDlgTest, TheUnlabelledLineSettingsNameThemselvesToReadersAndOnHover) {
    const struct {
        int control;
        const char* name;
    } boxes[] = {{kListenBaud, "Baud rate"},
                 {kListenDataBits, "Data bits"},
                 {kListenParity, "Parity"},
                 {kListenStopBits, "Stop bits"}};
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.name);
        EXPECT_EQ(dialog->Control(box.control)->accessibleName(), QString::fromLatin1(box.name));
        EXPECT_EQ(dialog->Control(box.control)->toolTip(), QString::fromLatin1(box.name));
    }
}

TEST_F(FrameCheckDlgTest, ReadingFollowsTheEntryWithJunkLeftOutAndFaultsNamed) {
    Enter("xy<LF>Z1N      12.500kg <CR>zz");
    auto* info = static_cast<QLabel*>(dialog->Control(kFrameInfo));
    EXPECT_EQ(info->text(),
              QStringLiteral("A frame of 20 characters; left out: 2 before it, 2 after it."));
    EXPECT_EQ(Cell(FieldGroup::CenterZero, 3), QStringLiteral("on"));
    EXPECT_EQ(Cell(FieldGroup::Mode, 3), QStringLiteral("net"));
    EXPECT_EQ(Cell(FieldGroup::Units, 3), QStringLiteral("kg"));

    // A fault in the entry names its character once, counted from 1, and the whole sentence
    // shows, wrapped if need be.
    Enter("<LF> 1X<CF>");
    EXPECT_EQ(info->text(), QStringLiteral("<CF> at character 8 is not a control name such as "
                                           "<LF>, <CR> or <STX>: write \\x3C for a plain \"<\"."));
    Enter("<LF> 1X<CFLOWCONTROLWORDFROMAMANUAL>"); // a sentence longer than the line is wide
    EXPECT_GT(info->fontMetrics().horizontalAdvance(info->text()), info->width());
    EXPECT_LE(info->heightForWidth(info->width()), info->height());
    dialog->FrameEntry()->setText(QStringLiteral("<LF> 1\u20AC"));
    EXPECT_EQ(info->text(),
              QStringLiteral("Character 7 of the entry, \"\u20AC\", has no 8-bit form."));
    Enter("<LF> 1X<CF>");
    // Without a frame only the format is read: no picked text, no frame problem.
    EXPECT_EQ(Cell(FieldGroup::Mode, 2), QString());
    EXPECT_EQ(Problems(), QStringList{QStringLiteral("No problems.")});

    Enter("<LF> 1X 5<CR>");
    EXPECT_EQ(Cell(FieldGroup::Mode, 3), QStringLiteral("unknown"));
    // The dialog lists the model's problems of this frame, each once, in its order.
    const FormatReading reading = ReadFormat(Defaults(), std::string_view("\n 1X 5\r"));
    std::vector<std::string> codes;
    QStringList shown;
    for (const Problem& problem : reading.problems) {
        codes.push_back(std::string(ProblemCodeText(problem.code)) + " " +
                        problem.subject.English());
        shown << FromLatin1Text((problem.subject.empty() ? "" : problem.subject.English() + ": ") +
                                problem.message.English());
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"frame-length ", "beyond-frame Weight",
                                               "beyond-frame Units", "unknown-mode Mode"}));
    EXPECT_EQ(Problems(), shown);
}

TEST_F(FrameCheckDlgTest, ArrowKeysAndMouseDragSelectCells) {
    FrameRuler* ruler = dialog->Ruler();
    ruler->setFocus();
    QTest::keyClick(ruler, Qt::Key_Home);
    QTest::keyClick(ruler, Qt::Key_Right);
    QTest::keyClick(ruler, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(ruler, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(ruler->SelectionFirst(), 1);
    EXPECT_EQ(ruler->SelectionLength(), 3);
    EXPECT_EQ(Status(), QStringLiteral("Selected: positions 1 to 3 (3 characters)"));
    QTest::keyClick(ruler, Qt::Key_Left);
    EXPECT_EQ(ruler->SelectionLength(), 1);
    EXPECT_EQ(Status(), QStringLiteral("Position 2: '1', code 49 (hex 31)"));
    QTest::keyClick(ruler, Qt::Key_End);
    EXPECT_EQ(Status(), QStringLiteral("Position 19: <CR>, code 13 (hex 0D)"));

    // The whole example frame fits the ruler: no cell is scrolled out of sight.
    ASSERT_EQ(ruler->CellRect(0).left(), 0);
    ASSERT_LE(ruler->CellRect(19).right(), ruler->width());
    auto centre = [ruler](int cell) { return ruler->CellRect(cell).center(); };
    QTest::mousePress(ruler, Qt::LeftButton, Qt::NoModifier, centre(6));
    QMouseEvent move(QEvent::MouseMove, centre(15), ruler->mapToGlobal(centre(15)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ruler, &move);
    QTest::mouseRelease(ruler, Qt::LeftButton, Qt::NoModifier, centre(15));
    EXPECT_EQ(ruler->SelectionFirst(), 6);
    EXPECT_EQ(ruler->SelectionLength(), 10);
}

// One pointing command on a selection, and the values it should leave.
struct PointingCase {
    const char* name;
    const char* frame;
    int first;
    int length;
    std::function<void(CFrameCheckDlg&)> act;
    std::vector<std::pair<std::string FormatFields::*, std::string>> expected;
};

TEST_F(FrameCheckDlgTest, PointingSetsTheValuesOfTheSelectionAndNothingElse) {
    const std::vector<PointingCase> cases = {
        {"Use as Motion",
         nullptr,
         7,
         1,
         [](CFrameCheckDlg& d) { d.UseAs(FieldGroup::Motion); },
         {{&FormatFields::motionIndex, "7"}, {&FormatFields::motionLength, "1"}}},
        {"Use as Weight",
         nullptr,
         5,
         11,
         [](CFrameCheckDlg& d) { d.UseAs(FieldGroup::Weight); },
         {{&FormatFields::weightIndex, "5"}, {&FormatFields::weightLength, "11"}}},
        {"Use code for Polarity Negative",
         "<LF>-1G<CR>",
         1,
         1,
         [](CFrameCheckDlg& d) { d.UseCodeFor(Row(&FormatFields::polarityNegative)); },
         {{&FormatFields::polarityNegative, "45"}}},
        {"Use code for Stop marker",
         "<STX> 1G<ETX>",
         4,
         1,
         [](CFrameCheckDlg& d) { d.UseCodeFor(Row(&FormatFields::stopMarker)); },
         {{&FormatFields::stopMarker, "3"}}},
        {"Use code for a Latin-1 character",
         "<LF>\\xB5<CR>",
         1,
         1,
         [](CFrameCheckDlg& d) { d.UseCodeFor(Row(&FormatFields::modeTare)); },
         {{&FormatFields::modeTare, "181"}}},
        {"Use text for Units kg",
         "<LF> 1G 1.5Kg <CR>",
         8,
         3,
         [](CFrameCheckDlg& d) { d.UseTextFor(Row(&FormatFields::unitsKg)); },
         {{&FormatFields::unitsKg, "Kg "}}},
        {"Total length from frame",
         "<LF> 1G  12.5 lb<CR>",
         0,
         1,
         [](CFrameCheckDlg& d) { d.TotalLengthFromFrame(); },
         {{&FormatFields::totalLength, "14"}}},
    };
    for (const PointingCase& c : cases) {
        SCOPED_TRACE(c.name);
        dialog = std::make_unique<CFrameCheckDlg>(Defaults(), nullptr);
        dialog->show();
        if (c.frame)
            Enter(c.frame);
        dialog->Ruler()->Select(c.first, c.length);
        c.act(*dialog);
        FormatFields expected = Defaults();
        for (const auto& [member, value] : c.expected)
            expected.*member = value;
        EXPECT_TRUE(dialog->Fields() == expected);
        EXPECT_TRUE(Status().startsWith(QStringLiteral("Set "))) << Status().toStdString();
    }
}

// What a widget is asked to paint, collected as the window's repaint reaches it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

// A listener brings a new frame ten times a second, mostly with a few characters changed: the
// ruler paints those cells again and nothing else, and a frame that did not change paints nothing.
TEST_F(FrameCheckDlgTest, ANewFrameRepaintsOnlyTheRulerCellsThatChanged) {
    Enter("<LF>Z1G       0.000lb <CR>");
    PaintWatch ruler(dialog->Ruler());
    PaintWatch entry(dialog->FrameEntry());
    const auto repainted = [&] {
        entry.paints = 0;
        ruler.paints = 0;
        ruler.painted = QRegion();
        return RunUntil([&] { return entry.paints > 0; }, 10'000);
    };
    ASSERT_TRUE(repainted());

    Enter("<LF>Z1G       2.050lb <CR>");
    ASSERT_TRUE(repainted());
    EXPECT_EQ(ruler.painted,
              QRegion(dialog->Ruler()->CellRect(11)) + QRegion(dialog->Ruler()->CellRect(14)));

    // The same frame with bytes around it that are no part of it.
    Enter("xy<LF>Z1G       2.050lb <CR>");
    ASSERT_TRUE(repainted());
    EXPECT_EQ(ruler.paints, 0);
}

TEST_F(FrameCheckDlgTest, RulerTableAndProblemsFollowEachChangeAtOnce) {
    // Motion moved onto the status character that Overcap and CenterZero read: flags may share.
    Enter("<LF>Z1G       0.000lb <CR>");
    dialog->Ruler()->Select(1, 1);
    dialog->UseAs(FieldGroup::Motion);
    EXPECT_EQ(Cell(FieldGroup::Motion, 1), QStringLiteral("Position 1"));
    EXPECT_EQ(Cell(FieldGroup::Motion, 3), QStringLiteral("unknown")); // 'Z': neither 'M' nor blank
    EXPECT_EQ(Problems().filter(QStringLiteral("Motion")).size(), 1);  // unknown, but no overlap
    // Units moved onto the weight: an overlap, named in the problems straight away.
    dialog->Ruler()->Select(13, 3);
    dialog->UseAs(FieldGroup::Units);
    EXPECT_EQ(Cell(FieldGroup::Units, 2), QStringLiteral("000"));
    const QString problems = Problems().join('\n');
    EXPECT_TRUE(problems.contains(QStringLiteral("Weight"))) << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("Units"))) << problems.toStdString();
}

// A pointing command the boxes' rules refuse: nothing changes, and the status line says why.
TEST_F(FrameCheckDlgTest, PointingThatABoxWouldRefuseChangesNothingAndSaysWhy) {
    const struct {
        const char* name;
        std::string frame;
        int first;
        int length;
        std::function<void(CFrameCheckDlg&)> act;
        const char* says;
    } cases[] = {
        {"a length longer than its box",
         {},
         6,
         10,
         [](CFrameCheckDlg& d) { d.UseAs(FieldGroup::Motion); },
         "Not set: Motion Length takes at most 1 character, and \"10\" has 2."},
        {"a position past two digits", "<LF>" + std::string(120, 'x') + "<CR>", 100, 1,
         [](CFrameCheckDlg& d) { d.UseAs(FieldGroup::Mode); },
         "Not set: Mode Index takes at most 2 characters, and \"100\" has 3."},
        {"a comma in a unit text", "<LF> 1G 1,5kg<CR>", 5, 3,
         [](CFrameCheckDlg& d) { d.UseTextFor(Row(&FormatFields::unitsLb)); },
         "Not set: Units lb does not take ','."},
        {"a unit text longer than its box",
         {},
         6,
         10,
         [](CFrameCheckDlg& d) { d.UseTextFor(Row(&FormatFields::unitsOz)); },
         "Not set: Units oz takes at most 9 characters, and \"\xB7\xB7\xB7\xB7\xB7\x35.025\" has "
         "10."},
        {"a code from two cells",
         {},
         3,
         2,
         [](CFrameCheckDlg& d) { d.UseCodeFor(Row(&FormatFields::modeGross)); },
         "Not set: select one character to use its code."},
        {"a line break in a unit text", "<LF> 1G 1.5kg<CR>", 8, 3,
         [](CFrameCheckDlg& d) { d.UseTextFor(Row(&FormatFields::unitsNone)); },
         "Not set: Units None cannot hold <CR>: a unit text with a line break would not read "
         "back whole from the format file."},
        {"no frame", "\\", 0, 0, [](CFrameCheckDlg& d) { d.TotalLengthFromFrame(); },
         "Not set: type, paste or open a frame first."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog = std::make_unique<CFrameCheckDlg>(Defaults(), nullptr);
        dialog->show();
        if (!c.frame.empty())
            Enter(c.frame.c_str());
        dialog->Ruler()->Select(c.first, c.length);
        c.act(*dialog);
        EXPECT_TRUE(dialog->Fields() == Defaults());
        EXPECT_EQ(Status().toStdString(), QString::fromLatin1(c.says).toStdString());
    }
}

TEST_F(FrameCheckDlgTest, EveryPointingCommandIsInAMenuOfItsButton) {
    auto menuOf = [this](int button) {
        QStringList texts;
        for (QAction* action :
             static_cast<QPushButton*>(dialog->Control(button))->menu()->actions())
            texts << WithoutAccessKeys(action->text());
        return texts;
    };
    EXPECT_EQ(menuOf(kUseAsButton), (QStringList{"Motion", "Polarity", "Overcap", "CenterZero",
                                                 "Mode", "Weight", "Units"}));
    EXPECT_EQ(menuOf(kUseCodeButton),
              (QStringList{"Motion Flag On", "Motion Flag Off", "Polarity Negative",
                           "Polarity Positive", "Overcap Flag On", "Overcap Flag Off",
                           "CenterZero Flag On", "CenterZero Flag Off", "Mode Gross", "Mode Net",
                           "Mode Tare", "Start marker", "Stop marker"}));
    EXPECT_EQ(menuOf(kUseTextButton), (QStringList{"Units lb", "Units kg", "Units ton", "Units t",
                                                   "Units oz", "Units gm", "Units None"}));
    // The menu's entry runs the command on the selection.
    dialog->Ruler()->Select(3, 1);
    static_cast<QPushButton*>(dialog->Control(kUseCodeButton))->menu()->actions()[10]->trigger();
    EXPECT_EQ(dialog->Fields().modeTare, "71");
}

// A frame as manuals print it, ending in CR LF, is read from its LF as the display reads the
// stream; the ruler counts from 0 at that LF and every character can be selected.
TEST_F(FrameCheckDlgTest, AFrameThatEndsInCrLfIsReadFromItsLf) {
    Enter("ST,+00123.45  g<CR><LF>");
    EXPECT_EQ(static_cast<QLabel*>(dialog->Control(kFrameInfo))->text(),
              QStringLiteral("A frame of 17 characters, read from the LF that ends it, as the "
                             "display sees frames that end in CR LF."));
    EXPECT_EQ(dialog->Ruler()->Frame(), "\nST,+00123.45  g\r");
    dialog->Ruler()->Select(4, 9);
    dialog->UseAs(FieldGroup::Weight);
    EXPECT_EQ(Cell(FieldGroup::Weight, 2), QStringLiteral("+00123.45"));

    Enter("ST,+00123.45  g<CR>");
    EXPECT_EQ(static_cast<QLabel*>(dialog->Control(kFrameInfo))->text(),
              QStringLiteral("A frame of 16 characters."));
}

TEST_F(FrameCheckDlgTest, OpenCaptureLoadsTheFilesBytes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("capture.bin"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        static const char bytes[] = "g \r\nO1T       \xB5.500kg \r\n Z1";
        file.write(bytes, sizeof bytes - 1);
    }
    dialog->SetCapturePathChooser([&path](QWidget*) { return path; });
    QTest::mouseClick(static_cast<QPushButton*>(dialog->Control(kOpenCaptureButton)),
                      Qt::LeftButton);
    EXPECT_EQ(dialog->FrameEntry()->text(),
              QStringLiteral("g <CR><LF>O1T       \\xB5.500kg <CR><LF> Z1"));
    EXPECT_EQ(static_cast<QLabel*>(dialog->Control(kFrameInfo))->text(),
              QStringLiteral("A frame of 20 characters; left out: 3 before it, 4 after it."));
    EXPECT_EQ(Cell(FieldGroup::Weight, 2), QString(5, QChar(0xB7)) + QStringLiteral("\u00B5.500"));
    EXPECT_EQ(Cell(FieldGroup::Overcap, 3), QStringLiteral("on"));
    EXPECT_EQ(Cell(FieldGroup::Mode, 3), QStringLiteral("tare"));

    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'A'));
    }
    QTest::mouseClick(static_cast<QPushButton*>(dialog->Control(kOpenCaptureButton)),
                      Qt::LeftButton);
    EXPECT_EQ(dialog->FrameEntry()->text().size(), 4096);
    EXPECT_EQ(Status(), QStringLiteral("Only the first 4096 bytes of the capture were read."));
}

// A megabyte pasted into the entry: not cut in silence at Qt's 32,767 characters, but as a capture
// file past the limit is, and said.
TEST_F(FrameCheckDlgTest, ALongPasteIsCutAsALongCaptureIsAndSaid) {
    std::string frames;
    while (frames.size() < 1'000'000)
        frames += "\n 1G       5.025lb \r";
    dialog->FrameEntry()->selectAll();
    dialog->FrameEntry()->insert(FromLatin1Text(FrameEscapeForm(frames)));
    EXPECT_EQ(ParseFrameText(ToLatin1Text(dialog->FrameEntry()->text())).bytes,
              frames.substr(0, 4096));
    EXPECT_EQ(Status(), QStringLiteral("Only the first 4096 bytes of the frame were kept."));
}

// The capture dialog opens in the folder the dialog's memory holds; a capture chosen elsewhere
// becomes the folder to remember.
TEST_F(FrameCheckDlgTest, TheCaptureDialogOpensInTheFolderLastUsed) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FrameCheckMemory memory;
    memory.captureFolder = folder.path();
    dialog = std::make_unique<CFrameCheckDlg>(Defaults(), nullptr, memory);
    dialog->show();
    RescueTimer rescue;
    QString openedIn;
    WhenModal<QFileDialog>([&](QFileDialog* file) {
        openedIn = file->directory().canonicalPath();
        file->reject();
    });
    QTest::mouseClick(static_cast<QPushButton*>(dialog->Control(kOpenCaptureButton)),
                      Qt::LeftButton);
    EXPECT_EQ(openedIn, QFileInfo(folder.path()).canonicalFilePath());
    EXPECT_EQ(dialog->Memory().captureFolder, folder.path());

    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString path = other.filePath(QStringLiteral("capture.bin"));
    dialog->SetCapturePathChooser([&path](QWidget*) { return path; });
    WhenModal<QMessageBox>([](QMessageBox* box) { box->accept(); }); // it does not exist
    QTest::mouseClick(static_cast<QPushButton*>(dialog->Control(kOpenCaptureButton)),
                      Qt::LeftButton);
    EXPECT_EQ(dialog->Memory().captureFolder, QFileInfo(path).absolutePath());
}

#if !defined(_WIN32) // Windows' devices and pipes: format/WindowsFileTest
// What is no file is refused by name as File, Open refuses it, without opening it: a named
// pipe would hold the window until a writer came.
TEST_F(FrameCheckDlgTest, ACaptureThatCannotBeOpenedIsReported) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString socketPath = folder.filePath(QStringLiteral("socket"));
    const BoundSocket socket(QFile::encodeName(socketPath).toStdString());
    ASSERT_TRUE(socket.bound());
    const struct {
        QString path;
        QString said;
    } cases[] = {
        {QStringLiteral("/nonexistent/capture"),
         QStringLiteral("Cannot open the capture \"/nonexistent/capture\".\nNo such file or "
                        "directory.")},
        {pipe, pipe + QStringLiteral(" is a pipe, not a file.")},
        {socketPath, socketPath + QStringLiteral(" is a socket, not a file.")},
        {QStringLiteral("/dev/null"), QStringLiteral("/dev/null is a device, not a file.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        RescueTimer rescue;
        dialog->SetCapturePathChooser([&c](QWidget*) { return c.path; });
        QString shown;
        WhenModal<QMessageBox>(
            [&shown](QMessageBox* box) {
                shown = box->text();
                box->accept();
            },
            dialog.get());
        QTest::mouseClick(static_cast<QPushButton*>(dialog->Control(kOpenCaptureButton)),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 20000);
        EXPECT_EQ(shown, c.said);
        EXPECT_EQ(dialog->FrameEntry()->text(), QStringLiteral("<LF> 1G       5.025lb <CR>"));
    }
}
#endif

// The main window's side: Tools, Frame Check over the boxes.
class FrameCheckCommandTest : public MainWindowTest {
protected:
    QAction* FrameCheckAction() const {
        for (QAction* menu : window->findChild<QMenuBar*>()->actions()) {
            if (menu->text() == QStringLiteral("&Tools"))
                return menu->menu()->actions().value(0);
        }
        return nullptr;
    }

    // Runs Frame Check with act inside it; act ends the dialog.
    void RunFrameCheck(std::function<void(CFrameCheckDlg*)> act) {
        RescueTimer rescue;
        bool ran = false;
        WhenModal<CFrameCheckDlg>([&](CFrameCheckDlg* dialog) {
            ran = true;
            act(dialog);
        });
        FrameCheckAction()->trigger();
        EXPECT_TRUE(ran);
    }

    QStringList BoxTexts() const {
        QStringList texts;
        for (const FieldRow& row : kFieldTable)
            texts << (row.IsFlag() ? QString::number(Check(row.flag)->isChecked())
                                   : Box(row.control)->text());
        return texts;
    }
};

TEST_F(FrameCheckCommandTest, StartsFromTheBoxesReadBackAndOkShowsThePointedValues) {
    TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("9")); // not yet read back
    FormatFields seen;
    RunFrameCheck([&seen](CFrameCheckDlg* dialog) {
        seen = dialog->Fields();
        dialog->Ruler()->Select(6, 10);
        dialog->UseTextFor(Row(&FormatFields::unitsNone)); // "·····5.025" has 10: refused
        dialog->Ruler()->Select(7, 1);
        dialog->UseAs(FieldGroup::Motion);
        dialog->Ruler()->Select(3, 1);
        dialog->UseCodeFor(Row(&FormatFields::motionFlagOn));
        QTest::mouseClick(static_cast<QPushButton*>(dialog->Control(kFrameOkButton)),
                          Qt::LeftButton);
    });
    EXPECT_EQ(seen.motionIndex, "9");
    EXPECT_EQ(window->Fields().motionIndex, "9"); // read back before the dialog opened

    EXPECT_EQ(Box(&FormatFields::motionIndex)->text(), QStringLiteral("7"));
    EXPECT_EQ(Box(&FormatFields::motionLength)->text(), QStringLiteral("1"));
    EXPECT_EQ(Box(&FormatFields::motionFlagOn)->text(), QStringLiteral("71"));
    EXPECT_EQ(Box(&FormatFields::unitsNone)->text(), QStringLiteral("   "));
    // The format takes them at the next read-back, as typed values.
    EXPECT_EQ(window->Fields().motionFlagOn, "77");
    ASSERT_TRUE(window->UpdateData(true));
    EXPECT_EQ(window->Fields().motionIndex, "7");
    EXPECT_EQ(window->Fields().motionFlagOn, "71");
}

TEST_F(FrameCheckCommandTest, CancelEscapeAndTheCloseBoxLeaveEveryBoxAsItWas) {
    const std::vector<std::pair<const char*, std::function<void(CFrameCheckDlg*)>>> ways = {
        {"Cancel",
         [](CFrameCheckDlg* d) {
             QTest::mouseClick(static_cast<QPushButton*>(d->Control(kFrameCancelButton)),
                               Qt::LeftButton);
         }},
        {"Escape", [](CFrameCheckDlg* d) { QTest::keyClick(d->Ruler(), Qt::Key_Escape); }},
        {"close box", [](CFrameCheckDlg* d) { d->close(); }},
    };
    TypeOver(Box(&FormatFields::unitsLb), QStringLiteral("lbs"));
    const QStringList before = BoxTexts();
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        RunFrameCheck([&end](CFrameCheckDlg* dialog) {
            dialog->Ruler()->Select(0, 2);
            dialog->UseAs(FieldGroup::Weight);
            dialog->TotalLengthFromFrame();
            ASSERT_NE(dialog->Fields().weightIndex, "6");
            dialog->Ruler()->setFocus();
            end(dialog);
        });
        EXPECT_EQ(BoxTexts(), before);
    }
}

TEST_F(FrameCheckCommandTest, BoxesCarryTheirMeaningAndLiveProblemMarks) {
    QLineEdit* flagOn = Box(&FormatFields::motionFlagOn);
    const QColor plain = Box(&FormatFields::motionFlagOff)->palette().color(QPalette::Base);
    EXPECT_EQ(
        flagOn->toolTip(),
        QStringLiteral("Motion Flag On: the code of the character that means in motion; 0 means "
                       "any other character. 77 = 'M'"));
    EXPECT_EQ(flagOn->palette().color(QPalette::Base), plain);

    TypeOver(flagOn, QStringLiteral("7x"));
    EXPECT_NE(flagOn->palette().color(QPalette::Base), plain);
    EXPECT_TRUE(flagOn->toolTip().contains(QStringLiteral(
        "Motion Flag On \"7x\" is not a number: write digits 0 to 9 only, with no sign or blank.")))
        << flagOn->toolTip().toStdString();
    EXPECT_EQ(Box(&FormatFields::motionFlagOff)->palette().color(QPalette::Base), plain);
    EXPECT_TRUE(flagOn->accessibleDescription().endsWith(QStringLiteral("with no sign or blank.")))
        << flagOn->accessibleDescription().toStdString();

    // A mark only informs: the value is read back and would be saved or sent as typed.
    ASSERT_TRUE(window->UpdateData(true));
    EXPECT_EQ(window->Fields().motionFlagOn, "7x");

    TypeOver(flagOn, QStringLiteral("78"));
    EXPECT_EQ(flagOn->palette().color(QPalette::Base), plain);
    EXPECT_TRUE(flagOn->toolTip().endsWith(QStringLiteral("78 = 'N'")))
        << flagOn->toolTip().toStdString();

    // An empty Total length: a problem of the value itself.
    TypeOver(Box(&FormatFields::totalLength), QString());
    EXPECT_NE(Box(&FormatFields::totalLength)->palette().color(QPalette::Base), plain);
}

// Every byte shows in its cell: a control by its name, a C1 control (which no font draws) by its
// code, any other byte as itself.
TEST(FrameRulerCells, EveryByteShowsSomething) {
    const struct {
        unsigned char code;
        QString shown;
    } cases[] = {
        {0x0A, QStringLiteral("LF")},  {0x7F, QStringLiteral("DEL")}, {0x80, QStringLiteral("x80")},
        {0x85, QStringLiteral("x85")}, {0x9F, QStringLiteral("x9F")}, {'A', QStringLiteral("A")},
        {0xE9, QString(QChar(0xE9))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RulerCellText(c.code), c.shown) << int(c.code);
    for (int code = 0; code < 256; ++code) {
        const QString shown = RulerCellText(static_cast<unsigned char>(code));
        EXPECT_FALSE(shown.isEmpty()) << code;
        for (const QChar c : shown)
            EXPECT_FALSE(c.category() == QChar::Other_Control) << code;
    }
}

// "Use as" that sets two values, and three, says which exactly.
TEST(FramePointingMessage, SaysEachValueSet) {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    const PointingResult two =
        SetPointedValues(format, {{RowOf(&FormatFields::weightIndex), "6"},
                                  {RowOf(&FormatFields::weightLength), "10"}});
    EXPECT_TRUE(two.set);
    EXPECT_EQ(two.message,
              QStringLiteral("Set Weight Index to \"6\" and Weight Length to \"10\"."));
    const PointingResult three = SetPointedValues(format, {{RowOf(&FormatFields::unitsIndex), "16"},
                                                           {RowOf(&FormatFields::unitsLength), "3"},
                                                           {RowOf(&FormatFields::unitsKg), "kg "}});
    EXPECT_EQ(three.message, QStringLiteral("Set Units Index to \"16\", Units Length to \"3\" and "
                                            "Units kg to \"kg\u00B7\"."));
    EXPECT_EQ(format.weightIndex, "6");
    EXPECT_EQ(format.unitsKg, "kg ");
}

} // namespace
