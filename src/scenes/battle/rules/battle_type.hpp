#pragma once

#include <optional>
#include <string_view>

/// The thirteen kinds of battle, and the one table of everything in which they differ.
namespace torva::battle {

enum class BattleType {
    Normal,
    Daily,
    Event,
    EventTower,
    EventRaid,
    Chara,
    GuildRaid,
    GvgRaid,
    WorldRaid,
    Arena,
    AdvancedArena,
    Demo,
    Debug,
};

enum class Intro { None, Raid, Arena };

enum class Retreat {
    AbandonStage, ///< Send `retreatRequest`, file its `get_items`, then take `retreatRoute`.
    Leave,        ///< Take `retreatRoute` at once.
    Lose,         ///< Call `Battle::retreat`; the result request follows as after any loss.
    Resume,       ///< There is no retreat: either answer resumes the battle.
};

/// The quest scene's place that the way back names.
enum class ReturnPlace { None, Stage, CharaStage };

struct BattleTypeInfo {
    std::string_view name;

    /// Request codes are 0 where none is sent. Keys and fields are separated by blanks, in the order sent.
    int startCode = 0;
    std::string_view startKeys;
    std::string_view replyFields; ///< Read from the start reply, besides those that every type reads.
    std::string_view startMusic;  ///< Starts as the request is sent.
    std::string_view refusedScene = "mode_quest";
    int resultCode = 0;
    std::string_view resultKeys;

    Intro intro = Intro::None;
    int arenaType = 0;
    bool allowsFocus = false;
    bool offersContinue = false;
    /// Enemies neither gain nor lose HP, hide their HP numbers and show the damage counter.
    bool endlessEnemies = false;
    bool losesAtTurnLimit = false;
    bool subtractsEnemyHealing = false;
    Retreat retreat = Retreat::Lose;
    std::string_view retreatNote;

    /// A win opens the result window before the rewards and a loss opens nothing. Other types show rewards alone.
    bool showsResultWindow = false;
    bool playsResultScenario = false;
    bool announcesNewContent = false;
    std::string_view returnScene = "mode_quest";
    std::string_view returnView;
    ReturnPlace returnPlace = ReturnPlace::None;

    [[nodiscard]] bool isArena() const { return arenaType != 0; }
    [[nodiscard]] bool isRaid() const { return intro == Intro::Raid; }
};

[[nodiscard]] const BattleTypeInfo& infoOf(BattleType type);

/// The empty name is a normal battle; an unknown one is nothing.
[[nodiscard]] std::optional<BattleType> battleTypeNamed(std::string_view name);

} // namespace torva::battle
