/*
 * Checks the base helpers at their edges: numbers, strings, UTF-8, dates, random draws, transforms
 * and files. The tests share no state.
 */
#include "base/calendar.hpp"
#include "base/disk.hpp"
#include "base/geometry.hpp"
#include "base/numbers.hpp"
#include "base/random.hpp"
#include "base/strings.hpp"
#include "base/utf8.hpp"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace torva {
namespace {

TEST(Numbers, OnlyWholeFiniteTextsParseAndIntegersStayInRange) {
    EXPECT_EQ(parseNumber(" +1.5e2\n"), 150);
    for (const char* text : {"", "1x", "nan", "inf", "1e999", "+-1"})
        EXPECT_FALSE(parseNumber(text)) << text;
    // Rounding goes down, not toward zero. NaN gives 0 and 1e30 is clamped, since a plain cast of
    // either would be undefined behaviour.
    EXPECT_EQ(floorToInt(-0.5), -1);
    EXPECT_EQ(floorToInt(std::nan("")), 0);
    EXPECT_EQ(floorToInt64(1e30), INT64_MAX);
    EXPECT_EQ(formatNumber(-0.0), "0");
}

TEST(Strings, ExplodeKeepsEmptyPieces) {
    EXPECT_THAT(explode(",", ",a,"), testing::ElementsAre("", "a", ""));
    EXPECT_THAT(explode("", "ab"), testing::ElementsAre("ab"));
    // The replacement is not searched again; otherwise an "a" that becomes "aa" would never come
    // to an end.
    EXPECT_EQ(replaceAll("aXa", "a", "aa"), "aaXaa");
}

TEST(Utf8, EveryBadByteIsOneReplacementMark) {
    EXPECT_EQ(utf8::encode(utf8::decode("aéア😀")), "aéア😀");
    EXPECT_EQ(utf8::slice("aéア😀", 2, 9), "ア😀");
    // There is one mark for each byte, so the four-byte text gives four marks.
    for (const std::string_view bad : {"\x80", "\xE3\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(utf8::isValid(bad));
        EXPECT_EQ(utf8::decode(bad), std::u32string(bad.size(), utf8::replacementMark));
    }
}

TEST(Calendar, ReadsWhatItWrites) {
    const Timestamp time = parseTime("2020/01/31 09:30:05").value();
    EXPECT_EQ(formatTime(time), "2020-01-31 09:30:05");
    EXPECT_EQ(toLocalTime(time).weekday, 5);
    EXPECT_EQ(parseTime("2020-01-31"), startOfDay(time));
    EXPECT_FALSE(parseTime("2020-13-01") || parseTime("soon"));
    EXPECT_EQ(toLocalTime(INT64_MAX).year, 9999);
}

TEST(Random, RepeatsFromASeedAndReachesBothEnds) {
    Random one(7), other(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        // This range holds 2^32 values, more than an int can count.
        ASSERT_EQ(one.between(INT_MIN, INT_MAX), other.between(INT_MIN, INT_MAX));
        seen.insert(Random(i).between(-1, 1));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

TEST(Geometry, ATransformTurnsClockwiseAndInverts) {
    const Transform transform = Transform::of({10, 20}, 90, 2, -3);
    // The point (1, 0) is scaled to (2, 0), turned to (0, 2) and moved by (10, 20) to (10, 22).
    EXPECT_NEAR(distance(transform.apply(Point{1, 0}), {10, 22}), 0, 1e-9);
    EXPECT_NEAR(distance((*transform.inverse() * transform).apply(Point{4, 5}), {4, 5}), 0, 1e-9);
    // A scale of 0 flattens the plane, so there is nothing to turn back.
    EXPECT_FALSE(Transform::of({}, 0, 0, 1).inverse());
}

TEST(Disk, ReplacesWholeFilesAndKeepsNamesInsideTheirFolder) {
    const disk::ScratchFolder folder;
    // The second text is shorter, so remains of the first would show.
    ASSERT_TRUE(disk::replace(folder.path() / "a", "a longer text") && disk::replace(folder.path() / "a", "new"));
    EXPECT_EQ(disk::read(folder.path() / "a"), "new");
    ASSERT_TRUE(disk::replace(folder.path() / "a", ""));
    EXPECT_EQ(disk::read(folder.path() / "a"), "");
    EXPECT_FALSE(disk::read(folder.path()) || disk::replace(folder.path() / "no/folder", ""));
    // A step up is accepted as long as the path ends inside the folder; "a/../../x" climbs out of
    // it.
    EXPECT_EQ(disk::inside("/data", "a/../b.png"), "/data/b.png");
    for (const char* name : {"../x", "a/../../x", "/etc/x"})
        EXPECT_FALSE(disk::inside("/data", name)) << name;
}

} // namespace
} // namespace torva
