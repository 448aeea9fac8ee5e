#pragma once

#include "core/reply.hpp"
#include "core/scene.hpp"
#include "old/growth/rules/enhance.hpp"
#include "toolkit/button.hpp"

#include <functional>
#include <optional>

namespace torva::old::growth {

/// The earlier growth of one unit: its remodel boards, "改造", and the limit breaks of its statuses on a ring, "突破",
/// each paid after a question on what it consumes.
class EnhanceScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

private:
    struct RingNode {
        BreakStatus status;
        int index = 0;
        Group group;
        Text plus, value;
        Image gauge;
    };
    struct ConfirmMode {
        std::string name; ///< "remodel" or "break"
        Record cell;
    };

    void initFucn();
    void fileLoad(const Reply& reply);
    void initView();
    void buildTabs();
    void showPage(bool remodel);
    void showHelp(bool remodel, std::optional<std::string> flag);
    void checkView(const Record& costs, const ConfirmMode& mode, std::string_view note, Action onYes);
    // The remodel page.
    void drawBoard();
    void drawTiles(Group parent);
    void remodeling(int board, int cell, const Record& record);
    // The limit-break page.
    void buildBreakPage();
    void turnRing(int pressed, bool releasedLeft);
    void breakSelected();
    /// `before` is the unit's plus value of that status before the break, which the reply has already filed over.
    void showResult(const Reply& reply, double before);
    /// The materials fly into the unit; `end` runs when the last has arrived, at once without materials.
    void breakAnim(int material, Action end);
    void retry();
    void confirmResult();
    /// Draws what the reply filed: the ring's node and the result's figures.
    void showBreak(const Reply& reply);
    void tutorialSteps(int state);
    /// The state-19 guide from its box on.
    void remodelGuide(int box);
    void pointAt(Point hole, double xScale, double yScale);
    void pointAtFirstCell();
    void goBack();

    [[nodiscard]] Record unit() const;
    [[nodiscard]] RingNode* selectedNode();

    int phase_ = 0;
    Record selectChara_;
    Record remodelingMaster_ = Record::map();
    BoardRange range_;
    double costNum_ = 0, retryDia_ = 0, coin_ = 0;
    int rankMax_ = 1;
    Group game_, bg_, main_, remodelPage_, breakPage_, board_, breakRotateGroup_, result_, nextNaviGroup_,
        nextNaviGroup2_;
    Button remodelTab_, breakTab_, breakButton_;
    Image help_;
    /// Stands above the scene, on the layer that outlives it: it goes in `final`, whichever way the scene is left.
    Image back_;
    std::vector<RingNode> nodes_;
    int selected_ = 1;
    double ringAngle_ = 0;
    double before_ = 0;
    Text resultNew_, resultGain_;
};

} // namespace torva::old::growth
