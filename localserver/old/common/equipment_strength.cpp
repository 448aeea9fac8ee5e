#include "localserver/frame/content.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"

#include <cmath>

/// Requests 4040 and 4042: the earlier composition, which feeds spare pieces of one kind into a piece and fills its
/// composition level, and the earlier strengthening, which spends a step's items and raises the strengthening level.
/// The pieces are the account's feature state "strength", keyed by `eid`, and the unit growth's pieces, which the
/// warehouse and the equipment scene list.
namespace torva::server::old {
namespace {

enum class Code {
    Compose = 4040,
    Strengthen = 4042,
};

constexpr std::string_view dataFile = "old/common/strength.json";
constexpr std::string_view costTable = "equip_lv_costs";
constexpr std::string_view statusKeys[] = {"hp",           "atk",      "def",  "anti_tank",
                                           "anti_missile", "guidance", "crit", "crit_dam"};

Record pieces(Player& player) {
    return player.state("strength").child("equips");
}

/// Where a piece is kept: among the pieces of this feature, or among the unit growth's, whose kind and quality are
/// the masters' and whose statuses follow the growth's own rule.
struct Store {
    Record owned;
    bool growth = false;
};

Store storeOf(Player& player, std::string_view eid) {
    if (const Record own = pieces(player); own[eid].isMap()) return {own, false};
    return {growthPieces().store(player), true};
}

int typeOf(const Call& call, const Store& store, const Record& piece) {
    return store.growth ? call.master("equips", piece["resid"].integer64())["type"].integer()
                        : piece["masterData"]["type"].integer();
}

int qualityOf(const Call& call, const Store& store, const Record& piece) {
    return store.growth ? call.master("items", piece["resid"].integer64())["quality"].integer()
                        : piece["quality"].integer();
}

/// A piece's status: each base value grown by its strengthening and composition levels, with the values of the next
/// composition level and the next strengthening beside it.
Record statusOf(const Call& call, const Record& piece) {
    const Record rule = call.data(dataFile);
    const double perStrength = rule["growthPerStrength"].number(0.1);
    const double perComposition = rule["growthPerComposition"].number(0.05);
    auto value = [&](double base, int strength, int composition) {
        return std::floor(base * (1 + perStrength * (strength - 1) + perComposition * composition));
    };
    const int strength = piece["strenlevel"].integer(1);
    const int composition = piece["mixlevel"].integer();
    Record status = Record::list();
    for (const std::string_view key : statusKeys) {
        const Record base = piece["base"][key];
        if (!base.present()) continue;
        status.push(Record::map({{"type", key},
                                 {"val", value(base.number(), strength, composition)},
                                 {"next_mixVal", value(base.number(), strength, composition + 1)},
                                 {"next_strenVal", value(base.number(), strength + 1, composition)}}));
    }
    return status;
}

Record shown(const Call& call, const Record& piece) {
    Record record = piece.clone();
    record.set("status", statusOf(call, piece));
    return record;
}

/// A growth piece's statuses at its level.
Record growthStatus(Call& call, const Record& piece) {
    return growthPieces().status(call, piece["resid"].integer(), piece["strenlevel"].integer(1));
}

Record statusIn(Call& call, const Store& store, Record piece) {
    if (!store.growth) return statusOf(call, piece);
    Record status = growthStatus(call, piece);
    piece.set("status", status);
    return status;
}

/// The wearer's statuses after a change of a piece it wears, for the scenes that show them.
void addWearer(Player& player, const Store& store, const Record& piece, Record& reply) {
    if (!store.growth || piece["pid"].integer64() <= 0) return;
    if (const Record row = growthPieces().wearer(player, piece["pid"].integer64()); row.isMap())
        reply.set("chara_data", row);
}

/// The costs of one strengthening step: the row of its type, quality and level.
Record costRow(Call& call, int type, int quality, int level) {
    return call.content().table(costTable)[fmt::format("{}{}{:02d}", type, quality, level)];
}

/// The copies that feed a composition, each of the same quality and type as the target, spare and not the target
/// itself; gives how many there are, or the refusal of one that may not feed it.
Refused countFed(Call& call, const Store& store, const Record& target, const std::map<std::string, int>& fed,
                 int& placed) {
    const int type = typeOf(call, store, target);
    const int quality = qualityOf(call, store, target);
    placed = 0;
    for (const auto& [eid, copies] : fed) {
        const Record piece = store.owned[eid];
        if (!piece.isMap() || eid == call.text("eid") || piece["hidden"].integer() > 0 || piece["pid"].integer() > 0 ||
            qualityOf(call, store, piece) != quality || typeOf(call, store, piece) != type ||
            copies > piece["equip_num"].integer(1))
            return Refusal{"合成に使えない装備が含まれています"};
        placed += copies;
    }
    return std::nullopt;
}

/// A record of several copies gives up those placed; a record used up is hidden.
void takeFed(const Record& owned, const std::map<std::string, int>& fed) {
    for (const auto& [eid, copies] : fed) {
        Record piece = owned[eid];
        const int left = piece["equip_num"].integer(1) - copies;
        if (left > 0)
            piece.set("equip_num", left);
        else
            piece.set("hidden", 2);
    }
}

Answer compose(Call& call) {
    Player& player = call.player();
    const Store store = storeOf(player, call.text("eid"));
    Record owned = store.owned;
    Record target = owned[call.text("eid")];
    if (!target.isMap() || target["hidden"].integer() > 0) return Refusal::badRequest();
    const int strength = target["strenlevel"].integer(1);
    const int level = target["mixlevel"].integer();
    const int progress = target["mixlevelProgress"].integer();
    const int needed = level + 1 - progress;
    if (level >= strength - 1) return Refusal{"現在のレベルでは合成できません"};
    // Each copy placed is listed once; count them against what each record holds.
    std::map<std::string, int> fed;
    for (const std::string& eid : call.texts("equips"))
        ++fed[eid];
    int placed = 0;
    if (auto refusal = countFed(call, store, target, fed, placed)) return *refusal;
    if (placed == 0 || placed > needed) return Refusal{"合成に使える数を超えています"};
    const Record row = costRow(call, typeOf(call, store, target), qualityOf(call, store, target), level + 1);
    const std::int64_t price = static_cast<std::int64_t>(std::floor(row["money"][2].number() / (level + 1) * placed));
    if (player.charge(item::coin, price)) return Refusal{"銀貨が足りません"};
    takeFed(owned, fed);
    const int reached = progress + placed;
    if (reached >= level + 1) {
        target.set("mixlevel", level + 1);
        target.set("mixlevelProgress", 0);
    } else {
        target.set("mixlevelProgress", reached);
    }
    Record reply = Record::map({{"status", statusIn(call, store, target)},
                                {"mixlevel", target["mixlevel"]},
                                {"mixlevelProgress", target["mixlevelProgress"]},
                                {"target_moneyNo", item::coin},
                                {"new_money", player.count(item::coin)}});
    addWearer(player, store, target, reply);
    return reply;
}

Answer strengthen(Call& call) {
    Player& player = call.player();
    const Store store = storeOf(player, call.text("eid"));
    Record owned = store.owned;
    Record piece = owned[call.text("eid")];
    if (!piece.isMap() || piece["hidden"].integer() > 0) return Refusal::badRequest();
    const int level = piece["strenlevel"].integer(1);
    if (call.integer("level") != level) return Refusal{"装備の状態が変わっています"};
    const Record row = costRow(call, typeOf(call, store, piece), qualityOf(call, store, piece), level);
    if (!row.isMap()) return Refusal{"最大レベルです"};
    if (player.charge(goodsFrom(row["cost"]))) return Refusal{"アイテムが足りません"};
    Record changed = Record::list();
    for (const Record& pair : row["cost"].values())
        changed.push(player.stack(pair[1].integer()));
    if (piece["equip_num"].integer(1) > 1) {
        // One copy of the stack goes its own way as a piece of its own.
        piece.set("equip_num", piece["equip_num"].integer() - 1);
        if (store.growth) {
            Record copy = growthPieces().add(player, piece["resid"].integer(), level + 1, 1);
            copy.set("mixlevel", piece["mixlevel"]);
            Record shownCopy = copy.clone();
            shownCopy.set("status", growthStatus(call, copy));
            shownCopy.set("no", copy["resid"]);
            shownCopy.set("quality", qualityOf(call, store, copy));
            shownCopy.set("masterData", call.master("equips", copy["resid"].integer64()));
            return {{"equip_data", shownCopy}, {"level", level + 1}, {"new_items", changed}};
        }
        Record copy = piece.clone();
        const int eid = player.state("strength")["next_eid"].integer(9000) + 1;
        player.state("strength").set("next_eid", eid);
        copy.set("eid", eid);
        copy.set("equip_num", 1);
        copy.set("strenlevel", level + 1);
        owned.set(std::to_string(eid), copy);
        return {{"equip_data", shown(call, copy)}, {"level", level + 1}, {"new_items", changed}};
    }
    piece.set("strenlevel", level + 1);
    Record reply =
        Record::map({{"level", level + 1}, {"status", statusIn(call, store, piece)}, {"new_items", changed}});
    addWearer(player, store, piece, reply);
    return reply;
}

void givePieces(Player& player) {
    for (const Record& goods : player.call().data(dataFile)["materials"].values())
        player.grant(goods[1].integer(), goods[2].integer64());
    Record owned = pieces(player);
    for (const Record& piece : player.call().data(dataFile)["equips"].values())
        owned.set(piece["eid"].text(), piece.clone());
}

} // namespace

Record strengthPieces(Player& player) {
    Record list = Record::list();
    for (const auto& [eid, piece] : pieces(player).entries())
        list.push(shown(player.call(), piece));
    return list;
}

void installEquipmentStrength(Registry& registry) {
    handleEarlier(registry, {
                                {Code::Compose, compose},
                                {Code::Strengthen, strengthen},
                            });
    registry.onEarlierVeteran(givePieces);
}

} // namespace torva::server::old
