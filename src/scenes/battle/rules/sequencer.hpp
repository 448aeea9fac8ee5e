#pragma once

#include <deque>
#include <functional>
#include <memory>

/// How the rules wait for the presenter without ever being entered twice.
namespace torva::battle {

using Step = std::function<void()>;

/// Runs steps one at a time, each to its end. A completion that arrives during a step waits its turn, so a presenter
/// that reports back at once neither deepens the stack nor sees a rule half applied.
class Sequencer {
public:
    /// Steps run only while the owner lives, and it is kept alive while one runs.
    void belongTo(std::weak_ptr<void> owner) { owner_ = std::move(owner); }

    /// Runs the step now, or after those before it.
    void run(Step step);
    /// A function for the presenter to hold, which runs the step at its first call.
    [[nodiscard]] Step once(Step step);
    /// As `once`, at every call.
    [[nodiscard]] Step each(Step step);
    /// Drops the waiting steps and voids every function handed out so far.
    void abandon();
    /// As `abandon`, and for good: not even the running step can start another.
    void stop();

private:
    std::weak_ptr<void> owner_;
    std::deque<Step> waiting_;
    int era_ = 0;
    bool running_ = false;
};

/// Goes on when all the things started have reported back: take a `part` for each, then `close`.
class Gathering {
public:
    explicit Gathering(Step next) : shared_(std::make_shared<Shared>(Shared{std::move(next)})) {}

    [[nodiscard]] Step part() const;
    void close() const { shared_->arrive(); }

private:
    struct Shared {
        Step next;
        int open = 1;

        void arrive();
    };

    std::shared_ptr<Shared> shared_;
};

} // namespace torva::battle
