// Test entry for the windows in another language: the locale comes as an argument (LC_ALL=...),
// set before the QApplication reads it, and the desktop's font size may (POINTS=16); then one
// QApplication and GoogleTest.
#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

#include <cstdlib>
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
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "POINTS=", 7) == 0) {
            QFont font = QApplication::font();
            font.setPointSize(std::atoi(argv[i] + 7));
            QApplication::setFont(font);
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
