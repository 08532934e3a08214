// Frame Check, Learn: the dialog learning from the virtual scale's session on a real
// pseudo-terminal, and from a capture file; the checklist, the frames heard, the proposal and
// Apply.
#include "support/EventLoopWait.h"
#include "support/ModalDriver.h"
#include "support/ScaleRun.h"

#include "ScaleFrame.h"
#include "ScaleSession.h"

#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "reading/FormatGroups.h"
#include "reading/FrameText.h"
#include "reading/ValueMeaning.h"
#include "text/Latin1Text.h"
#include "ui/dialog/PortEntry.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/framecheck/FrameCheckLayout.h"
#include "ui/framecheck/LearnPanel.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kPatienceMs = 20000;

FormatFields Defaults() {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    return format;
}

// The default with the motion, the units and Gross elsewhere: the learner has work to do.
FormatFields Misplaced() {
    FormatFields format = Defaults();
    format.motionIndex = "2";
    format.unitsIndex = "15";
    format.modeGross = "103";
    return format;
}

// The values in which two formats differ, by name, with their texts.
std::string Differences(const FormatFields& a, const FormatFields& b) {
    std::string names;
    for (std::size_t row = 0; row < kFieldCount; ++row) {
        const FieldRow& field = kFieldTable[row];
        if (field.IsFlag() ? a.*field.flag != b.*field.flag : a.*field.text != b.*field.text)
            names +=
                FieldName(row) +
                (field.IsFlag() ? "" : " \"" + a.*field.text + "\" \"" + b.*field.text + "\"") +
                "; ";
    }
    return names;
}

std::string SessionBytes() {
    std::string bytes;
    for (const ScaleReading& reading : TechnicianMinute())
        bytes += BuildScaleFrame(reading);
    return bytes;
}

