/*
 * Loads the master tables of a login, keeping one small state per set. A fetch marks what it asks
 * for as under way, and the reply turns that into stored or back into missing. Calling fetch again
 * therefore repeats just the sets that went wrong.
 */
#include "scenes/title/master_sets.hpp"

#include <algorithm>

namespace torva::title {

MasterSets::MasterSets(Owner owner) : MasterSets(std::move(owner), loginMasterSets()) {}

MasterSets::MasterSets(Owner owner, std::vector<MasterSet> sets) : owner_(std::move(owner)) {
    for (MasterSet& set : sets)
        entries_.push_back({std::move(set)});
}

void MasterSets::fetch() {
    for (Entry& entry : entries_) {
        if (entry.state != State::Missing) continue;
        entry.state = State::UnderWay;
        // The reply writes through a reference into entries_, so that vector must not grow once
        // requests are out; the constructor alone fills it.
        loadMasterSet(owner_, entry.set, [&entry](const Reply& reply) {
            entry.state = !reply.refused() && reply["db"].isCollection() ? State::Stored : State::Missing;
        });
    }
}

bool MasterSets::complete() const {
    return !anyIs(State::Missing) && !anyIs(State::UnderWay);
}

bool MasterSets::failed() const {
    // One set missing while another is under way is neither complete nor failed yet.
    return anyIs(State::Missing) && !anyIs(State::UnderWay);
}

bool MasterSets::anyIs(State state) const {
    return std::ranges::any_of(entries_, [state](const Entry& entry) { return entry.state == state; });
}

} // namespace torva::title
