// What screen readers and desktop automation find in the windows: every control by its name,
// through Qt's accessibility interface.
#include "support/MainWindowFixture.h"

#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "reading/ValueMeaning.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/framecheck/FrameCheckLayout.h"
#include "ui/framecheck/FrameRuler.h"
#include "ui/mainwindow/MainWindowLayout.h"
#include "ui/sendformat/SendFormatDlg.h"
#include "ui/sendformat/SendFormatLayout.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

void Collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& into) {
    into.push_back(node);
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i))
            Collect(child, into);
    }
}

// Every accessible object of the role under the window that goes by the name, as a tool
// looking a control up by name finds them.
std::vector<QAccessibleInterface*> FindByName(QWidget* window, QAccessible::Role role,
                                              const QString& name) {
    std::vector<QAccessibleInterface*> all;
    Collect(QAccessible::queryAccessibleInterface(window), all);
    std::vector<QAccessibleInterface*> found;
    for (QAccessibleInterface* node : all) {
        if (node->role() == role && node->text(QAccessible::Name) == name)
            found.push_back(node);
    }
    return found;
}

// The widget that exactly one object of the role and name stands for; nullptr when none or
// several do.
QObject* FindOne(QWidget* window, QAccessible::Role role, const QString& name) {
    const std::vector<QAccessibleInterface*> found = FindByName(window, role, name);
    return found.size() == 1 ? found.front()->object() : nullptr;
}

// The names of the labels that label the control.
std::vector<std::string> LabelsOf(QWidget* control) {
    std::vector<std::string> labels;
    const auto relations =
        QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    for (const auto& relation : relations)
        labels.push_back(relation.first->text(QAccessible::Name).toStdString());
    return labels;
}

// The values' names in the field table's order.
// clang-format off
const char* const kValueNames[] = {
    "Motion Index", "Motion Length", "Motion Flag On", "Motion Flag Off",
    "Polarity Index", "Polarity Length", "Polarity Negative", "Polarity Positive",
    "Overcap Index", "Overcap Length", "Overcap Flag On", "Overcap Flag Off",
    "CenterZero Index", "CenterZero Length", "CenterZero Flag On", "CenterZero Flag Off",
    "Weight Index", "Weight Length", "Weight Dp", "Weight Sign",
    "Mode Index", "Mode Length", "Mode Gross", "Mode Net", "Mode Tare", "NoCase",
    "Units Index", "Units Length", "Units lb", "Units kg", "Units ton", "Units t", "Units oz",
    "Units gm", "Units None",
    "Total length", "Start marker", "Stop marker", "Suppress Leading Zeros",
};
// clang-format on

TEST_F(MainWindowTest, EveryValueIsFoundByItsNameLabelledByItsLabelAndDescribedByItsMeaning) {
    ASSERT_EQ(std::size(kValueNames), kFieldCount);
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const FieldRow& row = kFieldTable[i];
        SCOPED_TRACE(kValueNames[i]);
        QWidget* box = window->Control(row.control);
        const auto role = row.IsFlag() ? QAccessible::CheckBox : QAccessible::EditableText;
        EXPECT_EQ(FindOne(window.get(), role, QString::fromLatin1(kValueNames[i])), box);
        // The meaning, then what the value stands for, as in the box's tool tip.
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(box)
                        ->text(QAccessible::Description)
                        .startsWith(QString::fromLatin1(MeaningOf(i).meaning)));
        // A check box is its own label; every edit box has its label as its buddy.
        const std::vector<std::string> expectedLabels =
            row.IsFlag() ? std::vector<std::string>() : std::vector<std::string>{row.label};
        EXPECT_EQ(LabelsOf(box), expectedLabels);
    }
}

TEST_F(MainWindowTest, PushButtonsGoByTheirCaptionsWithoutTheAccessKeyMark) {
    EXPECT_EQ(FindOne(window.get(), QAccessible::Button, QStringLiteral("Quit")),
              window->Control(kQuitButton));
    EXPECT_EQ(FindOne(window.get(), QAccessible::Button, QStringLiteral("Send")),
              window->Control(kSendButton));
}

