#pragma once

#include "base/calendar.hpp"
#include "core/scene.hpp"
#include "old/growth/training/requests.hpp"
#include "old/growth/training/rules/training.hpp"
#include "toolkit/button.hpp"
#include "toolkit/text.hpp"

#include <array>

namespace torva::old::growth::training {

/// The skill-training facility, "スキル強化": two slots, each training one skill of one unit with research books;
/// the server owns the slots, the scene counts their time down by the clock.
class SkillTrainingScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

    /// Opens the unit picker for a slot (1 or 2).
    void charaDateList(int slot);
    /// Sends a confirmed start. What the confirmation set goes back when the server refuses it.
    void skillLvelupStart(const TrainingStart& start, std::int64_t unitNo, std::int64_t seconds);
    void skillLvelupDone(int slot);
    void skillLvelupCancel(int slot);
    void finishNow(int slot);

    /// The windows of the pickers stand here.
    [[nodiscard]] Group mainGroup() const { return main_; }
    [[nodiscard]] std::int64_t remaining(int slot) const { return slots_[slot - 1].doneTime; }

private:
    /// One slot's state and drawing; slot 2's are the second of `slots_`.
    struct SlotView {
        /// The remaining seconds; -1 once the rebuild for the end of the training has been asked for.
        std::int64_t doneTime = 0;
        /// Whether the slot was in use at the last build.
        bool curstate = false;
        SlotRecord built;
        Group station, figure, skillInfo, focusImage;
        Button cancel, finish, done;
        Button doneCount;
    };

    void loadMasters();
    void loadTables();
    void loadTrainingMasters();
    void initView();
    void putBackButton();
    void buildFromReply(const Reply& reply);
    void drawDecor();
    void drawSlot(int slot);
    void drawSkillInfo(int slot);
    void drawSlotButtons(int slot);
    void focusSlot(int slot);
    void removeSlotUnit(int slot);
    void tick();
    void showLevelUp(const Record& skill, int level);
    void putUpMenu();
    [[nodiscard]] double stationX(int slot) const;

    int phase_ = 0;
    Timestamp oldTime_ = 0;
    Group game_, bg_, main_;
    std::array<SlotView, slotCount> slots_;
};

} // namespace torva::old::growth::training
