#include "tools/art/styles.hpp"

#include "tools/art/paint/canvas.hpp"

namespace torva::art {

std::string checkRecipe(std::string_view path, const Recipe& recipe) {
    return path.ends_with(".png") && recipe.width > 0 ? "" : "an image needs a size and a path ending in .png";
}

std::optional<std::string> render(std::string_view, const Recipe& recipe) {
    Canvas canvas(recipe.width, recipe.height);
    canvas.box(canvas.area()).fill(white);
    return canvas.png();
}

} // namespace torva::art
