// Test entry for a locale whose system reasons have no 8-bit form: Russian, built into a folder of
// the run's own with localedef (LOCPATH), so that no locale need be installed on the machine, and
// set before the QApplication sets the C library's locale from it. The tests skip where it cannot
// be built or the C library has no Russian messages.
#include "ForeignLocale.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool g_ready = false;

} // namespace

bool ForeignLocaleReady() {
    return g_ready;
}

const char* ForeignNoSuchFile() {
    return "Нет такого файла или каталога";
}

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    QTemporaryDir folder;
    if (!listing && folder.isValid()) {
        QProcess build;
        build.start(QStringLiteral("localedef"), {"-i", "ru_RU", "-f", "UTF-8", "--no-archive",
                                                  folder.filePath(QStringLiteral("ru_RU.UTF-8"))});
        // localedef may warn and still build it; what counts is the C library's reason below.
        if (build.waitForFinished(60'000)) {
            qputenv("LOCPATH", QFile::encodeName(folder.path()));
            qputenv("LC_ALL", "ru_RU.UTF-8");
            qunsetenv("LANGUAGE");
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // sets the C library's locale from LC_ALL
    g_ready = !listing && std::strcmp(std::strerror(ENOENT), ForeignNoSuchFile()) == 0;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
