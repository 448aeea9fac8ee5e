/*
 * Stores presents in the player's document by id until they are taken or expire. Sending, listing
 * and taking all reach them through box, which drops expired ones first, so no timer is needed.
 * Titles are kept in Japanese, with a Chinese form beside them where it differs, and the form is
 * chosen on listing.
 */
#include "localserver/player/presents.hpp"

#include "localserver/frame/call.hpp"
#include "localserver/frame/language.hpp"

#include <fmt/format.h>

namespace torva::server {
namespace {

const char* typeName(GoodsKind kind) {
    switch (kind) {
    case GoodsKind::Chara: return "chara";
    case GoodsKind::Fairy: return "fairy";
    case GoodsKind::Equip: return "equip";
    default: return "item";
    }
}

/// The stored presents by id, rid of the expired ones.
Record box(Player& player) {
    Record presents = player.document().child("presents");
    // A present without an expiry stays until taken; one whose expiry equals the current time is
    // already dropped.
    for (const auto& [id, present] : presents.entries())
        if (present["expires"].present() && present["expires"].integer64() <= player.call().now()) presents.erase(id);
    return presents;
}

} // namespace

PresentTitle PresentTitle::of(const Record& row, std::string_view field) {
    return {row[field].text(), row[formOf(field)].text()};
}

PresentTitle PresentTitle::worded(const Call& call, std::string_view japanese, const PresentTitle& filling) {
    const auto fill = [](std::string_view text, const std::string& part) {
        // Text without a placeholder is returned as it stands, so a title that needs no filling
        // can be worded the same way.
        return text.find("{}") == std::string_view::npos ? std::string(text) : fmt::format(fmt::runtime(text), part);
    };
    const std::string chinese = call.chineseWords(japanese);
    return {fill(japanese, filling.japanese),
            fill(chinese, filling.chinese.empty() ? filling.japanese : filling.chinese)};
}

void sendPresent(Player& player, const Present& present) {
    const Call& call = player.call();
    const int id = call.store().nextNumber("present");
    // Used only when days is above 0; otherwise the present gets no expiry and an all-zero view
    // limit.
    const Timestamp expires = call.now() + present.days * secondsPerDay;
    Record stored = Record::map({{"id", id},
                                 {"type", typeName(kindOf(call, present.goods.no))},
                                 {"no", present.goods.no},
                                 {"qty", present.goods.count},
                                 {"title", present.title.japanese},
                                 {"viewlimit", present.days > 0 ? formatTime(expires) : "0000-00-00 00:00:00"},
                                 {"expires", present.days > 0 ? expires : Record{}}});
    if (!present.title.chinese.empty() && present.title.chinese != present.title.japanese)
        stored.set(formOf("title"), present.title.chinese);
    box(player).set(id, stored);
}

std::vector<Record> waitingPresents(Player& player) {
    std::vector<Record> presents = inLanguage(box(player), player.call().speaksChinese()).values();
    // Shortens only the returned list: presents beyond the limit stay stored and can appear once
    // others are taken.
    if (presents.size() > presentLimit) presents.resize(presentLimit);
    return presents;
}

std::optional<Goods> takePresent(Player& player, int id) {
    Record presents = box(player);
    const Record present = presents[id];
    if (present.absent()) return std::nullopt;
    // Removed before its goods are handed back, so a second call with the same id finds nothing.
    // Nothing is granted here; that is left to the caller.
    presents.erase(id);
    return Goods{present["no"].integer(), present["qty"].integer64()};
}

} // namespace torva::server
