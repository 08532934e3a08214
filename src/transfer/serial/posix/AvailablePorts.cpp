#include "transfer/serial/AvailablePorts.h"

#include "text/Latin1Text.h"

#include <QSerialPortInfo>

std::vector<AvailablePort> AvailablePorts() {
    std::vector<AvailablePort> ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        ports.push_back({ToLatin1Text(info.portName()), ToLatin1Text(info.systemLocation()),
                         ToLatin1Text(info.description()), ToLatin1Text(info.manufacturer()),
                         ToLatin1Text(info.serialNumber())});
    return ports;
}
