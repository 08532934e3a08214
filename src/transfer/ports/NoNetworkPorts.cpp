#include "transfer/ports/NetworkPorts.h"

namespace {

[[noreturn]] void Refuse() {
    throw SerialError(CoreText(
        PELORIN_TEXT("NetworkPort", "This build of Pelorin has no network ports (rfc2217://, "
                                    "socket://); use a serial port, or a build with them.")));
}

} // namespace

NetworkControl MakeNetworkControl(std::function<void(const CoreText&)>) {
    Refuse();
}

std::unique_ptr<ListeningLine> MakeNetworkListener(ListeningHandlers, QObject*) {
    Refuse();
}
