#pragma once

#include "toolkit/layout.hpp"
#include "toolkit/text.hpp"

namespace torva::search {

/// The fever's gauge, and all that marks a running fever: the countdown, the veil, the particles, the racing dials.
class FeverView {
public:
    /// `layout` is whichever the scene shows at the time.
    FeverView(Group feverLayer, const Layout& layout);

    /// Draws the gauge as `USER_DATA` has it, or during a fever the countdown in its place.
    void feverGauge();
    void hideGauge() const { groupDisplay_.setAlpha(0); }
    void showCountdown(double secondsLeft);

    /// Puts the fever's effects up, or takes them down.
    void feverDisplay(bool on);
    /// Sets the stage's dials turning at the pace of a fever, or at their usual one.
    void spinDials(bool racing) const;

    /// The particles stand right above the stage's background, and between two events above everything.
    void placeParticles() const { layout_.group("BGGroup").insert(feverEmi_); }
    void liftParticles() const { feverDisplayGroupEmi_.insert(feverEmi_); }

    [[nodiscard]] Group gaugeGroup() const { return groupDisplay_; }
    [[nodiscard]] Group displayGroup() const { return feverDisplayGroup_; }

private:
    void addEffects();
    void moveMedallion(bool raised) const;

    const Layout& layout_;
    Group feverDisplayGroup_;
    Group groupDisplay_;
    Group feverDisplayGroupEmi_;
    Node feverEmi_;
    Text feverTimeText_;
    std::string countdown_;
};

} // namespace torva::search
