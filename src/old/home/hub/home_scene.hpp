#pragma once

#include "core/reply.hpp"
#include "core/scene.hpp"
#include "old/home/hub/home_badges.hpp"
#include "old/home/hub/home_secretary.hpp"
#include "old/home/windows/present_claims.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

#include <memory>

namespace torva::old::home {

/// The earlier home hub: the secretary over the home background, the head panel with the player's level and
/// experience, the stage, gacha and union buttons that the server opens, the menu column with its badges, the event
/// banner and the carousel, under the earlier head bar and above the bottom menu.
class HomeScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

    void initFucn();
    void initView();

    /// Lights or hides the badge marks from the server's flags.
    void checkNotice();
    /// The head panel's experience fill, out of the level's need; tweened unless `animate` is false.
    void updateExpGage(double value, bool animate = true);
    /// The operator's notices in their tabs.
    void newsWindow();
    void presentWindow();
    void nameChange();

    [[nodiscard]] Group mainGroup() const { return mainGroup_; }
    [[nodiscard]] Group popupGroup() const { return popupGroup_; }
    [[nodiscard]] Group nextNaviGroup() const { return nextNaviGroup_; }
    /// The login bonus's pages, above everything else on the screen, dialogs included; gone with the scene.
    [[nodiscard]] Group loginBonusGroup();
    /// The reply of 5000, or an empty record before it or after a refusal.
    [[nodiscard]] const Record& homeData() const { return homeData_; }
    /// Absent until the menu column is up.
    [[nodiscard]] HomeBadges* badges() const { return badges_.get(); }
    /// Where the tutorial's pointer at the gacha button opens its hole: over the whole button, and clear of the rest.
    [[nodiscard]] Point gachaPointerPlace() const;
    [[nodiscard]] Point unionButtonPlace() const { return unionButton_; }

    /// The phases of the load: entered, loading, data in, hub shown.
    enum class Phase { Entered = 0, Loading = 1, DataIn = 10, Shown = 20 };
    [[nodiscard]] Phase phase() const { return phase_; }

private:
    void readHomeData(const Reply& reply);
    void addBackground();
    /// The review question, once no window of the list place stands where it would show.
    void offerReviewOnceClear();
    void addEventBanner();
    void addFeatureButtons();
    void addMenuColumn();
    void addHeadPanel();
    void addOptionGear();
    void addBannerFrame();

    Phase phase_ = Phase::Entered;
    Record homeData_ = Record::map(); ///< LOAD_HOME_DATA
    Group gameGroup_, bgGroup_, mainGroup_, popupGroup_, nextNaviGroup_, loginBonusGroup_;
    /// The store review's question, which lies above every layer; it goes with the home.
    Group reviewQuestion_;
    Image expFill_;
    double expNeeded_ = 0;
    std::unique_ptr<HomeBadges> badges_;
    std::unique_ptr<Secretary> secretary_;
    /// Kept here so that the claims stop calling it once the scene is gone.
    PresentBadgeCheck presentBadgeCheck_;
    Point stageButton_, gachaButton_, unionButton_;
    /// How far the stage button rises as the hub comes in; its marks rise with it.
    double stageRise_ = 0;
};

} // namespace torva::old::home
