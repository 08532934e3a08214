#pragma once

#include "transfer/SerialControl.h"
#include "transfer/serial/ListeningHandlers.h"
#include "transfer/serial/ListeningLine.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string>

// The network ports of this build (rfc2217://, socket://). A build without Qt's network module
// (PELORIN_NETWORK_PORTS off) compiles NoNetworkPorts.cpp instead of NetworkPorts.cpp: both throw
// SerialError there with a message that says so.

// A serial control for one port of a serial device server, and whether it is connecting now
// (open, its line not up yet).
struct NetworkControl {
    std::unique_ptr<SerialControl> control;
    std::function<bool()> connecting;
};
// lost is called when the control's connection could not be made, or dropped while open.
NetworkControl MakeNetworkControl(std::function<void(const CoreText&)> lost);

// A listening port on a serial device server.
std::unique_ptr<ListeningLine> MakeNetworkListener(ListeningHandlers handlers, QObject* parent);
