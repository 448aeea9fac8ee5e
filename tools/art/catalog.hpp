#pragma once

#include "tools/art/recipe.hpp"
#include "tools/art/report.hpp"

#include <filesystem>
#include <map>
#include <string>

namespace torva::art {

/// One file of the game or the server: drawn from its recipe, or copied when it has a source.
struct Asset {
    Recipe recipe;
    std::filesystem::path source;
    /// The manifest and entry, or the file, that it comes from.
    std::string origin;
};

/// Everything that `content/` asks for.
struct Catalog {
    /// By the path that the game uses.
    std::map<std::string, Asset> game;
    /// By the path under the server's folder.
    std::map<std::string, Asset> server;
};

[[nodiscard]] Catalog readCatalog(const std::filesystem::path& content, Report& report);

} // namespace torva::art
