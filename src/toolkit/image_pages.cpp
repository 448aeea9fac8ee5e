/*
 * Keeps the pictures still to come in a Pages attached to the modal's root; a tap on the backdrop
 * calls turn, which cross-fades to the next one or, when none is left, closes the modal.
 */
#include "toolkit/image_pages.hpp"

#include "platform/tween.hpp"
#include "toolkit/image.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

struct Pages {
    Group root;
    Image shown;
    std::vector<std::string> coming;

    void turn() {
        if (coming.empty()) {
            closeModal(root, 200);
            return;
        }
        // Tweens still running on the old picture, such as its own fade-in, are cancelled before
        // its fade-out starts.
        tween::cancel(shown);
        tween::fadeOutAndRemove(shown, 100);
        shown = setImage(root, coming.front());
        tween::from(shown, {.time = 100, .alpha = 0});
        coming.erase(coming.begin());
    }
};

} // namespace

Group makeImageRect(std::string_view path, std::vector<std::string> nextPath) {
    const auto [root, backdrop] = openModal({.fadeTime = 200, .startAlpha = 0});
    Pages& pages = root.attach<Pages>(Pages{root, setImage(root, path), std::move(nextPath)});
    onTapped(backdrop, [&pages] { pages.turn(); });
    return root;
}

} // namespace torva
