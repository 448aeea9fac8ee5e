#pragma once

/// The earlier window for entering another player's invite code, with a list of candidates whose codes can be taken
/// into the box with one press. A typed code that holds "&" or "@" is refused before anything is sent.
namespace torva::old {

void makeCodeInputView();

} // namespace torva::old
