#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/SqlitePageScan.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A locked database waits this long for the other holder before a statement
// fails with "busy"; short, because Save runs on the main thread.
constexpr int BusyTimeoutMs = 250;

// Deleted rows are zeroed (secure_delete), so that a salvage that reads the
// pages directly finds no old rows on free pages.
const char* const JournalSql =
    "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA secure_delete=ON";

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

using StoredValue = std::variant<int32_t, float, std::string>;

// A row's value as the store wrote it, or nullopt when its type name and its
// storage disagree (so the row was not written by this store).
std::optional<StoredValue> RowValue(const std::string& type, bool isInteger, int64_t number,
                                    bool isText, const std::string& text) {
    if (type == "int" && isInteger) {
        if (number >= std::numeric_limits<int32_t>::min() &&
            number <= std::numeric_limits<int32_t>::max()) {
            return StoredValue(static_cast<int32_t>(number));
        }
    } else if (type == "float" && isText) {
        if (auto real = TextToFloat(text))
            return StoredValue(*real);
    } else if (type == "string" && isText) {
        return StoredValue(text);
    }
    return std::nullopt;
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

// Equal keys and values, a NaN being equal to a NaN.
template <typename Map>
bool SameEntries(const Map& a, const Map& b) {
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || i->second.index() != j->second.index())
            return false;
        const auto* x = std::get_if<float>(&i->second);
        const auto* y = std::get_if<float>(&j->second);
        if (x ? !(*x == *y || (std::isnan(*x) && std::isnan(*y))) : i->second != j->second)
            return false;
    }
    return true;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

// A free name for the damaged copy: `<file>.corrupt-<time>`.
fs::path AsideName(const fs::path& path) {
    std::string base = path.string() + ".corrupt-" + TimeStamp();
    fs::path aside = base;
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    return aside;
}

bool SyncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

std::string ErrnoText() {
    return std::error_code(errno, std::generic_category()).message();
}

// Keeps the damaged file's data at `aside` while it stays in place: a second
// name for it, or a copy where the file system has no hard links.
std::string KeepDamagedCopy(const fs::path& path, const fs::path& aside) {
    if (::link(path.c_str(), aside.c_str()) == 0)
        return {};
    std::string why;
    std::optional<std::string> bytes = Files::ReadText(path, why);
    if (!bytes)
        return "cannot read it to keep a copy: " + why;
    if (!Files::WriteText(aside, *bytes))
        return "cannot keep a copy at '" + aside.string() + "'";
    return {};
}

// A journal beside the damaged file belongs to it: were it left, SQLite
// would play it back into the file put in its place.
std::string MoveSideFilesAside(const fs::path& path, const fs::path& aside) {
    std::error_code ec;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::path side = path.string() + suffix;
        if (fs::exists(side, ec)) {
            fs::rename(side, aside.string() + suffix, ec);
            if (ec)
                return "cannot move '" + side.string() + "' aside: " + ec.message();
        }
    }
    return {};
}

void RemoveWithSideFiles(const fs::path& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        fs::remove(path.string() + suffix, ec);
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
        // What can still be read is written to a new file and checked before
        // anything happens to the damaged one: until the new file is renamed
        // into place, a kill or a full disk leaves the damaged file where it
        // was, and the next start salvages it again.
        const std::string damage = opened.reason;
        Salvaged salvaged = Salvage(path);
        const std::string recovered = "recovered " + std::to_string(salvaged.rows.size()) + " of " +
                                      std::to_string(salvaged.found) + " entries found";
        fs::path aside;
        const std::string failure = ReplaceDamaged(path, salvaged.rows, aside);
        if (failure.empty()) {
            Opened fresh = OpenChecked(path.string());
            if (fresh.status == OpenStatus::Ok) {
                store.reset(new KeyValueStore(fresh.db, path));
                if (store->Load() == SQLITE_DONE) {
                    // One line says it all: the run goes on, so it is a warning.
                    Log::Warn("KeyValueStore: '" + path.string() + "' is damaged (" + damage +
                              "); " + recovered +
                              " into a fresh file; the damaged file is kept at '" + aside.string() +
                              "'");
                    return store;
                }
                fresh.reason = std::string("cannot read rows: ") + sqlite3_errmsg(store->m_db);
                store.reset();
            }
            Log::Error("KeyValueStore: '" + path.string() + "' is damaged (" + damage + "); " +
                       recovered + " into a fresh file and kept the damaged file at '" +
                       aside.string() + "', but cannot open the fresh file (" + fresh.reason +
                       "); this run keeps them in memory only");
        } else {
            Log::Error("KeyValueStore: '" + path.string() + "' is damaged (" + damage +
                       "); salvage failed: " + failure + "; the damaged file is kept at '" +
                       path.string() +
                       "' and salvaged again at the next start; this run keeps the " + recovered +
                       " in memory only");
        }
        // The app must not start as a new player because the disk was full.
        store = OpenInMemory();
        store->m_values = std::move(salvaged.rows);
    }
    return store;
}

