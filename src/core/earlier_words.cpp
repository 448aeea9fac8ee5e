/*
 * Looks up display words of the earlier generation in fixed tables, by exact key, and gives an
 * empty string for a key that is not there.
 */
#include "core/earlier_words.hpp"

namespace torva {
namespace {

struct Word {
    std::string_view key;
    std::string_view full;
    std::string_view brief;
};

constexpr Word words[] = {
    {"gem", "ジェイル", "G"},      {"dia", "ジェイル", "G"},      {"gold", "銀貨", "J"},
    {"money", "銀貨", "J"},        {"stamina", "スタミナ", "HP"}, {"exp", "EXP", ""},
    {"team", "パーティ", ""},      {"party", "パーティ", ""},     {"teamlv", "パーティLv", ""},
    {"partylv", "パーティLv", ""}, {"skill", "技", ""},           {"power", "総合力", "総合力"},
    {"lv", "熟練度", "Lv"},        {"lvup", "LvUP", ""},          {"mix", "鍛錬", ""},
    {"evoname", "昇華", ""},       {"evo", "昇華", ""},           {"crusadeCoin", "討伐P", ""},
    {"friend", "助っ人", ""},      {"potion", "ハンマー", ""},    {"warfare", "闘技場", ""},
    {"sizuku", "界の雫", ""},
};

constexpr const char* elements[] = {"無", "炎", "水", "雷", "土", "光", "闇"};

} // namespace

std::string getWord(std::string_view key, std::optional<int> form) {
    // The element needs its number: 1 gives "炎", while no form, -1 or 7 gives "".
    if (key == "attribute") return form && *form >= 0 && *form < std::ssize(elements) ? elements[*form] : "";
    for (const Word& word : words)
        if (word.key == key) return std::string(form.value_or(0) == 0 ? word.full : word.brief);
    return {};
}

} // namespace torva
