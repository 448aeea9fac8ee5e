/*
 * Draws a guild either as a card in a list or as a full window with one action button. The
 * window's button asks for confirmation, sends the request, and on success closes the window
 * before passing the reply to the caller's `onDone`. The caller decides what the reply means; this
 * code only chooses the wording, from the guild's `join_check` and from whether the player has
 * already applied.
 */
#include "scenes/guild/join/guild_card.hpp"

#include "core/layers.hpp"
#include "platform/tween.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/guild/join/guild_sheet.hpp"
#include "scenes/guild/requests.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {
namespace {

class GuildDetail {
public:
    GuildDetail(Group window, Record guild, GuildDetailOptions options)
        : window_(window), guild_(std::move(guild)), options_(std::move(options)) {}

    void open() {
        newBlocker(window_);
        const Group backdrop = newGroup(window_);
        const GuildSheet sheet(newGroup(window_), backdrop, options_.styles);
        addDriftingLights(backdrop);
        sheet.layout()["iconChange"].setVisible(false);
        sheet.show(GuildSettings::of(guild_));
        // An application already made takes precedence over the guild's entry rule. Without one, a
        // guild that screens applicants offers "申請する" and an open one "加入する"; `question` follows
        // the same order.
        sheet.addActionButton(options_.applied ? "申請中" : screens() ? "申請する" : "加入する", [this] { ask(); });
        newCornerBackButton(window_, [this] { close(); });
        tween::from(window_, {.time = 200, .alpha = 0.01});
    }

private:
    [[nodiscard]] bool screens() const { return screensApplicants(guild_["join_check"]); }

    [[nodiscard]] std::string question() const {
        if (options_.applied) return "申請を取り消しますか？";
        return guild_["name"].text() + (screens() ? "に申請しますか？" : "に加入しますか？");
    }

    void ask() {
        if (options_.leftRecently)
            makeNotice("脱退後24時間は加入、申請ができません");
        else
            confirm(window_, question(), [this] { act(); });
    }

    void act() {
        // The current `applied` flag goes with the request, so one call covers joining, applying
        // and withdrawing. Closing belongs to the success handler, so a failed request leaves the
        // window as it was.
        requestJoin(window_, guild_["gid"], options_.applied, ifOk([this](const Reply& reply) {
                        close();
                        options_.onDone(reply);
                    }));
    }

    void close() const { closeModal(window_, 100); }

    Group window_;
    Record guild_;
    GuildDetailOptions options_;
};

} // namespace

Group showGuildInfo(Group parent, const Record& guild, const Record& listReply, const GuildCardOptions& options) {
    const Group card = newGroup(parent);
    newRect(card, 400, 70).withAlpha(0.01);
    setImage(card, "image/ui/guild/card.png");
    newStrip(card, 365, 25).at(15, -18);
    newRect(card, 50, 50).at(-172, 0).filled(grey(0.1));
    setImage(card, guildIconPath(guild["icon"].integer(1))).withScale(0.4).at(-172, 0);

    const Text name = newLabel(card, guild["name"].text(), 18, {-138, -18}).fitWidth(240);
    // Each label is placed from the right edge of the one before: "Lv" stands 20 after the fitted
    // name and the number 2 after that, so the level moves with the length of the name.
    newLabel(card, guild["level"].text(), 18, rightOf(newLabel(card, "Lv", 18, rightOf(name, 20), lightBlue), 2));
    const std::string members =
        fmt::format("参加人数 : {}/{}", guild["member_count"].text(), listReply["member_max"].text());
    newLabel(card, members, 13, {-138, 15});

    // With a comment the terms go to y 48 and 63, below the card, whose lower edge is at 35.
    // Without one they stay inside it, at 7 and 22.
    const Point terms = options.comment ? Point{-197, 48} : Point{90, 7};
    newLabel(card, "スタイル : " + styleName(options.styles, guild["style"]), 10, terms);
    newLabel(card, "申請可否 : " + applyWord(guild["join_check"]), 10, terms + Point{0, 15});
    if (options.comment) {
        setImage(card, "image/ui/guild/paper.png").sized(260, 136).at(70, 108);
        newText(card, withoutCarriageReturns(guild["comment"]),
                {.size = 10, .color = black, .width = 250, .height = 126})
            .at(70, 108);
    } else {
        Push(card, options.onPress);
    }
    return card;
}

void guildCreateInfo(Owner owner, const Record& guild, GuildDetailOptions options) {
    // The window hangs in the front layer and not under the owner, so `onDone` is bound to the
    // owner before the window stores it.
    options.onDone = owner.bind(std::move(options.onDone));
    const Group window = newGroup(layers().now_front);
    window.attach<GuildDetail>(window, guild, std::move(options)).open();
}

} // namespace torva::guild
