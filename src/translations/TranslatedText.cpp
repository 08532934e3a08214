#include "TranslatedText.h"

#include <QCoreApplication>

QString Translated(const CoreText& text) {
    if (text.IsLiteral()) {
        const std::string literal = FinishText(text.Literal(), text.FinishOf());
        const auto size = static_cast<qsizetype>(literal.size());
        return text.IsUtf8() ? QString::fromUtf8(literal.data(), size)
                             : QString::fromLatin1(literal.data(), size);
    }
    const TextSource& source = text.Source();
    // A counted text comes in the plural form its count takes in the language, its %n filled.
    const QString pattern =
        text.IsCounted()
            ? QCoreApplication::translate(source.context, source.source, source.one, text.Count())
        : text.Translatable() ? Translated(source.context, source.source)
                              : QString::fromUtf8(source.source);
    std::vector<std::string> parts;
    parts.reserve(text.Parts().size());
    for (const CoreText& part : text.Parts())
        parts.push_back(Translated(part).toStdString());
    return QString::fromStdString(
        FinishText(FillPlaceholders(pattern.toStdString(), parts), text.FinishOf()));
}

QString Translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}
