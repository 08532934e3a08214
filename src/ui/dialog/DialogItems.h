#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <map>

class QWidget;

// What an item of a dialog template is. Group boxes, labels, icons and status lines are static:
// they take no input and no focus. A status line is a label that the window rewrites to say what
// it is doing; its text breaks onto further lines within the item's height.
enum class DialogItemKind {
    GroupBox,
    Label,
    Icon,
    Edit,
    CheckBox,
    PushButton,
    ComboBox,
    ProgressBar,
    StatusLine,
    // An area whose content changes with what it shows: the dialog makes its widget (makeOwn);
    // without one it stays an empty area that takes no focus.
    Custom
};

inline constexpr int kNoControl = 0;

// One item of a dialog template, in dialog units.
struct DialogItem {
    DialogItemKind kind;
    int control;      // kNoControl: the item is not looked up by number
    const char* text; // 8-bit text; nullptr: the item shows none
    int x;
    int y;
    int width;
    int height;             // a combo box's includes its dropped list
    bool isDefault = false; // push buttons: the default button
    int buddy = kNoControl; // labels: the control number of the box the label names
    // What assistive tools call the item (8-bit text; nullptr: a box takes its label's text, any
    // other item what Qt makes of its caption) and what they say it holds (nullptr: nothing).
    const char* name = nullptr;
    const char* description = nullptr;
};

// The framework's numbers of the two buttons that end a dialog.
inline constexpr int kOkCommand = 1;
inline constexpr int kCancelCommand = 2;

// What building a template gives: its items by control number and the first item in tab order.
// A label shares its box's number; the number finds the box, whichever of the two comes first,
// and a static item only when no other item has its number.
struct DialogControls {
    std::map<int, QWidget*> byControl;
    QWidget* firstInTabOrder = nullptr;
};

// Makes the widget of an item the dialog wants of its own class (a QComboBox subclass for a
// combo box, say); returns nullptr for an item the builder makes itself.
using DialogWidgetMaker = std::function<QWidget*(const DialogItem& item, QWidget* parent)>;

// Lays the items out on the client in the dialog font, converted from dialog units, in template
// order, which is also the tab order of the items that take the focus; the client gets the fixed
// size given in dialog units. Labels become the buddies of the boxes they name, and every item
// gets the accessible name and description the template gives it. The texts, names and
// descriptions are translated in the given context (the template's texts are marked with it);
// without one they show as they stand.
DialogControls BuildDialogItems(QWidget& client, int width, int height, const DialogItem* items,
                                std::size_t count, const DialogWidgetMaker& makeOwn = {},
                                const char* context = nullptr);

template <typename Items>
DialogControls BuildDialogItems(QWidget& client, int width, int height, const Items& items,
                                const DialogWidgetMaker& makeOwn = {},
                                const char* context = nullptr) {
    return BuildDialogItems(client, width, height, std::data(items), std::size(items), makeOwn,
                            context);
}
