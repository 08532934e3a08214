// Learns from a capture file as the window does (Frame Check's Learn panel, offscreen) or as
// pelorin-cli does, for learn_memory_bench to measure the peak memory of: the bytes come in
// chunks of 4 KiB, then learning stops and the last of them are learned from.
#include "format/DefaultFormat.h"
#include "ui/framecheck/LearnPanel.h"

#include <QApplication>
#include <QFile>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = file.readAll();
    LearnPanel panel({[](const std::optional<FormatFields>&) {}, [](const std::string&) {},
                      [](const std::vector<std::pair<std::size_t, std::string>>&) {}},
                     nullptr);
    FormatFields base;
    base.SetFromRecord(kDefaultFormat);
    panel.Begin(base, QStringLiteral("capture"));
    constexpr qsizetype kChunk = 4096;
    for (qsizetype at = 0; at < bytes.size(); at += kChunk) {
        const QByteArray chunk = bytes.mid(at, kChunk);
        panel.Received(std::chrono::steady_clock::now(),
                       std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
    }
    panel.Finish();
    panel.show();
    app.processEvents();
    std::printf("%zu\n", panel.Proposal() ? panel.Proposal()->stream.frames : 0);
    return 0;
}
