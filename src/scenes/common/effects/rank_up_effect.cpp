/*
 * Plays the rank-up stage as a chain of callbacks: the earlier stars pop up, the art whitens, the
 * new star drops in, and the title ends the show by calling `finish`. The rank is read once in the
 * constructor and sets both the length of the star row and the place of the new star.
 */
#include "core/sound_player.hpp"
#include "platform/clock.hpp"
#include "scenes/common/effects/celebration.hpp"
#include "scenes/common/effects/growth_effects.hpp"

#include <algorithm>

namespace torva {
namespace {

using namespace celebration;

class RankUp : Celebration {
public:
    // The lower bound of 2 is needed: `showEarlierStars` goes on to `charge` from its last star,
    // so with rank 1 its loop would be empty and the stage would stop there.
    RankUp(Group root, const Record& chara, Action onEnd)
        : Celebration(root, "image/ui/bg/BG_5.png", std::move(onEnd)), ghost_(newCharaArt(root, chara).withAlpha(0.2)),
          art_(newCharaArt(root, chara)), rank_(std::clamp(chara["rank"].integer(2), 2, mostStars)) {
        reveal([this] { showEarlierStars(); });
    }

private:
    static constexpr int mostStars = 14; ///< As many as the screen is wide.

    void showEarlierStars() {
        // With rank 5, places 1 to 4 of a row of five pop up, and star 4 carries the callback.
        // Place 5 stays free for `dropNewStar`.
        for (int place = 1; place < rank_; ++place)
            popStar(newStar(root_, plainStar, place, rank_), place,
                    place == rank_ - 1 ? Action([this] { charge(); }) : Action());
    }

    void charge() {
        sound().play(chargeSound);
        whiten(art_, 800, [this] { dropNewStar(); });
    }

    void dropNewStar() {
        // The burst lies hidden in the new star's place until `celebrate` lets it swell to 1.5 *
        // 0.75 = 1.125 and fade away.
        const Image burst = newStar(root_, plainStar, rank_, rank_);
        const Image star = newStar(root_, plainStar, rank_, rank_).withEffect(effect::brightness());
        arrive(star, 2.4, {.time = 700, .effect = 1, .onComplete = [this, burst] { celebrate(burst); }});
    }

    void celebrate(Image burst) {
        tween::to(burst.shown(true), {.time = 400, .scale = 1.5 * starScale, .alpha = 0});
        after(root_, 200, [] { sound().play(fanfareSound); });
        tween::to(art_, {.time = 200, .effect = 0, .onComplete = [this] { pulse(ghost_, 1.1, {.time = 200}); }});
        showSparkles();
        showTitle("image/ui/rankup_text.png", [this] { finish(); });
    }

    // Members are initialised in the order declared here, so the ghost is added to the stage
    // before the art.
    const Image ghost_;
    const Image art_;
    const int rank_;
};

} // namespace

void rankUpEffect(Owner owner, const Record& chara, Action onEnd) {
    const Group root = celebration::newRoot();
    root.attach<RankUp>(root, chara, owner.bind(std::move(onEnd)));
}

} // namespace torva
