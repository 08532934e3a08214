#include "TranslatedText.h"

#include <QCoreApplication>

QString Translated(const CoreText& text) {
    if (text.IsLiteral()) {
        const std::string literal = FinishText(text.Literal(), text.FinishOf());
        return QString::fromLatin1(literal.data(), static_cast<qsizetype>(literal.size()));
    }
    const QString pattern = text.Translatable()
                                ? Translated(text.Source().context, text.Source().source)
                                : QString::fromUtf8(text.Source().source);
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
