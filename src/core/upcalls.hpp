#pragma once

#include "platform/runtime.hpp"

#include <functional>

namespace torva {

/// A call from a lower floor to a higher one. It does nothing, and gives a default value, until it has been filled.
template <class Signature>
class Upcall;

template <class Result, class... Arguments>
class Upcall<Result(Arguments...)> {
public:
    Upcall& operator=(std::function<Result(Arguments...)> target) {
        target_ = std::move(target);
        return *this;
    }
    Result operator()(Arguments... arguments) const {
        return target_ ? target_(std::forward<Arguments>(arguments)...) : Result();
    }

private:
    std::function<Result(Arguments...)> target_;
};

/// A floor declares what it needs from above as a small struct of upcalls, and the feature that has the answer fills
/// it in its `install`, which the application calls at start-up:
///
///     upcalls<MenuWindows>().openPresents = openPresentBox;   // in scenes/menu
///     upcalls<MenuWindows>().openPresents();                  // in the head bar
template <class Interface>
[[nodiscard]] Interface& upcalls() {
    return perRun<Interface>();
}

} // namespace torva
