/*
 * Lists the people who have applied to join the guild and lets the master accept or refuse each
 * one. A call clears the shared tab area, attaches a fresh object to the new group and asks for
 * the applicants. An answer that succeeds repeats that whole call, so the rows shown next come
 * from a new reply.
 */
#include "platform/clipboard.hpp"
#include "scenes/guild/home/home_tabs.hpp"
#include "scenes/guild/home/member_row.hpp"
#include "scenes/guild/requests.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {
namespace {

class ApplicationTab {
public:
    ApplicationTab(const TabArea& area, Group tab, Node badge) : area_(area), tab_(tab), badge_(badge) {}

    void load() const {
        requestApplicants(tab_, area_.state.gid(), [this](const Reply& reply) {
            addGuildNumber();
            if (reply.ok()) return addApplicants(reply.data());
            setImage(tab_, "image/ui/nodata.png");
            badge_.setVisible(false);
        });
    }

private:
    void addGuildNumber() const {
        const std::string gid = area_.state.gid().text();
        const Text line = newLabel(tab_, "あなたのユニオンID：" + gid, 10, {-142, -90});
        makeGeneralButton(tab_, "image/ui/btn_buy2.png", "コピー", {.size = 20})
            .scaledBy(0.5)
            .at(rightOf(line, 26))
            .onPress([gid] {
                clipboard::setText(gid);
                makeNotice("ユニオンIDをコピーしました");
            });
    }

    void addApplicants(const Record& reply) const {
        newRowList(tab_, {.area = {0, -79, 300, 180}, .pitch = 70}, reply["applys"].values(),
                   [&](Group row, const Record& applicant) {
                       memberRow(row, applicant);
                       // Returns from this row alone: other viewers still get the list, but
                       // without the buttons.
                       if (!area_.state.isMaster()) return;
                       addRowButton(row, RowSlot::Inner, "許可", asking(reply["ok_text"], applicant["uid"], true));
                       addRowButton(row, RowSlot::Outer, "拒否", asking(reply["cancel_text"], applicant["uid"], false));
                   });
    }

    [[nodiscard]] Action asking(const Record& question, const Record& uid, bool accept) const {
        // Both lambdas copy the question and the uid, because the press and the confirmation come
        // after the references taken from the reply have ended.
        return [=, this] { confirm(tab_, question.text(), [=, this] { answer(uid, accept); }); };
    }

    void answer(const Record& uid, bool accept) const {
        // The area belongs to the page and the badge is passed by value, so neither goes away with
        // the tab that this call removes.
        answerApplicant(tab_, area_.state.gid(), uid, accept,
                        ifOk([this](const Reply&) { showApplicationTab(area_, badge_); }));
    }

    const TabArea& area_;
    Group tab_;
    Node badge_;
};

} // namespace

void showApplicationTab(const TabArea& area, Node badge) {
    const Group tab = area.begin();
    tab.attach<ApplicationTab>(area, tab, badge).load();
}

} // namespace torva::guild
