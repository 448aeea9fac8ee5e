/*
 * Copies files between the documents and caches folders and checks the four outcomes: copied,
 * kept, failed and no source. The steps build on each other, since the copy made first is the
 * destination that later steps keep or replace.
 */
#include "old/common/data/file_copy.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

TEST(FileCopy, CopiesBytesAndKeepsOrReplacesTheDestinationAsAsked) {
    Game game;
    ASSERT_TRUE(files::write("empty", Folder::Documents, ""));
    EXPECT_EQ(copyFile("empty", Folder::Documents, "copy", Folder::Caches, false), CopyResult::Copied);
    EXPECT_EQ(files::read("copy", Folder::Caches), "");

    // The length is given because the text holds a zero byte; built from the literal alone, the
    // string would end after four of its six bytes.
    const std::string bytes("a\r\nb\0c", 6);
    ASSERT_TRUE(files::write("source", Folder::Documents, bytes));
    EXPECT_EQ(copyFile("source", Folder::Documents, "copy", Folder::Caches, false), CopyResult::Kept);
    EXPECT_EQ(files::read("copy", Folder::Caches), "");
    EXPECT_EQ(copyFile("source", Folder::Documents, "copy", Folder::Caches, true), CopyResult::Copied);
    EXPECT_EQ(files::read("copy", Folder::Caches), bytes);

    // A missing source gives no result at all, while a destination that cannot be written gives
    // Failed.
    EXPECT_EQ(copyFile("missing", Folder::Documents, "copy", Folder::Caches, true), std::nullopt);
    EXPECT_EQ(copyFile("source", Folder::Documents, "no/such/folder/copy", Folder::Caches, true), CopyResult::Failed);
    EXPECT_TRUE(doesFileExist("source", Folder::Documents));
    EXPECT_FALSE(doesFileExist("missing", Folder::Documents));
    EXPECT_FALSE(doesFileExist("../outside", Folder::Documents));
}

} // namespace
} // namespace torva::old
