#pragma once

#include "transfer/serial/AvailablePorts.h"

#include <QComboBox>

#include <functional>
#include <vector>

// The Send Format dialog's port entry: an editable, unsorted drop-down holding COM1 to COM10 and
// then the other ports this machine has, which are looked up again each time the list opens.
// Typed text stays exactly as typed: nothing is completed and nothing is added to the list. While
// an upload runs the entry is locked: it keeps showing the port in use and takes the focus, but
// neither typing nor the list can change it.
class PortEntry : public QComboBox {
    Q_OBJECT

public:
    using PortLister = std::function<std::vector<AvailablePort>()>;

    explicit PortEntry(QWidget* parent = nullptr, PortLister listPorts = AvailablePorts);

    void showPopup() override;

    void SetLocked(bool locked);
    bool IsLocked() const { return m_locked; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void RefreshDetectedPorts();

    PortLister m_listPorts;
    bool m_locked = false;
};
