#pragma once

#include "base/record.hpp"

#include <filesystem>
#include <map>

namespace torva::server {

/// The server's share of the assets folder, read when first asked for. The records are the cached ones themselves:
/// `Call` hands out copies that may be changed.
class Content {
public:
    explicit Content(std::filesystem::path assets) : assets_(std::move(assets)) {}

    /// A map from row number to row, gathered from every feature's "masters/<name>.json"; empty for an unknown name,
    /// which is looked for again each time.
    ///
    /// A file holds such a map, or a list of rows numbered by their `no`, `id`, `level` or `rank`, whichever comes
    /// first, or else by their place. Rows of one number merge field by field, the other features' over those of
    /// "world".
    [[nodiscard]] Record table(std::string_view name);
    /// The JSON file "content/<feature>/server/<name>", asked for as "<feature>/<name>"; absent when there is none.
    [[nodiscard]] Record data(std::string_view path);
    /// The entries of the downloadable files.
    [[nodiscard]] Record packIndex() const;
    [[nodiscard]] std::optional<std::string> pack(std::string_view name) const;
    /// The web page "content/<feature>/server/pages/<name>", asked for as "<feature>/<name>".
    [[nodiscard]] std::optional<std::string> page(std::string_view path) const;

private:
    [[nodiscard]] std::vector<std::filesystem::path> featureFolders() const;

    std::filesystem::path assets_;
    std::map<std::string, Record, std::less<>> tables_;
    std::map<std::string, Record, std::less<>> files_;
};

} // namespace torva::server
