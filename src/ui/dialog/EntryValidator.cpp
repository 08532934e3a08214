#include "ui/dialog/EntryValidator.h"

#include "format/FieldTable.h"
#include "text/Latin1Text.h"

#include <QLineEdit>

#include <algorithm>

namespace {

bool Refused(QChar c, bool digitsOnly) {
    if (!IsLatin1(c) || c == QLatin1Char(',') || c.isNull())
        return true;
    return digitsOnly && (c < QLatin1Char('0') || c > QLatin1Char('9'));
}

qsizetype CommonSuffix(QStringView a, QStringView b) {
    qsizetype length = 0;
    while (length < a.size() && length < b.size() &&
           a[a.size() - 1 - length] == b[b.size() - 1 - length])
        ++length;
    return length;
}

} // namespace

std::optional<EntryEdit> JudgeEntryEdit(const QString& before, const QString& after, int cursor,
                                        int maxChars, bool digitsOnly) {
    // The edit replaced the middle of before: what follows the cursor is before's unchanged
    // tail, unless the cursor says otherwise, when the longest common tail is taken instead.
    qsizetype tail = after.size() - cursor;
    if (cursor < 0 || tail < 0 || tail > before.size() ||
        !after.endsWith(QStringView(before).right(tail)))
        tail = CommonSuffix(before, after);
    const qsizetype headLimit = std::min(before.size(), after.size()) - tail;
    qsizetype head = 0;
    while (head < headLimit && before[head] == after[head])
        ++head;
    const QString inserted = after.mid(head, after.size() - tail - head);

    if (std::any_of(inserted.begin(), inserted.end(),
                    [digitsOnly](QChar c) { return Refused(c, digitsOnly); }))
        return std::nullopt;
    const qsizetype room = maxChars - (after.size() - inserted.size());
    if (inserted.size() <= std::max<qsizetype>(room, 0))
        return EntryEdit{after, cursor};
    if (room <= 0)
        return std::nullopt;
    return EntryEdit{after.left(head) + inserted.left(room) + after.right(tail),
                     static_cast<int>(head + room)};
}

EntryValidator::EntryValidator(QLineEdit* box, int maxChars, bool digitsOnly)
    : QValidator(box), m_box(box), m_maxChars(maxChars), m_digitsOnly(digitsOnly),
      m_accepted(box->text()) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_accepted = text; });
}

QValidator::State EntryValidator::validate(QString& input, int& pos) const {
    // Qt asks about the box's own text when it checks for acceptable input. Undo (and redo
    // with more to redo) brings back a text the box held before, which a plain box restores
    // whatever its limit; refusing it would not stop it, only keep Qt from refusing later edits.
    if (input == m_accepted || m_box->isRedoAvailable())
        return Acceptable;
    const std::optional<EntryEdit> edit =
        JudgeEntryEdit(m_accepted, input, pos, m_maxChars, m_digitsOnly);
    if (!edit)
        return Invalid;
    input = edit->text;
    pos = edit->cursor;
    return Acceptable;
}

void AttachEntryRules(QLineEdit* box, const FieldRow& row) {
    box->setValidator(new EntryValidator(box, row.maxChars, row.entry == FieldEntry::Digits));
}

void ShowEntryText(QLineEdit* box, const QString& text) {
    // Qt passes setText through the validator as well.
    const QValidator* rules = box->validator();
    box->setValidator(nullptr);
    box->setText(text);
    box->setValidator(rules);
}
