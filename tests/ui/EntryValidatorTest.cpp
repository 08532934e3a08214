#include "ui/dialog/EntryValidator.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

struct EditCase {
    const char* name;
    QString before;
    QString after;
    int cursor;
    int maxChars;
    bool digitsOnly;
    std::optional<QString> kept; // nothing when the edit is refused
    int keptCursor;              // where the cursor ends when the edit is cut to fit
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryRule : public ::testing::TestWithParam<EditCase> {};

TEST_P(EntryRule, KeepsCutsOrRefusesTheEdit) {
    const EditCase& c = GetParam();
    const std::optional<EntryEdit> edit =
        JudgeEntryEdit(c.before, c.after, c.cursor, c.maxChars, c.digitsOnly);
    ASSERT_EQ(edit.has_value(), c.kept.has_value());
    if (!edit)
        return;
    EXPECT_EQ(edit->text, *c.kept);
    EXPECT_EQ(edit->cursor, c.kept == c.after ? c.cursor : c.keptCursor);
}

const QString kEuro = QString(QChar(0x20AC));
const QString kNul = QString(QChar(0));
const std::nullopt_t kRefused = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Edits, EntryRule,
    ::testing::Values(
        EditCase{"DigitIntoDigits", "1", "12", 2, 2, true, QString("12"), 0},
        EditCase{"LetterIntoDigits", "1", "1a", 2, 2, true, kRefused, 0},
        EditCase{"SpaceIntoDigits", "1", "1 ", 2, 2, true, kRefused, 0},
        EditCase{"MinusIntoDigits", "", "-", 1, 2, true, kRefused, 0},
        EditCase{"LetterIntoAny", "7", "7x", 2, 6, false, QString("7x"), 0},
        EditCase{"SpaceIntoAny", "lb", "lb ", 3, 9, false, QString("lb "), 0},
        EditCase{"PastTheMaximum", "12", "123", 3, 2, true, kRefused, 0},
        EditCase{"UpToTheMaximum", "12345", "123456", 6, 6, true, QString("123456"), 0},
        EditCase{"CommaInAny", "7", "7,", 2, 6, false, kRefused, 0},
        EditCase{"CommaInDigits", "7", "7,", 2, 6, true, kRefused, 0},
        EditCase{"NulInAny", "7", "7" + kNul, 2, 6, false, kRefused, 0},
        EditCase{"NoEightBitForm", "kg", "kg" + kEuro, 3, 9, false, kRefused, 0},
        EditCase{"LatinOneAccent", "kg", QStringLiteral("kg\u00E9"), 3, 9, false,
                 QStringLiteral("kg\u00E9"), 0},
        // Pastes: cut to the room left, unless they hold a refused character anywhere.
        EditCase{"PasteCutToFit", "", "123", 3, 2, true, QString("12"), 2},
        EditCase{"PasteCutWhereItGoes", "lb ", "lbxxxxxxxxlb ", 10, 9, false, QString("lbxxxxlb "),
                 6},
        EditCase{"PasteWithCommaPastTheRoom", "", "12345678,0", 10, 9, false, kRefused, 0},
        EditCase{"PasteWithNul", "", "1" + kNul + "2", 3, 9, false, kRefused, 0},
        EditCase{"PasteOverSelection", "123456", "19", 2, 6, true, QString("19"), 0},
        EditCase{"PasteWithLetterOverSelection", "123456", "1x", 2, 6, true, kRefused, 0},
        // Texts the program put in, longer than the maximum or with refused characters.
        EditCase{"DeleteFromLongText", "abcdefghijkl", "abcdefghijk", 11, 9, false,
                 QString("abcdefghijk"), 0},
        EditCase{"DeleteForwardInLongText", "abcdefghijkl", "bcdefghijkl", 0, 9, false,
                 QString("bcdefghijkl"), 0},
        EditCase{"TypeIntoLongText", "abcdefghijkl", "abcdefghijklm", 13, 9, false, kRefused, 0},
        EditCase{"TypeOverSelectionInLongText", "abcdefghijkl", "Xcdefghijkl", 1, 9, false,
                 kRefused, 0},
        EditCase{"PasteOverSelectionInLongText", "abcdefghijkl", "WXYZefghijkl", 4, 9, false,
                 QString("Wefghijkl"), 1},
        EditCase{"DigitBesideShownLetters", "ab", "ab1", 3, 6, true, QString("ab1"), 0},
        EditCase{"DeleteCommaShownByProgram", "1,2", "12", 1, 6, false, QString("12"), 0},
        EditCase{"LetterLikeItsNeighbour", "a1", "aa1", 1, 6, true, kRefused, 0},
        EditCase{"CommaLikeItsNeighbour", "a,b", "a,,b", 3, 6, false, kRefused, 0}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// A box with the rules attached, typed into with real key events and pasted into from the
// clipboard.
class EntryRulesOnBox : public ::testing::Test {
protected:
    void SetUp() override { box.show(); }
    void Attach(int maxChars, bool digitsOnly) {
        box.setValidator(new EntryValidator(&box, maxChars, digitsOnly));
    }
    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }
    // Types one character, also one that has no key of its own on a keyboard.
    void TypeChar(QChar c) {
        QTest::sendKeyEvent(QTest::Click, &box, static_cast<Qt::Key>(c.unicode()), QString(c),
                            Qt::NoModifier);
    }
    void Undo() { QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier); }

