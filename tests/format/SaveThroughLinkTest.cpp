// Saving through a symbolic link writes the file the link names and leaves the link as it is.
#include "FormatFileFixture.h"

#include "format/FormatFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST_F(FormatFile, SaveThroughADanglingLinkCreatesTheFileItNames) {
    fs::create_directory(folder_ / "links");
    fs::create_directory(folder_ / "real");
    const struct {
        const char* name;
        fs::path link;
        fs::path linkText;
        fs::path created;
    } cases[] = {
        {"absolute", folder_ / "links" / "absolute.mv4", folder_ / "real" / "a.mv4",
         folder_ / "real" / "a.mv4"},
        // Read from the folder that holds the link, not from the current folder.
        {"relative", folder_ / "links" / "relative.mv4", "../real/r.mv4",
         folder_ / "real" / "r.mv4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_symlink(c.linkText, c.link);

        const std::error_code error = WriteFormatFile(c.link, "new\n");

        ASSERT_FALSE(error) << error.message();
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(fs::read_symlink(c.link), c.linkText);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.created)));
        EXPECT_EQ(Load(c.created), "new\r\n");
    }
    EXPECT_EQ(Entries(folder_ / "real"), (std::set<std::string>{"a.mv4", "r.mv4"}));
    EXPECT_EQ(Entries(folder_ / "links"), (std::set<std::string>{"absolute.mv4", "relative.mv4"}));
}

TEST_F(FormatFile, SaveThroughAChainOfLinksWritesTheLastNamedFile) {
    Store(folder_ / "real.mv4", "old");
    fs::create_symlink("real.mv4", folder_ / "second.mv4");
    fs::create_symlink(folder_ / "second.mv4", folder_ / "first.mv4");

    ASSERT_FALSE(WriteFormatFile(folder_ / "first.mv4", "new\n"));

    EXPECT_EQ(Load(folder_ / "real.mv4"), "new\r\n");
    EXPECT_EQ(fs::read_symlink(folder_ / "first.mv4"), folder_ / "second.mv4");
    EXPECT_EQ(fs::read_symlink(folder_ / "second.mv4"), "real.mv4");
    EXPECT_EQ(Entries(folder_), (std::set<std::string>{"first.mv4", "real.mv4", "second.mv4"}));
}

TEST_F(FormatFile, LinkLoopFailsWithTheSystemsReasonAndStaysAsItWas) {
    fs::create_symlink("self.mv4", folder_ / "self.mv4");
    fs::create_symlink("b.mv4", folder_ / "a.mv4");
    fs::create_symlink("a.mv4", folder_ / "b.mv4");
    const std::set<std::string> before = Entries(folder_);

    for (const char* name : {"self.mv4", "a.mv4"}) {
        SCOPED_TRACE(name);
        const std::error_code saved = WriteFormatFile(folder_ / name, "new\n");
        EXPECT_EQ(saved, std::errc::too_many_symbolic_link_levels) << saved.message();
        const FormatFileText read = ReadFormatFile(folder_ / name);
        EXPECT_EQ(read.error, std::errc::too_many_symbolic_link_levels) << read.error.message();
    }
    EXPECT_EQ(fs::read_symlink(folder_ / "self.mv4"), "self.mv4");
    EXPECT_EQ(fs::read_symlink(folder_ / "a.mv4"), "b.mv4");
    EXPECT_EQ(fs::read_symlink(folder_ / "b.mv4"), "a.mv4");
    EXPECT_EQ(Entries(folder_), before);
}

TEST_F(FormatFile, SavingThroughALinkReplacesTheLinkedFileAndKeepsTheLink) {
    fs::create_directory(folder_ / "real");
    const fs::path real = folder_ / "real" / "target.mv4";
    const fs::path link = folder_ / "link.mv4";
    Store(real, "old");
    fs::create_symlink(real, link);

    ASSERT_FALSE(WriteFormatFile(link, "new\n"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Load(real), "new\r\n");
    EXPECT_EQ(Entries(folder_ / "real"), std::set<std::string>{"target.mv4"});
}
