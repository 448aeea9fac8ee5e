/*
 * Lays a guild's settings over a loaded layout, whose named objects serve as anchors for what is
 * drawn here. The constructor draws the fixed captions once, while `show` rebuilds a separate
 * group of values and can therefore be called after every change.
 */
#include "scenes/guild/join/guild_sheet.hpp"

#include "scenes/guild/widgets.hpp"

namespace torva::guild {

GuildSheet::GuildSheet(Group main, Group background, Record styles)
    : layout_(loadUIData(main, background, "scene_guild_create")), styles_(std::move(styles)) {
    const Group info = infoGroup();
    newRect(info, 150, 20).at(place("nameBase")).filled(white.withAlpha(0.08));
    // Hidden, but still needed: `place("iconBase")` gives the position of the strip and of the
    // icon.
    layout_["iconBase"].setVisible(false);
    newStrip(info, 220, 220, 0.15).stroked(2, black.withAlpha(0.5)).at(place("iconBase"));
    newLabel(info, "プレイスタイル", 10, place("styleBase") + Point{-118, -8}).fitWidth(60);
    newLabel(info, "申請可否", 10, place("styleBase") + Point{-118, 8});
    newLabel(info, "紹介コメント", 12, place("commentBase") + Point{-85, -137}, lightBlue);
    values_ = newGroup(info);
    // `values_` was added last and will hold the large icon, so the button has to be raised above
    // it to stay visible.
    layout_["iconChange"].toFront();
}

void GuildSheet::show(const GuildSettings& settings) const {
    values_.removeChildren();
    newCaption(values_, *settings.name, 15, place("nameBase")).fitWidth(146);
    setImage(values_, guildIconPath(*settings.icon)).withScale(1.5).at(place("iconBase"));
    newLabel(values_, "：" + styleName(styles_, *settings.style), 10, place("styleBase") + Point{-55, -8});
    newLabel(values_, "：" + applyWord(*settings.apply), 10, place("styleBase") + Point{-55, 8});
    newText(values_, *settings.comment, {.size = 10, .color = white, .width = 170, .height = 222})
        .anchored(anchor::topLeft)
        .at(place("commentBase") + Point{-85, -120});
}

Button GuildSheet::addActionButton(std::string_view label, Action onPress) const {
    return makeGeneralButton(infoGroup(), "image/ui/btn_buy1.png", label)
        .at(place("commentBase") + Point{0, 125})
        .onPress(std::move(onPress));
}

} // namespace torva::guild
