/*
 * Draws the construction page over the union hub and sends its donations and milestone claims.
 * build() lays the fixed frame and calls load(), which keeps the server's state in state_ and
 * redraws content_ from it. A donation ends in load() again, so gauge, milestones, log and panels
 * follow the new state together. A milestone claim isn't followed by a reload; it marks state_ and
 * the marker by hand. Costs and rewards are read from scene_.donate, the progress and the claimed
 * marks from state_.
 */
#include "core/game_state.hpp"
#include "old/common/icon.hpp"
#include "old/union/requests.hpp"
#include "old/union/union_scene.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::unions {
namespace {

constexpr double gaugeWidth = 260;
// The milestones' ticks, markers and counts are placed relative to this height, so the gauge moves
// as a whole.
constexpr double gaugeY = -135;

/// The day's construction: three donations, the progress gauge and its four milestones.
class Construction {
public:
    Construction(UnionScene& scene, Group window) : scene_(scene), window_(window) {}

    void build() {
        const Size size = screen::size();
        setImage(window_, "image/ui/bg/BG_common.png").sized(size.width, size.height);
        // The blocker lies over the backdrop but under the controls made after it, so touches
        // don't reach the hub below.
        newBlocker(window_);
        setImage(window_, "image/ui/union/union_erection1.png").sized(200, 36).at(0, -212);
        setBackButton(window_, [window = window_] { window.remove(); }).at(-135, -212);
        load();
    }

private:
    void load() {
        send(window_, Request{RequestCode::Construction}, [this](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            // The state outlives the reply and is written to when a milestone is claimed, so the
            // page keeps a clone of its own.
            state_ = reply.data().clone();
            // On the first load there is nothing to remove. Later the old drawing has to go first,
            // or the new one would lie on top of it.
            if (content_.alive()) content_.remove();
            content_ = newGroup(window_);
            drawContent();
        });
    }

    [[nodiscard]] double progress() const { return state_["donate_exp"].number(); }
    // This is a divisor, so a maximum of 0 counts as 1.
    [[nodiscard]] double full() const { return std::max(state_["donate_reward_max"].number(), 1.0); }

    void drawContent() {
        newText(content_, state_["notice_text"].text(), {.size = 8, .color = white}).at(0, -185);
        newRect(content_, gaugeWidth, 10).filled(rgb(20, 20, 30)).at(0, gaugeY);
        // The bar grows from the gauge's left end: 60 of 120 gives a width of 130, from -130 to 0.
        // Progress beyond the maximum stops at the full 260, and without progress no bar is made.
        if (progress() > 0)
            newRect(content_, gaugeWidth * std::min(progress() / full(), 1.0), 10)
                .filled(rgb(90, 200, 120))
                .anchored(anchor::left)
                .at(-gaugeWidth / 2, gaugeY);
        for (const char* key : {"1", "2", "3", "4"})
            addMilestone(key);
        const Group log = newGroup(content_);
        scene_.recordList(log, scene_.donateNotice, 0, -80, 80);
        const std::vector<Record> options = scene_.donate["donate_item"].values();
        // The panels stand at -105, 0 and 105; options after the third aren't drawn.
        for (std::size_t i = 0; i < std::min<std::size_t>(options.size(), 3); ++i)
            addPanel(options[i], -105 + 105 * static_cast<double>(i));
    }

    void addMilestone(const std::string& key) {
        const Record milestone = scene_.donate["donate_reward"][key];
        if (milestone.absent()) return;
        const double value = milestone["pro_value"].number();
        // A milestone at 30 of 120 stands at -130 + 65 = -65, on the same scale as the bar. One
        // beyond the maximum stays at the right end.
        const double x = -gaugeWidth / 2 + gaugeWidth * std::min(value / full(), 1.0);
        newRect(content_, 2, 10).filled(rgb(200, 170, 90)).at(x, gaugeY - 12);
        Image marker =
            setImage(content_, fmt::format("image/ui/union/reward{}.png", key)).sized(26, 26).at(x, gaugeY - 28);
        const bool reached = value - progress() <= 0;
        // The count stops at the goal: for a milestone of 30, a progress of 45 reads "30/30" and
        // one of 12 reads "12/30".
        newText(content_, fmt::format("{}/{}", reached ? value : progress(), value), {.size = 8, .color = white})
            .at(x, gaugeY + 14);
        // A 1 under the key marks the reward as claimed; a marker flashes while its reward is
        // reached but not yet claimed.
        if (reached && !state_["donate_reward"][key].is(1)) flashing(marker, 1000);
        // Whether it is reached is fixed at drawing time. That holds because a donation redraws
        // the markers through load().
        Push(marker, [this, key, marker, reached] { openReward(key, marker, reached); });
    }

