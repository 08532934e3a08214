// Saving through a symbolic link writes the file the link names and leaves the link as it is.
#include "FormatFileFixture.h"

#include "files/FormatFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST_F(FormatFile, SaveThroughADanglingLinkCreatesTheFileItNames) {
    fs::create_directory(m_folder / "links");
    fs::create_directory(m_folder / "real");
    const struct {
        const char* name;
        fs::path link;
        fs::path linkText;
        fs::path created;
    } cases[] = {
        {"absolute", m_folder / "links" / "absolute.mv4", m_folder / "real" / "a.mv4",
         m_folder / "real" / "a.mv4"},
        // Read from the folder that holds the link, not from the current folder.
        {"relative", m_folder / "links" / "relative.mv4", "../real/r.mv4",
         m_folder / "real" / "r.mv4"},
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
    EXPECT_EQ(Entries(m_folder / "real"), (std::set<std::string>{"a.mv4", "r.mv4"}));
    EXPECT_EQ(Entries(m_folder / "links"), (std::set<std::string>{"absolute.mv4", "relative.mv4"}));
}

TEST_F(FormatFile, SaveThroughAChainOfLinksWritesTheLastNamedFile) {
    Store(m_folder / "real.mv4", "old");
    fs::create_symlink("real.mv4", m_folder / "second.mv4");
    fs::create_symlink(m_folder / "second.mv4", m_folder / "first.mv4");

    ASSERT_FALSE(WriteFormatFile(m_folder / "first.mv4", "new\n"));

    EXPECT_EQ(Load(m_folder / "real.mv4"), "new\r\n");
    EXPECT_EQ(fs::read_symlink(m_folder / "first.mv4"), m_folder / "second.mv4");
    EXPECT_EQ(fs::read_symlink(m_folder / "second.mv4"), "real.mv4");
    EXPECT_EQ(Entries(m_folder), (std::set<std::string>{"first.mv4", "real.mv4", "second.mv4"}));
}

TEST_F(FormatFile, LinkLoopFailsWithTheSystemsReasonAndStaysAsItWas) {
    fs::create_symlink("self.mv4", m_folder / "self.mv4");
    fs::create_symlink("b.mv4", m_folder / "a.mv4");
    fs::create_symlink("a.mv4", m_folder / "b.mv4");
    const std::set<std::string> before = Entries(m_folder);

    for (const char* name : {"self.mv4", "a.mv4"}) {
        SCOPED_TRACE(name);
        const std::error_code saved = WriteFormatFile(m_folder / name, "new\n");
        EXPECT_EQ(saved, std::errc::too_many_symbolic_link_levels) << saved.message();
        const FormatFileText read = ReadFormatFile(m_folder / name);
        EXPECT_EQ(read.error, std::errc::too_many_symbolic_link_levels) << read.error.message();
    }
    EXPECT_EQ(fs::read_symlink(m_folder / "self.mv4"), "self.mv4");
    EXPECT_EQ(fs::read_symlink(m_folder / "a.mv4"), "b.mv4");
    EXPECT_EQ(fs::read_symlink(m_folder / "b.mv4"), "a.mv4");
    EXPECT_EQ(Entries(m_folder), before);
}

TEST_F(FormatFile, SavingThroughALinkReplacesTheLinkedFileAndKeepsTheLink) {
    fs::create_directory(m_folder / "real");
    const fs::path real = m_folder / "real" / "target.mv4";
    const fs::path link = m_folder / "link.mv4";
    Store(real, "old");
    fs::create_symlink(real, link);

    ASSERT_FALSE(WriteFormatFile(link, "new\n"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Load(real), "new\r\n");
    EXPECT_EQ(Entries(m_folder / "real"), std::set<std::string>{"target.mv4"});
}
