/*
 * Turns HTML into paragraphs of plain text with link ranges, and resolves a link against the
 * address of its page. The reader goes through the input once, front to back: `read` finds a
 * comment, a tag or text at `at_`, and the step it picks moves `at_` on. Text passes through
 * `withoutEntities`, `addText` and `append` into `paragraph_`, which block tags close and move
 * into `page_`. `target_` carries an open link from tag to tag, so that characters added meanwhile
 * are marked with it.
 */
#include "platform/native/page.hpp"

#include "base/strings.hpp"
#include "base/utf8.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <utility>

namespace torva::native {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::size_t maxPageBytes = 1U << 20U;
constexpr std::size_t maxCharacters = 30000;
constexpr std::string_view blanks = " \t\r\n";

constexpr std::string_view blockTags = " p div li ul ol dl dt dd tr table hr section article header footer nav main "
                                       "blockquote pre center form h1 h2 h3 h4 h5 h6 ";
constexpr std::string_view unseenTags = " script style title template ";

// The blanks around the name make it match a whole entry: `h` isn't found in ` h1 h2 `. A list
// must therefore begin and end with a blank.
bool isOneOf(std::string_view tags, const std::string& name) {
    return contains(tags, " " + name + " ");
}

// Changes ASCII letters alone and keeps the length, so a position found in the lower-case copy
// holds in the original too. `attribute` and `skipPast` rely on this.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return lower;
}

std::optional<char32_t> entityNamed(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, char32_t>, 8> named{{{"amp", U'&'},
                                                                          {"lt", U'<'},
                                                                          {"gt", U'>'},
                                                                          {"quot", U'"'},
                                                                          {"apos", U'\''},
                                                                          {"nbsp", U'\u00A0'},
                                                                          {"copy", U'©'},
                                                                          {"yen", U'¥'}}};
    for (const auto& [known, character] : named)
        if (name == known) return character;
    if (!name.starts_with('#')) return std::nullopt;
    const bool hex = name.starts_with("#x") || name.starts_with("#X");
    std::uint32_t code = 0;
    std::from_chars(name.data() + (hex ? 2 : 1), name.data() + name.size(), code, hex ? 16 : 10);
    // A number that can't be read or overflows leaves `code` at 0 and fails here, as control
    // characters and surrogates do: `#65` gives A, `#10` the replacement mark.
    const bool valid = code >= U' ' && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return valid ? code : utf8::replacementMark;
}

std::string withoutEntities(std::string_view text) {
    constexpr std::size_t longestEntity = 12;
    std::string plain;
    for (std::size_t index = 0; index < text.size(); ++index) {
        // The distance from `&` to `;`: 4 for `&amp;`, with the 3 characters between as the name.
        // Without a `;` in the 12 characters from the `&` on, or with an unknown name, the `&`
        // stays as text.
        const std::size_t length = text[index] == '&' ? text.substr(index, longestEntity).find(';') : npos;
        if (const auto character = length == npos ? std::nullopt : entityNamed(text.substr(index + 1, length - 1))) {
            plain += utf8::encode({&*character, 1});
            index += length;
        } else {
            plain += text[index];
        }
    }
    return plain;
}

std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    const std::string lower = lowerCase(tag);
    // Starts at 1 so that there is a character before the hit to look at. It must be a blank,
    // which rules out the `href` in `data-href`.
    for (std::size_t at = lower.find(name, 1); at != npos; at = lower.find(name, at + 1)) {
        std::string_view rest = trimmed(tag.substr(at + name.size()));
        if (blanks.find(tag[at - 1]) == npos || !rest.starts_with('=')) continue;
        rest = trimmed(rest.substr(1));
        const bool quoted = rest.starts_with('"') || rest.starts_with('\'');
        // Entities are replaced after the value is cut out, so a `&quot;` in it can't end it
        // early. Without a closing quote the value runs to the end of the tag.
        return withoutEntities(quoted ? rest.substr(1, rest.find(rest[0], 1) - 1)
                                      : rest.substr(0, rest.find_first_of(blanks)));
    }
    return std::nullopt;
}

class PageReader {
public:
    // `html_` is a view, so the caller's text must outlive the reader. It must also stay declared
    // before `lower_`, which is made from it.
    explicit PageReader(std::string_view html) : html_(html.substr(0, maxPageBytes)), lower_(lowerCase(html_)) {}

