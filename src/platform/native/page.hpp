#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torva::native {

/// The characters of a paragraph from `begin` up to `end`, and where they lead.
struct Link {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string target;
};

struct Paragraph {
    std::u32string text;
    std::vector<Link> links;
    bool heading = false;
};

/// The text and the links of an HTML page, however ill-formed. A very long page is cut short.
[[nodiscard]] std::vector<Paragraph> readPage(std::string_view html);

/// The address that a link means on the page at `base`.
[[nodiscard]] std::string resolveLink(const std::string& base, const std::string& link);

} // namespace torva::native
