/*
 * Builds one player row and keeps what changes later, the weapon lines, the selection outline and
 * the base size, in a state attached to the row's node. The record is completed first, then the
 * base fixes the measures by which the hero, name, weapon and follow tag are placed. The row's
 * methods read that state back, so they work from any handle to the node and do nothing, or give 0
 * or false, where it is missing.
 */
#include "old/common/invitations/friend_row.hpp"

#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/hero_detail_window.hpp"
#include "old/common/thumbnails.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/text.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

const Color plateColor = rgb(68, 35, 0);

struct RowState {
    // Either empty (no weapon) or the three lines in the order they take turns; just the one at
    // `shown` is visible.
    std::vector<Node> lines;
    std::size_t shown = 0;
    // Alive while the row is selected, so it serves as the selection flag too.
    Shape outline;
    Size base;
};

RowState* stateOf(Node row) {
    return row.attached<RowState>();
}

} // namespace

// A stored `avatar` wins. Otherwise no 12 with equip3no 340 gives "12-340", and no 12 alone gives
// "12". Without `no` the key is empty, even if `equip3no` is there.
std::string friendAvatarKey(const Record& player) {
    if (player["avatar"].present()) return player["avatar"].text();
    std::string key;
    if (player["no"].present()) key = player["no"].text();
    if (player["no"].present() && player["equip3no"].present()) key += "-" + player["equip3no"].text();
    return key;
}

void FriendRow::changeWeaponStatus() const {
    RowState* state = stateOf(*this);
    // The empty check also guards the remainder below, which would otherwise divide by zero.
    if (!state || state->lines.empty()) return;
    state->lines[state->shown].setVisible(false);
    // Wraps round: with three lines, 2 is followed by 0.
    state->shown = (state->shown + 1) % state->lines.size();
    state->lines[state->shown].setVisible(true);
}

bool FriendRow::setSelectLine() const {
    RowState* state = stateOf(*this);
    // False does not prove that the row is now selected: a node without state gives it as well.
    if (!state) return false;
    if (state->outline.alive()) {
        state->outline.remove();
        return true;
    }
    // Four less than the base each way, so that the stroke stays inside its edge; the clear fill
    // leaves the row visible.
    state->outline = newRect(*this, state->base.width - 4, state->base.height - 4)
                         .filled(Color{0, 0, 0, 0})
                         .stroked(2, rgb(0, 255, 0))
                         .named("selectLine");
    repeatMotionB(state->outline, 800, {.alpha = 0.2});
    return false;
}

double FriendRow::getWidth() const {
    const RowState* state = stateOf(*this);
    return state ? state->base.width : 0;
}

double FriendRow::getHeight() const {
    const RowState* state = stateOf(*this);
    return state ? state->base.height : 0;
}

