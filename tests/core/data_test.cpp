/*
 * Checks the rules for the game's data: where granted records are filed, how settings, saved files
 * and the download ledger behave, and how lists are sorted, filtered and named. Tests that touch
 * settings, records or saved files start a Game first, because these are reached through global
 * functions such as setting() and USER_DATA(). Changes made through those functions are seen by
 * the calls that follow in the same test, so the order of steps matters.
 */
#include "base/utf8.hpp"
#include "core/arithmetic.hpp"
#include "core/download_ledger.hpp"
#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "core/settings.hpp"
#include "core/sorting.hpp"
#include "core/table_filter.hpp"
#include "core/text_table.hpp"
#include "core/vocabulary.hpp"
#include "tests/support/game.hpp"

namespace torva {
namespace {

using namespace testing;

std::vector<int> numbersOf(const std::vector<Record>& records) {
    std::vector<int> numbers;
    for (const Record& record : records)
        numbers.push_back(record["no"].integer());
    return numbers;
}

TEST(TextTable, EveryRowCanBeDrawnInBothLanguages) {
    Game game;
    const Record table = Record::parse(files::read("text/table.json", Folder::Resources).value_or(""));
    // A table that fails to load parses to an absent record; without this stop the loops would run
    // over nothing and pass.
    ASSERT_FALSE(table.empty());
    const std::pair<const char*, const char*> languages[] = {{"jp", "mplus-2p-heavy"}, {"tw", "cwtexhei-zhonly"}};
    for (const auto& [language, font] : languages) {
        setting().language = language;
        for (const auto& [id, row] : table.entries()) {
            const std::string text = getTextData(std::stoi(id), {1, 2});
            EXPECT_TRUE(!text.empty() && canDraw(text, font)) << language << ' ' << id;
        }
    }
}

TEST(UserRecord, AGrantedRecordIsFiledByItsNumberAndMarks) {
    Game game;
    struct Case {
        const char* record;
        const char* collection;
        int key;
    };
    // The cases sit on both sides of the number ranges, such as 30999 for gem and 31000 for items.
    // An eid or fid outranks the number and becomes the key: number 2000 with eid 7 is filed as
    // equips[7], even though it has a fid too.
    const Case cases[] = {
        {R"({"no":1000,"is_equip":1})", "avatars", 1000},
        {R"({"no":500})", "charas", 500},
        {R"({"no":1001})", "items", 1001},
        {R"({"no":30999})", "gem", 30999},
        {R"({"no":31000})", "items", 31000},
        {R"({"no":69999})", "dinner", 69999},
        {R"({"no":70000})", "items", 70000},
        {R"({"no":2000,"eid":7,"fid":8})", "equips", 7},
        {R"({"no":2000,"fid":8})", "fairys", 8},
        {R"({"no":"10001","num":5})", "items", 10001},
    };
    for (const auto& [json, collection, key] : cases) {
        const Record record = Record::parse(json);
        fileGranted(Record::list({record}));
        EXPECT_TRUE(USER_DATA()[collection][key] == record) << json;
    }
    EXPECT_EQ(USER_DATA()["totalDia"].number(), 5 + itemCount(ITEM_NO_DIA));

    // A plain copy would share its content with the live record and compare equal whatever
    // happened, so the state before has to be a clone.
    const Record before = USER_DATA().clone();
    SetUserData(Record::parse(R"({"no":500,"fid":5})"));
    EXPECT_TRUE(USER_DATA() == before) << "a booster numbered as a character goes nowhere";
}

TEST(Settings, ASandboxBuildStartsOnItsOwnServerWithItsOwnVersion) {
    for (const bool sandbox : {false, true}) {
        Game game{{.account = Account::None, .sandbox = sandbox, .simulator = sandbox}};
        EXPECT_EQ(SERVER_NO(), sandbox ? 3 : 1);
        EXPECT_EQ(setting().AppVersion, sandbox ? "0.5.0.0" : "1.0.6");
        EXPECT_EQ(setting().equipSaleMax, sandbox ? 99 : 10);
        // Server numbers count from 1 and the list from 0, so entry 1 is server 2. The address is
        // looked up at the call, which lets a change of server take effect at once.
        setting().SERVER_LISTS.at(1).url = "https://staging.example/";
        SERVER_NO() = 2;
        EXPECT_EQ(setting().get_phpurl(), "https://staging.example/bastion.php");
    }
}

TEST(SavedFiles, AFileIsReplacedAndNeverWrittenInPlace) {
    Game game;
    dataSaveSys("account", "old");
    // The hard link is a second name for the same file content. Writing in place would change what
    // the witness reads; putting a new file under the old name leaves the witness with "old".
    std::filesystem::create_hard_link(*files::pathOf("account", Folder::Documents),
                                      *files::pathOf("witness", Folder::Documents));
    dataSaveSys("account", "new");
    EXPECT_EQ(loadSavedText("account"), "new");
    EXPECT_EQ(loadSavedText("witness"), "old");

    // Loading has an effect: the first load of an unknown name gives nothing, the second an empty
    // text.
    EXPECT_EQ(dataLoadSys("never"), std::nullopt);
    EXPECT_EQ(dataLoadSys("never"), "");
    dataSaveSys("lines", "a\r\nb");
    EXPECT_EQ(dataLoadSys("lines"), "a\nb");
}

TEST(SavedFiles, TheirNamesAreKnownInAnyForm) {
    for (const char* name : {"uuid_1", "uid_1", "./uid_1", "image/../uuid_1", "/loadfilesCheck9", "server_1\\uid",
                             "earlier_uid_1", "localdb.sqlite", "localdb.sqlite-journal", "./localdb.sqlite-wal"})
        EXPECT_TRUE(isSavedFileName(name)) << name;
    // What counts is where the path ends up. "image/../uuid_1" leads back to the top folder and is
    // a saved file, while "image/localdb.sqlite" lies below a folder and is not.
    for (const char* name : {"pack1_image.zip", "image/ui/a.png", "csv/heroexptable", "uid_1/a", "", ".",
                             "image/localdb.sqlite", "readme"})
        EXPECT_FALSE(isSavedFileName(name)) << name;
}

TEST(DownloadLedger, KeepsWhatItsJournalSaysUpToALineCutShort) {
    Game game;
    const ResourceFile loose{.path = "image/a.png", .id = "1", .modified = 5, .group = 2};
    const ResourceFile pack{.path = "pack2.zip", .id = "2", .modified = 5, .group = 2};
    DownloadLedger::reset();
    {
        // The inner scope ends this ledger before another is opened, so what the next one knows
        // must come from the files.
        DownloadLedger ledger;
        ledger.markFetched(loose);
        ledger.markFetched(pack);
    }
    // Imitates a write that broke off. The entries before the unfinished line must still count.
    files::append("loadfilesJournal", Folder::Documents, R"({"type":2,"id":"3","modi)");
    // Opening a ledger folds the journal into the lasting record and empties it, which the next
    // check relies on.
    EXPECT_FALSE(DownloadLedger().needsFetch(loose));
    EXPECT_EQ(loadSavedText("loadfilesJournal"), "") << "folded at the start";

    DownloadLedger ledger;
    EXPECT_FALSE(ledger.needsFetch(pack));
    // Forgetting a pack must reach the files too, since the check is made by a ledger opened
    // afterwards. The loose file of the same group stays known.
    ledger.forgetPack(pack.path);
    const DownloadLedger later;
    EXPECT_TRUE(later.needsFetch(pack));
    EXPECT_FALSE(later.needsFetch(loose));
    EXPECT_EQ(later.stamp(2), 0);
}

TEST(Sorting, NumericTextsCountAsNumbersAndMissingValuesAsZero) {
    Game game;
    const Record list = Record::parse(
        R"([{"no":1,"status":{"hp":"10"}}, {"no":2}, {"no":4,"status":{"hp":9}}, {"no":3,"status":{"hp":9}}])");
    // As texts, "10" would sort below "9"; as numbers it comes first. The two records with 9 are
    // ordered by their number, although 4 stands before 3 in the list, and the one without a
    // status counts as 0.
    EXPECT_THAT(numbersOf(tableSort(list, "hp", SortOrder::Descending, {.child = "status"})), ElementsAre(1, 3, 4, 2));
}

TEST(Sorting, ABoosterWithoutItsMasterIsRankedByTheTable) {
    Game game;
    // Boosters 1 and 2 carry no master and take ranks 2 and 5 from this table. Booster 3 brings
    // its own rank of 9, which goes before the table's 1.
    DB_MASTER_DATA().set("fairy_master",
                         Record::parse(R"({"1":{"no":1,"rank":2}, "2":{"no":2,"rank":5}, "3":{"no":3,"rank":1}})"));
    const Record boosters = Record::parse(R"([{"no":1,"fid":11}, {"no":2,"fid":12}, {"no":3,"master":{"rank":9}}])");
    EXPECT_THAT(
        numbersOf(tableSort(boosters, "rank", SortOrder::Descending, {.child = "master", .sortType = ListKind::Fairy})),
        ElementsAre(3, 2, 1));
}

TEST(Sorting, OnlyAGroupWithAnEntryOffFilters) {
    Game game;
    const FilterGroup group = getSortData(ListKind::Chara).filter.front();
    // Puts the value where the filter group will look for it, in the named child or in the record
    // itself.
    const auto unit = [&](int no, const Record& value) {
        Record record = Record::map({{"no", no}});
        (group.child.empty() ? record : record.child(group.child)).set(group.type, value);
        return record;
    };
    // One unit matches the first entry, one the second with its number given as text, and 99 is
    // meant to match no entry.
    const std::vector units{unit(901, group.list[0].no), unit(902, std::to_string(group.list[1].no)), unit(903, 99)};

    SortOptions options{.sortType = ListKind::Chara};
    EXPECT_THAT(numbersOf(tableSort(units, "no", SortOrder::Ascending, options)), ElementsAre(901, 902, 903));
    // Once an entry is off, a unit must match one that is still on. Unit 901 matches the entry
    // just switched off and 903 matches none, so both go; before this, even 903 was kept.
    options.filter.set(group, group.list[0].no, false);
    EXPECT_THAT(numbersOf(tableSort(units, "no", SortOrder::Ascending, options)), ElementsAre(902));
}

TEST(Vocabulary, HateTakesTheNinthPlace) {
    Game game;
    EXPECT_EQ(getStatusType(StatusGroup::Unit).size(), 9);
    EXPECT_EQ(getStatusType(StatusGroup::Unit, Hate::With).size(), 10);
    // Place 9 depends on the list asked for: anti_def without hate, hate with it, and anti_def
    // then moves to 10. A place is therefore meaningful only together with the choice of list.
    EXPECT_EQ(getStatusType(StatusGroup::Unit, 9)->type, "anti_def");
    EXPECT_EQ(getStatusType(StatusGroup::Unit, 9, Hate::With)->type, "hate");
    EXPECT_EQ(getStatusType(StatusGroup::Unit, 10, Hate::With)->type, "anti_def");
    EXPECT_EQ(getStatusType(StatusGroup::Ailment, 2)->type, "blood");
    EXPECT_EQ(getStatusType("fire")->name, "火耐性");
    EXPECT_FALSE(getStatusType("hate"));
    // Places count from 1, so 0 finds nothing.
    EXPECT_FALSE(getStatusType(StatusGroup::Unit, 0));
    EXPECT_EQ(getEquipType(3)->name, "装甲");
    EXPECT_FALSE(getEquipType(fairySlotNo));
    EXPECT_EQ(getCharaType(2)->name, "中戦車");
    EXPECT_FALSE(getCharaType(7));
}

/// Every word of the vocabulary's own that a screen labels with has its Traditional Chinese form, which holds no kana.
TEST(Vocabulary, SpeaksThePlayersLanguage) {
    Game game;
    // Collects copies of the words at each call, so a list taken earlier stays as it was when the
    // language changes.
    const auto words = [] {
        std::vector<std::string> found;
        using enum StatusGroup;
        // The groups of resistances, ailments and elements are worded by the text table alone.
        for (const StatusGroup group : {Unit, Special})
            for (const StatusType& status : getStatusType(group, Hate::With))
                found.insert(found.end(), {status.name, status.miniName});
        for (const NumberedName& slot : getEquipType(FairySlot::With))
            found.push_back(slot.name);
        for (const NumberedName& faction : getPowerType())
            found.push_back(faction.name);
        for (const CharaType& type : getCharaType())
            found.insert(found.end(), {type.name, type.shortName});
        return found;
    };
    const auto hasKana = [](const std::string& word) {
        // The range spans the Unicode blocks of hiragana and katakana.
        return std::ranges::any_of(utf8::decode(word), [](char32_t c) { return c >= 0x3040 && c <= 0x30FF; });
    };
    // Gives the later check its meaning: if the Japanese words held no kana, finding none in the
    // Chinese ones would prove nothing.
    EXPECT_TRUE(std::ranges::any_of(words(), hasKana)) << "the Japanese words hold kana";
    const std::vector<std::string> japanese = words();

    setting().language = "tw";
    const std::vector<std::string> chinese = words();
    EXPECT_THAT(chinese, Each(Not(ResultOf(hasKana, true))));
    EXPECT_EQ(getStatusType(StatusGroup::Unit, 2)->name, "砲擊");
    EXPECT_EQ(getStatusType(StatusGroup::Unit, 8)->miniName, "會");
    EXPECT_EQ(getStatusType("hate", Hate::With)->name, "憎恨值");
    EXPECT_EQ(getCharaType(2)->name, "中戰車");
    EXPECT_EQ(getCharaType(5)->shortName, "火");
    EXPECT_EQ(getEquipType(2)->name, "裝甲");
    EXPECT_EQ(getPowerType(0)->name, "無");

    // Switching back must restore the same words, so the change of language may not overwrite
    // them.
    setting().language = "jp";
    EXPECT_EQ(words(), japanese);
}

TEST(Arithmetic, EvaluatesSumsAndNothingElse) {
    // Powers group from the right: 2^3^2 is 2^9, or 512, where grouping from the left would give
    // 64. Calls, unfinished sums and extreme nesting give 0.
    const std::pair<std::string, double> cases[] = {{"1+2*3", 7},  {"(1+2)*-3", -9}, {"2^3^2", 512},
                                                    {"quit()", 0}, {"1+", 0},        {std::string(100'000, '('), 0}};
    for (const auto& [expression, value] : cases)
        EXPECT_EQ(getMathsValue(expression), value) << expression.substr(0, 20);
}

TEST(TableFilter, AValueCannotLeaveItsQuotes) {
    // A quote passed on as it is would end the quoted value early and let the rest be read as a
    // condition.
    EXPECT_THAT(conditionFilter(Record::map({{"name", "a' OR '1"}})), Not(HasSubstr("a' OR '1")));
}

} // namespace
} // namespace torva
