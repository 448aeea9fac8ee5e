#pragma once

#include "tests/support/game.hpp"

#include <functional>
#include <initializer_list>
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
[[nodiscard]] bool follow(Game& game, std::initializer_list<Step> steps, double waitMs = 4000);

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
};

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
