#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// The typing rules of one edit box, applied to what the user types or pastes and never to a
// text the program puts in: an edit is undone when it would make the text longer than both the
// box's maximum and the text before it, or when it adds a character the box refuses (anything
// but 0 to 9 in a digits box; in every box a comma, which would split the value in the format
// message, and a character without an 8-bit form). Deleting always works, so a long or odd
// text shown by the program stays whole and can still be shortened.
class EntryFilter : public QObject {
    Q_OBJECT

public:
    // Attaches to the box, which owns the filter.
    EntryFilter(QLineEdit* box, int maxChars, bool digitsOnly);

    // Whether the edit that turned before into after is kept.
    static bool Accepts(const QString& before, const QString& after, int maxChars, bool digitsOnly);

private:
    void OnTextEdited(const QString& after);

    QLineEdit* m_box;
    int m_maxChars;
    bool m_digitsOnly;
    QString m_accepted; // the box's text before the edit in progress
};
