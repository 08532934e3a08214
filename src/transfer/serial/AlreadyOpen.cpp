#include "transfer/serial/AlreadyOpen.h"

#include "text/Latin1Text.h"

#include <QCoreApplication>

std::string AlreadyOpenMessage(const std::string& device) {
    return ToLatin1Text(QCoreApplication::translate("SerialPort", "%1 is already open.")
                            .arg(FromLatin1Text(device)));
}
