/*
 * Turns the tutorial state into the road and scene that follow the login, and an interrupted stage
 * into the post that resumes it on the map.
 */
#include "scenes/title/rules/routing.hpp"

#include "scenes/common/guide/tutorial.hpp"

namespace torva::title {

Route routeFor(int tutorialState) {
    using enum TutorialStep;
    const auto step = static_cast<TutorialStep>(tutorialState);
    // The two range tests lean on the numeric order of TutorialStep and come before the switch, so
    // the steps they cover never reach it.
    if (step >= Finished) return {Road::AfterResumeOffer};
    if (step >= FirstRecruit && step <= SecondRecruit) return {Road::AtOnce, "mode_shop"};
    switch (step) {
    case EnterName: return {Road::NameEntry};
    case SecondAssignment: return {Road::AtOnce, "mode_team"};
    case Craft: return {Road::AtOnce, "mode_quest"};
    case Welcome:
    case FirstAssignment:
    case VisitTown:
    case DrawGacha:
    case Equip:
    case SecondBattle: return {Road::AfterDownload};
    // Any other number, even one that names no step, goes to mode_home at once.
    default: return {Road::AtOnce};
    }
}

Record resumePost(const Record& stage) {
    if (stage["area_count"].number() <= 0) return {};
    Record post = Record::map({{"teamNo", stage["team_no"]},
                               {"chapterNo", stage["chapter"]},
                               {"stageNo", stage["stage"]},
                               {"difficult", stage["difficult"]}});
    // A daily type is passed on whenever it is a number, even 0, while an event counts only above
    // 0.
    if (const auto daily = stage["daily_type"].asNumber()) post.set("dailyType", *daily);
    if (const double event = stage["event_stage"].number(); event > 0) post.set("eventNo", event);
    return post;
}

} // namespace torva::title
