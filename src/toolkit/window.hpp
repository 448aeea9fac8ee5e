#pragma once

#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

/// The framed window and the plates that go with it.
namespace torva {

struct WindowOptions {
    Point center; ///< Of the frame inside its group, which itself stands at the parent's origin.
    double width = screen::width - 30;
    double height = 150;
    int style = 1;
    bool resizesBase = false; ///< Without it, `setSize` leaves a frame with nothing behind it.
};

/// A frame of nine pieces: a base, four corners and four edges.
class GeneralWindow : public Chainable<GeneralWindow, Group> {
public:
    using Chainable::Chainable;

    /// Lays the frame around a new inner area.
    void setSize(double width, double height) const;
    /// Fades the frame alone, not what the caller has put into the group.
    void setFrameAlpha(double alpha) const;
};

GeneralWindow makeGeneralWindow(Group parent, const WindowOptions& options = {});

struct InfoWakuOptions {
    double height = 12;
    Color fill = black;
    bool stems = true;
};

/// A small label frame on two stems.
class InfoWaku : public Chainable<InfoWaku, Group> {
public:
    using Chainable::Chainable;

    /// Of the frame, without its stems.
    [[nodiscard]] double getHeight() const;
    void setStrokeColor(Color color) const;
};

InfoWaku makeInfoWaku(Group parent, double width, const InfoWakuOptions& options = {});

/// The earlier generation's name for the screen that is up; the title of a plate that is given none.
[[nodiscard]] std::string& BUTTONCASE();

/// A screen's title plate, which slides in at the left edge: the art of that name, or else the name on a blank plate.
Group setTitle(Group parent, std::string_view name = {}, std::string_view baseSuffix = {}, double slideTime = 300);

class WindowTitle : public Chainable<WindowTitle, Group> {
public:
    using Chainable::Chainable;

    [[nodiscard]] Image img() const;
    /// Veils plate and text in grey.
    void changeEffect() const;
};

WindowTitle setWindowTitle(Group parent, std::string_view text, std::string_view styleSuffix = {});

} // namespace torva
