#include "platform/display.hpp"
#include "platform/runtime.hpp"

namespace torva {

std::optional<std::string> Runtime::openWindow() {
    return "this build cannot draw";
}
void Runtime::runWindow() {}
std::optional<int> Runtime::drawOffScreen(const std::filesystem::path&) {
    return std::nullopt;
}
bool saveImage(Node, std::string_view, Folder) {
    return false;
}

} // namespace torva
