#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <optional>
#include <string>

/// The earlier news ("おしらせ"): cards with category badges and "New" marks, the detail of one entry with pictures,
/// text and links, and the switch that keeps the window from opening by itself again that day.
namespace torva::old {

/// The saved record "infoCheck": the highest news number listed, the switch, and the day of the year it was pressed.
/// The home notice keeps other content under the same name, so a file that does not hold such a record counts as none.
struct NewsCheck {
    int id = 0;
    bool flag = false;
    std::string today;
};
[[nodiscard]] NewsCheck readNewsCheck();
void saveNewsCheck(const NewsCheck& check);
/// "%j" of the local date.
[[nodiscard]] std::string dayOfYear();

/// Whether the window opens by itself, and the record as that decision leaves it. Force opens it in any case.
[[nodiscard]] bool newsWindowOpens(NewsCheck& check, std::optional<bool> force, std::optional<int> newestNews,
                                   std::string_view today);

/// What one text line of an entry is.
enum class NewsLineKind { Image, Link, Plain };
[[nodiscard]] NewsLineKind newsLineKind(std::string_view line);

/// The badge picture of a category; empty for one outside 0 to 5.
[[nodiscard]] std::string newsBadge(int type);

struct NewsWindowOptions {
    std::optional<bool> force;     ///< Opens in any case when missing or true.
    std::function<void()> onClose; ///< Also runs in place of the window when it does not open.
    std::optional<int> openEntry;  ///< An entry to show at once.
    std::optional<int> newestNews; ///< The home data's newest news number.
};

/// Decides, then builds the window on `front_ui` once the list has come; gives true at once.
bool makeInfomationWindow(Owner scene, NewsWindowOptions options = {});

} // namespace torva::old
