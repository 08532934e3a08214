// Every coloured cell stays readable on a light and on a dark palette: the ruler's cells and the
// group names under them, the table's Group column and the main window's problem tint keep WCAG's
// 4.5:1 contrast between their text and their background.
#include "support/MainWindowFixture.h"
#include "support/TypeOver.h"

#include "format/DefaultFormat.h"
#include "reading/FormatGroups.h"
#include "ui/dialog/PaletteTints.h"
#include "ui/framecheck/FrameCheckDlg.h"
#include "ui/framecheck/FrameRuler.h"
#include "ui/mainwindow/PelorinDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

// Fusion's own light palette, and a dark one as dark desktop themes give it.
QPalette LightPalette() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

QPalette DarkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35), base(0x23, 0x23, 0x23), light(0xee, 0xee, 0xee);
    for (const auto& [role, colour] : {std::pair{QPalette::Window, window},
                                       {QPalette::WindowText, light},
                                       {QPalette::Base, base},
                                       {QPalette::AlternateBase, window},
                                       {QPalette::Text, light},
                                       {QPalette::Button, window},
                                       {QPalette::ButtonText, light},
                                       {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
                                       {QPalette::HighlightedText, light},
                                       {QPalette::Mid, QColor(0x50, 0x50, 0x50)}})
        dark.setColor(role, colour);
    return dark;
}

struct PaletteCase {
    const char* name;
    QPalette (*make)();
};

void PrintTo(const PaletteCase& c, std::ostream* os) {
    *os << c.name;
}

class PaletteContrast : public ::testing::TestWithParam<PaletteCase> {
protected:
    void SetUp() override {
        m_saved = QApplication::palette();
        QApplication::setPalette(GetParam().make());
    }
    void TearDown() override { QApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

TEST_P(PaletteContrast, FrameCheckCellsAndGroupNamesReadWell) {
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    // Polarity in use too, so that all seven groups are coloured.
    format.polarityIndex = "5";
    format.polarityLength = "1";
    CFrameCheckDlg dialog(format, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // Every group in a colour of its own, its name readable on it.
    QTableWidget* table = dialog.GroupTable();
    QSet<QRgb> tints;
    for (int line = 0; line < table->rowCount(); ++line) {
        const QTableWidgetItem* group = table->item(line, 0);
        SCOPED_TRACE(group->text().toStdString());
        ASSERT_EQ(group->background().style(), Qt::SolidPattern);
        tints.insert(group->background().color().rgb());
        EXPECT_GE(ContrastRatio(group->background().color(), group->foreground().color()),
                  kMinimumContrast);
    }
    EXPECT_EQ(tints.size(), 7);

    // Each cell of the ruler in its group's colour (Overcap and CenterZero share position 1) or
    // the plain base, its character readable on it; the names under the cells have the same
    // colours.
    FrameRuler* ruler = dialog.Ruler();
    const QColor base = QApplication::palette().color(QPalette::Base);
    int coloured = 0;
    for (int cell = 0; cell < static_cast<int>(ruler->Frame().size()); ++cell) {
        const FrameRuler::Colours colours = ruler->CellColours(cell);
        EXPECT_GE(ContrastRatio(colours.fill, colours.text), kMinimumContrast) << "cell " << cell;
        EXPECT_TRUE(colours.fill == base || tints.contains(colours.fill.rgb())) << "cell " << cell;
        coloured += colours.fill != base;
    }
    EXPECT_EQ(coloured, 17);
}

TEST_P(PaletteContrast, TheProblemTintReadsWellAndStandsOut) {
    CPelorinDlg window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* flagOn = qobject_cast<QLineEdit*>(window.Control(1027)); // Motion Flag On
    const QColor plain = flagOn->palette().color(QPalette::Base);
    TypeOver(flagOn, QStringLiteral("7x"));
    const QPalette marked = flagOn->palette();
    EXPECT_NE(marked.color(QPalette::Base), plain);
    EXPECT_GE(ContrastRatio(marked.color(QPalette::Base), marked.color(QPalette::Text)),
              kMinimumContrast);
}

// The desktop's theme changing while the windows are open: the tints are made again.
TEST(PaletteChange, MakesTheTintsAgainFromTheNewPalette) {
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(LightPalette());
    CPelorinDlg window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* flagOn = qobject_cast<QLineEdit*>(window.Control(1027)); // Motion Flag On
    TypeOver(flagOn, QStringLiteral("7x"));
    FormatFields format;
    format.SetFromRecord(kDefaultFormat);
    CFrameCheckDlg check(format, nullptr);
    check.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&check));

    const QPalette dark = DarkPalette();
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    EXPECT_EQ(flagOn->palette().color(QPalette::Base), ProblemTint(dark));
    EXPECT_GE(ContrastRatio(flagOn->palette().color(QPalette::Base),
                            flagOn->palette().color(QPalette::Text)),
              kMinimumContrast);
    const QTableWidgetItem* motion = check.GroupTable()->item(0, 0);
    EXPECT_EQ(motion->background().color(), GroupTint(FieldGroup::Motion, dark));
    EXPECT_GE(ContrastRatio(motion->background().color(), motion->foreground().color()),
              kMinimumContrast);
    QApplication::setPalette(saved);
}

INSTANTIATE_TEST_SUITE_P(Palettes, PaletteContrast,
                         ::testing::Values(PaletteCase{"Light", LightPalette},
                                           PaletteCase{"Dark", DarkPalette}),
                         [](const ::testing::TestParamInfo<PaletteCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ContrastRatio, FollowsWcag) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    // #777 on white is the usual example of a grey just under 4.5:1.
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
}

} // namespace
