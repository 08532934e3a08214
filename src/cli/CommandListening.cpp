#include "CommandListening.h"

#include "CliTexts.h"
#include "text/Latin1Text.h"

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
        [say = std::move(say), &loop](const std::string& message) {
            say(Utf8(FromLatin1Text(message)));
            loop.quit();
        },
        std::move(begin)};
}
