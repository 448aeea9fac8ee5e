#pragma once

#include "platform/runtime.hpp"

#include <gtest/gtest.h>

namespace torva::old::growth {

/// The run that the game's state belongs to, without a game.
class GrowthRules : public testing::Test {
protected:
    Runtime runtime{RuntimeOptions{}};
};

} // namespace torva::old::growth
