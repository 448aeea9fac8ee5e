#include "localserver/handler.hpp"
#include "localserver/old/common/install.hpp"
#include "protocol/old/home.hpp"

/// The earlier home's notices (4611): the operator's list of "old/home/notices.json", with a page for those that
/// have one among the server's pages.
namespace torva::server::old {
namespace {

using Code = protocol::old::home::Code;

Answer notices(Call& call) {
    Record mails = Record::list();
    for (const Record& notice : call.data("old/home/notices.json")["mails"].values()) {
        Record mail = notice.clone();
        if (const std::string page = notice["page"].text(); !page.empty()) {
            mail.set("mail_link", call.packsUrl() + "pages/old/" + page);
            mail.erase("page");
        }
        mails.push(mail);
    }
    return {{"mails", mails}};
}

} // namespace

void installHomeNotices(Registry& registry) {
    registry.handle(Code::NewsList, notices, {.earlier = true});
}

} // namespace torva::server::old
