#pragma once

#include "core/reply.hpp"

/// The exploration's share of `USER_DATA`, and the things that it names.
namespace torva::search {

[[nodiscard]] int searchPoints();
void takeSearchPoints(const Reply& reply);

[[nodiscard]] bool inFever();
/// The gauge is empty both when a fever begins and when it ends.
void setFever(bool on);
/// From 0 to 100.
[[nodiscard]] double feverCharge();
void takeFeverCharge(const Reply& reply);

struct Monster {
    std::string name;
    std::string image;
};

[[nodiscard]] Monster monsterOf(int no);
[[nodiscard]] std::string fairyName(int no);
/// The row of `item_master`, or else of `gem_master`.
[[nodiscard]] Record itemOrGem(int no);
[[nodiscard]] bool isItem(int no);

} // namespace torva::search
