/*
 * Saves lists of strings through the shared BinaryStore and loads them back. Its files land in the
 * current data folder, so each test first creates a temporary one and can then look at the files
 * themselves.
 */
#include "foundation/binary_store.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/files/temporary_data_folder.hpp"

namespace br {
namespace {

using TextList = BinaryStore::TextList;

TEST(BinaryStore, SavesAndLoadsAListUnderItsName) {
    plat::TemporaryDataFolder folder;
    const BinaryStore& store = BinaryStore::Instance();
    ASSERT_TRUE(store.Save({"a", "b", "c"}, "ids"));
    EXPECT_TRUE(std::filesystem::exists(folder.Root() / "ids.dat"));
    EXPECT_EQ(store.Load("ids"), (TextList{"a", "b", "c"}));

    // A shorter list rewrites the whole file: nothing of the longer one is left behind.
    ASSERT_TRUE(store.Save({"z"}, "ids"));
    EXPECT_EQ(store.Load("ids"), TextList{"z"});
    // Loading alone might not notice old bytes behind the end of the new list; the file size does.
    EXPECT_LT(std::filesystem::file_size(folder.Root() / "ids.dat"), 40u);
}

TEST(BinaryStore, AnEmptyNameIsGameData) {
    plat::TemporaryDataFolder folder;
    ASSERT_TRUE(BinaryStore::Instance().Save({"x"}));
    EXPECT_TRUE(std::filesystem::exists(folder.Root() / "gamedata.dat"));
    EXPECT_EQ(BinaryStore::Instance().Load(""), TextList{"x"});
}

TEST(BinaryStore, MissingDamagedOrRefusedFilesLoadAsNothing) {
    plat::TemporaryDataFolder folder;
    EXPECT_FALSE(BinaryStore::Instance().Load("missing"));
    // Checked before anything is written, as the folder must still be empty.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Root())) << "a load creates no file";

    ASSERT_TRUE(plat::Data().WriteText("broken.dat", "not a list"));
    eng::LogCapture log;
    // Damage gives the same empty result as a missing file, but leaves a line in the log.
    EXPECT_FALSE(BinaryStore::Instance().Load("broken"));
    EXPECT_FALSE(log.Lines().empty());

    // A name that climbs out of the data folder is refused for saving and loading alike.
    EXPECT_FALSE(BinaryStore::Instance().Save({"x"}, "../outside")) << "a failure is false";
    EXPECT_FALSE(BinaryStore::Instance().Load("../outside"));
}

}  // namespace
}  // namespace br
