/*
 * Checks text byte by byte against ASCII classes and fills the words "name" and "par" in
 * descriptions.
 */
#include "old/common/text_utilities.hpp"

#include "base/strings.hpp"
#include "old/common/data/chara_data.hpp"

namespace torva::old {
namespace {

bool isDigit(unsigned char byte) {
    return byte >= '0' && byte <= '9';
}

bool isLetter(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

// Stops at the first byte refused and returns it; empty text passes.
template <class Allowed>
ByteCheck checkBytes(std::string_view text, Allowed allowed) {
    for (const char byte : text)
        if (!allowed(static_cast<unsigned char>(byte))) return {std::string(1, byte)};
    return {};
}

} // namespace

ByteCheck isHanAlpha(std::string_view text) {
    return checkBytes(text, [](unsigned char byte) { return isDigit(byte) || isLetter(byte); });
}

// Accepts digits only; letters pass in `isHanAlpha`.
ByteCheck isHanAlphaNum(std::string_view text) {
    return checkBytes(text, isDigit);
}

// A field that is absent leaves its word as it stands; a `par` of 15 turns "par" into "15%".
std::string dis_gsub(const Record& record, std::string_view text) {
    std::string filled(text);
    if (record["chara"].present()) filled = replaceAll(filled, "name", getCharaData(record["chara"])["name"].text());
    if (record["par"].present()) filled = replaceAll(filled, "par", record["par"].text() + "%");
    return filled;
}

} // namespace torva::old
