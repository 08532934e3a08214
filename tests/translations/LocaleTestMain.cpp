// Test entry for the windows in another language: the locale comes as the first argument
// (LC_ALL=...), set before the QApplication reads it, then one QApplication and GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "LC_ALL=", 7) == 0) {
            qputenv("LC_ALL", argv[i] + 7);
            qunsetenv("LANGUAGE");
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
