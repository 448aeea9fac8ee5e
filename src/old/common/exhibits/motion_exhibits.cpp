/*
 * Adds one bench row whose menu popup leads to the hero and equipment screens: a motion viewer,
 * the hero detail, the inventory, friend rows and equipment details. A tap on a menu row removes
 * the menu, then calls the chosen opener with the bench as owner. Openers that need the earlier
 * tables or the account build their windows inside the callback of prepareLocalDatabase. The
 * motion viewer needs no such step: a page object attached to its popup keeps the current figure
 * and sample, and one MotionHost is shared by the figures and the skill effects.
 */
#include "old/common/exhibits/motion_exhibits.hpp"

#include "core/layers.hpp"
#include "old/common/bench.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/equip_info_window.hpp"
#include "old/common/equipment/inventory_window.hpp"
#include "old/common/figures/extension_motion_skill.hpp"
#include "old/common/figures/motion_chara.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/hero_detail_window.hpp"
#include "old/common/invitations/friend_row.hpp"
#include "platform/clock.hpp"
#include "toolkit/button.hpp"

#include <array>

namespace torva::old {
namespace {

// The key is text because newChara is given names such as "mannequin_f" as well as numbers. The
// outfit stays empty for a figure that is shown without one, as for "20001".
struct Sample {
    std::string_view caption;
    std::string_view key;
    std::optional<CharaOutfit> outfit;
};

// The page keeps references and a pointer to these elements, so the array must stay at namespace
// scope. The first entry is the one shown when the page opens.
const std::array samples{
    Sample{"アルト", "101", CharaOutfit{.type = 1, .weapon = 1001, .armor = 1101}},
    Sample{"リーネ", "102", CharaOutfit{.type = 5, .weapon = 1003}},
    Sample{"ガレス", "103", CharaOutfit{.type = 3, .weapon = 1003}},
    Sample{"番兵", "20001", std::nullopt},
    Sample{"マネキン", "mannequin_f", CharaOutfit{.armor = 1101}},
};

// The position in this array decides the cell in the button grid, and the text goes unchanged to
// changeAnim. Nine names fill two rows of four and the first cell of a third; a tenth would fall
// on the cell of the skill button.
constexpr std::array motionNames{"idle", "victory", "attack", "die", "damage", "walk", "skill1", "skill2", "a.skill"};

/// A burst that grows and fades over a ring that turns: frames 1, 12 and 24.
Record sampleSkill() {
    // Picture names, picture ranges and speed stand only in frame 1. Frames 12 and 24 address the
    // same two parts by sID and change only place, scale and delFlag.
    return Record::parse(R"({"IDmax": 3, "Anim": {"isPlay": 1}, "Frame": {
        "1": {"index": 1, "keyframe": 1, "keyObj": {
            "1": {"sID": 1, "x": 0, "y": 0, "xScale": 0.4, "yScale": 0.4, "baseImg": "effect4_",
                  "AnimMin": 1, "AnimMax": 4, "AnimSpd": 70},
            "2": {"sID": 2, "x": 0, "y": 30, "xScale": 0.6, "yScale": 0.6, "baseImg": "effect2_",
                  "AnimMin": 1, "AnimMax": 1}}},
        "12": {"index": 12, "keyframe": 1, "keyObj": {
            "1": {"sID": 1, "x": 0, "y": -10, "xScale": 1.2, "yScale": 1.2},
            "2": {"sID": 2, "x": 0, "y": 30, "xScale": 1, "yScale": 1}}},
        "24": {"index": 24, "keyframe": 1, "keyObj": {
            "1": {"sID": 1, "x": 0, "y": -20, "xScale": 1.6, "yScale": 1.6, "delFlag": 1},
            "2": {"sID": 2, "x": 0, "y": 30, "xScale": 1.3, "yScale": 0.6}}}}})");
}

/// The page: a stage for the figure, a row of characters and a grid of motions.
class MotionPage {
public:
    // The host is created once for each page and held by shared_ptr, because the timers of running
    // skill effects keep it too.
    explicit MotionPage(Popup popup) : popup_(popup), host_(std::make_shared<MotionHost>()) {}

