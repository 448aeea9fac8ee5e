/*
 * Claims one present or all of them, files what was granted into the user data, and then redraws
 * the present list and tells the player what came. The filing hangs on the request itself, apart
 * from the drawing done by the reply handlers. After a claim the home's badge check is called, if
 * its owner still keeps it.
 */
#include "old/home/windows/present_claims.hpp"

#include "core/game_state.hpp"
#include "old/common/frame/head_and_menu.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/home/parts/window_requests.hpp"
#include "old/home/windows/present_list.hpp"
#include "platform/clock.hpp"
#include "scenes/common/rewards/special_reveal.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::home {
namespace {

// Held weakly, so registering a check does not keep it alive: once its owner drops it, lock()
// gives nothing and checkNotice does nothing.
std::weak_ptr<const std::function<void()>>& presentBadgeCheck() {
    static std::weak_ptr<const std::function<void()>> check;
    return check;
}

void checkNotice() {
    if (const PresentBadgeCheck check = presentBadgeCheck().lock(); check && *check) (*check)();
}

void rebuildMenu() {
    makeHeadAndMenu("home");
}

// Reveals the first unit alone, however many were granted. The menu is rebuilt when the reveal
// ends, before `then` runs.
void revealFirstUnit(Group host, const Record& reply, Action then) {
    const Record first = reply["getPartners"].values().empty() ? Record() : reply["getPartners"].values().front();
    newGachaEffectSP(host, first["no"].integer(), [then = std::move(then)] {
        rebuildMenu();
        if (then) then();
    });
}

[[nodiscard]] bool grantsUnits(const Reply& reply) {
    return reply["getPartners"].isCollection() && !reply["getPartners"].empty();
}

/// What a claim granted is filed even when the home has gone by the time the reply comes; the list and the reveal are
/// only drawn.
Request filedClaim(Request request) {
    request.files([](const Reply& reply) {
        if (reply.ok()) fileClaimed(reply.data());
    });
    return request;
}

} // namespace

void fileClaimed(const Record& reply) {
    for (const Record& unit : reply["getPartners"].values()) {
        const char* collection = unit["avatar_flag"].is(1) ? "avatars" : "partners";
        // Stored under the unit's pid, so filing the same unit again replaces its entry.
        USER_DATA().child(collection).set(unit["pid"].integer64(), unit);
    }
    if (reply["getItems"].present())
        for (const Record& item : reply["getItems"].values())
            SetUserData(item);
}

void presentGet(Group host, const Record& id, const std::string& name) {
    send(host, filedClaim(presentClaim(id)), [host, name](const Reply& reply) {
        // A refused claim grants nothing: it says so, and the list shows what still waits.
        if (!reply.ok()) {
            makeNoticeWindow(reply.errorText());
            presentWindow(host);
            return checkNotice();
        }
        setTopValue();
        presentWindow(host);
        after(host, 100, [host, reply, name] {
            const bool converted = reply["dateFlag"].present();
            // A unit turned into data is announced as such and gets no reveal. For a unit really
            // granted, the receipt notice waits until the reveal is over.
            if (converted) {
                makeNotice("既に所持しているユニットのため\nデータに変換しました。");
            } else if (grantsUnits(reply)) {
                revealFirstUnit(host, reply.data(), [name] { makeNotice(name + "を受け取りました"); });
            }
            if (!converted && !reply["new_items"].values().empty()) makeNotice(name + "を受け取りました");
            checkNotice();
        });
    });
}

void presentAllGet(Group host) {
    send(host, filedClaim(presentClaimAll()), [host](const Reply& reply) {
        // A refusal shows its error alone and leaves the list as it stands, unlike presentGet,
        // which draws the list again.
        if (!reply.ok()) return makeNoticeWindow(reply.errorText());
        if (grantsUnits(reply)) revealFirstUnit(host, reply.data(), {});
        setTopValue();
        presentWindow(host);
        after(host, 100, [count = reply["presentCount"].integer()] {
            makeNotice(fmt::format("{}個受け取りました", count));
            checkNotice();
        });
    });
}

void setPresentBadgeCheck(const PresentBadgeCheck& check) {
    presentBadgeCheck() = check;
}

} // namespace torva::old::home
