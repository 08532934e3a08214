// What screen readers and desktop automation find in the windows: every control by its name,
// through Qt's accessibility interface.
#include "support/MainWindowFixture.h"

#include "format/FieldTable.h"
#include "reading/ValueMeaning.h"
#include "ui/MainWindowLayout.h"
#include "ui/SendFormatDlg.h"
#include "ui/SendFormatLayout.h"

#include <QAccessible>
#include <QComboBox>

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

} // namespace
