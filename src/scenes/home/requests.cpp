/*
 * Sends the home scene's requests. Login bonus and sandbox grant belong to the application, so a
 * scene that closes early does not cancel them; only showing the bonus pages is bound to the
 * caller's owner.
 */
#include "scenes/home/requests.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "protocol/home.hpp"
#include "scenes/common/global_menu/global_menu.hpp"

namespace torva::home {
namespace {

using RequestCode = protocol::home::Code;

void fileLoginGifts(const Reply& reply) {
    for (const Record& gift : reply["itemUpdate"].values()) {
        SetUserData(gift);
        makeGlobalMenuUpdate();
    }
}

} // namespace

void requestHomeData(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::HomeData}, std::move(onReply));
}

void requestLoginBonus(Owner owner, std::function<void(std::vector<LoginBonusPage>)> onPages) {
    send(Owner::application(), Request{RequestCode::LoginBonus},
         [show = owner.bind(std::move(onPages))](const Reply& reply) mutable {
             // A refused reply is read as an empty record. That gives no pages, so no gifts are
             // filed, and onPages still hears the empty list.
             auto pages = loginBonusPages(reply.refused() ? Record() : reply.data());
             if (!pages.empty()) fileLoginGifts(reply);
             show(std::move(pages));
         });
}

void requestSandboxGrant(SandboxGrant grant) {
    send(Owner::application(), Request{grant}, [](const Reply&) {});
}

} // namespace torva::home
