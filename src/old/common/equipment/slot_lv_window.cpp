/*
 * Shows a piece of equipment with its six material slots around it and raises the material in the
 * chosen slot, paid with fed items and coins or with gems. Without a slot it asks for one; with
 * one, open() fetches a check from the script and build() redraws the window from that reply and
 * the local equipment record. Presses in the feed list change feed_, from which cost, experience
 * and preview follow. An improvement is sent as a trial before the confirmation, then as the
 * commit, whose result is stored locally before the window opens anew.
 */
#include "old/common/equipment/slot_lv_window.hpp"

#include "base/text_tools.hpp"
#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/strengthening_result_window.hpp"
#include "old/common/frame/close_mark.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/rules/slot_improvement.hpp"
#include "old/common/store/store_purchase.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/level_gauge.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr std::string_view script = "materialimprove.php";
constexpr double upperHeight = 160;
constexpr double lowerHeight = 210;
constexpr double windowWidth = 300;
constexpr double rowHeight = 44;
constexpr Color yellow = rgb(255, 230, 0);
constexpr Color statusBlue = rgb(110, 150, 255);

struct Tab {
    std::string caption;
    std::vector<std::pair<int, int>> ranges; ///< Item numbers from the first to below the second.
};

// The order fixes the tab numbers, which count from 1, so tab 2 reads index 1. The list is built
// on the first call and then shared, which keeps references to its captions and ranges valid.
const std::vector<Tab>& tabs() {
    static const std::vector<Tab> all{{"全部", {{27010001, 27020001}, {24010001, 24020001}}},
                                      {"秘薬", {{27010000, 27030000}}},
                                      {"素材", {{24010000, 24030000}}}};
    return all;
}

/// The owned stacks of a tab's ranges, by item number.
std::vector<Record> feedItems(int tab) {
    std::vector<Record> items;
    // The index is not checked, so tab has to be 1 to 3.
    for (const auto& [from, below] : tabs()[static_cast<std::size_t>(tab - 1)].ranges)
        for (const Record& item :
             loadItemData({{"no", from, db::Condition::Test::AtLeast}, {"no", below, db::Condition::Test::Below}}))
            items.push_back(item);
    // Ranges are read in the order they are listed, which puts the 27 million numbers of the first
    // tab ahead of its 24 million ones; sorting the joined list brings 24010001 before 27010001.
    std::ranges::sort(items, {}, [](const Record& item) { return item["no"].integer(); });
    return items;
}

// The state lies in slot_ and check_: without a check the window is a prompt to pick a slot, with
// both it shows level, buttons and feed list. feed_, preview_ and experience_ belong to the
// present check and start afresh in build(), while tab_ and improved_ outlive a rebuild.
class SlotLvWindow {
public:
    // A strengthening check that is no map becomes an empty one, so later lookups such as
    // improveGrade() always have a map to read.
    SlotLvWindow(Group root, std::int64_t id, std::optional<int> slot, std::function<void(const Record&)> onClose,
                 Record strengthenCheck)
        : root_(root), id_(id), slot_(slot), onClose_(std::move(onClose)),
          strengthenCheck_(strengthenCheck.isMap() ? std::move(strengthenCheck) : Record::map()),
          raised_(slots::raisedKeys(strengthenCheck_)) {}

    // With a slot chosen, nothing is redrawn until the check has come back; without one the prompt
    // is built at once. Also used to refresh the window after a slot press or a commit.
    void open(bool animated = true) {
        if (!slot_) return build(animated);
        ScriptBody body("check");
        body.item("eqid", id_).item("slot", *slot_);
        retryGetDBdata(root_, script, body, [this, animated](const Record& reply) {
            // A reply without `lvexp` counts as failed, because the pips, the gauge and the limit
            // on feeding are read from the check. Dropping both slot_ and check_ brings build()
            // back to the prompt instead of a half-filled window.
            if (!succeeded(reply) || reply["lvexp"].absent()) {
                makeNotice(reply["messe"].text().empty() ? "通信エラー" : reply["messe"].text());
                slot_.reset();
                check_.reset();
                return build(animated);
            }
            check_ = slots::SlotCheck::from(reply);
            build(animated);
        });
    }

private:
    // The build.

