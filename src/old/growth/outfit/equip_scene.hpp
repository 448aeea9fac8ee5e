#pragma once

#include "base/record.hpp"
#include "core/reply.hpp"
#include "core/scene.hpp"
#include "toolkit/image.hpp"
#include "toolkit/item_info.hpp"

#include <memory>

namespace torva::old::growth::outfit {

class SelectView;

/// The earlier equipment scene: one unit with its five slots, where pieces are put on, changed, taken off,
/// strengthened and composed. The scene object lives for the whole run, so the unit shown stays from one visit to
/// the next.
class EquipScene : public Scene {
public:
    EquipScene();
    ~EquipScene() override;

    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

    /// Builds the view again from `USER_DATA`.
    void initView();

private:
    void initFucn();
    void loadMasters();
    void chooseUnit();
    void buildBackground();
    void buildModel();
    void buildSlots();
    void buildSlot(int slot, Point at);
    void buildClearButton();
    void openPiece(int slot, Record piece);
    void takeOff(int slot, Record piece);
    void takeOffAll();
    void strengthen(Record piece);
    void compose(Record piece);
    void tutorialSteps();
    void tutorialGuide(int step);
    void firstVisitHelp();
    void selectView(int slot);

    int phase_ = 0;
    Record selectChara_;
    Record slotRoles_ = Record::map();
    Group gameGroup_, bgGroup_, mainGroup_, nextNaviGroup_;
    /// The way back of the view shown, under the head bar.
    Image back_;
    ItemInfoPopup info_;
    std::unique_ptr<SelectView> select_;
};

} // namespace torva::old::growth::outfit
