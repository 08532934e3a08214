#pragma once

#include "transfer/network/NetworkLink.h"
#include "transfer/serial/ListeningHandlers.h"
#include "transfer/serial/ListeningLine.h"

#include <QObject>

#include <string>

// A port of a serial device server opened to hear an instrument: rfc2217:// sets the far port's
// line to the settings first, socket:// takes the line the server keeps. The server reports no
// framing or parity errors here; a connection that cannot be made, or drops, closes the port and
// says why. It connects on the event loop, as NetworkLink does.
class NetworkListeningPort final : public QObject, public ListeningLine {
public:
    explicit NetworkListeningPort(ListeningHandlers handlers, QObject* parent = nullptr);

    void Open(const std::string& portEntry, const LineSettings& settings) override;
    void Close() override { m_link.Close(); }
    bool IsOpen() const override { return m_link.IsOpen(); }
    bool IsConnecting() const override { return m_link.IsConnecting(); }
    const std::string& Device() const override { return m_device; }

private:
    ListeningHandlers m_handlers;
    NetworkLink m_link;
    std::string m_device;
};
