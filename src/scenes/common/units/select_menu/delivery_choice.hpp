#pragma once

#include "base/record.hpp"

namespace torva {

/// What a player has picked to meet the requirements of a delivery. Requirements are counted from 0.
class DeliveryChoice {
public:
    struct Requirement {
        int no = 0;
        int needed = 0;
        std::vector<Record> candidates;
        std::vector<Record> chosen;

        [[nodiscard]] bool isDish() const { return no < 70000; }
        [[nodiscard]] int count() const;
        [[nodiscard]] bool met() const { return count() >= needed; }
        [[nodiscard]] bool holds(const Record& unit) const;
    };

    enum class Outcome { Picked, Dropped, Locked, DishShort, AlreadyMet };

    DeliveryChoice(const Record& deliveryData, const Record& dishes, const Record& equips);

    [[nodiscard]] const std::vector<Requirement>& requirements() const { return requirements_; }
    [[nodiscard]] bool complete() const;
    /// How many of the dish no requirement has claimed.
    [[nodiscard]] int stockOf(const Record& dish) const;
    /// The numbers of the chosen dishes, or the `eid` of the chosen pieces.
    [[nodiscard]] std::vector<int> chosenDishes() const { return chosenIds(true); }
    [[nodiscard]] std::vector<int> chosenEquips() const { return chosenIds(false); }

    /// A piece that another requirement has chosen moves to this one.
    Outcome toggle(int requirement, const Record& unit);
    /// Starts afresh and takes the weakest pieces that are neither locked nor merged.
    void chooseAutomatically();
    void dropLocked();

private:
    [[nodiscard]] std::vector<int> chosenIds(bool dishes) const;
    [[nodiscard]] bool isFree(const Requirement& requirement, const Record& unit) const;

    std::vector<Requirement> requirements_;
};

} // namespace torva
