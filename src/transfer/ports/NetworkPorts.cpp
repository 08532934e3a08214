#include "transfer/ports/NetworkPorts.h"

#include "transfer/network/NetworkListeningPort.h"
#include "transfer/network/NetworkSerialControl.h"

NetworkControl MakeNetworkControl(std::function<void(const CoreText&)> lost) {
    auto control = std::make_unique<NetworkSerialControl>();
    control->SetLostHandler(std::move(lost));
    NetworkSerialControl* made = control.get();
    return {std::move(control), [made] { return made->IsConnecting(); }};
}

std::unique_ptr<ListeningLine> MakeNetworkListener(ListeningHandlers handlers, QObject* parent) {
    return std::make_unique<NetworkListeningPort>(std::move(handlers), parent);
}
