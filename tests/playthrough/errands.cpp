#include "tests/playthrough/errands.hpp"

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

namespace {

std::string& lastMiss() {
    static std::string why;
    return why;
}

} // namespace

void miss(std::string why) {
    lastMiss() = std::move(why);
}

std::string missed() {
    return std::exchange(lastMiss(), {});
}

bool follow(Game& game, std::initializer_list<Step> steps, double waitMs) {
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
    for (auto feature : {homeErrands, growthErrands, commerceErrands, unionErrands, battleErrands, benchErrands})
        for (Errand& errand : feature())
            all.push_back(std::move(errand));
    return all;
}

} // namespace torva::playthrough
