#pragma once

#include "platform/files.hpp"

#include <memory>

namespace torva {

/// Picture files being read ahead. What was read and not yet loaded is let go of with the last copy.
using ReadAhead = std::shared_ptr<const void>;

/// Has the files read on a helper thread, so that loading them later does not wait for the disk on this one.
[[nodiscard]] ReadAhead readSoon(const std::vector<std::string>& paths, Folder folder);

} // namespace torva
