/*
 * Gives each menu request a fixed number. Every value is written out, so adding or reordering
 * names shifts no other code. A number is unique only within this enum: 4005 is also TutorialSave
 * in old::login.
 */
#pragma once

/// The menu's request codes, for the client and the local server.
namespace torva::protocol::menu {

enum class Code {
    Preferences = 106,
    TransferSetUp = 107,
    TransferRedeem = 108,
    LoginBonusSchedule = 303,
    Archive = 310,
    DeliveryBoard = 1500,
    DailyMissions = 1501,
    CumulativeMissions = 1502,
    HandIn = 1503,
    DeclineDelivery = 1505,
    ClaimCumulative = 1506,
    ClaimDaily = 1507,
    ClaimDailyBonus = 1508,
    EventDeliveryBoard = 1509,
    HandInForEvent = 1510,
    WeeklyMissions = 1511,
    ClaimWeekly = 1512,
    ClaimWeeklyBonus = 1513,
    ReceivePresent = 2001,
    ReceiveAllPresents = 2002,
    Presents = 2004,
    News = 2005,
    IdleReward = 3100,
    FirstRunState = 4005,
};

} // namespace torva::protocol::menu
