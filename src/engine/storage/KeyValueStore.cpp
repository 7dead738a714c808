#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <charconv>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Paths.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A locked database waits this long for the other holder before a statement
// fails with "busy"; short, because Save runs on the main thread.
constexpr int BusyTimeoutMs = 250;

const char* const JournalSql = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL";

const char* const SelectSql = "SELECT key, type, value FROM prefs";

const char* const CreateTableSql =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

// Owns one prepared statement.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int PrepareResult() const { return m_rc; }
    sqlite3_stmt* Get() const { return m_stmt; }

    bool BindText(int index, std::string_view text) {
        return sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = SQLITE_OK;
};

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    int size = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

std::string FloatToText(float value) {
    // Shortest text that parses back to the same float, so a round trip is exact.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<float> TextToFloat(std::string_view text) {
    float value = 0.0f;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

const char* TypeName(size_t variantIndex) {
    static const char* names[] = {"int", "float", "string"};
    return names[variantIndex];
}

enum class OpenStatus { Ok, Damaged, Failed };

struct Opened {
    OpenStatus status = OpenStatus::Failed;
    sqlite3* db = nullptr;
    std::string reason;
};

void CloseDb(sqlite3*& db) {
    sqlite3_close_v2(db);
    db = nullptr;
}

// Opens the database at `path`, checks that it is sound and of our shape, and
// creates the table when it is missing. Tells damage (the file's content is
// bad) apart from a failure to get at the file, which must not touch it.
Opened OpenChecked(const std::string& path) {
    Opened out;
    int rc =
        sqlite3_open_v2(path.c_str(), &out.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code, std::string what) {
        out.status = IsDamage(code) ? OpenStatus::Damaged : OpenStatus::Failed;
        out.reason = std::move(what);
        if (out.db)
            out.reason += std::string(": ") + sqlite3_errmsg(out.db);
        CloseDb(out.db);
        return out;
    };
    if (rc != SQLITE_OK)
        return fail(rc, "cannot open");
    sqlite3_extended_result_codes(out.db, 1);
    sqlite3_busy_timeout(out.db, BusyTimeoutMs);

    {
        Statement check(out.db, "PRAGMA quick_check");
        if (check.PrepareResult() != SQLITE_OK)
            return fail(check.PrepareResult(), "cannot read");
        bool sound = true;
        while ((rc = sqlite3_step(check.Get())) == SQLITE_ROW) {
            if (ColumnText(check.Get(), 0) != "ok")
                sound = false;
        }
        if (rc != SQLITE_DONE)
            return fail(rc, "cannot read");
        if (!sound) {
            out.reason = "integrity check failed";
            out.status = OpenStatus::Damaged;
            CloseDb(out.db);
            return out;
        }
    }
    {
        // A table of another shape would make every later write fail or, without
        // the primary key, pile up duplicates; treat it as a damaged file.
        Statement info(out.db, "PRAGMA table_info(prefs)");
        if (info.PrepareResult() != SQLITE_OK)
            return fail(info.PrepareResult(), "cannot read");
        std::map<std::string, int> columns;  // name -> position in primary key
        while ((rc = sqlite3_step(info.Get())) == SQLITE_ROW) {
            columns[ColumnText(info.Get(), 1)] = sqlite3_column_int(info.Get(), 5);
        }
        if (rc != SQLITE_DONE)
            return fail(rc, "cannot read");
        bool shapeOk = columns.empty() ||
                       (columns.size() == 3 && columns.count("key") && columns["key"] == 1 &&
                        columns.count("type") && columns.count("value"));
        if (!shapeOk) {
            out.reason = "table 'prefs' has an unexpected shape";
            out.status = OpenStatus::Damaged;
            CloseDb(out.db);
            return out;
        }
    }
    // Set, not left to how SQLite was built: a rollback journal, and a sync
    // at every commit, so that a Save that returned survives a killed
    // process and a power cut alike. Saves are few and small.
    rc = sqlite3_exec(out.db, JournalSql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc, "cannot set the journal mode");
    rc = sqlite3_exec(out.db, CreateTableSql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc, "cannot create table");
    out.status = OpenStatus::Ok;
    return out;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

// Renames the damaged file (and any journal beside it, which belongs to it and
// must not be replayed into the fresh file) to `<file>.corrupt-<time>`.
std::optional<fs::path> MoveAside(const fs::path& path) {
    std::string base = path.string() + ".corrupt-" + TimeStamp();
    fs::path aside = base;
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        Log::Error("KeyValueStore: cannot move damaged '" + path.string() +
                   "' aside: " + ec.message());
        return std::nullopt;
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::path side = path.string() + suffix;
        if (fs::exists(side, ec)) {
            fs::rename(side, aside.string() + suffix, ec);
            if (ec) {
                Log::Error("KeyValueStore: cannot move '" + side.string() +
                           "' aside: " + ec.message());
                return std::nullopt;
            }
        }
    }
    return aside;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            Log::Error("KeyValueStore: cannot create folder '" + path.parent_path().string() +
                       "': " + ec.message());
            return nullptr;
        }
    }
    if (fs::is_directory(path, ec)) {
        Log::Error("KeyValueStore: '" + path.string() + "' is a folder, not a database");
        return nullptr;
    }

    Opened opened = OpenChecked(path.string());
    std::unique_ptr<KeyValueStore> store;
    if (opened.status == OpenStatus::Ok) {
        store.reset(new KeyValueStore(opened.db, path));
        int rc = store->Load();
        if (rc != SQLITE_DONE) {
            opened.status = IsDamage(rc) ? OpenStatus::Damaged : OpenStatus::Failed;
            opened.reason = std::string("cannot read rows: ") + sqlite3_errmsg(store->m_db);
            store.reset();  // closes the database before it is moved
        }
    }
    if (opened.status == OpenStatus::Failed) {
        Log::Error("KeyValueStore: cannot open '" + path.string() + "' (" + opened.reason +
                   "); the file is left untouched");
        return nullptr;
    }
    if (opened.status == OpenStatus::Damaged) {
        // What can still be read is taken before the file goes aside.
        Entries salvaged = Salvage(path);
        const std::string damage = opened.reason;
        std::optional<fs::path> aside = MoveAside(path);
        if (!aside)
            return nullptr;
        opened = OpenChecked(path.string());
        if (opened.status != OpenStatus::Ok) {
            // Still says where the damaged data went.
            Log::Error("KeyValueStore: '" + path.string() + "' is damaged (" + damage +
                       "); moved it to '" + aside->string() +
                       "', but cannot create a fresh file (" + opened.reason + ")");
            return nullptr;
        }
        store.reset(new KeyValueStore(opened.db, path));
        const size_t recovered = salvaged.size();
        for (auto& [key, value] : salvaged)
            store->Put(key, std::move(value));
        if (recovered > 0)
            store->Save();
        // One line says it all: the run goes on, so it is a warning.
        Log::Warn("KeyValueStore: '" + path.string() + "' is damaged (" + damage +
                  "); moved it to '" + aside->string() + "' and recovered " +
                  std::to_string(recovered) + " entries into a fresh file");
    }
    return store;
}

