#include "ui/dialog/PortEntry.h"

#include "text/Latin1Text.h"
#include "transfer/PortMapping.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <utility>

namespace {

QString ToolTipFor(const AvailablePort& port) {
    QStringList parts;
    for (const std::string* part : {&port.description, &port.manufacturer}) {
        if (!part->empty())
            parts << FromLatin1Text(*part);
    }
    return parts.join(QLatin1Char('\n'));
}

} // namespace

PortEntry::PortEntry(QWidget* parent, PortLister listPorts)
    : QComboBox(parent), m_listPorts(std::move(listPorts)) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    for (const char* port : kFixedPorts)
        addItem(FromLatin1Text(port));
    m_lookUp.setInterval(kLookUpInterval);
    connect(&m_lookUp, &QTimer::timeout, this, [this] {
        // An open list was refreshed as it opened; changing it under the user's hand would not do.
        // While an upload runs nothing can be chosen, and its events come first.
        if (!m_locked && !view()->isVisible())
            RefreshDetectedPorts();
    });
}

void PortEntry::showEvent(QShowEvent* event) {
    QComboBox::showEvent(event);
    m_lookUp.start();
}

void PortEntry::hideEvent(QHideEvent* event) {
    m_lookUp.stop();
    QComboBox::hideEvent(event);
}

void PortEntry::showPopup() {
    if (m_locked)
        return;
    RefreshDetectedPorts();
    QComboBox::showPopup();
}

void PortEntry::RefreshDetectedPorts() {
    std::vector<std::pair<QString, QString>> detected; // name, tool tip
    for (const AvailablePort& port : m_listPorts()) {
        // COM1 to COM10 above already stand for their devices.
        if (!IsFixedPortDevice(port.devicePath))
            detected.emplace_back(FromLatin1Text(port.name), ToolTipFor(port));
    }
    const int fixed = static_cast<int>(kFixedPortCount);
    bool same = count() - fixed == static_cast<int>(detected.size());
    for (int i = 0; same && i < static_cast<int>(detected.size()); ++i)
        same = itemText(fixed + i) == detected[i].first &&
               itemData(fixed + i, Qt::ToolTipRole).toString() == detected[i].second;
    if (same)
        return;
    // Replacing the entries may move the selection; the text field keeps what it showed, where
    // the cursor was: the port typed or in use stays whether or not the machine still has it.
    const QString text = currentText();
    const int cursor = lineEdit()->cursorPosition();
    const int selectionStart = lineEdit()->selectionStart();
    const int selectionLength = lineEdit()->selectedText().size();
    while (count() > fixed)
        removeItem(count() - 1);
    for (const auto& [name, toolTip] : detected) {
        addItem(name);
        setItemData(count() - 1, toolTip, Qt::ToolTipRole);
    }
    const int shown = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (shown >= 0)
        setCurrentIndex(shown);
    else
        setEditText(text);
    if (selectionStart >= 0)
        lineEdit()->setSelection(selectionStart, selectionLength);
    else
        lineEdit()->setCursorPosition(cursor);
}

void PortEntry::SetLocked(bool locked) {
    m_locked = locked;
    lineEdit()->setReadOnly(locked);
}

void PortEntry::keyPressEvent(QKeyEvent* event) {
    // The arrow and page keys would choose another entry of the list.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (m_locked) {
            event->ignore();
            return;
        }
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void PortEntry::wheelEvent(QWheelEvent* event) {
    if (m_locked) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
