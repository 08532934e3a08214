#include "cli/listening/CommandListening.h"

#include "cli/terminal/CliTexts.h"

#include <utility>

ListeningHandlers CommandListeningHandlers(
    std::function<void(std::string_view bytes, ListeningHandlers::Time at)> received,
    std::optional<CaptureSession>& session, std::function<void(const std::string&)> say,
    QEventLoop& loop, std::function<void()> begin) {
    return ListeningHandlers{
        std::move(received),
        [&session](ReceiveErrors errors, ListeningHandlers::Time at) {
            session->PortErrorsReported(at, PortErrorFlags{errors.framing, errors.parity});
        },
        [say = std::move(say), &loop](const CoreText& message) {
            say(Utf8(message));
            loop.quit();
        },
        std::move(begin)};
}
