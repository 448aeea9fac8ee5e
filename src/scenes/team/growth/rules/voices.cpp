/*
 * Turns the file names of a voice folder into labelled lines, in the order given. Each name is cut
 * down to a key and looked up in a fixed table, and the affection line is locked until the level
 * is high enough.
 */
#include "scenes/team/growth/rules/voices.hpp"

#include <algorithm>
#include <cctype>

namespace torva::team {
namespace {

struct VoiceKind {
    std::string_view key;
    std::string_view label;
};

constexpr VoiceKind voiceKinds[] = {
    {"Detail", "自己紹介"}, {"Gacha", "加入"},     {"Level", "親愛"},     {"Teaming", "編成時"}, {"Equip1", "装備時１"},
    {"Equip2", "装備時２"}, {"Sortie", "出撃"},    {"Attack", "攻撃"},    {"Attacked", "被弾"},  {"Victory", "勝利"},
    {"Unable", "離脱"},     {"Failure", "敗北"},   {"Home1", "ホーム１"}, {"Home2", "ホーム２"}, {"Home3", "ホーム３"},
    {"Home4", "ホーム４"},  {"Home5", "ホーム５"}, {"Joy", "喜び"},       {"Anger", "怒り"},     {"Sorrow", "悲しみ"},
    {"Smile", "笑い"},      {"Surprise", "驚き"},  {"Doubt", "疑問"}};

constexpr std::string_view affectionKey = "Level";
constexpr int affectionVoiceLevel = 5;

/// The first run of letters and digits after the first underscore.
std::string keyOf(std::string_view file) {
    // Takes an unsigned char because isalnum is undefined for negative values, which a plain char
    // can hold.
    const auto isKeyLetter = [](unsigned char letter) { return std::isalnum(letter) != 0; };
    // "101_Home1.mp3" gives "Home1", as the dot ends the run. A name without an underscore gives
    // an empty key, which matches no kind.
    const auto first = std::find_if(std::ranges::find(file, '_'), file.end(), isKeyLetter);
    return {first, std::find_if_not(first, file.end(), isKeyLetter)};
}

} // namespace

std::vector<VoiceLine> voiceLines(const std::vector<std::string>& files, int affectionLevel) {
    std::vector<VoiceLine> lines;
    for (const std::string& file : files) {
        const auto* kind = std::ranges::find(voiceKinds, keyOf(file), &VoiceKind::key);
        if (kind == std::end(voiceKinds)) continue;
        // At affection 4 the line carries the text that tells when it opens, and at 5 its usual
        // label.
        const bool locked = kind->key == affectionKey && affectionLevel < affectionVoiceLevel;
        lines.push_back({file, std::string(locked ? "親愛度Lv5  で開放" : kind->label), locked});
    }
    return lines;
}

} // namespace torva::team
