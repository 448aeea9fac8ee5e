/*
 * Moves equipment pieces between units and the spare holdings by rewriting the `pid` and `slot` of
 * the piece records. The handlers check the request first, then change the records, and last count
 * the unit's statuses anew, so that the reply shows the unit after the change. A record with
 * `equip_num` above 1 stands for several identical copies: wearing splits one copy off into a
 * record of its own, and taking off joins a piece to such a stack again when one matches.
 */
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/old/growth/growth_state.hpp"
#include "protocol/old/growth.hpp"

/// The earlier equipment scene: a piece put on a unit's slot, taken off one slot, or off every slot.
namespace torva::server::old {
namespace {

using Code = protocol::old::growth::Code;

constexpr int slotCount = 5;

int baseOf(Call& call, std::int64_t no) {
    const int base = call.master("roles", no)["base"].integer();
    return base > 0 ? base : static_cast<int>(no);
}

/// The equipment kind that a unit's slot takes; 0 for a slot without a role.
int slotKind(Call& call, const Record& unit, int slot) {
    const int base = baseOf(call, unit["no"].integer64());
    for (const Record& role : call.masterRows("equip_roles"))
        if (role["name"].is(base) && role["order"].is(slot)) return role["type"].integer();
    // `wear` refuses kind 0 by itself, so a piece without a type cannot match a slot without a
    // role.
    return 0;
}

bool fitsUnit(Call& call, const Record& unit, const Record& piece) {
    const int type = call.master("roles", unit["no"].integer64())["type"].integer(-1);
    for (const Record& allowed : call.master("equips", piece["resid"].integer64())["type_role"].values())
        if (allowed.is(type)) return true;
    return false;
}

// Pieces with `hidden` 2 are passed over, while other values still count as worn; an empty record
// means that the slot is free.
Record wornIn(Player& player, std::int64_t pid, int slot) {
    for (const Record& piece : growthEquips(player).values())
        if (piece["pid"].integer64() == pid && piece["slot"].is(slot) && !piece["hidden"].is(2)) return piece;
    return {};
}

/// The unit's statuses as the unit list counts them, with its pieces.
Record statusOf(Player& player, std::int64_t pid) {
    return unitRow(player, growthUnit(player, pid));
}

// Although passed by value, the record refers to the stored piece, so both writes reach the
// holdings; `pid` 0 marks a piece as spare.
void takeOff(Record piece) {
    piece.set("pid", 0);
    piece.set("slot", 0);
}

/// A spare piece identical to this one that holds several copies, which a piece taken off joins.
Record stackFor(Player& player, const Record& piece) {
    for (const Record& other : growthEquips(player).values())
        if (other["eid"] != piece["eid"] && other["pid"].integer64() == 0 && other["hidden"].is(0) &&
            other["equip_num"].integer() > 1 && other["resid"] == piece["resid"] &&
            other["strenlevel"] == piece["strenlevel"] && other["mixlevel"] == piece["mixlevel"] &&
            other["mixlevelProgress"].number() == piece["mixlevelProgress"].number())
            return other;
    return {};
}

/// Takes a piece off; it joins a stack of its like when there is one. The stack, or nothing.
Record release(Player& player, Record piece) {
    takeOff(piece);
    Record stack = stackFor(player, piece);
    if (!stack.isMap()) return {};
    // The copy moves into the count and its own record goes: a stack of 3 becomes 4, and the
    // number of copies held stays the same.
    stack.set("equip_num", stack["equip_num"].integer() + 1);
    growthEquips(player).erase(piece["eid"].integer64());
    return stack;
}

Answer wear(Call& call) {
    Player& player = call.player();
    const std::int64_t pid = call.integer("pid");
    const int slot = call.integer("slot");
    Record unit = growthUnit(player, pid);
    Record piece = growthEquips(player)[static_cast<std::int64_t>(call.number("eid"))];
    if (!unit.isMap() || !piece.isMap() || slot < 1 || slot > slotCount || !piece["hidden"].is(0))
        return Refusal::badRequest();
    const int kind = call.master("equips", piece["resid"].integer64())["type"].integer();
    if (kind == 0 || kind != slotKind(call, unit, slot) || !fitsUnit(call, unit, piece))
        return Refusal{"このユニットには装備できません"};
    // This covers the unit's other slots too: a piece changes slot on one unit by being taken off
    // first.
    if (piece["pid"].integer64() == pid) return Refusal{"既に装備しています"};
    const bool multi = piece["equip_num"].integer(1) > 1;
    // The sender must know whether the record is a stack, since wearing from one makes a new
    // piece; a stale view is refused before anything changes.
    if (multi != call.flag("equip_multi")) return Refusal{"装備の情報が古くなっています"};

    Record answer = Record::map();
    // Read before the piece changes hands: a single piece is itself the record written below,
    // which would lose its former wearer.
    const std::int64_t previousPid = piece["pid"].integer64();
    const int previousSlot = piece["slot"].integer();
    // The slot is cleared before the new piece enters it; afterwards `wornIn` could find the new
    // piece instead of the old one.
    if (Record replaced = wornIn(player, pid, slot); replaced.isMap()) takeOff(replaced);
    Record worn = piece;
    if (multi) {
        // One copy leaves the stack: 3 copies become 2 and one new worn piece. A stack of 2 leaves
        // a single spare, which `stackFor` no longer takes as a stack.
        piece.set("equip_num", piece["equip_num"].integer() - 1);
        worn = addPiece(player, piece["resid"].integer(), piece["strenlevel"].integer(1));
        for (const char* field : {"status", "mixlevel", "mixlevelProgress"})
            worn.set(field, piece[field].clone());
    }
    worn.set("pid", pid);
    worn.set("slot", slot);
    const Record status = statusOf(player, pid);
    answer.set("wear_equip", worn.clone());
    answer.set("slot", slot);
    answer.set("chara_status", status["status"]);
    answer.set("chara_statusDetail", status["statusDetail"]);
    // A piece may come straight from another unit, whose statuses then change as well and go into
    // the same reply.
    if (previousPid > 0 && previousPid != pid && growthUnit(player, previousPid).isMap()) {
        const Record other = statusOf(player, previousPid);
        answer.set("old_chara_pid", previousPid);
        answer.set("old_chara_slot", previousSlot);
        answer.set("old_chara_status", other["status"]);
        answer.set("old_chara_statusDetail", other["statusDetail"]);
    }
    return Answer{answer};
}

Answer takeOffSlot(Call& call) {
    Player& player = call.player();
    const std::int64_t pid = call.integer("pid");
    const int slot = call.integer("slot");
    if (!growthUnit(player, pid).isMap()) return Refusal::badRequest();
    Record piece = wornIn(player, pid, slot);
    if (!piece.isMap()) return Refusal{"装備していません"};
    const Record stack = release(player, piece);
    const Record status = statusOf(player, pid);
    Record answer = Record::map({{"slot", slot},
                                 {"eid", piece["eid"]},
                                 {"chara_status", status["status"]},
                                 {"chara_statusDetail", status["statusDetail"]}});
    if (stack.isMap()) answer.set("equip_multi_eid", stack["eid"]);
    return Answer{answer};
}

Answer takeOffAll(Call& call) {
    Player& player = call.player();
    const std::int64_t pid = call.integer("pid");
    if (!growthUnit(player, pid).isMap()) return Refusal::badRequest();
    Record joined = Record::map();
    Record stacks = Record::map();
    for (Record piece : growthEquips(player).values()) {
        if (piece["pid"].integer64() != pid || piece["hidden"].is(2)) continue;
        if (const Record stack = release(player, piece); stack.isMap()) {
            joined.set(piece["eid"].text(), 1);
            // Later joins overwrite the count: two pieces joining a stack of 3 write 4 and then 5,
            // so the reply ends with the final number.
            stacks.set(stack["eid"].text(), stack["equip_num"]);
        }
    }
    const Record status = statusOf(player, pid);
    return {{"chara_status", status["status"]},
            {"chara_statusDetail", status["statusDetail"]},
            {"hidden_eid", joined},
            {"equip_multi_eid", stacks}};
}

} // namespace

void installGrowthOutfit(Registry& registry) {
    handleEarlier(registry, {
                                {Code::Wear, wear},
                                {Code::TakeOff, takeOffSlot},
                                {Code::TakeOffAll, takeOffAll},
                            });
}

} // namespace torva::server::old
