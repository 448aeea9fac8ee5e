/*
 * Turns particle XML into a flat Record of emitter parameters by scanning for tags, without
 * building a tree. parse goes from one '<' to the next, readTag pairs up the words of a tag's
 * attributes, and parameterName joins element and attribute into one key. The words are views into
 * the caller's text and must not outlive it.
 */
#include "toolkit/pex.hpp"

#include "base/numbers.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"

#include <algorithm>
#include <cctype>

namespace torva::pex {
namespace {

/// Takes the leading run of letters, digits and the extra characters off the text.
std::string_view takeWord(std::string_view& text, std::string_view extra) {
    const auto end = std::find_if_not(text.begin(), text.end(), [extra](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || extra.find(c) != std::string_view::npos;
    });
    const std::string_view word(text.begin(), end);
    text.remove_prefix(word.size());
    return word;
}

// From x="160.5" y="-8" come x, 160.5, y, -8, so names stand at even places and values at odd
// ones.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    while (!text.empty()) {
        // An empty word means a separator stands in front; dropping that one character is what
        // lets the loop advance.
        if (const auto word = takeWord(text, ".-"); word.empty())
            text.remove_prefix(1);
        else
            words.push_back(word);
    }
    return words;
}

std::string parameterName(std::string_view element, std::string_view attribute) {
    std::string name(element);
    if (attribute == "value") return name;
    // For example, startColor with red becomes startColorRed, while sourcePosition with x becomes
    // sourcePositionx.
    name += attribute;
    if (attribute != "x" && attribute != "y")
        name[element.size()] = static_cast<char>(std::toupper(static_cast<unsigned char>(attribute.front())));
    return name;
}

void readTag(std::string_view element, std::string_view attributes, Record& parameters) {
    if (element == "particleEmitterConfig") return;
    const auto words = wordsOf(attributes);
    for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
        const std::string_view attribute = words[i];
        if (element == "texture") {
            if (attribute == "name" && parameters["textureName"].absent()) parameters.set("textureName", words[i + 1]);
        } else if (const auto number = parseNumber(words[i + 1]); number && attribute != "data") {
            parameters.set(parameterName(element, attribute), *number);
        }
    }
}

} // namespace

Record parse(std::string_view xml, std::string_view textureFile) {
    Record parameters = Record::map();
    for (std::size_t open = xml.find('<'); open != std::string_view::npos; open = xml.find('<')) {
        xml.remove_prefix(open + 1);
        const std::string_view element = takeWord(xml, ":");
        // Closing tags, declarations and comments begin with a character that belongs to no word,
        // so they are passed over.
        if (element.empty()) continue;
        const std::size_t close = xml.find('>');
        if (close == std::string_view::npos) break;
        readTag(element, xml.substr(0, close), parameters);
        xml.remove_prefix(close);
    }
    // A life span of 0 becomes 1 before it is copied, so that both spellings agree.
    if (parameters["particleLifeSpan"].is(0)) parameters.set("particleLifeSpan", 1);
    parameters.set("particleLifespan", parameters["particleLifeSpan"]);
    parameters.set("textureFileName", textureFile.empty() ? parameters["textureName"] : Record(textureFile));
    return parameters;
}

Record load(std::string_view path, std::string_view textureFile) {
    // A missing file gives an absent Record, whereas parse returns a map even for empty text.
    if (const auto xml = files::read(path, Folder::Resources)) return parse(*xml, textureFile);
    print("particle file not found: " + std::string(path));
    files::reportMissing(path);
    return {};
}

} // namespace torva::pex
