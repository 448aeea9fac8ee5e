#pragma once

#include "scenes/common/loading_scene.hpp"
#include "scenes/shop/gacha/rules/gacha.hpp"
#include "scenes/shop/gacha/time_watch.hpp"
#include "toolkit/layout.hpp"

namespace torva::shop::gacha {

/// The gachas on offer, one gacha's detail, and its rolls. The post may name the `backScene`, and a `gachaId` whose
/// detail opens at once.
class GachaScene : public LoadingScene {
public:
    void init(const Record& post) override;
    void touch(const TouchEvent&) override;
    void final() override;

private:
    void initFucn() override;
    void initView() override;
    void leave() override;

    void showGachaList();
    void showGachaDetail(const Gacha& gacha);
    void backToList();
    void setBackAction(Action action);
    void fadeContainerIn();

    void pressRoll(const Gacha& gacha, const Cost& entry);
    void confirmRoll(const Gacha& gacha, const Cost& offer);
    void executionRoll(const Gacha& gacha, const Cost& offer);
    void showResults(const Gacha& gacha, const Cost& paid, const Record& reply);

    std::string backScene_;
    std::optional<int> gachaId_;
    Record gachaBadges_;
    std::vector<Gacha> gachaList_;
    TimeWatch timeWatch_;

    Group background_;
    Group main_;
    Group result_;
    Layout layout_;
    Group container_;
};

} // namespace torva::shop::gacha
