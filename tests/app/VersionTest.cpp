#include "PelorinVersion.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(Version, ComesFromTheProjectVersion) {
    EXPECT_STREQ(PELORIN_VERSION, "1.0.0.1");
    EXPECT_STREQ(PELORIN_VERSION_COMMAS, "1, 0, 0, 1");
}

TEST(Version, WindowsResourcesCarryTheSameVersion) {
    QFile rc(QStringLiteral(PELORIN_RC_FILE));
    ASSERT_TRUE(rc.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromLatin1(rc.readAll());
    for (const char* line :
         {" FILEVERSION 1,0,0,1", " PRODUCTVERSION 1,0,0,1", "\"FileVersion\", \"1, 0, 0, 1\\0\"",
          "\"ProductVersion\", \"1, 0, 0, 1\\0\"", "128 ICON",
          "\"OriginalFilename\", \"Pelorin.EXE\\0\""}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line;
    }
    EXPECT_FALSE(text.contains(QLatin1Char('@'))) << "every placeholder is filled in";
}

} // namespace