    void build(bool animated) {
        // A check may still be answered after close() has run; the window must not be drawn again
        // then.
        if (closed_) return;
        // This ends all nodes of the last build, so every handle used below has to be made again
        // first. The feed goes too: its counts were chosen for the old level and the old stock.
        root_.removeChildren();
        feed_.clear();
        preview_ = {};
        experience_ = 0;
        // Read again on each build, since a commit saves the changed equipment to the local
        // database and then reopens the window.
        equipment_ = loadEquipsData(id_);
        master_ = getITEMMASTER(equipment_["no"]);
        const Size size = screen::size();
        touchOff(newRect(root_, size.width, size.height)
                     .at(size.width / 2, size.height / 2)
                     .filled(black)
                     .withAlpha(120.0 / 255));
        // With a slot the upper window moves up under the header to leave room for the feed list;
        // alone it stands 40 above the middle.
        const double upperY = slot_ ? setting().HEADER_HEIGHT + 5 + upperHeight / 2 : size.height / 2 - 40;
        upper_ = newGroup(root_).at(size.width / 2, upperY);
        newRoundedRect(upper_, windowWidth - 8, upperHeight - 8, 6).filled(rgb(16, 24, 36));
        touchOff(makeGeneralWindow(upper_, {.width = windowWidth, .height = upperHeight}));
        setWindowTitle(upper_, getWord("mix") + "素材の強化").at(0, -upperHeight / 2);
        makeCloseMark(upper_, [this] { close(); })
            .withScale(0.45)
            .at(windowWidth / 2 - 8, -upperHeight / 2 + 8)
            .named("slotLvClose");
        placeRing();
        if (!check_) {
            setWindowTitle(root_, "強化する素材を選んで下さい", "long")
                .at(size.width / 2, upperY + upperHeight / 2 + 22);
            if (animated) makePopupWindowTransition(upper_);
            return;
        }
        // The order matters: placeLower() may grey out improve_, which placeButtons() makes, and
        // runPreview() draws into level_ from placeLevel().
        placeLevel();
        placeButtons();
        placeLower();
        if (animated) {
            makePopupWindowTransition(upper_);
            makePopupWindowTransition(lower_);
        }
        runPreview();
    }

    // The lowest material grade that may be improved, as given by the strengthening check.
    [[nodiscard]] int improveGrade() const { return strengthenCheck_["improveGrade"].integer(); }

    void placeRing() {
        const Point centre{0, -34};
        newCircle(upper_, 28).at(centre).filled(rgb(0, 0, 0, 0)).stroked(3, yellow);
        const ItemThumb thumb = makeItemThum(upper_, equipment_["no"],
                                             {.lv = equipment_["lv"].integer(),
                                              .evo = equipment_["star"].integer(),
                                              .hero = equipment_["heroNo"].integer(),
                                              .name = master_["name"].text(),
                                              .mix = equipment_["color"].integer()});
        thumb.group.scaledBy(0.8).at(centre);
        for (int slot = 1; slot <= 6; ++slot) {
            // Slots 1 to 3 run down the left edge and 4 to 6 down the right. Slot 5 gives (5 - 1)
            // % 3 = 1, so it stands at x = 150 - 32 = 118 and y = -45 + 45 = 0.
            const Point place{slot <= 3 ? -windowWidth / 2 + 32 : windowWidth / 2 - 32, -45 + 45.0 * ((slot - 1) % 3)};
            // Drawn before the slot's picture, and the equipment is brought to the front at the
            // end, so both ends of the line lie hidden under pictures.
            if (slot_ && *slot_ == slot) newLine(upper_, {centre, place}, 2, yellow);
            placeSlot(slot, place);
        }
        thumb.group.toFront();
    }

