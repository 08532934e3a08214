// File, Open and File, Save in the real window, on real files in a temporary folder. The file
// dialogs are replaced by a chooser that gives the path directly, except where the real dialog
// itself is under test.
#include "support/MainWindowFixture.h"
#include "support/ModalDriver.h"

#include "files/FormatFile.h"
#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "format/FormatMessage.h"
#include "text/Latin1Text.h"
#include "ui/mainwindow/FormatPathChooser.h"
#include "ui/mainwindow/MainWindowLayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#if !defined(_WIN32) // sockets for the refusals
#include "support/BoundSocket.h"
#endif

namespace {

// The default format as the Windows program stores it.
const std::string kDefaultStored = "10,13,20,0,0,0,0,0,3,129,71,78,84,4,1,77,32,1,1,79,0,1,1,90,"
                                   "0,6,10,69,69,16,3,lb ,kg ,t  ,ton,oz ,g  ,   \r\r\n";

std::string Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot open " + path.toStdString() + ">";
    return file.readAll().toStdString();
}

void Store(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

FormatFields Defaults() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return fields;
}

// What a file gives when it is opened: its text as the file layer reads it, decoded.
FormatFields DecodedFile(const QString& path) {
    FormatFields fields;
    DecodeFormat(ReadFormatFile(QFile::encodeName(path).toStdString()).text, fields);
    return fields;
}

std::string SystemReason(std::errc error) {
    return std::make_error_code(error).message();
}

int ControlOf(std::string FormatFields::*text) {
    for (const FieldRow& row : kFieldTable)
        if (row.text == text)
            return row.control;
    return 0;
}

struct ShownBox {
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QString defaultButton; // its text; empty when the box has none
    bool escapeIsDefault;  // Escape presses the default button
};

inline const QString kOpeningQuestion =
    QStringLiteral("Save the changes to the format before opening another?");

// Records every message box that comes up while it lives and closes it: with the button whose
// text is `press` when it has one, else with OK, else as Escape does. The question before File,
// Open replaces changed values is only counted, and answered with `pressBeforeOpening`.
class MessageBoxRecorder {
public:
    MessageBoxRecorder() {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            captions.push_back(box->windowTitle());
            if (box->text() == kOpeningQuestion) {
                ++openingQuestions;
                Press(box, pressBeforeOpening);
                return;
            }
            QPushButton* byDefault = box->defaultButton();
            shown.push_back({box->text(), box->icon(), box->standardButtons(),
                             byDefault ? byDefault->text() : QString(),
                             byDefault && box->escapeButton() == byDefault});
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == press) {
                    button->click();
                    return;
                }
            }
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        m_poll.start(5);
    }

    std::vector<ShownBox> shown;
    std::vector<QString> captions; // of every box, the opening question's too
    QString press;
    QString pressBeforeOpening = QStringLiteral("&Discard");
    int openingQuestions = 0;

private:
    QTimer m_poll;
};

class FileCommandTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        InstallChooser();
    }

    void InstallChooser() {
        window->SetPathChooser([this](QWidget* owner, FormatFileDialog kind) {
            chooserOwners.push_back(owner);
            chooserKinds.push_back(kind);
            if (whileChoosing)
                whileChoosing();
            return answer;
        });
    }

    // Runs a command of the File menu as the user would pick it.
    void Run(const char* item) {
        auto* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        for (QAction* menu : bar->actions()) {
            if (!menu->menu())
                continue;
            for (QAction* action : menu->menu()->actions()) {
                if (action->text() == QLatin1String(item)) {
                    action->trigger();
                    return;
                }
            }
        }
        FAIL() << "no menu item " << item;
    }

    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // The window holds these values and every control shows exactly them.
    void ExpectWindowShows(const FormatFields& expected) {
        EXPECT_TRUE(window->Fields() == expected);
        for (const FieldRow& row : kFieldTable) {
            if (row.IsFlag()) {
                EXPECT_EQ(Check(row.flag)->isChecked(), expected.*row.flag != 0) << row.control;
            } else {
                EXPECT_EQ(Box(row.control)->text(), FromLatin1Text(expected.*row.text))
                    << row.control;
            }
        }
    }

    QTemporaryDir folder;
    QString answer; // what the chooser gives: empty as after a cancel
    std::function<void()> whileChoosing;
    std::vector<QWidget*> chooserOwners;
    std::vector<FormatFileDialog> chooserKinds;
    MessageBoxRecorder boxes;
    RescueTimer rescue;
};

