#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

namespace torva::old::battle {

class StageHubScene;

/// The running event: its top page (art, points, period, the gacha or the shop), its stage page (the boss missions,
/// their rewards, retiring and starting) and the page on which the player moves to another stage already reached.
class EventPages {
public:
    explicit EventPages(StageHubScene& hub);
    void build();

private:
    void newPage();
    void topPage();
    void stagePage();
    void selectPage();

    void addArt(int triple, Point logoCorner, const Record& logoShift);
    Group addInfoPanel(int triple, Point at, double height);
    void addOfferButton();
    void openOffers();
    void openOffer(const Record& offer);
    void addRewardStrip();
    void showRewards(int mission);
    void addBossRow();
    void addStageButtons();
    void retire();
    void addStageNode(Group rows, int stage, double y);
    void pressStageNode(int stage);
    void moveTo(int stage);
    void addLeader(Group rows, Point node);

    [[nodiscard]] Record settings() const;
    [[nodiscard]] Record progress() const;
    [[nodiscard]] double points() const;

    StageHubScene& hub_;
    Record event_;
    Group page_;
    Group strip_;
    Node clearedStamp_;
};

/// A boss's or a unit's figure by its model, as the event pages show it: the skeleton when it has been downloaded, at
/// 0.1, or 0.13 for a model whose name holds "BD", else its idle frames.
Group eventFigure(Group parent, const std::string& model);

} // namespace torva::old::battle
