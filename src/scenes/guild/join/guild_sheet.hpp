#pragma once

#include "scenes/guild/rules/guild_settings.hpp"
#include "toolkit/layout.hpp"

namespace torva::guild {

/// The layout "scene_guild_create" with a guild's settings written into it: the form on which a guild is founded, and
/// the detail of one that is looked at.
class GuildSheet {
public:
    GuildSheet(Group main, Group background, Record styles);

    /// The settings must be complete.
    void show(const GuildSettings& settings) const;
    /// Under the comment.
    Button addActionButton(std::string_view label, Action onPress) const;

    [[nodiscard]] const Layout& layout() const { return layout_; }
    [[nodiscard]] Group infoGroup() const { return layout_.group("infoGroup"); }
    /// Of a named object, in `infoGroup`.
    [[nodiscard]] Point place(std::string_view name) const { return layout_[name].position(); }

private:
    Layout layout_;
    Record styles_;
    Group values_;
};

} // namespace torva::guild
