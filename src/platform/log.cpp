/*
 * Writes debug lines to standard error while the world's flag is on.
 */
#include "platform/log.hpp"

#include "platform/world.hpp"

#include <cstdio>
#include <fmt/format.h>

namespace torva {

void print(std::string_view line) {
    // Does not insist on a world; without one the line is dropped.
    const detail::World* world = detail::worldIfAny();
    if (world && world->debugOutput) std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

void setDebugOutput(bool on) {
    detail::world().debugOutput = on;
}

} // namespace torva
