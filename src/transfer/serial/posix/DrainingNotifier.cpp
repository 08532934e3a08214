#include "transfer/serial/posix/DrainingNotifier.h"

#include <utility>

// Made disabled and enabled once it is one: the dispatcher looks at its kind when the notifier is
// registered.
DrainingNotifier::DrainingNotifier(int descriptor, Type type, QObject* parent,
                                   std::function<void()> handler)
    : QSocketNotifier(type, parent), m_handler(std::move(handler)) {
    connect(this, &QSocketNotifier::activated, this, [this] { Wake(); });
    setSocket(descriptor);
    setEnabled(true);
}

void DrainingNotifier::Wake() const {
    // A copy: the handler may delete the notifier and with it the member.
    const std::function<void()> handler = m_handler;
    handler();
}

std::unique_ptr<QSocketNotifier> MakeDrainingNotifier(int descriptor, QSocketNotifier::Type type,
                                                      QObject* parent,
                                                      std::function<void()> handler) {
    return std::make_unique<DrainingNotifier>(descriptor, type, parent, std::move(handler));
}

const DrainingNotifier* AsDraining(const QSocketNotifier* notifier) {
    return dynamic_cast<const DrainingNotifier*>(notifier);
}
