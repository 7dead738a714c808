/*
 * Checks that the SQLite-backed store keeps its data through restarts, locks, full disks, damaged
 * files and killed processes. Most tests follow one pattern: fill a store, close it, interfere
 * with the file through a raw connection, a failing file system or overwritten pages, then open it
 * again and compare values, log lines and the files in the folder. Closing comes first because a
 * store saves its pending changes when destroyed. The crash tests fork a child that works on the
 * file, kill it, and let the parent judge what the file holds. The last tests use an in-memory
 * store for the rules on types and defaults.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <thread>

#include "FailingVfs.h"
#include "engine/storage/Files.h"
#include "engine/storage/StorageTestSupport.h"

using engine::KeyValueStore;
namespace fs = std::filesystem;

namespace {

// A second connection to the same file, as another process would hold it.
class RawDb {
public:
    // A constructor cannot use ASSERT, which returns from the function, so a failed open is
    // recorded and the test goes on.
    explicit RawDb(const fs::path& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &m_db), SQLITE_OK);
    }
    ~RawDb() { sqlite3_close(m_db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    bool Exec(const char* sql) {
        return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The first column of the first row of `sql`, as text.
    std::string Scalar(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string out = "<error>";
        if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            int rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                // The text belongs to the statement and is gone after sqlite3_finalize, so it is
                // copied here.
                out = text ? text : "<null>";
            } else if (rc == SQLITE_DONE) {
                out = "<none>";
            }
        }
        // Also reached when preparing failed; finalizing a null statement does nothing.
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* m_db = nullptr;
};

// Names of the files set aside as damaged, found by prefix: rfind with position 0 can match at the
// start alone. The rest of the name varies, so tests take it from here.
std::vector<std::string> CorruptCopies(const TempFolder& folder) {
    std::vector<std::string> found;
    for (const std::string& name : folder.Entries()) {
        if (name.rfind("prefs.sqlite.corrupt-", 0) == 0)
            found.push_back(name);
    }
    return found;
}

class KeyValueStoreFileTest : public ::testing::Test {
protected:
    fs::path DbPath() const { return m_folder.Path() / KeyValueStore::FileName; }
    // Opens the path anew without closing an earlier store. A test that wants a restart has to
    // destroy the old store first, by a scope or by reset.
    std::unique_ptr<KeyValueStore> Reopen() { return KeyValueStore::Open(DbPath()); }

    TempFolder m_folder;
};

}  // namespace

TEST_F(KeyValueStoreFileTest, ValuesSurviveARestartExactlyAndKeepTheirTypes) {
    // The length is given because the constructor from a plain literal would stop at the zero
    // byte: 11 bytes up to the space, then 2 and 4 bytes of UTF-8, make 17.
    const std::string binary("nul\0inside \xC3\xA9\xF0\x9F\x83\x8F", 17);
    // Values that a detour through decimal text or a careless comparison could change. 16777217 is
    // 2^24 + 1, which a float cannot hold, so the array already contains 16777216 and that must
    // come back.
    const float floats[] = {0.1f,
                            -0.0f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::infinity(),
                            16777217.0f,
                            3.14159274f};
    {
        auto store = Reopen();
        ASSERT_NE(store, nullptr);
        store->SetInt("min", std::numeric_limits<int32_t>::min());
        store->SetInt("max", std::numeric_limits<int32_t>::max());
        store->SetString("text", binary);
        store->SetString("empty", "");
        // Digits stored as a string have to return as a string; a column that converted them to a
        // number would lose the type.
        store->SetString("Currency01", "9223372036854775807");
        for (size_t i = 0; i < std::size(floats); ++i) {
            store->SetFloat("f" + std::to_string(i), floats[i]);
        }
        // SQLite turns a NaN bound as a REAL into NULL, so this value does not survive by itself
        // the way the other floats do.
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        EXPECT_TRUE(store->Save());
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
    auto store = Reopen();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store->GetString("text"), binary);
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("Currency01"), "9223372036854775807");
    for (size_t i = 0; i < std::size(floats); ++i) {
        // Bits are compared because 0.0f == -0.0f is true, and a lost sign would go unnoticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("f" + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]))
            << "float #" << i;
    }
    // NaN is not equal to itself, so isnan is needed; the default 1.0f would reveal a value that
    // was lost.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
    // Types survive too: an int is not readable as a string after the restart.
    EXPECT_EQ(store->GetString("max", "default"), "default");
    EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_F(KeyValueStoreFileTest, PendingChangesAreSavedWhenTheStoreIsDestroyed) {
    // The temporary store dies at the end of this statement without a call to Save, so its
    // destructor has to write the change.
    Reopen()->SetInt("coins", 7);
    auto store = Reopen();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("coins"), 7);
}

TEST_F(KeyValueStoreFileTest, DeletionsReachTheFile) {
    {
        auto store = Reopen();
        store->SetInt("keep", 1);
        store->SetInt("gone", 2);
        store->SetInt("addedThenDeleted", 3);
        ASSERT_TRUE(store->Save());
        // These two rows are in the file by now, so the second save has to remove them there and
        // not just from memory; the third key has no row and must do no harm.
        store->DeleteKey("gone");
        store->DeleteKey("addedThenDeleted");
        store->DeleteKey("neverThere");
        ASSERT_TRUE(store->Save());
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetInt("keep"), 1);
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_FALSE(store->HasKey("addedThenDeleted"));
}

TEST_F(KeyValueStoreFileTest, DeleteAllClearsTheFileButKeepsKeysSetAfterIt) {
    {
        auto store = Reopen();
        store->SetInt("a", 1);
        store->SetString("b", "two");
        ASSERT_TRUE(store->Save());
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        // Set after DeleteAll but written by the same save: the save has to clear the table first
        // and then insert, or this key would vanish with the old ones.
        store->SetInt("afterReset", 5);
        ASSERT_TRUE(store->Save());
    }
    auto store = Reopen();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("afterReset"), 5);
}

TEST_F(KeyValueStoreFileTest, KeysAndValuesWithSqlCharactersAreStoredVerbatim) {
    // Quotes would end an SQL literal, "%", "_" and "*" are wildcards, and "?1" looks like a
    // parameter. Each is used both as a key and within a value.
    const std::vector<std::string> texts = {
        "it's", "\"quoted\"", "x';--", "'); DROP TABLE prefs;--", "%", "_", "*", "?1", "a\\b"};
    {
        auto store = Reopen();
        store->SetInt("plain", 42);
        for (const std::string& text : texts)
            store->SetString(text, text + "|" + text);
        ASSERT_TRUE(store->Save());
        // Pattern characters in a key delete that key alone.
        store->DeleteKey("%");
        store->DeleteKey("_");
        ASSERT_TRUE(store->Save());
    }
    auto store = Reopen();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("plain"), 42);
    for (const std::string& text : texts) {
        if (text == "%" || text == "_") {
            EXPECT_FALSE(store->HasKey(text));
        } else {
            EXPECT_EQ(store->GetString(text), text + "|" + text) << text;
        }
    }
    // Read past the store's own code, to see that the text in the file is unescaped. The doubled
    // quote is SQL's way to write one, so the key searched for is x';--.
    EXPECT_EQ(RawDb(DbPath()).Scalar("SELECT value FROM prefs WHERE key = 'x'';--'"),
              "x';--|x';--");
}

TEST_F(KeyValueStoreFileTest, GarbageFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string garbage = "this is not a database, just some bytes \x01\x02\xff";
    ASSERT_TRUE(engine::Files::WriteText(DbPath(), garbage));

    std::unique_ptr<KeyValueStore> store;
    {
        LogRecorder log;
        store = Reopen();
        EXPECT_TRUE(HasLine(log, engine::LogType::Warning,
                            "KeyValueStore: '" + DbPath().string() + "' is damaged"))
            << AllLines(log);
        // Damage that the store can deal with is a warning; an error would mean that opening
        // failed or data could not be written.
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << AllLines(log);
    }
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("anything"));

    std::vector<std::string> copies = CorruptCopies(m_folder);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(engine::Files::ReadText(m_folder.Path() / copies[0]), garbage);

    // The fresh file works like any other.
    store->SetInt("fresh", 1);
    ASSERT_TRUE(store->Save());
    // Closed before the next open, which then has to accept the fresh file: the count of set-aside
    // copies stays at one.
    store.reset();
    EXPECT_EQ(Reopen()->GetInt("fresh"), 1);
    EXPECT_EQ(CorruptCopies(m_folder).size(), 1u);
}

TEST_F(KeyValueStoreFileTest, TableOfAnotherShapeIsMovedAsideWithItsRows) {
    {
        RawDb raw(DbPath());
        // A valid database whose table has other columns. SQLite itself finds nothing wrong with
        // it, so the store has to compare the table's shape.
        ASSERT_TRUE(raw.Exec("CREATE TABLE prefs (name TEXT, data BLOB)"));
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES ('old', 'precious')"));
    }
    std::unique_ptr<KeyValueStore> store;
    {
        LogRecorder log;
        store = Reopen();
        EXPECT_TRUE(HasLine(log, engine::LogType::Warning, "unexpected shape")) << AllLines(log);
    }
    ASSERT_NE(store, nullptr);
    store->SetString("new", "value");
    EXPECT_TRUE(store->Save());

    std::vector<std::string> copies = CorruptCopies(m_folder);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(RawDb(m_folder.Path() / copies[0]).Scalar("SELECT data FROM prefs"), "precious");
}

TEST_F(KeyValueStoreFileTest, UnreadableRowsAreSkippedButStayInTheFile) {
    {
        auto store = Reopen();
        store->SetInt("good", 1);
        ASSERT_TRUE(store->Save());
    }
    {
        RawDb raw(DbPath());
        // Three ways for a row to be unreadable: text where an int is declared, an int out of
        // range, and a type name the store does not know.
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES ('wrongStorage', 'int', 'abc')"));
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES ('tooBig', 'int', 4294967296)"));
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES ('unknownType', 'double', 1.5)"));
    }
    {
        LogRecorder log;
        auto store = Reopen();
        EXPECT_TRUE(HasLine(log, engine::LogType::Warning,
                            "KeyValueStore: ignoring unreadable entry 'tooBig'"))
            << AllLines(log);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->GetInt("good"), 1);
        EXPECT_FALSE(store->HasKey("wrongStorage"));
        // 4294967296 is 2^32, which cut down to 32 bits would be 0. Getting the default -1 shows
        // that the row was rejected and not truncated.
        EXPECT_EQ(store->GetInt("tooBig", -1), -1);
        store->SetInt("other", 2);
        EXPECT_TRUE(store->Save());
    }
    EXPECT_TRUE(CorruptCopies(m_folder).empty());
    // The rows are "good", the three inserted by hand, and "other": the save in between did not
    // rewrite the table from memory, which would have left two.
    EXPECT_EQ(RawDb(DbPath()).Scalar("SELECT count(*) FROM prefs"), "5");
}

TEST_F(KeyValueStoreFileTest, LockedFileIsLeftUntouchedAndOpenFails) {
    {
        // No explicit save: the end of this block writes the value and closes the file before the
        // lock is taken.
        auto store = Reopen();
        store->SetInt("precious", 9);
    }
    RawDb holder(DbPath());
    // The exclusive transaction keeps other connections from reading. The store must tell this
    // from damage, since moving aside a file in use would lose its data.
    ASSERT_TRUE(holder.Exec("BEGIN EXCLUSIVE"));
    {
        LogRecorder log;
        EXPECT_EQ(Reopen(), nullptr);
        EXPECT_TRUE(HasLine(log, engine::LogType::Error, "the file is left untouched"))
            << AllLines(log);
    }
    ASSERT_TRUE(holder.Exec("COMMIT"));
    EXPECT_TRUE(CorruptCopies(m_folder).empty());
    EXPECT_EQ(Reopen()->GetInt("precious"), 9);
}

TEST_F(KeyValueStoreFileTest, FailedSaveKeepsTheChangesForTheNextSave) {
    auto store = Reopen();
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 100);
    ASSERT_TRUE(store->Save());

    RawDb holder(DbPath());
    ASSERT_TRUE(holder.Exec("BEGIN EXCLUSIVE"));
    // This order leaves a pending clear plus one new key. After the failed save both parts must
    // still be pending: losing the clear would bring "coins" back as 100.
    store->SetInt("coins", 250);
    store->DeleteAll();
    store->SetString("name", "Ada");
    {
        LogRecorder log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(HasLine(log, engine::LogType::Error, "KeyValueStore: saving")) << AllLines(log);
    }
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(store->GetString("name"), "Ada");
    EXPECT_FALSE(store->HasKey("coins"));
    // Releases the lock, so the same pending changes can now be written.
    ASSERT_TRUE(holder.Exec("COMMIT"));

    EXPECT_TRUE(store->Save());
    store.reset();
    auto reopened = Reopen();
    EXPECT_FALSE(reopened->HasKey("coins"));
    EXPECT_EQ(reopened->GetString("name"), "Ada");
}

TEST_F(KeyValueStoreFileTest, AFailedSaveAtCloseSaysTheChangesAreLost) {
    FailingVfs disk;  // before the store, so it outlives it
    auto store = Reopen();
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 100);
    ASSERT_TRUE(store->Save());
    // One changed and one new key since the last save, which gives the "2 changed keys" expected
    // in the message.
    store->SetInt("coins", 250);
    store->SetString("name", "Ada");
    disk.FailWrites(true);
    {
        LogRecorder log;
        store.reset();
        EXPECT_TRUE(HasLine(log, engine::LogType::Error, "changes lost: 2 changed keys"))
            << AllLines(log);
        EXPECT_TRUE(HasLine(log, engine::LogType::Error, "full")) << AllLines(log);
        // The message of an ordinary failed save promises to keep the changes for later. Here the
        // store is going away, so that promise must not appear.
        EXPECT_FALSE(HasLine(log, engine::LogType::Error, "kept")) << AllLines(log);
    }
    disk.FailWrites(false);
    auto reopened = Reopen();
    ASSERT_NE(reopened, nullptr);
    // The failed save must have left the earlier one whole: the old value is there and the new key
    // is not.
    EXPECT_EQ(reopened->GetInt("coins"), 100);
    EXPECT_FALSE(reopened->HasKey("name"));
}

TEST_F(KeyValueStoreFileTest, AFullDiskKeepsTheChangesForALaterSave) {
    FailingVfs disk;
    auto store = Reopen();
    ASSERT_NE(store, nullptr);
    store->SetInt("coins", 250);
    // Switched on after the open, so that creating the file works and the save is what fails.
    disk.FailWrites(true);
    {
        LogRecorder log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(HasLine(log, engine::LogType::Error, "the changes are kept for the next save"))
            << AllLines(log);
    }
    disk.FailWrites(false);
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(Reopen()->GetInt("coins"), 250);
}

namespace {

// Over 180 bytes, so a few thousand values fill many pages. The dash after the number keeps
// value-150- from being found inside value-1500-, which PageOfValue relies on.
std::string LongValue(int i) {
    return "value-" + std::to_string(i) + "-" + std::string(180, 'x');
}

}  // namespace

namespace {

constexpr int kDamageKeys = 3000;

// Adding 10000 gives all keys five digits, k10000 to k12999, so their text order is also their
// number order.
std::string DamageKey(int i) {
    return "k" + std::to_string(10000 + i);
}

// Writes kDamageKeys long values, then deletes the keys from `deleteFrom` on
// (none when it is kDamageKeys), so some pages went back to the free list.
void WriteDamageStore(const fs::path& path, int deleteFrom = kDamageKeys) {
    // The store closes at the end of this function, so the callers may overwrite the file right
    // after it.
    auto store = KeyValueStore::Open(path);
    ASSERT_NE(store, nullptr);
    for (int i = 0; i < kDamageKeys; ++i)
        store->SetString(DamageKey(i), LongValue(i));
    ASSERT_TRUE(store->Save());
    // Deleted after a first save, so the rows have really been in the file and their old bytes may
    // remain in freed pages.
    for (int i = deleteFrom; i < kDamageKeys; ++i)
        store->DeleteKey(DamageKey(i));
    ASSERT_TRUE(store->Save());
}

size_t PageSize(const fs::path& path) {
    return static_cast<size_t>(std::stoi(RawDb(path).Scalar("PRAGMA page_size")));
}

// Garbage over page `page` (counted from 1) of the file.
void DamagePage(const fs::path& path, size_t page) {
    // Page n covers the bytes from (n - 1) * size up to n * size. With 4096-byte pages, page 3
    // starts at offset 8192 and ends before 12288; the assertion keeps the fill within the file.
    const size_t pageSize = PageSize(path);
    std::string bytes = engine::Files::ReadText(path).value_or("");
    ASSERT_LE(page * pageSize, bytes.size());
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((page - 1) * pageSize), pageSize,
                '\xA5');
    ASSERT_TRUE(engine::Files::WriteText(path, bytes));
}

// The page that holds key i's row: its value is nowhere else in the file.
size_t PageOfValue(const fs::path& path, int i) {
    const std::string bytes = engine::Files::ReadText(path).value_or("");
    const size_t at = bytes.find(LongValue(i));
    EXPECT_NE(at, std::string::npos);
    // Turns an offset into a page number counted from 1: with 4096-byte pages, offset 8200 gives
    // 8200 / 4096 = 2, so page 3.
    return at / PageSize(path) + 1;
}

size_t TableRootPage(const fs::path& path) {
    return static_cast<size_t>(
        std::stoi(RawDb(path).Scalar("SELECT rootpage FROM sqlite_master WHERE name = 'prefs'")));
}

// The one "is damaged" line of the open, checked to be the only one.
std::string DamageLine(const LogRecorder& log) {
    // Stays empty when no such line was logged; callers check for that line separately.
    std::string found;
    for (const auto& line : log.Lines()) {
        if (line.message.find("' is damaged (") != std::string::npos) {
            EXPECT_TRUE(found.empty()) << "one line only";
            found = line.message;
        }
    }
    return found;
}

}  // namespace

// Damage to a leaf costs its rows; damage to page 1 (header and schema) or
// to the table's root page costs none, since the leaves are read directly.
// Deleted rows stay deleted although the free list is gone with page 1.
TEST_F(KeyValueStoreFileTest, ADamagedPageCostsOnlyTheRowsOnIt) {
    enum class Where { LeafPage, PageOne, TableRoot, PageOneAfterDeletions };
    const struct {
        const char* name;
        Where where;
    } cases[] = {
        {"a leaf page in the middle", Where::LeafPage},
        {"page 1", Where::PageOne},
        {"the table's root page", Where::TableRoot},
        {"page 1, after deletions", Where::PageOneAfterDeletions},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and thus one folder. Leftovers would upset the count of
        // set-aside copies, and an old database would be filled further.
        for (const std::string& name : m_folder.Entries())
            fs::remove(m_folder.Path() / name);
        // In the last case keys 2000 to 2999 are deleted before the damage, so 2000 entries are
        // the right answer there and 3000 in the others.
        const int kept = c.where == Where::PageOneAfterDeletions ? 2000 : kDamageKeys;
        WriteDamageStore(DbPath(), kept);
        size_t page = 1;
        if (c.where == Where::LeafPage) {
            // Key 1500 lies in the middle of the range, so there are rows on both sides that have
            // to survive.
            page = PageOfValue(DbPath(), 1500);
            ASSERT_GT(page, 2u);
        } else if (c.where == Where::TableRoot) {
            page = TableRootPage(DbPath());
        }
        DamagePage(DbPath(), page);

        std::unique_ptr<KeyValueStore> store;
        std::string warn;
        {
            LogRecorder log;
            store = Reopen();
            // Taken while the recorder is in scope, because the line is checked further down, once
            // the name of the set-aside copy is known.
            warn = DamageLine(log);
            EXPECT_TRUE(HasLine(log, engine::LogType::Warning, "' is damaged (")) << AllLines(log);
            EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << AllLines(log);
        }
        ASSERT_NE(store, nullptr);
        const std::vector<std::string> copies = CorruptCopies(m_folder);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_NE(warn.find("the damaged file is kept at '" +
                            (m_folder.Path() / copies[0]).string() + "'"),
                  std::string::npos)
            << warn;

        // No value is garbled, no deleted key comes back.
        int recovered = 0;
        for (int i = 0; i < kDamageKeys; ++i) {
            if (!store->HasKey(DamageKey(i)))
                continue;
            ++recovered;
            // Bytes of deleted rows can still lie in the file, and without the free list a salvage
            // might take them for live ones.
            EXPECT_LT(i, kept) << DamageKey(i) << " was deleted";
            EXPECT_EQ(store->GetString(DamageKey(i)), LongValue(i)) << DamageKey(i);
        }
        if (c.where == Where::LeafPage) {
            EXPECT_FALSE(store->HasKey(DamageKey(1500)));
            // One leaf is lost and no more. With 4096-byte pages and values of about 190 bytes it
            // holds some twenty rows, far below the margin of 100.
            EXPECT_GT(recovered, kDamageKeys - 100);
            EXPECT_LT(recovered, kDamageKeys);
        } else {
            EXPECT_EQ(recovered, kept);
        }
        // The reported number has to match what the store really returns, since it tells the user
        // how much was lost.
        EXPECT_NE(warn.find("recovered " + std::to_string(recovered) + " of "), std::string::npos)
            << warn;

        // They are in the fresh file already.
        store.reset();
        // A second open without new damage: the same number of keys comes from the file itself,
        // and no further copy is set aside.
        auto reopened = Reopen();
        int again = 0;
        for (int i = 0; i < kDamageKeys; ++i)
            again += reopened->HasKey(DamageKey(i)) ? 1 : 0;
        EXPECT_EQ(again, recovered);
        EXPECT_EQ(CorruptCopies(m_folder).size(), 1u);
    }
}

// A disk that is full from the start or fills up during the salvage: the
// damaged file stays in place, the run keeps what was read, and once there is
// room the next start salvages it all.
TEST_F(KeyValueStoreFileTest, ASalvageOnAFullDiskKeepsTheDamagedFileForTheNextStart) {
    // Zero fails at the first write and 4096 bytes soon after it. 200 KiB lets the salvage get
    // well under way but cannot hold 3000 values of at least 188 bytes, which come to 564000.
    for (const int64_t room : {int64_t{0}, int64_t{4096}, int64_t{200 * 1024}}) {
        SCOPED_TRACE("room " + std::to_string(room));
        for (const std::string& name : m_folder.Entries())
            fs::remove(m_folder.Path() / name);
        WriteDamageStore(DbPath());
        // The root page is chosen because its loss costs no row, so the full 3000 entries can be
        // expected on each attempt.
        DamagePage(DbPath(), TableRootPage(DbPath()));
        const std::string damaged = engine::Files::ReadText(DbPath()).value_or("");
        {
            // Lives in this block, and is declared before the store that uses it. At the end of
            // the block the normal file system is back, which gives the second open its room.
            FailingVfs disk;
            disk.FailAfter(room);
            LogRecorder log;
            auto store = Reopen();
            ASSERT_NE(store, nullptr);
            EXPECT_TRUE(HasLine(log, engine::LogType::Error, "salvage failed: cannot "))
                << AllLines(log);
            EXPECT_TRUE(HasLine(log, engine::LogType::Error,
                                "; the damaged file is kept at '" + DbPath().string() +
                                    "' and salvaged again at the next start; this run keeps the "
                                    "recovered 3000 of 3000 entries found in memory only"))
                << AllLines(log);
            EXPECT_FALSE(HasLine(log, engine::LogType::Warning, "into a fresh file"))
                << AllLines(log);
            EXPECT_EQ(store->GetString(DamageKey(7)), LongValue(7));
            // Closed while the recorder is still listening: recovered entries are not unsaved
            // changes, so no loss may be reported for them.
            store.reset();
            EXPECT_FALSE(HasLine(log, engine::LogType::Error, "changes lost")) << AllLines(log);
        }
        // Compared byte by byte, and the folder has to hold this one file: neither a half-written
        // fresh file nor a set-aside copy may remain.
        EXPECT_EQ(engine::Files::ReadText(DbPath()).value_or(""), damaged);
        EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{KeyValueStore::FileName});

        LogRecorder log;
        auto store = Reopen();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(HasLine(log, engine::LogType::Warning, "recovered 3000 of 3000 entries found"))
            << AllLines(log);
        EXPECT_EQ(store->GetString(DamageKey(2999)), LongValue(2999));
    }
}

namespace {

// How long a salvage of `damaged` at `path` takes here.
std::chrono::steady_clock::duration SalvageTime(const fs::path& path, const std::string& damaged) {
    // Written before the clock starts, so the time covers the open and the closing of the store it
    // returns, not the preparation.
    EXPECT_TRUE(engine::Files::WriteText(path, damaged));
    LogRecorder quiet;
    const auto start = std::chrono::steady_clock::now();
    KeyValueStore::Open(path);
    return std::chrono::steady_clock::now() - start;
}

}  // namespace

// A process killed at any point of a salvage: the next start has every row
// that the damaged file gave, from the fresh file or by salvaging again.
TEST_F(KeyValueStoreFileTest, AProcessKilledWhileSalvagingLosesNoRow) {
    WriteDamageStore(DbPath());
    DamagePage(DbPath(), TableRootPage(DbPath()));
    const std::string damaged = engine::Files::ReadText(DbPath()).value_or("");
    // Measured under another file name and then removed, so the kill times fit the speed of this
    // machine and the rounds below start in an empty folder.
    const auto salvage = SalvageTime(m_folder.Path() / "timing.sqlite", damaged);
    for (const std::string& name : m_folder.Entries())
        fs::remove(m_folder.Path() / name);

    int stillDamaged = 0;
    int replaced = 0;
    // From the start to well past the time of a whole salvage (the child
    // also starts up), in steps of a twentieth; the last child is let finish.
    constexpr int kLastStep = 30;
    for (int step = 0; step <= kLastStep; ++step) {
        SCOPED_TRACE("kill at " + std::to_string(step * 5) + "% of a salvage");
        for (const std::string& name : m_folder.Entries())
            fs::remove(m_folder.Path() / name);
        ASSERT_TRUE(engine::Files::WriteText(DbPath(), damaged));
        // The child ends through _exit, which skips destructors and exit handlers; otherwise it
        // would also run the parent's test teardown in its copy of the process.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = KeyValueStore::Open(DbPath());
            ::_exit(store ? 0 : 3);
        }
        if (step < kLastStep) {
            // Step 10 waits half of the measured time and step 29 waits 1.45 times it; step 0
            // kills at once.
            std::this_thread::sleep_for(salvage * step / 20);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        // Waiting also makes sure that the child is gone, with its locks released, before the
        // parent opens the file.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (step == kLastStep) {
            // The child that is not killed has to finish its salvage, so at least one round
            // reaches the replaced branch.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }

        LogRecorder log;
        auto store = Reopen();
        ASSERT_NE(store, nullptr) << AllLines(log);
        int keys = 0;
        for (int i = 0; i < kDamageKeys; ++i)
            keys += store->HasKey(DamageKey(i)) ? 1 : 0;
        EXPECT_EQ(keys, kDamageKeys) << AllLines(log);
        EXPECT_EQ(store->GetString(DamageKey(1234)), LongValue(1234));
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << AllLines(log);
        // Either the child's rename happened, or this open salvaged again
        // and says so.
        if (HasLine(log, engine::LogType::Warning, "' is damaged (")) {
            ++stillDamaged;
            EXPECT_TRUE(
                HasLine(log, engine::LogType::Warning, "recovered 3000 of 3000 entries found"))
                << AllLines(log);
        } else {
            ++replaced;
            // The fresh file has taken over, so the damaged one must have been set aside and not
            // lost.
            EXPECT_FALSE(CorruptCopies(m_folder).empty());
        }
    }
    // Both outcomes have to occur; otherwise the kill times missed one side of the replacement and
    // the test proved little.
    EXPECT_GT(stillDamaged, 0);
    EXPECT_GT(replaced, 0);
}

namespace {

// What save number n writes: big enough to span pages, so a torn save
// would show as values of different numbers.
std::string SaveText(int n) {
    // For n = 12 this is "12;" repeated 2000 times, 6000 characters. A mix of two saves could not
    // equal the text for a single number.
    std::string text;
    while (text.size() < 6000)
        text += std::to_string(n) + ";";
    return text;
}

// The child: saves in a loop, each save acknowledged on the pipe once
// Save returned true, until it is killed.
[[noreturn]] void SaveForever(const fs::path& path, int ackFd) {
    auto store = KeyValueStore::Open(path);
    if (!store)
        ::_exit(3);
    // Goes on from the stored number, so the saves of all rounds form one rising sequence.
    for (int n = store->GetInt("n") + 1;; ++n) {
        store->SetInt("n", n);
        store->SetString("a", SaveText(n));
        store->SetString("b", SaveText(n));
        // The acknowledgement follows the save, so a number in the pipe proves that Save had
        // returned. A write of a few bytes to a pipe is atomic, so the parent never reads half a
        // number.
        if (store->Save() && ::write(ackFd, &n, sizeof n) != sizeof n)
            ::_exit(4);
    }
}

}  // namespace

TEST_F(KeyValueStoreFileTest, AProcessKilledWhileSavingLosesNoSaveThatReturned) {
    const unsigned seed = std::random_device{}();
    // Shown with any failure, so that the same series of delays can be set up again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterMs(2, 40);
    int lastAck = 0;
    int saves = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipeEnds[2];
        // After the fork both processes hold both ends. Each closes the one it does not use; the
        // parent must close its write end, or its read loop would never see the end of the pipe.
        ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveForever(DbPath(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // The kill comes at a random moment of the child's saving.
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child has to die by the signal. Ending by itself means that its open failed (3) or
        // that the pipe broke (4).
        ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with " << WEXITSTATUS(status);
        int n = 0;
        // What the child wrote stays readable after its death. The loop ends when the pipe is
        // empty, as no write end is open any more, and leaves the last acknowledged number.
        while (::read(pipeEnds[0], &n, sizeof n) == sizeof n) {
            lastAck = n;
            ++saves;
        }
        ::close(pipeEnds[0]);

        LogRecorder log;
        auto store = Reopen();
        ASSERT_NE(store, nullptr) << AllLines(log);
        const int stored = store->GetInt("n");
        // A save that returned is there; one more may be, whose ack the kill
        // cut off.
        EXPECT_GE(stored, lastAck);
        // With 12 acknowledged, 12 or 13 may be stored; 14 would mean that save 13 returned
        // without its acknowledgement.
        EXPECT_LE(stored, lastAck + 1);
        // A kill before the first save leaves nothing to compare. Otherwise both texts must belong
        // to the stored number, which shows that the three keys were saved together.
        if (stored > 0) {
            EXPECT_EQ(store->GetString("a"), SaveText(stored));
            EXPECT_EQ(store->GetString("b"), SaveText(stored));
        }
        // The next child continues from what is stored, not from what was acknowledged. If 13 is
        // stored after acknowledgement 12, it begins with 14, which the limit of 12 + 1 would
        // wrongly refuse.
        lastAck = stored;
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << AllLines(log);
    }
    // A save cut off by a kill must never look like damage to the next open.
    EXPECT_TRUE(CorruptCopies(m_folder).empty());
    // Guards against kills that came too early each time, which would leave the checks above with
    // nothing to test.
    EXPECT_GT(saves, 0);
}

TEST_F(KeyValueStoreFileTest, OpeningAFolderFails) {
    // Puts a folder at the very path of the database file.
    fs::create_directories(DbPath());
    LogRecorder log;
    EXPECT_EQ(Reopen(), nullptr);
    EXPECT_TRUE(HasLine(log, engine::LogType::Error, "KeyValueStore:")) << AllLines(log);
}

TEST_F(KeyValueStoreFileTest, OpenCreatesMissingFolders) {
    auto store = KeyValueStore::Open(m_folder.Path() / "a" / "b" / KeyValueStore::FileName);
    ASSERT_NE(store, nullptr);
    store->SetInt("x", 1);
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(fs::exists(m_folder.Path() / "a" / "b" / KeyValueStore::FileName));
}

TEST(KeyValueStoreTest, WritesAreVisibleAtOnceAndReplaceAnyType) {
    auto store = KeyValueStore::OpenInMemory();
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k", 5), 5);
    store->SetInt("k", 1);
    EXPECT_TRUE(store->HasKey("k"));
    EXPECT_EQ(store->GetInt("k", 5), 1);
    // The new value replaces the type too, so the key stops being readable as an int.
    store->SetString("k", "now text");
    EXPECT_EQ(store->GetString("k"), "now text");
    EXPECT_EQ(store->GetInt("k", 5), 5);
    store->DeleteKey("k");
    EXPECT_FALSE(store->HasKey("k"));
    // Without a file there is nothing to write, yet saving reports success, so callers can treat
    // both kinds of store alike.
    EXPECT_TRUE(store->Save());
}

TEST(KeyValueStoreTest, ReadingWithAnotherTypeGivesTheDefaultAndADebugLine) {
    auto store = KeyValueStore::OpenInMemory();
    store->SetInt("int", 3);
    store->SetFloat("float", 2.5f);
    store->SetString("string", "7");

    struct Case {
        const char* key;
        const char* readAs;
        const char* line;
    };
    // Three types, each read as the two others, give these six cases.
    const Case cases[] = {
        {"int", "float", "'int' is stored as int, read as float; using the default"},
        {"int", "string", "'int' is stored as int, read as string; using the default"},
        {"float", "int", "'float' is stored as float, read as int; using the default"},
        {"float", "string", "'float' is stored as float, read as string; using the default"},
        {"string", "int", "'string' is stored as string, read as int; using the default"},
        {"string", "float", "'string' is stored as string, read as float; using the default"},
    };
    for (const Case& c : cases) {
        LogRecorder log;
        std::string readAs = c.readAs;
        if (readAs == "int") {
            // The defaults differ from the stored values, so a conversion would show: the string
            // "7" must not come back as the int 7.
            EXPECT_EQ(store->GetInt(c.key, -9), -9) << c.key;
        } else if (readAs == "float") {
            EXPECT_EQ(store->GetFloat(c.key, -9.5f), -9.5f) << c.key;
        } else {
            EXPECT_EQ(store->GetString(c.key, "dflt"), "dflt") << c.key;
        }
        EXPECT_TRUE(HasLine(log, engine::LogType::Log, c.line, /*debug=*/true))
            << c.key << " as " << c.readAs << ": " << AllLines(log);
    }
    // A missing key is not a mismatch: the default, quietly.
    LogRecorder log;
    EXPECT_EQ(store->GetInt("missing", 4), 4);
    EXPECT_TRUE(log.Lines().empty()) << AllLines(log);
}