// Reads every row of a damaged file that can still be read: through SQLite
// forward by row until the first damaged page, then backward from the end up
// to it, and then straight from the table's leaf pages, so one bad page costs
// only the rows on it, even when it is page 1 or an inner page of the table.
KeyValueStore::Salvaged KeyValueStore::Salvage(const std::filesystem::path& path) {
    Salvaged out;
    std::set<std::string, std::less<>> unreadable;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BusyTimeoutMs);
        ReadRows(db, "SELECT key, type, value FROM prefs ORDER BY rowid", path, out.rows,
                 &unreadable);
        ReadRows(db, "SELECT key, type, value FROM prefs ORDER BY rowid DESC", path, out.rows,
                 &unreadable);
    }
    sqlite3_close_v2(db);

    // Leaves that SQLite cannot reach (page 1 or an inner page of the table
    // damaged) are read directly. What SQLite read is current and wins; of
    // the rest a key's row with the highest rowid is its latest write.
    std::string why;
    if (std::optional<std::string> bytes = Files::ReadText(path, why)) {
        using Field = SqlitePageScan::Field;
        std::map<std::string, std::pair<int64_t, std::optional<Value>>, std::less<>> latest;
        for (const SqlitePageScan::Record& record : SqlitePageScan::Scan(*bytes).records) {
            const auto& fields = record.fields;
            if (fields.size() != 3 || fields[0].kind != Field::Kind::Text ||
                fields[1].kind != Field::Kind::Text ||
                (fields[1].bytes != "int" && fields[1].bytes != "float" &&
                 fields[1].bytes != "string")) {
                continue;  // not a row of this store's table
            }
            if (out.rows.count(fields[0].bytes) != 0)
                continue;
            auto [it, added] = latest.try_emplace(fields[0].bytes);
            if (!added && it->second.first >= record.rowid)
                continue;
            it->second.first = record.rowid;
            it->second.second =
                RowValue(fields[1].bytes, fields[2].kind == Field::Kind::Integer, fields[2].integer,
                         fields[2].kind == Field::Kind::Text, fields[2].bytes);
        }
        for (auto& [key, row] : latest) {
            if (row.second)
                out.rows.emplace(key, std::move(*row.second));
            else
                unreadable.insert(key);
        }
    } else {
        Log::Warn("KeyValueStore: cannot read the pages of '" + path.string() + "': " + why);
    }
    out.found = out.rows.size();
    for (const std::string& key : unreadable)
        out.found += out.rows.count(key) == 0 ? 1 : 0;
    return out;
}

std::string KeyValueStore::ReplaceDamaged(const std::filesystem::path& path, const Entries& rows,
                                          std::filesystem::path& aside) {
    const fs::path fresh = path.string() + ".salvage";
    RemoveWithSideFiles(fresh);  // left by a salvage that was cut off
    std::string failure = WriteChecked(fresh, rows);
    if (failure.empty() && !SyncPath(fresh, O_RDONLY))
        failure = "cannot sync '" + fresh.string() + "': " + ErrnoText();
    if (failure.empty()) {
        aside = AsideName(path);
        failure = KeepDamagedCopy(path, aside);
        if (failure.empty())
            failure = MoveSideFilesAside(path, aside);
        // The commit: one rename puts the checked file in the damaged one's place.
        if (failure.empty() && ::rename(fresh.c_str(), path.c_str()) != 0)
            failure = "cannot rename '" + fresh.string() + "' into place: " + ErrnoText();
        if (!failure.empty()) {
            std::error_code ec;
            fs::remove(aside, ec);  // the damaged file itself is still in place
        }
    }
    if (!failure.empty()) {
        RemoveWithSideFiles(fresh);
        return failure;
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    SyncPath(folder, O_RDONLY | O_DIRECTORY);
    return {};
}

std::string KeyValueStore::WriteChecked(const std::filesystem::path& fresh, const Entries& rows) {
    Opened opened = OpenChecked(fresh.string());
    if (opened.status != OpenStatus::Ok)
        return "cannot create '" + fresh.string() + "' (" + opened.reason + ")";
    {
        KeyValueStore writer(opened.db, fresh);
        for (const auto& [key, value] : rows)
            writer.Put(key, value);
        const bool written = writer.WritePending();
        // A failure is told by the caller, not again at close.
        writer.m_dirtyKeys.clear();
        if (!written)
            return "cannot write '" + fresh.string() + "': " + writer.LastErrorText();
    }
    Opened check = OpenChecked(fresh.string());
    if (check.status != OpenStatus::Ok)
        return "cannot read back '" + fresh.string() + "' (" + check.reason + ")";
    KeyValueStore reader(check.db, fresh);
    if (reader.Load() != SQLITE_DONE || !SameEntries(reader.m_values, rows))
        return "'" + fresh.string() + "' does not read back as written";
    return {};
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
                            Entries& into, std::set<std::string, std::less<>>* unreadable) {
    Statement select(db, sql);
    if (select.PrepareResult() != SQLITE_OK)
        return select.PrepareResult();
    int rc;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.Get();
        std::string key = ColumnText(row, 0);
        std::string type = ColumnText(row, 1);
        const int storage = sqlite3_column_type(row, 2);
        std::optional<Value> value =
            RowValue(type, storage == SQLITE_INTEGER, sqlite3_column_int64(row, 2),
                     storage == SQLITE_TEXT, storage == SQLITE_TEXT ? ColumnText(row, 2) : "");
        if (value) {
            into.emplace(std::move(key), std::move(*value));
        } else if (into.count(key) == 0) {
            if (unreadable)
                unreadable->insert(key);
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
