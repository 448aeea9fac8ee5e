#pragma once

#include <string>
#include <string_view>

namespace torva {

/// A text of one piece written again and again, such as a field filled to its length.
[[nodiscard]] inline std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace torva
