#pragma once

#include "capture/CaptureSession.h"
#include "transfer/serial/ListeningHandlers.h"

#include <QEventLoop>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What `listen` and `learn` do with their port's news: the bytes go to `received`; errors the
// driver counted go into the session's line hints; a lost device (or a connection that could not
// be made) is said and ends the loop; a port that connects begins once it has.
ListeningHandlers CommandListeningHandlers(
    std::function<void(std::string_view bytes, ListeningHandlers::Time at)> received,
    std::optional<CaptureSession>& session, std::function<void(const std::string&)> say,
    QEventLoop& loop, std::function<void()> begin);
