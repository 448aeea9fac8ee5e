#pragma once

#include "base/record.hpp"

namespace torva::guild {

/// What the scene has loaded, under the names of the reply's fields. All its pages share it, and change the records in
/// place.
struct GuildState {
    Record guild_data;
    Record guild_user;
    Record user_post; ///< The numbers of the offices `MASTER` and `SUBMASTER`.
    Record play_style_list;
    Record guild_list; ///< The guilds that the player has applied to.
    Record raid_data;
    Record stage_data;
    Record guild_sys_message;
    bool is_leave = false;
    bool apply_batch = false;
    bool gvg_open = false;
    std::string gvg_close_text;
    int gvg_raid_coin = 0;
    Record gvg_material_exps;
    Record gvg_materials;

    void takeLoad(const Record& reply);
    /// The records that the raid screen's reply renews.
    void takeRaid(const Record& reply);

    [[nodiscard]] bool hasGuild() const { return !guild_data.empty(); }
    [[nodiscard]] Record gid() const { return guild_data["gid"]; }
    [[nodiscard]] bool isMaster() const;
    [[nodiscard]] bool isOfficer() const { return guild_user["user_post"].number() >= 1; }

    [[nodiscard]] bool hasAppliedTo(const Record& gid) const;
    void setApplied(const Record& gid, bool pending);
};

/// Whether both read as numbers, and as the same one.
[[nodiscard]] bool sameNumber(const Record& left, const Record& right);

} // namespace torva::guild