class FrameLearnTest : public ::testing::Test {
protected:
    void Open(const FormatFields& format) {
        dialog = std::make_unique<CFrameCheckDlg>(format, nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    bool AllStepsDone() const {
        const QListWidget* list = dialog->Learning()->Checklist();
        if (list->count() == 0)
            return false;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() != Qt::Checked)
                return false;
        return true;
    }
    // The checklist asks for no overload, but the format this minute teaches does: Overcap, and
    // CenterZero's Flag Off ("any other character" only once 'O' came beside ' ' and 'Z'). How
    // much of the repeating minute has come when the checklist fills depends on where listening
    // began in it.
    bool OverloadHeard() const {
        const auto& proposal = dialog->Learning()->Proposal();
        return proposal && std::any_of(proposal->decided.begin(), proposal->decided.end(),
                                       [](const LearnedValue& value) {
                                           return value.row == RowOf(&FormatFields::overcapFlagOn);
                                       });
    }
    QStringList Changed() const {
        QStringList names;
        const QTreeWidget* tree = dialog->Learning()->ProposalTree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (!tree->topLevelItem(i)->isDisabled())
                names << tree->topLevelItem(i)->text(0);
        return names;
    }

    RescueTimer rescue;
    std::unique_ptr<CFrameCheckDlg> dialog;
};

TEST_F(FrameLearnTest, LearnsFromTheScaleWhileTheChecklistFillsAndAppliesTheProposal) {
    ScaleOptions options;
    options.session = true;
    options.rate = 1000;
    options.baud = 4'000'000;
    ScaleRun scale(options);
    Open(Misplaced());
    dialog->ListenPort()->setEditText(QString::fromStdString(scale.Path()));
    static_cast<QComboBox*>(dialog->Control(kListenBaud))->setCurrentText("115200");
    const int narrow = dialog->width();
    QTest::mouseClick(dialog->LearnButton(), Qt::LeftButton);
    ASSERT_TRUE(dialog->IsListening());
    ASSERT_NE(dialog->Learning(), nullptr);
    // The window system may take its time to widen the window.
    EXPECT_TRUE(RunUntil([&] { return dialog->width() > narrow; }, kPatienceMs));
    EXPECT_EQ(dialog->LearnButton()->text(), QStringLiteral("Stop lear&ning"));
    ASSERT_TRUE(RunUntil([&] { return AllStepsDone() && OverloadHeard(); }, kPatienceMs));
    // Each distinct frame once, the empty scale's among them.
    const QListWidget* heard = dialog->Learning()->HeardFrames();
    EXPECT_GT(heard->count(), 10);
    bool empty = false;
    for (int i = 0; i < heard->count(); ++i)
        empty = empty || heard->item(i)->text().startsWith(
                             FromLatin1Text(FrameDisplayForm("\nZ1G       0.000kg \r")));
    EXPECT_TRUE(empty);

    QTest::mouseClick(dialog->LearnButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->IsListening());
    EXPECT_EQ(dialog->LearnButton()->text(), QStringLiteral("Lear&n"));
    const QStringList changed = Changed();
    for (const char* name : {"Motion Index", "Units Index", "Mode Gross"})
        EXPECT_TRUE(changed.contains(QString::fromLatin1(name))) << name;
    // Shown on the ruler and the table before it is applied.
    EXPECT_TRUE(static_cast<QLabel*>(dialog->Control(kFrameInfo))->text().contains("learned"));
    EXPECT_EQ(Differences(dialog->Fields(), Misplaced()), "");

    QTest::mouseClick(dialog->Learning()->ApplyButton(), Qt::LeftButton);
    EXPECT_EQ(Differences(dialog->Fields(), Defaults()), "");
    // Every frame heard, read with the new format.
    for (int i = 0; i < heard->count(); ++i)
        EXPECT_FALSE(heard->item(i)->text().contains(QStringLiteral("problem:")))
            << heard->item(i)->text().toStdString();
    // The empty scale's frame, wherever the listening began, reads gross at zero.
    const QString emptyFrame = FromLatin1Text(FrameDisplayForm("\nZ1G       0.000kg \r"));
    for (int i = 0; i < heard->count(); ++i)
        if (heard->item(i)->text().startsWith(emptyFrame)) {
            EXPECT_TRUE(heard->item(i)->text().contains(QStringLiteral("Mode gross, weight ")))
                << heard->item(i)->text().toStdString();
            EXPECT_TRUE(heard->item(i)->text().contains(QStringLiteral("CenterZero on")));
        }
}

TEST_F(FrameLearnTest, LearnsFromTheCaptureOpenedAndAHeardFrameCanBePointedAt) {
    QTemporaryDir folder;
    const QString path = folder.filePath("minute.bin");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string bytes = SessionBytes();
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    Open(Misplaced());
    dialog->SetCapturePathChooser([&](QWidget*) { return path; });
    QTest::mouseClick(static_cast<QPushButton*>(dialog->Control(kOpenCaptureButton)),
                      Qt::LeftButton);
    QTest::mouseClick(dialog->LearnButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->IsListening());
    ASSERT_NE(dialog->Learning(), nullptr);
    EXPECT_FALSE(dialog->Learning()->IsLearning());
    EXPECT_TRUE(AllStepsDone());
    EXPECT_TRUE(dialog->Learning()->Status()->text().startsWith("Learned from 600 frames"))
        << dialog->Learning()->Status()->text().toStdString();

    // Unchecked, a value stays as it was.
    QTreeWidget* tree = dialog->Learning()->ProposalTree();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == QStringLiteral("Mode Gross"))
            tree->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    QTest::mouseClick(dialog->Learning()->ApplyButton(), Qt::LeftButton);
    FormatFields expected = Defaults();
    expected.modeGross = "103";
    EXPECT_EQ(Differences(dialog->Fields(), expected), "");

