#pragma once

#include "core/reply.hpp"
#include "core/scene.hpp"
#include "old/growth/enhance/consume_question.hpp"
#include "old/growth/enhance/enhanced_unit.hpp"
#include "old/growth/enhance/limit_break_page.hpp"
#include "old/growth/enhance/remodel_board.hpp"
#include "toolkit/button.hpp"

#include <optional>

namespace torva::old::growth {

/// The earlier growth of one unit: its remodel boards, "改造", and the limit breaks of its statuses on a ring, "突破",
/// each paid after a question on what it consumes.
class EnhanceScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

private:
    void initFucn();
    /// Picks the first unit when none was given, and asks for its boards and prices.
    void loadUnit();
    void fileLoad(const Reply& reply);
    void initView();
    void buildTabs();
    void showPage(bool remodel);
    void showHelp(bool remodel, std::optional<std::string> flag);
    /// The question on what a remodel or a break consumes, with the state-17 guide's pointers around it.
    void ask(ConsumeQuestion question);
    /// The state-19 guide starts over each drawing of the board.
    void boardDrawn();
    void tutorialSteps(int state);
    /// The state-19 guide from its box on.
    void remodelGuide(int box);
    void pointAt(Point hole, double xScale, double yScale);
    void pointAtOpenCell();
    void goBack();

    int phase_ = 0;
    EnhancedUnit unit_;
    RemodelBoard remodel_{*this, unit_, [this](ConsumeQuestion question) { ask(std::move(question)); },
                          [this] { boardDrawn(); }};
    LimitBreakPage break_{*this, unit_, [this](ConsumeQuestion question) { ask(std::move(question)); }};
    Group game_, bg_, main_, remodelPage_, breakPage_, nextNaviGroup_, nextNaviGroup2_;
    Button remodelTab_, breakTab_;
    Image help_;
    /// Stands above the scene, on the layer that outlives it: it goes in `final`, whichever way the scene is left.
    Image back_;
};

} // namespace torva::old::growth
