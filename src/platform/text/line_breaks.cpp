#include "platform/text/line_breaks.hpp"

#include <string_view>

namespace torva::detail {
namespace {

constexpr std::u32string_view neverFirst = U" 、。，．・：；？！ー～〜…‥々ゝゞヽヾ）］｝」』】〕〉》’”％"
                                           U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)]}%｡､｣\u3099\u309A";
constexpr std::u32string_view neverLast = U"（［｛「『【〔〈《‘“([{｢";

bool isIn(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

bool isWrittenWithoutSpaces(char32_t character) {
    return character >= U'\u2190';
}

} // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    if (isIn(neverFirst, after) || isIn(neverLast, before)) return false;
    return before == U' ' || before == U'-' || isWrittenWithoutSpaces(before) || isWrittenWithoutSpaces(after);
}

} // namespace torva::detail
