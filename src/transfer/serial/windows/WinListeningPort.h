#pragma once

#include "transfer/LineSettings.h"
#include "transfer/serial/ListeningHandlers.h"
#include "transfer/serial/ListeningLine.h"
#include "transfer/serial/windows/CommHandle.h"
#include "transfer/serial/windows/CommReader.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>
#include <string>

// A serial port opened to hear an instrument, on the Win32 communications API: it only reads, on
// a CommReader's thread. It is a port of its own, never the one uploads go through. Framing and
// parity errors come from the driver's error flags (ClearCommError) after each chunk. On a lost
// device it closes. With a gathering time, the chunks that come within it of the first one are
// handed over at once, as the Linux port does.
class ListeningPort final : public QObject, public ListeningLine {
public:
    explicit ListeningPort(ListeningHandlers handlers, QObject* parent = nullptr,
                           std::chrono::milliseconds gathering = {});
    ~ListeningPort() override;

    // Opens the port a text of the port entry stands for ("COM3", "COM12") at the settings.
    // Throws SerialError with a description for the user when it cannot.
    void Open(const std::string& portEntry, const LineSettings& settings) override;
    void Close() override;
    bool IsOpen() const override { return m_handle != nullptr; }
    bool IsConnecting() const override { return false; }
    void HandOverGathered() override;
    // The device last opened, as the program names it ("COM3").
    const std::string& Device() const override { return m_device; }

private:
    void OnReceived(const std::string& bytes);
    void HandOver();
    void OnReadFailed();

    ListeningHandlers m_handlers;
    QTimer m_gathering; // single shot; never started without a gathering time
    std::string m_gathered;
    ReceiveErrors m_gatheredErrors;
    std::string m_device;
    std::unique_ptr<CommHandle> m_handle;
    std::unique_ptr<CommReader> m_reader;
};
