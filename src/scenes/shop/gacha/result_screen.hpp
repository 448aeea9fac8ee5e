#pragma once

#include "platform/node.hpp"
#include "scenes/shop/gacha/rules/gacha.hpp"

namespace torva::shop::gacha {

struct ResultChoices {
    std::optional<Cost> nextOffer; ///< Without one there is no "もう一度".
    Action onShown;                ///< When the buttons have appeared.
    Action onFinish;
    std::function<void(const Cost&)> onAgain;
};

/// Fills the group, in place of what it holds, with the grid of a roll's results and then the buttons.
void showResultScreen(Group parent, const Record& reply, ResultChoices choices);

} // namespace torva::shop::gacha
