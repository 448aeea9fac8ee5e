// What strengthens a guild's teams: buffs bought with its points, and materials that its members donate.

#include "base/strings.hpp"
#include "localserver/guild/services.hpp"

namespace torva::server::guild {
namespace {

// `name` keys the guild's stored total, `status` the figure in a unit's status that the material
// raises. `field()` gives "weapon_exp" for the weapon, which is both a key in replies and a column
// in the rules.
struct Material {
    const char* name;
    const char* status;

    [[nodiscard]] std::string field() const { return fmt::format("{}_exp", name); }
};

/// In the order of a donation's `type`.
constexpr Material materials[] = {{"weapon", "atk"}, {"armor", "def"}, {"dinner", "hp"}, {"coin", "critical"}};
// Counts from 1 as requests do, so a value less one is the index in `materials`; the two lists
// must keep the same order.
enum class MaterialType { Weapon = 1, Armor, Dinner, Coin };

/// A chance rises by points, any other status by a share of itself.
void raiseStatus(const Record& team, const std::string& key, double percent) {
    for (const Record& unit : team.values()) {
        Record status = unit["status"];
        const double base = status[key].number();
        // With 10 percent, an atk of 255 becomes 280, as 280.5 is rounded down; a critical of 5
        // raised by 3 becomes 8.
        status.set(key, key == "critical" ? base + percent : std::floor(base * (100 + percent) / 100));
        // The maximum takes the raised hp instead of being raised by itself, so both are equal
        // afterwards. A unit without `max_hp` gains none.
        if (key == "hp" && status["max_hp"].present()) status.set("max_hp", status["hp"]);
    }
}

int buffLevel(const Guild& guild, const Record& buff) {
    return guild["buffs"][buff["no"].integer()].integer();
}

Answer listBuffs(Call& call, const Guild& guild) {
    // A copy, because the loop writes this guild's levels into the buffs, and the rules serve
    // every guild.
    const Record buffs = rules(call)["buffs"].clone();
    for (Record buff : buffs.values())
        buff.set("data", Record::map({{"level", buffLevel(guild, buff)}}));
    return {{"guild_buff", buffs}, {"guild_buff_cost", rules(call)["buff_cost"].clone()}};
}

Answer raiseBuff(Call& call, const Guild& guild) {
    const Record buff = rules(call)["buffs"][call.integer("buffNo")];
    const int level = buffLevel(guild, buff) + 1;
    // Costs are listed by the level to be reached. A level without a cost cannot be bought, so the
    // table's end is also the highest level.
    const Record cost = rules(call)["buff_cost"][level]["cost"];
    if (buff.absent() || cost.absent()) return Refusal::badRequest();
    // Points go before the level is written, so a refused payment leaves the buff as it was.
    if (auto refusal = guild.spendPoints(cost.integer())) return *refusal;
    guild.document().child("buffs").set(buff["no"].integer(), level);
    return {{"result", true}, {"total_stamina", guild["total_stamina"]}};
}

// Works the level out from the total alone; no level is stored for a material. With level 2 at 100
// and level 3 at 300, a total of 150 gives level 2, `now_exp` 50, `next_exp` 200 and `buff` 1.
Record levelRecord(const Guild& guild, const Material& material) {
    const Record table = rules(guild.call())["material_exps"];
    const std::int64_t exp = guild["materials"][material.name].integer64();
    int level = 1;
    // A total equal to a threshold reaches that level. The walk ends at the first missing row, so
    // levels must be listed without gaps and with rising totals.
    while (table[level + 1].present() && exp >= table[level + 1]["exp"].integer64())
        ++level;
    const std::int64_t start = table[level]["exp"].integer64();
    // The last level reports 0 for both figures, and donate reads a `next_exp` of 0 as full.
    const bool last = table[level + 1].absent();
    return Record::map({{"type", material.name},
                        {"level", level},
                        {"now_exp", last ? 0 : exp - start},
                        {"next_exp", last ? 0 : table[level + 1]["exp"].integer64() - start},
                        {"buff", level - 1}});
}

/// Takes what a request offers from its sender, and adds up what it is worth.
class Donation {
public:
    Donation(Call& call, const Material& material) : call_(call), material_(material) {}

    [[nodiscard]] Refused takeEquipment(bool weapons) {
        for (const int eid : call_.integers("material", "/")) {
            const Record equip = storedEquip(call_.player(), eid);
            // Locked pieces and those a character wears are refused. A genre of 1 or less counts
            // as a weapon, and the piece must be of the kind that the donation names.
            if (equip.absent() || equip["is_lock"].number() > 0 || equip["chara_no"].number() > 0 ||
                (equipRecord(call_, equip)["genre"].number() <= 1) != weapons)
                return Refusal::badRequest();
            exp += worthOf("equip_master", equip["no"].integer());
            removeEquip(call_.player(), eid);
        }
        return std::nullopt;
    }

