#pragma once

#include "transfer/serial/AvailablePorts.h"

#include <string>
#include <vector>

// The ports the Send Format dialog's list offers: COM1 to COM10 with their devices, then the
// other detected ports.
std::vector<AvailablePort> DialogPortList(const std::vector<AvailablePort>& detected);

// One port a line: name, device path, description, manufacturer, serial number, separated by
// tabs (a field not known is empty).
std::string PortsTable(const std::vector<AvailablePort>& ports);

// A JSON array of objects with the keys name, path, description, manufacturer, serialNumber.
std::string PortsJson(const std::vector<AvailablePort>& ports);