// Reads every row of a damaged file that can still be read: forward by row
// until the first damaged page, then backward from the end up to it, so one
// bad page costs only the rows on it.
KeyValueStore::Entries KeyValueStore::Salvage(const std::filesystem::path& path) {
    Entries found;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BusyTimeoutMs);
        ReadRows(db, "SELECT key, type, value FROM prefs ORDER BY rowid", path, found);
        ReadRows(db, "SELECT key, type, value FROM prefs ORDER BY rowid DESC", path, found);
    }
    sqlite3_close_v2(db);
    return found;
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenDefault() {
    return Open(Paths::PersistentData() / FileName);
}

std::unique_ptr<KeyValueStore> KeyValueStore::OpenInMemory() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
        SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        if (sqlite3_exec(db, CreateTableSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            // Only possible when out of memory; the map alone still works.
            Log::Error(std::string("KeyValueStore: in-memory database: ") + sqlite3_errmsg(db));
            CloseDb(db);
        }
    } else {
        CloseDb(db);
    }
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(db, {}));
}

KeyValueStore::KeyValueStore(sqlite3* db, std::filesystem::path path)
    : m_db(db), m_path(std::move(path)) {}

KeyValueStore::~KeyValueStore() {
    // No later save follows this one: a failure loses the changes, and the
    // line says so.
    if (HasUnsavedChanges() && !WritePending()) {
        const size_t lost = m_dirtyKeys.size();
        Log::Error("KeyValueStore: saving " + Where() + " at close failed (" + LastErrorText() +
                   "); changes lost: " + std::to_string(lost) + " changed keys" +
                   (m_clearAllPending ? " and a deletion of all keys" : ""));
    }
    sqlite3_close_v2(m_db);
}

std::string KeyValueStore::Where() const {
    return m_path.empty() ? std::string("the in-memory store") : "'" + m_path.string() + "'";
}

std::string KeyValueStore::LastErrorText() const {
    return !m_lastError.empty() ? m_lastError
           : m_db               ? std::string(sqlite3_errmsg(m_db))
                                : std::string("no database");
}