namespace {

/// Where the row's parts stand, from its base.
struct RowFrame {
    Size base;
    double height;
    double left;
    double right;
    double upperY;
    double lowerY;
};

// Fills only what is absent, so values already in the record stand. The weapon is looked up among
// the local pieces by `equip1id`; if none matches, it stays absent and the row is drawn as
// unarmed.
void completePlayer(Record& player) {
    if (player["power"].absent()) player.set("power", 0);
    if (player["avatar"].absent()) player.set("avatar", friendAvatarKey(player));
    if (player["weapon"].absent() && player["equip1id"].present()) {
        const auto pieces = loadEquipsData({{"id", player["equip1id"].integer64()}});
        if (!pieces.empty()) player.set("weapon", pieces.front());
    }
}

RowFrame addBase(Group row, double height) {
    const Image base = setImage(row, "image/ui/base/base.png");
    // The width is always half the image's, while the height is stretched to the one asked for.
    // The lower bound of 1 keeps an image without height from causing a division by zero.
    base.setScale(0.5, height / std::max(1.0, base.height()));
    const Size size{base.getWidth(), base.getHeight()};
    // At the default height of 70, upperY is -18 and lowerY is 19, measured from the row's centre.
    return {.base = size,
            .height = height,
            .left = -size.width / 2 + 10,
            .right = size.width / 2 - 10,
            .upperY = -height / 2 + 17,
            .lowerY = height / 2 - 16};
}

/// The lead hero and the power; gives back the thumb, beside which the name stands.
Group addHero(Group row, const Record& player, const RowFrame& frame) {
    const HeroThumb hero = makeHeroThum(row, player["avatar"], HeroThumbOptions{.lv = ""});
    // 59.5 at height 70. addNameLines uses the same 0.85 to find the thumb's right edge, so the
    // two must change together.
    const double thumbSize = frame.height * 0.85;
    hero.group.setScale(thumbSize / std::max(1.0, hero.group.width()));
    hero.group.at(-frame.base.width / 2 + 5 + thumbSize / 2, 0);
    drawText(row, getWord("power") + "：" + player["power"].text(),
             {.size = 14, .color = rgb(255, 255, 0), .outline = Outline::Full});
    return hero.group;
}

/// The name plate with the name and, for another player, the level; the weapon's plate; the last login.
void addNameLines(Group row, const Record& player, const RowFrame& frame, Group hero) {
    // Both ids are compared as text, so it does not matter whether `mid` came as a number or as a
    // string. An account id that is not set counts as 0.
    const bool other = player["mid"].text() != Record(earlier().AID.value_or(0)).text();
    const double thumbRight = hero.x() + frame.height * 0.85 / 2;
    newRoundedRect(row, 160, 15, 4)
        .anchored(anchor::left)
        .at(thumbRight - 5, frame.upperY)
        .filled(plateColor)
        .withAlpha(200.0 / 255);
    newRoundedRect(row, 160, 15, 4)
        .anchored(anchor::right)
        .at(frame.right - 35, frame.lowerY)
        .filled(plateColor)
        .withAlpha(200.0 / 255);
    // A record without a name shows the hero's name from the master.
    const Record name = player["name"].orElse(getHEROMASTER(player["no"])["name"]);
    drawText(row, name, {.size = 11, .outline = Outline::Full})
        .anchored(anchor::left)
        .at(thumbRight + 3, frame.upperY)
        .fitWidth(other ? 95 : 150);
    if (other) drawText(row, "Lv:" + player["lv"].text(), {.size = 11}).anchored(anchor::left).at(20, frame.upperY);
    if (player["login"].present())
        drawText(row, player["login"], {.size = 9, .color = rgb(0, 255, 0), .outline = Outline::Full})
            .at(hero.x(), frame.height / 2 - 6);
}

/// The weapon's thumb and type, and its three lines (name, attack values, skill), of which the first shows.
std::vector<Node> addWeapon(Group row, const Record& weapon, const RowFrame& frame) {
    const double weaponSize = frame.height - 11;
    const double lowerY = frame.lowerY;
    if (!weapon.isMap() || weapon["no"].absent()) {
        // Item number 0 stands in for the missing weapon, scaled and placed just as a real one
        // would be.
        const ItemThumb empty = makeItemThum(row, 0);
        empty.group.setScale(weaponSize / std::max(1.0, empty.getHeight()));
        empty.group.at(frame.right - weaponSize / 2, 0);
        drawText(row, "装備していません", {.size = 10}).at(0, lowerY);
        return {};
    }
    const Record master = getITEMMASTER(weapon["no"]);
    const Image type = setImage(row, fmt::format("image/ui/friend/ico/s_{}.png", master["type"].text()));
    type.setScale(26 / std::max(1.0, type.height()));
    type.at(frame.left + 67, 12);
    const ItemThumb thumb =
        makeItemThum(row, weapon["no"], {.lv = weapon["lv"].integer(), .evo = weapon["star"].integer()}, true);
    thumb.group.setScale(weaponSize / std::max(1.0, thumb.getHeight()));
    thumb.group.at(frame.right - weaponSize / 2, 0);
    const Group first = newGroup(row).named("weaponName");
    drawText(first, refinedName(master["name"], weapon["color"]), {.size = 11})
        .anchored(anchor::left)
        .at(-52, lowerY)
        .fitWidth(120);
    // Hidden at first; it takes the same place as the name, so only one of the three may be
    // visible at a time.
    const Group second = newGroup(row).named("weaponAttack").hidden();
    drawText(second, "物攻:" + weapon["atk"].text("0"), {.size = 10})
        .anchored(anchor::left)
        .at(-52, lowerY)
        .fitWidth(74);
    drawText(second, "魔攻:" + weapon["matk"].text("0"), {.size = 10})
        .anchored(anchor::left)
        .at(20, lowerY)
        .fitWidth(74);
    const Group third = newGroup(row).named("weaponSkill").hidden();
    const std::string skill = loadSkillMaster(weapon["no"])["skill1name"].text();
    // A weapon without a first skill says so, so that its turn does not show a blank line.
    drawText(third, skill.empty() ? getWord("skill") + "はありません" : skill, {.size = 11})
        .anchored(anchor::left)
        .at(-52, lowerY)
        .fitWidth(120);
    return {first, second, third};
}

void addFollowTag(Group row, const Record& player, const RowFrame& frame) {
    const int follow = player["follow"].integer();
    // Values outside 1 to 3 draw no tag.
    if (follow >= 1 && follow <= 3)
        setImage(row, fmt::format("image/ui/friend/tag{}.png", follow))
            .anchored(anchor::topLeft)
            .at(-frame.base.width / 2, -frame.height / 2);
}

} // namespace

FriendRow makeFriendListItem(Group parent, Record player, double height) {
    const FriendRow row{newGroup(parent).named("friendRow").id()};
    RowState& state = row.attach<RowState>();
    // Must run before the parts are drawn, as they read `power`, `avatar` and `weapon` straight
    // from the record.
    completePlayer(player);
    const RowFrame frame = addBase(row, height);
    state.base = frame.base;
    // Placed before the name lines, which take their left edge from the hero thumb's position.
    const Group hero = addHero(row, player, frame);
    addNameLines(row, player, frame, hero);
    state.lines = addWeapon(row, player["weapon"], frame);
    addFollowTag(row, player, frame);
    return row;
}

} // namespace torva::old
