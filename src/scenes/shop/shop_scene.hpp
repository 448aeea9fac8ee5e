#pragma once

#include "scenes/common/loading_scene.hpp"
#include "scenes/shop/rules/entrance.hpp"
#include "toolkit/layout.hpp"

namespace torva::shop {

/// The groups that a sub-page fills. They go when the next page is built.
struct SubPage {
    Group header; ///< The balances; its origin is the middle of the top strip's left end.
    Group list;
    Group iconGroup;
};

/// What the character shop remembers for the length of a visit.
struct CharaShopState {
    Record badges; ///< The rows that battles have newly opened.
    double scroll = 0;
    bool bought = false;
};

/// `mode_shop`: the top page and the frame in which the sub-shops replace one another.
class ShopScene : public LoadingScene {
public:
    void init(const Record& post) override;
    void touch(const TouchEvent& event) override;
    void onRequestDropped() override;
    void final() override;

    void open(Page page);
    /// Fetches the store's price list and shows that tab of it.
    void shopPurchase(std::string_view tab);

    /// The handler of a page's list: a success goes to `build`. A failure shows its text and leaves the page that
    /// stands, or brings the top page when none does.
    [[nodiscard]] OnReply whenListed(OnReply build);
    /// Replaces the page by an empty one, before the named picture if there is one.
    SubPage makeShopSubPage(std::string_view bgimg = {});

    [[nodiscard]] CharaShopState& charaShop() { return charaShop_; }
    /// Above the page, and not replaced with it.
    [[nodiscard]] Group tutoGroup() const { return tutoGroup_; }

private:
    void initFucn() override;
    void initView() override;
    void leave() override;

    void showTopPage();
    void fallBackToTopPage();
    Layout buildFrame(std::string_view layout, Action backFunc, std::string_view bgimg = {});

    ShopPost post_;
    Record overview_;
    CharaShopState charaShop_;
    Group bgGroup_;
    Group mainGroup_;
    Group tutoGroup_;
    bool pageStands_ = false;
};

} // namespace torva::shop
