#include "PortEntry.h"

#include "text/Latin1Text.h"
#include "transfer/PortMapping.h"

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
}

void PortEntry::showPopup() {
    if (m_locked)
        return;
    RefreshDetectedPorts();
    QComboBox::showPopup();
}

void PortEntry::RefreshDetectedPorts() {
    // Replacing the entries may move the selection; the text field keeps what it showed.
    const QString text = currentText();
    const int fixed = static_cast<int>(kFixedPortCount);
    while (count() > fixed)
        removeItem(count() - 1);
    for (const AvailablePort& port : m_listPorts()) {
        // COM1 to COM10 above already stand for their devices.
        if (IsFixedPortDevice(port.devicePath))
            continue;
        addItem(FromLatin1Text(port.name));
        setItemData(count() - 1, ToolTipFor(port), Qt::ToolTipRole);
    }
    const int same = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (same >= 0)
        setCurrentIndex(same);
    else
        setEditText(text);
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
