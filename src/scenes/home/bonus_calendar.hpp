#pragma once

#include "scenes/home/rules/login_bonus_page.hpp"
#include "toolkit/icon.hpp"

namespace torva::home {

/// The days of a login bonus page, all grey but the one that is spoken of.
class BonusCalendar {
public:
    BonusCalendar(Group root, LoginBonusPage page) : root_(root), page_(std::move(page)) {}

    void showToday();
    void showTomorrow();

private:
    struct Cell {
        int login = 0;
        Group group;
        std::vector<Image> bases;
        std::vector<Icon> icons;

        void addReward(const Record& reward, double x);
        void addLabel(double x) const;
        void grey() const;
        /// Shows it in colour, with that many of its bases and icons flashing.
        void light(std::size_t flashingBases = SIZE_MAX, std::size_t flashingIcons = SIZE_MAX) const;
    };

    void layRows();
    void layGrid(std::size_t firstDay);
    void turnSheet();
    /// An empty cell when there is none.
    [[nodiscard]] Cell cellAt(std::int64_t index) const;

    Group root_;
    LoginBonusPage page_;
    std::vector<Cell> cells_;
};

} // namespace torva::home
