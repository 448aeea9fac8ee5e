/*
 * Turns item records and type numbers into words, drawing on constant tables here and on texts
 * looked up through `getTextData` and `getWord`. `makeDescription` sends a record either to
 * `statusLines`, which walks the labels of `descriptionTable`, or to `sentenceFor`, which picks a
 * sentence by the type number. The label table is built again on each call, so its labels follow
 * what the text lookup returns at that moment. The words for equipment types come from a table of
 * their own, which `checkEquipTypeName` scans.
 */
#include "old/common/data/item_texts.hpp"

#include "base/text_tools.hpp"
#include "core/earlier_words.hpp"
#include "core/text_table.hpp"

#include <cmath>

namespace torva::old {
namespace {

// One status: the record field it reads and where its label comes from. A written label wins over
// the text number, and a `text` of 0 means that there is none to look up, so such a row needs a
// written label for both forms or its label is empty.
struct LabelSource {
    std::string_view key;
    int text;
    /// A label written out, which the list form uses in place of the text.
    std::string_view listLabel = {};
    std::string_view mapLabel = {};
};

// The order of the rows is the order of the description lines and of the list form. `ac` is
// written out for the list form only and takes text 600134 in the map form.
constexpr LabelSource labels[] = {
    {"STR", 600125},
    {"AGI", 600126},
    {"INT", 600127},
    {"maxhp", 600128},
    {"atk", 600129},
    {"matk", 600130},
    {"def", 600131},
    {"mr", 600132},
    {"eva", 600133},
    {"ac", 600134, "強靭度"},
    {"acBreak", 0, "強靭削り", "強靭削り"},
    {"atkCritical", 600135},
    {"magicCritical", 600136},
    {"hpRecover", 600137},
    {"energyRecover", 600138},
    {"hpAbsorption", 600139},
    {"passAtk", 600140},
    {"passMatk", 600141},
    {"hit", 600142},
    {"speed", 600143},
    {"atkInterval", 600144},
    {"animSpeed", 600145},
    {"range", 600146},
};

std::string label(const LabelSource& source, bool listForm) {
    const std::string_view written = listForm ? source.listLabel : source.mapLabel;
    if (!written.empty()) return std::string(written);
    return source.text > 0 ? getTextData(source.text) : std::string();
}

constexpr int firstAttributeText = 150005;
constexpr int attributes = 6;
// The highest type that gets status lines unasked. The accessories, 301 to 303, lie above it, so
// they get a sentence unless the caller forces the lines.
constexpr int lastEquipmentType = 204;

struct TypeWords {
    int type;
    std::string_view motion;
    std::string_view name;
    std::string_view slot;
};

constexpr TypeWords equipTypes[] = {
    {1, "sword", "剣", "weapon"},        {2, "blade", "刀", "weapon"},        {3, "spear", "槍", "weapon"},
    {4, "bow", "弓", "weapon"},          {5, "rod", "杖", "weapon"},          {6, "whip", "鞭", "weapon"},
    {7, "knuckle", "拳", "weapon"},      {8, "dagger", "短剣", "weapon"},     {9, "axe", "斧", "weapon"},
    {101, "", "重装体", "armor"},        {102, "", "軽装体", "armor"},        {103, "", "魔装体", "armor"},
    {104, "", "竜装体", "armor"},        {201, "", "重装頭", "helmet"},       {202, "", "軽装頭", "helmet"},
    {203, "", "魔装頭", "helmet"},       {204, "", "竜装頭", "helmet"},       {301, "", "アクセサリー", "amulet"},
    {302, "", "アクセサリー", "amulet"}, {303, "", "アクセサリー", "amulet"},
};

bool within(int type, int first, int last) {
    return type >= first && type <= last;
}

std::string statusLines(const Record& item) {
    std::string lines;
    for (const StatusLabel& status : descriptionTable()) {
        const Record value = item[status.key];
        // A status that is absent or 0 gives no line: `atk` 30 with `def` 0 yields just the label
        // of `atk` and "+30". Each line ends in a line break, the last one too.
        if (value.present() && !value.is(0)) lines += status.label + "+" + value.text() + "\n";
    }
    return lines;
}

/// "武器の", the word for evolution, "に必要となる専用素材".
std::string material(std::string_view ofKind) {
    return std::string(ofKind) + getWord("evo") + "に必要となる専用素材";
}

std::string sentenceFor(const Record& item, int type) {
    if (within(type, 301, 303)) return "装備品";
    if (within(type, 1001, 1009)) return material("武器の");
    if (within(type, 1101, 1106)) return material("鎧の");
    if (within(type, 1201, 1204)) return material("兜の");
    switch (type) {
    case 2401: return getWord("mix") + "に必要となる素材";
    case 2402: return "謎のアイテム";
    case 2501:
        // Half the price, rounded down: a price of 125 is shown as 62.
        return "商人に" + number_format(std::floor(item["price"].number() / 2)) + getWord("money") + "で売却ができる";
    case 2601: return "装備に使用すると" + item["value"].text() + "EXP獲得する";
    case 2701: return getWord("mix") + "素材に使用すると" + item["value"].text() + "EXP獲得する";
    case 2901: return "バトルを省略できるチケット";
    case 3001: return "人気投票のチケット";
    default: return {};
    }
}

} // namespace

std::vector<StatusLabel> descriptionTable() {
    std::vector<StatusLabel> table;
    for (const LabelSource& source : labels)
        table.push_back({std::string(source.key), label(source, true)});
    return table;
}

Record descriptionTable(std::string_view form) {
    if (form.empty() || form == "numIndex") {
        Record list = Record::list();
        for (const StatusLabel& status : descriptionTable())
            list.push(Record::map({{"key", status.key}, {"label", status.label}}));
        return list;
    }
    Record map = Record::map();
    if (form == "keyIndex")
        for (const LabelSource& source : labels)
            map.set(source.key, label(source, false));
    return map;
}

std::string makeDescription(const Record& item, bool force) {
    // Without a type the record cannot be sorted into either kind, so the text is empty even when
    // forced.
    if (!item.isMap() || item["type"].absent()) return {};
    const int type = item["type"].integer();
    if (type <= lastEquipmentType || force) return statusLines(item);
    return sentenceFor(item, type);
}

Record getAttributionTable() {
    Record names = Record::map();
    // The texts are numbered in a row, so attribute 1 reads 150005 and attribute 6 reads 150010.
    for (int attribute = 1; attribute <= attributes; ++attribute)
        names.set(std::to_string(attribute), getTextData(firstAttributeText + attribute - 1));
    return names;
}

std::string checkEquipTypeName(int type, EquipTypeWord word) {
    for (const TypeWords& words : equipTypes)
        if (words.type == type) {
            switch (word) {
            case EquipTypeWord::MotionKey: return std::string(words.motion);
            case EquipTypeWord::Name: return std::string(words.name);
            case EquipTypeWord::SlotKind: return std::string(words.slot);
            }
        }
    return {};
}

std::string checkEquipTypeName(const Record& type, const Record& mode) {
    const auto number = type.asNumber();
    // A fraction is turned away here, because the cast below would cut 7.5 to 7 and find a real
    // type.
    if (!number || std::trunc(*number) != *number) return {};
    const auto chosen = mode.asNumber();
    EquipTypeWord word = EquipTypeWord::SlotKind;
    // The missing number is tested first, so that `*chosen` is read only when there is one. A mode
    // such as 2 passes both tests and keeps the slot kind set above.
    if (!chosen || *chosen == 0)
        word = EquipTypeWord::MotionKey;
    else if (*chosen == 1)
        word = EquipTypeWord::Name;
    return checkEquipTypeName(static_cast<int>(*number), word);
}

} // namespace torva::old
