#include "translations/TranslatedText.h"

#include <gtest/gtest.h>

namespace {

// Literal parts reach the QString whole: the format's 8-bit text as Latin-1, the system's words
// as UTF-8, whatever their language.
TEST(TranslatedText, LiteralPartsArriveWholeInTheirOwnEncoding) {
    const QString reason = QString::fromUtf8("Нет такого файла или каталога");
    const CoreText text(PELORIN_TEXT("OpenFailure", "Cannot open %1: %2."),
                        {Literal("/dev/tty\xE9"), Utf8Literal(reason.toStdString())});
    EXPECT_EQ(Translated(text), QString::fromUtf8("Cannot open /dev/tty\u00E9: ") + reason + ".");
    EXPECT_EQ(Translated(Utf8Literal("Urządzenie lub zasoby zajęte.")
                             .Finished(CoreText::Finish::WithoutFinalStop)),
              QString::fromUtf8("Urządzenie lub zasoby zajęte"));
    EXPECT_EQ(Translated(Literal("\xB5g")), QString::fromUtf8("µg"));
}

} // namespace
