#pragma once

#include "base/record.hpp"
#include "core/reply.hpp"
#include "core/scene.hpp"
#include "old/commerce/rules/pay_rules.hpp"
#include "platform/node.hpp"

#include <array>

namespace torva::old::commerce {

/// The earlier purchase-bonus campaigns: the first-purchase bonus, the seven-day login, the daily, weekly and total
/// charge campaigns, and the passes of a tab that stays hidden. Every page is drawn afresh from the server's lists.
class PayScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

    /// Shows a page as its tab or sub-tab would; the page shown before is dropped with its requests.
    void openPage(PayPage page);
    [[nodiscard]] PayPage page() const { return page_; }

private:
    void addBackButton();
    void initFucn();
    void askMasters();
    void initView();
    void addTabs();
    void payDateList();
    void checkNotice();
    void showBadge(int tab);
    void markTab();
    void firstPurchasePage();
    void loginPage();
    void chargePage();
    void passPage();
    void addLoginRows(const Record& reply);
    void addChargeRows(const Record& reply);
    void addRowEnd(Group row, const Record& entry, RowState state, Point at);
    void addRewardIcons(Group row, const Record& entry, bool withUnits, bool unitProfile, double y);
    void scrollRows(Group rows, double top);
    void claimRow(int id);
    void claimFirstPurchase();
    void buyPass(int id, std::string_view field, std::string_view done);
    void refreshMenus();
    /// Whether a reply still belongs to the page that asked: a page built since drops it.
    [[nodiscard]] bool current(int serial) const { return serial == pageSerial_; }

    int phase_ = 0;
    PayPage page_ = PayPage::FIRSTPAY;
    int pageSerial_ = 0;
    /// A claim or purchase is out: the next press waits for its answer.
    bool busy_ = false;
    Group bgGroup_;
    Group mainGroup_;
    Group payListGroup_;
    Group tabGroup_;
    Node focusImage_;
    Node backButton_;
    std::array<Node, 3> badges_;
    std::array<Node, 4> tabs_;
};

} // namespace torva::old::commerce
