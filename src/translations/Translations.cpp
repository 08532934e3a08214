#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The languages the program is translated into, as the .qm files are named.
constexpr const char* kLanguages[] = {"de", "es"};

// The program's language for the user's list of languages: the first entry that names one of
// kLanguages ("de-DE", "de", "es-419"); an English entry before it means the sources.
const char* ChosenLanguage(const QStringList& uiLanguages) {
    for (const QString& entry : uiLanguages) {
        const QString language = entry.section(QLatin1Char('-'), 0, 0).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c"))
            return nullptr;
        for (const char* known : kLanguages) {
            if (language == QLatin1String(known))
                return known;
        }
    }
    return nullptr;
}

} // namespace

const char* InstallTranslations(QCoreApplication& application) {
    const char* language = ChosenLanguage(QLocale::system().uiLanguages());
    if (language == nullptr)
        return "";
    auto* own = new QTranslator(&application);
    if (!own->load(QStringLiteral(":/translations/pelorin_%1.qm").arg(QLatin1String(language)))) {
        delete own;
        return "";
    }
    QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_%1").arg(QLatin1String(language)),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}