    // The stage and the caption come first, since show() puts the figure on the one and writes to
    // the other.
    void open() {
        stage_ = newGroup(popup_).at(0, 40).named("motionStage");
        caption_ = drawText(popup_, "", {.size = 12, .outline = Outline::Full}).at(0, -170);
        placeCharaButtons();
        placeMotionButtons();
        show(samples.front());
    }

private:
    void placeCharaButtons() {
        for (std::size_t index = 0; index < samples.size(); ++index) {
            // This refers to the element in samples, so the reference caught by the press handler
            // stays valid after the loop has ended.
            const Sample& sample = samples[index];
            makeRectButton(popup_, sample.caption, {.width = 52, .height = 22, .size = 10})
                .at(-116 + 58.0 * static_cast<double>(index), -145)
                .onPress([this, &sample] { show(sample); });
        }
    }

    void placeMotionButtons() {
        for (std::size_t index = 0; index < motionNames.size(); ++index) {
            const std::string name = motionNames[index];
            // Column and row come from whole-number remainder and division by 4. "walk" has index
            // 5, so it gets column 1 and row 1: x = -105 + 70 = -35 and y = 110 + 26 = 136.
            const double x = -105 + 70.0 * static_cast<double>(index % 4);
            const double y = 110 + 26.0 * static_cast<double>(index / 4);
            makeRectButton(popup_, name, {.width = 64, .height = 22, .size = 10}).at(x, y).onPress([this, name] {
                // The handler reads chara_ and current_ at the time of the press, so the motion
                // goes to whichever figure is on the stage then, not to the one shown when the
                // buttons were made.
                chara_.changeAnim(name);
                caption_.setText(std::string(current_->caption) + ": " + name);
            });
        }
        // Column 1 of row 2, at x -35 and y 162, just right of the ninth motion name.
        makeRectButton(popup_, "スキル演出", {.width = 64, .height = 22, .size = 10})
            .at(-105 + 70.0 * 1, 110 + 26.0 * 2)
            .onPress([this] { playSkill(); });
    }

    // Replaces the figure on the stage. The alive() test covers the first call, when chara_ holds
    // no figure yet. Scale and height are set again each time because they belong to the figure
    // that was just replaced, and the caption goes back to "idle" to match the motion given to
    // newChara.
    void show(const Sample& sample) {
        current_ = &sample;
        if (chara_.alive()) chara_.remove();
        chara_ = newChara(host_, stage_, sample.key, "idle", sample.outfit);
        chara_.setScale(0.8);
        chara_.setY(30);
        caption_.setText(std::string(sample.caption) + ": idle");
    }

    // Each press builds a fresh view and starts its own timer on it, so a second press does not
    // stop or restart an effect that still runs.
    void playSkill() {
        const auto view = newSkillEffectView(stage_, sampleSkill(), "image/effect", chara_);
        view->view.setY(40);
        // The timer belongs to the effect's own view and steps the animation at the host's speed.
        // The host is copied into the handler, so a step does not reach it through the page.
        every(view->view, host_->masterAnimSpeed, [host = host_, view] { SkillPlayAnim(*host, *view); });
    }

    Popup popup_;
    std::shared_ptr<MotionHost> host_;
    Group stage_;
    Text caption_;
    Chara chara_;
    // Starts at the first sample so that it is never null; the motion buttons read the caption
    // through it without a test.
    const Sample* current_ = &samples.front();
};

void showMotions(Owner) {
    const Popup popup = makePopupWindow({.height = 440, .closeMode = CloseMode::CornerButton});
    // The page's button handlers hold its address, so the page is attached to the popup that
    // carries those buttons instead of being a local of this function.
    popup.attach<MotionPage>(popup).open();
}

/// The player's first hero, as the unit list would open it.
void showHeroDetail(Owner bench) {
    // The bench may come before the earlier title has filled the local tables.
    prepareLocalDatabase(bench, [bench] {
        // Without an account the id passed on is 0. The hero number and power are fixed, so they
        // do not follow the account's own roster.
        makeHeroDetailWindow(bench, Record(earlier().AID.value_or(0)), Record::map({{"no", 101}, {"power", 1450}}));
    });
}

