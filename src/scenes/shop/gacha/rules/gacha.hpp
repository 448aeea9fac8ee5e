#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>
#include <vector>

namespace torva::shop::gacha {

/// A price and what it buys. The server writes it as [item, amount, rolls, callout]; the last two may be left out.
struct Cost {
    int item = 0;
    int amount = 0;
    std::optional<int> count;
    std::optional<int> callout;

    [[nodiscard]] static Cost from(const Record& entry);
    [[nodiscard]] int rolls() const { return count.value_or(1); }
    bool operator==(const Cost&) const = default;
};

struct PeriodText {
    std::string text;
    double x = 0;
    double y = 0;
    double size = 0;
};

struct Gacha {
    int no = 0;
    int place = 0; ///< In the list, ascending.
    std::string logo;
    bool stepUp = false;
    bool timeLimited = false;
    std::vector<std::string> banners;
    PeriodText period;
    std::vector<Cost> costs; ///< One for each roll button.
    std::vector<Cost> steps;

    [[nodiscard]] static Gacha from(const Record& record);
};

[[nodiscard]] std::vector<Gacha> gachaListFrom(const Record& records);

// `steps` is the server's map from a gacha's number to its current step, counted from 1.

/// Nothing for a plain gacha, and for a step that the gacha does not have.
[[nodiscard]] std::optional<Cost> currentStep(const Gacha& gacha, const Record& steps);
/// What the button of that entry sells: a step-up gacha's multi-roll follows the step, a single roll keeps its price.
[[nodiscard]] Cost offerOf(const Gacha& gacha, const Cost& entry, const Record& steps);
/// What "もう一度" sells after a roll at the price `paid`; nothing once the gacha's limit is reached.
[[nodiscard]] std::optional<Cost> nextOffer(const Gacha& gacha, const Cost& paid, const Record& rollReply,
                                            const Record& steps);

} // namespace torva::shop::gacha
