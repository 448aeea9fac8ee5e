#pragma once

#include "core/reply.hpp"
#include "old/growth/enhance/consume_question.hpp"
#include "old/growth/enhance/enhanced_unit.hpp"
#include "old/growth/rules/enhance.hpp"
#include "toolkit/button.hpp"

#include <vector>

/// The limit-break page of the enhancement screen, "突破": the unit's statuses on a ring that turns the chosen one to
/// the top, a break of it paid after a question, and its result, which may be tried again for a certain gain or kept.
namespace torva::old::growth {

class LimitBreakPage {
public:
    LimitBreakPage(Owner visit, EnhancedUnit& unit, AskToConsume ask)
        : visit_(visit), unit_(unit), ask_(std::move(ask)) {}

    /// The prices of a break and of a retry, as the load gave them.
    void setPrices(const Reply& load);
    /// Builds the ring on `page`. A result stands on `over` and hides `help` while it shows.
    void build(Group page, Group over, Image help);

private:
    struct RingNode {
        BreakStatus status;
        int index = 0;
        Group group;
        Text plus, value;
        Image gauge;
    };

    void addNode(const Record& unit, const BreakStatus& status, int index, int count);
    void addBreakButton();
    void turnRing(int pressed, bool releasedLeft);
    [[nodiscard]] RingNode* selectedNode();
    void breakSelected();
    void sendBreak(int material, const BreakStatus& status);
    void showResult(const Reply& reply);
    /// The back key closes the result once its buttons show.
    void takeBackKey(Button confirmButton);
    /// The materials fly into the unit; `end` runs when the last has arrived, at once without materials.
    void breakAnim(int material, Action end);
    void retry();
    void confirmResult();
    /// Files what a break or a retry took and gave into the unit.
    void fileBreak(const Reply& reply, bool retried);
    /// Shows the status's new value on its node and on the result.
    void showBreak(const Reply& reply);

    Owner visit_;
    EnhancedUnit& unit_;
    AskToConsume ask_;
    double costNum_ = 0, retryDia_ = 0, coin_ = 0;
    Group page_, over_, ring_, result_, figure_;
    Image help_;
    Button breakButton_;
    std::vector<RingNode> nodes_;
    int selected_ = 1;
    double ringAngle_ = 0;
    double before_ = 0;
    Text resultNew_, resultGain_;
};

} // namespace torva::old::growth
