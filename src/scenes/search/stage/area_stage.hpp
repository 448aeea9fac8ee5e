#pragma once

#include "scenes/search/rules/area.hpp"
#include "scenes/search/visit.hpp"

namespace torva::search {

/// How long the stage takes to right itself before it rocks, and to shrink before it swells back.
struct ShakeTimes {
    double levelling = 0;
    double shrinking = 0;
};

/// The inside of an area: the search step, and what its three events share. It converts to an owner that lasts until
/// the stage is next rebuilt, which is how every event ends.
class AreaStage {
public:
    AreaStage(Visit& visit, Area area, Action backToMap)
        : visit(visit), area(std::move(area)), backToMap_(std::move(backToMap)) {}

    /// Takes the map's place.
    void searchArea();
    /// Clears an event away and waits for the next step.
    void searchStage();
    /// As `searchStage`, after saying why the event came to nothing.
    void abandon(std::string_view notice);

    /// A sharp background, with the points and the gauge as they now are.
    void refresh();
    void shake(const ShakeTimes& times) const;
    /// Replaces the two buttons.
    void setButtons(std::string_view leftImage, Action onLeft, std::string_view rightImage, Action onRight);
    void enableButtons(bool enabled) const;
    /// Offers to refill the points for crystals. `onDone` runs on a no, or when the server has answered a yes.
    void offerRefill(const Action& onDone);

    /// Where an event draws: among the stage's own parts, and in front of them.
    [[nodiscard]] Group field() const { return visit.layout.group("searchGroup"); }
    [[nodiscard]] Group front() const { return visit.searchGroup; }

    operator Owner() const { return turn_; }

    Visit& visit;
    const Area area;

private:
    void searchMove();
    void advance(const Reply& reply);
    void startEvent(const Reply& reply);
    void takeRefill(const Reply& reply) const;

    Action backToMap_;
    Lifetime turn_;
    Image background_;
    Node leftButton_;
    Node rightButton_;
};

} // namespace torva::search
