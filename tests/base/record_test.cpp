/*
 * Pins down how a Record reads, prints, compares, shares and renumbers its values. Absence is a
 * state of its own, which bad JSON, null and missing keys all lead to, and looking further into it
 * stays absent.
 */
#include "base/record.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace torva {
namespace {

TEST(Record, ReadsLooselyAndKeepsAbsentFalseAndZeroApart) {
    const Record reply = Record::parse(R"({"n":"7","zero":0,"no":false,"null":null,"big":1e300,"list":[5,null,6]})");
    EXPECT_EQ(reply["n"].integer(), 7);
    EXPECT_TRUE(reply["zero"].isSet());
    EXPECT_TRUE(reply["no"].present() && !reply["no"].isSet());
    EXPECT_TRUE(reply["null"]["further"][3].absent());
    EXPECT_FALSE(reply["missing"].is(0));
    // A number beyond the range of int is clamped, not wrapped.
    EXPECT_EQ(reply["big"].integer(), std::numeric_limits<int>::max());
    // Lists count from 1, and a text key works if it is written as the number would be: "3" finds
    // the third value, "03" nothing.
    EXPECT_EQ(reply["list"]["3"].text(), "6");
    EXPECT_TRUE(reply["list"][0].absent() && reply["list"]["03"].absent());
}

TEST(Record, PrintsWhatItParsed) {
    const std::string json = R"({"z":[1,-2.5,0.1,1700000000123,true,null],"a":{"":"アイ\n\"\u0000"},"e":[],"m":{}})";
    EXPECT_EQ(Record::parse(json).json(), json);
    EXPECT_EQ(Record::parse(Record::parse(json).prettyJson()), Record::parse(json));
    // A repeated key keeps its first place and takes its last value.
    EXPECT_EQ(Record::parse(R"({"a":1,"b":2,"a":3})").json(), R"({"a":3,"b":2})");
    EXPECT_EQ(Record::parse(" 12 ").integer(), 12);
    EXPECT_EQ(Record::list({std::numeric_limits<double>::infinity()}).json(), "[null]");
}

TEST(Record, BadJsonIsAbsent) {
    // The closed form of the deep text is well-formed, so there it is the depth alone that is
    // refused.
    const std::string deep(100'000, '[');
    for (const std::string& json : {std::string(), std::string("{\"a\":[1,"), std::string("<html>"), std::string("{}x"),
                                    std::string("{}\0x", 4), std::string("[1e999]"), std::string("[1e-99999999999]"),
                                    std::string("\"\\uD800\""), deep, deep + std::string(100'000, ']')})
        EXPECT_TRUE(Record::parse(json).absent()) << json.substr(0, 20);
}

TEST(Record, CopiesShareAndClonesDoNot) {
    // An absent value is not stored, which is why "nothing" does not appear in the printed copy.
    Record user = Record::map({{"name", "アイ"}, {"nothing", Record{}}});
    const Record copy = user;
    user.child("items").set(7, 1);
    const Record clone = user.clone();
    user.child("items").set(7, 2);
    EXPECT_EQ(copy.json(), R"({"name":"アイ","items":{"7":2}})");
    EXPECT_EQ(clone["items"][7].integer(), 1);
    EXPECT_NE(clone, user);
    EXPECT_EQ(Record::parse(R"({"a":1,"b":2})"), Record::parse(R"({"b":2,"a":1})"));
    EXPECT_NE(Record(7), Record("7"));
}

TEST(Record, AListBecomesAMapWhenItsNumbersGetAGap) {
    Record list = Record::list({"a", "b"});
    list.set(3, "c");
    list.push("d");
    list.erase(4);
    EXPECT_EQ(list.json(), R"(["a","b","c"])");
    // Losing its first number makes the list a map. The later push takes the lowest free number,
    // 1, but is printed last because printing follows insertion; valuesByKey puts it in front.
    list.erase(1);
    list.set(10, "j");
    list.push("again");
    EXPECT_EQ(list.json(), R"({"2":"b","3":"c","10":"j","1":"again"})");
    EXPECT_EQ(Record::list(list.valuesByKey()).json(), R"(["again","b","c","j"])");
}

TEST(Record, ABigMapFindsEveryKeyAfterErasures) {
    Record built;
    for (int key = 0; key < 300; ++key)
        built.set(key * 3, key);
    // Keys run in steps of 3 from 0 to 897. After key 0 is erased, key 3 must still give 1, and so
    // on until 10 entries are left.
    for (Record map : {Record::parse(built.json()), built.clone()}) {
        for (int key = 0; key < 290; ++key) {
            map.erase(key * 3);
            ASSERT_TRUE(map[key * 3].absent());
            ASSERT_EQ(map[key * 3 + 3].integer(), key + 1);
        }
        EXPECT_EQ(map.size(), 10);
    }
}

} // namespace
} // namespace torva
