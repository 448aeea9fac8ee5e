#pragma once

#include "scenes/common/global_menu/chat_log.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"

namespace torva {

inline constexpr Color chatOrange = rgb(255, 165, 0);
inline constexpr Color chatCyan = rgb(0, 255, 255);

/// What players have written stands in the device's standard font.
Text newChatText(Group parent, std::string_view text, double size, Color color, Size box = {});

/// One channel's messages, with a line to write in. The chat bar owns the log, and takes the window with it.
class ChatWindow {
public:
    /// `bar` owns the requests; `onChange` runs when one of them has changed the log.
    ChatWindow(Group root, Owner bar, ChatLog& log, ChatChannel channel, Action onChange)
        : root_(root), bar_(std::move(bar)), log_(log), channel_(channel), onChange_(std::move(onChange)) {}

    void open();
    /// Follows to the newest message, unless the player is reading older ones.
    void showMessages(int newCount = 0);

private:
    void close() const;
    void addInputLine(double y);
    void edit();
    void setDraft(std::string text);
    void sendDraft();

    void addRow(Group row, const Record& message);
    void addMarker();
    void askToDelete(const Record& id);

    Group root_;
    Owner bar_;
    ChatLog& log_;
    ChatChannel channel_;
    Action onChange_;

    std::string draft_;
    Text draftText_;
    Group list_;
    ScrollView view_;
    Group marker_;
    std::optional<double> contentHeight_;
};

} // namespace torva
