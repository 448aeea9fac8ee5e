/*
 * Runs the built program through the shell with options, settings or surroundings that must stop
 * it, and checks for a failing exit and a single line of advice.
 */
#include "base/disk.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

namespace torva {
namespace {

using namespace testing;

TEST(CommandLine, WhatStopsTheStartIsToldInOneLine) {
    const disk::ScratchFolder scratch;
    const std::string folder = scratch.path();
    // Serves twice: as settings that do not parse, and as a plain file where the data path needs a
    // folder.
    ASSERT_TRUE(disk::replace(folder + "/broken.json", "{"));
    ASSERT_TRUE(disk::replace(folder + "/unknown.json", R"({"sever": "x"})"));

    const std::pair<std::string, std::string> cases[] = {
        {"--data . --fast", "see torva --help"},
        {"--data . --server ftp://host/", "begins with http://"},
        {"--data . --settings broken.json", "correct it or remove it"},
        {"--data . --settings unknown.json", "\"sever\": there is no such setting"},
        {"--data broken.json/inside", "choose another folder"},
        {"--data .", "set DISPLAY"},
    };
    const std::string program = disk::assetsFolder().parent_path() / "torva";
    for (const auto& [options, advice] : cases) {
        // The cd makes the relative paths in the options resolve in the scratch folder. A hang
        // ends in timeout's own non-zero status, so it shows up in the text checks.
        const std::string command =
            fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR timeout 60 '{}' {} 2>errors",
                        folder, program, options);
        EXPECT_NE(std::system(command.c_str()), 0) << options;
        const std::string errors = disk::read(folder + "/errors").value_or("");
        EXPECT_THAT(errors, HasSubstr(advice));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

} // namespace
} // namespace torva
