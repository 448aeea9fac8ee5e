#include "base/calendar.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/battle/stage_progress.hpp"
#include "localserver/old/common/install.hpp"
#include "protocol/old/battle.hpp"

/// The daily stages' status (4200): today's weekday on the server, Monday 1 to Sunday 7 in Japan's time, and the tries
/// left today of each stage of limited tries. The stages are the masters "dailyrounds" and "dailyround_difs"; their
/// tries a day are "old/stage/daily.json", and the account's use of them its daily state "daily_stages".
namespace torva::server::old {
namespace {

using Code = protocol::old::battle::Code;

constexpr Timestamp japanOffset = 9 * 3600;
/// The first day of the clock was a Thursday.
constexpr Timestamp firstWeekday = 4;

int weekdayAt(Timestamp now) {
    const Timestamp day = (now + japanOffset) / secondsPerDay;
    return static_cast<int>((day + firstWeekday - 1) % 7) + 1;
}

Record triesLeft(Player& player) {
    const Record used = player.dailyState("daily_stages")["used"];
    Record left = Record::map();
    for (const auto& [no, tries] : player.call().data("old/stage/daily.json")["tries"].entries())
        left.set(no, std::max(0, tries.integer() - used[no].integer(0)));
    return left;
}

Answer dailyStatus(Call& call) {
    return {{"day_of_week", weekdayAt(call.now())}, {"challenge_times", triesLeft(call.player())}};
}

} // namespace

bool useDailyTry(Player& player, int stageNo) {
    const Record left = triesLeft(player)[std::to_string(stageNo)];
    if (left.absent()) return true;
    if (left.integer() <= 0) return false;
    Record used = player.dailyState("daily_stages").child("used");
    used.set(std::to_string(stageNo), used[std::to_string(stageNo)].integer(0) + 1);
    return true;
}

void installDailyStages(Registry& registry) {
    registry.handle(Code::DailyStatus, dailyStatus, {.earlier = true});
}

} // namespace torva::server::old
