#pragma once

#include "transfer/serial/ListeningHandlers.h"
#include "transfer/serial/ListeningLine.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <string>

// The listening port a text of the port entry stands for: a serial port of this machine
// (ListeningPort), or a port of a serial device server (rfc2217://, socket://) where this build
// has network ports, each a ListeningLine. A network port connects on the event loop: Open
// returns at once, and the handlers hear later whether it got there (connected) or not (lost). A
// serial port gathers what comes for the time given before it hands it over (ListeningPort); a
// network port hands over each chunk as it comes.
class PortListener final {
public:
    explicit PortListener(ListeningHandlers handlers, QObject* parent = nullptr,
                          std::chrono::milliseconds gathering = {});
    ~PortListener();

    // Opens the port at the settings. Throws SerialError with a description for the user when it
    // cannot at once.
    void Open(const std::string& portEntry, const LineSettings& settings);
    void Close();
    bool IsOpen() const;
    // Open on a network port that has not reached the far port yet.
    bool IsConnecting() const;
    // Hands over at once what a serial port is gathering; a network port gathers nothing.
    void HandOverGathered();
    // The port last opened, as messages name it.
    const std::string& Device() const;

private:
    ListeningHandlers m_handlers;
    QObject* m_parent;
    std::chrono::milliseconds m_gathering;
    std::unique_ptr<ListeningLine> m_line; // of the kind the port last opened names
    bool m_onNetwork = false;
};