    QListWidget* heard = dialog->Learning()->HeardFrames();
    ASSERT_GT(heard->count(), 3);
    heard->setCurrentRow(3);
    const std::string entry = dialog->FrameEntry()->text().toStdString();
    EXPECT_TRUE(heard->item(3)->text().startsWith(
        FromLatin1Text(FrameDisplayForm(ParseFrameText(entry).bytes))))
        << entry << " / " << heard->item(3)->text().toStdString();
    // On the screen whole, Apply included, wherever the screen leaves room for the narrowest
    // panel; the columns' whole texts in their tool tips.
    const QRect room = dialog->screen()->availableGeometry();
    if (room.width() >= dialog->minimumWidth()) {
        EXPECT_TRUE(room.contains(dialog->frameGeometry()))
            << room.width() << " " << dialog->frameGeometry().width();
    }
    QPushButton* apply = dialog->Learning()->ApplyButton();
    EXPECT_TRUE(
        dialog->rect().contains(QRect(apply->mapTo(dialog.get(), QPoint(0, 0)), apply->size())));
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        EXPECT_EQ(tree->topLevelItem(i)->toolTip(3), tree->topLevelItem(i)->text(3));
    // The problems shown are those of the format applied, on a frame it learned from.
    const QListWidget* problems = dialog->ProblemList();
    ASSERT_EQ(problems->count(), 1);
    EXPECT_EQ(problems->item(0)->text(), QStringLiteral("No problems."));
}

// Beside the dialog's items, the panel takes the room the screen leaves, within its bounds: a
// 1024-pixel screen (585 units at the usual font) gives it 185 units, a wide one 300.
TEST(FrameCheckLayout, TheLearnPanelTakesTheRoomTheScreenLeaves) {
    EXPECT_EQ(LearnPanelWidthFor(kFrameCheckWidth + kLearnPanelWidth + 100), kLearnPanelWidth);
    EXPECT_EQ(LearnPanelWidthFor(585), 185);
    EXPECT_EQ(LearnPanelWidthFor(kFrameCheckWidth + 20), kNarrowestLearnPanel);
}

TEST_F(FrameLearnTest, FramesThatConfirmTheFormatAreSaidToAndOthersShownAsTheyCame) {
    QTemporaryDir folder;
    const auto learn = [&](const std::string& bytes, const FormatFields& format) {
        const QString path = folder.filePath("capture.bin");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        Open(format);
        dialog->SetCapturePathChooser([path](QWidget*) { return path; });
        QTest::mouseClick(static_cast<QPushButton*>(dialog->Control(kOpenCaptureButton)),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->LearnButton(), Qt::LeftButton);
    };
    learn(SessionBytes(), Defaults());
    ASSERT_NE(dialog->Learning(), nullptr);
    EXPECT_EQ(dialog->Learning()->Status()->text(),
              QStringLiteral("The format reads every frame heard right; nothing to change."));
    EXPECT_FALSE(dialog->Learning()->ApplyButton()->isEnabled());

    // Frames that hold what a text's parts look like are listed as they came.
    std::string bytes;
    std::vector<std::string> frames;
    for (int i = 0; i < 40; ++i) {
        const std::string frame = "\n%1%2%3 % %%  1" + std::to_string(i % 4) + ".34kg  \r";
        bytes += frame;
        if (i < 4)
            frames.push_back(frame);
    }
    learn(bytes, Defaults());
    const QListWidget* heard = dialog->Learning()->HeardFrames();
    ASSERT_EQ(heard->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(heard->item(i)->text().startsWith(
            FromLatin1Text(FrameDisplayForm(frames[static_cast<std::size_t>(i)])) +
            QStringLiteral("  \u00d710, last at ")))
            << heard->item(i)->text().toStdString();

    // One moving frame shows Motion with low confidence: offered, not ticked.
    std::string few;
    for (const char* frame :
         {"\nZ1G       0.000kg \r", "\nZ1G       0.000kg \r", "\nZ1G       0.000kg \r",
          "\n 1GM      5.000kg \r", "\n 1G      10.000kg \r", "\n 1G      10.000kg \r",
          "\n 1G      10.000kg \r"})
        few += frame;
    learn(few, Misplaced());
    const QTreeWidget* tree = dialog->Learning()->ProposalTree();
    bool offered = false;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->text(0) != QStringLiteral("Motion Index"))
            continue;
        offered = true;
        EXPECT_EQ(item->text(2), QStringLiteral("low"));
        EXPECT_EQ(item->checkState(0), Qt::Unchecked);
    }
    EXPECT_TRUE(offered);
}

} // namespace
