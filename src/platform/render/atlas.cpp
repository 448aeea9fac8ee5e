#include "platform/render/atlas.hpp"

#include <algorithm>
#include <cstring>

namespace torva::detail {
namespace {

// Just short of powers of two, whose rows would all compete for the same lines of a processor's cache.
constexpr int firstSide = 2032;
constexpr int fullSide = 4080;

constexpr double longestSide = 1200;
constexpr double largestArea = 400 * 400;

/// Repeats the outermost pixels, so that filtering at an edge does not reach the neighbour.
Bitmap withBorder(const Bitmap& bitmap) {
    Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        std::memcpy(bordered.at(0, y), bitmap.at(0, row), Bitmap::channels);
        std::memcpy(bordered.at(1, y), bitmap.at(0, row), static_cast<std::size_t>(bitmap.width) * Bitmap::channels);
        std::memcpy(bordered.at(bitmap.width + 1, y), bitmap.at(bitmap.width - 1, row), Bitmap::channels);
    }
    return bordered;
}

} // namespace

Atlas::Atlas(Action beforeRenewal) : beforeRenewal_(std::move(beforeRenewal)) {
    renew(firstSide);
}

bool Atlas::suits(Size size) {
    return std::max(size.width, size.height) <= longestSide && size.width * size.height <= largestArea;
}

Atlas::Entry Atlas::add(const Bitmap& bitmap) {
    const Bitmap bordered = withBorder(bitmap);
    Shelf* shelf = shelfFor(bordered.width, bordered.height);
    if (!shelf) {
        beforeRenewal_();
        // The large one holds 66 MB for as long as it stands, so it is only for a frame that fills most of the small
        // one by itself; an atlas that has filled over many frames starts small again.
        const double area = static_cast<double>(texture_->width()) * texture_->height();
        renew(frameArea_ * 2 > area ? fullSide : firstSide);
        shelf = shelfFor(bordered.width, bordered.height);
    }
    frameArea_ += static_cast<double>(bordered.width) * bordered.height;
    const int left = std::exchange(shelf->used, shelf->used + bordered.width);
    texture_->write(left, shelf->top, bordered);

    const double side = texture_->width();
    const Bounds uv{(left + 1) / side, (shelf->top + 1) / side, (left + 1 + bitmap.width) / side,
                    (shelf->top + 1 + bitmap.height) / side};
    return {{texture_->name(), uv}, edition_};
}

void Atlas::renew(int side) {
    if (!texture_ || texture_->width() != side) texture_.emplace(side, side);
    shelves_.clear();
    ++edition_;

    Bitmap point(1, 1);
    std::fill(point.bytes.begin(), point.bytes.end(), 255);
    white_ = add(point).patch;
    white_.uv = Bounds::around(white_.uv.center(), {});
}

Atlas::Shelf* Atlas::shelfFor(int width, int height) {
    // Heights come in steps, so that pictures of about one size share a shelf.
    const int step = height <= 64 ? 8 : 32;
    height = (height + step - 1) / step * step;
    for (Shelf& shelf : shelves_)
        if (shelf.height == height && shelf.used + width <= texture_->width()) return &shelf;
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    return top + height <= texture_->height() ? &shelves_.emplace_back(Shelf{.top = top, .height = height}) : nullptr;
}

} // namespace torva::detail
