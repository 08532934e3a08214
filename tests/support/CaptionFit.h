#pragma once

// Whether a window's captions fit: each label, button, check box, group title and combo entry
// whole in its control, and no label or check box over another item beside it.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

// What a caption shows: one line per line of text, the "&" of an access key left out.
inline QStringList ShownLines(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.split(QLatin1Char('\n'));
}

inline int TextWidth(const QWidget& widget, const QString& text) {
    int widest = 0;
    for (const QString& line : ShownLines(text))
        widest = std::max(widest, widget.fontMetrics().horizontalAdvance(line));
    return widest;
}

// Why the widget's caption does not fit, or nothing.
inline QString CutText(QWidget& widget) {
    const QStyle& style = *widget.style();
    int needed = 0;
    QString text;
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        text = label->text();
        if (text.isEmpty())
            return {};
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                return label->text() + QStringLiteral(" needs more lines than its height");
            return {};
        }
        needed = label->sizeHint().width();
    } else if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        text = check->text();
        needed = TextWidth(widget, text) + style.pixelMetric(QStyle::PM_IndicatorWidth) +
                 style.pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        text = button->text();
        needed = TextWidth(widget, text) + 2 * style.pixelMetric(QStyle::PM_ButtonMargin);
        // A button that a layout sizes gets what the style says its text needs.
        if (widget.parentWidget() && widget.parentWidget()->layout())
            needed = std::min(needed, button->sizeHint().width());
    } else if (auto* group = qobject_cast<QGroupBox*>(&widget)) {
        text = group->title();
        needed = TextWidth(widget, text) + 2 * widget.fontMetrics().averageCharWidth();
    } else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        // Each entry as the closed box shows it, in the field beside the arrow.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const int field =
            style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                .width();
        for (int i = 0; i < combo->count(); ++i) {
            const QString entry = combo->itemText(i);
            if (TextWidth(widget, entry) > field)
                return QStringLiteral("\"%1\" needs %2 pixels in its box, has %3")
                    .arg(entry)
                    .arg(TextWidth(widget, entry))
                    .arg(field);
        }
        return {};
    } else {
        return {};
    }
    if (needed > widget.width())
        return QStringLiteral("\"%1\" needs %2 pixels, has %3")
            .arg(text)
            .arg(needed)
            .arg(widget.width());
    return {};
}

// Every caption of the window whole, inside the window, and no label or check box over another
// item beside it.
inline void ExpectNothingCut(QWidget& window) {
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        const QString cut = CutText(*widget);
        EXPECT_TRUE(cut.isEmpty()) << window.metaObject()->className() << ": " << cut.toStdString();
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QCheckBox*>(widget))
            continue;
        const QRect area = widget->geometry();
        EXPECT_TRUE(widget->parentWidget()->rect().contains(area))
            << qobject_cast<QLabel*>(widget) << " leaves its window";
        for (QWidget* other :
             widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == widget || !other->isVisible() || qobject_cast<QGroupBox*>(other))
                continue;
            EXPECT_FALSE(area.intersects(other->geometry()))
                << window.metaObject()->className() << ": the caption of "
                << widget->accessibleName().toStdString() << " runs over "
                << other->accessibleName().toStdString();
        }
    }
}
