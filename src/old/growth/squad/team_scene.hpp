#pragma once

#include "core/reply.hpp"
#include "core/scene.hpp"
#include "old/growth/rules/squads.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

#include <map>
#include <optional>

namespace torva::old::growth {

/// The earlier squad screen, "編成": six slots of a squad filled from the units, saved at each change; paging through
/// a range of squads, and for a daily round, an event stage or a union mission a sortie into the battle.
class TeamScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

private:
    // The load step and the board.
    void load();
    void fileLoad(const Reply& reply);
    void buildBoard(std::optional<int> kept = std::nullopt);
    void drawHead();
    void drawTotals(const SquadTotals& totals);
    void drawSlot(int slot, Point at);
    void drawFigure(Group parent, const Record& unit, bool down);
    void drawDetail(const Record& unit);
    /// The chosen unit's detail or the squad's totals, each with its band.
    void showPanel(bool detail);
    void selectSlot(int slot);
    void page(int step);
    // The picker.
    void buildPicker(std::optional<std::vector<Record>> sorted = std::nullopt);
    void openSort();
    void place(const Record& unit);
    void remove();
    /// Sends the squad as it stands; a refusal puts back the slots as they were `before`.
    void save(const Record& before, std::function<void()> done);
    // Sorties, rests and heals.
    void drawSortie();
    /// The countdown stands that far below the backing: on a slot it stands on it, clear of the panel under the board.
    void restMark(Group parent, const Record& unit, Point backing, Point mark, double labelDrop = 8);
    void drawHpGauge(Group parent, const Record& unit, Point at, int slot);
    void sortie();
    void unionSortie();
    void heal(int slot);
    void tutorialSteps();
    /// The slot that the squad's lesson marks as the squad now stands: the fourth while a unit can be placed there,
    /// else the first that one can be placed in; none once every unit the player holds stands in the squad.
    [[nodiscard]] std::optional<int> lessonSlot() const;
    void pointAtLessonSlot();
    /// The picker's first unit, for the slot selected.
    Group pointAtPicker();
    /// In a guided fight's state on squad 1: the finger at the slot with room, or once the squad is full, back to the
    /// fight. Gives whether it leads.
    bool leadForTheFight();
    [[nodiscard]] bool leadsForTheFight() const;
    void goBack();

    [[nodiscard]] Record team() const;
    [[nodiscard]] Record unitIn(int slot) const;
    [[nodiscard]] double fuelHeld() const;

    int phase_ = 0;
    /// The line that leads back to the fights, and the one read by pressing a slot under it.
    std::string leadLine_;
    std::string leadLineRead_;
    SquadEntry entry_;
    int shown_ = 1;
    int selected_ = 1;
    std::optional<int> lastPressed_;
    bool slotShown_ = false;
    std::optional<int> kept_;
    int teamNum_ = 0;
    Record teamHp_ = Record::map();
    double recoveryTime_ = 0, recoveryCost_ = 0, healCost_ = 0, challenge_ = 0;
    /// The rest labels on show, by unit id: {time, label}.
    std::map<std::int64_t, std::pair<double, Text>> restChara_;
    Record sortChoice_;
    Group game_, bg_, main_, board_, picker_, detail_, totalsPanel_, cursor_, nextNaviGroup_, nextNaviGroup2_;
    /// Beneath the figures: the bands of the totals and of the detail.
    Group bands_;
    /// Over every slot's figure, which would otherwise take the touches meant for the slot's heal button.
    Group heals_;
    /// The slots' names, badges, rest marks and gauges, over every figure.
    Group labels_;
    Node totalsBand_, detailBand_;
    Image back_; ///< Above the menus, outside the scene's groups, so the scene removes it itself.
};

} // namespace torva::old::growth
