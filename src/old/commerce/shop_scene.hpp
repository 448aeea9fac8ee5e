#pragma once

#include "base/calendar.hpp"
#include "base/record.hpp"
#include "core/reply.hpp"
#include "core/scene.hpp"
#include "old/commerce/rules/shop_rules.hpp"
#include "platform/node.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/text.hpp"

namespace torva::old::commerce {

/// The earlier shop: the permanent and limited lineups bought with game currencies, the crystal products and the
/// packs sold through the store.
class ShopScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

private:
    void initFucn();
    void initView();
    void markTheWayBack();
    void addTabs();
    void addBanners();
    void selectTab(ShopTab tab);
    void shopDateList();
    void buildList(const Record& reply);
    void addTiles(const std::vector<Record>& rows, Group list);
    void addChargeRows(Group list);
    void addPackRows(const std::vector<Record>& rows, const Record& giftState, Group list);
    void askRefreshTime();
    void showRefreshButton();
    void openPurchaseWindow(const Record& row);
    /// The count's steps and its largest, for what the held currency covers.
    void addCountControls(Popup popup, int largest);
    void askToBuy(Popup popup, int id, int currency, double price, bool normal);
    void updateItemNum();
    void normalShopBuy(int id, int count);
    void limitShopBuy(int id);
    void refresh();
    /// Files a purchase that the server made after the shop had gone; nothing is drawn.
    static void fileGone(const Reply& reply);
    void purchased(const Reply& reply);
    void refreshTimer();

    int phase_ = 0;
    ShopTab shopTab_ = ShopTab::Limit;
    /// The scene that the back button leads to.
    std::string wayBack_;
    int shopBuyCount_ = 1;
    double refreshTime_ = 0;
    Timestamp oldTime_ = 0;
    Group gameGroup_;
    /// Over the head bar, in the layer that outlives the scene, so the scene takes it away at its end.
    Node backButton_;
    /// The finger on the back button, beside it in the same layer.
    Group lead_;
    Group shopListGroup_;
    Group tabGroup_;
    std::optional<Popup> window_;
    Group countGroup_;
    Group countLabel_;
    std::optional<Text> refreshTimeCount_;
    Group refreshBtn_;
    std::optional<Text> refreshNum_;
    /// The four tab buttons, each with the tab it shows.
    struct TabButton {
        Node button;
        ShopTab tabType;
    };
    std::vector<TabButton> shopTabs_;
};

} // namespace torva::old::commerce
