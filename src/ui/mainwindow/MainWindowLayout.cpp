#include "ui/mainwindow/MainWindowLayout.h"

#include "reading/ValueMeaning.h"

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
    if (kind == DialogItemKind::PushButton || kind == DialogItemKind::StatusLine)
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
        return nullptr; // edit boxes and the status line show what the window puts there
    }
}

bool IsBox(const LayoutItem& item) {
    return item.kind == DialogItemKind::Edit || item.kind == DialogItemKind::CheckBox;
}

// The boxes' accessible names, by row of the field table; the template points into them.
const char* DisplayName(std::size_t row) {
    static const std::array<std::string, kFieldCount> names = [] {
        std::array<std::string, kFieldCount> built;
        for (std::size_t i = 0; i < kFieldCount; ++i)
            built[i] = FieldName(i);
        return built;
    }();
    return names[row].c_str();
}

// The one source of a box's accessible description: what its value means.
const char* Description(std::size_t row) {
    return MeaningOf(row).meaning;
}

DialogItem TemplateItem(const LayoutItem& item) {
    DialogItem built{item.kind, item.Control(), ItemText(item), item.x,
                     item.y,    item.width,     item.height,    item.isDefault};
    if (item.kind == DialogItemKind::StatusLine)
        built.name = item.caption;
    if (const FieldRow* row = item.Field()) {
        if (item.kind == DialogItemKind::Label)
            built.buddy = row->control;
        if (IsBox(item)) {
            const auto number = static_cast<std::size_t>(row - kFieldTable.data());
            built.name = DisplayName(number);
            built.description = Description(number);
        }
    }
    return built;
}

} // namespace

const std::vector<DialogItem>& MainWindowTemplate() {
    static const std::vector<DialogItem> items = [] {
        std::vector<DialogItem> built;
        for (const LayoutItem& item : kMainWindowLayout)
            built.push_back(TemplateItem(item));
        return built;
    }();
    return items;
}
