#pragma once

namespace torva::server {

/// What a player has done, announced by the feature that saw it to those that count it. The comments name the subject.
enum class EventKind {
    LoggedIn,
    CommanderLevelled, ///< The level reached.
    GoodsGained,       ///< The thing's number.
    GoodsSpent,        ///< The item's number; free and paid crystals both count as free ones.
    StageCleared,      ///< The stage.
    DailyStageCleared, ///< The stage.
    EventStageCleared, ///< The stage.
    TowerFloorCleared, ///< The floor.
    RaidFought,        ///< The team type.
    ArenaFought,       ///< The arena type.
    ArenaWon,          ///< The arena type.
    Searched,          ///< The area.
    GachaDrawn,        ///< The gacha.
    ShopPurchased,     ///< The product.
    BoxOpened,         ///< The box item.
    CharaLevelled,     ///< The character.
    CharaRankedUp,     ///< The character.
    CharaAwakened,     ///< The character.
    AffectionLevelled, ///< The character.
    SkillLevelled,     ///< The skill.
    FairyLevelled,     ///< The booster's number.
    Crafted,           ///< The thing's number.
    Synthesized,       ///< The equipment's number.
    DispatchStarted,   ///< The dispatch mission that a party has set out on.
    Dispatched,        ///< The dispatch mission.
    Harvested,         ///< The farm.
    Delivered,         ///< The delivery request.
    GuildJoined,       ///< The guild.
    GuildDonated,      ///< The guild.
    Chatted,
    UnionBossFought,   ///< The damage dealt, in the count.
    Paid,              ///< A store purchase, with its receipt or as a test.
    EarlierGemsBought, ///< The gems that a store purchase credited to an earlier account, in the count.
    EarlierRoundWon,   ///< The round whose boss or daily boss was beaten; none for an event's boss.
    EarlierGachaDrawn, ///< The earlier gacha, once a draw however many it brings.
    EarlierShopBought, ///< A purchase of the earlier shop, with coins, crystals or at the store, however many it buys.
};

struct Event {
    EventKind kind;
    int subject = 0;
    int count = 1;
};

} // namespace torva::server
