#include "cli/terminal/CliTexts.h"

#include "files/FileReason.h"
#include "files/NotAFile.h"

#include "translations/TranslatedText.h"

std::string Utf8(const QString& text) {
    return text.toStdString();
}

std::string Utf8(const CoreText& text) {
    return Utf8(Translated(text));
}

QString ErrorText(const std::error_code& error) {
    if (error.category() == NotAFileCategory())
        return Translated("Files", error.message().c_str());
    return QString::fromStdString(SystemFileReason(error));
}
