#pragma once

#include "transfer/serial/AvailablePorts.h"

#include <QComboBox>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

// The Send Format dialog's port entry: an editable, unsorted drop-down holding COM1 to COM10 and
// then the other ports this machine has, looked up about once a second while the entry shows and
// again each time the list opens, so that an adapter plugged in appears and one pulled out goes.
// Typed text stays exactly as typed: nothing is completed and nothing is added to the list. While
// an upload runs the entry is locked: it keeps showing the port in use and takes the focus, but
// neither typing nor the list can change it.
class PortEntry : public QComboBox {
    Q_OBJECT

public:
    using PortLister = std::function<std::vector<AvailablePort>()>;

    // How often the machine's ports are looked up while the entry shows.
    static constexpr std::chrono::milliseconds kLookUpInterval{1000};

    explicit PortEntry(QWidget* parent = nullptr, PortLister listPorts = AvailablePorts);

    void showPopup() override;

    void SetLocked(bool locked);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The look-ups run while the entry shows, never before: a dialog opens without waiting for
    // the system's port list.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RefreshDetectedPorts();

    PortLister m_listPorts;
    QTimer m_lookUp;
    bool m_locked = false;
};