    void openReward(const std::string& key, Image marker, bool reached) {
        if (state_["donate_reward"][key].is(1)) return makeNoticeWindow("報酬を受取済みです");
        const Popup popup = makePopupWindow({.height = 200, .closeMode = CloseMode::CornerButton});
        const Group body = newGroup(popup);
        newText(body, "報酬", {.size = 16, .color = white, .outline = outlineFull}).at(0, -70);
        const std::vector<Record> rewards = scene_.donate["donate_reward"][key]["reward"].values();
        // Centres the icons 60 apart: three rewards stand at -60, 0 and 60.
        double x = -30.0 * static_cast<double>(rewards.size() - 1);
        for (const Record& reward : rewards) {
            // In a reward, entry 1 is the item number and entry 2 the count; a donation's cost is
            // read the same way.
            const old::Icon icon = old::newIcon(body, reward[1], {x, -15}, reward[2].number());
            Push(icon, [popup, no = reward[1]] { (void)itemInfo(popup, no); });
            x += 60;
        }
        newText(body, "※報酬は直接付与されます。", {.size = 9, .color = white}).at(0, 25);
        const Button take = makeGeneralButton(body, "image/ui/button/generic_s2.png", "受け取り", {.size = 12});
        take.at(0, 65);
        // Short of the goal the popup still shows the rewards, but the button gets no press
        // handler.
        if (!reached) return take.changeEffect();
        take.onPress([this, key, marker, popup] {
            send(window_, Request{RequestCode::ClaimMilestone}.text("reward_id", key),
                 [this, key, marker, popup](const Reply& reply) {
                     // The popup closes on a refusal too. The marker then keeps flashing and the
                     // state stays unclaimed, so the player can open it and try again.
                     popup.remove();
                     if (!reply.ok()) return makeNoticeWindow(reply.errorText());
                     flashingCancel(marker);
                     makeNoticeWindow("報酬を受け取りました");
                     // Stands in for a reload: the next tap on this marker finds the 1 and gets
                     // the notice instead of the popup.
                     state_.child("donate_reward").set(key, 1);
                 });
        });
    }

    void addPanel(const Record& option, double x) {
        const Group panel = newGroup(content_).at(x, 80);
        newRoundedRect(panel, 100, 230, 8).filled(rgb(15, 25, 40, 230));
        newText(panel, "個人報酬", {.size = 9, .color = rgb(255, 210, 90)}).at(0, -100);
        (void)old::newIcon(panel, 10011, {-28, -75});
        newText(panel, "ユニオンコイン", {.size = 7, .color = white}).anchored(anchor::left).at(-5, -82);
        newText(panel, option["reward"][1][2].text() + "獲得", {.size = 9, .color = white})
            .anchored(anchor::left)
            .at(-5, -68);
        newText(panel, "ユニオン報酬", {.size = 9, .color = rgb(255, 210, 90)}).at(0, -45);
        setImage(panel, scene_.unionExpBgPath).sized(28, 28).at(-30, -22);
        setImage(panel, scene_.unionExpPath).sized(24, 24).at(-30, -22);
        newText(panel, "貢献", {.size = 8, .color = white}).anchored(anchor::left).at(-12, -28);
        newText(panel, option["guild_exp"].text() + "獲得", {.size = 9, .color = white})
            .anchored(anchor::left)
            .at(-12, -16);
        setImage(panel, "image/document/icon/frame/quality4_BG.png").sized(28, 28).at(-30, 10);
        setImage(panel, "image/ui/union/Asseticon.png").sized(24, 24).at(-30, 10);
        newText(panel, "エナジー", {.size = 8, .color = white}).anchored(anchor::left).at(-12, 4);
        newText(panel, option["asset"].text() + "獲得", {.size = 9, .color = white}).anchored(anchor::left).at(-12, 16);
        const Record cost = option["cost"];
        // The count stands below as "<count>を消費"; on the icon a long one would run past its frame.
        (void)old::newIcon(panel, cost[1], {0, 50});
        const std::string name = _getMaster("items", cost[1])["name"].text();
        newText(panel, name, {.size = 8, .color = white}).at(0, 78).fitWidth(90);
        newText(panel, cost[2].text() + "を消費", {.size = 8, .color = white}).at(0, 90);
        const Button donate =
            makeGeneralButton(panel, "image/ui/button/generic_s2.png", "建設" + option["progress"].text() + "進行",
                              {.size = 10, .xScale = 0.3, .yScale = 0.4});
        donate.at(0, 108);
        // A donateFlag of 0 means that the day's donation has been made.
        const bool done = state_["donateFlag"].is(0);
        if (done) donate.changeEffect();
        // The button keeps its handler when the day is done, so that a tap gives the reason: the
        // server's donate_text, or the fixed sentence when there is none.
        donate.onPress([this, option, name, done] {
            if (done) return makeNoticeWindow(state_["donate_text"].text("本日は建設済みです"));
            // The option is copied, since the list it came from ends with drawContent() while the
            // check window waits for an answer.
            const Popup check = scene_.checkWindow([this, option] { donateWith(option); });
            newText(check,
                    fmt::format("{}{}を消費して建設しますか？\n個人報酬は直接付与されます。", name,
                                option["cost"][2].text()),
                    {.size = 12, .color = white, .width = 260, .align = Align::Center})
                .at(0, -20);
        });
    }

    void donateWith(const Record& option) {
        // What was paid and granted is filed even when the hub has gone by the time the reply comes.
        const auto file = [](const Reply& reply) {
            // A refused donation changes no items.
            if (reply.ok()) UnionScene::updateItem(reply);
        };
        // The filing function captures nothing, so it can run without this page. The second
        // handler uses the page and the scene.
        send(window_, Request{RequestCode::Donate}.value("donate_type", option["no"]).files(file),
             [this](const Reply& reply) {
                 if (!reply.ok()) return makeNoticeWindow(reply.errorText());
                 makeNoticeWindow("建設しました");
                 // The log is replaced before load(), because drawContent() reads it from the
                 // scene. A reply without a log empties it.
                 scene_.donateNotice = reply["guildDonateNotice"].orElse(Record::list());
                 load();
             });
    }

    UnionScene& scene_;
    Group window_;
    Group content_;
    // The last state loaded: donate_exp, donate_reward_max, the claimed marks by milestone key and
    // donateFlag. It is replaced by load() and changed in place by a claim.
    Record state_;
};

} // namespace

void openConstruction(UnionScene& scene) {
    const Group window = newGroup(scene.mainGroup);
    // The object is attached to its window rather than kept here, because the buttons and replies
    // hold its address after this call returns.
    window.attach<Construction>(scene, window).build();
}

} // namespace torva::old::unions