TEST_F(FileCommandTest, CancelReadsBackAfterTheDialogAndTouchesNothing) {
    Store(Path("kept.mv4"), "1,2,3\r\n");
    const struct {
        const char* item;
        FormatFileDialog kind;
        std::string typed;
    } commands[] = {{"&Open", FormatFileDialog::Open, "7"}, {"&Save", FormatFileDialog::Save, "8"}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.item);
        chooserOwners.clear();
        chooserKinds.clear();
        const std::string& typed = command.typed;
        TypeOver(Box(&FormatFields::motionIndex), QString::fromLatin1(typed.c_str()));
        std::string heldWhileChoosing;
        whileChoosing = [&] { heldWhileChoosing = window->Fields().motionIndex; };

        Run(command.item);

        EXPECT_NE(heldWhileChoosing, typed); // the dialog comes before the read-back
        FormatFields expected = Defaults();
        expected.motionIndex = typed;
        ExpectWindowShows(expected);
        ASSERT_EQ(chooserKinds.size(), 1u);
        EXPECT_EQ(chooserKinds[0], command.kind);
        EXPECT_EQ(chooserOwners[0], window.get());
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Entries(folder.path()), QStringList{QStringLiteral("kept.mv4")});
    EXPECT_EQ(Load(Path("kept.mv4")), "1,2,3\r\n");
}

TEST_F(FileCommandTest, OpenShowsExactlyTheDecodedValues) {
    std::string overLong = kDefaultStored;
    overLong.replace(overLong.find("lb "), 3, "ABCDEFGHIJKL");
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"values", "1,2,30,1,5,1,-,+,7,6,G,N,T,11,1,M,S,12,1,O,o,13,1,Z,z,14,7,.,s,20,2,"
                   "LB,KG,TN,T,OZ,GM,--\r\r\n"},
        {"over-long", overLong},
        {"8-bit bytes", "\x80,\xFF,\xE9t\xE9,1\r\r\n"},
        {"lone CR and LF alone", "1,2\r3,0,4\n"},
        {"a NUL", std::string("1,2,3\0,4,5", 10)},
        {"over 255 characters", std::string(300, 'x') + ",1,2\r\n"},
        {"short", "5"},
    };
    boxes.press = QStringLiteral("&Open"); // the files not shaped like a format are asked about
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        answer = Path(file.name);
        Store(answer, file.bytes);
        window->Fields() = Defaults();
        window->UpdateData(false);
        const FormatFields expected = DecodedFile(answer);
        ASSERT_FALSE(expected == window->Fields()); // the open must change what is shown

        Run("&Open");

        ExpectWindowShows(expected);
    }
    ASSERT_EQ(boxes.shown.size(), 5u); // all but the two files of 38 values
    for (const ShownBox& box : boxes.shown)
        EXPECT_TRUE(box.text.contains(QStringLiteral("does not look like a format file")));
}

// The questions about the values name the window they come from, not the program file.
TEST_F(FileCommandTest, TheQuestionsAreCaptionedWithTheWindowsCaption) {
    answer = Path("odd.mv4");
    Store(answer, "1,2,3\r\n");
    TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("7"));
    boxes.press = QStringLiteral("Cancel");

    Run("&Open"); // asks before opening, then finds a file not shaped like a format
    QTest::keyClick(Box(&FormatFields::motionIndex), Qt::Key_Escape); // asks before closing

    EXPECT_EQ(boxes.openingQuestions, 1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("does not look like a format file")));
    EXPECT_EQ(boxes.shown[1].text, kChangesQuestion);
    EXPECT_EQ(boxes.captions, std::vector<QString>(3, QStringLiteral("MV481 Smart Configuration")));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(FileCommandTest, OpenShowsAnOverLongValueWholeAndTheNextReadBackReportsIt) {
    std::string bytes = kDefaultStored;
    bytes.replace(bytes.find("lb "), 3, "ABCDEFGHIJKL");
    answer = Path("long.mv4");
    Store(answer, bytes);
    Run("&Open");
    EXPECT_EQ(Box(&FormatFields::unitsLb)->text(), QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_TRUE(boxes.shown.empty());

    // Saving reads back first: the length message comes, and the save goes on regardless.
    answer = Path("saved.mv4");
    Run("&Save");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.indexOf(QStringLiteral("9")), -1);
    EXPECT_EQ(Load(answer), bytes);
}

