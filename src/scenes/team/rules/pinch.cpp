#include "scenes/team/rules/pinch.hpp"

#include <algorithm>

namespace torva::team {

bool Pinch::land(Point finger) {
    const bool wasPinching = startDistance_ > 0;
    if (!wasPinching) startDistance_ = distanceToAnother(finger, finger);
    if (std::ranges::find(touches_, finger, &Touch::finger) == touches_.end()) touches_.push_back({finger, finger});
    return !wasPinching && startDistance_ > 0;
}

std::optional<double> Pinch::move(Point finger, Point position) {
    const auto touch = std::ranges::find(touches_, finger, &Touch::finger);
    if (touch == touches_.end()) return std::nullopt;
    touch->position = position;
    const double apart = distanceToAnother(finger, position);
    if (startDistance_ <= 0 || apart <= 0) return std::nullopt;
    return apart / startDistance_;
}

void Pinch::lift(Point finger) {
    std::erase_if(touches_, [finger](const Touch& touch) { return touch.finger == finger; });
    startDistance_ = 0;
}

double Pinch::distanceToAnother(Point finger, Point position) const {
    for (const Touch& touch : touches_)
        if (touch.finger != finger) return distance(touch.position, position);
    return 0;
}

} // namespace torva::team
