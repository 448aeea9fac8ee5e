/*
 * Carries out a player's presses on a running game and keeps the reason when one can't be made. A
 * list of steps goes through one loop that waits for a control, presses it and lets the screen
 * settle before looking for the next. Failures return false and leave their text in one string
 * shared by the whole program, where a later failure overwrites an earlier one until it is read.
 */
#include "tests/playthrough/errands.hpp"

#include "platform/display.hpp"
#include "platform/inspection.hpp"

#include <cmath>
#include <optional>
#include <utility>

namespace torva::playthrough {

bool shown(Game& game, const Step& step) {
    switch (step.by) {
    case Step::By::Name: return game.findName(step.what).alive();
    case Step::By::Text: return game.findText(step.what).alive();
    case Step::By::Image: return game.findImage(step.what).alive();
    }
    return false;
}

void readGuide(Game& game) {
    // The cap of 30 taps ends the loop even if the picture never goes away.
    for (int line = 0; line < 30 && game.findImage("image/ui/adv_next.png").alive(); ++line) {
        game.press(screen::middle());
        game.wait(300);
    }
}

bool foughtOut(Game& game, std::initializer_list<std::string_view> words, double limitMs) {
    return game.until(
        [&] {
            for (std::string_view word : words)
                if (game.shows(word)) return true;
            return false;
        },
        limitMs);
}

// Units are taken in the order the inspection lists them. With fewer than two it still goes on to
// the press, so false speaks only of the sortie button.
bool sortie(Game& game) {
    int placed = 0;
    for (const inspection::Visible& named : inspection::namedObjects()) {
        if (placed == 2) break;
        if (!named.content.starts_with("unit")) continue;
        game.press(named.bounds.center());
        ++placed;
    }
    return follow(game, {byName("sortie")});
}

namespace {

std::string& lastMiss() {
    static std::string why;
    return why;
}

/// The visible words nearest to the row of the label's words.
std::optional<Point> besideOf(std::string_view label, std::string_view word) {
    std::optional<Point> at;
    for (const inspection::Visible& text : inspection::texts())
        if (text.content == label) at = text.bounds.center();
    if (!at) return std::nullopt;
    std::optional<Point> found;
    double nearest = 1e9;
    for (const inspection::Visible& text : inspection::texts())
        if (text.content == word && std::abs(text.bounds.center().y - at->y) < nearest) {
            nearest = std::abs(text.bounds.center().y - at->y);
            found = text.bounds.center();
        }
    return found;
}

} // namespace

void miss(std::string why) {
    lastMiss() = std::move(why);
}

std::string missed() {
    // Leaves the string empty, so that an old reason isn't reported for a later failure.
    return std::exchange(lastMiss(), {});
}

// Looks once without waiting, unlike `follow`, so the row must already be on the screen.
bool pressBeside(Game& game, std::string_view label, std::string_view word) {
    const std::optional<Point> at = besideOf(label, word);
    if (!at) {
        miss("no " + std::string(word) + " beside " + std::string(label) + " on " + game.scene());
        return false;
    }
    game.press(*at);
    game.settle();
    return true;
}

bool follow(Game& game, std::initializer_list<Step> steps, double waitMs) {
    return follow(game, std::span(steps.begin(), steps.size()), waitMs);
}

bool follow(Game& game, std::span<const Step> steps, double waitMs) {
    for (const Step& step : steps) {
        if (!game.until([&] { return shown(game, step); }, waitMs)) {
            miss("not shown on " + game.scene() + ": " + std::string(step.what));
            return false;
        }
        switch (step.by) {
        case Step::By::Name: game.pressName(step.what); break;
        case Step::By::Text: game.press(step.what); break;
        case Step::By::Image: game.pressImage(step.what); break;
        }
        game.settle();
    }
    return true;
}

std::vector<Errand> earlierErrands() {
    std::vector<Errand> all;
    // Each call returns a fresh vector, so its errands can be moved out.
    for (auto feature : {homeErrands, growthErrands, commerceErrands, unionErrands, battleErrands, benchErrands})
        for (Errand& errand : feature())
            all.push_back(std::move(errand));
    return all;
}

} // namespace torva::playthrough