TEST_F(FileCommandTest, OpeningAnEmptyFileShowsEmptyTextsAndTheShortTextFlags) {
    answer = Path("empty.mv4");
    Store(answer, "");
    boxes.press = QStringLiteral("&Open");
    Run("&Open");
    for (const FieldRow& row : kFieldTable) {
        if (!row.IsFlag()) {
            EXPECT_TRUE(Box(row.control)->text().isEmpty()) << row.control;
        }
    }
    EXPECT_TRUE(Check(&FormatFields::suppressLeadingZeros)->isChecked());
    EXPECT_FALSE(Check(&FormatFields::noCase)->isChecked());
    ExpectWindowShows(DecodedFile(answer));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QDir::toNativeSeparators(answer) +
                  QStringLiteral(" does not look like a format file: it holds 0 values where a "
                                 "format has 38. Open it anyway?"));
}

TEST_F(FileCommandTest, SaveWritesTheDefaultsIn108Bytes) {
    answer = Path("default.mv4");
    Run("&Save");
    const std::string stored = Load(answer);
    EXPECT_EQ(stored.size(), 108u);
    EXPECT_EQ(stored, kDefaultStored);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FileCommandTest, SaveWritesWhatTheBoxesHoldOverALongerFile) {
    answer = Path("typed"); // no extension: used as typed
    Store(answer, std::string(400, 'o'));
    TypeOver(Box(ControlOf(&FormatFields::motionFlagOn)), QStringLiteral("Q"));
    TypeOver(Box(ControlOf(&FormatFields::unitsKg)), QStringLiteral("kilo"));
    Check(&FormatFields::suppressLeadingZeros)->click();

    Run("&Save");

    FormatFields expected = Defaults();
    expected.motionFlagOn = "Q";
    expected.unitsKg = "kilo";
    expected.suppressLeadingZeros = 1;
    EXPECT_TRUE(window->Fields() == expected);
    std::string stored = EncodeFormat(expected);
    stored.insert(stored.size() - 1, "\r");
    EXPECT_EQ(Load(answer), stored);
    EXPECT_EQ(Entries(folder.path()), QStringList{QStringLiteral("typed")});
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FileCommandTest, SavedFileOpensAsTheSameValues) {
    QLineEdit* none = Box(ControlOf(&FormatFields::unitsNone));
    TypeOver(none, QString());
    for (QChar c : QStringLiteral("\xE9t\xFF"))
        TypeChar(none, c);
    Check(&FormatFields::noCase)->click(); // NoCase off
    answer = Path("trip.mv4");
    Run("&Save");
    const FormatFields saved = window->Fields();

    window->Fields() = FormatFields();
    window->UpdateData(false);
    Run("&Open");

    ExpectWindowShows(saved);
    EXPECT_EQ(saved.unitsNone, "\xE9t\xFF");
    EXPECT_EQ(saved.noCase, 0);
}

// The command showed exactly one warning with OK, naming the file and the system's reason.
void ExpectOneWarningNaming(const std::vector<ShownBox>& shown, const QString& path,
                            std::errc reason) {
    ASSERT_EQ(shown.size(), 1u);
    const ShownBox& box = shown[0];
    EXPECT_NE(box.text.indexOf(QDir::toNativeSeparators(path)), -1) << box.text.toStdString();
    EXPECT_NE(box.text.indexOf(QString::fromStdString(SystemReason(reason))), -1)
        << box.text.toStdString();
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST_F(FileCommandTest, FailedSaveNamesTheFileAndReasonAndKeepsTheOldContent) {
    Store(Path("plain"), "not a folder");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    Store(Path("folder/inside.mv4"), "old content\r\n");
    const struct {
        const char* target;
        std::errc reason;
    } failures[] = {
        {"plain/new.mv4", std::errc::not_a_directory}, // its folder is a regular file
        {"folder", std::errc::is_a_directory},
    };
    TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("9"));
    FormatFields expected = Defaults();
    expected.motionIndex = "9";
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.target);
        boxes.shown.clear();
        answer = Path(failure.target);

        Run("&Save");

        ExpectOneWarningNaming(boxes.shown, answer, failure.reason);
        ExpectWindowShows(expected);
    }
    EXPECT_EQ(Load(Path("plain")), "not a folder");
    EXPECT_EQ(Load(Path("folder/inside.mv4")), "old content\r\n");
    EXPECT_EQ(Entries(folder.path()),
              (QStringList{QStringLiteral("folder"), QStringLiteral("plain")}));
    EXPECT_EQ(Entries(Path("folder")), QStringList{QStringLiteral("inside.mv4")});
}