    void placeSlot(int slot, Point place) {
        const int no = equipment_[fmt::format("slot{}no", slot)].integer();
        const int level = equipment_[fmt::format("slot{}lv", slot)].integer();
        const Record material = no > 0 ? getITEMMASTER(no) : Record::map();
        const ItemThumb thumb = no > 0 ? makeItemThum(upper_, no, {.evo = level, .name = material["name"].text()})
                                       : makeItemThum(upper_, 0, {.name = "　"});
        thumb.group.scaledBy(0.75).at(place).named(fmt::format("slot{}", slot));
        if (no > 0 && level > 0)
            drawText(upper_, fmt::format("＋{}", level), {.size = 11, .color = yellow, .outline = Outline::Full})
                .at(place.x + 12, place.y - 14);
        if (slot_ && *slot_ == slot) thumb.setSelectLine();
        // An empty slot is not low; the two cases look alike here but answer a press with
        // different notices.
        const bool low = no > 0 && material["grade"].integer() < improveGrade();
        if (no <= 0 || low)
            thumb.changeEffect();
        else
            glimmer(thumb.thum, 4000 + 90.0 * slot);
        // The notices come before the busy test, so they show even while a request is out.
        // Changing the slot is refused then, because the reply will still be handled with the
        // present slot_ and check_. The old check is dropped since it describes another slot.
        Push(thumb.group, [this, slot, no, low] {
            if (low) return (void)makeNotice(fmt::format("レア{}の素材から強化できます", improveGrade()));
            if (no <= 0) return (void)makeNotice("何もセットしていません");
            if (busy_) return;
            slot_ = slot;
            check_.reset();
            open(true);
        });
    }

    /// A swell of light, up to 0.8 and back within 400 ms, every four seconds for as long as the picture stands.
    static void glimmer(Node picture, double delay) {
        after(picture, delay, [picture] {
            picture.setEffect(effect::exposure(0));
            tween::to(picture, {.time = 400, .effect = 0.8, .easing = Easing::ContinuousLoop, .onComplete = [picture] {
                                    glimmer(picture, 4000);
                                }});
        });
    }

    // The level.

    void placeLevel() {
        level_ = newGroup(upper_).at(0, 18);
        gain_ = newGroup(upper_).at(0, 18);
        drawLevel();
        if (check_->statusup)
            drawText(upper_, fmt::format("{}%UP", Record(*check_->statusup).text()),
                     {.size = 10, .color = statusBlue, .outline = Outline::Full})
                .at(0, 42);
    }

    // Draws the level as it would be after the feed: the present level plus the previewed ones.
    // With five entries in lvexp the pips stand from (1 - 3) * 12 = -24 to 24, centred for any
    // count.
    void drawLevel() {
        level_.removeChildren();
        const int shown = check_->slotlv + preview_.added;
        const int pips = static_cast<int>(check_->lvexp.size());
        for (int k = 1; k <= pips; ++k)
            setImage(level_, k <= shown ? "image/ui/equip/ico_evo_on.png" : "image/ui/equip/ico_evo_off.png")
                .withScale(0.4)
                .at((k - (pips + 1) / 2.0) * 12, -12);
        // The entry for the level after the shown one is what the gauge has to reach. None means
        // the top is reached, and the gauge is drawn as 1 of 1.
        const auto next = check_->entry(shown + 1);
        const bool full = !next;
        // Before anything is fed preview_ holds just its defaults, so the experience stored in the
        // slot is shown; afterwards it is what the preview leaves over.
        const double now = preview_.added > 0 || experience_ > 0 ? preview_.remaining : check_->slotexp;
        makeGage(level_, full ? 1 : std::max(0.0, now), full ? 1 : *next, {.width = 110, .height = 11}).at(0, 2);
        if (experience_ > 0)
            drawText(level_, fmt::format("(+{})", Record(experience_).text()),
                     {.size = 9, .color = rgb(60, 255, 60), .outline = Outline::Full})
                .anchored(anchor::left)
                .at(58, 2);
    }

