#include "ui/framecheck/FramePointing.h"

#include "format/FieldTable.h"
#include "reading/FrameText.h"
#include "reading/ValueMeaning.h"
#include "text/Latin1Text.h"
#include "translations/TranslatedText.h"
#include "ui/dialog/EntryValidator.h"

#include <QCoreApplication>

namespace {

bool DigitsOnly(const FieldRow& row) {
    return row.entry == FieldEntry::Digits;
}

QString Shown(const std::string& value) {
    return FromLatin1Text(FrameDisplayForm(value));
}

// Why the box of the row would not take the whole value; empty when it would.
QString Refusal(std::size_t row, const std::string& value) {
    const FieldRow& field = kFieldTable[row];
    const QString text = FromLatin1Text(value);
    const auto edit = JudgeEntryEdit(QString(), text, static_cast<int>(text.size()), field.maxChars,
                                     DigitsOnly(field));
    if (edit && edit->text == text)
        return {};
    const QString name = Translated(FieldNameText(row));
    if (!edit) {
        for (const char c : value) {
            const QString one = FromLatin1Text(std::string(1, c));
            if (!JudgeEntryEdit(QString(), one, 1, field.maxChars, DigitsOnly(field)))
                return QCoreApplication::translate("FramePointing", "%1 does not take %2.")
                    .arg(name, Translated(CharacterNameText(static_cast<unsigned char>(c))));
        }
    }
    return QCoreApplication::translate("FramePointing",
                                       "%1 takes at most %n characters, and \"%2\" has %3.",
                                       nullptr, field.maxChars)
        .arg(name, Shown(value), QString::number(value.size()));
}

} // namespace

PointingResult SetPointedValues(FormatFields& format, const PointedValues& values) {
    for (const auto& [row, value] : values) {
        if (const QString why = Refusal(row, value); !why.isEmpty())
            return {false, QCoreApplication::translate("FramePointing", "Not set: %1").arg(why)};
    }
    QString done;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto& [row, value] = values[i];
        format.*kFieldTable[row].text = value;
        const QString item = QCoreApplication::translate("FramePointing", "%1 to \"%2\"")
                                 .arg(Translated(FieldNameText(row)), Shown(value));
        done = i == 0 ? item
               : i + 1 == values.size()
                   ? QCoreApplication::translate("FramePointing", "%1 and %2").arg(done, item)
                   : QCoreApplication::translate("FramePointing", "%1, %2").arg(done, item);
    }
    return {true, QCoreApplication::translate("FramePointing", "Set %1.").arg(done)};
}