TEST_F(FileCommandTest, FailedOpenNamesTheFileAndReasonAndKeepsTheValues) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    const struct {
        const char* target;
        std::errc reason;
    } failures[] = {
        {"missing.mv4", std::errc::no_such_file_or_directory},
        {"folder", std::errc::is_a_directory},
    };
    TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("7"));
    FormatFields expected = Defaults();
    expected.motionIndex = "7";
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.target);
        boxes.shown.clear();
        answer = Path(failure.target);

        Run("&Open");

        ExpectOneWarningNaming(boxes.shown, answer, failure.reason);
        ExpectWindowShows(expected);
    }
    EXPECT_FALSE(QFile::exists(Path("missing.mv4")));
}

#if !defined(_WIN32) // fifos and /dev/null; Windows' devices and pipes: format/WindowsFileTest
TEST_F(FileCommandTest, PipeOrDeviceIsRefusedByNameAndLeftAsItIs) {
    const QString pipe = Path("pipe.mv4");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    const QString socketPath = Path("socket.mv4");
    const BoundSocket socket(QFile::encodeName(socketPath).toStdString());
    ASSERT_TRUE(socket.bound());
    const struct {
        const char* item;
        QString target;
        const char* kind;
    } refusals[] = {
        {"&Open", pipe, "a pipe"},
        {"&Save", pipe, "a pipe"},
        {"&Open", socketPath, "a socket"},
        {"&Save", socketPath, "a socket"},
        {"&Open", QStringLiteral("/dev/null"), "a device"},
        {"&Save", QStringLiteral("/dev/null"), "a device"},
    };
    TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("6"));
    FormatFields expected = Defaults();
    expected.motionIndex = "6";
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(std::string(refusal.item) + " " + refusal.target.toStdString());
        boxes.shown.clear();
        answer = refusal.target;

        Run(refusal.item);

        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("%1 is %2, not a file.")
                                           .arg(QDir::toNativeSeparators(refusal.target),
                                                QString::fromLatin1(refusal.kind)));
        EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Warning);
        ExpectWindowShows(expected);
    }
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    EXPECT_EQ(Entries(folder.path()),
              (QStringList{QStringLiteral("pipe.mv4"), QStringLiteral("socket.mv4")}));
}
#endif

// Values that would be lost.

enum class EndWay { QuitButton, EnterInABox, Escape, CloseBox };

const char* EndWayName(EndWay way) {
    static const char* const names[] = {"QuitButton", "EnterInABox", "Escape", "CloseBox"};
    return names[static_cast<int>(way)];
}

class EndingTest : public FileCommandTest, public ::testing::WithParamInterface<EndWay> {
protected:
    void End(QLineEdit* box) {
        switch (GetParam()) {
        case EndWay::QuitButton:
            QTest::mouseClick(window->Control(kQuitButton), Qt::LeftButton);
            break;
        case EndWay::EnterInABox:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case EndWay::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case EndWay::CloseBox:
            window->close();
            break;
        }
    }

    int EndedResult() const {
        return GetParam() == EndWay::QuitButton || GetParam() == EndWay::EnterInABox
                   ? QDialog::Accepted
                   : QDialog::Rejected;
    }

    int Questions() const {
        return static_cast<int>(
            std::count_if(boxes.shown.begin(), boxes.shown.end(),
                          [](const ShownBox& box) { return box.text == kChangesQuestion; }));
    }
};

