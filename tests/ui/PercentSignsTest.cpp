// Frames, values, ports and file names holding "%1", "%2", "%" and "%%" show as they stand in
// every text of the window: each text is filled in one step, so a value is never read as a
// placeholder of the sentence it goes into.
#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "reading/FormatGroups.h"
#include "reading/FormatReading.h"
#include "reading/FrameText.h"
#include "text/Latin1Text.h"
#include "ui/dialog/StatusTexts.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/framecheck/FrameCheckLayout.h"
#include "ui/framecheck/FramePointing.h"
#include "ui/framecheck/FrameRuler.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

FormatFields Defaults() {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    return format;
}

// The standard 20-character frame with percent signs in the status, mode and weight places.
const char kFrame[] = "<LF>%1%2   %1%2%%.5kg <CR>";

TEST(PercentSigns, PointedValuesAndTheirRefusalsNameTheValuesAsTheyStand) {
    FormatFields format = Defaults();
    const PointingResult refused =
        SetPointedValues(format, {{RowOf(&FormatFields::unitsOz), "%1%2%%%xyz"}});
    EXPECT_FALSE(refused.set);
    EXPECT_EQ(refused.message, QStringLiteral("Not set: Units oz takes at most 9 characters, and "
                                              "\"%1%2%%%xyz\" has 10."));
    const PointingResult set = SetPointedValues(
        format, {{RowOf(&FormatFields::unitsKg), "%1"}, {RowOf(&FormatFields::unitsLb), "%%"}});
    EXPECT_EQ(set.message, QStringLiteral("Set Units kg to \"%1\" and Units lb to \"%%\"."));
}

TEST(PercentSigns, StatusLinesNameThePortAndFileAsGiven) {
    const QTime at(9, 5, 7);
    EXPECT_EQ(WakingStatus(QStringLiteral("%2%1"), 3),
              QStringLiteral("Waking the display on %2%1 (3 wake codes sent)."));
    EXPECT_EQ(SentStatus(QStringLiteral("%1"), at),
              QStringLiteral("Sent to %1 at 09:05:07: the display confirmed the format."));
    EXPECT_EQ(OpenedStatus(QStringLiteral("%2 %%.mv4"), at),
              QStringLiteral("Opened %2 %%.mv4 at 09:05:07."));
    EXPECT_EQ(CellDescription("\n%", 1), QStringLiteral("Position 1: '%', code 37 (hex 25)"));
}

TEST(PercentSigns, FrameCheckShowsTheFrameTheReadingAndThePointingAsTheyStand) {
    CFrameCheckDlg dialog(Defaults(), nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.FrameEntry()->setText(QString::fromLatin1(kFrame) + QStringLiteral("%1"));
    auto* info = static_cast<QLabel*>(dialog.Control(kFrameInfo));
    EXPECT_EQ(info->text(),
              QStringLiteral("A frame of 20 characters; left out: 0 before it, 2 after it."));

    // The problems hold the frame's characters, the weight's among them.
    const std::string bytes = ParseFrameText(std::string(kFrame) + "%1").bytes;
    const FormatReading reading = ReadFormat(Defaults(), std::string_view(bytes));
    QStringList expected;
    for (const Problem& problem : reading.problems)
        expected << FromLatin1Text(
            (problem.subject.empty() ? "" : problem.subject.English() + ": ") +
            problem.message.English());
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(expected.join(QLatin1Char('\n')).contains(QStringLiteral("%1%2%%.5")));
    QStringList shown;
    for (int i = 0; i < dialog.ProblemList()->count(); ++i)
        shown << dialog.ProblemList()->item(i)->text();
    EXPECT_EQ(shown, expected);

    // The weight's ten places as a unit text: longer than the box, and named as they are.
    dialog.Ruler()->Select(6, 10);
    dialog.UseTextFor(RowOf(&FormatFields::unitsOz));
    EXPECT_EQ(dialog.StatusLine()->text(),
              QString::fromLatin1("Not set: Units oz takes at most 9 characters, and "
                                  "\"\xB7\xB7%1%2%%.5\" has 10."));
    dialog.Ruler()->Select(1, 1);
    EXPECT_EQ(dialog.StatusLine()->text(), QStringLiteral("Position 1: '%', code 37 (hex 25)"));
}

} // namespace
