/*
 * Runs steps from a queue, one after another, and wraps them for callers that report back later. A
 * wrapped step checks its owner and era before it enters the queue.
 */
#include "scenes/battle/rules/sequencer.hpp"

#include <utility>

namespace torva::battle {

void Sequencer::run(Step step) {
    const auto keptAlive = owner_.lock();
    waiting_.push_back(std::move(step));
    // A nested call only queues its step; the outer loop below runs it.
    if (std::exchange(running_, true)) return;
    while (!waiting_.empty()) {
        // Taken out of the queue before it runs, since the step may add to the queue or clear it.
        const Step next = std::move(waiting_.front());
        waiting_.pop_front();
        next();
    }
    running_ = false;
}

Step Sequencer::once(Step step) {
    // Shared, so that copies of the function count as one.
    return [this, owner = owner_, era = era_, shared = std::make_shared<Step>(std::move(step))] {
        // Emptied before it runs, so a repeated call finds nothing.
        if (!owner.expired() && era == era_ && *shared) run(std::exchange(*shared, nullptr));
    };
}

Step Sequencer::each(Step step) {
    return [this, owner = owner_, era = era_, step = std::move(step)] {
        if (!owner.expired() && era == era_) run(step);
    };
}

void Sequencer::abandon() {
    // Functions handed out earlier hold the old number and no longer match.
    ++era_;
    waiting_.clear();
}

void Sequencer::stop() {
    abandon();
    owner_.reset();
}

Step Gathering::part() const {
    ++shared_->open;
    return [shared = shared_] { shared->arrive(); };
}

void Gathering::Shared::arrive() {
    // The count starts at 1 for `close`, so parts that report at once cannot finish early.
    if (--open == 0 && next) next();
}

} // namespace torva::battle
