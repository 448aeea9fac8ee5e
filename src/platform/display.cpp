/*
 * Makes the display objects and changes what they show. A maker adds an object to its parent
 * through `make`, and an overload of `show` builds its body and box and hands both to the object.
 * Handles carry only an id, so each method looks its object up again and does nothing, or gives an
 * empty value, when the object is gone or has a body of another kind. Figures, text layouts and
 * mesh parts are held as constants: a change builds a new body and replaces the old one.
 */
#include "platform/display.hpp"

#include "platform/read_ahead.hpp"
#include "platform/runtime.hpp"
#include "platform/text/layout.hpp"
#include "platform/tree/figure.hpp"
#include "platform/world.hpp"

#include <algorithm>

namespace torva {
namespace {

using detail::Figure;
using detail::Object;
using detail::objectOf;
using detail::TextLayout;
using detail::world;

/// Makes an object and lets `furnish` give it its body.
template <class Handle, class Furnish>
Handle make(Group parent, Furnish furnish) {
    // A dead parent, or a tree that adds nothing, ends in a dead handle, and `furnish` is not
    // called.
    Object* object = parent.alive() ? world().tree.add(parent.id()) : nullptr;
    if (!object) return {};
    furnish(*object);
    return Handle(object->id);
}

// Null for a dead node and for a body of another kind, so a result also proves that `objectOf`
// finds the object. The pointer reaches into the body that the object holds: copy what is needed
// before `show` replaces it.
template <class Kind>
const Kind* bodyOf(Node node) {
    const Object* object = objectOf(node.id());
    return object ? detail::bodyAs<Kind>(object->body) : nullptr;
}

const TextureData* textureOf(Node node) {
    const Object* object = objectOf(node.id());
    const Texture* texture = object ? std::get_if<Texture>(&object->body) : nullptr;
    return texture ? texture->get() : nullptr;
}

// NaN and both infinities become 0, as do negative lengths, so no such size reaches a figure or
// its box.
double length(double value) {
    return std::isfinite(value) ? std::max(value, 0.0) : 0;
}

void show(Object& object, Figure figure, const Bounds& box) {
    // Half the stroke lies outside the outline, and a mitred corner may reach `miterLimit` times
    // as far: a stroke of 4 gives twice the limit. The box itself stays that of the outline.
    const double overhang = figure.strokeWidth / 2 * detail::miterLimit;
    object.setBody(std::make_shared<const Figure>(std::move(figure)), box, overhang);
}

void showRectangle(Object& object, double width, double height, double radius) {
    const Size size{length(width), length(height)};
    Figure figure = detail::rectangleFigure(size, length(radius));
    // On a resize the object still has its earlier figure, whose stroke would be lost with it; on
    // the first making there is none.
    if (const Figure* earlier = detail::bodyAs<Figure>(object.body)) {
        figure.strokeWidth = earlier->strokeWidth;
        figure.strokeColor = earlier->strokeColor;
    }
    show(object, std::move(figure), Bounds::around({}, size));
}

void showOutline(Object& object, Figure figure) {
    const Bounds box = detail::boundsOf(figure.outline);
    show(object, std::move(figure), box);
}

void show(Object& object, const Texture& texture) {
    object.setBody(texture, Bounds::around({}, texture->size()));
}

void show(Object& object, std::string_view text, const TextFormat& format) {
    auto layout = std::make_shared<const TextLayout>(detail::layOut(text, format, world().fonts));
    const Bounds box{0, 0, layout->size.width, layout->size.height};
    // The text's box starts at the origin, where a picture's is centred on it. The outline's
    // copies go out diagonally both ways, so an offset of -2 reaches as far as one of 2.
    object.setBody(std::move(layout), box, format.outline ? std::abs(format.outline->offset) : 0);
}

void show(Object& object, std::vector<MeshPart> parts) {
    std::vector<Point> corners;
    // The sum is not finite if either coordinate is not, since even infinity less infinity is NaN.
    // Such vertices stay in the parts and are only kept out of the box.
    for (const MeshPart& part : parts)
        for (const MeshVertex& vertex : part.vertices)
            if (std::isfinite(vertex.position.x + vertex.position.y)) corners.push_back(vertex.position);
    object.anchored = false;
    object.setBody(std::make_shared<const std::vector<MeshPart>>(std::move(parts)), detail::boundsOf(corners));
}

// Records the drawing commands of the subject as it stands and makes no pixels here. The list is
// complete before the sprite joins the tree, so a capture of the screen does not contain itself.
Sprite capture(Group parent, Node subject, bool opaque) {
    const Object* object = objectOf(subject.id());
    if (!object) return {};
    detail::DisplayList list{.opaque = opaque};
    list.record(*object, detail::DisplayList::Keeping::Always);
    return newSprite(parent, std::make_shared<TextureData>(std::move(list)));
}

// Kept for each run, so that a new run starts in landscape whatever the last one set.
struct ScreenSize {
    Size size = screen::landscape;
};

} // namespace

Size screen::size() {
    return perRun<ScreenSize>().size;
}

void screen::setSize(Size size) {
    perRun<ScreenSize>().size = size;
}

Group stage() {
    return Group(world().tree.stage().id);
}

Group newGroup(Group parent) {
    return make<Group>(parent, [](Object&) {});
}

Shape Shape::stroked(double width, Color color) const {
    if (const Figure* figure = bodyOf<Figure>(*this)) {
        Figure changed = *figure;
        changed.strokeWidth = length(width);
        changed.strokeColor = color;
        // A line shows its fill, as `newLine` colours it, so a new stroke colour has to go there
        // too.
        if (changed.kind == Figure::Kind::Line) setFill(color);
        Object& object = *objectOf(id());
        // The outline has not changed, so its box is kept; `show` works out the overhang anew from
        // the new width.
        show(object, std::move(changed), object.box);
    }
    return *this;
}

// Other kinds of figure are left as they are. The corner radius is passed on unchanged, and
// `showRectangle` carries the stroke over.
void Shape::resize(double width, double height) const {
    const Figure* figure = bodyOf<Figure>(*this);
    if (figure && figure->kind == Figure::Kind::Rectangle)
        showRectangle(*objectOf(id()), width, height, figure->cornerRadius);
}

Shape newRect(Group parent, double width, double height) {
    return newRoundedRect(parent, width, height, 0);
}

Shape newRoundedRect(Group parent, double width, double height, double radius) {
    return make<Shape>(parent, [&](Object& object) { showRectangle(object, width, height, radius); });
}

// A square whose corners take up its whole sides: radius 10 gives 20 by 20 with corners of 10.
Shape newCircle(Group parent, double radius) {
    return newRoundedRect(parent, 2 * radius, 2 * radius, radius);
}

Shape newPolygon(Group parent, const std::vector<Point>& corners) {
    return make<Shape>(parent, [&](Object& object) { showOutline(object, detail::polygonFigure(corners)); });
}

Shape newLine(Group parent, const std::vector<Point>& points, double width, Color color) {
    const auto line = make<Shape>(parent, [&](Object& object) {
        // Without this the bounding box would anchor the line, and its position would not be its
        // first point.
        object.anchored = false;
        showOutline(object, detail::lineFigure(points, length(width)));
    });
    // Points (10, 20) and (30, 20) put the line at (10, 20); with no points it stays at the
    // origin.
    return line.at(points.empty() ? Point{} : points.front()).filled(color);
}

Texture loadTexture(std::string_view path, Folder folder) {
    return world().textures.load(path, folder);
}

void decodeSoon(const Texture& texture) {
    if (texture) world().textures.decodeSoon(texture);
}

ReadAhead readSoon(const std::vector<std::string>& paths, Folder folder) {
    return world().textures.readSoon(paths, folder);
}

Size sizeOf(const Texture& texture) {
    return texture ? texture->size() : Size{};
}

std::size_t textureMemoryBytes() {
    return world().textures.memoryBytes();
}

void dropUnusedTextures() {
    world().textures.dropUnused();
}

void Sprite::setTexture(const Texture& texture) const {
    // A null texture leaves the present picture, and an object that is no sprite is not turned
    // into one.
    if (texture && textureOf(*this)) show(*objectOf(id()), texture);
}

std::string Sprite::path() const {
    const TextureData* texture = textureOf(*this);
    return texture ? texture->path() : std::string();
}

Sprite newSprite(Group parent, const Texture& texture) {
    // The texture is checked first, so a null one adds no empty object to the tree.
    return texture ? make<Sprite>(parent, [&](Object& object) { show(object, texture); }) : Sprite();
}

Sprite captureScreen(Group parent) {
    return capture(parent, stage(), true);
}

Sprite captureNode(Group parent, Node subject) {
    return capture(parent, subject, false);
}

std::string TextNode::text() const {
    const TextLayout* layout = bodyOf<TextLayout>(*this);
    return layout ? layout->text : std::string();
}

void TextNode::setText(std::string_view text) const {
    const TextLayout* layout = bodyOf<TextLayout>(*this);
    // The same text is not laid out again, so setting it at every frame costs little. `format`
    // gives a copy, which outlasts the layout being replaced.
    if (layout && layout->text != text) show(*objectOf(id()), text, format());
}

TextFormat TextNode::format() const {
    const TextLayout* layout = bodyOf<TextLayout>(*this);
    return layout ? layout->format : TextFormat{};
}

void TextNode::setFormat(const TextFormat& format) const {
    if (bodyOf<TextLayout>(*this)) show(*objectOf(id()), text(), format);
}

TextNode newTextNode(Group parent, std::string_view text, const TextFormat& format) {
    return make<TextNode>(parent, [&](Object& object) { show(object, text, format); });
}

Size measureText(std::string_view text, const TextFormat& format) {
    // The same layout as a text node's, so the size equals the box of a node made with this text
    // and format.
    return detail::layOut(text, format, world().fonts).size;
}

bool canDraw(std::string_view text, std::string_view font) {
    return world().fonts.covers(text, font);
}

void Mesh::setParts(std::vector<MeshPart> parts) const {
    if (bodyOf<std::vector<MeshPart>>(*this)) show(*objectOf(id()), std::move(parts));
}

Mesh newMesh(Group parent) {
    // The empty list marks the object as a mesh: without it `setParts` would find no parts to
    // replace and do nothing.
    return make<Mesh>(parent, [](Object& object) { show(object, std::vector<MeshPart>()); });
}

} // namespace torva
