#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>

namespace torva {

/// The idling figure of that unit number, mirrored, with its feet on the origin.
Group newPartnerFigure(Group parent, const Record& no, double scale);
/// A tap opens the item's popup.
Group newDispatchRewardIcon(Group parent, const Record& no, const Record& icon, double count);
/// Presents what a returned team has gained. After two seconds a tap runs `onClose`, once.
/// The number whose picture a reward's icon shows, given the one it would show; none keeps that one.
using RewardPicture = std::function<Record(const Record& icon)>;
void rewardResult(Group parent, const Record& rewards, const Record& team, Action onClose, double top = 100,
                  const RewardPicture& picture = {});

} // namespace torva
