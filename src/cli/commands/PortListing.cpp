#include "cli/commands/PortListing.h"

#include "format/JsonString.h"
#include "format/Latin1.h"
#include "transfer/PortMapping.h"

std::vector<AvailablePort> DialogPortList(const std::vector<AvailablePort>& detected) {
    std::vector<AvailablePort> ports;
    for (const char* name : kFixedPorts) {
        AvailablePort port;
        port.name = name;
        port.devicePath = PortDeviceForNumber(ChoosePort(name).number);
        ports.push_back(port);
    }
    // As in the dialog, the devices of COM1 to COM10 are not listed again.
    for (const AvailablePort& port : detected)
        if (!IsFixedPortDevice(port.devicePath))
            ports.push_back(port);
    return ports;
}

std::string PortsTable(const std::vector<AvailablePort>& ports) {
    std::string table;
    for (const AvailablePort& port : ports) {
        table += Latin1ToUtf8(port.name + '\t' + port.devicePath + '\t' + port.description + '\t' +
                              port.manufacturer + '\t' + port.serialNumber) +
                 '\n';
    }
    return table;
}

std::string PortsJson(const std::vector<AvailablePort>& ports) {
    std::string json = "[";
    const char* separator = "\n  ";
    for (const AvailablePort& port : ports) {
        json += separator;
        json += "{\"name\": " + JsonString(port.name) +
                ", \"path\": " + JsonString(port.devicePath) +
                ", \"description\": " + JsonString(port.description) +
                ", \"manufacturer\": " + JsonString(port.manufacturer) +
                ", \"serialNumber\": " + JsonString(port.serialNumber) + "}";
        separator = ",\n  ";
    }
    return json + (ports.empty() ? "]\n" : "\n]\n");
}
