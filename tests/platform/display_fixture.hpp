/*
 * Gives display tests a runtime of their own over a scratch folder, with helpers that advance
 * frames, send touches and make pictures on the fly. Time moves by step alone, from a fixed start,
 * so results repeat.
 */
#pragma once

#include "base/disk.hpp"
#include "platform/display.hpp"
#include "platform/runtime.hpp"
#include "platform/tree/bitmap.hpp"

#include <gmock/gmock.h>

namespace torva {

/// A fresh run on the virtual clock, with an empty resources folder.
class DisplayFixture : public testing::Test {
protected:
    void step(int frames = 1) {
        while (frames-- > 0)
            runtime.step();
    }

    // Both phases are sent without a step between them, so no frame passes during the tap.
    void tap(Point point) {
        runtime.touch(TouchPhase::Began, point);
        runtime.touch(TouchPhase::Ended, point);
    }

    static std::string png(int width, int height, const std::function<Color(int x, int y)>& colorAt) {
        detail::Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color color = colorAt(x, y);
                std::uint8_t* byte = bitmap.at(x, y);
                // Colour is multiplied by alpha before rounding: white at alpha 0.5 gives 127.5
                // and so 128 in all four bytes. Levels must lie within 0 to 1, or the cast wraps.
                for (const double level : {color.r * color.a, color.g * color.a, color.b * color.a, color.a})
                    *byte++ = static_cast<std::uint8_t>(std::lround(level * 255));
            }
        }
        return *detail::encodeImage(bitmap, detail::ImageFormat::Png);
    }

    static Texture picture(const std::string& name, const std::string& file) {
        EXPECT_TRUE(files::write(name, Folder::Documents, file));
        return loadTexture(name, Folder::Documents);
    }

    /// A mask of 40 by 40 that is open on the left.
    static std::string leftHalfMask() {
        picture("half.png", png(40, 40, [](int x, int) { return x < 20 ? white : black; }));
        return "half.png";
    }

    // Must stay above runtime, which takes its paths from it and is destroyed first.
    disk::ScratchFolder folder;
    Runtime runtime{{.resources = folder.path() / "resources", .data = folder.path(), .virtualTime = 1'600'000'000}};
};

} // namespace torva
