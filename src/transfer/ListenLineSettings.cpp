#include "transfer/ListenLineSettings.h"

#include "transfer/SerialControl.h"

namespace {

[[noreturn]] void Refuse(const std::string& text, const std::string& reason) {
    throw SerialError("Cannot listen with the line settings \"" + text + "\": " + reason);
}

} // namespace

LineSettings ParseListenLineSettings(const std::string& text) {
    const LineSettings settings = ParseLineSettings(text);
    if (settings.baudRate < kListenBaudRates.front() || settings.baudRate > kListenBaudRates.back())
        Refuse(text, "the baud rate must be from " + std::to_string(kListenBaudRates.front()) +
                         " to " + std::to_string(kListenBaudRates.back()) + ".");
    if (settings.dataBits != 7 && settings.dataBits != 8)
        Refuse(text, "the data bits must be 7 or 8.");
    if (settings.parity != LineSettings::Parity::None &&
        settings.parity != LineSettings::Parity::Even &&
        settings.parity != LineSettings::Parity::Odd)
        Refuse(text, "the parity must be n (none), e (even) or o (odd).");
    if (settings.stopBits == LineSettings::StopBits::OneAndHalf)
        Refuse(text, "the stop bits must be 1 or 2.");
    return settings;
}
