/*
 * Composes an eight-bar loop for a recipe. The kind picks a mood, which fixes tempo, scale,
 * chords, lead and drums, while the seed decides the key and the melody. Time is counted in steps
 * of an eighth note and turned into seconds when a note is played. Chords, bass and melody go onto
 * the track bar by bar, then the echo, then the drums.
 */
#include "tools/art/sound/compose.hpp"

#include <array>

namespace torva::art {
namespace {

constexpr int bars = 8;
constexpr int stepsPerBar = 8;

// The drum and bass patterns are indexed by step without a check, so each needs a letter for all
// eight steps of a bar.
struct Mood {
    std::string_view kind;
    double tempo;
    bool minor;
    /// The scale degree of each bar's chord.
    std::array<int, bars> chords;
    Timbre lead;
    /// One letter an eighth note: k is the bass drum, s the snare, h the hi-hat.
    std::string_view drums;
    // An x plays the root of the bar's chord; any other letter is a rest.
    std::string_view bass;
};

constexpr Mood moods[] = {
    {"calm", 96, false, {0, 4, 5, 2, 3, 0, 3, 4}, Timbre::Bell, "..h...h.", "x...x..."},
    {"march", 116, false, {0, 0, 3, 4, 0, 5, 3, 4}, Timbre::Brass, "k.ssk.s.", "x.x.x.x."},
    {"battle", 152, true, {0, 0, 5, 6, 0, 2, 5, 6}, Timbre::Brass, "khshkksh", "xxxxxxxx"},
    {"boss", 168, true, {0, 5, 0, 4, 3, 5, 6, 4}, Timbre::Brass, "kkshkkss", "xx.xx.xx"},
    {"mystery", 100, true, {0, 5, 3, 4, 0, 5, 6, 4}, Timbre::Pluck, "k..h..h.", "x..x..x."},
    {"festive", 136, false, {3, 4, 2, 5, 3, 4, 0, 0}, Timbre::Bell, "khshkhsh", "x.xx.xx."},
    {"sad", 76, true, {0, 5, 2, 6, 3, 0, 5, 4}, Timbre::Bell, "........", "x......."},
};

class Composer {
public:
    // A beat lasts 60 / tempo seconds and a step half of that. For calm this is 30 / 96 = 0.3125
    // s, so its 64 steps make a loop of 20 s.
    Composer(const Mood& mood, const Recipe& recipe)
        : mood_(mood), random_(recipe.seed()), key_(random_.between(57, 63)), step_(30 / mood.tempo),
          track_(Track::loop(bars * stepsPerBar * step_)) {}

    Track compose() {
        // Two phrases take turns, so that the ear has something to recognise.
        const std::array phrases{phrase(), phrase()};
        for (int bar = 0; bar < bars; ++bar) {
            accompany(bar);
            sing(bar, phrases[bar % 2]);
        }
        // Added after the melody and chords but before the drums, so this order decides what is
        // there for it to repeat.
        track_.addEcho(step_ * 1.5, 0.22);
        for (int step = 0; step < bars * stepsPerBar; ++step)
            drum(mood_.drums[step % stepsPerBar], step * step_);
        return track_;
    }

private:
    struct Tone {
        int step;
        int steps;
        /// Scale degrees above the chord's root.
        int degree;
    };

    // Degrees from 7 up continue in the next octave: degree 9 in major is 9 / 7 = 1 octave plus
    // entry 2, so 12 + 4 = 16 semitones above the key. A negative degree would index outside the
    // scale.
    double pitchOf(int degree) const {
        constexpr std::array major{0, 2, 4, 5, 7, 9, 11};
        constexpr std::array minor{0, 2, 3, 5, 7, 8, 10};
        return key_ + degree / 7 * 12 + (mood_.minor ? minor : major)[degree % 7];
    }

    /// Chord tones on the long notes, joined by steps.
    std::vector<Tone> phrase() {
        // Each digit is a note's length in steps, and each rhythm adds up to the 8 steps of a bar.
        constexpr std::array<std::string_view, 5> rhythms{"3122", "21122", "224", "11222", "332"};
        std::vector<Tone> tones;
        int step = 0;
        for (const char length : rhythms[random_.index(rhythms.size())]) {
            // A one-step note climbs one degree from the note before it. Other notes, and a short
            // one that opens the phrase, draw degree 0, 2 or 4, the tones of the chord.
            const bool passing = length == '1' && !tones.empty();
            tones.push_back({step, length - '0', passing ? tones.back().degree + 1 : 2 * random_.between(0, 2)});
            step += length - '0';
        }
        return tones;
    }

    void sing(int bar, const std::vector<Tone>& tones) {
        const int chord = mood_.chords[bar];
        // Lifts the low chords by an octave to keep the melody in a narrow range: chord 3 becomes
        // 10 and chord 4 stays 4, so roots lie between 4 and 10.
        const int root = chord > 3 ? chord : chord + 7;
        // Brass notes stop just before the next one, while bells and plucks ring on over it.
        const double ring = mood_.lead == Timbre::Brass ? 0.92 : 2.2;
        for (const Tone& tone : tones)
            track_.play({mood_.lead, (bar * stepsPerBar + tone.step) * step_, tone.steps * step_ * ring,
                         pitchOf(root + tone.degree), 0.26});
    }

    void accompany(int bar) {
        constexpr std::array arpeggio{0, 4, 7, 4, 2, 4, 7, 4};
        const int root = mood_.chords[bar];
        const double start = bar * stepsPerBar * step_;
        // The remainder folds the chord into one octave: root 5 gives degrees 5, 0 and 2. Each
        // chord lasts one step longer than the bar, to overlap the next.
        for (const int degree : {0, 2, 4})
            track_.play({Timbre::Pad, start, step_ * (stepsPerBar + 1), pitchOf((root + degree) % 7), 0.075});
        for (int step = 0; step < stepsPerBar; ++step) {
            track_.play({Timbre::Pluck, start + step * step_, step_ * 1.6, pitchOf(root + arpeggio[step]) - 12, 0.09});
            if (mood_.bass[step] == 'x')
                track_.play({Timbre::Bass, start + step * step_, step_ * 1.4, pitchOf(root) - 24, 0.24});
        }
    }

    // Any other letter, such as the dot, is a rest.
    void drum(char piece, double start) {
        if (piece == 'k') track_.play({Timbre::Sine, start, 0.16, 50, 0.6, -22});
        if (piece == 's') track_.play({Timbre::Noise, start, 0.14, 96, 0.22});
        if (piece == 'h') track_.play({Timbre::Noise, start, 0.04, 120, 0.06});
    }

    // Members are initialised in this order, and it matters: the key is drawn from random_, and
    // the track's length needs step_.
    const Mood& mood_;
    Random random_;
    int key_;
    double step_;
    Track track_;
};

} // namespace

Track composeMusic(const Recipe& recipe) {
    for (const Mood& mood : moods)
        if (mood.kind == recipe.text("kind")) return Composer(mood, recipe).compose();
    // A missing or unknown kind is played as calm.
    return Composer(moods[0], recipe).compose();
}

} // namespace torva::art
