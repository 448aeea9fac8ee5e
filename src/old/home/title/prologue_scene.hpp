#pragma once

#include "core/scene.hpp"
#include "platform/text_field.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <vector>

namespace torva::old::home {

/// A new earlier account's first scene: the opening lines and the name entry. The name is sent with 4003, the
/// tutorial state becomes 1 with 4005, the tutorial's files are brought up to date, and the earlier home takes over.
class PrologueScene : public Scene {
public:
    void init(const Record& post) override;
    void touch(const TouchEvent& event) override;
    void final() override;

private:
    void addOpening();
    /// Brings every opening line still fading in to the full; false when they all stood whole already.
    bool showLinesWhole();
    void addNameEntry();
    void submitName();
    [[nodiscard]] NoticeOptions belowTheEntry() const;
    void startTutorial();

    Group opening_;
    std::vector<Text> lines_;
    Group entry_;
    TextField field_;
    bool sending_ = false;
};

} // namespace torva::old::home
