#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

namespace torva::old::battle {

class StageHubScene;

/// An event's shop: its goods for the event's points, each with the purchases left, and locked ones with why.
class EventShopPage {
public:
    EventShopPage(StageHubScene& hub, Group page, Record eventNo, Record pointNo)
        : hub_(hub), page_(page), eventNo_(std::move(eventNo)), pointNo_(std::move(pointNo)) {}
    void build();

private:
    void addHead();
    void addGoods();
    void addCell(Group rows, const Record& goods, int index);
    void pressGoods(Record goods);
    void buy(Record goods, int count, Node popup);
    void rebuild();

    StageHubScene& hub_;
    Group page_;
    Record eventNo_;
    Record pointNo_;
};

} // namespace torva::old::battle
