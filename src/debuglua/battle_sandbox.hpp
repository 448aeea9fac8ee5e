#pragma once

#include "core/scene.hpp"

namespace torva::debuglua {

/// Sets the units of two files against each other, in a battle that the server never hears of.
class BattleSandbox : public Scene {
public:
    void init(const Record& post) override;

private:
    /// Reads the files anew, so that an edit needs no restart.
    void reload();
    void fight() const;

    Group rosters_;
    Record team_;
    Record enemies_;
};

} // namespace torva::debuglua