/// The equipment with its capacity, the bulk sale and every sort key; and the items.
void showInventory(Owner bench, bool equipment) {
    // One flag picks both the list and its three extras: with true the window gets "equip", the
    // capacity, the equipment sort and the bulk sale, with false "item" and none of them.
    prepareLocalDatabase(bench, [equipment] {
        setTopValue();
        const Popup popup = makePopupWindow({.height = 440, .closeMode = CloseMode::CornerButton});
        const InventoryOptions options{.syozisu = equipment, .sortEquipType = equipment, .bulkSale = equipment};
        makeItemListWindow(popup, equipment ? "equip" : "item",
                           {.center = Point{0, -10}, .width = popup.getWidth() - 10, .height = 360}, {}, options);
    });
}

/// One of the veteran's pieces, as the inventory opens it.
void showEquipDetail(Owner bench, std::int64_t id) {
    prepareLocalDatabase(bench, [bench, id] {
        setTopValue();
        const Group window = makeEquipInfoWindow(bench, layers().front_ui, loadEquipsData(id));
        // The backdrop is tied to the window by this test, so the window has to be built first.
        bench::showBackdrop(bench::warehouseBackdrop, [window] { return window.alive(); });
    });
}

/// Another player's row with a weapon and a follow tag, selected, and the player's own row without a weapon; a tap on
/// the first shows its next weapon line.
void showFriendRows(Owner bench) {
    // The two rows differ in mid: the first has 0, the second the account's own id.
    prepareLocalDatabase(bench, [] {
        const Popup popup = makePopupWindow({.height = 220, .closeMode = CloseMode::CornerButton});
        const FriendRow other = makeFriendListItem(popup, Record::map({{"no", 101},
                                                                       {"mid", 0},
                                                                       {"lv", 33},
                                                                       {"name", "ほかの隊長"},
                                                                       {"power", 1450},
                                                                       {"equip1id", 11},
                                                                       {"follow", 3},
                                                                       {"login", "3時間前"}}));
        other.at(0, -45).setSelectLine();
        other.onTap([other](const TapEvent&) {
            other.changeWeaponStatus();
            return true;
        });
        makeFriendListItem(popup, Record::map({{"no", 102}, {"mid", Record(earlier().AID.value_or(0))}})).at(0, 45);
    });
}

} // namespace

void addMotionExhibits() {
    bench::add("ヒーローと装備の画面", [](Owner bench) {
        // This list lives only until the row's handler returns, so nothing that runs later may
        // refer to it.
        const std::vector<std::pair<std::string, bench::Opener>> pages{
            {"キャラクターのモーション", showMotions},
            {"ヒーローの詳細", showHeroDetail},
            {"インベントリ: 装備", [](Owner owner) { showInventory(owner, true); }},
            {"インベントリ: アイテム", [](Owner owner) { showInventory(owner, false); }},
            {"フレンドの行", showFriendRows},
            {"装備の詳細: 兜", [](Owner owner) { showEquipDetail(owner, 15); }},
            {"装備の詳細: 鎧", [](Owner owner) { showEquipDetail(owner, 12); }},
        };
        const Popup menu = makePopupWindow({.height = 340, .closeMode = CloseMode::CornerButton});
        for (std::size_t index = 0; index < pages.size(); ++index) {
            const auto& [caption, open] = pages[index];
            // Seven rows, 42 apart, run from -126 to 126. The opener is copied into the handler
            // because the bound name refers into the local list.
            makeRectButton(menu, caption, {.width = 220, .height = 32, .size = 13})
                .at(0, -126 + 42.0 * static_cast<double>(index))
                .onPress([menu, bench, open = open] {
                    // The menu goes before the page opens, so the two never stand together. The
                    // page gets the bench as its owner, since the menu is already gone.
                    menu.remove();
                    open(bench);
                });
        }
    });
}

} // namespace torva::old
