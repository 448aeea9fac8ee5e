#pragma once

#include "platform/display.hpp"
#include "toolkit/movieclip.hpp"

namespace torva::system_views {

/// The band and the two animations of the loading indicator. They wait a moment, so that a quick reply shows nothing.
class LoadingAnimation {
public:
    void start();
    void stop();

private:
    void build();
    void restore() const;
    void playCycle();
    void darkenBand(double share) const;

    Group loading_;
    Shape band_;
    Anim words_;
    Anim underline_;
    Lifetime run_;
};

} // namespace torva::system_views
