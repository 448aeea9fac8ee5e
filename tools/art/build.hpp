#pragma once

#include "tools/art/catalog.hpp"

#include <cstdint>
#include <filesystem>

namespace torva::art {

/// Brings `shipped/`, `downloads/`, `packs/` and `server/` under `assets` in line with the catalog: makes what is
/// missing or changed and removes what is no longer listed. Another `generatorVersion` redraws everything.
/// Returns the number of files written.
int buildAssets(const Catalog& catalog, const std::filesystem::path& assets, std::uint64_t generatorVersion,
                Report& report);

} // namespace torva::art
