/*
 * Draws the party as a column of slots and keeps its rows and HP current. Each member gets a
 * `Slot` that holds its record with the nodes drawn for it; taps, dishes and HP updates write to
 * that record first and redraw from it. Dish mode blocks the switching of rows, and may lay a
 * pressable target over each member until it ends.
 */
#include "scenes/quest/map/party_column.hpp"

#include "scenes/common/team/team_portrait.hpp"
#include "scenes/quest/rules/run.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/press.hpp"

namespace torva::quest {
namespace {

constexpr Size slotSize{116, 44};

// The portrait moves sideways with the row: 16 for the front, -16 for the back.
double portraitX(const Record& member) {
    return member["position"].number() <= frontRow ? 16 : -16;
}

void labelRow(const Layout& piece, const Record& member) {
    const bool front = member["position"].number() <= frontRow;
    piece["frontLabel"].setVisible(front);
    piece["backLabel"].setVisible(!front);
}

double hpShare(const Record& member) {
    return gaugeShare(member["status"]["hp"].number(), member["status"]["max_hp"].number());
}

} // namespace

PartyColumn::PartyColumn(Group holder, Record party) : party_(std::move(party)) {
    double y = -120;
    // Slots stand 48 apart, at -120, -72, -24 and so on. An empty one gets only a base picture and
    // no entry in `slots_`, so dishes and HP updates pass it by.
    for (const Record& slot : party_["chara"].valuesByKey()) {
        const Group root = newGroup(holder).at(67, y);
        if (isMember(slot))
            addMember(root, slot);
        else
            setImage(root, "image/ui/Battle_Player_Base2.png").sized(slotSize.width, slotSize.height);
        y += 48;
    }
}

void PartyColumn::addMember(Group root, const Record& member) {
    const Layout piece = loadPrefabData(root, "battlePlayer");
    piece["statusBg"].setVisible(false);
    piece["baseLong"].setVisible(false);
    piece["icon"].remove();
    labelRow(piece, member);
    const Group portrait = newGroup(piece.rootGroup()).at(portraitX(member), 0);
    const WipeGauge bar = makeWipeGauge(piece["hpMain"], hpShare(member), wipe::fromBottom);
    drawPortrait(slots_.emplace_back(Slot{member, portrait, bar, root}));

    piece["base"].setName("member" + member["no"].text());
    // The handler keeps `this`, so the column must stay where it was built.
    piece["base"].onTap([this, piece, member, portrait](const TapEvent&) {
        if (dishMode_) return false;
        switchRow(member);
        labelRow(piece, member);
        // Never reset: two taps restore the old row, yet the party still counts as switched.
        rowsSwitched_ = true;
        tween::to(portrait, {.time = 100, .x = portraitX(member)});
        return true;
    });
}

void PartyColumn::drawPortrait(const Slot& slot) const {
    slot.portrait.removeChildren();
    makeTeamChara(slot.portrait, slot.member, party_["gender"], slot.member["status"]["hp"].number() <= 0);
}

void PartyColumn::setDishMode(const OnMember& onMember) {
    // Clears the targets of an earlier call first, so that they do not pile up. It also resets
    // `dishMode_`, which is why the flag is set afterwards.
    endDishMode();
    dishMode_ = true;
    if (!onMember) return;
    for (Slot& slot : slots_) {
        slot.target = newRoundedRect(slot.root, slotSize.width, slotSize.height, 3)
                          .filled(white.withAlpha(0.05))
                          .stroked(1, rgb(255, 214, 90));
        Push(slot.target, [onMember, member = slot.member] { onMember(member); });
    }
}

void PartyColumn::endDishMode() {
    dishMode_ = false;
    for (const Slot& slot : slots_)
        slot.target.remove();
}

void PartyColumn::applyHp(const Record& hpByMember) const {
    for (const Slot& slot : slots_) {
        const auto hp = hpByMember[slot.member["no"].text()].asNumber();
        // A member missing from the map keeps its HP, while a value of 0 is applied like any
        // other.
        if (!hp) continue;
        // Has to come before the bar and the portrait, since both read the HP from the record.
        slot.member["status"].set("hp", *hp);
        slot.bar.animateTo(hpShare(slot.member), {.time = 500});
        drawPortrait(slot);
    }
}

} // namespace torva::quest
