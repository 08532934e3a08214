#include "MainWindowLayout.h"

const FieldRow* LayoutItem::Field() const {
    if (!text && !flag)
        return nullptr;
    for (const FieldRow& row : kFieldTable) {
        if ((text && row.text == text) || (flag && row.flag == flag))
            return &row;
    }
    return nullptr;
}

int LayoutItem::Control() const {
    if (kind == DialogItemKind::PushButton)
        return button;
    const FieldRow* row = Field();
    return row ? row->control : kNoControl;
}

namespace {

const char* ItemText(const LayoutItem& item) {
    switch (item.kind) {
    case DialogItemKind::GroupBox:
        return GroupCaption(item.group);
    case DialogItemKind::Label:
    case DialogItemKind::CheckBox: {
        const FieldRow* row = item.Field();
        return row ? row->label : nullptr;
    }
    case DialogItemKind::PushButton:
        return item.caption;
    default:
        return nullptr; // edit boxes show their values, not a text of the template
    }
}

} // namespace

const std::vector<DialogItem>& MainWindowTemplate() {
    static const std::vector<DialogItem> items = [] {
        std::vector<DialogItem> built;
        for (const LayoutItem& item : kMainWindowLayout) {
            built.push_back({item.kind, item.Control(), ItemText(item), item.x, item.y, item.width,
                             item.height, item.isDefault});
        }
        return built;
    }();
    return items;
}