    [[nodiscard]] Refused takeDishes() {
        // Dishes come as "number,count" joined by "/": "501,3/502,1" offers three of one and one
        // of another.
        for (const std::string& item : call_.texts("material", "/")) {
            const std::vector<std::string> pair = explode(",", item);
            const int no = Record(pair.front()).integer();
            const int count = Record(pair.back()).integer();
            if (pair.size() != 2 || count < 1 || kindOf(call_, no) != GoodsKind::Dish) return Refusal::badRequest();
            if (auto refusal = call_.player().charge(no, count)) return refusal;
            exp += worthOf("dinner_master", no) * count;
        }
        return std::nullopt;
    }

    /// The price holds for one level, so no more can be bought than that level lacks.
    [[nodiscard]] Refused takeCoins(const Record& level) {
        // Here `material` is the experience wanted, not the coins. At 50 of 200 no more than 150
        // can be bought, and at 10 coins a point that costs 1500.
        exp = call_.integer("material");
        if (exp < 1 || exp > level["next_exp"].integer() - level["now_exp"].integer()) return Refusal::badRequest();
        coins = exp * rules(call_)["material_exps"][level["level"].integer()]["coin_exp"].integer64();
        return call_.player().charge(item::coin, coins);
    }

    std::int64_t exp = 0;
    std::int64_t coins = 0;

private:
    // The item's grade picks the row of the rules and the material's field the column, so one
    // grade can be worth different amounts to different materials.
    [[nodiscard]] std::int64_t worthOf(std::string_view table, int no) const {
        return rules(call_)["materials"][call_.master(table, no)["grade"].integer()][material_.field()].integer64();
    }

    Call& call_;
    const Material& material_;
};

Answer donate(Call& call, const Guild& guild) {
    const int number = call.integer("type");
    if (number < 1 || number > std::ssize(materials)) return Refusal::badRequest();
    const Material& material = materials[number - 1];
    const Record before = levelRecord(guild, material);
    // Asked before anything is taken, so a full material costs the sender nothing.
    if (before["next_exp"].is(0)) return Refusal{"これ以上投入出来ません"};

    Donation donation(call, material);
    const MaterialType type{number};
    if (auto refusal = type == MaterialType::Coin     ? donation.takeCoins(before)
                       : type == MaterialType::Dinner ? donation.takeDishes()
                                                      : donation.takeEquipment(type == MaterialType::Weapon))
        return *refusal;
    // An empty list passes through the loops above without a refusal and ends here.
    if (donation.exp == 0) return Refusal::badRequest();

    Record totals = guild.document().child("materials");
    // Only the total is written. It may pass several thresholds at once, and the second
    // levelRecord finds the level that results.
    totals.set(material.name, totals[material.name].integer64() + donation.exp);
    call.player().announce({EventKind::GuildDonated, guild.gid()});
    const Record after = levelRecord(guild, material);
    return {{"result", true}, {"use_coin", donation.coins}, {"level_data", after}, {material.field(), after}};
}

} // namespace

void addMaterials(const Guild& guild, Record& reply) {
    reply.set("gvg_material_exps", rules(guild.call())["material_exps"].clone());
    reply.set("gvg_materials", rules(guild.call())["materials"].clone());
    for (const Material& material : materials)
        reply.child("material_levels").set(material.field(), levelRecord(guild, material));
}

// The percentage is rate times level: rate 2 at level 3 gives 6. Buffs of the same status build on
// one another, each rounded down, and a second call on the same team would raise it again.
void applyBuffs(const Guild& guild, const Record& team) {
    for (const Record& buff : rules(guild.call())["buffs"].values())
        raiseStatus(team, buff["status"].text(), buff["rate"].number() * buffLevel(guild, buff));
}

void applyMaterials(const Guild& guild, const Record& team) {
    // `buff` is the level less one, so a material at level 1 adds nothing and one at level 4 adds
    // 3 percent, or 3 points of critical.
    for (const Material& material : materials)
        raiseStatus(team, material.status, levelRecord(guild, material)["buff"].number());
}

void installTraining(Registry& registry) {
    registry.handle(Code::Buffs, restricted(Clearance::Member, listBuffs));
    // Raising a buff spends what the whole guild owns, so it asks for a higher clearance than
    // looking or donating.
    registry.handle(Code::RaiseBuff, restricted(Clearance::Master, raiseBuff));
    registry.handle(Code::Donate, restricted(Clearance::Member, donate));
}

} // namespace torva::server::guild
