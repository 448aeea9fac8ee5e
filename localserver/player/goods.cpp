/*
 * Turns number pairs into goods and finds what kind of thing a number names. Both kindOf and
 * masterOf rest on catalogueOf, which tries the master tables in the order of the array, so the
 * first table holding a number decides its kind and its row.
 */
#include "localserver/player/goods.hpp"

#include "localserver/frame/call.hpp"
#include "localserver/frame/content.hpp"

namespace torva::server {
namespace {

struct Catalogue {
    GoodsKind kind;
    std::string_view table;
};

constexpr Catalogue catalogues[] = {
    {GoodsKind::Item, "item_master"},   {GoodsKind::Chara, "chara_master"}, {GoodsKind::Avatar, "avatar_master"},
    {GoodsKind::Fairy, "fairy_master"}, {GoodsKind::Equip, "equip_master"}, {GoodsKind::Dish, "dinner_master"},
    {GoodsKind::Gem, "gem_master"},
};

const Catalogue* catalogueOf(const Call& call, int no) {
    for (const Catalogue& catalogue : catalogues)
        if (call.content().table(catalogue.table)[no].present()) return &catalogue;
    return nullptr;
}

} // namespace

std::vector<Goods> goodsFrom(const Record& pairs, std::int64_t times) {
    std::vector<Goods> goods;
    // Fields count from 1, and a pair without a count means one: [[10000, 500], [10040]] with
    // times 2 gives 1000 and 2.
    for (const Record& pair : pairs.values())
        goods.push_back({pair[1].integer(), pair[2].integer(1) * times});
    return goods;
}

GoodsKind kindOf(const Call& call, int no) {
    const Catalogue* catalogue = catalogueOf(call, no);
    return catalogue ? catalogue->kind : GoodsKind::Unknown;
}

Record masterOf(const Call& call, int no) {
    const Catalogue* catalogue = catalogueOf(call, no);
    return catalogue ? call.master(catalogue->table, no) : Record{};
}

} // namespace torva::server
