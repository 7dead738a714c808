#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/storage/Files.h"
#include "engine/storage/StorageTestSupport.h"

using engine::KeyValueStore;
namespace fs = std::filesystem;

namespace {

// A second connection to the same file, as another process would hold it.
class RawDb {
public:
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
                out = text ? text : "<null>";
            } else if (rc == SQLITE_DONE) {
                out = "<none>";
            }
        }
        sqlite3_finalize(stmt);
        return out;
    }

private:
    sqlite3* m_db = nullptr;
};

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
    std::unique_ptr<KeyValueStore> Reopen() { return KeyValueStore::Open(DbPath()); }

    TempFolder m_folder;
};

}  // namespace

TEST_F(KeyValueStoreFileTest, ValuesSurviveARestartExactlyAndKeepTheirTypes) {
    const std::string binary("nul\0inside \xC3\xA9\xF0\x9F\x83\x8F", 17);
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
        store->SetString("Currency01", "9223372036854775807");
        for (size_t i = 0; i < std::size(floats); ++i) {
            store->SetFloat("f" + std::to_string(i), floats[i]);
        }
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
        EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("f" + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]))
            << "float #" << i;
    }
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
    // Types survive too: an int is not readable as a string after the restart.
    EXPECT_EQ(store->GetString("max", "default"), "default");
    EXPECT_FALSE(store->HasUnsavedChanges());
}

TEST_F(KeyValueStoreFileTest, PendingChangesAreSavedWhenTheStoreIsDestroyed) {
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
        store->SetInt("afterReset", 5);
        ASSERT_TRUE(store->Save());
    }
    auto store = Reopen();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("afterReset"), 5);
}

TEST_F(KeyValueStoreFileTest, KeysAndValuesWithSqlCharactersAreStoredVerbatim) {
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
        EXPECT_TRUE(HasLine(log, engine::LogType::Error,
                            "KeyValueStore: '" + DbPath().string() + "' is damaged"))
            << AllLines(log);
    }
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("anything"));

    std::vector<std::string> copies = CorruptCopies(m_folder);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(engine::Files::ReadText(m_folder.Path() / copies[0]), garbage);

    // The fresh file works like any other.
    store->SetInt("fresh", 1);
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(Reopen()->GetInt("fresh"), 1);
    EXPECT_EQ(CorruptCopies(m_folder).size(), 1u);
}

TEST_F(KeyValueStoreFileTest, TableOfAnotherShapeIsMovedAsideWithItsRows) {
    {
        RawDb raw(DbPath());
        ASSERT_TRUE(raw.Exec("CREATE TABLE prefs (name TEXT, data BLOB)"));
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES ('old', 'precious')"));
    }
    std::unique_ptr<KeyValueStore> store;
    {
        LogRecorder log;
        store = Reopen();
        EXPECT_TRUE(HasLine(log, engine::LogType::Error, "unexpected shape")) << AllLines(log);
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
        EXPECT_EQ(store->GetInt("tooBig", -1), -1);
        store->SetInt("other", 2);
        EXPECT_TRUE(store->Save());
    }
    EXPECT_TRUE(CorruptCopies(m_folder).empty());
    EXPECT_EQ(RawDb(DbPath()).Scalar("SELECT count(*) FROM prefs"), "5");
}

TEST_F(KeyValueStoreFileTest, LockedFileIsLeftUntouchedAndOpenFails) {
    {
        auto store = Reopen();
        store->SetInt("precious", 9);
    }
    RawDb holder(DbPath());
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
    ASSERT_TRUE(holder.Exec("COMMIT"));

    EXPECT_TRUE(store->Save());
    store.reset();
    auto reopened = Reopen();
    EXPECT_FALSE(reopened->HasKey("coins"));
    EXPECT_EQ(reopened->GetString("name"), "Ada");
}

TEST_F(KeyValueStoreFileTest, OpeningAFolderFails) {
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
    store->SetString("k", "now text");
    EXPECT_EQ(store->GetString("k"), "now text");
    EXPECT_EQ(store->GetInt("k", 5), 5);
    store->DeleteKey("k");
    EXPECT_FALSE(store->HasKey("k"));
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
