#include "TsCheck.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <set>

namespace {

std::multiset<QString> Placeholders(const QString& text) {
    static const QRegularExpression kPlaceholder(QStringLiteral("%[1-9]"));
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

struct Entry {
    QString context;
    QString source;
    QString translation;
    QString type;
};

QStringList EntryProblems(const Entry& entry) {
    const QString name = entry.context + QStringLiteral(": \"") + entry.source + QLatin1Char('"');
    if (entry.type == QLatin1String("unfinished"))
        return {name + QStringLiteral(" is not translated")};
    if (entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete"))
        return {name + QStringLiteral(" is no longer in the code")};
    if (entry.translation.isEmpty())
        return {name + QStringLiteral(" has an empty translation")};
    QStringList problems;
    if (Placeholders(entry.source) != Placeholders(entry.translation))
        problems << name + QStringLiteral(" has other placeholders in \"") + entry.translation +
                        QLatin1Char('"');
    if (AccessKeys(entry.source) != AccessKeys(entry.translation))
        problems << name + QStringLiteral(" has other access keys in \"") + entry.translation +
                        QLatin1Char('"');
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
                entry = Entry{context, {}, {}, {}};
            } else if (name == QLatin1String("source")) {
                entry.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == QLatin1String("translation")) {
                entry.type = xml.attributes().value(QLatin1String("type")).toString();
                entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            problems << EntryProblems(entry);
        }
    }
    if (xml.hasError())
        problems << QStringLiteral("not a .ts file: ") + xml.errorString();
    return problems;
}
