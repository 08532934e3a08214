// The dialog builder and the dialog base that every window of the program is made with.
#include "support/ModalDriver.h"

#include "ui/dialog/DialogItems.h"
#include "ui/dialog/DialogUnits.h"
#include "ui/dialog/TemplateDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using K = DialogItemKind;

constexpr int kBox = 1003;

// The widget Tab goes to: it passes over the widgets in the focus chain that take no focus.
QWidget* NextTakingFocus(QWidget* widget) {
    do
        widget = widget->nextInFocusChain();
    while (widget->focusPolicy() == Qt::NoFocus);
    return widget;
}

TEST(DialogItems, ANumberFindsTheBoxWhicheverOfBoxAndLabelComesFirst) {
    const DialogItem label{K::Label, kBox, "Index", 4, 4, 20, 10};
    const DialogItem box{K::Edit, kBox, nullptr, 4, 14, 23, 14};
    const DialogItem onlyLabel{K::Label, 65535, "Serial Port", 40, 4, 33, 8};
    const DialogItem group{K::GroupBox, kNoControl, "Motion", 0, 0, 80, 40};
    for (const std::vector<DialogItem>& items :
         {std::vector<DialogItem>{group, label, box, onlyLabel},
          std::vector<DialogItem>{group, box, label, onlyLabel}}) {
        QWidget client;
        const DialogControls controls = BuildDialogItems(client, 80, 40, items);
        ASSERT_EQ(controls.byControl.count(kBox), 1u);
        EXPECT_NE(qobject_cast<QLineEdit*>(controls.byControl.at(kBox)), nullptr);
        // A static item is found by its number when nothing else has that number.
        ASSERT_EQ(controls.byControl.count(65535), 1u);
        EXPECT_EQ(qobject_cast<QLabel*>(controls.byControl.at(65535))->text(),
                  QStringLiteral("Serial Port"));
        EXPECT_EQ(controls.byControl.count(kNoControl), 0u);
    }
}

TEST(DialogItems, TabOrderIsTemplateOrderOverTheItemsThatTakeTheFocus) {
    const std::vector<DialogItem> items = {
        {K::Edit, 10, nullptr, 100, 0, 20, 14},
        {K::Label, 11, "Label", 0, 20, 20, 8},
        {K::Edit, 12, nullptr, 0, 0, 20, 14},
        {K::GroupBox, kNoControl, "Group", 0, 40, 40, 20},
        {K::PushButton, 13, "&Go", 50, 40, 50, 14},
    };
    QWidget client;
    const DialogControls controls = BuildDialogItems(client, 150, 60, items);
    EXPECT_EQ(controls.firstInTabOrder, controls.byControl.at(10));
    EXPECT_EQ(NextTakingFocus(controls.byControl.at(10)), controls.byControl.at(12));
    EXPECT_EQ(NextTakingFocus(controls.byControl.at(12)), controls.byControl.at(13));
}

