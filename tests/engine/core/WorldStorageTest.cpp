/*
 * Checks that changed preferences reach the disk when the app goes to the background and when the
 * loop shuts down, and that an asynchronous file read finishes with the next frame. The two saving
 * tests first replace the fixture's in-memory store with one backed by a file. They then read that
 * file through a second store, so they see what was written and not what the live store remembers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Task.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class WorldStorageTest : public EngineFixture {
protected:
    std::filesystem::path PrefsFile() const { return PersistentDir() / KeyValueStore::FileName; }
    // What a fresh process would read from the file.
    int32_t StoredInt(const char* key) {
        auto reader = KeyValueStore::Open(PrefsFile());
        // The two fallbacks keep the cases apart: -1 is an opened store without the key, -2 a
        // store that could not be opened.
        return reader ? reader->GetInt(key, -1) : -2;
    }
};

TEST_F(WorldStorageTest, TheFixtureGivesAStoreInMemoryAndATemporaryPersistentFolder) {
    Prefs::Store().SetInt("Sound", 1);
    EXPECT_EQ(Prefs::Store().GetInt("Sound"), 1);
    EXPECT_EQ(Paths::PersistentData(), PersistentDir());
    EXPECT_TRUE(std::filesystem::is_directory(PersistentDir()));
    EXPECT_FALSE(Files::Exists(PrefsFile())) << "an in-memory store writes no file";
}

TEST_F(WorldStorageTest, TheStoreIsSavedWhenTheAppGoesToTheBackground) {
    Prefs::Use(KeyValueStore::Open(PrefsFile()));
    Prefs::Store().SetInt("Coins", 250);
    EXPECT_EQ(StoredInt("Coins"), -1) << "not on disk before a save";
    GoToBackground();
    EXPECT_EQ(StoredInt("Coins"), 250);
    ReturnFromBackground();
}

TEST_F(WorldStorageTest, TheStoreIsSavedAtTheEndOfARun) {
    Prefs::Use(KeyValueStore::Open(PrefsFile()));
    Prefs::Store().SetInt("Level", 3);
    // No trip to the background comes first, so the shutdown itself has to save the value.
    Loop().Shutdown();
    EXPECT_EQ(StoredInt("Level"), 3);
}

TEST_F(WorldStorageTest, ReadAsyncCompletesInTheNextFrame) {
    ASSERT_TRUE(Files::WriteText(PersistentDir() / "note.txt", "hi"));
    Task<std::optional<Files::Bytes>> read = Files::ReadAsync(PersistentDir() / "note.txt");
    Task<std::optional<Files::Bytes>> missing = Files::ReadAsync(PersistentDir() / "none.txt");
    EXPECT_FALSE(read.Completed());
    Step();
    ASSERT_TRUE(read.Completed());
    ASSERT_TRUE(read.Result().has_value());
    EXPECT_EQ(std::string(read.Result()->begin(), read.Result()->end()), "hi");
    ASSERT_TRUE(missing.Completed());
    // A missing file does not leave its task pending: it completes in the same step, with an empty
    // optional.
    EXPECT_FALSE(missing.Result().has_value());
}

}  // namespace
