/*
 * Builds short sounds as a `Track` from a recipe. An effect takes its fixed note list by kind,
 * shifts every pitch, mixes the notes in and adds an echo last. A voice has no note list: it
 * strings short syllables together from random draws seeded by the recipe. Neither writes a file;
 * the caller encodes the returned track.
 */
#include "tools/art/hash.hpp"
#include "tools/art/sound/compose.hpp"

#include <algorithm>

namespace torva::art {
namespace {

using enum Timbre;

/// The notes one after another, `gap` seconds apart; the last one rings on.
std::vector<Note> run(Timbre timbre, double gap, double ring, std::initializer_list<double> pitches) {
    // `pitches` must not be empty, because `back()` is taken below.
    std::vector<Note> notes;
    // The count so far places each note: a gap of 0.07 starts two bells at 0 and 0.07. Brass stops
    // where the next note starts, while other timbres overlap for three gaps.
    for (const double pitch : pitches)
        notes.push_back({timbre, gap * notes.size(), timbre == Brass ? gap : gap * 3, pitch});
    notes.back().length = ring;
    return notes;
}

std::vector<Note> fanfare() {
    auto notes = run(Brass, 0.13, 1, {67, 67, 67, 72, 76, 79, 84});
    // Seven notes 0.13 apart put the last at 0.78, and the quieter chord joins it there.
    const double finale = notes.back().start;
    for (const double pitch : {48, 64, 67, 72})
        notes.push_back({Brass, finale, 1, pitch, 0.22});
    return notes;
}

std::vector<Note> notesOf(std::string_view kind) {
    if (kind == "open") return run(Bell, 0.04, 0.22, {76, 83, 88});
    if (kind == "close") return run(Bell, 0.04, 0.18, {83, 76});
    if (kind == "text") return {{Pluck, 0, 0.05, 81}};
    if (kind == "coin") return run(Bell, 0.07, 0.35, {83, 88});
    if (kind == "equip") return {{Noise, 0, 0.05, 105}, {Noise, 0.09, 0.08, 98}, {Bell, 0.09, 0.2, 74, 0.3}};
    if (kind == "swoosh") return {{Noise, 0, 0.2, 70, 0.3, 30}, {Noise, 0.06, 0.35, 100, 0.5, -26}};
    if (kind == "hit") return {{Noise, 0, 0.18, 96, 0.6, -24}, {Sine, 0, 0.18, 52, 0.8, -18}};
    if (kind == "shot") return {{Noise, 0, 0.55, 100, 0.8, -50}, {Sine, 0, 0.35, 50, 0.9, -24}};
    if (kind == "explosion")
        return {{Noise, 0, 1.2, 84, 1, -42}, {Noise, 0.14, 1, 70, 0.8, -24}, {Sine, 0, 0.8, 42, 0.7, -18}};
    if (kind == "charge") return {{Pad, 0, 1.1, 52, 0.5, 31}, {Pad, 0, 1.1, 59, 0.3, 31}};
    if (kind == "sparkle") return run(Bell, 0.055, 0.6, {84, 91, 88, 96, 91, 100});
    if (kind == "levelup") return run(Pluck, 0.075, 0.7, {67, 72, 76, 79, 84, 88});
    if (kind == "fanfare") return fanfare();
    if (kind == "lose") return run(Brass, 0.32, 1.1, {67, 65, 63, 62, 60});
    if (kind == "alarm") return {{Brass, 0, 0.4, 64, 0.5, 7}, {Brass, 0.5, 0.4, 64, 0.5, 7}};
    if (kind == "engine") return run(Bass, 0.05, 0.15, {33, 34, 35, 36, 37, 38, 38, 37, 36, 35});
    // An unknown or missing kind ends here too, as a short click.
    return {{Sine, 0, 0.07, 84, 0.5, 4}, {Noise, 0, 0.015, 110, 0.1}};
}

} // namespace

Track composeEffect(const Recipe& recipe) {
    const double shift = std::clamp(recipe.number("pitch", 0), -24.0, 24.0);
    Track track;
    for (Note note : notesOf(recipe.text("kind"))) {
        note.pitch += shift;
        track.play(note);
    }
    // The echo repeats what is already mixed, so it must follow the last note.
    track.addEcho(0.06, 0.18);
    return track;
}

Track composeVoice(const Recipe& recipe) {
    constexpr double intervals[] = {0, 2, 4, 7, -3};
    // The name settles the base pitch, so one speaker keeps one voice across lines.
    const double speaker = (recipe.has("male") ? 52 : 66) + hashOf(recipe.text("who")) % 8;
    const double seconds = std::clamp(recipe.number("seconds", 0.45), 0.1, 10.0);
    Random random(recipe.seed());
    Track track;
    for (double start = 0; start < seconds;) {
        const double length = 0.06 + 0.06 * random.fraction();
        // Braces evaluate from left to right, so the draws keep their order and a seed repeats its
        // sound.
        track.play({Voice, start, length, speaker + intervals[random.index(std::size(intervals))], 0.5,
                    random.fraction() * 4 - 2});
        start += length + (random.between(0, 5) == 0 ? 0.1 : 0.015);
    }
    return track;
}

} // namespace torva::art
