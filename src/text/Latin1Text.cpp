#include "text/Latin1Text.h"

QString FromLatin1Text(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString FromLatin1Text(const char* text) {
    return QString::fromLatin1(text);
}

std::string ToLatin1Text(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool IsLatin1(QChar c) {
    return c.unicode() <= 0xFF;
}