    // Takes the whole experience of the feed, not that of the last press, along with the previous
    // preview. It does nothing at the top level. The level is redrawn before the gains, both from
    // the new preview_.
    void runPreview() {
        if (!check_ || !check_->canImprove()) return;
        preview_ = slots::advance(*check_, preview_, experience_);
        drawLevel();
        drawGains();
        if (preview_.gained) {
            sound().play("sound/common/enmax.wav");
            const Image badge = setImage(upper_, "image/ui/general/unit_lvup.png").withScale(0.4).at(0, 18);
            // The badge removes itself when its tween ends, so repeated gains do not pile up on
            // the window.
            tween::to(badge,
                      {.time = 300, .y = 2, .easing = Easing::OutBack, .onComplete = [badge] { badge.remove(); }});
        }
    }

    void drawGains() {
        // The panel is a child of root_, not of level_, so drawLevel() does not clear it. Removing
        // it first also makes it vanish when the feed is taken back below a level.
        statusArea_.remove();
        if (preview_.added <= 0) return;
        const Size size = screen::size();
        statusArea_ = newGroup(root_).at(size.width / 2, upper_.y() + upperHeight / 2 + 3);
        newRoundedRect(statusArea_, 176, 32, 4).at(0, 16).filled(rgb(10, 16, 28)).withAlpha(0.9);
        const Group rows = newGroup(statusArea_);
        const Record material = getITEMMASTER(check_->slotno);
        int index = 0;
        for (const Record& status : getStatusName().values()) {
            const std::string key = status["key"].text();
            // A status is listed when the strengthening check raises it and the material itself
            // has some of it.
            if (!raised_.contains(key) || material[key].number() <= 0) continue;
            const double gain =
                slots::statusIncrease(material[key].number(), check_->statusup.value_or(0), preview_.added);
            if (gain <= 0) continue;
            // The index moves on only for rows that are drawn, which leaves no gaps. Rows come at
            // 8, 22, 36 and so on; the third already lies below the panel's height of 32, hence
            // the scrolling.
            const double y = 8 + 14.0 * index++;
            drawText(rows, status["name"], {.size = 10, .outline = Outline::Full}).anchored(anchor::left).at(-70, y);
            drawText(rows, fmt::format("+{}", Record(gain).text()),
                     {.size = 10, .color = statusBlue, .outline = Outline::Full})
                .anchored(anchor::right)
                .at(70, y);
        }
        sc::set({.group = rows, .maskGroup = statusArea_, .controlRect = {0, 0, 160, 30}});
    }

    // The buttons.

    void placeButtons() {
        const double y = upperHeight / 2 - 18;
        improve_ = makeGeneralButton(upper_, "image/ui/button/button_b.png", "強化する", {.size = 11});
        improve_.setScale(improve_.xScale() * 0.5, improve_.yScale() * 0.6);
        improve_.at(-40, y).named("improveButton");
        // Greyed because a new build has an empty feed; change() lights it once there is a cost.
        // The grey is no more than a look: a press still reaches improveByCoins(), which answers
        // with a notice.
        improve_.changeEffect();
        improve_.onPress([this] { improveByCoins(); });
        coinCost_ = newGroup(upper_).at(-40, y - 17);
        // At the top level no cost is drawn and coinText_ is not made, which is why change() asks
        // whether it is alive.
        if (check_->canImprove()) {
            setImage(coinCost_, "image/ui/general/icon_gold.png").withScale(0.15).at(-22, 0);
            coinText_ =
                drawText(coinCost_, "0", {.size = 9, .outline = Outline::Full}).anchored(anchor::left).at(-14, 0);
        }
        maxButton_ = makeGeneralButton(upper_, "image/ui/button/button_r.png", "最大強化", {.size = 11});
        maxButton_.setScale(maxButton_.xScale() * 0.6, maxButton_.yScale() * 0.6);
        maxButton_.at(40, y).named("maxImproveButton");
        maxButton_.onPress([this] { improveByGems(); });
        if (!check_->canImprove()) {
            maxButton_.changeEffect();
        } else {
            setImage(upper_, "image/ui/general/icon_gem.png").withScale(0.15).at(22, y - 17);
            drawText(upper_, number_format(check_->usegem), {.size = 9, .outline = Outline::Full})
                .anchored(anchor::left)
                .at(30, y - 17);
        }
    }

