#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts for people made by the standard-C++ core (the format rooms and the transfer room), kept
// translatable without Qt.
//
// A source text is marked where it is written, with a context that groups it for translators:
//   PELORIN_TEXT("Problems", "%1 is empty: write a number, digits 0 to 9.")
// gives a TextSource for a CoreText; PELORIN_NOOP("Values", "Index") marks a plain string (a
// label or a word in a table) that stays a const char*. lupdate is told to read both as
// QT_TRANSLATE_NOOP, so the marked texts land in the .ts files; the Qt front ends translate them
// (translations/TranslatedText.h), and English() is the text as shown untranslated.
//
// A text with a count is marked with its English plural and singular, the count as %n:
//   PELORIN_COUNTED("Problems", "%n characters", "%n character")
// lupdate reads it as QT_TRANSLATE_N_NOOP3 (the singular is the entry's comment), so every
// catalogue gives the text in each of its language's plural forms; CoreText::Counted fills it.
//
// Sources are UTF-8 (ASCII but for a few marks); the literal parts of a text (values, numbers,
// frame bytes in their display form) are the format's 8-bit text, or UTF-8 where they come from
// the system (Utf8Literal), and are never translated. English() gives the literal parts' bytes as
// they are.

struct TextSource {
    const char* context;
    const char* source;
    const char* one = nullptr; // a counted text's English singular
};

#define PELORIN_TEXT(context, source) (TextSource{context, source})
#define PELORIN_COUNTED(context, source, one) (TextSource{context, source, one})
#define PELORIN_NOOP(context, source) source

// A source with the parts that fill its placeholders %1 to %9, each part a CoreText itself; or a
// literal.
class CoreText {
public:
    CoreText() = default;
    explicit CoreText(std::string literal) : m_literal(std::move(literal)) {}
    CoreText(TextSource source, std::vector<CoreText> parts = {})
        : m_source(source), m_parts(std::move(parts)), m_translatable(true) {}
    // A text of parts joined by a pattern that is not translated, such as "%1 %2".
    static CoreText Joined(const char* pattern, std::vector<CoreText> parts);
    // A counted source (PELORIN_COUNTED) for the count, which also fills its %n.
    static CoreText Counted(TextSource source, int count, std::vector<CoreText> parts = {});

    // What is done to the text once filled in: a line break (CR) becomes a blank, for a two-line
    // caption named in a sentence; a final full stop goes, for a sentence within a sentence. (A
    // clause has a source of its own: whether its first word keeps its capital is the language's.)
    enum class Finish { AsIs, OneLine, WithoutFinalStop };
    CoreText Finished(Finish finish) const;
    Finish FinishOf() const { return m_finish; }

    bool Translatable() const { return m_translatable; }
    bool IsLiteral() const { return m_source.source == nullptr; }
    // A literal in UTF-8 (Utf8Literal) rather than the format's 8-bit text.
    bool IsUtf8() const { return m_utf8; }
    const TextSource& Source() const { return m_source; }
    const std::string& Literal() const { return m_literal; }
    const std::vector<CoreText>& Parts() const { return m_parts; }
    bool IsCounted() const { return m_source.one != nullptr; }
    int Count() const { return m_count; }

    std::string English() const;
    bool empty() const { return IsLiteral() && m_literal.empty(); }

private:
    friend CoreText Utf8Literal(std::string text);

    TextSource m_source{nullptr, nullptr};
    std::string m_literal;
    std::vector<CoreText> m_parts;
    bool m_translatable = false;
    int m_count = 0;
    bool m_utf8 = false;
    Finish m_finish = Finish::AsIs;
};

// A literal part: a value, a name or frame bytes, shown as it stands (a format's numbers:
// format/FormatNumber.h).
CoreText Literal(std::string text);
// A literal part in UTF-8, shown as it stands: words that come from outside in the user's
// language, such as the system's reason for a failure, which 8-bit text could not hold.
CoreText Utf8Literal(std::string text);

// The filled-in text as a CoreText's finish leaves it.
std::string FinishText(std::string text, CoreText::Finish finish);

// The pattern with %1 to %9 replaced by the parts, in one pass (a part's own "%1" stays); a
// placeholder without a part and "%" before anything else (a count's %n) stay as they are.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& parts);
