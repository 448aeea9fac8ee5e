/*
 * Lists the guild's members with up to two buttons each, and carries out what the buttons stand
 * for. The entry function asks for the members, clears the tab area when an ok reply comes, and
 * attaches an object that keeps the list. Which buttons a row gets is decided by memberButtons
 * from the shared state, the member and the mode. Starting or ending a transfer just redraws the
 * kept list, while a change on the server loads it again or, on leaving, restarts the scene.
 */
#include "core/text_table.hpp"
#include "scenes/guild/guild_scene.hpp"
#include "scenes/guild/home/home_tabs.hpp"
#include "scenes/guild/home/member_row.hpp"
#include "scenes/guild/requests.hpp"
#include "scenes/guild/rules/member_actions.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/dialog.hpp"

namespace torva::guild {
namespace {

constexpr int leaveText = 7076;
constexpr int expelText = 7077;
constexpr int reallyText = 7078;
constexpr int deposeText = 7079;
constexpr int appointText = 7080;

class MemberTab {
public:
    MemberTab(const TabArea& area, Group tab, const Record& reply)
        : area_(area), tab_(tab),
          members_(reply["members"].values()), mode_{.mayAppoint = reply["submaster_appoint"].isSet()} {}

    void draw() {
        tab_.removeChildren();
        // An empty list leaves the tab blank, without even the count.
        if (members_.empty()) return;
        newLabel(tab_, fmt::format("メンバー {}人", members_.size()), 10, {-142, -90}, lightBlue);
        newRowList(tab_, {.area = {0, -76, 305, 170}, .pitch = 60}, members_, [this](Group row, const Record& member) {
            memberRow(row, member);
            const MemberButtons buttons = memberButtons(area_.state, member, mode_);
            addButton(row, RowSlot::Inner, buttons.inner, member["uid"]);
            addButton(row, RowSlot::Outer, buttons.outer, member["uid"]);
        });
    }

private:
    void addButton(Group row, RowSlot slot, std::optional<MemberAction> action, const Record& uid) {
        // A missing action leaves its slot empty.
        if (action) addRowButton(row, slot, captionOf(*action), [this, action, uid] { act(*action, uid); });
    }

    void act(MemberAction action, const Record& uid) {
        switch (action) {
        case MemberAction::BeginTransfer:
        // Both cases share this line: the flag is true only for BeginTransfer, and draw() then
        // picks the buttons anew from the changed mode without a request.
        case MemberAction::EndTransfer: mode_.transferring = action == MemberAction::BeginTransfer; return draw();
        case MemberAction::Leave: return confirm(tab_, getTextData(leaveText), [this, uid] { leave(uid); });
        case MemberAction::Transfer: return confirm(tab_, "管理者権限を譲渡しますか？", [this, uid] { transfer(uid); });
        case MemberAction::Expel: return confirm(tab_, getTextData(expelText), [this, uid] { askAgainAndExpel(uid); });
        case MemberAction::Depose:
            return confirm(tab_, getTextData(deposeText), [this, uid] { requestDeposition(tab_, uid, relist()); });
        case MemberAction::Appoint:
            return confirm(tab_, getTextData(appointText), [this, uid] { requestAppointment(tab_, uid, relist()); });
        }
    }

    [[nodiscard]] OnReply relist() const {
        // The list is asked for again, and the new object starts with a new mode_, so a transfer
        // that was being chosen ends.
        return ifOk([this](const Reply&) { showMemberTab(area_); });
    }

    void leave(const Record& uid) const {
        requestLeave(tab_, uid, [](const Reply& reply) {
            if (confirmed(reply)) reloadGuildScene();
        });
    }

    void transfer(const Record& uid) const {
        requestTransfer(tab_, uid, [this](const Reply& reply) {
            if (!confirmed(reply)) return;
            // Has to come before the list is shown again, because memberButtons is given the state
            // to choose the buttons from.
            area_.state.guild_user.set("user_post", 0);
            showMemberTab(area_);
        });
    }

    /// The buttons change sides, so that a double tap expels nobody.
    void askAgainAndExpel(const Record& uid) const {
        showAlert(tab_, getTextData(reallyText), {"いいえ", "はい"}, [this, uid](int selected) {
            // Buttons are counted from 1, so 2 is the yes; any other result sends nothing.
            if (selected == 2) requestExpulsion(tab_, uid, relist());
        });
    }

    const TabArea& area_;
    Group tab_;
    std::vector<Record> members_;
    MemberListMode mode_;
};

} // namespace

void showMemberTab(const TabArea& area) {
    requestMembers(area.content, area.state.gid(), ifOk([&area](const Reply& reply) {
                       const Group tab = area.begin();
                       tab.attach<MemberTab>(area, tab, reply.data()).draw();
                   }));
}

} // namespace torva::guild