    // Units over all items and tabs, since feed_ is kept when the tab changes.
    [[nodiscard]] int fedUnits() const {
        int units = 0;
        for (const auto& [no, count] : feed_)
            units += count;
        return units;
    }

    // The price is per unit whatever the item: 3 of one and 2 of another at a usegold of 500 cost
    // 2500. Taking an item back leaves an entry with count 0 in feed_, so a feed that is not empty
    // may still hold no units.
    void improveByCoins() {
        if (busy_) return;
        if (!check_->canImprove()) return (void)makeNotice("これ以上強化できません");
        if (feed_.empty() || fedUnits() <= 0) return (void)makeNotice("素材強化に必要な素材を\n選んで下さい");
        confirm(false, fedUnits() * check_->usegold, preview_.added);
    }

    // Raises the material to the level equal to its grade, whatever has been fed: grade 5 at level
    // 2 is confirmed as 3 levels.
    void improveByGems() {
        if (busy_) return;
        if (!check_->canImprove()) return (void)makeNotice("これ以上強化できません");
        confirm(true, check_->usegem, getITEMMASTER(check_->slotno)["grade"].integer() - check_->slotlv);
    }

    // Builds the trial and the commit alike, apart from the `check` item that marks the trial. The
    // fed items are read from feed_ and are left out when gems pay.
    [[nodiscard]] ScriptBody improveBody(bool gems, bool trial) const {
        ScriptBody body("improve");
        body.item("eqid", equipment_["id"]).item("slot", *slot_);
        if (gems)
            body.item("gem", check_->usegem);
        else
            body.item("use", slots::usesText(feed_));
        if (trial) body.item("check", 1);
        return body;
    }

    // The confirmation and the commit.

    void confirm(bool gems, double cost, int levels) {
        // Blocks slot changes and further improvements until the trial is answered. It is released
        // before the confirmation opens, so cancelling needs no clean-up.
        busy_ = true;
        const Record material = getITEMMASTER(check_->slotno);
        Record after = slots::afterRecord(equipment_, material, raised_, check_->statusup.value_or(0), levels);
        // The feed as it is confirmed. It travels through the dialog to the commit, so later
        // changes to feed_ cannot alter what was agreed.
        const std::vector<slots::Feed::value_type> fed = feed_;
        retryGetDBdata(root_, script, improveBody(gems, true),
                       [this, gems, cost, after, fed](const Record& reply) mutable {
                           busy_ = false;
                           // The statuses come from the local calculation, but a power sent with
                           // the trial replaces the calculated one.
                           if (reply["power"].present()) after.set("power", reply["power"]);
                           showConfirmation(gems, cost, after, fed);
                       });
    }

    void showConfirmation(bool gems, double cost, const Record& after, const slots::Feed& fed) {
        // Room under the statuses for the question, the cost and the two buttons.
        const double controls = 36;
        // The 56 units of added height hold what is placed below from the bottom edge upwards: the
        // buttons at 22, the question and cost at 52.
        const StrengtheningResultWindow window = makeStrengtheningResultWindow(
            layers().front_ui, "素材強化確認",
            {.before = equipment_.clone(), .after = after, .zeroView = false, .addHeight = 20 + controls});
        const Popup popup = window.window;
        const double bottom = window.height / 2;
        drawText(popup, "この内容で強化しますか？", {.size = 12, .outline = Outline::Full}).at(30, bottom - 52);
        setImage(popup, gems ? "image/ui/general/icon_gem.png" : "image/ui/general/icon_gold.png")
            .withScale(0.18)
            .at(-120, bottom - 52);
        drawText(popup, number_format(cost), {.size = 12, .outline = Outline::Full})
            .anchored(anchor::left)
            .at(-110, bottom - 52);
        if (gems)
            drawText(popup, "最大強化では選んだ素材は消費されません",
                     {.size = 9, .color = rgb(255, 200, 120), .outline = Outline::Full})
                .at(0, bottom - 70);
        makeGeneralButton(popup, "image/ui/button/button_r.png", "キャンセル", {.size = 12})
            .at(-60, bottom - 22)
            .onPress([window] { window.closeFunc(); });
        makeGeneralButton(popup, "image/ui/button/button_b.png", "OK", {.size = 12})
            .at(60, bottom - 22)
            .named("improveOK")
            .onPress([this, window, gems, cost, fed] { commit(window, gems, cost, fed); });
    }