void KeyValueStore::Put(std::string_view key, Value value) {
    auto it = m_values.find(key);
    if (it == m_values.end()) {
        m_values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    if (m_dirtyKeys.find(key) == m_dirtyKeys.end())
        m_dirtyKeys.emplace(key);
}

void KeyValueStore::SetInt(std::string_view key, int32_t value) {
    Put(key, Value(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Put(key, Value(value));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Put(key, Value(std::string(value)));
}

const KeyValueStore::Value* KeyValueStore::Find(std::string_view key, ValueType wanted) const {
    auto it = m_values.find(key);
    if (it == m_values.end())
        return nullptr;
    if (it->second.index() != static_cast<size_t>(wanted)) {
        Log::Debug("KeyValueStore: '" + std::string(key) + "' is stored as " +
                   TypeName(it->second.index()) + ", read as " +
                   TypeName(static_cast<size_t>(wanted)) + "; using the default");
        return nullptr;
    }
    return &it->second;
}

int32_t KeyValueStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* value = Find(key, ValueType::Int);
    return value ? std::get<int32_t>(*value) : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* value = Find(key, ValueType::Float);
    return value ? std::get<float>(*value) : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* value = Find(key, ValueType::String);
    return value ? std::get<std::string>(*value) : std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return m_values.count(key) != 0;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end())
        return;
    m_values.erase(it);
    if (m_dirtyKeys.find(key) == m_dirtyKeys.end())
        m_dirtyKeys.emplace(key);
}

void KeyValueStore::DeleteAll() {
    m_values.clear();
    m_dirtyKeys.clear();
    m_clearAllPending = true;
}

int KeyValueStore::Load() {
    return ReadRows(m_db, SelectSql, m_path, m_values);
}

int KeyValueStore::ReadRows(sqlite3* db, const char* sql, const std::filesystem::path& where,
                            Entries& into) {
    Statement select(db, sql);
    if (select.PrepareResult() != SQLITE_OK)
        return select.PrepareResult();
    int rc;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.Get();
        std::string key = ColumnText(row, 0);
        std::string type = ColumnText(row, 1);
        int storage = sqlite3_column_type(row, 2);
        std::optional<Value> value;
        if (type == "int" && storage == SQLITE_INTEGER) {
            sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (number >= std::numeric_limits<int32_t>::min() &&
                number <= std::numeric_limits<int32_t>::max()) {
                value = Value(static_cast<int32_t>(number));
            }
        } else if (type == "float" && storage == SQLITE_TEXT) {
            if (auto number = TextToFloat(ColumnText(row, 2)))
                value = Value(*number);
        } else if (type == "string" && storage == SQLITE_TEXT) {
            value = Value(ColumnText(row, 2));
        }
        if (value) {
            into.emplace(std::move(key), std::move(*value));
        } else if (into.count(key) == 0) {
            // Untouched rows are never rewritten, so this one stays in the file.
            Log::Warn("KeyValueStore: ignoring unreadable entry '" + key + "' (type '" + type +
                      "') in '" + where.string() + "'");
        }
    }
    return rc;
}

bool KeyValueStore::WritePending() {
    m_lastError.clear();
    if (!m_db)
        return false;
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    auto rollback = [&] {
        // Keep the failing statement's message for the caller's log line.
        std::string message = sqlite3_errmsg(m_db);
        if (!sqlite3_get_autocommit(m_db)) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        m_lastError = message;
        return false;
    };
    if (m_clearAllPending &&
        sqlite3_exec(m_db, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return rollback();
    }
    Statement upsert(m_db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
    Statement remove(m_db, "DELETE FROM prefs WHERE key = ?1");
    if (upsert.PrepareResult() != SQLITE_OK || remove.PrepareResult() != SQLITE_OK) {
        return rollback();
    }
    for (const std::string& key : m_dirtyKeys) {
        auto it = m_values.find(key);
        Statement& statement = it == m_values.end() ? remove : upsert;
        sqlite3_stmt* stmt = statement.Get();
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        bool bound = statement.BindText(1, key);
        if (it != m_values.end()) {
            bound = bound && statement.BindText(2, TypeName(it->second.index()));
            if (auto* number = std::get_if<int32_t>(&it->second)) {
                bound = bound && sqlite3_bind_int64(stmt, 3, *number) == SQLITE_OK;
            } else if (auto* real = std::get_if<float>(&it->second)) {
                bound = bound && statement.BindText(3, FloatToText(*real));
            } else {
                bound = bound && statement.BindText(3, std::get<std::string>(it->second));
            }
        }
        if (!bound || sqlite3_step(stmt) != SQLITE_DONE)
            return rollback();
    }
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return rollback();
    return true;
}

bool KeyValueStore::Save() {
    if (!HasUnsavedChanges())
        return true;
    if (!WritePending()) {
        Log::Error("KeyValueStore: saving " + Where() + " failed (" + LastErrorText() +
                   "); the changes are kept for the next save");
        return false;
    }
    m_dirtyKeys.clear();
    m_clearAllPending = false;
    return true;
}

}  // namespace engine
