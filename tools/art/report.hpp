#pragma once

#include <string>
#include <vector>

namespace torva::art {

/// What went wrong in a run. Errors fail the build; warnings do not.
struct Report {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

} // namespace torva::art