    // The OK button stays pressable while the request is out and busy_ is already false when the
    // dialog opens, so committing_ is what stops a second press.
    void commit(const StrengtheningResultWindow& window, bool gems, double cost, const slots::Feed& fed) {
        // A commit spends materials: nothing goes out again until its reply has come.
        if (committing_) return;
        committing_ = true;
        busy_ = true;
        // improveBody() reads feed_, so the confirmed feed is put in its place while the body is
        // built, then the present one goes back.
        const slots::Feed kept = feed_;
        feed_ = fed;
        const ScriptBody body = improveBody(gems, false);
        feed_ = kept;
        retryGetDBdata(root_, script, body, [this, window, gems, cost, fed](const Record& reply) {
            committing_ = false;
            busy_ = false;
            window.closeFunc();
            committed(reply, gems, cost, fed);
        });
    }

    // The reply has to carry the changed equipment; without it nothing is stored locally, and the
    // feed stays as it was chosen.
    void committed(const Record& reply, bool gems, double cost, const slots::Feed& fed) {
        if (!succeeded(reply) || !reply["equip"].isMap()) {
            refused(reply);
            return;
        }
        setTopValue(true);
        // Coins use up the fed items, so their counts are taken off the local stacks, and entries
        // set back to 0 are skipped. The gem way leaves the items alone.
        if (!gems)
            for (const auto& [no, count] : fed)
                if (count > 0)
                    controllLocalDB("items", Record::map({{"add", Record::map({{"no", no}, {"qty", -count}})}}));
        // Has to come before open() below, whose build reads the equipment and the owned items
        // back from the local database.
        controllLocalDB("equips", Record::map({{"save", reply["equip"]}}));
        showAlert(root_,
                  gems ? fmt::format("{}{}使って最大強化しました", number_format(cost), getWord("gem"))
                       : "素材強化しました",
                  {"はい"});
        // Stays set for the life of the window and tells onClose that a reload is due, even if
        // later improvements fail.
        improved_ = true;
        check_.reset();
        open(false);
    }

    // A message from the script goes before the known codes, and an unknown code is shown behind
    // the general error. Lack of gems also opens the view for buying them.
    void refused(const Record& reply) {
        if (!reply["messe"].text().empty()) return (void)makeNotice(reply["messe"].text());
        const std::string info = reply["info"].text();
        if (info == "lvmax") return (void)makeNotice("これ以上強化できません");
        if (info == "qty") return (void)makeNotice("素材アイテムが足りません");
        if (info == "gem") {
            makeNotice(getWord("gem") + "が足りません");
            return makeGemChargeView();
        }
        if (info == "gold") return (void)makeNotice(getWord("money") + "が足りません");
        makeNotice("通信エラー：" + info);
    }

    // The feed list.

    void placeLower() {
        const Size size = screen::size();
        // The gap of 52 under the upper window is where drawGains() puts its panel, which reaches
        // from 3 to 35 below the edge.
        lower_ = newGroup(root_).at(size.width / 2, upper_.y() + upperHeight / 2 + 52 + lowerHeight / 2);
        newRoundedRect(lower_, windowWidth - 8, lowerHeight - 8, 6).filled(rgb(16, 24, 36));
        touchOff(makeGeneralWindow(lower_, {.width = windowWidth, .height = lowerHeight}));
        setWindowTitle(lower_, "強化素材を選択").at(0, -lowerHeight / 2);
        list_ = newGroup(lower_);
        // At the top level neither tabs nor rows are made, so change() cannot be reached.
        if (!check_->canImprove()) {
            drawText(lower_, "最大強化済みです", {.size = 14, .outline = Outline::Full}).at(0, 0);
            return;
        }
        tabBar_ = newGroup(lower_);
        drawTabs();
        drawList();
    }

