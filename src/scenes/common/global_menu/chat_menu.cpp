/*
 * Keeps at most one chat bar on the screen, built from the server's answer and moved or removed by
 * `makeChatMenu`. The bar holds the chat log, which a timer refreshes by polling. Choosing a
 * channel, receiving news and changes made in the window all lead to `showPreview`, which draws
 * the chosen channel's newest message from the log. The menu's lifetime bounds both the requests
 * and the timer.
 */
#include "scenes/common/global_menu/chat_menu.hpp"

#include "core/layers.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/chat_window.hpp"
#include "scenes/common/global_menu/menu_requests.hpp"
#include "scenes/common/global_menu/player_display.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

// Used when the reply's `reload_time` is zero or negative; the timer then runs every 60000 ms.
constexpr double defaultPollSeconds = 60;

struct ChatMenu {
    Group chatMenuGroup;
    /// Owns the polling and the requests under way, from one `Set` until the next or `Del`.
    Lifetime wanted;
};

class ChatBar {
public:
    ChatBar(Group root, Owner wanted, const Record& opening) : root_(root), wanted_(std::move(wanted)), log_(opening) {}

    void open(ChatChannel channel, double pollSeconds) {
        const Group bar = newGroup(root_).at(screen::centerX - 80, screen::height - 33);
        elements_ = loadPrefabData(bar, "chat");
        preview_ = newGroup(elements_.rootGroup()).at(0, 1);
        // The log must be filled by now: whether there is a guild list decides on the button.
        elements_["guild"].setVisible(log_.has(ChatChannel::Guild));
        for (const ChatChannelKeys& keys : chatChannels)
            Push(elements_[keys.button], [this, chosen = keys.channel] { select(chosen); });
        Push(elements_["write"], [this] { openWindow(); });
        tween::from(bar, {.time = 500, .y = bar.y() + 100, .easing = Easing::OutExpo});

        // Draws the first preview from the opening reply, without waiting for the first poll.
        select(channel);
        every(wanted_, 1000 * (pollSeconds > 0 ? pollSeconds : defaultPollSeconds), [this] { poll(); });
    }

private:
    void select(ChatChannel channel) {
        channel_ = channel;
        for (const ChatChannelKeys& keys : chatChannels) {
            const Image button = elements_.image(keys.button);
            // The chosen channel's button takes no touches, so a channel cannot be chosen twice in
            // a row.
            setTouchFlag(button, keys.channel != channel);
            if (keys.channel == channel)
                button.resetEffect();
            else
                button.changeEffect();
        }
        showPreview();
    }

    // Works from the log and `channel_` alone, so any caller may use it after changing either. An
    // empty channel leaves the preview blank.
    void showPreview() const {
        preview_.removeChildren();
        const Record message = log_.newest(channel_);
        if (message.absent()) return;

        const ChatMessageKind kind = chatMessageKind(message);
        const bool system = kind == ChatMessageKind::System;
        if (system)
            setImage(preview_, "image/ui/admin_icon.png").sized(40, 40).at(-175, 5);
        else
            roundCommanderIcon(newCommanderIcon(preview_, message["user_data"], 40).at(-180, 3), 1.3);

        // A system message is cyan throughout. A highlighted one has orange text under a white
        // name, and a plain one is white.
        const Color nameColor = system ? chatCyan : white;
        const Color textColor = kind == ChatMessageKind::Highlighted ? chatOrange : nameColor;
        const std::string name = system ? log_.systemName() : message["user_data"]["name"].text();
        newChatText(preview_, name, 8, nameColor).anchored(anchor::left).at(-145, -10);
        newChatText(preview_, chatMessageText(message), 8, textColor, {250, 29}).anchored(anchor::topLeft).at(-145, -2);
        newChatText(preview_, chatMessageTime(message), 7, white).anchored(anchor::bottomRight).at(105, -6);
    }

    void openWindow() {
        window_ = newGroup(layers().now_front);
        // The window works on this bar's log by reference, and on the channel chosen at this
        // moment. Its callback redraws the preview after a message was sent or deleted.
        window_.attach<ChatWindow>(window_, wanted_, log_, channel_, [this] { showPreview(); }).open();
        // The window stands on another layer and would outlive the bar, leaving it with a
        // reference to a log that is gone. The bar's removal therefore removes it too.
        root_.onRemove([window = window_] { window.remove(); });
    }

    void poll() {
        if (!log_.has(ChatChannel::World)) return;
        pollChat(wanted_, log_, [this](const Reply& reply) {
            if (!reply.ok()) return;
            const std::optional<int> news = log_.takePoll(reply.data(), channel_);
            // Other channels' lists may have been stored even so, but nothing that is on show has
            // changed.
            if (!news) return;
            // `window_` may be unset or already closed, so the window is looked up anew at each
            // poll.
            if (auto* window = window_.attached<ChatWindow>()) window->showMessages(*news);
            showPreview();
        });
    }

    Group root_;
    Owner wanted_;
    ChatLog log_;
    ChatChannel channel_ = ChatChannel::Log;
    Layout elements_;
    Group preview_;
    Group window_;
};

// Renewing first drops a request still under way, so two quick `Set` calls do not build two bars.
// The old bar is removed only when a good answer arrives, just before its successor is built.
void askAndBuild(ChatMenu& menu, ChatChannel channel) {
    menu.wanted.renew();
    requestChat(menu.wanted, [&menu, channel](const Reply& reply) {
        if (!reply.ok()) return;
        menu.chatMenuGroup.remove();
        const Group root = menu.chatMenuGroup = newGroup(layers().front_ui).named("chatMenuGroup");
        tween::protect(root);
        root.attach<ChatBar>(root, menu.wanted, reply.data()).open(channel, reply["reload_time"].number());
    });
}

} // namespace

void makeChatMenu(ChatMode mode, ChatPlace place) {
    ChatMenu& menu = perRun<ChatMenu>();
    switch (mode) {
    case ChatMode::Set: askAndBuild(menu, place == ChatPlace::Guild ? ChatChannel::Guild : ChatChannel::Log); break;
    case ChatMode::Del:
        // The lifetime ends first, so that a late answer cannot build the bar again after its
        // removal.
        menu.wanted.end();
        menu.chatMenuGroup.remove();
        break;
    // The bar stands 33 above the screen's bottom, so moving its group down by 100 puts it 67
    // below the edge. The bar and its log stay alive, and `Show` only moves the group back to 0.
    case ChatMode::Hide: tween::to(menu.chatMenuGroup, {.time = 100, .y = 100}); break;
    case ChatMode::Show: tween::to(menu.chatMenuGroup, {.time = 100, .y = 0}); break;
    }
}

} // namespace torva
