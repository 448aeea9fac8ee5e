#pragma once

#include <cstdint>
#include <string_view>

namespace torva::art {

/// FNV-1a: the same on every machine, so that seeds and pack ids are too.
constexpr std::uint64_t hashOf(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325) {
    for (const char byte : text)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

} // namespace torva::art
