#include "localserver/handler.hpp"
#include "localserver/old/common/install.hpp"

/// The earlier home's notices (4611): the operator's list of "old/home/notices.json", with a page for those that
/// have one among the server's pages.
namespace torva::server::old {
namespace {

enum class Code { Notices = 4611 };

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
    registry.handle(Code::Notices, notices, {.earlier = true});
}

} // namespace torva::server::old
