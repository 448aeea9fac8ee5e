#pragma once

#include "base/record.hpp"

#include <string>
#include <string_view>

/// The cut-out characters' data: layout records and motion sets, each a module named like
/// "data.chara.<key>.<weapon type>.m_data" and kept as "data/chara/<key>/<weapon type>/m_data.json" among the
/// resources.
namespace torva::old {

/// The module's record, read once and shared for the program's lifetime; absent when there is no such module.
[[nodiscard]] Record loadCharaModule(std::string_view module);
[[nodiscard]] bool hasCharaModule(std::string_view module);
/// The resource file that holds a module.
[[nodiscard]] std::string charaModuleFile(std::string_view module);

/// A layout's `path` completed to a folder under "image/document/".
[[nodiscard]] std::string completeCharaPath(std::string path);

/// The number before the first dash of "10001-b", or the key itself when it is no such text.
[[nodiscard]] std::string charaKeyOf(std::string_view key);

/// Whether "[<value>]" occurs in a list field such as `onlyEquip`.
[[nodiscard]] bool listFieldHolds(const Record& field, std::string_view value);

} // namespace torva::old
