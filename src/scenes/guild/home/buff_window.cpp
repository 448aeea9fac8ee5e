/*
 * Shows the guild's buffs in a full-screen window, with a list on the left and, for the master,
 * the chosen buff's present and next effect beside it. The opening call asks for the buffs, opens
 * the window and attaches an object that draws the reply. A press on a row fills the detail group,
 * whose button asks for confirmation and then sends the raise. The guild's points are kept in the
 * shared state, where both the window's total and the cost check read them.
 */
#include "scenes/guild/home/buff_window.hpp"

#include "core/layers.hpp"
#include "core/sorting.hpp"
#include "platform/tween.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/guild/guild_scene.hpp"
#include "scenes/guild/requests.hpp"
#include "scenes/guild/rules/buff.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/tabs.hpp"

namespace torva::guild {
namespace {

constexpr double listX = -90;

class BuffWindow {
public:
    BuffWindow(Owner owner, GuildState& state, Group window)
        : owner_(std::move(owner)), state_(state), window_(window), detail_(newGroup(window).at(182, 0)) {}

    void open(const Record& reply) {
        newStrip(window_, 338, 28).at(listX, -132);
        const Text label = newLabel(window_, "貢献値：", 12, {listX - 158, -132}, lightBlue);
        newLabel(window_, state_.guild_data["total_stamina"].text(), 17, rightOf(label, 2));
        newRowList(window_, {.area = {listX, -110, 350, 250}, .pitch = 60}, tableSort(reply["guild_buff"], "no"),
                   [&](Group row, const Record& buff) { drawRow(row, Buff(buff, reply["guild_buff_cost"])); });
    }

private:
    void drawRow(Group row, const Buff& buff) {
        const Image plate = setImage(row, "image/ui/tab_battle.png").scaledBy(1.3);
        newLabel(row, buff.effect(), 10, {-150, 0}).fitWidth(200);
        newFigure(row, buff.levelText(), 15, {150, 0});
        // Without the press below, the detail side stays empty for everyone but the master.
        if (!state_.isMaster()) return;
        Push(row, [this, plate, buff] {
            // The former plate goes dark before the new one lights up. In the other order, a
            // second press on the same row would leave it dark.
            setHighlight(std::exchange(selected_, plate), false);
            setHighlight(plate);
            drawDetail(buff);
        });
    }

    void drawDetail(const Buff& buff) {
        detail_.removeChildren();
        addEffectBox(buff.effect(), -112);
        // The arrows stand at y -68, -57 and -46 with delays of 0, 200 and 400, so they light up
        // one after another from the upper box towards the lower.
        for (int arrow = 0; arrow < 3; ++arrow)
            addArrow(-68 + 11 * arrow, 200 * arrow);
        addEffectBox(buff.nextEffect(), -2);

        // Worked out once per press from the points in the state, so the colour of the cost and
        // the button's label cannot disagree.
        const Buff::Raise raise = buff.raiseWith(state_.guild_data["total_stamina"].number());
        newLabel(detail_, "必要コスト：", 10, {-70, 48});
        newStrip(detail_, 74, 18).at(33, 48);
        newFigure(detail_, buff.costText(), 13, {67, 48}, raise == Buff::Raise::LacksPoints ? warningRed : white)
            .fitWidth(68);
        addRaiseButton(buff, raise);
    }

    void addEffectBox(std::string_view effect, double y) const {
        setImage(detail_, "image/ui/win_8.png").scaledBy(0.35).at(0, y);
        newText(detail_, effect, {.size = 9, .color = white, .width = 120, .align = Align::Center}).at(0, y);
    }

    void addArrow(double y, double delay) const {
        const Image arrow = setImage(detail_, "image/ui/shop_mark_normal.png").scaledBy(0.5).rotated(-135);
        tween::to(arrow.at(0, y).withAlpha(0),
                  {.time = 2000, .delay = delay, .alpha = 1, .easing = Easing::ContinuousLoop, .iterations = forever});
    }

    void addRaiseButton(const Buff& buff, Buff::Raise raise) {
        const char* label = raise == Buff::Raise::AtMaximum     ? "最大"
                            : raise == Buff::Raise::LacksPoints ? "コスト不足"
                                                                : "レベルアップ";
        const Button button = makeGeneralButton(detail_, "image/ui/btn_1.png", label, {.size = 10}).at(0, 86);
        // Returns before onPress is set, so a buff that cannot be raised gets a button without an
        // action.
        if (raise != Buff::Raise::Possible) return button.changeEffect();
        button.onPress(
            [this, no = buff.no()] { confirm(window_, "レベルアップしますか？", [this, no] { levelUp(no); }); });
    }

    void levelUp(const Record& no) {
        requestBuffLevel(window_, no, [this](const Reply& reply) {
            if (!confirmed(reply)) return;
            // Stored before the buffs are shown again, because the window reads the points from
            // the state. A reply without the field leaves the former total.
            state_.guild_data.set("total_stamina", reply["total_stamina"].orElse(state_.guild_data["total_stamina"]));
            window_.remove();
            guildBuffWindow(owner_, state_);
        });
    }

    Owner owner_;
    GuildState& state_;
    Group window_;
    Group detail_;
    Image selected_;
};

} // namespace

void guildBuffWindow(Owner owner, GuildState& state) {
    requestBuffs(owner, [owner, &state](const Reply& reply) {
        if (!reply.ok()) return reloadGuildScene();
        const FullScreenWindow window =
            openFullScreenWindow({.blurTint = grey(0.3), .dim = 0, .fadeIn = 100, .startAlpha = 0.2, .onClosed = [] {
                                      layers().now_front.removeChildren();
                                  }});
        window.attach<BuffWindow>(owner, state, window).open(reply.data());
    });
}

} // namespace torva::guild
