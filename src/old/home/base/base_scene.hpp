#pragma once

#include "core/reply.hpp"
#include "core/scene.hpp"
#include "old/home/rules/base.hpp"
#include "toolkit/image.hpp"
#include "toolkit/popup.hpp"

#include <array>

/// The earlier base: the coin mine and the energy plant, which yield by the step and are collected, levelled up over
/// time and received with a reward, and the ways to the skill training and the shop.
namespace torva::old::home {

class BaseScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

    /// What a facility holds between builds.
    struct Facility {
        FacilityKind kind = FacilityKind::Coin;
        Record master;
        int level = 0;
        int ore = 1; ///< The state: 1 producing, 2 levelling up or waiting to be received.
        Timestamp lastGetTime = 0;
        double doneTime = 0; ///< The seconds left of the running level-up.
        double pending = 0;
        Point spot;
        Group marker;
        Group below;
        Group text;      ///< "レベルアップ成功"
        Group doneCount; ///< The countdown.
        Group collect;
    };

private:
    void initFucn();
    void loadMasters();
    void initView();
    void takeStatus(const Reply& reply);
    void buildView();
    /// The backdrop and the markers of the skill training and the shop, which need no status.
    void addGround();
    void buildFacility(Facility& facility, Point at);
    void addMarker(Group parent, Point at, std::string_view label, double turn, double time, Action press);
    void pressFacility(Facility& facility);
    /// The collection, level-up and completion of each facility.
    void baseCoinGet() { collect(coin()); }
    void baseOilGet() { collect(energy()); }
    void baseCoinLevelUpRequest() { requestLevelUp(coin()); }
    void baseOilLevelUpRequest() { requestLevelUp(energy()); }
    void baseCoinLevelUp() { complete(coin()); }
    void baseOilLevelUp() { complete(energy()); }
    /// The pending amount within 0 and the facility's storage cap.
    [[nodiscard]] double totalProd(double amount) const {
        return clampAmount(amount, facilities_[0].master["total"].number());
    }
    [[nodiscard]] double totalProdOil(double amount) const {
        return clampAmount(amount, facilities_[1].master["total"].number());
    }
    void collect(Facility& facility);
    void openFacilityWindow(Facility& facility);
    void openConfirmation(Facility& facility, Popup window);
    void requestLevelUp(Facility& facility);
    void complete(Facility& facility);
    void showReward(const Facility& facility, const Record& amount);
    void tick();
    void showCountdown(Facility& facility);
    void runGuide(int step);

    [[nodiscard]] Record table(const Facility& facility) const;
    [[nodiscard]] Record heldRecord(const Facility& facility) const;
    [[nodiscard]] Facility& coin() { return facilities_[0]; }
    [[nodiscard]] Facility& energy() { return facilities_[1]; }

    int phase_ = 0;
    Timestamp oldTime_ = 0;
    Timestamp curPointTime_ = 0;
    /// The coin mine (its `goldMaster`, `goldLevel`, `goldOre` ...) and the energy plant (`oilMaster` ...).
    std::array<Facility, 2> facilities_{};
    Group view_;
    Group overlay_;
    Group guide_;
    Node guideCatcher_; ///< The first-visit guide's tap catcher on the stage, while it stands.
    Image badge_;
    Point skillSpot_;
    Point shopSpot_;
    bool guideRunning_ = false;
};

} // namespace torva::old::home
