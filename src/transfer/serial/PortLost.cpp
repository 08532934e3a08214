#include "transfer/serial/PortLost.h"

#include "text/Latin1Text.h"

#include <QCoreApplication>

namespace {

std::string Lost(const char* sentence, const std::string& device) {
    return ToLatin1Text(
        QCoreApplication::translate("SerialPort", sentence).arg(FromLatin1Text(device)));
}

} // namespace

std::string ListeningLostMessage(const std::string& device) {
    return Lost(QT_TRANSLATE_NOOP("SerialPort", "The connection to %1 was lost: the device hung up "
                                                "or was unplugged. Check the cable and listen "
                                                "again."),
                device);
}

std::string ControlLostMessage(const std::string& device) {
    return Lost(QT_TRANSLATE_NOOP("SerialPort", "The connection to %1 was lost: the device hung up "
                                                "or was unplugged. Check the cable and try again."),
                device);
}