TEST_P(EndingTest, ChangedValuesAreAskedAboutAndKeptUnlessSavedOrDiscarded) {
    const struct {
        const char* name;
        const char* press;
        const char* chosen; // what the save dialog gives; nullptr: cancelled
        bool ends;
        bool stored;
    } answers[] = {
        {"save", "&Save", "ended.mv4", true, true},
        {"discard", "&Discard", nullptr, true, false},
        {"cancel", "Cancel", nullptr, false, false},
        {"save, then cancel the file dialog", "&Save", nullptr, false, false},
        {"save, which fails", "&Save", "no-folder/ended.mv4", false, false},
    };
    for (const auto& reply : answers) {
        SCOPED_TRACE(reply.name);
        QFile::remove(Path("ended.mv4"));
        Open();
        InstallChooser();
        boxes.shown.clear();
        boxes.press = QString::fromLatin1(reply.press);
        answer = reply.chosen ? Path(reply.chosen) : QString();
        QLineEdit* box = Box(ControlOf(&FormatFields::unitsKg));
        TypeOver(box, QStringLiteral("kilo"));
        QWidget* focus = GetParam() == EndWay::QuitButton ? window->Control(kQuitButton) : box;

        End(box);

        EXPECT_EQ(Questions(), 1);
        EXPECT_EQ(window->isVisible(), !reply.ends);
        if (reply.ends)
            EXPECT_EQ(window->result(), EndedResult());
        else
            EXPECT_EQ(window->focusWidget(), focus);
        EXPECT_EQ(box->text(), QStringLiteral("kilo"));
        if (reply.stored)
            EXPECT_EQ(DecodedFile(answer).unitsKg, "kilo");
        else
            EXPECT_FALSE(QFile::exists(Path("ended.mv4")));
    }
}

// A file can bring a value too long for its box; Save in the closing question then stops at that
// box after saving the values read so far. The window ends only when the file holds the values
// shown, so a later box's edit is not lost: the window stays, with the read-back's message.
TEST_P(EndingTest, ASaveThatStopsAtAnOverLongBoxKeepsTheWindowAndTheEdit) {
    std::string bytes = kDefaultStored;
    bytes.replace(bytes.find("lb "), 3, "ABCDEFGHIJKL");
    answer = Path("long.mv4");
    Store(answer, bytes);
    Run("&Open");
    boxes.shown.clear();
    QLineEdit* later = Box(ControlOf(&FormatFields::unitsKg));
    TypeOver(later, QStringLiteral("kilo"));
    boxes.press = QStringLiteral("&Save");
    answer = Path("ended.mv4");

    End(later);

    EXPECT_EQ(Questions(), 1);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.startsWith(QStringLiteral("Enter no more than ")))
        << boxes.shown[1].text.toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(later->text(), QStringLiteral("kilo"));
    EXPECT_NE(DecodedFile(answer).unitsKg, "kilo");
    EXPECT_TRUE(window->ValuesDiffer());
}

TEST_P(EndingTest, ValuesAsTheirSourceHoldsThemEndWithoutAQuestion) {
    const struct {
        const char* name;
        std::function<void()> edit;
    } cases[] = {
        {"untouched", [] {}},
        {"typed and typed back",
         [this] {
             const QString before = Box(&FormatFields::motionIndex)->text();
             TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("7"));
             TypeOver(Box(&FormatFields::motionIndex), before);
             Check(&FormatFields::noCase)->click();
             Check(&FormatFields::noCase)->click();
         }},
        {"saved after typing",
         [this] {
             TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("7"));
             answer = Path("saved.mv4");
             Run("&Save");
         }},
        {"opened, a line end LF alone in a value",
         [this] {
             answer = Path("lf.mv4");
             Store(answer, "10,13,20,0,0,0,0,0,3,129,71,78,84,4,1,77,32,1,1,79,0,1,1,90,"
                           "0,6,10,69,69,16,3,lb ,kg ,t  ,ton,oz ,g  ,   \n");
             Run("&Open");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        InstallChooser();
        boxes.shown.clear();
        c.edit();
        End(Box(&FormatFields::motionIndex));
        EXPECT_EQ(Questions(), 0);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), EndedResult());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, EndingTest,
                         ::testing::Values(EndWay::QuitButton, EndWay::EnterInABox, EndWay::Escape,
                                           EndWay::CloseBox),
                         [](const auto& info) { return EndWayName(info.param); });

