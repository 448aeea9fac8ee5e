#pragma once

#include "scenes/quest/map/party_column.hpp"
#include "toolkit/image.hpp"

namespace torva::quest {

/// The dishes that the party carries: the player chooses one here, and then a member in the party column.
class DishWindow {
public:
    /// Starts parked off the screen.
    DishWindow(Group parent, PartyColumn& party, const Record& carried, int teamNo);
    DishWindow(const DishWindow&) = delete;
    DishWindow& operator=(const DishWindow&) = delete;

    [[nodiscard]] bool isOpen() const { return open_; }
    void open();
    /// Also ends the choice of a dish.
    void close();

private:
    struct Dish {
        int slot = 0;
        Record master;
        Group row;
        Group frame;
    };

    [[nodiscard]] Group newRow(int slot) const;
    void addDish(int slot, const Record& no);
    void markUsed(int slot) const;
    void choose(const Dish& dish);
    void offer(const Dish& dish, const Record& member);
    void serve(const Dish& dish, const Record& member);

    Group root_;
    PartyColumn& party_;
    int teamNo_;
    Image arrow_;
    Group chosenFrame_;
    bool open_ = false;
};

} // namespace torva::quest
