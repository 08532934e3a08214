#include "EntryFilter.h"

#include "Latin1Text.h"

#include <QLineEdit>

#include <algorithm>

namespace {

bool Refused(QChar c, bool digitsOnly) {
    if (!IsLatin1(c) || c == QLatin1Char(','))
        return true;
    return digitsOnly && (c < QLatin1Char('0') || c > QLatin1Char('9'));
}

} // namespace

EntryFilter::EntryFilter(QLineEdit* box, int maxChars, bool digitsOnly)
    : QObject(box), m_box(box), m_maxChars(maxChars), m_digitsOnly(digitsOnly),
      m_accepted(box->text()) {
    // textChanged follows every change, the program's included; its argument can be stale
    // after a revert made while the edit's own signals are still going out, so read the box.
    connect(box, &QLineEdit::textChanged, this, [this] { m_accepted = m_box->text(); });
    connect(box, &QLineEdit::textEdited, this, &EntryFilter::OnTextEdited);
}

bool EntryFilter::Accepts(const QString& before, const QString& after, int maxChars,
                          bool digitsOnly) {
    if (after.size() > maxChars && after.size() > before.size())
        return false;
    // The added characters lie between the longest common prefix and suffix.
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    for (qsizetype i = prefix; i < after.size() - suffix; ++i) {
        if (Refused(after[i], digitsOnly))
            return false;
    }
    return true;
}

void EntryFilter::OnTextEdited(const QString& after) {
    const QString before = m_accepted;
    if (Accepts(before, after, m_maxChars, m_digitsOnly))
        return;
    // Put the cursor back where the refused insertion began.
    const qsizetype cursor = m_box->cursorPosition() - (after.size() - before.size());
    m_box->setText(before);
    m_box->setCursorPosition(static_cast<int>(std::clamp<qsizetype>(cursor, 0, before.size())));
}
