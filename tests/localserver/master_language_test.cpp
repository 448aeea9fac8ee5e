#include "tests/localserver/server_test.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace torva::server {
namespace {

/// A text, or anything that holds one, written in Japanese script: kana, or Han characters, which a Chinese player
/// reads only in the form written for that language even where the form is the same.
bool holdsJapaneseScript(const Record& value) {
    const auto isHan = [](char32_t c) {
        return (c >= U'\u3400' && c <= U'\u4DBF') || (c >= U'\u4E00' && c <= U'\u9FFF') ||
               (c >= U'\uF900' && c <= U'\uFAFF') || (c >= U'\U00020000' && c <= U'\U0003FFFF') || c == U'\u3005';
    };
    if (holdsKana(value)) return true;
    if (value.isText()) return std::ranges::any_of(utf8::decode(value.text()), isHan);
    return std::ranges::any_of(value.values(), [](const Record& part) { return holdsJapaneseScript(part); });
}

bool isChineseForm(std::string_view field) {
    return field == "tw" || (field.size() > 3 && field.ends_with("_tw"));
}

/// The field that holds the Chinese form of a field: "name_tw" beside "name", and "tw" beside "jp" in a line's texts.
std::string chineseFormOf(std::string_view field) {
    return field == "jp" ? "tw" : std::string(field) + "_tw";
}

/// Every fault of one file, as "<where>: <what>".
void findFaults(const Record& value, const std::string& where, std::vector<std::string>& faults) {
    for (const auto& [field, part] : value.entries()) {
        const std::string here = where + "." + field;
        if (value.isMap() && isChineseForm(field)) {
            if (holdsKana(part)) faults.push_back(here + " holds kana: " + part.json());
            continue;
        }
        const bool text = part.isText() || (part.isList() && std::ranges::all_of(part.values(), &Record::isText));
        if (value.isMap() && text && holdsJapaneseScript(part)) {
            if (value[chineseFormOf(field)].absent()) faults.push_back(here + " has no Chinese form: " + part.json());
        } else if (part.isCollection()) {
            findFaults(part, here, faults);
        }
    }
}

Record readJson(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream whole;
    whole << stream.rdbuf();
    return Record::parse(whole.str());
}

std::vector<std::string> faultsOf(const Record& table, const std::string& name) {
    std::vector<std::string> faults;
    findFaults(table, name, faults);
    return faults;
}

/// A player in Traditional Chinese reads every text of the live masters in that language: a text with kana or Han in it
/// has a form beside it, and the form has no kana. The earlier generation's tables keep their own variants.
TEST(MasterLanguage, EveryLiveJapaneseTextHasAChineseFormWithoutKana) {
    std::vector<std::string> faults;
    int files = 0;
    for (const auto& feature : std::filesystem::directory_iterator(TORVA_CONTENT)) {
        if (feature.path().filename() == "old" || !std::filesystem::is_directory(feature.path() / "masters")) continue;
        for (const auto& file : std::filesystem::directory_iterator(feature.path() / "masters")) {
            if (file.path().extension() != ".json") continue;
            const Record table = readJson(file.path());
            ASSERT_TRUE(table.present()) << file.path();
            ++files;
            const std::string name = (feature.path().filename() / file.path().filename()).string();
            for (std::string& fault : faultsOf(table, name))
                faults.push_back(std::move(fault));
        }
    }
    EXPECT_GT(files, 30);
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts:\n" << fmt::format("{}", fmt::join(faults, "\n"));
}

/// What the check finds and what it lets pass, on a small table.
TEST(MasterLanguage, TheCheckFindsEachKindOfFault) {
    const Record table = Record::parse(R"([
        {"no": 1, "name": "森の主", "name_tw": "森林之主", "level": 3},
        {"no": 2, "name": "毒の小径"},
        {"no": 3, "name": "草原", "name_tw": "草原", "info": "敵を追う。", "info_tw": "追う敵人。"},
        {"no": 4, "effect": {"2": {"serif": "援護します！"}}},
        {"no": 5, "lines": ["はい", "いいえ"], "lines_tw": ["是", "否"]},
        {"no": 6, "lines": ["はい"]},
        {"no": 7, "script": [{"text": {"jp": "はいっ！", "tw": "是！"}}, {"text": {"jp": "ええ"}}]},
        {"no": 8, "name": "砲撃要塞", "name_tw": "砲擊要塞"},
        {"no": 9, "name": "資金調達", "label": "初級", "label_tw": "初級", "code": "ST-9"},
        {"no": 10, "help": [{"name": "報酬"}], "tiers": ["第1層", "第2層"]}
    ])");
    EXPECT_THAT(faultsOf(table, "t"),
                testing::ElementsAre(testing::StartsWith("t.2.name has no Chinese form"),
                                     testing::StartsWith("t.3.info_tw holds kana"),
                                     testing::StartsWith("t.4.effect.2.serif has no Chinese form"),
                                     testing::StartsWith("t.6.lines has no Chinese form"),
                                     testing::StartsWith("t.7.script.2.text.jp has no Chinese form"),
                                     testing::StartsWith("t.9.name has no Chinese form"),
                                     testing::StartsWith("t.10.help.1.name has no Chinese form"),
                                     testing::StartsWith("t.10.tiers has no Chinese form")));
}

} // namespace
} // namespace torva::server
