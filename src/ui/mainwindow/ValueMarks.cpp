#include "ui/mainwindow/ValueMarks.h"

#include "format/FieldTable.h"
#include "reading/FormatProblems.h"
#include "reading/FormatView.h"
#include "reading/ValueMeaning.h"
#include "translations/TranslatedText.h"
#include "ui/dialog/PaletteTints.h"

#include <QLineEdit>
#include <QPalette>

#include <vector>

void MarkValueBoxes(const FormatFields& values, const std::function<QWidget*(int)>& control) {
    const FormatView view(values);
    std::vector<std::vector<const Problem*>> byRow(kFieldCount);
    const std::vector<Problem> problems = FormatProblems(view);
    for (const Problem& problem : problems) {
        for (const std::size_t row : problem.rows)
            byRow[row].push_back(&problem);
    }
    for (std::size_t row = 0; row < kFieldCount; ++row) {
        QWidget* widget = control(kFieldTable[row].control);
        QString tip = Translated(DescribeValue(view, row));
        for (const Problem* problem : byRow[row])
            tip += QLatin1Char('\n') + Translated(problem->message);
        widget->setToolTip(tip);
        // Assistive tools say the name already; the rest of the tip is what they describe.
        const QString named = Translated(FieldNameText(row)) + QStringLiteral(": ");
        widget->setAccessibleDescription(tip.startsWith(named) ? tip.mid(named.size()) : tip);
        if (qobject_cast<QLineEdit*>(widget)) {
            QPalette palette;
            if (!byRow[row].empty()) {
                const QColor tint = ProblemTint(palette);
                palette.setColor(QPalette::Base, tint);
                palette.setColor(QPalette::Text, TextColourOn(tint, palette));
            }
            widget->setPalette(palette);
        }
    }
}
