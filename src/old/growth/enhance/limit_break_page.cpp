/*
 * Draws a unit's breakable statuses as a ring and pays for raising the one at its top. `setPrices`
 * has to run before a break is asked for, and `build` before anything can be pressed. A press on a
 * node turns the ring and moves `selected_`, which the break, its retry and the result panel all
 * go by. A break passes from the question to a request, and its reply is filed into the unit's
 * record before the new values are shown; a retry does the same from the open result, until that
 * is confirmed. Replies may come after the page has gone, so they check the visit before touching
 * it.
 */
#include "old/growth/enhance/limit_break_page.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/growth/parts/squad_requests.hpp"
#include "platform/clock.hpp"
#include "platform/effect.hpp"
#include "platform/input.hpp"
#include "platform/tween.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <cmath>
#include <numbers>

namespace torva::old::growth {
namespace {

constexpr Color green = rgb(79, 230, 111);
constexpr Color blue = rgb(35, 179, 255);
constexpr Color yellow = rgb(255, 231, 118);
/// The ring's centre on the portrait screen.
constexpr double ringY = 230;
constexpr double ringRadius = 100;

/// What a break or a retry took and gave, filed into the unit's record: its statuses and the plus value of the status
/// broken. Filed when the reply comes, also when the screen has gone before it. A break refreshes the head bar with
/// the player's figures, which also file the counts of the materials spent; a retry puts the head bar up anew.
void fileLimitBreak(const Reply& reply, Record unit, bool retried) {
    for (const Record& item : reply["new_items"].values())
        SetUserData(item);
    if (retried)
        setTopValue();
    else
        makeGlobalMenuUpdate();
    // Without a unit record the items and the head bar are still brought up to date; only the
    // unit's own fields are skipped. A late reply can come to this, as it looks the unit up in the
    // list again.
    if (!unit.isMap()) return;
    // A field that the reply leaves out keeps its old value.
    if (reply["chara_status"].isMap()) unit.set("status", reply["chara_status"]);
    if (reply["chara_statusDetail"].isMap()) unit.set("statusDetail", reply["chara_statusDetail"]);
    unit.child("strengthen_list").child(reply["key"].integer64()).set("exp", reply["para"]);
}

} // namespace

// The prices are only kept here. The question and the request both read them later, so the player
// is asked for the same amounts that are sent.
void LimitBreakPage::setPrices(const Reply& load) {
    costNum_ = load["cost_num"].number();
    retryDia_ = load["retry_dia"].number();
    coin_ = load["coin"].number();
}

void LimitBreakPage::build(Group page, Group over, Image help) {
    page_ = page;
    over_ = over;
    help_ = help;
    page_.removeChildren();
    // The nodes hold handles to the groups just removed, so they go too before the ring is filled
    // again.
    nodes_.clear();
    const Record stored = unit_.current();
    setImage(page_, "image/ui/card/break/50.png").at(screen::middle().x, ringY).sized(260, 260);
    // A role without a model of its own in the table falls back to its number as the model's name.
    const std::string model = _getMaster("role_resources", stored["no"])["model"].text(stored["no"].text());
    figure_ = newGroup(page_).at(screen::middle().x, ringY + 30).named("breakFigure");
    newUnitFigure(figure_, model, {.scale = 0.1}).scaledBy(0.6 * 10 * 0.5);
    ring_ = newGroup(page_).at(screen::middle().x, ringY);
    const std::vector<BreakStatus> statuses = breakableStatuses(stored);
    const int count = static_cast<int>(statuses.size());
    for (int index = 0; index < count; ++index)
        addNode(stored, statuses[index], index, count);
    // The marker stands just above the top of the ring, clear of the node's figures.
    const Image marker = setImage(page_, "image/ui/button/generic_choice1.png")
                             .at(screen::middle().x, ringY - ringRadius - 30)
                             .scaledBy(0.9);
    repeatMotionB(marker, 1000, {.xScale = marker.xScale() * 1.03});
    touchOff(marker);
    addBreakButton();
    // Node 1 is laid out at the top of an unturned ring, so the choice and the angle must be reset
    // together; otherwise the marker would point at another status than the one broken.
    selected_ = 1;
    ringAngle_ = 0;
}

/// A status on the ring: its plus value over its gauge, its limit, its name and its value.
void LimitBreakPage::addNode(const Record& unit, const BreakStatus& status, int index, int count) {
    // Nodes are spread evenly, clockwise from the top, with y growing downwards. With 6 statuses,
    // index 0 stands at (0, -100) and index 1, at 60 degrees, at about (86.6, -50).
    const double angle = index * 2 * std::numbers::pi / count;
    // Node numbers start at 1, as `selected_` does, while the layout counts from 0.
    RingNode node{.status = status, .index = index + 1};
    node.group = newGroup(ring_).at(std::sin(angle) * ringRadius, -std::cos(angle) * ringRadius);
    setImage(node.group, "image/ui/card/break/42.png").scaledBy(0.9);
    node.gauge = setImage(node.group, "image/ui/card/break/43.png").scaledBy(0.9);
    // The gauge picture is mirrored left to right. The mirroring stays on the image, so
    // `showBreak` only has to replace the effect.
    node.gauge.setScale(-node.gauge.xScale(), node.gauge.yScale());
    const double plus = plusValueOf(unit, node.status.no);
    node.gauge.setEffect(effect::radialWipe(breakGaugeProgress(plus, node.status.breakMax), 0.75));
    node.plus = newText(node.group, "+" + whole(plus), {.size = 16, .color = green, .outline = outlineFull}).at(0, -4);
    newText(node.group, whole(node.status.breakMax), {.size = 9, .color = blue}).at(0, 10);
    newText(node.group, node.status.name, {.size = 11, .color = white, .outline = outlineFull}).at(0, 26);
    node.value = newText(node.group, whole(unit["status"][node.status.type].number()),
                         {.size = 9, .color = white, .outline = outlineFull})
                     .at(0, 38);
    node.group.named("node" + std::to_string(index + 1));
    // The captured `index` is already the node's number, counted from 1, which is why the angle
    // below takes 1 off again.
    Push(node.group, [this, index = index + 1, count] {
        // Touches wait the turn out.
        const Node blocker = newBlocker(over_);
        // 200 ms outlasts the 100 ms turn, so a second press can't start from a ring that is still
        // moving. The blocker also goes up when the press turns nothing.
        after(visit_, 200, [blocker] { blocker.remove(); });
        // Where the node stands now tells on which side of the centre the press was let go.
        const double shown = ((index - 1) * 360.0 / count + ringAngle_) * std::numbers::pi / 180;
        // A negative sine means left of the centre. The small margin keeps a node exactly at the
        // top or bottom from counting as left through rounding, since the sine of a full turn
        // comes out as a tiny negative number rather than 0.
        turnRing(index, std::sin(shown) < -1e-9);
    });
    nodes_.push_back(node);
}

void LimitBreakPage::addBreakButton() {
    breakButton_ = makeGeneralButton(page_, "image/ui/button/generic_m1.png", "突破", {.size = 15})
                       .at(screen::middle().x, ringY + ringRadius + 60)
                       .named("break")
                       .onPress([this] { breakSelected(); });
    // With no breakable status the button stays on the page, but a press does nothing, because
    // `selectedNode` then finds no node.
    if (nodes_.empty()) {
        newText(page_, "突破できるステータスがありません", {.size = 11, .color = white, .outline = outlineFull})
            .at(screen::middle().x, ringY);
        breakButton_.changeEffect();
    }
}

void LimitBreakPage::turnRing(int pressed, bool releasedLeft) {
    const int count = static_cast<int>(nodes_.size());
    const RingTurn turn = ringTurnOf(pressed, selected_, count, releasedLeft);
    // Pressing the node already at the top needs no turn and leaves the choice as it is.
    if (turn.steps == 0) return;
    const double step = 360.0 / count;
    // The angle adds up over all turns instead of being wrapped at 360, so the tween takes the way
    // round that was chosen. With 6 nodes, two clockwise steps from 300 lead to 420, not back to
    // 60.
    ringAngle_ += (turn.clockwise ? 1 : -1) * turn.steps * step;
    tween::to(ring_, {.time = 100, .rotation = ringAngle_});
    // Each node turns against the ring by the same angle, which keeps its figures upright.
    for (const RingNode& node : nodes_)
        tween::to(node.group, {.time = 100, .rotation = -ringAngle_});
    selected_ = pressed;
}

// The pointer leads into `nodes_` and holds only until the next `build`. Work that waits for an
// answer or a reply therefore copies the status instead of keeping the pointer.
LimitBreakPage::RingNode* LimitBreakPage::selectedNode() {
    for (RingNode& node : nodes_)
        if (node.index == selected_) return &node;
    return nullptr;
}

void LimitBreakPage::breakSelected() {
    RingNode* node = selectedNode();
    if (!node) return;
    const std::optional<int> material = breakItemOf(node->status.no);
    // A status without a material is refused before any question, so `sendBreak` always gets a
    // real item number.
    if (!material) return (void)makeNoticeWindow("このステータスは突破できません");
    // Costs are pairs of item number and amount, the coins first and the material after them.
    const Record costs = Record::list({Record::list({10001, coin_}), Record::list({*material, costNum_})});
    ask_({.costs = costs,
          .onYes = [this, material = *material, status = node->status] { sendBreak(material, status); }});
}

void LimitBreakPage::sendBreak(int material, const BreakStatus& status) {
    // Hidden while the request runs, so that one press can't pay twice. A refusal shows it again
    // below; after a success `confirmResult` does.
    breakButton_.setVisible(false);
    // The visit and the unit's id are copied because the reply may come when this page no longer
    // exists; until the visit is known to be alive, nothing may be read through `this`.
    const Owner visit = visit_;
    const Record pid = unit_.chara["pid"];
    // Sent for the whole run, so that what the server took is filed after the screen has gone.
    send(Owner::application(),
         limitBreakRequest({.pid = pid,
                            .key = status.no,
                            .payment = breakPayment(coin_, material, costNum_),
                            .breakMax = status.breakMax}),
         [this, visit, pid](const Reply& reply) {
             if (!visit.alive()) {
                 // The page's own record can't be reached any more, so the unit is looked up in
                 // the list by its id.
                 if (reply.ok()) fileLimitBreak(reply, USER_DATA()["partners"][pid.integer64()], false);
                 return;
             }
             if (!reply.ok()) {
                 breakButton_.setVisible(true);
                 layers().front_ui.setVisible(true);
                 return makeNoticeWindow(reply.errorText());
             }
             showResult(reply);
         });
}

// `current` may give the list's record or the page's own. Whichever was filed becomes `chara`, so
// later reads start from the new values.
void LimitBreakPage::fileBreak(const Reply& reply, bool retried) {
    const Record stored = unit_.current();
    fileLimitBreak(reply, stored, retried);
    unit_.chara = stored;
}

// Takes the plus value from the reply but the status value from the unit's record, so `fileBreak`
// has to run first. After a break it waits for the animation; after a retry it runs at once.
void LimitBreakPage::showBreak(const Reply& reply) {
    const Record stored = unit_.current();
    if (RingNode* node = selectedNode()) {
        const double para = reply["para"].number();
        node->plus.setText("+" + whole(para));
        node->value.setText(whole(stored["status"][node->status.type].number()));
        node->gauge.setEffect(effect::radialWipe(breakGaugeProgress(para, node->status.breakMax), 0.75));
    }
    resultNew_.setText("+" + whole(reply["para"].number()));
    // The gain counts from before the first break, also after retries: from +3 to +5 it shows +2,
    // and a retry that reaches +7 shows +4.
    resultGain_.setText("+" + whole(reply["para"].number() - before_));
}

void LimitBreakPage::showResult(const Reply& reply) {
    layers().front_ui.setVisible(false);
    help_.setVisible(false);
    // Read before `fileBreak` writes the new plus value into the same record; afterwards the gain
    // would come out as 0.
    before_ = plusValueOf(unit_.current(), reply["key"].integer());
    fileBreak(reply, false);
    RingNode* node = selectedNode();
    // Everything of the result, its touch blocker and key handler included, hangs on this one
    // group, so removing it ends the result as a whole.
    result_ = newGroup(over_);
    (void)newBlocker(result_);
    const Group panel = newGroup(result_).at(screen::middle().x, getHeight() - 160).hidden();
    setImage(panel, "image/ui/card/break/51.png").sized(300, 70);
    setImage(panel, "image/ui/card/break/49.png").scaledBy(0.5).at(20, 0);
    newText(panel, "+" + whole(before_), {.size = 22, .color = green, .outline = outlineFull}).at(-30, 0);
    resultNew_ = newText(panel, "", {.size = 22, .color = green, .outline = outlineFull}).at(70, 0);
    setImage(panel, "image/ui/card/break/statusBG.png").at(-105, -46).sized(90, 26);
    newText(panel, node ? node->status.name : "", {.size = 14, .color = white}).at(-105, -46);
    setImage(panel, "image/ui/card/break/statusBG.png").at(105, -46).sized(90, 26);
    resultGain_ = newText(panel, "", {.size = 17, .color = yellow, .outline = outlineFull}).at(105, -46);
    const Button retryButton = makeGeneralButton(result_, "image/ui/button/generic_m3.png", "やり直し", {.size = 15})
                                   .at(screen::middle().x - 70, getHeight() - 100)
                                   .named("retry")
                                   .onPress([this] { retry(); })
                                   .hidden();
    const Button confirmButton = makeGeneralButton(result_, "image/ui/button/generic_m1.png", "確定", {.size = 15})
                                     .at(screen::middle().x + 70, getHeight() - 100)
                                     .named("confirm")
                                     .onPress([this] { confirmResult(); })
                                     .hidden();
    takeBackKey(confirmButton);
    // Only the broken status stays in sight; `confirmResult` fades the others back in.
    for (const RingNode& other : nodes_)
        if (other.index != selected_) tween::to(other.group, {.time = 100, .alpha = 0});
    // The reply is a reference that ends with this call, while the delayed steps below still need
    // it, so they carry a copy.
    const Reply kept = reply;
    const int material = node ? breakItemOf(node->status.no).value_or(0) : 0;
    // The other nodes fade first; the presentation starts once they have gone.
    after(visit_, nodes_.size() > 1 ? 100 : 0, [this, kept, panel, retryButton, confirmButton, material] {
        // The panel and both buttons stay hidden until the animation ends, so the result can be
        // neither retried nor confirmed before its values are filled in.
        breakAnim(material, [this, kept, panel, retryButton, confirmButton] {
            panel.setVisible(true);
            panel.setScale(1, 0.01);
            tween::to(panel, {.time = 100, .yScale = 1});
            showBreak(kept);
            newParticle(panel, "image/effect/generic5/param.json", "image/effect/generic5/texture.png").withScale(0.9);
            retryButton.setVisible(true);
            confirmButton.setVisible(true);
        });
    });
}

void LimitBreakPage::takeBackKey(Button confirmButton) {
    // With the scene's back button hidden under the result, the device's back key closes the result as "確定" does,
    // once that is offered, rather than ask to leave the game.
    onKey(result_, [this, confirmButton](const KeyEvent& event) {
        // Until "確定" shows, the key is not taken here.
        if (event.name != "back" || !confirmButton.visible()) return false;
        // Pressing down is taken as well, but only letting go closes the result.
        if (event.phase == KeyPhase::Up) confirmResult();
        return true;
    });
}

void LimitBreakPage::breakAnim(int material, Action end) {
    sound().play("sound/card/break2.wav");
    after(visit_, 440, [] { sound().play("sound/card/break4.wav"); });
    const int count = static_cast<int>(costNum_);
    if (count <= 0) return end();
    const Group flying = newGroup(result_);
    for (int index = 0; index < count; ++index) {
        // The icons stand in a row from x = 60, 50 apart, and rise by 10 as they fade in.
        const Point at{10 + 50.0 * (index + 1), screen::middle().y + 80};
        const Group icon = newGroup(flying).at(at.x, at.y + 10).withAlpha(0);
        newParticle(icon, "image/effect/generic1/param.json", "image/effect/generic1/texture.png").withScale(0.7);
        setImage(icon, itemPicture(material)).sized(36, 36);
        tween::to(icon, {.time = 100, .delay = index * 70.0, .y = at.y, .alpha = 1});
        const bool last = index == count - 1;
        // Arrivals are 140 ms apart. With three materials the flights start at 100, 240 and 380 ms
        // and land at 300, 440 and 580. A swell takes 100 ms, so the figure is back at its own
        // size before the next landing reads its scale.
        tween::to(icon, {.time = 200,
                         .delay = 100 + index * 140.0,
                         .x = screen::middle().x,
                         .y = screen::middle().y,
                         .scale = 0.01,
                         .easing = Easing::InBack,
                         .onComplete = [this, icon, last, flying, end] {
                             icon.remove();
                             // The figure swells at each arrival, and stands at its own size again at the end.
                             const double scale = figure_.xScale();
                             tween::to(figure_, {.time = 50, .scale = scale * 1.1});
                             tween::to(figure_, {.time = 50, .delay = 50, .scale = scale});
                             if (!last) return;
                             flying.remove();
                             sound().play("sound/card/break3.wav");
                             // The last swell is stopped and the size set by hand, so the figure
                             // can't be left enlarged when `end` runs.
                             tween::cancel(figure_);
                             figure_.setScale(scale, scale);
                             end();
                         }});
    }
}

void LimitBreakPage::retry() {
    // No record of the item gives no count at all, which `retryPayment` is told apart from a count
    // of zero.
    const Record paid = USER_DATA()["items"][10002];
    const std::optional<double> paidCount = paid.isMap() ? std::optional(paid["num"].number()) : std::nullopt;
    const std::string payment = retryPayment(paidCount, retryDia_);
    RingNode* node = selectedNode();
    if (!node) return;
    ask_({.costs = Record::list({Record::list({10002, retryDia_})}),
          .note = "やり直すと+値が確実にアップします。\n+値の最大は+10です。",
          .onYes = [this, payment, status = node->status] {
              const Owner visit = visit_;
              const Record pid = unit_.chara["pid"];
              send(Owner::application(),
                   limitBreakRequest(
                       {.pid = pid, .key = status.no, .retry = true, .payment = payment, .breakMax = status.breakMax}),
                   [this, visit, pid](const Reply& reply) {
                       if (!visit.alive()) {
                           if (reply.ok()) fileLimitBreak(reply, USER_DATA()["partners"][pid.integer64()], true);
                           return;
                       }
                       // After a refused retry the result stays open with the values it had, and
                       // can still be confirmed.
                       if (!reply.ok()) return makeNoticeWindow(reply.errorText());
                       sound().play("sound/card/break3.wav");
                       // Filed before it is shown, because `showBreak` reads the status value back
                       // from the record. `before_` is left alone.
                       fileBreak(reply, true);
                       showBreak(reply);
                   });
          }});
}

// Sends nothing, as the break was filed when its reply came. It only brings back what `sendBreak`
// and `showResult` hid; the node itself already shows the new values.
void LimitBreakPage::confirmResult() {
    if (result_.alive()) result_.remove();
    breakButton_.setVisible(true);
    layers().front_ui.setVisible(true);
    help_.setVisible(true);
    for (const RingNode& node : nodes_)
        tween::to(node.group, {.time = 100, .alpha = 1});
}

} // namespace torva::old::growth
