#pragma once

#include "core/scene.hpp"
#include "platform/text_field.hpp"

namespace torva::title {

/// A first run that a link from the server can open: the prologue's text, the tower, and the question for a name.
class PrologueScene : public Scene {
public:
    void init(const Record& post) override;
    void touch(const TouchEvent& event) override;
    void final() override;

private:
    void addPage();
    void awaitTouch() const;
    void showTower() const;
    void addNameEntry();
    void submitName() const;

    Group tower_;
    Group page_;
    Group entry_;
    TextField field_;
};

} // namespace torva::title
