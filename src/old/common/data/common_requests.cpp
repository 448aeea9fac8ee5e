/*
 * Builds requests by chaining settings onto a fresh `Request` and moving the chain's result out as
 * the return value.
 */
#include "old/common/data/common_requests.hpp"

#include "base/strings.hpp"

namespace torva::old {

Request mastersRequest(const std::vector<std::string>& tables) {
    return std::move(Request{CommonCode::Masters}.text("table", join(tables, ",")));
}

Request tutorialSaveRequest(int state) {
    return std::move(Request{CommonCode::TutorialSave}.number("tutorialState", state));
}

// No field follows the code here, so the closing "&" has to be asked for.
Request badgeRequest() {
    return std::move(Request{CommonCode::Badges}.trailingSeparator().quietly());
}

} // namespace torva::old
