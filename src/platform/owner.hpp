#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace torva {

using Action = std::function<void()>;

/// Names one display object for good: the generation tells a slot's present tenant from its former ones.
struct NodeId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const NodeId&) const = default;
};

/// What a callback is bound to: a display object, a `Lifetime`, or the whole run. A callback whose owner has gone is
/// skipped, which is what makes capturing `this` safe. Display handles and lifetimes convert to it.
class Owner {
public:
    /// Already gone.
    Owner() = default;
    explicit Owner(NodeId node) : subject_(node) {}
    explicit Owner(std::weak_ptr<const void> token) : subject_(std::move(token)) {}

    /// Lasts as long as the runtime.
    [[nodiscard]] static Owner application();

    [[nodiscard]] bool alive() const;
    /// The display object, when the owner is one; otherwise an id that names nothing.
    [[nodiscard]] NodeId node() const;

    /// The callback, made to do nothing when it is empty or this owner has gone.
    template <class Callback>
    [[nodiscard]] auto bind(Callback callback) const {
        return [owner = *this, callback = std::move(callback)](auto&&... arguments) mutable {
            if constexpr (requires {
                              callback == nullptr;
                              callback.target_type();
                          }) {
                if (!callback) return;
            }
            if (owner.alive()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::variant<NodeId, std::weak_ptr<const void>> subject_;
};

/// An owner for what is not a display object: a scene visit, a download run. It ends with this object at the latest.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    operator Owner() const { return Owner(token_); }
    [[nodiscard]] bool alive() const { return token_ != nullptr; }
    void end() { token_.reset(); }
    /// Drops the callbacks bound so far and accepts new ones.
    void renew() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

} // namespace torva
