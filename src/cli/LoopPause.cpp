#include "LoopPause.h"

#include <QEventLoop>
#include <QTimer>

void PauseInEventLoop(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