TEST_F(FileCommandTest, NewShowsTheBuiltInFormatAfterAskingAboutChangedValues) {
    answer = Path("scale.mv4");
    Store(answer, kDefaultStored);
    Run("&Open");
    TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("7"));

    boxes.press = QStringLiteral("Cancel");
    Run("&New");
    EXPECT_EQ(Box(&FormatFields::motionIndex)->text(), QStringLiteral("7"));

    boxes.press = QStringLiteral("&Discard");
    Run("&New");
    ExpectWindowShows(Defaults());
    EXPECT_FALSE(window->ValuesDiffer());
    auto* status = qobject_cast<QLabel*>(window->Control(kMainStatus));
    EXPECT_EQ(status->text(), QString()); // the values come from no file now
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, kChangesQuestion);
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Question);

    // Unchanged values go without a question.
    Run("&Open");
    Run("&New");
    ExpectWindowShows(Defaults());
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(FileCommandTest, OpenAsksFirstAboutChangedValuesAndCancelKeepsThem) {
    const QString source = Path("scale.mv4");
    const QString other = Path("other.mv4");
    const QString saved = Path("typed.mv4");
    Store(source, kDefaultStored);
    FormatFields otherFields = Defaults();
    otherFields.unitsKg = "kgs";
    Store(other, EncodeFormat(otherFields));
    otherFields = DecodedFile(other);
    const struct {
        const char* press;
        bool opens;
        bool stored;
    } answers[] = {
        {"Cancel", false, false},
        {"&Discard", true, false},
        {"&Save", true, true},
    };
    for (const auto& reply : answers) {
        SCOPED_TRACE(reply.press);
        QFile::remove(saved);
        answer = source;
        Run("&Open");
        TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("7"));
        FormatFields typed = Defaults();
        typed.motionIndex = "7";
        chooserKinds.clear();
        boxes.openingQuestions = 0;
        boxes.pressBeforeOpening = QString::fromLatin1(reply.press);
        // File, Save first when the answer is Save, then File, Open.
        whileChoosing = [&] {
            answer = chooserKinds.back() == FormatFileDialog::Save ? saved : other;
        };

        Run("&Open");
        whileChoosing = {};

        EXPECT_EQ(boxes.openingQuestions, 1);
        if (reply.opens) {
            ExpectWindowShows(otherFields);
        } else {
            EXPECT_EQ(Box(&FormatFields::motionIndex)->text(), QStringLiteral("7"));
            EXPECT_TRUE(window->ValuesDiffer());
            EXPECT_TRUE(chooserKinds.empty()) << "no file dialog after Cancel";
            EXPECT_EQ(window->focusWidget(), Box(&FormatFields::motionIndex));
        }
        EXPECT_EQ(QFile::exists(saved), reply.stored);
        if (reply.stored) {
            EXPECT_TRUE(DecodedFile(saved) == typed);
        }
    }

    // Values as their file holds them are replaced without a question.
    boxes.openingQuestions = 0;
    answer = source;
    Run("&Open");
    ExpectWindowShows(DecodedFile(source));
    EXPECT_EQ(boxes.openingQuestions, 0);
    EXPECT_TRUE(boxes.shown.empty());
}

// The closing question's keys, pressed on the question itself: Enter takes its default button,
// Save; Escape is Cancel and leaves the window as it was.
TEST_F(MainWindowTest, EnterOnTheClosingQuestionSavesAndEscapeReturnsWithTheFocusKept) {
    RescueTimer rescue;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("keys.mv4"));
    window->SetPathChooser([&](QWidget*, FormatFileDialog) { return path; });
    QLineEdit* box = Box(&FormatFields::motionIndex);
    TypeOver(box, QStringLiteral("7"));
    const auto pressOnQuestion = [](Qt::Key key, QString* asked) {
        WhenModal<QMessageBox>([key, asked](QMessageBox* question) {
            *asked = question->text();
            QWidget* focus = question->focusWidget();
            QTest::keyClick(focus ? focus : question, key);
        });
    };

    QString asked;
    pressOnQuestion(Qt::Key_Escape, &asked);
    QTest::keyClick(box, Qt::Key_Escape);

    EXPECT_EQ(asked, kChangesQuestion);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->focusWidget(), box);
    EXPECT_FALSE(QFile::exists(path));

    asked.clear();
    pressOnQuestion(Qt::Key_Return, &asked);
    QTest::keyClick(box, Qt::Key_Escape);

    EXPECT_EQ(asked, kChangesQuestion);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(DecodedFile(path).motionIndex, "7");
}

