#pragma once

#include <QSocketNotifier>

#include <memory>

class QObject;

// A socket notifier whose handler, each time it is woken, takes everything its descriptor holds
// for reading (or writes until the descriptor refuses). An event dispatcher may then wake it only
// when more comes, instead of asking the descriptor again after every wake-up; what a handler
// left would wait for good.
std::unique_ptr<QSocketNotifier> MakeDrainingNotifier(int descriptor, QSocketNotifier::Type type,
                                                      QObject* parent);

bool IsDraining(const QSocketNotifier& notifier);
