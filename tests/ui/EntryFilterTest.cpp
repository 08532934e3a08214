#include "ui/EntryFilter.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct EditCase {
    const char* name;
    QString before;
    QString after;
    int maxChars;
    bool digitsOnly;
    bool accepted;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryRule : public ::testing::TestWithParam<EditCase> {};

TEST_P(EntryRule, KeepsOrUndoesTheEdit) {
    const EditCase& c = GetParam();
    EXPECT_EQ(EntryFilter::Accepts(c.before, c.after, c.maxChars, c.digitsOnly), c.accepted);
}

const QString kEuro = QString(QChar(0x20AC));

INSTANTIATE_TEST_SUITE_P(
    Edits, EntryRule,
    ::testing::Values(
        EditCase{"DigitIntoDigits", "1", "12", 2, true, true},
        EditCase{"LetterIntoDigits", "1", "1a", 2, true, false},
        EditCase{"SpaceIntoDigits", "1", "1 ", 2, true, false},
        EditCase{"MinusIntoDigits", "", "-", 2, true, false},
        EditCase{"LetterIntoAny", "7", "7x", 6, false, true},
        EditCase{"SpaceIntoAny", "lb", "lb ", 9, false, true},
        EditCase{"PastOfMaximum", "12", "123", 2, true, false},
        EditCase{"UpToMaximum", "12345", "123456", 6, true, true},
        EditCase{"CommaInAny", "7", "7,", 6, false, false},
        EditCase{"CommaInDigits", "7", "7,", 6, true, false},
        EditCase{"NoEightBitForm", "kg", "kg" + kEuro, 9, false, false},
        EditCase{"LatinOneAccent", "kg", QStringLiteral("kg\u00E9"), 9, false, true},
        // Texts the program put in, longer than the maximum or with refused characters.
        EditCase{"DeleteFromLongText", "abcdefghijkl", "abcdefghijk", 9, false, true},
        EditCase{"TypeIntoLongText", "abcdefghijkl", "abcdefghijklm", 9, false, false},
        EditCase{"ReplaceInLongText", "abcdefghijkl", "Xcdefghijkl", 9, false, true},
        EditCase{"DigitBesideShownLetters", "ab", "ab1", 6, true, true},
        EditCase{"DeleteCommaShownByProgram", "1,2", "12", 6, false, true},
        EditCase{"LetterLikeItsNeighbour", "a1", "aa1", 6, true, false},
        EditCase{"PasteOverSelection", "123456", "19", 6, true, true},
        EditCase{"PasteWithLetterOverSelection", "123456", "1x", 6, true, false}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

class EntryFilterOnBox : public ::testing::Test {
protected:
    void SetUp() override { box.show(); }
    void Attach(int maxChars, bool digitsOnly) { new EntryFilter(&box, maxChars, digitsOnly); }

    QLineEdit box;
};

TEST_F(EntryFilterOnBox, TypingStopsAtTheMaximumAndRefusesNonDigits) {
    Attach(2, true);
    QTest::keyClicks(&box, "1a2-3");
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    EXPECT_EQ(box.cursorPosition(), 2);
}

TEST_F(EntryFilterOnBox, RefusedKeyLeavesTheCursorWhereItWas) {
    Attach(6, false);
    box.setText(QStringLiteral("abc"));
    box.setCursorPosition(1);
    QTest::keyClicks(&box, ",");
    EXPECT_EQ(box.text(), QStringLiteral("abc"));
    EXPECT_EQ(box.cursorPosition(), 1);
    QTest::keyClicks(&box, "X");
    EXPECT_EQ(box.text(), QStringLiteral("aXbc"));
}

TEST_F(EntryFilterOnBox, PasteIsFilteredLikeTyping) {
    Attach(6, false);
    box.setText(QStringLiteral("7"));
    box.end(false);
    QApplication::clipboard()->setText(QStringLiteral("1,2"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("7"));
    QApplication::clipboard()->setText(QStringLiteral("123456"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("7"));
    QApplication::clipboard()->setText(QStringLiteral("12345"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("712345"));
}

TEST_F(EntryFilterOnBox, TextSetByTheProgramStaysWholeAndCanBeShortened) {
    Attach(2, true);
    box.setText(QStringLiteral("ab,cdefg"));
    EXPECT_EQ(box.text(), QStringLiteral("ab,cdefg"));
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("ab,cdef"));
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.text(), QStringLiteral("ab,cdef"));
    // Once the text is within the maximum, typing works up to it again.
    box.selectAll();
    QTest::keyClicks(&box, "4");
    EXPECT_EQ(box.text(), QStringLiteral("4"));
}

} // namespace
