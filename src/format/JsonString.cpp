#include "JsonString.h"

#include "QuotedLatin1.h"

std::string JsonString(std::string_view latin1) {
    return QuotedLatin1(latin1, QuoteStyle::Json);
}
