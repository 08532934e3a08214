#include "TsCheck.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <set>

namespace {

// %1 to %9, and a counted text's %n.
std::multiset<QString> Placeholders(const QString& text) {
    static const QRegularExpression kPlaceholder(QStringLiteral("%[1-9n]"));
    std::multiset<QString> found;
    for (auto it = kPlaceholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// Access-key marks: an "&" before anything but another "&" (which shows one "&").
int AccessKeys(const QString& text) {
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&'))
            ++i;
        else
            ++count;
    }
    return count;
}

// A number filled in before a counted noun ("%1 characters", "%2 frames"): such a text needs the
// plural forms of a counted text (%n), or English itself says "1 characters".
bool CountsWithoutForms(const QString& source) {
    static const QRegularExpression kCounted(
        QStringLiteral("%[1-9n] (bytes|characters|codes|frames|lengths|others|problems|tares|"
                       "values|wake codes)\\b"));
    return kCounted.match(source).hasMatch();
}

struct Entry {
    QString context;
    QString source;
    bool numerus = false;
    QStringList forms; // of a counted text; otherwise the one translation
    QString type;
};

QStringList EntryProblems(const Entry& entry) {
    const QString name = entry.context + QStringLiteral(": \"") + entry.source + QLatin1Char('"');
    if (entry.type == QLatin1String("unfinished"))
        return {name + QStringLiteral(" is not translated")};
    if (entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete"))
        return {name + QStringLiteral(" is no longer in the code")};
    if (!entry.numerus && entry.source.contains(QStringLiteral("%n")))
        return {name + QStringLiteral(" has a count (%n) without plural forms")};
    if (!entry.numerus && CountsWithoutForms(entry.source))
        return {name + QStringLiteral(" has a count without plural forms: mark it counted (%n)")};
    if (entry.numerus && entry.forms.size() < 2)
        return {name + QStringLiteral(" has fewer than two plural forms")};
    QStringList problems;
    for (const QString& translation : entry.forms) {
        if (translation.isEmpty()) {
            problems << name + QStringLiteral(" has an empty translation");
            continue;
        }
        if (Placeholders(entry.source) != Placeholders(translation))
            problems << name + QStringLiteral(" has other placeholders in \"") + translation +
                            QLatin1Char('"');
        if (AccessKeys(entry.source) != AccessKeys(translation))
            problems << name + QStringLiteral(" has other access keys in \"") + translation +
                            QLatin1Char('"');
    }
    return problems;
}

} // namespace

QStringList TsProblems(const QString& tsXml) {
    QStringList problems;
    QXmlStreamReader xml(tsXml);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) {
                context.clear();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                entry = Entry{context, {}, false, {}, {}};
                entry.numerus =
                    xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (name == QLatin1String("source")) {
                entry.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == QLatin1String("translation")) {
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!entry.numerus)
                    entry.forms = {xml.readElementText(QXmlStreamReader::IncludeChildElements)};
            } else if (name == QLatin1String("numerusform")) {
                entry.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            problems << EntryProblems(entry);
        }
    }
    if (xml.hasError())
        problems << QStringLiteral("not a .ts file: ") + xml.errorString();
    return problems;
}
