#include "reading/FormatProblems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (int code = 0;; ++code) {
        const std::string text = ProblemCodeText(static_cast<ProblemCode>(code));
        if (text.empty())
            return codes;
        codes.push_back(text);
    }
}

std::string Document(const char* path) {
    std::ifstream in(std::string(PELORIN_SOURCE_DIR) + "/" + path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The words shaped as codes are (small letters joined by hyphens) and the codes of one word.
std::vector<std::string> CodeShapedWords(const std::string& text) {
    static const std::vector<std::string> codes = Codes();
    static const std::regex word("[a-z]+(-[a-z]+)*");
    std::vector<std::string> words;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::size_t at = static_cast<std::size_t>(it->position());
        const std::size_t end = at + static_cast<std::size_t>(it->length());
        auto partOfWord = [&](std::size_t i) {
            return i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) ||
                                       text[i] == '-' || text[i] == '_');
        };
        const std::string found = it->str();
        const bool shaped = found.find('-') != std::string::npos ||
                            std::find(codes.begin(), codes.end(), found) != codes.end();
        if (shaped && (at == 0 || !partOfWord(at - 1)) && !partOfWord(end))
            words.push_back(found);
    }
    return words;
}

std::size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

struct CodeList {
    const char* document;
    const char* from; // the list of what check reports runs from here
    const char* to;   // up to here
};

const CodeList kLists[] = {
    {"README.md", "Of the format alone:", "A frame whose only start marker"},
    {"packaging/pelorin-cli.1.in", "Without a frame only the problems", ".TP"},
};

// The lists of what check reports name every code of the format and of a frame, and nothing
// else; frame-lengths-vary (of frames heard while listening) is named where listening is.
TEST(ProblemCodesDocumented, CheckListsNameEveryCodeOfAFormatAndAFrame) {
    std::set<std::string> expected;
    for (const std::string& code : Codes())
        expected.insert(code);
    expected.erase(ProblemCodeText(ProblemCode::FrameLengthsVary));
    for (const CodeList& list : kLists) {
        SCOPED_TRACE(list.document);
        const std::string text = Document(list.document);
        const std::size_t from = text.find(list.from);
        ASSERT_NE(from, std::string::npos);
        const std::size_t to = text.find(list.to, from);
        ASSERT_NE(to, std::string::npos);
        const std::vector<std::string> words = CodeShapedWords(text.substr(from, to - from));
        EXPECT_EQ(std::set<std::string>(words.begin(), words.end()), expected);
        const std::vector<std::string> all = CodeShapedWords(text);
        EXPECT_NE(std::find(all.begin(), all.end(), ProblemCodeText(ProblemCode::FrameLengthsVary)),
                  all.end());
    }
}

// A word one or two letters from a code (a code renamed, misspelt) is no word of these texts.
TEST(ProblemCodesDocumented, NoDocumentNamesACodeThatIsNotOne) {
    const std::vector<std::string> codes = Codes();
    for (const char* document :
         {"README.md", "packaging/pelorin.1.in", "packaging/pelorin-cli.1.in"}) {
        for (const std::string& word : CodeShapedWords(Document(document))) {
            if (std::find(codes.begin(), codes.end(), word) != codes.end())
                continue;
            for (const std::string& code : codes)
                EXPECT_GT(EditDistance(word, code), 2u)
                    << document << ": " << word << " for " << code;
        }
    }
}

} // namespace
