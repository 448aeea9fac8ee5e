#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace torva::art {

/// Encodes premultiplied ARGB pixels, several times faster than Cairo's own writer, at some cost in size.
[[nodiscard]] std::optional<std::string> encodePng(const std::uint32_t* pixels, int width, int height);

} // namespace torva::art
