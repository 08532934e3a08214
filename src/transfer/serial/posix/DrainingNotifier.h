#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

class QObject;

// A socket notifier whose handler, each time it is woken, takes everything its descriptor holds
// for reading (or writes until the descriptor refuses). An event dispatcher may then wake it only
// when more comes, instead of asking the descriptor again after every wake-up (what a handler
// left would wait for good), and may call the handler straight away instead of through an event
// and the activated signal, which with a character an answer and hundreds of ports cost more than
// the handler. On any other dispatcher the activated signal calls it.
class DrainingNotifier final : public QSocketNotifier {
public:
    DrainingNotifier(int descriptor, Type type, QObject* parent, std::function<void()> handler);

    // The descriptor is ready: runs the handler, which may delete the notifier.
    void Wake() const;

private:
    std::function<void()> m_handler;
};

// Enabled, watching the descriptor.
std::unique_ptr<QSocketNotifier> MakeDrainingNotifier(int descriptor, QSocketNotifier::Type type,
                                                      QObject* parent,
                                                      std::function<void()> handler);

// The notifier as a DrainingNotifier, or null.
const DrainingNotifier* AsDraining(const QSocketNotifier* notifier);
