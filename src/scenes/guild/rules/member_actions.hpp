#pragma once

#include "scenes/guild/rules/guild_state.hpp"

namespace torva::guild {

enum class MemberAction { Leave, BeginTransfer, EndTransfer, Transfer, Expel, Depose, Appoint };

/// The two slots at the right end of a member's row.
struct MemberButtons {
    std::optional<MemberAction> inner;
    std::optional<MemberAction> outer;

    bool operator==(const MemberButtons&) const = default;
};

struct MemberListMode {
    bool transferring = false;
    bool mayAppoint = false;
};

[[nodiscard]] MemberButtons memberButtons(const GuildState& state, const Record& member, MemberListMode mode);
[[nodiscard]] std::string_view captionOf(MemberAction action);
/// Empty for an ordinary member.
[[nodiscard]] std::string_view officeLabel(const Record& member);

} // namespace torva::guild
