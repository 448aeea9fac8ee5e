#include "core/device_identifier.hpp"

#include <gtest/gtest.h>

namespace torva {
namespace {

/// What our own writer makes, what it would never write, and what another client may have written.
TEST(DeviceIdentifier, BearsTheMarksOfDamageOnlyWhereNoWriterWouldHaveLeftThem) {
    const std::string own = "0A1B2C3D-4E5F-4A6B-8C7D-8E9F0A1B2C3D-1750000000";
    const struct {
        std::string identifier;
        bool damaged;
    } cases[] = {
        {own, false},
        {"u-1", false},                                     // another form, kept
        {"0a1b2c3d-4e5f-4a6b-8c7d-8e9f0a1b2c3d-17", false}, // a form of another platform
        {"", true},
        {own.substr(0, 20), true}, // cut short
        {own.substr(0, 37), true}, // cut before its time
        {own + " ", true},         // a space that the header drops
        {" " + own, true},
        {"u-1 ", true},
        {own + "x", true}, // more than the time at its end
        {own + "-2", true},
        {"u&1", true}, // a separator that the request drops
        {"u@1", true},
        {"u\n1", true}, // unreadable
        {"\xff" + own, true},
    };
    for (const auto& [identifier, damaged] : cases)
        EXPECT_EQ(isDamagedDeviceIdentifier(identifier), damaged) << "'" << identifier << "'";
}

} // namespace
} // namespace torva
