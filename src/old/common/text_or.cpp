/*
 * Looks a text up by number and falls back to the caller's wording, filling its numbered marks
 * itself.
 */
#include "old/common/text_or.hpp"

#include "core/text_table.hpp"

namespace torva::old {

std::string textOr(int id, std::string_view fallback, const std::vector<Record>& parameters) {
    std::string text = getTextData(id, parameters);
    if (!text.empty()) return text;
    text = std::string(fallback);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string mark = "{" + std::to_string(i + 1) + "}";
        // The search resumes behind the inserted text, so a parameter that contains its own mark
        // cannot loop forever.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), parameters[i].text()), at += parameters[i].text().size();
    }
    return text;
}

} // namespace torva::old
