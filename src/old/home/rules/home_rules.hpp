#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>
#include <vector>

/// The earlier home's rules, free of the display.
namespace torva::old::home {

/// The caption over the event banner: "残り3日", "ショップ残り5時間"; none when the limit is no number.
[[nodiscard]] std::optional<std::string> eventCaption(const Record& eventLimit, bool toShop);

/// The head panel's experience: gained within the level and needed for it. At level 100 or more the numbers read
/// "-/-" and the fill is hidden. Experience below the level's start counts as none gained.
struct ExpNumbers {
    double gained = 0;
    double needed = 0;
    bool capped = false;
};
[[nodiscard]] ExpNumbers expNumbers(int level, double exp, const Record& userLvs);
/// The fill's length for a value: cut to the need, 0 when nothing is needed.
[[nodiscard]] double expFillLength(double value, double needed, double fullLength);

/// The secretary: `favorite_pid` when it is a number above 0, else 16.
[[nodiscard]] int secretaryOf(const Record& favoritePid);
/// At least three digits: "016", "1016".
[[nodiscard]] std::string secretaryNumber(int unit);
/// "sound/document/voice/016/016_Home1.wav"; above 1000 the folder is the last three digits.
[[nodiscard]] std::string secretaryVoice(int unit, int line);

/// The missions whose master record exists and whose reward was taken.
[[nodiscard]] int claimedMissions(const Record& missionInfo, const Record& dailyReward, const Record& masters);

/// Whether a purchase-bonus list lights the mark: a taking-part campaign whose threshold the measure has reached.
[[nodiscard]] bool campaignReached(const Record& reply);

/// The scenario archive's chapter that begins at a row (from 1), or empty.
[[nodiscard]] std::string chapterAt(int row);

/// The login bonus's presenter picture: of the first unit of `role`, else the default presenter.
[[nodiscard]] std::string presenterPicture(const Record& role);
/// A text of the reply, or the default when it is missing or empty.
[[nodiscard]] std::string textOr(const Record& text, std::string_view fallback);

/// Where a tap on a banner leads.
enum class BannerLink { None, News, Union, Scene };
[[nodiscard]] BannerLink bannerLink(const Record& banner);

/// The home's share of the earlier tutorial, by state.
struct NaviLine {
    std::string key;
    bool right = false;
    std::string picture; ///< Shown in the middle with the line.
};
enum class StepEnd {
    None,
    PointAtFoot,  ///< The pointer at the foot after the save, or at once where the step saves nothing.
    PointAtGacha, ///< The pointer on the gacha button after the save, or at once where the step saves nothing.
    UpdateAndHome,
    Plain,
};
struct TutorialStep {
    std::vector<NaviLine> lines;
    std::optional<int> saves;
    StepEnd end = StepEnd::None;
    double pointerX = 0; ///< From the centre, for the pointers at the foot.
    double xScale = 1.3;
    double yScale = 1.3;
    bool keepLastLine = false;
    bool arrowOnSecond = false;
    /// A line shown with a pointer that comes at once: only where the game leads on past the guides' own steps.
    std::string pointerLine;
    /// Where the game leads on past the guides' own steps the finger comes alone, with no veil: every button of the
    /// home stays open.
    bool veiled = true;
};
/// None for a state that the home does not act on.
[[nodiscard]] std::optional<TutorialStep> tutorialStep(int state, int level);

/// The tutorial's last state: the home ends the earlier chain when it saves it.
inline constexpr int tutorialEnd = 1000;

} // namespace torva::old::home
