#include "transfer/serial/SerialTexts.h"

CoreText AlreadyOpenText(const std::string& device) {
    return CoreText(PELORIN_TEXT("SerialPort", "%1 is already open."), {Literal(device)});
}

CoreText NoPortNameText() {
    return PELORIN_TEXT("SerialPort", "No port name was given.");
}

CoreText ChoosingWhileOpenText(const std::string& device) {
    return CoreText(PELORIN_TEXT("SerialPort", "Close %1 before choosing another port."),
                    {Literal(device)});
}

CoreText CannotSendText(const std::string& device, const CoreText& reason) {
    return CoreText(PELORIN_TEXT("SerialPort", "Cannot send to %1: %2."),
                    {Literal(device), reason.Finished(CoreText::Finish::WithoutFinalStop)});
}

CoreText LineSettingsRefusedText(const std::string& settings, const std::string& device,
                                 const CoreText& reason) {
    return CoreText(PELORIN_TEXT("SerialPort", "Cannot use the line settings \"%1\" on %2: %3."),
                    {Literal(settings), Literal(device),
                     reason.Finished(CoreText::Finish::WithoutFinalStop)});
}

CoreText ListeningLostText(const std::string& device) {
    return CoreText(PELORIN_TEXT("SerialPort", "The connection to %1 was lost: the device hung up "
                                               "or was unplugged. Check the cable and listen "
                                               "again."),
                    {Literal(device)});
}

CoreText ControlLostText(const std::string& device) {
    return CoreText(PELORIN_TEXT("SerialPort", "The connection to %1 was lost: the device hung up "
                                               "or was unplugged. Check the cable and try again."),
                    {Literal(device)});
}
