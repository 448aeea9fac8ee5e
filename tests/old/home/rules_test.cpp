/*
 * Checks three pure rules by calling them directly, with no game or server running: the scene and
 * downloads for a tutorial state, the portrait for a drawn number, and the request body that
 * reports a device.
 */
#include "old/home/requests.hpp"
#include "old/home/rules/routing.hpp"
#include "old/home/title/splash_scenes.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace torva::old::home {
namespace {

// Having no state gives the same route as 1000, the home with all downloads, while 7 and 110 also
// lead home but with the tutorial's downloads alone.
TEST(Routing, FollowsTheEarlierTutorialState) {
    const struct {
        std::optional<int> state;
        std::string_view scene;
        Downloads downloads;
    } cases[] = {
        {0, "mode_prologue", Downloads::None}, {2, "mode_battle", Downloads::None},
        {17, "mode_battle", Downloads::None},  {6, "mode_gacha", Downloads::None},
        {15, "mode_card", Downloads::None},    {10, "mode_team", Downloads::None},
        {14, "mode_bag", Downloads::None},     {16, "mode_equip", Downloads::None},
        {7, "mode_home", Downloads::Tutorial}, {110, "mode_home", Downloads::Tutorial},
        {1000, "mode_home", Downloads::All},   {std::nullopt, "mode_home", Downloads::All},
    };
    for (const auto& [state, scene, downloads] : cases) {
        // Names the failing row by its state; -1 stands for no state in this label only, and
        // routeFor still gets the empty optional.
        SCOPED_TRACE(state.value_or(-1));
        const Route route = routeFor(state);
        EXPECT_EQ(route.scene, scene);
        EXPECT_EQ(route.downloads, downloads);
    }
}

// Both sides of each boundary are pinned: 1 to 400 is a share of 400 and 401 to 700 one of 300, so
// a shift by one fails here.
TEST(Notice, DrawsItsNavigatorFourToThreeToThree) {
    EXPECT_EQ(noticeNavigator(1), "image/ui/title/role/R023_Navi.png");
    EXPECT_EQ(noticeNavigator(400), "image/ui/title/role/R023_Navi.png");
    EXPECT_EQ(noticeNavigator(401), "image/ui/title/role/R056_Navi.png");
    EXPECT_EQ(noticeNavigator(700), "image/ui/title/role/R056_Navi.png");
    EXPECT_EQ(noticeNavigator(701), "image/ui/title/role/R061_Navi.png");
}

TEST(DeviceReport, TheDevicesTextsAddNoItem) {
    const device::Information device{.id = "ID&uid@9",
                                     .model = "M@x",
                                     .name = "My&Phone",
                                     .platformName = "And@roid&os@4",
                                     .platformVersion = "13",
                                     .targetAppStore = "google",
                                     .architecture = "arm64",
                                     .language = "ja&country@us"};
    const std::string body = deviceReport(device, 5).string();
    std::vector<std::string> keys;
    // The bound includes body.size(), so a trailing "&" would count as one more, empty key.
    for (std::size_t start = 0; start <= body.size();) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string item = body.substr(start, end - start);
        keys.push_back(item.substr(0, item.find('@')));
        start = end + 1;
    }
    // The exact list catches an unstripped "&": the id "ID&uid@9" would put a second "uid" after
    // "deviceID".
    EXPECT_THAT(keys, testing::ElementsAre("reqcode", "t", "uid", "deviceID", "model", "name", "platform", "version",
                                           "targetAppStore", "architectureInfo", "country"));
    // A stray "@" adds no key, so the values are compared too.
    EXPECT_THAT(body, testing::HasSubstr("&uid@5&deviceID@IDuid9&model@Mx&name@MyPhone&"));
}

} // namespace
} // namespace torva::old::home