TEST_F(FileCommandTest, CtrlNOAndSRunNewOpenAndSave) {
    TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("7"));
    answer = Path("keys.mv4");
    QTest::keyClick(Box(&FormatFields::motionIndex), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(DecodedFile(answer).motionIndex, "7");
    TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("8"));
    QTest::keyClick(Box(&FormatFields::motionIndex), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Box(&FormatFields::motionIndex)->text(), QStringLiteral("7"));
    EXPECT_EQ(boxes.openingQuestions, 1);
    // The question before opening was the active window for a while; a window manager gives
    // the activation back, the offscreen platform does not.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(chooserKinds,
              (std::vector<FormatFileDialog>{FormatFileDialog::Save, FormatFileDialog::Open}));
    QTest::keyClick(Box(&FormatFields::motionIndex), Qt::Key_N, Qt::ControlModifier);
    ExpectWindowShows(Defaults());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FileCommandTest, AFileNotShapedLikeAFormatIsOpenedOnlyWhenTheUserSaysSo) {
    answer = Path("three.txt");
    Store(answer, "1,2,3\r\n");
    TypeOver(Box(&FormatFields::motionIndex), QStringLiteral("7"));
    FormatFields typed = Defaults();
    typed.motionIndex = "7";
    const QString question = QDir::toNativeSeparators(answer) +
                             QStringLiteral(" does not look like a format file: it holds 3 "
                                            "values where a format has 38. Open it anyway?");
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        boxes.shown.clear();
        boxes.press = open ? QStringLiteral("&Open") : QStringLiteral("Cancel");
        Run("&Open");
        ExpectWindowShows(open ? DecodedFile(answer) : typed);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, question);
        EXPECT_EQ(boxes.shown[0].defaultButton, QStringLiteral("Cancel"));
        EXPECT_TRUE(boxes.shown[0].escapeIsDefault);
    }
}

TEST_F(FileCommandTest, TheStatusLineNamesTheFileOpenedOrSavedAndTheTime) {
    auto* status = qobject_cast<QLabel*>(window->Control(kMainStatus));
    EXPECT_EQ(status->text(), QString());
    answer = Path("saved.mv4");
    Run("&Save");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Saved saved\\.mv4 at \\d\\d:\\d\\d:\\d\\d\\.$"))
                    .match(status->text())
                    .hasMatch())
        << status->text().toStdString();
    answer = Path("saved");
    Run("&Open");
    EXPECT_FALSE(QFile::exists(answer));
    EXPECT_TRUE(status->text().startsWith(QStringLiteral("Saved saved.mv4"))); // a failure
    answer = Path("saved.mv4");
    Run("&Open");
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Opened saved\\.mv4 at \\d\\d:\\d\\d:\\d\\d\\.$"))
            .match(status->text())
            .hasMatch())
        << status->text().toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("MV481 Smart Configuration"));
    // The whole line is under the buttons, inside the window, with room for the longest outcome.
    EXPECT_GE(status->y(), window->Control(kQuitButton)->geometry().bottom());
    status->setText(
        QStringLiteral("Upload to /dev/ttyUSB10 cancelled at 12:34:56: the display may "
                       "hold an incomplete format. Values changed since scale-in-bay-12.mv4 was "
                       "opened."));
    EXPECT_LE(status->heightForWidth(status->width()), status->height());
}

// The real dialogs, set up and driven.

TEST(FormatFileDialog, BothDialogsOfferTheFormatFilterAndOnlySaveAddsTheExtension) {
    for (FormatFileDialog kind : {FormatFileDialog::Open, FormatFileDialog::Save}) {
        QFileDialog dialog;
        SetUpFormatFileDialog(dialog, kind);
        EXPECT_EQ(dialog.nameFilters(),
                  QStringList{QStringLiteral("Serial Configuration Files (*.mv4)")});
        EXPECT_EQ(dialog.acceptMode(), kind == FormatFileDialog::Open ? QFileDialog::AcceptOpen
                                                                      : QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(dialog.defaultSuffix(),
                  kind == FormatFileDialog::Save ? QStringLiteral("mv4") : QString());
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_TRUE(dialog.selectedFiles().value(0).isEmpty() ||
                    QFileInfo(dialog.selectedFiles().value(0)).isDir()); // no initial name
    }
}

class RealFileDialogTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // Types a name into the next file dialog and confirms it.
    void TypeIntoNextDialog(const QString& path) {
        WhenModal<QFileDialog>([this, path](QFileDialog* dialog) {
            dialogParent = dialog->parentWidget();
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // runs the file dialog's own checks
        });
    }

    QTemporaryDir folder;
    QWidget* dialogParent = nullptr;
    RescueTimer rescue;
};

TEST_F(RealFileDialogTest, OpenDialogTakesTheNameOfAFileThatDoesNotExist) {
    const QString missing = folder.filePath(QStringLiteral("missing.mv4"));
    TypeIntoNextDialog(missing);
    EXPECT_EQ(ChooseFormatPath(window.get(), FormatFileDialog::Open), missing);
    EXPECT_EQ(dialogParent, window.get());
}

