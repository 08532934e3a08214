#include "Translations.h"

#include <QCoreApplication>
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

// Loads a translation built into the program and installs it.
bool Install(QCoreApplication& application, const QString& name) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/translations/") + name)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

const char* InstallTranslations(QCoreApplication& application) {
    const char* language = ChosenLanguage(QLocale::system().uiLanguages());
    // English is the sources, but for the plural forms of counted texts.
    if (language == nullptr ||
        !Install(application, QStringLiteral("pelorin_%1.qm").arg(QLatin1String(language)))) {
        Install(application, QStringLiteral("pelorin_en.qm"));
        return "";
    }
    Install(application, QStringLiteral("qtbase_%1.qm").arg(QLatin1String(language)));
    return language;
}
