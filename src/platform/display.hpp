#pragma once

#include "platform/node.hpp"

#include <optional>

/// The kinds of display object and their makers. Every maker puts its object in front in `parent`, at the origin, and
/// gives a dead handle when the parent is dead.
namespace torva {

/// The logical screen, letterboxed in the window.
namespace screen {
inline constexpr double width = 565;
inline constexpr double height = 320;
inline constexpr double centerX = width / 2;
inline constexpr double centerY = height / 2;
inline constexpr Point center{centerX, centerY};
inline constexpr int framesPerSecond = 60;
inline constexpr double frameMs = 1000.0 / framesPerSecond;

/// The logical screen's size: the live game's landscape, or the earlier generation's portrait while one of its
/// scenes shows. The constants above are the landscape's.
inline constexpr Size landscape{width, height};
inline constexpr Size portrait{320, 480};

/// What covers the screen in either shape: as wide as the landscape and as tall as the portrait, from the top left.
inline constexpr Size bothShapes{width, portrait.height};
inline constexpr Point bothShapesCenter{bothShapes.width / 2, bothShapes.height / 2};

/// The size that shows now.
[[nodiscard]] Size size();
/// Turns the window, the hit test and the captures to this size from the next frame on.
void setSize(Size size);
/// The centre of the screen that shows now.
[[nodiscard]] inline Point middle() {
    const Size now = size();
    return {now.width / 2, now.height / 2};
}
} // namespace screen

/// The root of the display tree.
[[nodiscard]] Group stage();
Group newGroup(Group parent);

/// A rectangle, rounded rectangle, circle, polygon or line; white at first.
class Shape : public Chainable<Shape> {
public:
    using Chainable::Chainable;

    Shape stroked(double width, Color color) const;
    /// Resizes a rectangle or a rounded one without scaling its corners or its stroke.
    void resize(double width, double height) const;
};

Shape newRect(Group parent, double width, double height);
Shape newRoundedRect(Group parent, double width, double height, double radius);
Shape newCircle(Group parent, double radius);
/// Any simple polygon. Like the other shapes it is anchored by its bounding box.
Shape newPolygon(Group parent, const std::vector<Point>& corners);
/// A line through points given in the parent's coordinates. Its position is its first point, about which it scales.
Shape newLine(Group parent, const std::vector<Point>& points, double width = 1, Color color = white);

/// A picture in memory. Files are cached, so holding a texture is only needed to keep one loaded ahead of use.
class TextureData;
using Texture = std::shared_ptr<TextureData>;

/// Null when the file is missing or is no picture.
[[nodiscard]] Texture loadTexture(std::string_view path, Folder folder);
[[nodiscard]] Size sizeOf(const Texture& texture);
/// Has the picture decoded on a helper thread ahead of its first drawing, as the next frame of an animation is.
void decodeSoon(const Texture& texture);
[[nodiscard]] std::size_t textureMemoryBytes();
/// Forgets the textures that nothing shows or holds; called after files have changed on disk.
void dropUnusedTextures();

/// A picture, one pixel to a unit before scaling.
class Sprite : public Chainable<Sprite> {
public:
    using Chainable::Chainable;

    /// Shows another picture, at its own size.
    void setTexture(const Texture& texture) const;
    /// The file that it shows; empty for a capture.
    [[nodiscard]] std::string path() const;
};

/// Dead when the texture is null.
Sprite newSprite(Group parent, const Texture& texture);

/// A picture of the screen as it stands, as large as the screen at scale 1 and centred on the parent's origin.
Sprite captureScreen(Group parent);
/// As `captureScreen`, but of one object where it stands on the screen, over a transparent ground.
Sprite captureNode(Group parent, Node subject);
/// Writes the object's picture as PNG, or as JPEG when the name ends in ".jpg".
bool saveImage(Node subject, std::string_view name, Folder folder);

enum class Align { Left, Center, Right };

struct TextOutline {
    Color color;
    double offset = 1; ///< Of each of the four diagonal copies beneath the text.
};

struct TextFormat {
    std::string font; ///< Empty for the default font. Glyphs that the font lacks come from the fallbacks.
    double size = 16;
    double width = 0;  ///< Wraps at this width; 0 for none.
    double height = 0; ///< Cuts at this height; 0 for none.
    Align align = Align::Left;
    std::optional<TextOutline> outline;
};

/// Lines of text, as large as the box of its format or else as its lines; white at first.
class TextNode : public Chainable<TextNode> {
public:
    using Chainable::Chainable;

    [[nodiscard]] std::string text() const;
    void setText(std::string_view text) const;
    [[nodiscard]] TextFormat format() const;
    void setFormat(const TextFormat& format) const;
};

TextNode newTextNode(Group parent, std::string_view text, const TextFormat& format);
[[nodiscard]] Size measureText(std::string_view text, const TextFormat& format);
/// Whether the font or one of its fallbacks has a glyph for every character.
[[nodiscard]] bool canDraw(std::string_view text, std::string_view font);

struct MeshVertex {
    Point position;
    Point uv; ///< Fractions of the texture.
    Color color;
};

struct MeshPart {
    Texture texture;
    Blend blend = Blend::Normal;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> triangles;
};

/// Textured triangles in the object's own coordinates: what particles and skeletons are drawn with.
class Mesh : public Chainable<Mesh> {
public:
    using Chainable::Chainable;

    void setParts(std::vector<MeshPart> parts) const;
};

Mesh newMesh(Group parent);

} // namespace torva
