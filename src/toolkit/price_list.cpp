/*
 * Loads the store's product list once per run and keeps it by id. A caller gets its callback at
 * once when the list is there, otherwise after the reply has been filed.
 */
#include "toolkit/price_list.hpp"

#include "core/game_state.hpp"
#include "core/request_layer.hpp"
#include "core/settings.hpp"
#include "platform/runtime.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

struct PriceList {
    Record products;
};

void fileProducts(const Record& shop) {
    IAP_DATA() = Record::map();
    // Each entry keeps the quantity that the server's list gives, which is what a purchase credits.
    for (const Record& product : shop.values())
        IAP_DATA().set(product["id"].integer(), product);
}

} // namespace

Record& IAP_DATA() {
    return perRun<PriceList>().products;
}

void getIapData(Owner owner, Action onDone) {
    // Bound to the owner before the request, because the reply comes later.
    const Action done = owner.bind(std::move(onDone));
    if (IAP_DATA().present()) return done();
    const auto onReply = [done](const Reply& reply) {
        // Nothing is filed on an error, so the next call sends the request again.
        if (!reply["shop"].isCollection()) return makeNoticeWindow(reply.errorText());
        fileProducts(reply["shop"]);
        done();
    };
    getDBdata(fmt::format("t@check&mid@{}", UID().value_or(-1)), onReply,
              {.address = setting().baseUrl() + "gemshop.php"});
}

} // namespace torva
