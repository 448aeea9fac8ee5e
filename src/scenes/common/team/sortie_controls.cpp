/*
 * Adds the start button and, on request, a skip button to a team picker. Both check at the press
 * that the team has a member. Skipping also needs a cleared stage and then asks how many tickets
 * to spend, and only the confirmed count reaches `onSkip`.
 */
#include "scenes/common/team/sortie_controls.hpp"

#include "core/text_table.hpp"
#include "toolkit/cost_check.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr int sortieText = 7036;
constexpr int noMembersText = 6017;

// Returns true when it has refused, so callers go on only when it is false.
bool refuseEmpty(const TeamModel& team) {
    if (team.firstFilledSlot() > 0) return false;
    makeNotice(getTextData(noMembersText));
    return true;
}

void askForTickets(Owner owner, const TeamPickerOptions& options, const std::string& ticketName,
                   const std::function<void(int count)>& onSkip) {
    // Serves twice: for the first text, with a count of 1, and again as the window's source of
    // text when the player changes the count.
    const auto question = [ticketName](int count) {
        return fmt::format("{}を{}枚消費してバトルをスキップしますか？", ticketName, count);
    };
    costCheckWindow(std::move(owner), skipTicket, 1, question(1), onSkip,
                    {.numChange = true,
                     .useStamina = options.useStamina,
                     .limitTimes = options.limitTimes,
                     .getTextData = question});
}

} // namespace

void addSortieControls(Group parent, const TeamModel& team, const TeamPickerOptions& options, const SortieLook& look,
                       Action onStart, std::function<void(int count)> onSkip) {
    // The skip control takes its place from this button, so without the button there is no skip
    // either, whatever `isSkip` says.
    if (!options.button) return;
    const SortieButton& button = *options.button;
    const Point place{button.x, button.y.value_or(look.y)};
    makeGeneralButton(parent, look.face, button.text.empty() ? getTextData(sortieText) : button.text)
        .at(place)
        .onPress([&team, onStart = std::move(onStart)] {
            if (!refuseEmpty(team)) onStart();
        });
    if (!options.isSkip) return;

    const Button skip = makeGeneralButton(parent, look.face, "SKIP").at(place - Point{100, 0}).scaledBy(0.92);
    // Only the look changes. The button still takes presses, so that it can explain why the stage
    // cannot be skipped.
    if (!options.skipFlag) skip.changeEffect();
    setImage(skip, look.ticketIcon).sized(15, 15).at(-30, 0);
    // The options are copied because the press comes after this call, while the team is held by
    // reference so that the check sees its members at that time.
    skip.onPress([parent, &team, options, ticketName = look.ticketName, onSkip = std::move(onSkip)] {
        if (!options.skipFlag)
            makeNotice("未クリアのステージはスキップできません");
        else if (!refuseEmpty(team))
            askForTickets(parent, options, ticketName, onSkip);
    });
}

} // namespace torva
