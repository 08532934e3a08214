// Access keys given to a menu's captions, and captions as they are said.
#include "ui/dialog/AccessKeys.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessKeys, EachCaptionGetsAFreeKeyWordStartsFirst) {
    const struct {
        QStringList captions;
        QStringList marked;
    } cases[] = {
        {{"Motion", "Mode", "Overcap", "Units"}, {"&Motion", "M&ode", "O&vercap", "&Units"}},
        // A later word's start before any letter inside the first word.
        {{"Motion Flag On", "Motion Flag Off"}, {"&Motion Flag On", "Motion &Flag Off"}},
        // Case does not make a key of its own; digits count as letters.
        {{"t", "T", "2 t"}, {"&t", "T", "&2 t"}},
        // An ampersand of the caption stays one.
        {{"Gross & Net"}, {"&Gross && Net"}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithAccessKeys(c.captions), c.marked) << c.captions.join('|').toStdString();
}

TEST(AccessKeys, CaptionsAreSaidWithoutTheirMarks) {
    const struct {
        const char* caption;
        const char* said;
    } cases[] = {
        {"P&roblems:", "Problems:"}, {"&Port:", "Port:"}, {"A && B", "A & B"},
        {"Plain", "Plain"},          {"End&", "End&"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutAccessKeys(QString::fromLatin1(c.caption)), QString::fromLatin1(c.said));
}

} // namespace
