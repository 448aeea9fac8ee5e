#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

namespace torva::native {

/// The characters from `begin` up to `end`.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Measures and wraps text of one size by character, for views that must know where each character stands.
class Ruler {
public:
    explicit Ruler(double fontSize) : fontSize_(fontSize) {}

    [[nodiscard]] double lineHeight() const { return fontSize_ * 1.4; }
    /// With any spaces at its end.
    [[nodiscard]] double width(std::u32string_view text) const;
    /// The number of characters before the gap that is nearest to `x`.
    [[nodiscard]] std::size_t gapNearest(std::u32string_view text, double x);
    /// At least one line. Line breaks belong to none.
    [[nodiscard]] std::vector<Line> wrap(std::u32string_view text, double width);

private:
    double advance(char32_t character);
    static std::size_t lastBreak(std::u32string_view text, std::size_t begin, std::size_t overflowing);

    double fontSize_;
    std::unordered_map<char32_t, double> advances_;
};

} // namespace torva::native
