/*
 * Decides what the home shows, from plain values and records: captions, experience figures,
 * secretary files, mission and campaign checks, banner targets and tutorial steps. Nothing here
 * draws or sends, so each result depends on the arguments alone. Odd or absent input mostly yields
 * a fallback or an empty result, which the caller has to expect.
 */
#include "old/home/rules/home_rules.hpp"

#include "old/common/data/earlier_state.hpp"

#include <algorithm>
#include <cmath>

namespace torva::old::home {

// The limit is in seconds, and a value that is not a number gives no caption.
std::optional<std::string> eventCaption(const Record& eventLimit, bool toShop) {
    const std::optional<double> limit = eventLimit.asNumber();
    if (!limit) return std::nullopt;
    double left = *limit / 3600;
    std::string unit = "時間";
    // From 24 hours on, days are shown: 90000 seconds are 25 hours, a little over one day, and
    // read as 2日.
    if (left >= 24) {
        left /= 24;
        unit = "日";
    }
    // Rounded up, so that time still left never reads as 0; 84600 seconds, 23.5 hours, show as
    // 24時間.
    const auto shown = static_cast<long long>(std::ceil(left));
    return std::string(toShop ? "ショップ残り" : "残り") + std::to_string(shown) + unit;
}

// The table's `exp` values are running totals, so progress within a level is measured from the row
// below: with 100 below, 180 in this row and 130 held, the result is 30 of 80. If the row below is
// absent, the totals stand as they are.
ExpNumbers expNumbers(int level, double exp, const Record& userLvs) {
    if (level >= 100) return {.capped = true};
    const Record row = userLvs[level];
    const Record below = userLvs[level - 1];
    ExpNumbers numbers{.gained = exp, .needed = row.isMap() ? row["exp"].number() : 0};
    if (row.isMap() && below.isMap()) {
        // Held experience below the level's start counts as 0 instead of going negative.
        numbers.gained = std::max(exp - below["exp"].number(), 0.0);
        numbers.needed = row["exp"].number() - below["exp"].number();
    }
    return numbers;
}

// 30 of 80 on a bar 160 long fills 60. A value past `needed` fills the bar and no more, and a
// `needed` of 0 gives an empty bar instead of a division by zero.
double expFillLength(double value, double needed, double fullLength) {
    if (needed <= 0) return 0;
    return std::min(value, needed) / needed * fullLength;
}

// Unit 16 stands in when the favourite is absent, not an integer, 0 or negative.
int secretaryOf(const Record& favoritePid) {
    const int unit = favoritePid.asInteger().value_or(0);
    return unit > 0 ? unit : 16;
}

// Pads to at least three digits: 7 becomes "007", while 1016 keeps its four.
std::string secretaryNumber(int unit) {
    std::string digits = std::to_string(unit);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return digits;
}

std::string secretaryVoice(int unit, int line) {
    std::string folder = secretaryNumber(unit);
    // Units above 1000 use the voices of their last three digits, so 1016 reads from folder "016".
    if (unit > 1000) folder = folder.substr(folder.size() - 3);
    return "sound/document/voice/" + folder + "/" + folder + "_Home" + std::to_string(line) + ".wav";
}

// Missions and rewards are paired by position, and the count stops at the shorter list. A mission
// the masters do not hold is left out even when its reward is marked 1.
int claimedMissions(const Record& missionInfo, const Record& dailyReward, const Record& masters) {
    int claimed = 0;
    const std::vector<Record> missions = missionInfo.values();
    const std::vector<Record> rewards = dailyReward.values();
    for (std::size_t i = 0; i < missions.size() && i < rewards.size(); ++i)
        if (masters[missions[i][1].integer64()].isMap() && rewards[i][2].is(1)) ++claimed;
    return claimed;
}

// Measures by total login days where the reply has them, otherwise by the field spelled `cahrge`;
// that spelling is the key being looked up. One open campaign whose value is reached is enough.
bool campaignReached(const Record& reply) {
    const double measure =
        reply["loginTotalDay"].present() ? reply["loginTotalDay"].number() : reply["cahrge"].number();
    // A missing `openflag` reads as -1 and so falls outside the accepted 0 and 1.
    for (const Record& campaign : reply["operate"].valuesByKey())
        if (campaign["openflag"].integer(-1) >= 0 && campaign["openflag"].integer() <= 1 &&
            measure >= campaign["value"].number())
            return true;
    return false;
}

// Names only the rows listed; a row in between, such as 3, gives an empty string.
std::string chapterAt(int row) {
    switch (row) {
    case 1: return "プロローグ";
    case 2: return "東京";
    case 9: return "ロンドン";
    case 16: return "パリ";
    case 21: return "モスクワ";
    case 29: return "キャンベラ";
    case 35: return "ベルリン";
    default: return {};
    }
}

// The unit is the second entry of the role list; without a usable one, a fixed picture is shown.
std::string presenterPicture(const Record& role) {
    if (!role.isList() || role.empty() || role[1].integer() <= 0) return "image/document/live2d/000/standby/006.png";
    return "image/document/live2d/" + secretaryNumber(role[1].integer()) + "/standby/000.png";
}

std::string textOr(const Record& text, std::string_view fallback) {
    const std::string given = text.text();
    return given.empty() ? std::string(fallback) : given;
}

// The two named links are matched first because they need no `linkcase`; other links lead to a
// scene only when both fields are filled.
BannerLink bannerLink(const Record& banner) {
    const std::string link = banner["link"].text();
    if (link == "newsbanner") return BannerLink::News;
    if (link == "union") return BannerLink::Union;
    if (link.empty() || banner["linkcase"].text().empty()) return BannerLink::None;
    return BannerLink::Scene;
}

// Maps the saved state to what the home plays. `saves` is the state stored after the lines, so it
// decides which case is met next.
std::optional<TutorialStep> tutorialStep(int state, int level) {
    constexpr double foot = 0;
    switch (state) {
    case 1:
        return TutorialStep{.lines = {{"home1-2_1"},
                                      {"home1-2_2", true},
                                      {"home1-2_3", true},
                                      {"home1-2_4", true, "image/ui/tutorial/tutorialImage5.png"},
                                      {"home1-2_5"}},
                            .saves = 3,
                            .end = StepEnd::PointAtFoot,
                            .pointerX = foot,
                            .keepLastLine = true};
    // Saving 5 means that a home opened again before the gacha moves the state on lands in the
    // next case, which points there without repeating these lines.
    case 4:
        return TutorialStep{.lines = {{"home1-3_1"}, {"home1-3_2"}},
                            .saves = 5,
                            .end = StepEnd::PointAtGacha,
                            .xScale = 1.9,
                            .yScale = 0.9};
    // A player who left the gacha in the midst of its lessons is led back to it; the gacha goes on with them there.
    case 5:
    case 6: return TutorialStep{.end = StepEnd::PointAtGacha, .xScale = 1.9, .yScale = 0.9, .pointerLine = "home1-8_1"};
    case 11:
        return TutorialStep{.lines = {{"home1-4_1", true}, {"home1-4_2", true}, {"home1-4_3"}, {"home1-4_4", true}},
                            .saves = 12,
                            .end = StepEnd::PointAtFoot};
    // The pointer alone, with no words.
    case 13: return TutorialStep{.end = StepEnd::PointAtFoot, .pointerX = -65, .xScale = 1.2};
    // Two states share one pointer, set to the right of the foot's centre where state 13 sets it
    // to the left.
    case 15:
    case 17: return TutorialStep{.end = StepEnd::PointAtFoot, .pointerX = 63, .xScale = 1.2};
    case 19:
        return TutorialStep{.lines = {{"home1-5_1"}, {"home1-5_2", true}, {"home1-5_3", true}, {"home1-5_4", true}},
                            .saves = 100,
                            .end = StepEnd::UpdateAndHome};
    case lastGuideState:
        // Below its level the last guide waits; the finger leads to the stage hub, whose main rounds bring the level,
        // over a home that stays open: its presents, missions, gacha and menus are the player's meanwhile.
        if (level < lastGuideLevel)
            return TutorialStep{.end = StepEnd::PointAtFoot, .pointerLine = "home1-7_4", .veiled = false};
        return TutorialStep{.lines = {{"home1-6_1"}, {"home1-6_2"}, {"home1-6_3"}, {"home1-6_4"}, {"home1-6_5"}},
                            .saves = 110,
                            .end = StepEnd::Plain,
                            .arrowOnSecond = true};
    // States not listed have no step in the home, and the caller gets nothing to play.
    default: return std::nullopt;
    }
}

} // namespace torva::old::home
