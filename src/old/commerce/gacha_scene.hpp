#pragma once

#include "base/record.hpp"
#include "core/scene.hpp"
#include "old/commerce/rules/gacha_rules.hpp"
#include "platform/node.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/text.hpp"

namespace torva::old::commerce {

/// The earlier gacha: the lists of normal and event gachas, a gacha's detail with one button a cost, the question
/// before a draw, the draw's presentation and its results, and the ways to the rates and the B shop.
class GachaScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

private:
    void initFucn();
    void askLists();
    void initView();
    void showList(bool event);
    void addListTabs();
    /// Below the tabs when the list has them, else just below the head bar.
    [[nodiscard]] double listTop() const;
    void createGachaDetail(const Record& gacha);
    void addCarousel(const Record& gacha);
    void addCostButtons(const Record& gacha);
    void openDrawQuestion(const Record& gacha, const GachaCost& cost);
    void addDrawBalance(Popup popup, const GachaCost& cost, double held, bool enough);
    void addDrawAnswers(Popup popup, const Record& gacha, const GachaCost& cost, DrawChoice choice);
    void executionRoll(const Record& gacha, const GachaCost& cost);
    void showResults(const Record& gacha, const GachaCost& cost, const Record& reply);
    void revealFrom(std::size_t index, const Record& gacha, const GachaCost& cost);
    void addEndButtons(const Record& gacha, const GachaCost& cost);
    void placeBackButton(Action onPress);
    void removeBackButton();
    void openByteShop();
    void startTutorial();
    void showTutorialLines(std::vector<std::string> keys, Action onEnd);
    /// `finger`: where the finger's heel stands, beside the hole when not given.
    Group pointAt(Point hole, double xScale, double yScale, std::optional<Point> finger = {});
    /// The lesson's pointers on the list and on a gacha's detail.
    void pointAtFirstBanner();
    void pointAtDetail(const Record& gacha);
    [[nodiscard]] static Point firstCostButton(const Record& gacha);
    void pointAtShopTab();

    int phase_ = 0;
    int startViewGachaNo_ = -1;
    std::string case_;
    bool reopenByteShop_ = false;
    /// The gacha whose detail shows, or absent while the list does.
    Record shownDetail_;
    Record normalList_;
    Record eventList_;
    Record showByteShop_ = true;
    bool eventShown_ = false;
    double tableChangeTime_ = 0;
    std::optional<Text> tableChangeTimeText_;
    std::vector<Record> results_;

    Group gameGroup_;
    Group bgGroup_;
    Group mainGroup_;
    Group gachaListGroup_;
    Group gachaDetailGroup_;
    Group gachaExecutionGroup_;
    Group gachaResultGroup_;
    Group byteShopGroup_;
    Group frontGroup_;
    Node backButton_;
    Group nextNaviGroup_;
};

} // namespace torva::old::commerce