TEST_F(RealFileDialogTest, CancelledDialogGivesNoPath) {
    WhenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_TRUE(ChooseFormatPath(window.get(), FormatFileDialog::Save).isEmpty());
}

TEST_F(RealFileDialogTest, SaveThroughTheRealDialogAddsTheExtensionToANameWithoutOne) {
    const struct {
        const char* typed;
        const char* stored;
    } names[] = {{"plain", "plain.mv4"}, {"other.fmt", "other.fmt"}, {"kept.mv4", "kept.mv4"}};
    for (const auto& name : names) {
        SCOPED_TRACE(name.typed);
        TypeIntoNextDialog(folder.filePath(QString::fromLatin1(name.typed)));
        window->OnFileSave();
        EXPECT_EQ(dialogParent, window.get());
        EXPECT_EQ(Load(folder.filePath(QString::fromLatin1(name.stored))), kDefaultStored);
    }
    EXPECT_EQ(Entries(folder.path()),
              (QStringList{QStringLiteral("kept.mv4"), QStringLiteral("other.fmt"),
                           QStringLiteral("plain.mv4")}));
}

TEST_F(RealFileDialogTest, TheOverwriteQuestionConcernsTheNameWithTheAddedExtension) {
    const QString existing = folder.filePath(QStringLiteral("old.mv4"));
    Store(existing, "old");
    QString asked;
    WhenModal<QFileDialog>([&](QFileDialog* dialog) {
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            asked = box->text();
            box->button(QMessageBox::No)->click();
        });
        dialog->selectFile(folder.filePath(QStringLiteral("old")));
        static_cast<QDialog*>(dialog)->accept();
        if (dialog->isVisible())
            dialog->reject();
    });
    EXPECT_TRUE(ChooseFormatPath(window.get(), FormatFileDialog::Save).isEmpty());
    EXPECT_TRUE(asked.contains(QStringLiteral("old.mv4"))) << asked.toStdString();
    EXPECT_EQ(Load(existing), "old");
}

TEST_F(RealFileDialogTest, SaveDialogAsksBeforeReplacingAFile) {
    const QString existing = folder.filePath(QStringLiteral("old.mv4"));
    Store(existing, "old");
    const struct {
        QMessageBox::StandardButton answer;
        QString expected;
    } answers[] = {{QMessageBox::No, QString()}, {QMessageBox::Yes, existing}};
    for (const auto& reply : answers) {
        bool asked = false;
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            WhenModal<QMessageBox>([&](QMessageBox* box) {
                asked = true;
                box->button(reply.answer)->click();
            });
            dialog->selectFile(existing);
            static_cast<QDialog*>(dialog)->accept(); // runs the file dialog's own checks
            if (dialog->isVisible())
                dialog->reject(); // a refused replacement leaves the dialog open
        });
        EXPECT_EQ(ChooseFormatPath(window.get(), FormatFileDialog::Save), reply.expected);
        EXPECT_TRUE(asked);
    }
    EXPECT_EQ(Load(existing), "old");
}

// Each file dialog opens in the folder of the format file chosen last in this run, whether that
// file could be read or not.
TEST_F(RealFileDialogTest, TheDialogsOpenInTheFolderLastUsed) {
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const auto choose = [](const QString& path, QString* openedIn) {
        WhenModal<QFileDialog>([path, openedIn](QFileDialog* dialog) {
            if (openedIn)
                *openedIn = dialog->directory().canonicalPath();
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    const auto canonical = [](const QString& path) { return QFileInfo(path).canonicalFilePath(); };

    choose(folder.filePath(QStringLiteral("kept.mv4")), nullptr);
    window->OnFileSave();
    ASSERT_EQ(Load(folder.filePath(QStringLiteral("kept.mv4"))), kDefaultStored);

    QString openedIn;
    choose(other.filePath(QStringLiteral("missing.mv4")), &openedIn);
    WhenModal<QMessageBox>([](QMessageBox* box) { box->accept(); }); // it cannot be opened
    window->OnFileOpen();
    EXPECT_EQ(openedIn, canonical(folder.path()));

    choose(other.filePath(QStringLiteral("new.mv4")), &openedIn);
    window->OnFileSave();
    EXPECT_EQ(openedIn, canonical(other.path()));
}

} // namespace
