#pragma once

#include "tools/art/recipe.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace torva::art {

/// A zip of downloads, as the server lists it and the client fetches it.
struct Pack {
    int group = 1;
    std::vector<std::string> paths;
    /// Changes whenever any of its files does.
    std::uint64_t stamp = 0;
};

/// By file name.
using Packs = std::map<std::string, Pack>;

/// Files a download under its pack: one for each group and folder, so that a small change makes a small download.
void addToPack(Packs& packs, const std::string& path, const Recipe& recipe, std::uint64_t stamp);

/// Returns what went wrong, in libzip's words, or an empty text.
[[nodiscard]] std::string writePack(const Pack& pack, const std::filesystem::path& downloads,
                                    const std::filesystem::path& zip);

/// Writes `index.json` in the packs' folder. The rewritten packs become newer than any that was listed before.
[[nodiscard]] bool writePackIndex(const Packs& packs, const std::set<std::string>& rewritten,
                                  const std::filesystem::path& folder);

} // namespace torva::art
