#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace torva::detail {

/// The objects behind `perRun`.
class PerRunState {
public:
    [[nodiscard]] void* get(std::type_index type, std::shared_ptr<void> (*make)()) {
        if (const auto found = byType_.find(type); found != byType_.end()) return found->second;
        // Listed once it is complete, so that it ends before those that its constructor asked for.
        std::shared_ptr<void> made = make();
        inOrder_.emplace_back(type, made);
        return byType_[type] = made.get();
    }

    /// False when none is left. The object can still be found while its destructor runs.
    bool destroyNewest() {
        if (inOrder_.empty()) return false;
        auto [type, object] = std::move(inOrder_.back());
        inOrder_.pop_back();
        object.reset();
        byType_.erase(type);
        return true;
    }

private:
    std::unordered_map<std::type_index, void*> byType_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> inOrder_;
};

} // namespace torva::detail
