#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

// Replaces a line edit's text as the user would: select everything, delete, type.
inline void TypeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}
