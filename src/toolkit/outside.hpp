#pragma once

#include "platform/node.hpp"

/// What leaves the game: links, shared messages and saved pictures.
namespace torva {

/// Asks, and then opens the address in the browser. Only http and https addresses are opened.
void openURL(std::string_view url);

/// Opens the share sheet with the message, the game's hashtag and its store link.
void showPopupSocial(std::string_view message = "みんなで冒険しよう！");

void screenshot(Node subject, std::string_view name = "screenshot.jpg", Folder folder = Folder::Documents);

} // namespace torva
