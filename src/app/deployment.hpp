#pragma once

#include "core/settings.hpp"
#include "platform/runtime.hpp"

namespace torva {

/// What differs from one installation to another: the settings file's content, and the options laid over it.
struct Deployment {
    Settings settings;
    bool simulator = false;
    Platform platform = Platform::Android;

    /// Gives the address to each server that has none.
    void fillServers(std::string_view url);
    /// Whether the server that this kind of build starts on has no address, so that the local one must stand in.
    [[nodiscard]] bool needsLocalServer() const;
    [[nodiscard]] RuntimeOptions runtimeOptions(const std::filesystem::path& data, std::uint64_t seed) const;
};

/// One line that says what is wrong and what to do; nothing when all is well.
using Problem = std::optional<std::string>;

[[nodiscard]] Problem readSettingsFile(const std::filesystem::path& file, Deployment& deployment);
/// Makes the address that of all three servers.
[[nodiscard]] Problem setServer(std::string_view url, Deployment& deployment);
/// Creates the data folder and what belongs in it, and tries whether it can be written.
[[nodiscard]] Problem prepareDataFolder(const std::filesystem::path& folder);

} // namespace torva
