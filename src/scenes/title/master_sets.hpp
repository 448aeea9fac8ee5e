#pragma once

#include "core/loaders.hpp"

namespace torva::title {

/// The master tables of a login, which travel while the player looks at the title.
class MasterSets {
public:
    explicit MasterSets(Owner owner);
    MasterSets(Owner owner, std::vector<MasterSet> sets);

    /// Asks for every set that has not arrived and is not under way.
    void fetch();
    [[nodiscard]] bool complete() const;
    /// Whether all have been answered, and not all with their tables.
    [[nodiscard]] bool failed() const;

private:
    enum class State { Missing, UnderWay, Stored };
    struct Entry {
        MasterSet set;
        State state = State::Missing;
    };

    [[nodiscard]] bool anyIs(State state) const;

    Owner owner_;
    std::vector<Entry> entries_;
};

} // namespace torva::title