    std::vector<Paragraph> read() {
        while (at_ < html_.size() && characters_ < maxCharacters) {
            if (html_.substr(at_).starts_with("<!--"))
                skipPast("-->");
            else if (atTag())
                readTag();
            else
                readText();
        }
        endParagraph();
        return std::move(page_);
    }

private:
    [[nodiscard]] bool atTag() const {
        // At the last character this reads the string's terminating null, which starts no tag.
        const char next = lower_[at_ + 1];
        return html_[at_] == '<' && ((next >= 'a' && next <= 'z') || next == '/' || next == '!' || next == '?');
    }

    void skipPast(std::string_view end) {
        const std::size_t found = lower_.find(end, at_);
        at_ = found == npos ? html_.size() : found + end.size();
    }

    void readText() {
        // Searching from `at_ + 1` takes at least one character, so a `<` that starts no tag, as
        // in `a < b`, becomes text and the loop in `read` still advances.
        const std::size_t begin = std::exchange(at_, std::min(html_.find('<', at_ + 1), html_.size()));
        addText(withoutEntities(html_.substr(begin, at_ - begin)));
    }

    void readTag() {
        const std::size_t begin = at_ + 1;
        skipPast(">");
        std::string_view tag = html_.substr(begin, at_ - begin - 1);
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        const std::string name = lowerCase(tag.substr(0, tag.find_first_of(" \t\r\n/")));

        if (isOneOf(blockTags, name)) {
            endParagraph();
            // Set after `endParagraph`, which clears it. `hr` is the one block tag besides the
            // headings that has two letters and begins with `h`.
            paragraph_.heading = !closing && name.size() == 2 && name[0] == 'h' && name != "hr";
        }
        if (name == "a") target_ = closing ? std::nullopt : attribute(tag, "href");
        if (closing) return;
        if (name == "br") append(U'\n');
        if (name == "li") addText("・");
        if (name == "td" || name == "th") addText(" ");
        if (name == "img") addText(attribute(tag, "alt").value_or(""));
        if (isOneOf(unseenTags, name)) {
            // Without an end tag this skips the rest of the page.
            skipPast("</" + name);
            skipPast(">");
        }
    }

    void addText(std::string_view text) {
        for (const char32_t character : utf8::decode(text)) {
            // A run of blanks becomes one space, or nothing at the start of a paragraph or after a
            // line break. A no-break space counts as a letter here and stays.
            if (character > U' ')
                append(character);
            else if (!paragraph_.text.empty() && paragraph_.text.back() > U' ')
                append(U' ');
        }
    }

    void append(char32_t character) {
        if (++characters_ > maxCharacters) return;
        const std::size_t index = paragraph_.text.size();
        paragraph_.text += character;
        if (!target_) return;
        auto& links = paragraph_.links;
        // Lengthens the last link if it ends right here with the same target, otherwise starts an
        // empty one: characters 5 and 6 give {5, 6}, then {5, 7}. Links thus stay in order without
        // overlapping.
        if (links.empty() || links.back().end != index || links.back().target != *target_)
            links.push_back({index, index, *target_});
        ++links.back().end;
    }

    void endParagraph() {
        while (!paragraph_.text.empty() && paragraph_.text.back() <= U' ')
            paragraph_.text.pop_back();
        if (!paragraph_.text.empty()) page_.push_back(std::move(paragraph_));
        paragraph_ = {};
    }

    std::string_view html_;
    std::string lower_;
    std::size_t at_ = 0;
    std::size_t characters_ = 0;
    std::optional<std::string> target_;
    Paragraph paragraph_;
    std::vector<Paragraph> page_;
};

} // namespace

std::vector<Paragraph> readPage(std::string_view html) {
    return PageReader(html).read();
}

std::string resolveLink(const std::string& base, const std::string& link) {
    const std::size_t mark = link.find_first_of(":/?#");
    // A colon before any `/`, `?` or `#` ends a scheme: `mailto:x` is returned as it is, while
    // `/a:b` is resolved.
    if (mark != npos && link[mark] == ':') return link;
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // A URL set on a handle that already holds one is resolved against it, so the base must go in
    // before the link. If curl refuses a step, the link comes back unchanged.
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK ||
        curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return link;
    std::string resolved = text;
    curl_free(text);
    return resolved;
}

} // namespace torva::native