TEST(SendFormatDlgAccessibility, EntryBarAndButtonsAreFoundByTheirNames) {
    CSendFormatDlg dialog;
    dialog.show();
    EXPECT_EQ(FindOne(&dialog, QAccessible::ProgressBar, QStringLiteral("Upload progress")),
              dialog.Control(kProgressBar));

    // The entry's text field, where the user types, goes by the entry's name; the entry itself
    // is labelled by "Serial Port" (on Linux, Qt gives a combo box's text as its name).
    auto* entry = qobject_cast<QComboBox*>(dialog.Control(kPortEntry));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(FindOne(&dialog, QAccessible::EditableText, QStringLiteral("Serial Port")),
              entry->lineEdit());
    EXPECT_EQ(LabelsOf(entry), std::vector<std::string>{"Serial Port"});

    EXPECT_EQ(FindOne(&dialog, QAccessible::Button, QStringLiteral("Start")),
              dialog.Control(kStartButton));
    EXPECT_EQ(FindOne(&dialog, QAccessible::Button, QStringLiteral("Cancel")),
              dialog.Control(kCancelButton));
}

// Frame Check: every control a screen reader reaches goes by a name, none with an access-key
// mark, the line-setting boxes by what they set rather than by their choice.
TEST(FrameCheckDlgAccessibility, EveryControlIsNamedWithoutAccessKeyMarks) {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    CFrameCheckDlg dialog(format, nullptr);
    dialog.show();
    for (const DialogItem& item : kFrameCheckLayout) {
        QWidget* control = dialog.Control(item.control);
        if (!(control->focusPolicy() & Qt::TabFocus))
            continue;
        // An editable box is found by its text field, where the user types.
        auto* combo = qobject_cast<QComboBox*>(control);
        QWidget* named = combo && combo->isEditable() ? combo->lineEdit() : control;
        const QString name = QAccessible::queryAccessibleInterface(named)->text(QAccessible::Name);
        SCOPED_TRACE(item.control);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(name.contains(QLatin1Char('&'))) << name.toStdString();
    }
    const struct {
        QAccessible::Role role;
        const char* name;
        QWidget* control;
    } named[] = {
        {QAccessible::ComboBox, "Baud rate", dialog.Control(kListenBaud)},
        {QAccessible::ComboBox, "Data bits", dialog.Control(kListenDataBits)},
        {QAccessible::ComboBox, "Parity", dialog.Control(kListenParity)},
        {QAccessible::ComboBox, "Stop bits", dialog.Control(kListenStopBits)},
        {QAccessible::List, "Problems:", dialog.ProblemList()},
        {QAccessible::Table, "Groups", dialog.GroupTable()},
        {QAccessible::EditableText, "Frame ruler", dialog.Ruler()},
        {QAccessible::EditableText, "Frame", dialog.FrameEntry()},
    };
    for (const auto& n : named)
        EXPECT_EQ(FindOne(&dialog, n.role, QString::fromLatin1(n.name)), n.control) << n.name;
    // The boxes' choices are their values.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.Control(kListenBaud))
                  ->text(QAccessible::Value),
              QStringLiteral("9600"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(dialog.Control(kListenParity))
                  ->text(QAccessible::Value),
              QStringLiteral("None"));
}

// The ruler as a screen reader reads it: the frame as text a character a position, the selected
// cells as its selection, the status line as its description. (The events that tell a screen
// reader of each change reach no one on a headless platform, which has no accessibility bridge.)
TEST(FrameCheckDlgAccessibility, TheRulerReadsAsTextWithTheSelectionAndSaysEachMove) {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    CFrameCheckDlg dialog(format, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    FrameRuler* ruler = dialog.Ruler();
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(ruler);
    QAccessibleTextInterface* text = node->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(node->state().readOnly);
    // The example frame: LF, " 1G       5.025lb ", CR.
    EXPECT_EQ(text->characterCount(), 20);
    EXPECT_EQ(text->text(0, 20), QStringLiteral("\u240A 1G       5.025lb \u240D"));
    EXPECT_EQ(node->text(QAccessible::Value), QStringLiteral("<LF> 1G       5.025lb <CR>"));

    ruler->setFocus(Qt::TabFocusReason);
    ruler->Select(6, 1);
    QTest::keyClick(ruler, Qt::Key_Right, Qt::ShiftModifier);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 6);
    EXPECT_EQ(end, 8);
    EXPECT_EQ(text->cursorPosition(), 7);
    // The status line's sentence is the ruler's description.
    EXPECT_EQ(dialog.StatusLine()->text(),
              QStringLiteral("Selected: positions 6 to 7 (2 characters)"));
    EXPECT_EQ(node->text(QAccessible::Description), dialog.StatusLine()->text());

    // A screen reader's own selection selects the cells.
    text->setSelection(0, 12, 15);
    EXPECT_EQ(ruler->SelectionFirst(), 12);
    EXPECT_EQ(ruler->SelectionLength(), 3);
    EXPECT_EQ(text->offsetAtPoint(ruler->mapToGlobal(ruler->CellRect(4).center())), 4);
}

} // namespace
