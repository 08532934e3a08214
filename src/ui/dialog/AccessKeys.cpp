#include "ui/dialog/AccessKeys.h"

#include <QSet>

#include <optional>

namespace {

// The place of the character to mark, if any is free; word starts first.
std::optional<int> FreeKey(const QString& caption, const QSet<QChar>& taken) {
    for (const bool wordStartsOnly : {true, false}) {
        for (int i = 0; i < caption.size(); ++i) {
            const QChar c = caption[i];
            const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
            if (c.isLetterOrNumber() && (wordStart || !wordStartsOnly) &&
                !taken.contains(c.toLower()))
                return i;
        }
    }
    return std::nullopt;
}

} // namespace

QStringList WithAccessKeys(const QStringList& captions) {
    QSet<QChar> taken;
    QStringList marked;
    for (const QString& caption : captions) {
        const std::optional<int> key = FreeKey(caption, taken);
        QString shown;
        for (int i = 0; i < caption.size(); ++i) {
            if (key && i == *key)
                shown += QLatin1Char('&');
            shown += caption[i];
            if (caption[i] == QLatin1Char('&'))
                shown += QLatin1Char('&');
        }
        if (key)
            taken.insert(caption[*key].toLower());
        marked << shown;
    }
    return marked;
}

QString WithoutAccessKeys(const QString& caption) {
    QString plain;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i; // the marked character, or the second of "&&"
        plain += caption[i];
    }
    return plain;
}
