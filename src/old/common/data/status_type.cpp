#include "old/common/data/status_type.hpp"

#include <algorithm>

namespace torva::old {
namespace {

/// The kinds from which a value is written "(+value)": the critical rate and the critical damage.
constexpr int firstBonusKind = 8;
constexpr int lastBonusKind = 9;

} // namespace

const std::vector<StatusKind>& getStatusType() {
    static const std::vector<StatusKind> kinds{
        {1, "fp", "戦闘力"},      {2, "atk", "砲撃"},          {3, "def", "耐久"},      {4, "hp", "HP"},
        {5, "anti_tank", "徹甲"}, {6, "anti_missile", "迎撃"}, {7, "guidance", "爆撃"}, {8, "crit", "Cri率"},
        {9, "crit_dam", "Cri力"}, {10, "cost", "消費燃料"},
    };
    return kinds;
}

std::optional<StatusKind> getStatusType(std::string_view type) {
    const auto& kinds = getStatusType();
    const auto found = std::ranges::find(kinds, type, &StatusKind::type);
    if (found == kinds.end()) return std::nullopt;
    return *found;
}

bool shownAsBonus(const StatusKind& kind) {
    return kind.no >= firstBonusKind && kind.no <= lastBonusKind;
}

} // namespace torva::old
