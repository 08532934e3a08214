#include "reading/ProblemSummary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

Problem Named(const std::string& message) {
    return {ProblemCode::NotANumber, {}, Literal(message), {}};
}

TEST(ProblemSummary, NamesTheCountAndTheListedSentences) {
    const std::vector<Problem> three = {Named("A is not a number: write digits."),
                                        Named("B is empty."), Named("C, D share position 4.")};
    const struct {
        std::vector<Problem> problems;
        std::size_t listed;
        const char* expected;
    } cases[] = {
        {{}, 3, ""},
        {{Named("A is empty.")}, 3, "The format has 1 problem: A is empty."},
        {three, 5,
         "The format has 3 problems: A is not a number: write digits; B is empty; C, D share "
         "position 4."},
        {three, 2,
         "The format has 3 problems: A is not a number: write digits; B is empty; and 1 more."},
        {{Named("no full stop")}, 3, "The format has 1 problem: no full stop."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ProblemSummary(c.problems, c.listed).English(), c.expected);
    }
    EXPECT_EQ(ProblemSummary(three).English(), ProblemSummary(three, 3).English());
}

} // namespace