TEST(DialogItems, ACustomAreaHoldsTheDialogsOwnWidgetInItsPlaceAndTabOrder) {
    const std::vector<DialogItem> items = {
        {K::Edit, 10, nullptr, 0, 0, 20, 14},
        {K::Custom, 11, nullptr, 0, 20, 60, 30},
        {K::Custom, 12, nullptr, 0, 60, 60, 10},
        {K::PushButton, 13, "&Go", 70, 0, 50, 14},
    };
    QWidget* own = nullptr;
    QWidget client;
    const DialogControls controls =
        BuildDialogItems(client, 150, 80, items, [&own](const DialogItem& item, QWidget* parent) {
            return item.control == 11 ? own = new QLineEdit(parent) : nullptr;
        });
    const DialogUnits units(client.font());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(controls.byControl.at(11), own);
    EXPECT_EQ(own->geometry(), units.ToPixels(0, 20, 60, 30));
    EXPECT_EQ(NextTakingFocus(controls.byControl.at(10)), own);
    EXPECT_EQ(NextTakingFocus(own), controls.byControl.at(13));
    // Without a widget of the dialog's, the area stays empty and takes no focus.
    QWidget* empty = controls.byControl.at(12);
    EXPECT_EQ(empty->geometry(), units.ToPixels(0, 60, 60, 10));
    EXPECT_EQ(empty->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(empty->children().isEmpty());
}

TEST(DialogItems, ItemsStandInDialogUnitsAndLabelsGrowToTheirText) {
    const std::vector<DialogItem> items = {
        {K::Label, 1, "A label far too long for four units", 4, 4, 4, 8},
        {K::Label, 2, "I", 4, 20, 40, 8},
        {K::CheckBox, 3, "Suppress\rLeading Zeros", 4, 30, 67, 17},
        {K::PushButton, 4, "&Quit", 60, 4, 50, 14, true},
    };
    QWidget client;
    const DialogControls controls = BuildDialogItems(client, 120, 60, items);
    const DialogUnits units(client.font());
    EXPECT_EQ(client.size(), QSize(units.ToPixelsX(120), units.ToPixelsY(60)));
    EXPECT_EQ(client.font(), DialogFont());

    QWidget* wide = controls.byControl.at(1);
    EXPECT_EQ(wide->pos(), QPoint(units.ToPixelsX(4), units.ToPixelsY(4)));
    EXPECT_GT(wide->width(), units.ToPixelsX(4));
    EXPECT_GE(wide->width(), wide->sizeHint().width());
    EXPECT_EQ(controls.byControl.at(2)->geometry(), units.ToPixels(4, 20, 40, 8));

    EXPECT_EQ(qobject_cast<QCheckBox*>(controls.byControl.at(3))->text(),
              QStringLiteral("Suppress\nLeading Zeros"));
    auto* button = qobject_cast<QPushButton*>(controls.byControl.at(4));
    EXPECT_TRUE(button->isDefault());
    EXPECT_EQ(button->geometry(), units.ToPixels(60, 4, 50, 14));
}

// A dialog with one value: the box's text, taken back only while it is not "refuse".
class OneValueDlg : public TemplateDialog {
public:
    OneValueDlg() : TemplateDialog(nullptr) {
        static const std::vector<DialogItem> items = {
            {K::Label, kBox, "Value", 4, 4, 30, 8},
            {K::Edit, kBox, nullptr, 4, 14, 40, 14},
            {K::PushButton, kOkCommand, "OK", 50, 4, 50, 14, true},
            {K::PushButton, kCancelCommand, "Cancel", 50, 20, 50, 14},
        };
        BuildTemplate(*this, 104, 40, items, nullptr);
    }

    QLineEdit* Box() const { return qobject_cast<QLineEdit*>(Control(kBox)); }

    QString value = QStringLiteral("shown");
    int initialisations = 0;

protected:
    bool OnInitDialog() override {
        ++initialisations;
        return TemplateDialog::OnInitDialog();
    }
    void ShowValues() override { Box()->setText(value); }
    bool ReadBack() override {
        if (Box()->text() == QStringLiteral("refuse"))
            return false;
        value = Box()->text();
        return true;
    }
};

TEST(TemplateDialog, FirstShowRunsOnInitDialogOnceAndFocusesTheFirstItem) {
    OneValueDlg dialog;
    EXPECT_TRUE(dialog.Box()->text().isEmpty()); // nothing is shown before the first show
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.initialisations, 1);
    EXPECT_EQ(dialog.Box()->text(), QStringLiteral("shown"));
    EXPECT_EQ(QApplication::focusWidget(), dialog.Box());

    dialog.Box()->setText(QStringLiteral("typed"));
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.initialisations, 1);
    EXPECT_EQ(dialog.Box()->text(), QStringLiteral("typed"));
}

TEST(TemplateDialog, UpdateDataShowsOrReadsBack) {
    OneValueDlg dialog;
    EXPECT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(dialog.Box()->text(), QStringLiteral("shown"));
    dialog.Box()->setText(QStringLiteral("typed"));
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.value, QStringLiteral("typed"));
    dialog.Box()->setText(QStringLiteral("refuse"));
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.value, QStringLiteral("typed"));
}

TEST(TemplateDialog, OkEndsOnlyAfterAReadBackAndCancelWithout) {
    OneValueDlg dialog;
    RescueTimer rescue;
    bool stayedOpen = false;
    WhenModal<TemplateDialog>([&](TemplateDialog* modal) {
        auto* shown = static_cast<OneValueDlg*>(modal);
        shown->Box()->setText(QStringLiteral("refuse"));
        qobject_cast<QPushButton*>(shown->Control(kOkCommand))->click();
        stayedOpen = shown->isVisible();
        shown->Box()->setText(QStringLiteral("kept"));
        qobject_cast<QPushButton*>(shown->Control(kOkCommand))->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialog.value, QStringLiteral("kept"));

    OneValueDlg cancelled;
    WhenModal<TemplateDialog>([](TemplateDialog* modal) {
        auto* shown = static_cast<OneValueDlg*>(modal);
        shown->Box()->setText(QStringLiteral("dropped"));
        qobject_cast<QPushButton*>(shown->Control(kCancelCommand))->click();
    });
    EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
    EXPECT_EQ(cancelled.value, QStringLiteral("shown"));
}

} // namespace
