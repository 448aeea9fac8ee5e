#pragma once

#include "tools/art/recipe.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace torva::art {

/// What is wrong with making that path from that recipe; empty when nothing is.
[[nodiscard]] std::string checkRecipe(std::string_view path, const Recipe& recipe);

/// The bytes of the file, in the format that the path's ending names, for a recipe that passed `checkRecipe`.
[[nodiscard]] std::optional<std::string> render(std::string_view path, const Recipe& recipe);

} // namespace torva::art