    QLineEdit box;
};

TEST_F(EntryRulesOnBox, RefusedKeyChangesNeitherTextNorSelectionNorUndo) {
    Attach(2, true);
    for (QChar refused : {QChar('x'), QChar(','), QChar(0x20AC), QChar(0)}) {
        SCOPED_TRACE(refused.unicode());
        ShowEntryText(&box, QStringLiteral("4"));
        box.selectAll();
        QTest::keyClicks(&box, "7"); // something to undo
        box.selectAll();

        TypeChar(refused);
        EXPECT_EQ(box.text(), QStringLiteral("7"));
        EXPECT_EQ(box.selectedText(), QStringLiteral("7"));
        QTest::keyClicks(&box, "12");
        EXPECT_EQ(box.text(), QStringLiteral("12"));
        Undo();
        Undo();
        EXPECT_EQ(box.text(), QStringLiteral("4"));
    }
}

TEST_F(EntryRulesOnBox, KeyPastTheMaximumLeavesTheCursorAndUndo) {
    Attach(2, true);
    QTest::keyClicks(&box, "12");
    box.setCursorPosition(1);
    QTest::keyClicks(&box, "3");
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    EXPECT_EQ(box.cursorPosition(), 1);
    EXPECT_FALSE(box.hasSelectedText());
    Undo();
    EXPECT_EQ(box.text(), QString());
}

TEST_F(EntryRulesOnBox, PasteInsertsWhatFitsOrNothingWhenItHoldsARefusedCharacter) {
    const struct {
        const char* name;
        int maxChars;
        bool digitsOnly;
        QString shown;
        QString pasted;
        QString result;
    } cases[] = {
        {"longer than the room", 9, false, "", "ABCDEFGHIJK", "ABCDEFGHI"},
        {"longer than the room, after text", 6, false, "77", "123456", "771234"},
        {"comma", 6, false, "7", "1,2", "7"},
        {"comma past the room", 6, false, "7", "12345,", "7"},
        {"NUL", 6, false, "7", QStringLiteral("1") + QChar(0) + QStringLiteral("2"), "7"},
        {"no 8-bit form", 6, false, "7", "1" + kEuro, "7"},
        {"letter into digits", 6, true, "7", "12a", "7"},
        {"fits", 6, false, "7", "12345", "712345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        delete box.validator();
        Attach(c.maxChars, c.digitsOnly);
        ShowEntryText(&box, c.shown);
        box.end(false);
        Paste(c.pasted);
        EXPECT_EQ(box.text(), c.result);
        EXPECT_EQ(box.cursorPosition(), c.result.size());
    }
}

TEST_F(EntryRulesOnBox, ShownTextStaysWholeAndTakesOnlyWhatFitsUnderTheMaximum) {
    Attach(2, true);
    ShowEntryText(&box, QStringLiteral("ab,cdefg"));
    EXPECT_EQ(box.text(), QStringLiteral("ab,cdefg"));
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("ab,cdef"));
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.text(), QStringLiteral("ab,cdef"));
    // Undo brings the longer text back, as a plain box does, and the rules still hold after it.
    Undo();
    EXPECT_EQ(box.text(), QStringLiteral("ab,cdefg"));
    box.end(false);
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.text(), QStringLiteral("ab,cdefg"));

    // Over a selection that leaves more than the maximum, nothing fits: the key is refused and
    // the selection stays.
    box.setSelection(1, 4);
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.text(), QStringLiteral("ab,cdefg"));
    EXPECT_EQ(box.selectedText(), QStringLiteral("b,cd"));
    // Leaving one character, one of the pasted digits fits.
    box.setSelection(0, 7);
    Paste(QStringLiteral("345"));
    EXPECT_EQ(box.text(), QStringLiteral("3g"));
    EXPECT_EQ(box.cursorPosition(), 1);
}

} // namespace
