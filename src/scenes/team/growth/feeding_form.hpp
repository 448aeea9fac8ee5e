#pragma once

#include "platform/node.hpp"
#include "scenes/team/growth/growth_parts.hpp"

namespace torva::team {

struct FeedingFormLook {
    std::string_view slotImage;
    std::string_view decideImage;
    std::string_view countCaption;
    std::string_view coinsShortText;
    std::string_view question;
    Unowned unowned = Unowned::Toast;
};

struct FeedingForm {
    FeedingFormLook look;
    Feeding feeding;
    std::vector<FeedItem> items;
    /// Hears the level that the chosen count would reach, whenever the count changes.
    std::function<void(int level)> onPreview;
    std::function<void(const Portion&)> onConfirm;
};

/// The gauge, the item slot, the slider and the decide button of a window that feeds a unit: 210 units wide around the
/// group's origin, and 140 down from it.
Group newFeedingForm(Group parent, FeedingForm form);

} // namespace torva::team
