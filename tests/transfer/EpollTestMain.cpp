// Test entry whose main thread runs on EpollEventDispatcher instead of Qt's own dispatcher.
#include "transfer/serial/posix/EpollEventDispatcher.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication::setEventDispatcher(new EpollEventDispatcher);
    QCoreApplication app(argc, argv);
    if (!dynamic_cast<EpollEventDispatcher*>(QAbstractEventDispatcher::instance()))
        return 1; // the tests would run on another loop
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
