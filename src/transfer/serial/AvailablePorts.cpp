#include "transfer/serial/AvailablePorts.h"

#include <QSerialPortInfo>

namespace {

std::string Latin1(const QString& text) {
    return text.toLatin1().toStdString();
}

} // namespace

std::vector<AvailablePort> AvailablePorts() {
    std::vector<AvailablePort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back({Latin1(info.portName()), Latin1(info.systemLocation()),
                         Latin1(info.description()), Latin1(info.manufacturer()),
                         Latin1(info.serialNumber())});
    return ports;
}
