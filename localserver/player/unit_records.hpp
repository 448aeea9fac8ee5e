#pragma once

#include "localserver/player/player.hpp"

/// Units as the client reads them: fresh records, with status, power and skills worked out from the stored ones.
namespace torva::server {

/// With what it wears; absent when the player does not own it. It is also a battle's unit data, but for `position`.
[[nodiscard]] Record charaRecord(Player& player, int no);
/// From a stored unit, or from one of `newChara`, `newFairy` and `newEquip`. This character wears nothing.
[[nodiscard]] Record charaRecord(const Call& call, const Record& chara);
[[nodiscard]] Record fairyRecord(const Call& call, const Record& fairy);
[[nodiscard]] Record equipRecord(const Call& call, const Record& equip);
[[nodiscard]] Record avatarRecord(const Call& call, int no);
/// The row of `skills`, flat and once more under `master`, at that level; absent when there is no such skill.
[[nodiscard]] Record skillRecord(const Call& call, int no, int level = 1);
/// A thing of any kind as it would be granted, for lists of prizes and products. A stack has the count as its `num`.
[[nodiscard]] Record sampleRecord(const Call& call, const Goods& goods);

} // namespace torva::server
