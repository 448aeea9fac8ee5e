/*
 * Turns the replies of the gold exchange into toast texts, a test of success and two display
 * decisions, keeping no state between calls. A refused rate request is first searched for an
 * opening level and only then for the exhausted reason.
 */
#include "old/common/rules/gold_exchange.hpp"

#include "core/earlier_words.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr std::string_view networkError = "通信エラーが発生しました";

/// The words of a refusal: its reason and its message.
std::string reasonOf(const Record& reply) {
    return reply["info"].text() + " " + reply["messe"].text();
}

} // namespace

std::optional<std::string> goldOpeningLevel(const Record& reply) {
    if (reply["result"].text() != "error") return std::nullopt;
    const std::string messe = reply["messe"].text();
    const std::size_t at = messe.find("lv error ");
    if (at == std::string::npos) return std::nullopt;
    // 9 is the length of "lv error ". From "lv error 30 x" this leaves "30 x" and the next cut
    // "30"; with no space after the level the whole rest is kept.
    std::string level = messe.substr(at + 9);
    level = level.substr(0, level.find(' '));
    if (level.empty()) return std::nullopt;
    return level;
}

std::string goldRateRefusal(const Record& reply) {
    if (const std::optional<std::string> level = goldOpeningLevel(reply))
        return fmt::format("レベル{}で開放されます", *level);
    if (reasonOf(reply).find("noData") != std::string::npos) return "これ以上交換できません";
    return std::string(networkError);
}

std::string goldExchangeRefusal(const Record& reply) {
    if (reply["info"].text() == "gem") return getWord("gem") + "が足りません";
    return "通信エラー";
}

bool goldExchanged(const Record& reply) {
    // The test is for a number, not its size, so an exchange that leaves 0 gems still counts.
    return reply["result"].isList() && reply["afterGem"].asNumber().has_value();
}

bool goldRateShown(const Record& reply) {
    return !(reply["chanceMax"].number() >= 300 && reply["useLast"].number() <= 0);
}

double goldLogRange(int lines) {
    constexpr int shown = 3;
    constexpr double lineHeight = 25;
    // 5 lines give (5 - 3) * 25 = 50.
    return lines > shown ? (lines - shown) * lineHeight : 0;
}

} // namespace torva::old
