/*
 * Runs the prologue as a chain of steps inside one scene. The lines of the story fade in by their
 * delays, the last one lets a touch remove the page, and the tower picture then brings up the name
 * form through its callback. All three groups are built in init, and the later steps just show or
 * remove them. An accepted name is stored in the user record, and the account windows take over
 * from there.
 */
#include "scenes/title/prologue_scene.hpp"

#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/common/account_windows.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/title/requests.hpp"
#include "scenes/title/saved_state.hpp"
#include "scenes/title/tower_picture.hpp"
#include "toolkit/button.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::title {
namespace {

struct PrologueLine {
    double delay;
    std::string_view text;
    std::string_view chinese;
};

constexpr int linesPerVerse = 3;
// Each delay counts from the building of the page, not from the line before. The last entry must
// also be the last to appear, since the end of its fade is what lets the player go on.
constexpr PrologueLine prologue[] = {
    {0, "かつて、空を貫く塔があった。", "曾經，有一座貫穿天空的高塔。"},
    {3000, "塔は無数の機械を従え、", "高塔統率著無數的機械，"},
    {5000, "人々に豊かな暮らしを与えた。", "帶給人們富足的生活。"},
    {8000, "だがある日、塔は沈黙した。", "但是某一天，高塔沉默了。"},
    {10000, "主を失った機械たちは", "失去主人的機械們"},
    {12000, "あてもなく大地をさまよい始めた。", "開始漫無目的地在大地上徘徊。"},
    {15000, "それから百年。", "就這樣過了百年。"},
    {17000, "人々は古い戦車を掘り起こし、", "人們挖出古老的戰車，"},
    {19000, "小さな街を守り続けている。", "守護著小小的城鎮。"},
    {22000, "そして今、塔の頂に再び灯がともる。", "而如今，塔頂再次亮起燈火。"},
    {24000, "その名は、トルヴァ。", "它的名字是，TORVA。"},
    {26000, "ひとりの指揮官の物語が始まる。", "一位指揮官的故事就此展開。"},
};

} // namespace

void PrologueScene::init(const Record&) {
    bgm().loadPlay("sound/document/bgm/title.wav");
    makeGlobalMenu(MenuMode::Del);
    loading::stopFunc();

    newRect(root(), screen::width, screen::height).at(screen::center).filled(black);
    tower_ = newGroup(root()).at(screen::center);
    addPage();
    addNameEntry();
}

void PrologueScene::touch(const TouchEvent&) {
    keyboard::release();
}

void PrologueScene::final() {
    keyboard::release();
    device::setIdleTimer(true);
}

void PrologueScene::addPage() {
    page_ = newGroup(root()).at(screen::center);
    setImage(page_, "image/ui/bg/SBG_prologue.png");
    newRect(page_, screen::width, screen::height).filled(black).withAlpha(0.7);
    for (int index = 0; const PrologueLine& line : prologue) {
        const int verse = index / linesPerVerse;
        const Text text =
            newText(page_, inPlayersLanguage(line.text, line.chinese), {.size = 16, .outline = outlineFull});
        // Lines are 20 apart, with 12 more between verses. The fourth line has index 3 and verse
        // 1, so it stands at -140 + 60 + 12 = -68.
        text.at(0, -140 + 20 * index + 12 * verse).withAlpha(0);
        Motion fadeIn{.time = 1500, .delay = line.delay, .alpha = 1};
        // The index goes up here, after it has placed the line. The last line alone gets the
        // callback, so the prompt comes at 26000 + 1500 = 27500.
        if (++index == std::ssize(prologue)) fadeIn.onComplete = [this] { awaitTouch(); };
        tween::to(text, std::move(fadeIn));
    }
}

void PrologueScene::awaitTouch() const {
    const Text prompt = newText(page_, "Tap Next Scene", {.size = 14, .outline = outlineFull}).at(0, 144);
    repeatMotionB(prompt, 800, {.alpha = 0.3});
    // The blocker hangs on the page, so it disappears together with it when showTower removes the
    // page.
    newBlocker(page_).onTouch([this](const TouchEvent&) {
        showTower();
        return true;
    });
}

void PrologueScene::showTower() const {
    page_.remove();
    revealTowerPicture(tower_, [entry = entry_] { entry.setVisible(true); });
}

void PrologueScene::addNameEntry() {
    // Hidden until the tower's callback shows it. In the simulator it is visible from the start,
    // so a name can be sent while the story is still fading in.
    entry_ = newGroup(root()).at(screen::center).shown(isSimulator());
    setImage(entry_, "image/ui/tutorial/background1.png");
    newText(entry_, "ユーザーネームを入力して下さい", {.size = 18, .outline = outlineFull}).at(0, -55);
    newText(entry_, "※全角8文字以内 ※あとから変更可能です", {.size = 12, .color = white}).at(0, 20);
    setImage(entry_, "image/ui/tutorial/background3.png").at(0, -20);

    const auto edited = [](const EditEvent& event) {
        // Kept outside the scene with every edit, so that a field built later in the same run
        // starts with this text.
        lastTypedText() = event.text;
        if (event.phase == EditPhase::Submitted) keyboard::release();
    };
    field_ = newTextField(entry_, {.size = {270, 32}, .text = lastTypedText(), .fontSize = 16, .onEdit = edited});
    field_.at(0, -20);
    makeGeneralButton(entry_, "image/ui/tutorial/background2.png", "決定", {.size = 20}).at(0, 50).onPress([this] {
        submitName();
    });
}

void PrologueScene::submitName() const {
    registerPrologueName(entry_, field_.text(), [entry = entry_, page = page_](const Reply& reply) {
        // A reply without data ends here without a notice, and the form stays open for another
        // press. The groups are captured by value, so this callback does not reach through the
        // scene.
        if (reply.data().absent()) return;
        if (reply.refused()) return makeNoticeWindow(reply.errorText());
        USER_DATA().set("name", reply["name"]);
        // Where the name is asked before the story ends, the story must not run on behind the settings.
        page.remove();
        entry.remove();
        upcalls<AccountWindows>().makeOptionSceneTuto();
    });
}

} // namespace torva::title
