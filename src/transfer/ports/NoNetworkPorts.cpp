#include "transfer/ports/NetworkPorts.h"

#include "text/Latin1Text.h"

#include <QCoreApplication>

namespace {

[[noreturn]] void Refuse() {
    throw SerialError(ToLatin1Text(QCoreApplication::translate(
        "NetworkPort", "This build of Pelorin has no network ports (rfc2217://, socket://); use a "
                       "serial port, or a build with them.")));
}

} // namespace

NetworkControl MakeNetworkControl(std::function<void(const std::string&)>) {
    Refuse();
}

std::unique_ptr<ListeningLine> MakeNetworkListener(ListeningHandlers, QObject*) {
    Refuse();
}
