#include "cli/commands/ArgumentText.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // U+DC80 to U+DCFF stand for the bytes 0x80 to 0xFF

// The length of the UTF-8 sequence at `at` (1 to 4), or 0 when none starts there: a stray
// continuation byte, a sequence cut short, an over-long form, a surrogate or a code past U+10FFFF.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

#if !defined(Q_OS_WIN)
// Windows hands Qt its arguments as UTF-16 already.
QString DecodeArgument(std::string_view bytes) {
    QString decoded;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t run = at;
        while (run < bytes.size()) {
            const std::size_t length = Utf8Length(bytes, run);
            if (length == 0)
                break;
            run += length;
        }
        decoded += QString::fromUtf8(bytes.data() + at, static_cast<qsizetype>(run - at));
        if (run < bytes.size())
            decoded += QChar(
                static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[run++])));
        at = run;
    }
    return decoded;
}
#endif

} // namespace

QStringList ProgramArguments(int argc, char** argv) {
#if defined(Q_OS_WIN)
    (void)argc;
    (void)argv;
    return QCoreApplication::arguments();
#else
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << DecodeArgument(argv[i]);
    return arguments;
#endif
}

std::string ArgumentBytes(const QString& argument) {
#if defined(Q_OS_WIN)
    return argument.toStdString();
#else
    std::string bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= argument.size(); ++i) {
        const bool escaped = i < argument.size() && argument[i].unicode() >= kEscapeBase + 0x80 &&
                             argument[i].unicode() <= kEscapeBase + 0xFF;
        if (i < argument.size() && !escaped)
            continue;
        bytes += argument.mid(start, i - start).toUtf8().toStdString();
        if (escaped)
            bytes += static_cast<char>(argument[i].unicode() - kEscapeBase);
        start = i + 1;
    }
    return bytes;
#endif
}

std::filesystem::path ArgumentPath(const std::string& bytes) {
    return std::filesystem::u8path(bytes);
}

std::string ShownPath(std::string_view bytes) {
    std::string shown;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = Utf8Length(bytes, at);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
            ++at;
        } else {
            shown.append(bytes.substr(at, length));
            at += length;
        }
    }
    return shown;
}
