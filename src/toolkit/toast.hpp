#pragma once

#include "platform/display.hpp"

namespace torva {

struct NoticeOptions {
    double fontSize = 10;
    double y = screen::middle().y;
};

/// The one toast line, above everything; a new one replaces the old.
Group makeNotice(std::string_view text, const NoticeOptions& options = {});
/// The older name of the toast.
void makeNoticeWindow(std::string_view message);

struct PaperNoticeOptions {
    Point position = screen::center;
    double time = 300;
};

/// The paper toast and its remover.
Group _makeNotice(std::string_view text, const PaperNoticeOptions& options = {});
void deleteNoticeWindow();

enum class InfoStyle { Message, Banner };

/// A toast that stands for two seconds in the row below those already shown, above everything; on the portrait screen
/// the rows rise from above the bottom menu, clear of the windows' titles under the head bar.
void newInfomation(std::string_view text, InfoStyle style = InfoStyle::Message);

} // namespace torva
