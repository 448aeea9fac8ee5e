/*
 * Holds the rules for equipment: how it is displayed, its proficiency and skills, its evolution,
 * the synthesis of materials and the forging of slots. The functions read records and return
 * values or messages for the player, and they keep no state. Where item masters or owned counts
 * are needed, the caller passes them in as functions. `forgeState` brings most of this together,
 * asking `makeableFromStock` about slots whose material is not owned.
 */
#include "old/common/rules/equipment_growth.hpp"

#include "base/strings.hpp"
#include "base/text_tools.hpp"
#include "old/common/data/item_texts.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/server_image_path.hpp"

#include <fmt/format.h>

namespace torva::old::growth {
namespace {

/// A recipe that reaches itself counts as not makeable past this depth.
constexpr int recipeDepth = 32;

// Looks for the letter anywhere in the field, so a field may name both sexes.
bool names(const Record& field, std::string_view letter) {
    return field.text().find(letter) != std::string::npos;
}

} // namespace

std::string genderOf(const Record& hero) {
    const Record gender = hero["gender"];
    // Everything but `f` or 2 counts as `m`, a missing gender included.
    return gender.is("f") || gender.is(2) ? "f" : "m";
}

// Reads numbers in square brackets: "[12][7]" gives 12 and 7. A bracket around something else is
// skipped, and one that is never closed ends the search.
std::vector<int> listedNumbers(const Record& field) {
    std::vector<int> numbers;
    const std::string text = field.text();
    std::size_t at = 0;
    while ((at = text.find('[', at)) != std::string::npos) {
        const std::size_t end = text.find(']', at);
        if (end == std::string::npos) break;
        if (const auto number = Record(text.substr(at + 1, end - at - 1)).asInteger()) numbers.push_back(*number);
        at = end + 1;
    }
    return numbers;
}

// Picks the figure by the strictest rule first: the hero the piece is reserved for, then its sex,
// then its present wearer. Only the wearer's case sets the second value to true.
Mannequin mannequinFor(const Record& master, const Record& heroes, const Record& record) {
    if (const std::vector<int> only = listedNumbers(master["onlyEquip"]); !only.empty())
        return {genderOf(heroes[std::to_string(only.front())]), false};
    const Record sex = master["onlySex"];
    // Tested before `m`, so a field that names both gives `f`.
    if (names(sex, "f")) return {"f", false};
    if (names(sex, "m")) return {"m", false};
    const int wearer = record["heroNo"].integer();
    if (wearer != 0) return {genderOf(heroes[std::to_string(wearer)]), true};
    return {};
}

std::string podiumFor(int grade) {
    const std::string_view name = grade <= 3 ? "brown" : grade == 4 ? "silver" : grade == 5 ? "gold" : "rainbow";
    return fmt::format("image/ui/general/dodai/podium_{}.png", name);
}

// Cuts the name at the first "・". Without one, `find` gives `npos` and `substr` returns the whole
// text.
std::string givenName(const Record& name) {
    const std::string text = name.text();
    return text.substr(0, text.find("・"));
}

// Keeps the order of `getStatusName` and leaves out STR, AGI, INT and every value that is not
// above 0. The HP bonus has a label of its own and is not listed for weapons.
std::vector<StatusLine> detailStatusLines(const Record& record, const Record& master) {
    const bool weapon = checkEquipTypeName(master["type"].integer(), EquipTypeWord::SlotKind) == "weapon";
    std::vector<StatusLine> lines;
    for (const Record& status : getStatusName().values()) {
        const std::string key = status["key"].text();
        if (key == "STR" || key == "AGI" || key == "INT") continue;
        if (record[key].number() <= 0) continue;
        if (key == "maxhp") {
            if (!weapon) lines.push_back({"HPボーナス", record[key]});
            continue;
        }
        lines.push_back({status["name"].text(), record[key]});
    }
    return lines;
}

std::optional<std::string> cutinPicture(const Record& cutname) {
    const std::string name = cutname.text();
    // The name becomes part of a file path, so one that `isSafeImagePath` refuses gives no
    // picture.
    if (name.empty() || !isSafeImagePath(name)) return std::nullopt;
    return "image/document/chara_cutin/" + name + ".png";
}

// Levels are counted from 1 by the position of the rows, so their order decides which level a
// value belongs to.
LevelTable levelTable(const Record& rows) {
    LevelTable table;
    int level = 0;
    for (const Record& row : rows.values())
        table[++level] = row["exp"].number();
    return table;
}

// Carries the gained experience through the levels. At level 3 with 50, a gain of 200 and needs of
// 100 and 120 give 250 - 100 = 150 at level 4, then 30 at level 5.
ProficiencyPreview previewProficiency(int level, double exp, double gained, const LevelTable& table, int cap) {
    ProficiencyPreview preview{.level = level, .exp = exp + gained};
    if (gained > 0) {
        // A row of 0 has to stop the loop, as subtracting nothing would never bring the experience
        // below the need. A level without a row stops it too.
        for (auto row = table.find(preview.level); row != table.end() && row->second > 0 && preview.exp >= row->second;
             row = table.find(preview.level)) {
            preview.exp -= row->second;
            ++preview.level;
        }
    }
    const auto need = [&](int at) {
        const auto row = table.find(at);
        return row == table.end() ? 0.0 : row->second;
    };
    // Reaching the cap already counts as capped. In the example above, a cap of 5 moves the 30
    // into `overflow` and leaves `exp` at 0, if level 5 has a row.
    if (cap <= preview.level) {
        preview.capped = true;
        const bool hasRow = need(preview.level) > 0;
        preview.overflow = hasRow ? preview.exp : 1;
        preview.exp = hasRow ? 0 : 1;
        preview.level = cap;
    }
    // Never 0, so it can serve as a divisor. A cap level without a row ends with `exp` and `need`
    // both 1.
    preview.need = need(preview.level) > 0 ? need(preview.level) : 1;
    return preview;
}

// A choice of 2 of item 101, 0 of 102 and 1 of 103 gives "101*2-103*1". The map keeps the numbers
// ascending.
std::string hammerUseList(const std::map<int, int>& choice) {
    std::vector<std::string> items;
    for (const auto& [no, count] : choice)
        if (count > 0) items.push_back(fmt::format("{}*{}", no, count));
    return join(items, "-");
}

std::string proficiencyRefusal(const Record& reply) {
    const Record info = reply["info"];
    if (info.absent() || info.is("error")) return "通信エラーが発生しました";
    if (info.is("qty")) return "ハンマーの所持数が足りません";
    return "ネットワークエラー\n[エラーコード:505]";
}

// Each later skill counts 20 levels higher: at level 5, skill 1 uses 5 and skill 3 uses 45.
int skillFormulaLevel(int skill, int level) {
    return level + (skill - 1) * 20;
}

std::string skillDescription(const Record& skills, int skill, int level) {
    const std::string at = fmt::format("skill{}", skill);
    const int used = skillFormulaLevel(skill, level);
    const std::vector<std::string> base = explode("/", skills[at + "def"].text());
    const std::vector<std::string> growth = explode("/", skills[at + "growth"].text());
    std::string effect = skills[at + "res"].text();
    // Runs to the shorter of the two lists; a placeholder beyond it stays in the text.
    for (std::size_t k = 0; k < std::min(base.size(), growth.size()); ++k) {
        // With a base of 10, a growth of 2 and a used level of 5, "(1)" becomes 10 + 2 * 4 = 18.
        const double value = Record(base[k]).number() + Record(growth[k]).number() * (used - 1);
        effect = replaceAll(effect, fmt::format("({})", k + 1), Record(value).text());
    }
    effect = replaceAll(effect, "(Lv)", std::to_string(used));
    return fmt::format("{}\n{}\n{}\n", skills[at + "name"].text(), skills[at + "dis"].text(), effect);
}

// Level 1 means the skill has just been learned. Above that, the former level is taken to be one
// lower.
std::string skillUpNotice(const Record& name, int newLevel) {
    if (newLevel == 1) return name.text() + " 習得!";
    return fmt::format("{}LvUP!\nLv{} → Lv{}", name.text(), newLevel - 1, newLevel);
}

std::string skillUpRefusal(const Record& reply) {
    // The server's own message goes before the texts chosen here by its `info`.
    if (!reply["messe"].text().empty()) return reply["messe"].text();
    if (reply["info"].is("money")) return "銀貨が足りません";
    if (reply["info"].is("gem")) return "ジェイルが足りません";
    return "レベルアップに失敗しました";
}

// No value means that nothing stands in the way of the evolution.
std::optional<std::string> evolutionMessage(const Record& check) {
    if (!check["result"].is("OK")) return "これ以上昇華できません";
    if (check["info"].is("max")) return "最大昇華済みです";
    return std::nullopt;
}

bool offersSynthesis(const Record& check, const Record& material, bool lowerStepExists) {
    const bool short_ = check["nowQty"].number() < check["useQty"].number();
    // A series starts at its type times 10000 plus 1: number 30001 of type 3 is a first step, so
    // no synthesis is offered for it.
    const bool firstOfSeries = material["no"].integer() - material["type"].integer() * 10000 == 1;
    return short_ && !firstOfSeries && lowerStepExists;
}

// Needing 10 and holding 4 leaves a shortfall of 6, which at a source value of 5 takes 30. Enough
// stock gives 0 for both.
Synthesis synthesisOf(const Record& check, const Record& source) {
    const double shortfall = std::max(0.0, check["useQty"].number() - check["nowQty"].number());
    return {shortfall, source["value"].number() * shortfall};
}

std::string synthesisRefusal(const Record& reply, const Record& sourceName) {
    if (!reply["messe"].text().empty()) return reply["messe"].text();
    if (reply["info"].is("noitem")) return sourceName.text() + "を持っていません";
    if (reply["info"].is("itemqty")) return sourceName.text() + "の所持数が足りません";
    return "通信エラー";
}

bool makeableFromStock(const Record& master, const std::function<Record(int)>& masterOf, const OwnedCounts& owned,
                       int depth) {
    // Ends recipes that lead back to themselves, which would otherwise recurse without end.
    if (depth >= recipeDepth) return false;
    const Record recipe = Record::parse(master["recipe"].text())["recipe"];
    if (!recipe.isCollection()) return false;
    // A recipe may hold a list of components or a single one, which is treated as a list of one.
    const std::vector<Record> components = recipe.isList() ? recipe.values() : std::vector<Record>{recipe};
    for (const Record& component : components) {
        const int no = component["no"].integer();
        // Enough in stock settles a component without looking at its recipe. A component without a
        // quantity needs 1.
        if (owned(no) >= component["qty"].number(1)) continue;
        if (!makeableFromStock(masterOf(no), masterOf, owned, depth + 1)) return false;
    }
    // An empty list would pass the loop unchecked, so it counts as not makeable.
    return !components.empty();
}

ForgeState forgeState(const Record& record, const Record& layout, int improveGrade,
                      const std::function<Record(int)>& masterOf, const OwnedCounts& owned) {
    ForgeState state;
    for (int n = 1; n <= 6; ++n) {
        ForgeSlot slot{.required = layout[fmt::format("slot{}no", n)].integer(),
                       .level = record[fmt::format("slot{}lv", n)].integer()};
        const Record material = masterOf(slot.required);
        const int grade = material["grade"].integer();
        // Filled only when the slot holds exactly the material the layout asks for. A slot that
        // asks for none is never filled.
        slot.filled = slot.required != 0 && record[fmt::format("slot{}no", n)].integer() == slot.required;
        if (slot.filled) {
            ++state.filled;
            // A filled slot whose material's grade lies below the improvement's grade is left out
            // of the improvement.
            slot.belowImproveGrade = improveGrade > grade;
            if (!slot.belowImproveGrade) {
                state.improvable = true;
                // At grade 4, a slot of level 3 is still open and one of level 4 is done;
                // `improvable` is set for both.
                slot.openImprovement = slot.level < grade;
                if (slot.openImprovement) ++state.openImprovements;
            }
        } else if (slot.required != 0 && (owned(slot.required) >= 1 || makeableFromStock(material, masterOf, owned))) {
            // Only an unfilled slot whose material is owned or makeable gets a mark: green once
            // the piece has the material's `equipLevel`, yellow before that.
            slot.mark = record["lv"].integer() >= material["equipLevel"].integer() ? SlotMark::Green : SlotMark::Yellow;
        }
        // Slots that ask for nothing are added too, so slot n always lies at index n - 1.
        state.slots.push_back(slot);
    }
    return state;
}

// `NG` is tested first because it is a refusal although the result is not `error`. Any other
// result but `error` gives no message.
std::optional<std::string> forgeRefusal(const Record& reply) {
    if (reply["result"].is("NG")) return "スロットに空きがあります";
    if (!reply["result"].is("error")) return std::nullopt;
    if (reply["messe"].present()) return reply["messe"].text();
    if (reply["info"].absent()) return "通信エラー";
    if (reply["info"].is("equipCheck")) return "素材が揃っていません";
    return "通信エラー\nエラーコード[M101]";
}

std::optional<std::string> bulkSetRefusal(const Record& reply) {
    // Every refusal is one: a refused reply names no slot that was filled.
    if (!reply["result"].is("error")) return std::nullopt;
    if (reply["messe"].present()) return reply["messe"].text();
    if (reply["info"].is("none")) return "セット出来るスロットは\nありませんでした";
    return "通信エラー";
}

// Uses the piece from the reply, or the old one if the reply has none. Either way the new color is
// the old record's plus 1, so a record without a color becomes 2.
Record forgedRecord(const Record& reply, const Record& record) {
    Record after = reply["equip"].isMap() ? reply["equip"].clone() : record.clone();
    after.set("color", record["color"].integer(1) + 1);
    return after;
}

} // namespace torva::old::growth
