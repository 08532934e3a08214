#include "transfer/serial/AvailablePorts.h"

#include "text/Latin1Text.h"
#include "transfer/PortMapping.h"

#include <QString>

// windows.h comes before the headers that build on it.
#include <windows.h>

#include <devguid.h>
#include <setupapi.h>

#include <algorithm>
#include <map>

namespace {

std::string Latin1(const std::wstring& text) {
    QString eightBit;
    for (const QChar c : QString::fromStdWString(text))
        eightBit += IsLatin1(c) ? c : QLatin1Char('?');
    return ToLatin1Text(eightBit);
}

// The ports the serial drivers have announced: the values of HARDWARE\DEVICEMAP\SERIALCOMM
// name the ports ("COM3"), whatever the driver.
std::vector<std::string> RegisteredPorts() {
    std::vector<std::string> ports;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return ports;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameLength = 256;
        wchar_t data[256];
        DWORD dataSize = sizeof data;
        DWORD type = 0;
        const LONG status = RegEnumValueW(key, index, name, &nameLength, nullptr, &type,
                                          reinterpret_cast<BYTE*>(data), &dataSize);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS || type != REG_SZ)
            continue;
        ports.push_back(Latin1(std::wstring(data, wcsnlen(data, dataSize / sizeof(wchar_t)))));
    }
    RegCloseKey(key);
    return ports;
}

std::wstring DeviceProperty(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property) {
    wchar_t text[512];
    DWORD type = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(devices, &device, property, &type,
                                           reinterpret_cast<BYTE*>(text), sizeof text, nullptr) ||
        type != REG_SZ)
        return {};
    return std::wstring(text, wcsnlen(text, 512));
}

// Description and manufacturer of the ports Plug and Play knows, by port name.
std::map<std::string, AvailablePort> DescribedPorts() {
    std::map<std::string, AvailablePort> described;
    const HDEVINFO devices =
        SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE)
        return described;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        const HKEY key =
            SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE)
            continue;
        wchar_t name[256];
        DWORD size = sizeof name;
        DWORD type = 0;
        const bool named =
            RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(name),
                             &size) == ERROR_SUCCESS &&
            type == REG_SZ;
        RegCloseKey(key);
        if (!named)
            continue;
        AvailablePort port;
        port.name = Latin1(std::wstring(name, wcsnlen(name, size / sizeof(wchar_t))));
        port.description = Latin1(DeviceProperty(devices, device, SPDRP_FRIENDLYNAME));
        if (port.description.empty())
            port.description = Latin1(DeviceProperty(devices, device, SPDRP_DEVICEDESC));
        port.manufacturer = Latin1(DeviceProperty(devices, device, SPDRP_MFG));
        described[port.name] = port;
    }
    SetupDiDestroyDeviceInfoList(devices);
    return described;
}

int PortNumber(const std::string& name) {
    const PortChoice choice = ChoosePort(name);
    return choice.byNumber ? choice.number : 0;
}

} // namespace

std::vector<AvailablePort> AvailablePorts() {
    const std::map<std::string, AvailablePort> described = DescribedPorts();
    std::vector<AvailablePort> ports;
    for (const std::string& name : RegisteredPorts()) {
        const auto found = described.find(name);
        AvailablePort port = found != described.end() ? found->second : AvailablePort{};
        port.name = name;
        port.devicePath = PortDevicePath(name);
        ports.push_back(port);
    }
    // The registry keeps no order; COM2 before COM10, as a technician counts them.
    std::stable_sort(ports.begin(), ports.end(),
                     [](const AvailablePort& a, const AvailablePort& b) {
                         return PortNumber(a.name) < PortNumber(b.name);
                     });
    return ports;
}
