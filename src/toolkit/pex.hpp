#pragma once

#include "base/record.hpp"

/// Particle descriptions in the XML form of the ".pex" files.
namespace torva::pex {

/// The emitter parameters of a file among the resources; absent when there is no such file.
[[nodiscard]] Record load(std::string_view path, std::string_view textureFile = {});
[[nodiscard]] Record parse(std::string_view xml, std::string_view textureFile = {});

} // namespace torva::pex
