#pragma once

#include <QString>
#include <QValidator>

#include <optional>

class QLineEdit;
struct FieldRow;

// The typing rules of one edit box. An edit may add no character the box refuses (anything but
// 0 to 9 in a digits box; in every box a comma, which would split the value in the format
// message, a NUL, which would end the text in a file, and a character without an 8-bit form),
// and it inserts no more than fits under the box's maximum: a paste too long is cut to what
// fits, and a key for which nothing fits is refused. Deleting always works, so a long or odd text
// shown by the program stays whole and can still be shortened.
//
// The rules judge an edit before Qt applies it, so a refused edit changes nothing: not the text,
// the selection, the cursor nor the undo history.

// What an accepted edit leaves in the box.
struct EntryEdit {
    QString text;
    int cursor;
};

// Judges the edit that turned before into after, with the cursor at cursor (just past what was
// inserted, when anything was): the edit as kept, or nothing when it is refused.
std::optional<EntryEdit> JudgeEntryEdit(const QString& before, const QString& after, int cursor,
                                        int maxChars, bool digitsOnly);

// The rules as the box's validator, judging each change against the last text the box held.
class EntryValidator : public QValidator {
    Q_OBJECT

public:
    // Attaches to the box, which owns the validator.
    EntryValidator(QLineEdit* box, int maxChars, bool digitsOnly);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* m_box;
    int m_maxChars;
    bool m_digitsOnly;
    QString m_accepted; // the box's text before the edit being judged
};

// Gives the box the typing rules of its row of the field table.
void AttachEntryRules(QLineEdit* box, const FieldRow& row);

// Puts the program's own text into the box whole, past its typing rules.
void ShowEntryText(QLineEdit* box, const QString& text);
