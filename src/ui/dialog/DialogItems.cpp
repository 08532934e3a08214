#include "ui/dialog/DialogItems.h"

#include "text/Latin1Text.h"
#include "ui/dialog/AccessKeys.h"
#include "ui/dialog/AccessibleChoice.h"
#include "ui/dialog/DialogUnits.h"
#include "ui/dialog/PelorinIcon.h"
#include "ui/dialog/PixelGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Icon 128 is drawn at its large size, as a static icon shows it.
constexpr int kIconPixels = 32;

bool IsStatic(DialogItemKind kind) {
    return kind == DialogItemKind::GroupBox || kind == DialogItemKind::Label ||
           kind == DialogItemKind::Icon || kind == DialogItemKind::StatusLine;
}

// A text of the template in the installed language; nullptr gives an empty text.
QString ItemText(const char* text, const char* context) {
    if (!text)
        return {};
    return context ? QCoreApplication::translate(context, text) : FromLatin1Text(text);
}

QWidget* MakeWidget(const DialogItem& item, QWidget* parent, const char* context) {
    const QString text = ItemText(item.text, context);
    switch (item.kind) {
    case DialogItemKind::GroupBox:
        return new QGroupBox(text, parent);
    case DialogItemKind::Label: {
        // Plain text. An ampersand shows as itself, except in a label that names a box, where
        // it marks the box's access key.
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case DialogItemKind::Icon: {
        auto* picture = new QLabel(parent);
        picture->setPixmap(PelorinIcon().pixmap(kIconPixels, kIconPixels));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    case DialogItemKind::Edit:
        return new QLineEdit(parent);
    case DialogItemKind::CheckBox: {
        // A caption breaks onto its next line where the template's text holds a CR.
        QString caption = text;
        caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return new QCheckBox(caption, parent);
    }
    case DialogItemKind::PushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(item.isDefault);
        return button;
    }
    case DialogItemKind::ComboBox:
        return new QComboBox(parent);
    case DialogItemKind::ProgressBar: {
        auto* bar = new QProgressBar(parent);
        bar->setTextVisible(false);
        return bar;
    }
    case DialogItemKind::StatusLine: {
        auto* line = new QLabel(text, parent);
        line->setTextFormat(Qt::PlainText);
        line->setWordWrap(true);
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return line;
    }
    case DialogItemKind::Custom:
        return new QWidget(parent);
    }
    return nullptr;
}

QRect Geometry(const DialogItem& item, const DialogUnits& units, QWidget& widget) {
    QRect area = units.ToPixels(item.x, item.y, item.width, item.height);
    if (item.kind == DialogItemKind::Label) {
        // The templates were drawn for MS Sans Serif; where the substitute font runs wider, a
        // label grows to the right rather than cut its text.
        area.setWidth(std::max(area.width(), widget.sizeHint().width()));
    }
    if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        // The item's height includes the dropped list; the field keeps its natural height and
        // the list shows as many entries as the rest of that height holds.
        const int fieldHeight = combo->sizeHint().height();
        const int lineHeight = combo->fontMetrics().height();
        combo->setMaxVisibleItems(std::max(1, (area.height() - fieldHeight) / lineHeight));
        area.setHeight(fieldHeight);
    }
    return area;
}

// A combo box's text field is where the user types, so it goes by the box's name as well.
void SetAccessibleName(QWidget& widget, const QString& name) {
    widget.setAccessibleName(name);
    if (auto* combo = qobject_cast<QComboBox*>(&widget); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleName(name);
}

void NameForAssistiveTools(const DialogItem& item, QWidget& widget, const char* context) {
    if (item.name)
        SetAccessibleName(widget, ItemText(item.name, context));
    if (item.description)
        widget.setAccessibleDescription(ItemText(item.description, context));
}

// Once every item exists, since a label may stand before or after its box in the template. A box
// without a name of its own is called by its label.
void PairLabels(const std::vector<std::pair<QLabel*, int>>& labels,
                const DialogControls& controls) {
    for (const auto& [label, buddy] : labels) {
        const auto box = controls.byControl.find(buddy);
        if (box == controls.byControl.end())
            continue;
        label->setBuddy(box->second);
        if (box->second->accessibleName().isEmpty())
            SetAccessibleName(*box->second, WithoutAccessKeys(label->text()));
    }
}

} // namespace

DialogControls BuildDialogItems(QWidget& client, int width, int height, const DialogItem* items,
                                std::size_t count, const DialogWidgetMaker& makeOwn,
                                const char* context) {
    NameChoiceBoxesForAssistiveTools();
    client.setFont(DialogFont());
    const DialogUnits units(client.font());
    const int grid = PixelGridStep(client.devicePixelRatioF());
    client.setFixedSize(UpToPixelGrid(units.ToPixelsX(width), grid),
                        UpToPixelGrid(units.ToPixelsY(height), grid));

    DialogControls controls;
    std::vector<std::pair<QLabel*, int>> labels; // labels that name a box, with its number
    QWidget* previous = nullptr;
    for (const DialogItem* next = items; next != items + count; ++next) {
        const DialogItem& item = *next;
        QWidget* widget = makeOwn ? makeOwn(item, &client) : nullptr;
        if (!widget)
            widget = MakeWidget(item, &client, context);
        widget->setGeometry(OnPixelGrid(Geometry(item, units, *widget), grid));
        NameForAssistiveTools(item, *widget, context);
        if (auto* label = qobject_cast<QLabel*>(widget); label && item.buddy != kNoControl)
            labels.emplace_back(label, item.buddy);
        if (item.control != kNoControl) {
            if (IsStatic(item.kind))
                controls.byControl.emplace(item.control, widget);
            else
                controls.byControl[item.control] = widget;
        }
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        else
            controls.firstInTabOrder = widget;
        previous = widget;
    }
    PairLabels(labels, controls);
    return controls;
}
