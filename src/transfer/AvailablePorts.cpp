#include "transfer/AvailablePorts.h"

#include <QSerialPortInfo>

namespace {

std::string latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace

std::vector<AvailablePort> availablePorts() {
    std::vector<AvailablePort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back({latin1(info.portName()), latin1(info.systemLocation()),
                         latin1(info.description()), latin1(info.manufacturer()),
                         latin1(info.serialNumber())});
    return ports;
}