    void drawTabs() {
        tabBar_.removeChildren();
        for (int tab = 1; tab <= 3; ++tab) {
            const Button button = makeRectButton(tabBar_, tabs()[static_cast<std::size_t>(tab - 1)].caption,
                                                 {.width = 80, .height = 22, .fill = rgb(42, 58, 82), .size = 11});
            button.at(-90 + 90.0 * (tab - 1), -lowerHeight / 2 + 28).named(fmt::format("feedTab{}", tab));
            if (tab != tab_) button.changeEffect();
            button.onPress([this, tab] {
                if (tab == tab_) return;
                tab_ = tab;
                drawTabs();
                loading::playFunc();
                // The list is drawn 50 ms after the indicator starts, which lets it appear before
                // the rows are loaded and built.
                after(list_, 50, [this] {
                    drawList();
                    loading::stopFunc();
                });
            });
        }
    }

    void drawList() {
        list_.removeChildren();
        // The entries hold texts of the rows just removed, so they must go with them. The counts
        // are not lost: they live in feed_, and showCount() writes them into the new rows.
        rows_.clear();
        const std::vector<Record> items = feedItems(tab_);
        if (items.empty()) {
            drawText(list_, "素材アイテムを持っていません", {.size = 12, .outline = Outline::Full}).at(0, 10);
            improve_.changeEffect();
            return;
        }
        const double top = -lowerHeight / 2 + 44;
        const Group host = newGroup(list_).at(0, top);
        const Group rows = newGroup(host);
        int index = 0;
        for (const Record& item : items) {
            const Group row = newGroup(rows).at(0, rowHeight * index + rowHeight / 2);
            placeRow(row, item);
            // The first five rows slide in one after another: row 0 at once in 190 ms, row 4 after
            // 160 ms in 350 ms. Later rows stand in place from the start.
            if (index < 5) {
                row.setAlpha(0.25);
                row.setX(-30);
                tween::to(
                    row,
                    {.time = 190 + 40.0 * index, .delay = 40.0 * index, .x = 0, .alpha = 1, .easing = Easing::OutBack});
            }
            ++index;
        }
        sc::set({.group = rows, .maskGroup = host, .controlRect = {0, 0, windowWidth - 20, lowerHeight - 56}});
    }

    // What a press needs of a drawn row: the owned quantity as the upper bound and the text that
    // shows the count.
    struct Row {
        int no = 0;
        double owned = 0;
        Text use;
    };

    void placeRow(Group row, const Record& item) {
        const int no = item["no"].integer();
        const Record master = getITEMMASTER(no);
        const ItemThumb thumb = makeItemThum(row, no, {.qty = item["qty"].number()});
        thumb.group.scaledBy(0.7).at(-windowWidth / 2 + 34, 0);
        drawText(row, master["name"], {.size = 11, .outline = Outline::Full}).anchored(anchor::left).at(-85, -8);
        Row entry{no, item["qty"].number()};
        entry.use = drawText(row, "未使用", {.size = 10, .color = grey(0.6), .outline = Outline::Full})
                        .anchored(anchor::left)
                        .at(-85, 9);
        // Stored before showCount(), which finds the text through rows_ and would otherwise leave
        // the default wording on an item fed earlier.
        rows_[no] = entry;
        showCount(no);
        makeRectButton(row, "-", {.width = 34, .height = 26, .fill = rgb(160, 40, 40), .size = 16})
            .at(80, 0)
            .named(fmt::format("feedMinus{}", no))
            .onPress([this, no] { change(no, -1); });
        makeRectButton(row, "+", {.width = 34, .height = 26, .fill = rgb(40, 80, 170), .size = 16})
            .at(122, 0)
            .named(fmt::format("feedPlus{}", no))
            .onPress([this, no] { change(no, 1); });
    }

    // Adds an entry of 0 for an item not fed before. The reference points into a vector, so it
    // does not survive a further call that adds an entry.
    int& countOf(int no) {
        for (auto& [item, count] : feed_)
            if (item == no) return count;
        feed_.emplace_back(no, 0);
        return feed_.back().second;
    }

