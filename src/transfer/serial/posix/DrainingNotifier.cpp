#include "transfer/serial/posix/DrainingNotifier.h"

#include <QVariant>

namespace {

constexpr char kDrainsWhenWoken[] = "pelorinDrainsWhenWoken";

} // namespace

// Marked before it is enabled: the dispatcher reads the mark when the notifier is registered.
std::unique_ptr<QSocketNotifier> MakeDrainingNotifier(int descriptor, QSocketNotifier::Type type,
                                                      QObject* parent) {
    auto notifier = std::make_unique<QSocketNotifier>(type, parent);
    notifier->setProperty(kDrainsWhenWoken, true);
    notifier->setSocket(descriptor);
    notifier->setEnabled(true);
    return notifier;
}

bool IsDraining(const QSocketNotifier& notifier) {
    return notifier.property(kDrainsWhenWoken).toBool();
}
