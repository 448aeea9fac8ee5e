#pragma once

#include "tools/art/paint/canvas.hpp"
#include "tools/art/recipe.hpp"

/// People, in units where the middle of the head is the origin, the chin is at y = 48 and the hips at y = 230.
namespace torva::art {

enum class Haircut { Long, TwinTails, Bob, Ponytail, Wavy, Buns, Braid, Short };
enum class Headgear { None, Beret, Goggles, Ribbon, PeakedCap, Headset };
enum class Outfit { Tunic, Sailor, Jacket, Coat, Gown };

struct Looks {
    Color hair, eyes, skin, cloth, trim;
    Haircut haircut = Haircut::Long;
    Headgear headgear = Headgear::None;
    Outfit outfit = Outfit::Tunic;
    int fringe = 0;
    int mouth = 0;
    int pose = 0;
    /// How far the outer corners of the eyes are raised.
    double eyeSlant = 0;
    double headTilt = 0;
    bool glasses = false;
    bool male = false;
    bool blinking = false;
};

/// The same seed gives the same person in every style, and neighbouring numbers give very different ones.
[[nodiscard]] Looks looksOf(const Recipe& recipe);

void drawBackHair(Canvas& canvas, const Looks& looks);
void drawHead(Canvas& canvas, const Looks& looks);
void drawBody(Canvas& canvas, const Looks& looks);
void drawPerson(Canvas& canvas, const Looks& looks);

/// Fills a path and gives it the drawn outline that all parts of a person have.
Canvas& inked(Canvas& canvas, std::string_view path, Color color);

} // namespace torva::art
