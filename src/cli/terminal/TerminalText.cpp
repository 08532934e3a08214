#include "cli/terminal/TerminalText.h"

#include "format/QuotedLatin1.h"

std::string QuotedText(std::string_view latin1) {
    return QuotedLatin1(latin1, QuoteStyle::Terminal);
}
