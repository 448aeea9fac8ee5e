/*
 * Fetches the protagonist and builds its screen: portrait, name, level gauge, class button,
 * character sheet and a level-up panel that slides in and out. playerCharaSetting sends the
 * request, and once it is accepted loads the layout and attaches a ProtagonistView, whose build()
 * draws and wires the controls. A raised level or the sheet's callback leads back to
 * playerCharaSetting, which makes the whole screen anew from another reply. A switch of gender
 * stays within the view and only draws the portrait again.
 */
#include "scenes/team/growth/protagonist_screen.hpp"

#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/team/chara_sheet.hpp"
#include "scenes/team/growth/class_tree.hpp"
#include "scenes/team/growth/growth_parts.hpp"
#include "scenes/team/growth/growth_requests.hpp"
#include "scenes/team/growth/level_up_panel.hpp"
#include "scenes/team/growth/unit_overlay.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/window.hpp"

namespace torva::team {
namespace {

// The panel's x within the info group, when shown and when parked to the right.
constexpr double panelOpenX = 162;
constexpr double panelClosedX = 500;

// Press handlers and request callbacks hold a bare `this`, so the view must stay alive and at its
// address for as long as they can run.
class ProtagonistView {
public:
    ProtagonistView(ProtagonistScreen screen, Layout layout, Record data)
        : screen_(std::move(screen)), layout_(std::move(layout)), data_(std::move(data)),
          info_(layout_.group("playerInfoGroup")) {}

    void build() {
        touchOff(layout_.rootBg());
        newParticle(screen_.bgGroup, "image/effect/W_home_bg/home_bg.json", "image/effect/W_home_bg/home_bg.png")
            .at(screen::center);
        // The function is copied into the handler and tested at the press, so a screen without one
        // gets a back button that does nothing.
        const auto back = [backFunc = screen_.backFunc] {
            if (backFunc) backFunc();
        };
        makeGlobalMenu("team", {.topHide = true, .sideHide = true, .pileUp = true, .backFunc = back});

        drawPortrait();
        addNameAndLevel();
        addClassButton();
        addLevelUpPanel();
        Push(layout_["closeUp"], [this] { showCharaImage(IconKind::Chara, protagonist()); });
        Push(layout_["gender"], [this] { switchGender(); });
        // The callback takes its own copy of the screen, so it does not depend on this view while
        // the replacement is being built.
        makeCharaInfo(layout_.group("statusGroup"), layout_, protagonist(),
                      [screen = screen_] { playerCharaSetting(screen); });
    }

private:
    [[nodiscard]] const Record& protagonist() const { return screen_.protagonist; }

    void drawPortrait() const {
        const Group portrait = layout_.group("charaGroup");
        // The portrait is drawn again after a gender switch, and without this the images would
        // pile up.
        portrait.removeChildren();
        setImage(portrait, "image/document/chara/chr_" + protagonist()["no"].text() + ".png").scaledBy(0.8);
    }

    void addNameAndLevel() {
        const Point plate = layout_["playerStatus"].position();
        newText(info_, protagonist()["name"].text(), {.size = 15, .color = white, .font = headingFont})
            .anchored(anchor::left)
            .at(plate - Point{80, 5});
        // Created empty and filled by showLevel(), which therefore needs level_ to be set first.
        level_ = newText(info_, "", {.size = 12, .color = white}).at(plate - Point{103, 7}).named("level");
        showLevel();
    }

    void showLevel() const {
        level_.setText(protagonist()["level"].text());
        const Record levels = data_["chara_player_lvs"];
        // The cap given here has no bearing on the gauge, since share() reads only the table, the
        // level and the experience.
        makeWipeGauge(layout_["expMain"], Feeding::of(protagonist(), levels, levels.size()).share());
    }

    void addClassButton() const {
        const Group button = newGroup(info_).at(71, -133).named("classButton");
        setImage(button, "image/ui/Player_change.png").rotated(-90);
        setImage(button, "image/ui/growth/class_swap.png").at(24, 0);
        setImage(button, classIconPath(protagonist()["class"])).scaledBy(0.8).at(-9, 0);
        Push(button, [this] { openClassTree(screen_, data_); });
    }

    void addLevelUpPanel() {
        panel_ = makeGeneralWindow(info_, {.width = 230, .height = 130}).at(panelClosedX, 34);
        touchOff(panel_);
        const auto rebuild = [this](const Reply& reply) {
            showLevel();
            // The raised record travels in a copy of the screen, where it serves as the fallback
            // should the next reply bring no chara_data.
            ProtagonistScreen next = screen_;
            next.protagonist = reply["chara_data"].orElse(protagonist());
            playerCharaSetting(next);
        };
        levelUpWindow({.host = newGroup(panel_).at(0, -40).withScale(0.8),
                       .levels = data_["chara_player_lvs"],
                       .items = data_["chara_lv_items"],
                       .detail = data_,
                       .unit = protagonist(),
                       .onRaised = rebuild});

        const Node open = layout_["lvUpButton"];
        const Node close = layout_["backButton"];
        // Read once, before a slide can move the button. Taken at the press, it could be a
        // position halfway through a tween, and the buttons would drift. Both buttons come to rest
        // at this x.
        const double buttonX = open.x();
        close.setVisible(false);
        Push(open, [this, open, close, buttonX] { slidePanel(panelOpenX, open, close, buttonX); });
        Push(close, [this, open, close, buttonX] { slidePanel(panelClosedX, close, open, buttonX); });
    }

    // One button gives way to the other while the panel travels to x. Opening passes (open, close)
    // and closing passes them the other way round.
    void slidePanel(double x, Node leaving, Node coming, double buttonX) const {
        leaving.setVisible(false);
        coming.setVisible(true);
        // Ends a slide still running from an earlier press, which would otherwise go on moving the
        // button while the new one starts 100 to the right of its place.
        tween::cancel(coming);
        coming.setX(buttonX + 100);
        tween::to(coming, {.time = 300, .x = buttonX, .easing = Easing::OutBack});
        // A press during the slide turns the panel round from where it stands.
        tween::cancel(panel_);
        tween::to(panel_, {.time = 500, .x = x, .easing = Easing::OutBack});
    }

    void switchGender() {
        requestGenderSwitch(info_, screen_.teamNumber, ifAccepted([this](const Reply& reply) {
                                // openClassTree is handed this same record, so a later press on
                                // the class button passes the new gender along.
                                data_.set("gender", reply["gender"]);
                                drawPortrait();
                            }));
    }

    // Members are initialised in the order of declaration. info_ is looked up in layout_, so
    // layout_ must stay above it.
    ProtagonistScreen screen_;
    Layout layout_;
    Record data_;
    Group info_;
    Text level_;
    Group panel_;
};

} // namespace

void playerCharaSetting(const ProtagonistScreen& screen) {
    requestProtagonist(screen.mainGroup, screen.teamNumber, ifAccepted([screen](const Reply& reply) {
                           ProtagonistScreen shown = screen;
                           shown.protagonist = reply["chara_data"].orElse(screen.protagonist);
                           // Done only after the request is accepted, so a refused one leaves the
                           // former screen in view.
                           shown.hideGroup.setVisible(false);
                           const Layout layout = loadUIData(shown.mainGroup, shown.bgGroup, "scene_player_chara");
                           layout["playerInfoGroup"].attach<ProtagonistView>(shown, layout, reply.data()).build();
                       }));
}

} // namespace torva::team
