#pragma once

#include "coretext/CoreText.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>

// The serial port as the transfer logic sees it: nine operations and one event. The event is
// delivered to one handler, on the user-interface thread, one at a time; the handler then asks
// eventCode() which event it is.
class SerialControl {
public:
    using EventHandler = std::function<void()>;

    static constexpr std::int16_t kSendEvent = 1; // fewer than the send threshold wait to go out
    static constexpr std::int16_t kReceiveEvent =
        2; // at least the receive threshold wait to be read

    virtual ~SerialControl() = default;

    // The platform's nth port: COMn on Windows, /dev/ttyS<n-1> on Linux.
    virtual void setPortNumber(std::int16_t number) = 0;
    // A port by its device name or path ("ttyUSB0", "/dev/ttyUSB0", "COM4").
    virtual void SetPortName(const std::string& name) = 0;
    // "baud,parity,data,stop", for instance "19200,n,8,1".
    virtual void setLineSettings(const std::string& settings) = 0;
    virtual void setSendThreshold(std::int16_t characters) = 0;
    virtual void setReceiveThreshold(std::int16_t characters) = 0;
    virtual void setOpen(bool open) = 0;
    virtual bool isOpen() const = 0;
    // Queues the 8-bit text, one byte a character, up to its first NUL.
    virtual void writeText(const std::string& text) = 0;
    // All received characters that wait, removed from the input; ends at the first NUL.
    virtual std::string readText() = 0;
    virtual std::int16_t eventCode() const = 0;

    virtual void SetEventHandler(EventHandler handler) = 0;
};

// A failure that the port reports with a description for the user: a CoreText of the transfer
// room or the serial layer, marked for translation and shown in the installed language where the
// window or pelorin-cli shows it (the system's reason in it a UTF-8 literal), or a description
// given as it stands. At most the first 254 characters of the description reach the caller.
class SerialError : public std::exception {
public:
    static constexpr std::size_t kMaxDescription = 254;

    explicit SerialError(std::string description) : SerialError(CoreText(std::move(description))) {}
    explicit SerialError(CoreText text) : m_description(text.English()) {
        // A cut text, or one with a NUL, goes on as its English bytes: a translation would not
        // be cut or end where the English does. Where the system's words are among them (UTF-8),
        // the bytes are UTF-8 and no character of them is cut in two.
        if (m_description.size() > kMaxDescription ||
            m_description.find('\0') != std::string::npos) {
            const bool utf8 = HoldsUtf8(text);
            std::size_t size = std::min(m_description.size(), kMaxDescription);
            while (utf8 && size > 0 && size < m_description.size() &&
                   (static_cast<unsigned char>(m_description[size]) & 0xC0) == 0x80)
                --size;
            m_description.resize(size);
            m_text = utf8 ? Utf8Literal(m_description) : Literal(m_description);
        } else {
            m_text = std::move(text);
        }
    }

    // As written: in English, the literal parts as they are.
    const std::string& Description() const noexcept { return m_description; }
    // To be shown in the installed language (translations/TranslatedText.h).
    const CoreText& Text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_description.c_str(); }

private:
    static bool HoldsUtf8(const CoreText& text) {
        if (text.IsLiteral())
            return text.IsUtf8();
        for (const CoreText& part : text.Parts())
            if (HoldsUtf8(part))
                return true;
        return false;
    }

    std::string m_description;
    CoreText m_text;
};

// A failure without a description (an internal fault of the layer). Callers show nothing for
// it, as for any other exception that is not a SerialError.
class SerialFault : public std::exception {
public:
    const char* what() const noexcept override { return "serial fault"; }
};
