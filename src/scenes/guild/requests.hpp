#pragma once

#include "core/request.hpp"
#include "scenes/guild/rules/donation.hpp"
#include "scenes/guild/rules/guild_settings.hpp"

namespace torva::guild {

/// Whether a typed text can be sent; when it cannot, the player is told.
[[nodiscard]] bool checkTypedText(std::string_view text);
/// The same for the name and the comment.
[[nodiscard]] bool checkTypedTexts(const GuildSettings& settings);

/// Lets only a success go on, and shows nothing otherwise.
[[nodiscard]] OnReply ifOk(OnReply next);
/// Whether a reply is a success whose `result` confirms it.
[[nodiscard]] bool confirmed(const Reply& reply);

// The profile.
enum class PictureUse { HomeCharacter = 1, PlayerIcon = 3 };
enum class PictureKind { Chara = 1, Avatar = 2 };

void requestProfile(Owner owner, const Record& uid, int teamType, OnReply onReply);
/// These two change `USER_DATA` when they succeed.
void requestRename(Owner owner, const std::string& name, OnReply onReply);
void requestPicture(Owner owner, PictureUse use, PictureKind kind, int no, OnReply onReply);

// The guild and its settings.
void requestGuild(Owner owner, OnReply onReply);
void requestFounding(Owner owner, const GuildSettings& settings, OnReply onReply);
void requestEdit(Owner owner, const Record& gid, const GuildSettings& changes, OnReply onReply, Action onDropped = {});
void requestNotice(Owner owner, std::string_view notice, OnReply onReply);

// Joining.
enum class GuildList { Recommended, Applied };

void requestGuildList(Owner owner, GuildList list, OnReply onReply);
void requestGuildSearch(Owner owner, std::string_view gid, OnReply onReply);
void requestJoin(Owner owner, const Record& gid, bool withdraw, OnReply onReply);

// Members and applicants.
void requestMembers(Owner owner, const Record& gid, OnReply onReply);
void requestTransfer(Owner owner, const Record& uid, OnReply onReply);
void requestLeave(Owner owner, const Record& uid, OnReply onReply);
void requestExpulsion(Owner owner, const Record& uid, OnReply onReply);
void requestDeposition(Owner owner, const Record& uid, OnReply onReply);
void requestAppointment(Owner owner, const Record& uid, OnReply onReply);
void requestApplicants(Owner owner, const Record& gid, OnReply onReply);
void answerApplicant(Owner owner, const Record& gid, const Record& uid, bool accept, OnReply onReply);

// Raids, and what strengthens the guild for them.
void requestRaid(Owner owner, OnReply onReply);
void requestRaidOpening(Owner owner, const Record& gid, const Record& stageNo, OnReply onReply);
void requestGvg(Owner owner, const Record& gid, OnReply onReply);
void requestRanking(Owner owner, const Record& gid, OnReply onReply);
void requestBuffs(Owner owner, OnReply onReply);
void requestBuffLevel(Owner owner, const Record& buffNo, OnReply onReply);
/// These two take out of `USER_DATA` what they have donated, and nothing else.
void donateThings(Owner owner, const Record& gid, Material material, const Offering& offering, OnReply onReply);
void donateCoins(Owner owner, const Record& gid, int points, OnReply onReply);

} // namespace torva::guild
