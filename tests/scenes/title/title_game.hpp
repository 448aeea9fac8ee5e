#pragma once

#include "core/loading_indicator.hpp"
#include "core/saved_files.hpp"
#include "tests/support/game.hpp"

namespace torva::title {

inline constexpr std::string_view startPrompt = "image/ui/title/TAPtoStart.png";
inline constexpr std::string_view namePlate = "image/ui/login_1.png";
inline constexpr std::string_view nameButton = "image/ui/login_entry.png";

/// A game that is played from its title.
class TitleGame : public Game {
public:
    using Game::Game;

    void openTitle() {
        open("mode_title");
        wait(700);
    }

    /// Taps to start, and waits until a login that succeeds has led on.
    void start() {
        pressName("start");
        wait(veilAndDownloadCheckMs);
        settle();
    }

    /// From the logo, as the game starts: waits for the title and taps to start; false when no title comes.
    [[nodiscard]] bool startFromTheLogo() {
        if (!reaches("mode_title")) return false;
        wait(1500);
        start();
        return true;
    }

    void logIn() {
        openTitle();
        start();
    }

    void enterName(std::string_view name) {
        wait(1600);
        pressImage(namePlate);
        type(name);
        key("enter");
        settle();
        pressImage(nameButton);
    }

    void answerOnce(int code, std::string body) { server().setFault(code, {.body = std::move(body), .times = 1}); }

    [[nodiscard]] bool reaches(std::string_view name) {
        return until([&] { return scene() == name; });
    }

    [[nodiscard]] bool awaitsTap() const {
        return scene() == "mode_title" && showsImage(startPrompt) && !loading::running();
    }

private:
    static constexpr double veilAndDownloadCheckMs = 2200;
};

[[nodiscard]] inline std::string savedAccount() {
    return loadSavedText("uid_1");
}

} // namespace torva::title
