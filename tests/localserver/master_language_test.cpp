#include "tests/localserver/server_test.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace torva::server {
namespace {

using Places = std::set<std::string, std::less<>>;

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

/// A map whose keys are words, such as names with their numbers, is read as a text.
bool keyedByWords(const Record& value, const std::function<bool(const Record&)>& holds) {
    return value.isMap() &&
           std::ranges::any_of(value.entries(), [&](const Record::Entry& entry) { return holds(Record(entry.first)); });
}

bool holdsKanaAnywhere(const Record& value) {
    if (holdsKana(value) || keyedByWords(value, holdsKana)) return true;
    return std::ranges::any_of(value.values(), [](const Record& part) { return holdsKanaAnywhere(part); });
}

bool isChineseForm(std::string_view field) {
    return field == "tw" || (field.size() > 3 && field.ends_with("_tw"));
}

/// The field that holds the Chinese form of a field: "name_tw" beside "name", and "tw" beside "jp" in a line's texts.
std::string chineseFormOf(std::string_view field) {
    return field == "jp" ? "tw" : std::string(field) + "_tw";
}

/// Every fault of one file, as "<where>: <what>"; the places named in `asWritten` are left as they stand.
void findFaults(const Record& value, const std::string& where, std::vector<std::string>& faults,
                const Places& asWritten) {
    for (const auto& [field, part] : value.entries()) {
        const std::string here = where + "." + field;
        if (asWritten.contains(here)) continue;
        if (value.isMap() && isChineseForm(field)) {
            if (holdsKanaAnywhere(part)) faults.push_back(here + " holds kana: " + part.json());
            continue;
        }
        const bool text = part.isText() || (part.isList() && std::ranges::all_of(part.values(), &Record::isText));
        if (value.isMap() && ((text && holdsJapaneseScript(part)) || keyedByWords(part, holdsJapaneseScript))) {
            if (value[chineseFormOf(field)].absent()) faults.push_back(here + " has no Chinese form: " + part.json());
        } else if (part.isCollection()) {
            findFaults(part, here, faults, asWritten);
        }
    }
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream whole;
    whole << stream.rdbuf();
    return whole.str();
}

Record readJson(const std::filesystem::path& file) {
    return Record::parse(readText(file));
}

std::vector<std::string> faultsOf(const Record& table, const std::string& name, const Places& asWritten = {}) {
    std::vector<std::string> faults;
    findFaults(table, name, faults, asWritten);
    return faults;
}

std::string listed(const std::vector<std::string>& faults) {
    return fmt::format("{} texts:\n{}", faults.size(), fmt::join(faults, "\n"));
}

/// The folders of the live features; the earlier generation's tables keep their own variants.
std::vector<std::filesystem::path> liveFeatures() {
    std::vector<std::filesystem::path> features;
    for (const auto& feature : std::filesystem::directory_iterator(TORVA_CONTENT))
        if (feature.is_directory() && feature.path().filename() != "old") features.push_back(feature.path());
    std::ranges::sort(features);
    return features;
}

/// The JSON files that a folder of each live feature holds, named "<feature>/<file>".
std::vector<std::pair<std::string, Record>> liveFiles(const std::filesystem::path& folder) {
    std::vector<std::pair<std::string, Record>> files;
    for (const std::filesystem::path& feature : liveFeatures()) {
        if (!std::filesystem::is_directory(feature / folder)) continue;
        for (const auto& file : std::filesystem::directory_iterator(feature / folder))
            if (file.path().extension() == ".json")
                files.emplace_back((feature.filename() / file.path().filename()).string(), readJson(file.path()));
    }
    std::ranges::sort(files, {}, &std::pair<std::string, Record>::first);
    return files;
}

std::vector<std::string> faultsOfFiles(const std::vector<std::pair<std::string, Record>>& files,
                                       const Places& asWritten = {}) {
    std::vector<std::string> faults;
    for (const auto& [name, data] : files) {
        if (data.absent()) faults.push_back(name + " cannot be read");
        if (asWritten.contains(name)) continue;
        for (std::string& fault : faultsOf(data, name, asWritten))
            faults.push_back(std::move(fault));
    }
    return faults;
}

/// A player in Traditional Chinese reads every text of the live masters in that language: a text with kana or Han in it
/// has a form beside it, and the form has no kana.
TEST(MasterLanguage, EveryLiveJapaneseTextHasAChineseFormWithoutKana) {
    const auto tables = liveFiles("masters");
    EXPECT_GT(tables.size(), 30);
    const std::vector<std::string> faults = faultsOfFiles(tables);
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

/// The server's own data speaks the player's language as its masters do. What other players wrote, the sample players
/// and unions with their names and words, stays as they wrote it; so does the name that a new account holds until its
/// player names it. The server's own words are a file of their own, each Japanese text with its Chinese form.
TEST(MasterLanguage, TheServersOwnDataHasAChineseFormOfEveryText) {
    const Places othersWords{"arena/rivals.json", "guild/samples.json", "quest/world_raid.json.rivals",
                             "world/accounts.json.new.document.name", "common/words.json"};
    const auto files = liveFiles("server");
    EXPECT_GT(files.size(), 20);
    const std::vector<std::string> faults = faultsOfFiles(files, othersWords);
    EXPECT_TRUE(faults.empty()) << listed(faults);

    const Record words = readJson(std::filesystem::path(TORVA_CONTENT) / "common/server/words.json");
    EXPECT_GT(words.size(), 100);
    for (const auto& [japanese, chinese] : words.entries())
        EXPECT_FALSE(holdsKana(chinese)) << japanese << ": " << chinese.text();
}

/// A web page of the server's in Japanese has its Chinese twin, "<name>_tw.html", which holds no kana.
TEST(MasterLanguage, EveryJapanesePageOfTheServerHasAChineseTwin) {
    int pages = 0;
    for (const std::filesystem::path& feature : liveFeatures()) {
        const std::filesystem::path folder = feature / "server" / "pages";
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const std::string stem = file.path().stem().string();
            if (stem.ends_with("_tw") || !holdsJapaneseScript(Record(readText(file.path())))) continue;
            ++pages;
            const std::filesystem::path twin = folder / (stem + "_tw.html");
            ASSERT_TRUE(std::filesystem::exists(twin)) << file.path();
            EXPECT_FALSE(holdsKana(Record(readText(twin)))) << twin;
        }
    }
    EXPECT_GE(pages, 3);
}

/// The client's text table, guides and cast show a Chinese player Chinese, but for the rows that the game gives in
/// Japanese in both languages.
TEST(MasterLanguage, TheClientsTextsAndGuidesSpeakChinese) {
    const Places japaneseInBoth{"core/table.json.215", "core/table.json.216",   "core/table.json.217",
                                "core/table.json.218", "core/table.json.10002", "core/table.json.10003",
                                "core/table.json.4061"};
    std::vector<std::string> faults;
    std::size_t files = 0;
    for (const char* folder : {"resources/text", "resources/guide", "resources/story"}) {
        const auto texts = liveFiles(folder);
        files += texts.size();
        for (std::string& fault : faultsOfFiles(texts, japaneseInBoth))
            faults.push_back(std::move(fault));
    }
    EXPECT_GT(files, 5);
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

/// The words drawn on the Chinese form of our own art, `tw='…'` and `subtw='…'` in the art manifests, hold no kana.
TEST(MasterLanguage, TheChineseWordsOnOurArtHoldNoKana) {
    const std::regex chineseWords(R"((?:^|\s)(?:sub)?tw=(?:'([^']*)'|(\S+)))");
    std::vector<std::string> faults;
    int captions = 0;
    for (const std::filesystem::path& feature : liveFeatures())
        for (const auto& file : std::filesystem::directory_iterator(feature)) {
            if (!file.path().filename().string().starts_with("art") || file.path().extension() != ".json") continue;
            for (const auto& [path, entry] : readJson(file.path()).entries()) {
                const std::string description = entry.text();
                for (std::sregex_iterator found(description.begin(), description.end(), chineseWords), end;
                     found != end; ++found) {
                    ++captions;
                    const std::string words = (*found)[1].matched ? (*found)[1].str() : (*found)[2].str();
                    if (holdsKana(Record(words))) faults.push_back(path + ": " + words);
                }
            }
        }
    EXPECT_GT(captions, 100);
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

/// A Japanese text beside its Chinese form.
struct Worded {
    std::string where;
    std::string japanese;
    std::string chinese;
};

void collectWorded(const Record& value, const std::string& where, std::vector<Worded>& found) {
    for (const auto& [field, part] : value.entries()) {
        const Record form = value.isMap() && !isChineseForm(field) ? value[chineseFormOf(field)] : Record{};
        if (part.isText() && form.isText())
            found.push_back({where + "." + field, part.text(), form.text()});
        else if (part.isCollection())
            collectWorded(part, where + "." + field, found);
    }
}

/// Every Japanese text of our own that has a Chinese form: in the masters, the server's data and words, the client's
/// tables and guides, and on our art.
std::vector<Worded> everyWordedText() {
    std::vector<Worded> found;
    for (const char* folder : {"masters", "server", "resources/text", "resources/guide", "resources/story"})
        for (const auto& [name, data] : liveFiles(folder)) {
            if (name != "common/words.json") {
                collectWorded(data, name, found);
                continue;
            }
            for (const auto& [japanese, chinese] : data.entries())
                found.push_back({name, japanese, chinese.text()});
        }
    const std::regex chineseWords(R"((?:^|\s)(?:sub)?tw=(?:'[^']*'|\S+))");
    for (const std::filesystem::path& feature : liveFeatures())
        for (const auto& file : std::filesystem::directory_iterator(feature)) {
            if (!file.path().filename().string().starts_with("art") || file.path().extension() != ".json") continue;
            for (const auto& [path, entry] : readJson(file.path()).entries()) {
                const std::string description = entry.text();
                std::string chinese;
                for (std::sregex_iterator words(description.begin(), description.end(), chineseWords), end;
                     words != end; ++words)
                    chinese += words->str();
                if (!chinese.empty())
                    found.push_back({path, std::regex_replace(description, chineseWords, ""), chinese});
            }
        }
    return found;
}

/// Each thing has one name in Chinese, wherever it is written: a text that names it in Japanese names it so in its
/// Chinese form, and no Chinese form calls it by another name. Quests and missions are two things.
TEST(MasterLanguage, EachThingHasOneChineseWord) {
    struct Name {
        std::vector<std::string> japanese;
        std::string chinese;
        std::vector<std::string> others;
    };
    const Name names[] = {{{"プラグイン", "ジェム"}, "插件", {"模組", "寶石"}},
                          {{"極秘"}, "機密", {"極秘"}},
                          {{"クエスト"}, "關卡", {}},
                          {{"ミッション"}, "任務", {}},
                          {{"納品"}, "交貨", {"交付"}},
                          {{"アップデート", "覚醒"}, "覺醒", {}},
                          {{"拠点防衛戦"}, "據點防衛戰", {}}};
    const std::vector<Worded> texts = everyWordedText();
    EXPECT_GT(texts.size(), 1000);
    std::vector<std::string> faults;
    for (const Worded& text : texts) {
        // A request is no quest.
        const std::string japanese = std::regex_replace(text.japanese, std::regex("リクエスト"), "");
        for (const Name& name : names) {
            const bool named = std::ranges::any_of(
                name.japanese, [&](const std::string& word) { return japanese.find(word) != std::string::npos; });
            const bool misnamed = std::ranges::any_of(
                name.others, [&](const std::string& word) { return text.chinese.find(word) != std::string::npos; });
            if ((named && text.chinese.find(name.chinese) == std::string::npos) || misnamed)
                faults.push_back(fmt::format("{}: {} / {}", text.where, text.japanese, text.chinese));
        }
    }
    EXPECT_TRUE(faults.empty()) << listed(faults);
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
        {"no": 10, "help": [{"name": "報酬"}], "tiers": ["第1層", "第2層"]},
        {"no": 11, "styles": {"まったり": 1, "自由": 2}},
        {"no": 12, "styles": {"自由": 1}, "styles_tw": {"ガッツリ": 1}},
        {"no": 13, "styles": {"初心者": 1}, "styles_tw": {"新手": 1}, "ranks": {"10": {"name": "A"}}}
    ])");
    using testing::StartsWith;
    EXPECT_THAT(faultsOf(table, "t"),
                testing::ElementsAre(
                    StartsWith("t.2.name has no Chinese form"), StartsWith("t.3.info_tw holds kana"),
                    StartsWith("t.4.effect.2.serif has no Chinese form"), StartsWith("t.6.lines has no Chinese form"),
                    StartsWith("t.7.script.2.text.jp has no Chinese form"), StartsWith("t.9.name has no Chinese form"),
                    StartsWith("t.10.help.1.name has no Chinese form"), StartsWith("t.10.tiers has no Chinese form"),
                    StartsWith("t.11.styles has no Chinese form"), StartsWith("t.12.styles_tw holds kana")));
    EXPECT_THAT(faultsOf(table, "t", {"t.2", "t.3.info_tw", "t.4.effect", "t.11.styles"}),
                testing::ElementsAre(StartsWith("t.6."), StartsWith("t.7."), StartsWith("t.9."), StartsWith("t.10."),
                                     StartsWith("t.10."), StartsWith("t.12.")));
}

} // namespace
} // namespace torva::server
