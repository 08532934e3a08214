// The Frame Check dialog listening at 115,200 baud to the virtual scale sending 100 frames a
// second, for 10 s: the CPU time of this process (the dialog's; the scale is a program of its
// own) as a share of one core, and how much its resident memory grew. Measured from the first
// frame shown, so that start-up is left out. Fails when either passes its target.
#include "format/DefaultFormat.h"
#include "format/FormatFields.h"
#include "ui/dialog/PortEntry.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/framecheck/FrameCheckLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kListenMs = 10'000;
constexpr double kCpuTarget = 0.02;           // of one core
constexpr long kMemoryTargetKilobytes = 1024; // growth

double ProcessCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The machine's load over the last minute, which a share of a core measured on it depends on.
std::string LoadAverage() {
    std::ifstream loadavg("/proc/loadavg");
    std::string minute;
    loadavg >> minute;
    return minute.empty() ? std::string("unknown") : minute;
}

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Runs the event loop until done() holds; false when `ms` passed first.
template <typename Done> bool RunUntil(Done done, int ms) {
    const QDeadlineTimer deadline(ms);
    QTimer tick; // wakes the loop now and then to look at done() and the deadline
    tick.start(10);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: listen_bench PELORIN-VIRTUAL-SCALE\n");
        return 2;
    }
    QProcess scale;
    scale.start(QString::fromLocal8Bit(argv[1]),
                {"--rate", "100", "--baud", "115200", "--unit", "lb"});
    QByteArray banner;
    const QByteArray marker = "Virtual scale on ";
    if (!RunUntil(
            [&] {
                banner += scale.readAllStandardOutput();
                return banner.contains('\n');
            },
            10'000)) {
        std::fprintf(stderr, "listen_bench: the virtual scale did not start\n");
        return 1;
    }
    const QString path = QString::fromLatin1(
        banner.mid(banner.indexOf(marker) + marker.size(),
                   banner.indexOf('\n') - banner.indexOf(marker) - marker.size()));

    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    CFrameCheckDlg dialog(format, nullptr);
    dialog.show();
    dialog.ListenPort()->setEditText(path);
    static_cast<QComboBox*>(dialog.Control(kListenBaud))->setCurrentText("115200");
    dialog.ListenButton()->click();
    const QString example = dialog.FrameEntry()->text();
    if (!dialog.IsListening() ||
        !RunUntil([&] { return dialog.FrameEntry()->text() != example; }, 10'000)) {
        std::fprintf(stderr, "listen_bench: no frame from %s\n", qPrintable(path));
        return 1;
    }

    const double cpuBefore = ProcessCpuSeconds();
    const long memoryBefore = ResidentKilobytes();
    QElapsedTimer wall;
    wall.start();
    // The loop as the program runs it, with nothing of the benchmark's own in it.
    QEventLoop loop;
    QTimer::singleShot(kListenMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = static_cast<double>(wall.elapsed()) / 1000.0;
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    const long growth = ResidentKilobytes() - memoryBefore;
    const QString status = dialog.ListenStatus()->text();
    dialog.ListenButton()->click();
    scale.terminate();
    scale.waitForFinished();

    const double share = cpu / seconds;
    std::printf("listen_bench: %.1f s listening at 115200 baud to 100 frames a second\n"
                "  dialog: %s\n"
                "  CPU time %.0f ms: %.2f%% of one core (target under %.0f%%), load average %s\n"
                "  resident memory %ld KB before, growth %ld KB (target under %ld KB)\n",
                seconds, qPrintable(status), cpu * 1000.0, share * 100.0, kCpuTarget * 100.0,
                LoadAverage().c_str(), memoryBefore, growth, kMemoryTargetKilobytes);
    return share < kCpuTarget && growth < kMemoryTargetKilobytes ? 0 : 1;
}
