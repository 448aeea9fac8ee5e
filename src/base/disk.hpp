#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files by absolute path, for the platform layer, the local server and the tools. Nothing here throws.
namespace torva::disk {

[[nodiscard]] std::optional<std::string> read(const std::filesystem::path& file);

/// Writes a temporary file, flushes it and renames it, so that a crash leaves the old content or the new.
[[nodiscard]] bool replace(const std::filesystem::path& file, std::string_view content);

/// Adds to the end of the file, which is made when missing, and flushes it. A crash may cut the addition short.
[[nodiscard]] bool append(const std::filesystem::path& file, std::string_view content);

/// The path of `name` under `folder`; nothing when the name is absolute or would leave the folder.
[[nodiscard]] std::optional<std::filesystem::path> inside(const std::filesystem::path& folder, std::string_view name);

/// The folder "assets" beside the running program, which the build fills from `content/`.
[[nodiscard]] std::filesystem::path assetsFolder();

/// A fresh folder under the system's temporary one, removed with all it holds when this object ends.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace torva::disk
