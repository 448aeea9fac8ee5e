#pragma once

#include "tests/support/game.hpp"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torva::playthrough {

/// One press of an errand, as a player who knows the way makes it: a control by its name, by its words or by its
/// picture.
struct Step {
    enum class By { Name, Text, Image };
    By by = By::Name;
    std::string_view what;
};
[[nodiscard]] constexpr Step byName(std::string_view name) {
    return {Step::By::Name, name};
}
[[nodiscard]] constexpr Step byText(std::string_view text) {
    return {Step::By::Text, text};
}
[[nodiscard]] constexpr Step byImage(std::string_view path) {
    return {Step::By::Image, path};
}

/// Whether the step's control stands on the screen, to be pressed.
[[nodiscard]] bool shown(Game& game, const Step& step);
/// Presses each step in turn, each once its control shows (within `waitMs`, the screen settling between); false at the
/// first that never shows, which `missed` then names for the test to report.
[[nodiscard]] bool follow(Game& game, std::span<const Step> steps, double waitMs = 4000);
[[nodiscard]] bool follow(Game& game, std::initializer_list<Step> steps, double waitMs = 4000);

/// Presses the visible words nearest to the row of the label's words: that row's own button, where a list offers the
/// same button on each of its rows; false, for `missed`, when there is none.
[[nodiscard]] bool pressBeside(Game& game, std::string_view label, std::string_view word);
/// Taps through the lines of a guide that stands over the screen.
void readGuide(Game& game);

/// Waits for a fight that ends by itself, until one of the words shows: its result's buttons, or the continue offer.
[[nodiscard]] bool foughtOut(Game& game, std::initializer_list<std::string_view> words, double limitMs = 240'000);
/// Puts the first two units of the squad screen's list into the squad, and sorties.
[[nodiscard]] bool sortie(Game& game);

/// Where an errand's way stopped short, for the tour to report: a bad day's trouble may stop it on purpose.
void miss(std::string why);
/// What `miss` last kept, and forgets it.
[[nodiscard]] std::string missed();

/// A way into an earlier scene or window that the tour's tries from the home's entries do not reach: from a usable
/// earlier home, the presses of a player who knows the way, then the tour's tries on what they opened.
struct Errand {
    std::string_view name;
    /// From the earlier home; false when its way is not there.
    std::function<bool(Game&)> go;
    /// The tries on what it opened, untried controls first.
    int moves = 20;
    /// Taken before the home's entries, whose tries would spend what it needs (such as the data of a unit that the
    /// gacha's draws would bring).
    bool first = false;
};

/// The errand, taken before the home's entries.
[[nodiscard]] inline Errand beforeTheEntries(Errand errand) {
    errand.first = true;
    return errand;
}

/// Each feature's errands, in its own file under errands/.
[[nodiscard]] std::vector<Errand> battleErrands();
/// The earlier bench's rows, for the windows that no earlier scene opens.
[[nodiscard]] std::vector<Errand> benchErrands();
[[nodiscard]] std::vector<Errand> commerceErrands();
[[nodiscard]] std::vector<Errand> growthErrands();
[[nodiscard]] std::vector<Errand> homeErrands();
[[nodiscard]] std::vector<Errand> unionErrands();

/// All of them, feature by feature: the home's, the growth's, the commerce's, the union's (which leave the union they
/// found), the battle's and the bench's.
[[nodiscard]] std::vector<Errand> earlierErrands();

} // namespace torva::playthrough
