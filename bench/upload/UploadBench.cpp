// An upload of the default format from the Send Format dialog, over a pseudo-terminal:
//  - to the virtual display paced at 19200 baud, Start to the dialog's end against the time the
//    conversation itself takes on the wire;
//  - to an unpaced peer, the program's reaction to each acknowledge ("~" written by the peer
//    until the peer has the next character).
#include "DisplayListener.h"
#include "PtyMaster.h"
#include "VirtualDisplay.h"
#include "format/DefaultFormat.h"
#include "format/FormatFields.h"
#include "format/FormatMessage.h"
#include "ui/sendformat/SendFormatDlg.h"
#include "ui/sendformat/SendFormatLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::string kWakeCode = "&+&902135\r";

FormatMessage DefaultMessage() {
    FormatFields fields;
    fields.SetFromRecord(kDefaultFormat);
    return EncodeFormat(fields);
}

// The wire time of one whole conversation at 19200 baud, 8N1, plus the pause after "Ready": one
// wake code, "Ready", each message character and its "~", then "Done" CR LF.
double FloorMilliseconds(std::size_t messageLength) {
    const double characters = 10.0 + 5.0 + 2.0 * static_cast<double>(messageLength) + 6.0;
    return characters * 10.0 / 19200.0 * 1000.0 + 100.0;
}

// Runs one Send Format dialog modally on the given port; returns the time from Start to the
// end of its modal run.
Clock::duration RunDialog(const std::string& port, const FormatMessage& message) {
    CSendFormatDlg dialog;
    dialog.SetMessage(message);
    Clock::time_point started;
    Clock::time_point ended;
    QObject::connect(&dialog, &QDialog::finished, [&] { ended = Clock::now(); });
    QTimer::singleShot(0, &dialog, [&] {
        qobject_cast<QComboBox*>(dialog.Control(kPortEntry))
            ->setEditText(QString::fromStdString(port));
        started = Clock::now();
        qobject_cast<QPushButton*>(dialog.Control(kStartButton))->click();
    });
    // A stuck upload must end the benchmark, not hang it.
    QTimer::singleShot(10s, &dialog, [&] { dialog.QDialog::reject(); });
    if (dialog.exec() != QDialog::Accepted)
        throw std::runtime_error("the upload did not finish");
    return ended - started;
}

class QuietListener : public DisplayListener {
public:
    void PortClosed() override {}
    void WakeCodeAnswered(const std::string&) override {}
    void FormatReceived(const std::string&) override {}
};

void BM_PacedUpload(benchmark::State& state) {
    const FormatMessage message = DefaultMessage();
    PtyMaster pty;
    QuietListener listener;
    DisplayOptions options;
    options.paced = true;
    VirtualDisplay display(pty.Fd(), options, listener);
    // A line of our own to the display keeps it from seeing each close as a hang-up, which it
    // would look at again only every few milliseconds: a real display has no such delay.
    const int keepOpen = ::open(pty.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    std::thread thread([&] {
        // The display's timed waits as exact as the system allows, so that its pacing does not
        // add to what is measured.
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        display.Run();
    });

    std::vector<double> times;
    for (auto _ : state) {
        const Clock::duration took = RunDialog(pty.SlavePath(), message);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        times.push_back(std::chrono::duration<double, std::milli>(took).count());
        std::this_thread::sleep_for(20ms);
    }
    display.Stop();
    thread.join();
    ::close(keepOpen);

    std::sort(times.begin(), times.end());
    const double floor = FloorMilliseconds(message.size());
    state.counters["chars"] = static_cast<double>(message.size());
    state.counters["floor_ms"] = floor;
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["median_x_floor"] = times[times.size() / 2] / floor;
    state.counters["worst_x_floor"] = times.back() / floor;
}
BENCHMARK(BM_PacedUpload)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Waits for one character from the program.
char ReadOne(int fd) {
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 2000) <= 0)
            throw std::runtime_error("the program sent nothing");
        char c = 0;
        if (::read(fd, &c, 1) == 1)
            return c;
    }
}

void WriteAll(int fd, const std::string& text) {
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        throw std::runtime_error("cannot write to the program");
}

// Waits without sleeping, so that the moment is kept to within a few microseconds.
void SpinUntil(Clock::time_point moment) {
    while (Clock::now() < moment) {
    }
}

constexpr std::chrono::nanoseconds kCharacterTime{10'000'000'000LL / 19200};

// The display's side of one upload, answering at once (unpaced) or exactly at the wire time of
// 19200 baud (paced). Records, for each "~" after the first character, the time until the next
// character has arrived.
void AnswerUpload(int fd, const FormatMessage& message, bool paced,
                  std::vector<double>& reactions) {
    const std::chrono::nanoseconds character = paced ? kCharacterTime : 0ns;
    std::string woken;
    while (woken.find(kWakeCode) == std::string::npos)
        woken += ReadOne(fd);
    SpinUntil(Clock::now() + 5 * character);
    WriteAll(fd, "Ready");
    // The wake codes still on their way have all come by the end of the program's 100 ms pause;
    // the first message character follows it.
    std::this_thread::sleep_for(90ms);
    char buffer[256];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
    if (ReadOne(fd) != message.front())
        throw std::runtime_error("the first character did not come");
    // Each character has crossed the line one character time after the program sent it; its
    // "~" takes one more.
    Clock::time_point received = Clock::now();
    for (std::size_t i = 1; i < message.size(); ++i) {
        SpinUntil(received + 2 * character);
        const Clock::time_point acknowledged = Clock::now();
        WriteAll(fd, "~");
        const char c = ReadOne(fd);
        received = Clock::now();
        reactions.push_back(
            std::chrono::duration<double, std::micro>(received - acknowledged).count());
        if (c != message[i])
            throw std::runtime_error("a character came out of order");
    }
    SpinUntil(received + 2 * character);
    WriteAll(fd, "~");
    SpinUntil(Clock::now() + 6 * character);
    WriteAll(fd, "Done\r\n");
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

// Uploads to the peer above; reports the reactions, and with pacing the time against the floor.
void UploadToExactPeer(benchmark::State& state, bool paced) {
    const FormatMessage message = DefaultMessage();
    std::vector<double> reactions;
    std::vector<double> times;
    for (auto _ : state) {
        PtyMaster pty;
        std::string failure;
        std::thread peer([&] {
            try {
                AnswerUpload(pty.Fd(), message, paced, reactions);
            } catch (const std::exception& e) {
                failure = e.what();
            }
        });
        const Clock::duration took = RunDialog(pty.SlavePath(), message);
        peer.join();
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        times.push_back(std::chrono::duration<double, std::milli>(took).count());
    }
    state.counters["acks"] = static_cast<double>(reactions.size());
    state.counters["p50_us"] = Percentile(reactions, 0.50);
    state.counters["p99_us"] = Percentile(reactions, 0.99);
    state.counters["max_us"] = Percentile(reactions, 1.0);
    if (paced) {
        const double floor = FloorMilliseconds(message.size());
        state.counters["floor_ms"] = floor;
        state.counters["median_x_floor"] = Percentile(times, 0.5) / floor;
    }
}

// The program's reaction to each acknowledge, with nothing else on the line.
void BM_AcknowledgeReaction(benchmark::State& state) {
    UploadToExactPeer(state, false);
}
BENCHMARK(BM_AcknowledgeReaction)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The same upload as BM_PacedUpload, to a peer that keeps the wire times exactly: what the
// program itself adds to the floor.
void BM_PacedUploadExactPeer(benchmark::State& state) {
    UploadToExactPeer(state, true);
}
BENCHMARK(BM_PacedUploadExactPeer)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
