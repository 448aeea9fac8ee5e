/*
 * Exercises the database layer against one small table: conditions and ordering, defaults, refusal
 * of unknown names, binding of values, and transactions. Each test starts from the same three
 * rows, which SetUp inserts, and mostly reads them back through numbers, which reduces a selection
 * to its "no" column.
 */
#include "platform/database.hpp"
#include "tests/support/record_printer.hpp"

#include <gtest/gtest.h>

namespace torva::db {
namespace {

using Compare = Condition::Test;

// Rows inserted without an id are numbered in turn, which the tests rely on: the third row of
// SetUp has id 3 and the next insert gets 4.
const Table stacks{"stacks",
                   {{"id", Kind::Integer}, {"no", Kind::Integer}, {"qty", Kind::Integer, 0}, {"memo", Kind::Text}},
                   "id",
                   true};

class DatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(database);
        ASSERT_TRUE(database->create(stacks));
        // The third row lacks qty although the column is listed, so it holds NULL there and not
        // the default 0.
        ASSERT_TRUE(database->insert(stacks, {"no", "qty", "memo"},
                                     {Record::map({{"no", 100}, {"qty", 3}, {"memo", "剣"}}),
                                      Record::map({{"no", 205}, {"qty", 1}, {"memo", "[5][7]"}}),
                                      Record::map({{"no", 310}, {"memo", "x"}})}));
    }

    std::vector<double> numbers(const Selection& selection) {
        std::vector<double> found;
        // A refused select gives the same empty list as one without matches, so refusals are
        // checked on select itself.
        for (const Record& row : database->select(stacks, selection).value_or(std::vector<Record>{}))
            found.push_back(row["no"].number());
        return found;
    }

    std::unique_ptr<Database> database = Database::open({});
};

TEST_F(DatabaseTest, SelectsByEveryKindOfConditionInTheOrderAskedFor) {
    EXPECT_EQ(numbers({.conditions = {{"no", 205}}}), std::vector<double>{205});
    // Selections that may give several rows name a sort column wherever their order is compared,
    // since SQL promises none otherwise.
    EXPECT_EQ(numbers({.conditions = {{"no", 205, Compare::AtLeast}}, .ascendingBy = "no"}),
              (std::vector<double>{205, 310}));
    EXPECT_EQ(numbers({.conditions = {{"no", 205, Compare::Below}}}), std::vector<double>{100});
    // Brackets stand for themselves and the underscore for one character, so "[5][7]" matches:
    // "[", "5", "]", then the rest.
    EXPECT_EQ(numbers({.conditions = {{"memo", "[_]%", Compare::Like}}}), std::vector<double>{205});
    EXPECT_EQ(numbers({.conditions = {{"memo", 7, Compare::Contains}}}), std::vector<double>{205});
    // The two inner lists are alternatives: below 150 finds 100, above 300 finds 310, and 205 fits
    // neither.
    EXPECT_EQ(numbers({.conditions = {{.either = {{{"no", 150, Compare::Below}}, {{"no", 300, Compare::Above}}}}},
                       .ascendingBy = "no"}),
              (std::vector<double>{100, 310}));
    EXPECT_EQ(numbers({.limit = 2, .ascendingBy = "no"}).size(), 2u);
    // Whole numbers and texts come back as they went in; a field that the row lacked is NULL, left out, while a
    // column that the insert leaves out takes its default.
    EXPECT_EQ(database->select(stacks, {.conditions = {{"no", 310}}})->front(),
              Record::map({{"id", 3}, {"no", 310}, {"memo", "x"}}));
    ASSERT_TRUE(database->insert(stacks, {"no"}, {Record::map({{"no", 400}})}));
    EXPECT_EQ(database->lastNumber(), 4);
    EXPECT_EQ(database->select(stacks, {.conditions = {{"no", 400}}})->front(),
              Record::map({{"id", 4}, {"no", 400}, {"qty", 0}}));
}

TEST_F(DatabaseTest, RefusesNamesOutsideTheTableAndBindsEveryValue) {
    // Names cannot be bound as values, so each place that takes one is tried in turn: columns,
    // condition, sort order and insert.
    EXPECT_FALSE(database->select(stacks, {.columns = {"no", "qty FROM stacks; --"}}));
    EXPECT_FALSE(database->select(stacks, {.conditions = {{"1 OR 1", 1}}}));
    EXPECT_FALSE(database->select(stacks, {.ascendingBy = "no DESC"}));
    EXPECT_FALSE(database->insert(stacks, {"no", "evil"}, {Record::map({{"no", 1}})}));

    const std::string hostile = "'); DROP TABLE stacks; --";
    // The unknown field does not stop the update, which still reports one row changed, whereas the
    // insert above is refused for its unknown column.
    EXPECT_EQ(database->update(stacks, Record::map({{"memo", hostile}, {"qty\" = 0 --", 9}}), {{"no", 100}}), 1);
    EXPECT_EQ(database->select(stacks, {.conditions = {{"memo", hostile}}})->front()["no"].number(), 100);
    // Bound as one value, the text equals no number; spliced into the statement it would have
    // matched every row.
    EXPECT_EQ(numbers({.conditions = {{"no", "100 OR 1=1"}}}), std::vector<double>{});
    EXPECT_TRUE(database->exists(stacks));
}

TEST_F(DatabaseTest, UndoesWhatATransactionLeftUncommitted) {
    {
        // The inner braces matter: leaving them without a commit destroys the transaction, which
        // brings the three rows back.
        Database::Transaction transaction(*database);
        database->clear(stacks);
        EXPECT_TRUE(numbers({}).empty());
    }
    EXPECT_EQ(numbers({}).size(), 3u);
    {
        Database::Transaction transaction(*database);
        database->clear(stacks);
        EXPECT_TRUE(transaction.commit());
    }
    EXPECT_TRUE(numbers({}).empty());
    // A row that breaks the key refuses its whole statement.
    EXPECT_FALSE(database->insert(stacks, {"id", "no"},
                                  {Record::map({{"id", 7}, {"no", 1}}), Record::map({{"id", 7}, {"no", 2}})}));
    // The committed clear left the table empty, so the first row, valid on its own, would show
    // here had it been kept.
    EXPECT_TRUE(numbers({}).empty());
}

} // namespace
} // namespace torva::db
