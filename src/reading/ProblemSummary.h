#pragma once

#include "FormatProblems.h"

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

// The problems of a format in one sentence, for a command that goes on all the same (Send):
// "The format has 2 problems: Motion Flag On ... is not a number ...; Units ... ." It lists the
// first `listed` problems' sentences and says how many more there are. Empty without problems.
CoreText ProblemSummary(const std::vector<Problem>& problems,
                        std::size_t listed = std::numeric_limits<std::size_t>::max());