    // Does nothing for an item whose row is not drawn, and an item without an entry counts as 0.
    void showCount(int no) {
        const auto row = rows_.find(no);
        if (row == rows_.end()) return;
        int count = 0;
        for (const auto& [item, fed] : feed_)
            if (item == no) count = fed;
        if (count > 0) {
            row->second.use.setText(fmt::format("使用：{}個", count));
            row->second.use.setFill(yellow);
        } else {
            row->second.use.setText("未使用");
            row->second.use.setFill(grey(0.6));
        }
    }

    // One press of plus or minus. Cost and experience are summed again from the whole feed rather
    // than adjusted by the step, so a press that the clamp swallows changes nothing.
    void change(int no, int step) {
        int& count = countOf(no);
        // Once the previewed level has no next entry, more would be wasted and plus is ignored;
        // minus still works. With five entries, level 2 and 3 levels previewed, entry 6 is
        // missing.
        if (step > 0 && !check_->entry(check_->slotlv + preview_.added + 1)) return;
        const double owned = rows_.contains(no) ? rows_[no].owned : loadItemData(no)["qty"].number();
        // Keeps the count between 0 and the owned stack: with 3 owned, a plus at 3 stays at 3.
        count = std::clamp(count + step, 0, static_cast<int>(owned));
        showCount(no);
        const double cost = fedUnits() * check_->usegold;
        if (coinText_.alive()) coinText_.setText(number_format(cost));
        if (cost > 0)
            improve_.resetEffect();
        else
            improve_.changeEffect();
        experience_ = 0;
        // A unit's worth depends on the item and on the grade in the check, so the counts cannot
        // simply be added up as they are for the cost.
        for (const auto& [item, fed] : feed_)
            experience_ += fed * slots::unitExperience(getITEMMASTER(item), check_->grade);
        runPreview();
    }

    // Closing.

    void close() {
        if (closed_) return;
        closed_ = true;
        // Copied before the fades and the callback, so that nothing below reads a member once
        // root, which this object is attached to, may be gone.
        const auto done = onClose_;
        const bool improved = improved_;
        const Group root = root_;
        const auto fade = [](Group window) {
            // lower_ was never made if the window closes at the prompt.
            if (window.alive())
                closePopupWindowTransition(window, PopupTransition::Zoom, [window] { window.removeChildren(); });
        };
        fade(upper_);
        fade(lower_);
        after(root, 120, [root] { root.remove(); });
        // Runs at once, while the fade is still going; root itself is removed after 120 ms.
        if (done) done(Record::map({{"reload", improved}}));
    }

    Group root_;
    std::int64_t id_;
    std::optional<int> slot_;
    std::function<void(const Record&)> onClose_;
    // Must stay declared before raised_, which the constructor fills from it; members are
    // initialised in the order of declaration.
    Record strengthenCheck_;
    std::set<std::string> raised_;
    std::optional<slots::SlotCheck> check_;
    Record equipment_;
    Record master_;
    slots::Feed feed_;
    slots::Preview preview_;
    double experience_ = 0;
    int tab_ = 2;
    bool improved_ = false;
    bool closed_ = false;
    // A request is out: slot changes and both improvements wait, while feeding and closing do not.
    bool busy_ = false;
    bool committing_ = false;
    Group upper_;
    Group lower_;
    Group level_;
    Group gain_;
    Group statusArea_;
    Group list_;
    Group tabBar_;
    Group coinCost_;
    Text coinText_;
    Button improve_;
    Button maxButton_;
    std::map<int, Row> rows_;
};

} // namespace

// The object is attached to the returned group, and the caller holds no other handle to it. The
// first open() is animated and, given a slot, draws nothing until its check is answered.
Group makeSlotLv(Group parent, std::int64_t equipId, std::optional<int> slot,
                 std::function<void(const Record& result)> onClose, const Record& strengthenCheck) {
    const Group root = newGroup(parent).named("slotLvWindow");
    root.attach<SlotLvWindow>(root, equipId, slot, std::move(onClose), strengthenCheck).open();
    return root;
}

} // namespace torva::old
