#include "transfer/serial/ListeningLost.h"

#include "text/Latin1Text.h"

#include <QCoreApplication>

std::string ListeningLostMessage(const std::string& device) {
    return ToLatin1Text(
        QCoreApplication::translate("SerialPort",
                                    "The connection to %1 was lost: the device hung up or was "
                                    "unplugged. Check the cable and listen again.")
            .arg(FromLatin1Text(device)));
}
