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

const std::vector<DialogItem>& MainWindowTemplate() {
    static const std::vector<DialogItem> items = [] {
        std::vector<DialogItem> built;
        for (const LayoutItem& item : kMainWindowLayout) {
            const FieldRow* row = item.Field();
            const char* text = item.kind == DialogItemKind::GroupBox ? GroupCaption(item.group)
                               : row                                 ? row->label
                                                                     : item.caption;
            if (item.kind == DialogItemKind::Edit)
                text = nullptr;
            built.push_back({item.kind, item.Control(), text, item.x, item.y, item.width,
                             item.height, item.isDefault});
        }
        return built;
    }();
    return items;
}
