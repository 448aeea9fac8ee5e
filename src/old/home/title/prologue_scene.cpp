#include "old/home/title/prologue_scene.hpp"

#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/request.hpp"
#include "core/scene_manager.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/home/hub/home_requests.hpp"
#include "old/home/parts/cover_screen.hpp"
#include "old/home/parts/scene_links.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/common/download/downloader.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::home {
namespace {

constexpr int nameCode = 4003;
constexpr int firstTutorialState = 1;
constexpr double lineStepMs = 1200;
constexpr std::string_view openingLines[] = {
    "大戦から百年。",
    "荒野に眠る古い戦車を掘り起こし、",
    "人々は小さな基地を守り続けている。",
    "そして今日、新しい司令官が着任する――",
};

} // namespace

void PrologueScene::init(const Record&) {
    bgm().loadPlay("sound/document/bgm/title.wav");
    makeGlobalMenu(MenuMode::Del);
    removeHeadBar();
    removeBottomMenu();
    coverScreen(setImage(root(), "image/ui/title/bg.png").at(screen::middle()));
    newRect(root(), screen::size().width, screen::size().height).at(screen::middle()).filled(black).withAlpha(0.6);
    addOpening();
    addNameEntry();
}

void PrologueScene::touch(const TouchEvent& event) {
    releaseOnTouch(event);
}

void PrologueScene::final() {
    keyboard::release();
}

void PrologueScene::addOpening() {
    opening_ = newGroup(root()).at(screen::middle());
    double y = -60;
    double delay = 0;
    for (const std::string_view line : openingLines) {
        const Text text = newText(opening_, line, {.size = 14, .color = white}).at(0, y).withAlpha(0);
        tween::to(text, {.time = 600, .delay = delay, .alpha = 1});
        lines_.push_back(text);
        y += 30;
        delay += lineStepMs;
    }
    const Text prompt = newText(opening_, "タップして進む", {.size = 11, .color = white}).at(0, 150);
    repeatMotionB(prompt, 800, {.alpha = 0.3});
    newBlocker(opening_).onTouch([this](const TouchEvent& event) {
        if (event.phase != TouchPhase::Ended) return true;
        // A tap while the lines still come shows them whole; the next one leads on to the name.
        if (showLinesWhole()) return true;
        opening_.remove();
        entry_.setVisible(true);
        field_.focus();
        return true;
    });
}

bool PrologueScene::showLinesWhole() {
    bool shownNow = false;
    for (const Text& line : lines_) {
        if (line.alpha() >= 1) continue;
        tween::cancel(line);
        line.setAlpha(1);
        shownNow = true;
    }
    return shownNow;
}

void PrologueScene::addNameEntry() {
    entry_ = newGroup(root()).at(screen::middle());
    entry_.setName("nameEntry");
    entry_.setVisible(false);
    newText(entry_, "ユーザーネームを入力して下さい", {.size = 15, .outline = outlineFull}).at(0, -55);
    newText(entry_, "※全角8文字以内 ※あとから変更可能です", {.size = 10, .color = white}).at(0, 20);
    newRect(entry_, 250, 34).at(0, -20).filled(white).withAlpha(0.9);
    // Enter does what the "決定" beneath does, as a desktop player expects.
    field_ = newTextField(entry_, {.size = {240, 30}, .fontSize = 15, .onEdit = [this](const EditEvent& event) {
                                       if (event.phase != EditPhase::Submitted) return;
                                       keyboard::release();
                                       submitName();
                                   }});
    field_.at(0, -20);
    makeGeneralButton(entry_, "image/ui/button/generic_m1.png", "決定", {.size = 16}).at(0, 70).onPress([this] {
        submitName();
    });
}

/// A notice on the name stands under "決定", clear of the field, which stands above everything.
NoticeOptions PrologueScene::belowTheEntry() const {
    return {.y = entry_.y() + 130};
}

/// The name goes as typed, but a text can add no item of the request: the request layer drops "&" and "@".
void PrologueScene::submitName() {
    if (sending_) return;
    if (field_.text().empty()) return void(makeNotice("ユーザーネームを入力して下さい", belowTheEntry()));
    sending_ = true;
    send(*this, Request{nameCode}.text("name", field_.text()), [this](const Reply& reply) {
        sending_ = false;
        if (!reply.ok()) return void(makeNotice(reply.errorText(), belowTheEntry()));
        USER_DATA().set("name", reply["name"]);
        // The field is drawn above everything, the download's question too; hidden, it gives up the keys that
        // "決定" left it.
        entry_.setVisible(false);
        keyboard::release();
        startTutorial();
    });
}

void PrologueScene::startTutorial() {
    saveTutorialState(*this, firstTutorialState, [this](const Reply&) {
        // Every download, the tutorial's group among them, before the home.
        networkFileDL(*this, DownloadKind::All, [] { leadTo("mode_home"); });
    });
}

} // namespace torva::old::home
