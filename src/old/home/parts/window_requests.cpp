/*
 * Builds the requests of the home's windows and of the base, one function for each action, and
 * leaves the sending to the caller. Ids go in as the records they were received as, typed words as
 * text. Only `rename` also acts on its reply.
 */
#include "old/home/parts/window_requests.hpp"

#include "core/game_state.hpp"
#include "protocol/old/union.hpp"

namespace torva::old::home {

Request chatOpening() {
    return Request{WindowCode::ChatOpen};
}

// Shares its code with `chatOpening`; the `difference` item is what sets a poll apart from the
// opening.
Request chatPoll(bool timeUpdate) {
    Request request{WindowCode::ChatOpen};
    request.number("difference", 1);
    if (timeUpdate) request.number("timeUpdate", 1);
    return request.quietly();
}

Request chatPost(std::string_view message) {
    // `std::move` lets the returned request take over the chained one instead of copying it; the
    // other chained builders do the same.
    return std::move(Request{WindowCode::ChatPost}.text("message", message));
}

Request chatDelete(const Record& messageTime, const Record& uid) {
    return std::move(Request{WindowCode::ChatDelete}.value("message_time", messageTime).value("message_uid", uid));
}

Request userCard(const Record& uid) {
    return std::move(Request{WindowCode::UserCard}.value("show_uid", uid));
}

Request blockUser(const Record& uid) {
    return std::move(Request{WindowCode::BlockUser}.value("block_uid", uid));
}

// The code belongs to the union protocol, not to `WindowCode`.
Request unionApplication(const Record& gid) {
    return std::move(Request{protocol::old::unions::Code::Apply}.value("apply_gid", gid));
}

Request presentList() {
    return std::move(Request{WindowCode::PresentList}.trailingSeparator());
}

Request presentClaim(const Record& id) {
    return std::move(Request{WindowCode::PresentClaim}.value("id", id));
}

Request presentClaimAll() {
    return std::move(Request{WindowCode::PresentClaimAll}.trailingSeparator());
}

Request newsList() {
    return std::move(Request{WindowCode::NewsList}.trailingSeparator());
}

Request rename(std::string_view name) {
    // The name that the server took is filed even when the window has gone by the time the reply comes.
    return std::move(Request{WindowCode::Rename}.text("name", name).files([](const Reply& reply) {
        // Takes the name from the reply, not the typed one, so what is kept is what the server
        // accepted; a reply that is not ok leaves the old name.
        if (reply.ok()) USER_DATA().set("name", reply["name"]);
    }));
}

Request baseStatus() {
    return Request{WindowCode::BaseStatus};
}

Request facilityCollect(int code, double amount) {
    return std::move(Request{code}.number("gen", 1).number("prod", amount));
}

// The uncollected amount travels along with the level-up, as it does in `facilityCollect`.
Request facilityLevelUp(int code, int level, double amount) {
    return std::move(Request{code}.number("level", level).number("prod", amount));
}

Request facilityComplete(int code, int level) {
    return std::move(Request{code}.number("level", level));
}

} // namespace torva::old::home
