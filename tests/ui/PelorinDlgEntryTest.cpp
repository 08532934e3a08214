// The main window's values, row by row over the field table: what it shows on opening, what
// each box takes when typed, and how read-back stops at an over-long text.
#include "support/MainWindowFixture.h"
#include "support/ModalDriver.h"

#include "format/DefaultFormat.h"
#include "format/FieldTable.h"
#include "ui/dialog/ApplicationName.h"
#include "ui/dialog/EntryValidator.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

#include <cctype>
#include <string>
#include <vector>

namespace {

std::string RowName(const FieldRow& row) {
    std::string name = std::string(GroupCaption(row.group)) + row.label;
    std::string clean;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            clean += c;
    }
    return clean;
}

std::string ParamName(const ::testing::TestParamInfo<std::size_t>& info) {
    return RowName(kFieldTable[info.param]);
}

std::vector<std::size_t> Rows(bool texts) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < kFieldTable.size(); ++i) {
        if (kFieldTable[i].IsFlag() != texts)
            rows.push_back(i);
    }
    return rows;
}

FormatFields Defaults() {
    FormatFields defaults;
    defaults.SetFromRecord(kDefaultFormat);
    return defaults;
}

class EachRow : public MainWindowTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    const FieldRow& row() const { return kFieldTable[GetParam()]; }
    const FormatFields m_defaults = Defaults();
    QLineEdit* box() const { return Box(row().control); }
};

class EachTextRow : public EachRow {
protected:
    static void Paste(QLineEdit* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
};
class EachFlagRow : public EachRow {};

TEST_P(EachTextRow, ShowsItsDefaultOnOpening) {
    EXPECT_EQ(box()->text(), QString::fromLatin1((m_defaults.*row().text).c_str()));
    EXPECT_EQ(window->Fields().*row().text, m_defaults.*row().text);
}

TEST_P(EachFlagRow, ShowsItsDefaultOnOpening) {
    EXPECT_EQ(Check(row().flag)->isChecked(), m_defaults.*row().flag == 1);
    EXPECT_EQ(window->Fields().*row().flag, m_defaults.*row().flag);
}

TEST_P(EachTextRow, TypingStopsAtTheMaximum) {
    const QString digits = QStringLiteral("1234567890");
    TypeOver(box(), digits);
    EXPECT_EQ(box()->text(), digits.left(row().maxChars));
}

TEST_P(EachTextRow, TakesLettersOnlyWhenNotDigitsOnly) {
    TypeOver(box(), QStringLiteral("x"));
    const bool digitsOnly = row().entry == FieldEntry::Digits;
    EXPECT_EQ(box()->text(), digitsOnly ? QString() : QStringLiteral("x"));
}

TEST_P(EachTextRow, RefusedKeyLeavesTextAndSelection) {
    TypeOver(box(), QStringLiteral("1"));
    box()->selectAll();
    TypeChar(box(), QLatin1Char(','));
    TypeChar(box(), QChar(0));
    TypeChar(box(), QChar(0x20AC)); // the euro sign
    TypeChar(box(), QChar(0x0416)); // a Cyrillic letter
    EXPECT_EQ(box()->text(), QStringLiteral("1"));
    EXPECT_EQ(box()->selectedText(), QStringLiteral("1"));
}

TEST_P(EachTextRow, PasteInsertsWhatFitsUnlessItHoldsARefusedCharacter) {
    TypeOver(box(), QString());
    Paste(box(), QStringLiteral("1234567890"));
    EXPECT_EQ(box()->text(), QStringLiteral("1234567890").left(row().maxChars));

    TypeOver(box(), QString());
    const QString refused[] = {QStringLiteral("1,2"), QStringLiteral("1") + QChar(0),
                               QStringLiteral("1") + QChar(0x20AC), QStringLiteral("1x")};
    for (const QString& pasted : refused) {
        Paste(box(), pasted);
        const bool takesLetters = row().entry != FieldEntry::Digits && pasted.endsWith('x');
        EXPECT_EQ(box()->text(), takesLetters ? pasted.left(row().maxChars) : QString())
            << pasted.toStdString();
    }
}

TEST_P(EachTextRow, ShownTextOfAnyLengthStaysWholeAndEditable) {
    const std::string odd = "ab,cd EFGHIJ"; // letters, a comma, 12 characters
    window->Fields().*row().text = odd;
    window->UpdateData(false);
    EXPECT_EQ(box()->text(), QString::fromLatin1(odd.c_str()));

    box()->setFocus();
    box()->end(false);
    QTest::keyClicks(box(), QStringLiteral("7"));
    EXPECT_EQ(box()->text(), QString::fromLatin1(odd.c_str())) << "longer than its maximum";
    QTest::keyClick(box(), Qt::Key_Backspace);
    const QString shortened = QString::fromLatin1(odd.substr(0, odd.size() - 1).c_str());
    EXPECT_EQ(box()->text(), shortened);

    // Over a selection inside it, only what fits under the maximum goes in; nothing fits while
    // more than the maximum is left.
    box()->setSelection(1, 2);
    QTest::keyClicks(box(), QStringLiteral("7"));
    EXPECT_EQ(box()->text(), shortened);
    EXPECT_EQ(box()->selectedText(), shortened.mid(1, 2));
    box()->setSelection(0, static_cast<int>(shortened.size()) - row().maxChars + 1);
    Paste(box(), QStringLiteral("789"));
    EXPECT_EQ(box()->text(), QStringLiteral("7") + shortened.right(row().maxChars - 1));
}

TEST_P(EachTextRow, ReadBackStopsAtTheFirstOverLongBox) {
    // Every box gets a new value, this row's box one that is one character too long.
    const std::string tooLong(static_cast<std::size_t>(row().maxChars) + 1, '5');
    for (const FieldRow& other : kFieldTable) {
        if (other.IsFlag())
            Check(other.flag)->setChecked(m_defaults.*other.flag == 0);
        else
            ShowEntryText(Box(other.control), QStringLiteral("9"));
    }
    ShowEntryText(box(), QString::fromLatin1(tooLong.c_str()));

    QString message, caption;
    RescueTimer rescue;
    WhenModal<QMessageBox>([&](QMessageBox* box) {
        message = box->text();
        caption = box->windowTitle();
        box->accept();
    });
    EXPECT_FALSE(window->UpdateData(true));

    EXPECT_EQ(message,
              row().maxChars == 1
                  ? QStringLiteral("Enter no more than 1 character.")
                  : QStringLiteral("Enter no more than %1 characters.").arg(row().maxChars));
    EXPECT_EQ(caption, ApplicationName());
    // The focus returns with the window's activation once the message has gone (done here by
    // hand, as no window manager runs under the offscreen platform).
    EXPECT_EQ(window->focusWidget(), box());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), box());
    EXPECT_EQ(box()->selectedText(), box()->text());

    bool taken = true; // rows up to and including the failing one
    for (const FieldRow& other : kFieldTable) {
        SCOPED_TRACE(RowName(other));
        if (other.IsFlag()) {
            EXPECT_EQ(window->Fields().*other.flag,
                      taken ? (m_defaults.*other.flag == 0 ? 1 : 0) : m_defaults.*other.flag);
        } else if (other.control == row().control) {
            EXPECT_EQ(window->Fields().*other.text, tooLong);
            taken = false;
        } else {
            EXPECT_EQ(window->Fields().*other.text, taken ? "9" : m_defaults.*other.text);
        }
    }
}

