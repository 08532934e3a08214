#include "CoreText.h"

CoreText CoreText::Joined(const char* pattern, std::vector<CoreText> parts) {
    CoreText text(TextSource{nullptr, pattern}, std::move(parts));
    text.m_translatable = false;
    return text;
}

CoreText CoreText::Counted(TextSource source, int count, std::vector<CoreText> parts) {
    CoreText text(source, std::move(parts));
    text.m_count = count;
    return text;
}

CoreText CoreText::Finished(Finish finish) const {
    CoreText text = *this;
    text.m_finish = finish;
    return text;
}

std::string CoreText::English() const {
    if (IsLiteral())
        return FinishText(m_literal, m_finish);
    std::vector<std::string> parts;
    parts.reserve(m_parts.size());
    for (const CoreText& part : m_parts)
        parts.push_back(part.English());
    std::string pattern = m_source.source;
    if (IsCounted()) {
        // English has two forms: one for 1, the other for every other count.
        pattern = m_count == 1 ? m_source.one : m_source.source;
        const std::string count = std::to_string(m_count);
        for (std::size_t at = pattern.find("%n"); at != std::string::npos;
             at = pattern.find("%n", at + count.size()))
            pattern.replace(at, 2, count);
    }
    return FinishText(FillPlaceholders(pattern, parts), m_finish);
}

std::string FinishText(std::string text, CoreText::Finish finish) {
    switch (finish) {
    case CoreText::Finish::AsIs:
        break;
    case CoreText::Finish::OneLine:
        for (char& c : text) {
            if (c == '\r')
                c = ' ';
        }
        break;
    case CoreText::Finish::WithoutFinalStop:
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        break;
    }
    return text;
}

CoreText Literal(std::string text) {
    return CoreText(std::move(text));
}

CoreText Utf8Literal(std::string text) {
    CoreText literal(std::move(text));
    literal.m_utf8 = true;
    return literal;
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& parts) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t part = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (part < parts.size()) {
                out += parts[part];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
