/*
 * Brings the client from its settings to its first scene. The constructor builds the runtime and
 * applies the settings; start and startEarlier then share prepare, which readies the device, the
 * language, the scene manager and the features, and afterwards ask the scene manager for a scene.
 * Both generations are installed whichever of the two is called.
 */
#include "app/application.hpp"

#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "debuglua/install.hpp"
#include "old/battle/install.hpp"
#include "old/commerce/install.hpp"
#include "old/common/frame/frame.hpp"
#include "old/common/install.hpp"
#include "old/growth/install.hpp"
#include "old/home/install.hpp"
#include "old/union/install.hpp"
#include "platform/analytics.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "platform/zip.hpp"
#include "scenes/battle/install.hpp"
#include "scenes/common/guide/way_back.hpp"
#include "scenes/guild/install.hpp"
#include "scenes/home/install.hpp"
#include "scenes/menu/install.hpp"
#include "scenes/quest/install.hpp"
#include "scenes/search/install.hpp"
#include "scenes/shop/install.hpp"
#include "scenes/story/install.hpp"
#include "scenes/system/install.hpp"
#include "scenes/team/install.hpp"
#include "scenes/title/install.hpp"
#include "scenes/town/install.hpp"

namespace torva {
namespace {

constexpr int sensorRate = 10;

void prepareDevice() {
    if (!isSimulator()) device::hideStatusBar();
    device::setMultitouch(false);
    device::setSensorRate(sensorRate);
    if (device::isAndroid()) device::requestImmersiveMode();
    analytics::init();
}

void chooseLanguage() {
    // Any saved language other than "tw", or none, leaves the language and font from the settings.
    if (loadSavedText("play_lang") != "tw") return;
    setting().language = "tw";
    setting().appFontName = "cwtexhei-zhonly";
}

void startSceneManager() {
    // The rectangle is centred and 1.5 times the size in each direction, so it reaches a quarter
    // of the width or height beyond each edge.
    newRect(stage(), 1.5 * screen::bothShapes.width, 1.5 * screen::bothShapes.height)
        .at(screen::bothShapesCenter)
        .toBack();
    // The handlers keep a reference to the manager, so it must live for as long as they are
    // registered.
    SceneManager& manager = gm();
    onStageTouch(Owner::application(), [&manager](const TouchEvent& event) { manager.touch(event); });
    onFrame(Owner::application(), [&manager] { manager.play(); });
    onSystem(Owner::application(), [&manager](SystemEvent event) { manager.onSystem(event); });
}

void installFeatures() {
    system_views::install();
    battle::install();
    guild::install();
    home::install();
    menu::install();
    quest::install();
    search::install();
    shop::install();
    story::install();
    team::install();
    title::install();
    town::install();
    debuglua::install();
    keepPointingTheWayBack();
}

void installEarlierGeneration() {
    old::install();
    old::battle::install();
    old::commerce::install();
    old::growth::install();
    old::home::install();
    old::unions::install();
}

} // namespace

Application::Application(RuntimeOptions options, Settings settings) : runtime_(std::move(options)) {
    applySettings(std::move(settings));
    // This reads setting(), so it must follow applySettings.
    setDebugOutput(setting().sandbox || isSimulator());
}

void Application::start(std::string_view firstScene) {
    prepare();
    gm().setView(firstScene);
}

bool Application::startEarlier() {
    prepare();
    const std::string scene = old::startScene();
    // An empty scene name is not passed to setView. By then prepare has already run, so a false
    // result still leaves the device and features set up.
    return !scene.empty() && gm().setView(scene);
}

void Application::prepare() {
    // What an unpack killed part of the way set aside goes back, and the rest that it left is of no use: its pack
    // stays among the downloads until it unpacks.
    zip::clearUnfinished();
    prepareDevice();
    // The language is set before the features are installed, so an installer that reads it finds
    // the final value.
    chooseLanguage();
    startSceneManager();
    installFeatures();
    installEarlierGeneration();
}

} // namespace torva
