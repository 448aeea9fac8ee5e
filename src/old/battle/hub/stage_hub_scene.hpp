#pragma once

#include "core/scene.hpp"
#include "old/battle/hub/rules/stage_hub_rules.hpp"

#include <optional>
#include <string>

/// The earlier stage hub, "old.mode_stage": the top page of four entries, the main stages with their chapters and
/// star chests, the daily stages, the event pages and the event shop. Each visit builds one page; the pages lead to
/// one another by switching the scene to itself with a new post, except inside the event pages.
namespace torva::old::battle {

class StageHubScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void onRequestDropped() override;
    void final() override;

    // What the pages share.
    [[nodiscard]] Group bgGroup() const { return bgGroup_; }
    [[nodiscard]] Group mainGroup() const { return mainGroup_; }
    [[nodiscard]] Group popupGroup() const { return popupGroup_; }
    /// The post's `case`; "top" when it gave none.
    [[nodiscard]] const std::string& pageCase() const { return case_; }
    /// The page state of the event pages: none or "home" for their top page.
    std::optional<std::string> view;
    /// The reply of 4200; empty until it came.
    Record dailystageInfo = Record::map();
    /// The reply of 4900; none until it came.
    Record eventStageInfo;
    /// The `chapters` of 1400.
    Record chapters;
    /// Read once, at the start.
    RoundProgress progress;

    /// In place of the one before, on `front_ui`.
    void replaceBackButton(Action onPress, Point at = {34, 66}) const;
    /// The head bar and the bottom menu, with their values.
    void showMenus() const;
    void hideMenus() const;
    /// Says so and builds the top page in place of what could not be shown.
    void fallBackToTop(std::string_view message);

    void topView();
    void mainStageView();
    void dailyStageView();
    void eventStageView();
    void eventShopView(const Record& eventNo, const Record& pointNo);

private:
    void buildGroups();
    void initFucn();
    void loadEvent();
    void buildLoadedPage();
    void addTopEntries(Group page);
    void askEventFlag(Node eventEntry);
    void askBadges(const std::vector<Node>& badges);
    void pressEvent();

    std::string case_ = "top";
    int phase_ = 0;
    Group gameGroup_, bgGroup_, mainGroup_, popupGroup_;
};

/// Every earlier battle kind opens the battle scene by this name.
inline constexpr std::string_view battleScene = "mode_battle";

} // namespace torva::old::battle
