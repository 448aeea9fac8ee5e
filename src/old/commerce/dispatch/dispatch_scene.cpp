#include "old/commerce/dispatch/dispatch_scene.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/frame/head_and_menu.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/global_views/first_visit_help.hpp"
#include "old/common/icon.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/window.hpp"

namespace torva::old::commerce {
namespace {

constexpr double width = screen::portrait.width;
constexpr double height = screen::portrait.height;

/// Between the head bar and the bottom menu.
DispatchListLayout portraitLayout() {
    const double top = setting().HEADER_HEIGHT;
    const double bottom = height - setting().FOOTER_HEIGHT;
    // A row keeps a margin inside the screen's left edge and the scroll bar's right.
    return {
        .row = {292, 128},
        .rowPitch = 134,
        .listX = width / 2 - 8,
        .listTop = top + 34,
        .listHeight = bottom - top - 34,
        .name = {-136, -46},
        .control = {110, -38},
        .strip = {-36, -4},
        // Five rewards in one row before the mission's control.
        .stripWidth = 212,
        .rewardPitch = 42,
        .rewardScale = 0.88,
        .rewardPicture = itemPictureNo,
        .exp = {-136, 50},
        .countdown = {-136, 34},
        .duration = {14, 50},
        .back = Point{25, top + 18},
        .resultTop = 150,
        .formation = {.panel = {width / 2 + 20, top + 82},
                      .firstPlace = {286, 224},
                      .placeStep = {-38, 26},
                      .columnStep = {-118, 0},
                      .line = {190, 290},
                      .action = {width / 2, 310},
                      .picker = {0, 326},
                      .sortX = 30,
                      .cells = {188, 0, 250, bottom - 330},
                      .columns = 4,
                      .rarityFrame = [](const Record& unit) { return rarityFrame(_getMaster("roles", unit["no"])); }}};
}

} // namespace

DispatchScene::DispatchScene() : PartnerDispatchScene(portraitLayout()) {}

void DispatchScene::init(const Record& post) {
    bgm().loadPlay("sound/document/bgm/home.wav");
    // No button of the bottom menu is this scene's: 出撃 leads to the stage hub from here too.
    makeHeadAndMenu("dispatch");
    PartnerDispatchScene::init(post);
}

void DispatchScene::final() {
    PartnerDispatchScene::final();
    layers().front_ui.removeChildren();
}

void DispatchScene::refreshBalances() {
    setTopValue();
}

void DispatchScene::showFirstVisitHelp() {
    // Over the list, under the head bar and the bottom menu, as the earlier screens' helps stand.
    const Group help = old::showFirstVisitHelp(root(), "dispatch", "image/ui/tutorial/tutorialImage13.png");
    if (!help.alive()) return;
    // The picture is laid out for the wide screen: it shrinks to the portrait's width, in a window's frame.
    const Image picture{help.find("picture").id()};
    const double room = width - 24;
    if (picture.getWidth() > room) picture.scaledBy(room / picture.getWidth());
    const Bounds shown = picture.contentBounds();
    const GeneralWindow frame = makeGeneralWindow(
        help, {.center = shown.center(), .width = shown.width() + 14, .height = shown.height() + 14, .style = 2});
    // Between the veil and the picture.
    help.insertAt(1, frame);
}

void DispatchScene::drawListFrame(Group background, Group) {
    // The landscape picture, scaled to the portrait's height.
    setImage(background, "image/ui/bg/BG_common.png")
        .sized(height * screen::width / screen::height, height)
        .at(screen::middle());
    const double top = setting().HEADER_HEIGHT;
    setImage(background, "image/ui/common/common_bg_6A.png").sized(width, 6).at(width / 2, top + 3);
    setImage(background, "image/ui/common/common_bg_6A.png")
        .sized(width, 6)
        .withScale(1, -1)
        .at(width / 2, height - setting().FOOTER_HEIGHT - 3);
    setBackButton(layers().front_ui,
                  [] {
                      layers().front_ui.removeChildren();
                      gm().setView("mode_stage");
                  })
        .at(25, top + 18)
        .named("back");
}

} // namespace torva::old::commerce
