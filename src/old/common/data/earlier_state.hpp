#pragma once

#include "base/record.hpp"

#include <optional>

/// The earlier generation's program-wide state. It keeps its account, balances and progress in globals of its own,
/// apart from `USER_DATA`, and they belong to the run like every program-wide state.
namespace torva::old {

/// An earlier balance or count: empty until a reply has set it, and left empty by a field that is no number.
using EarlierValue = std::optional<double>;

struct EarlierAccount {
    /// The earlier account number, written after "mid@" in every script body.
    std::optional<std::int64_t> AID;
    std::string NAME;
    /// The earlier player record of the older table service; only `diamond` is read.
    Record PLAYERS = Record::map();

    EarlierValue MONEY, GEM, STAMINA, STAMINA_MAX, STAMINA_TIME;
    EarlierValue LEVEL, EXP, NEXTEXP, LEVEL_MAX, EQUIPMAX, CRUSADECOIN, DEVELOPER;

    /// Story progress; from 10000 on the earlier tutorial is over.
    std::optional<int> PLAYERSTORY;
    /// One-time flags as one text of bracketed names, "[weaponMix][weaponSlotSet]".
    std::string PLAYERFLAG;
    /// The player's costume as the last equip reply named it.
    std::string AVATAR;

    /// The server clock in whole seconds, as the last time request gave it.
    EarlierValue TimeMaster;
    /// "set" while the earlier head bar shows.
    std::string MAKE_MENU_CASE;

    /// The store's price list by row number, filled once from "gemshop.php".
    Record IAP_DATA;
};

[[nodiscard]] EarlierAccount& earlier();

/// The earlier tutorial is over from this story progress on.
inline constexpr int earlierTutorialFinished = 10000;

/// The tutorial state of the home's last guide, which waits for the commander's level.
inline constexpr int lastGuideState = 100;
inline constexpr int lastGuideLevel = 10;
/// Whether the player stands at the last guide below its level: the home and the stage hub lead on to the main rounds,
/// whose fights bring it.
[[nodiscard]] bool belowLastGuideLevel();

} // namespace torva::old