TEST_P(EachTextRow, EnterInTheBoxQuits) {
    TypeOver(box(), QStringLiteral("2"));
    // Enter opening some other dialog instead would otherwise hang the run.
    RescueTimer rescue(1000);
    ChangesAnswer discard(QStringLiteral("&Discard")); // asked unless the box held "2" already
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(window->Fields().*row().text, "2");
}

INSTANTIATE_TEST_SUITE_P(Fields, EachTextRow, ::testing::ValuesIn(Rows(true)), ParamName);
INSTANTIATE_TEST_SUITE_P(Fields, EachFlagRow, ::testing::ValuesIn(Rows(false)), ParamName);

TEST_F(MainWindowTest, RefusedKeyInTheFreshWindowKeepsTheSelectionForTheNextKeys) {
    QLineEdit* motionIndex = Box(&FormatFields::motionIndex);
    ASSERT_EQ(QApplication::focusWidget(), motionIndex);
    ASSERT_EQ(motionIndex->selectedText(), QStringLiteral("4"));
    QTest::keyClicks(motionIndex, QStringLiteral("x12"));
    EXPECT_EQ(motionIndex->text(), QStringLiteral("12"));
}

TEST_F(MainWindowTest, QuitWithAnOverLongTextKeepsTheWindowOpen) {
    // As File, Open can leave it: 12 characters in Units lb, whose maximum is 9.
    window->Fields().unitsLb = "lb-too-long!";
    window->UpdateData(false);
    QString message;
    RescueTimer rescue;
    // The values differ from the built-in format: first the question, then the length message.
    QString question;
    WhenModal<QMessageBox>([&](QMessageBox* asking) {
        question = asking->text();
        WhenModal<QMessageBox>(
            [&](QMessageBox* box) {
                message = box->text();
                box->accept();
            },
            asking);
        Press(asking, QStringLiteral("&Discard"));
    });
    QTest::keyClick(Box(&FormatFields::motionIndex), Qt::Key_Return);
    EXPECT_EQ(question, kChangesQuestion);
    EXPECT_EQ(message, QStringLiteral("Enter no more than 9 characters."));
    EXPECT_TRUE(window->isVisible());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), Box(&FormatFields::unitsLb));
    EXPECT_EQ(Box(&FormatFields::unitsLb)->selectedText(), QStringLiteral("lb-too-long!"));

    // Shortened to its maximum, the same Quit ends the window.
    ChangesAnswer discard(QStringLiteral("&Discard"));
    Box(&FormatFields::unitsLb)->end(false);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(Box(&FormatFields::unitsLb), Qt::Key_Backspace);
    QTest::keyClick(Box(&FormatFields::unitsLb), Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->Fields().unitsLb, "lb-too-lo");
}

} // namespace
