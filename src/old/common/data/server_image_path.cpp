/*
 * Tests a picture path purely as text; an empty one fails first, which keeps `front()` defined.
 */
#include "old/common/data/server_image_path.hpp"

namespace torva::old {

bool isSafeImagePath(std::string_view path) {
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos &&
           path.find('\\') == std::string_view::npos && path.find(':') == std::string_view::npos;
}

} // namespace torva::old
