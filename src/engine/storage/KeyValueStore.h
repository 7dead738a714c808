#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

// The device's key-value store: small typed settings and progress that must
// survive a restart (sound on/off, last login, cached counters).
//
// Every value is one of three types (32-bit int, float, UTF-8 string), kept
// with its key in one SQLite table `prefs (key TEXT PRIMARY KEY, type, value)`
// in `prefs.sqlite` of the persistent data folder. Reading a key with another
// type than it was stored with gives the caller's default and a Debug line;
// 64-bit numbers are the caller's business (store them as decimal strings).
//
// Writes go to an in-memory map first, so a read sees them at once; Save()
// writes every change since the last successful Save in one transaction. The
// app calls Save() at pause and at quit, and the destructor saves what is
// still pending. Keys and values only ever reach SQLite as bound parameters,
// so any text (quotes, `';--`, NUL bytes) is stored verbatim.
//
// A file that is not a sound database of this shape is salvaged: the rows
// that can still be read (through SQLite, and straight from the table's leaf
// pages where page 1 or an inner page is damaged) are written to a new file,
// synced and read back, and only then is the new file renamed into place;
// the damaged file is kept at `<file>.corrupt-<time>`. One Warn line names
// the file, the fault and the damaged copy and says "recovered N of M
// entries found". Should the salvage fail (full disk) or be cut off (killed
// process), the damaged file stays where it was and the next start salvages
// it again; a failure is one Error line, and this run keeps the recovered
// rows in memory only. A file that merely cannot be opened (locked, no
// permission) is left as it is and Open fails. Stored data is never thrown
// away silently.
//
// The file keeps a rollback journal and syncs at every commit, so a Save
// that returned true survives a killed process or a power cut; a journal
// left by a kill is rolled back at the next open.
//
// Main thread only; not copyable. Not meant for large blobs or many thousands
// of keys: everything is held in memory.
class KeyValueStore {
public:
    // The file name inside the persistent data folder.
    static constexpr const char* FileName = "prefs.sqlite";

    // Opens (creating it if needed, with its parent folders) the store at
    // `path`. A damaged file is salvaged as described above; when that fails
    // the store returned holds the recovered rows in memory only. Returns
    // nullptr, with an Error line, when no usable store can be had there
    // (folder not creatable, file locked or unreadable). The caller owns the
    // store.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& path);

    // Opens `Paths::PersistentData() / FileName`; fails like Open.
    static std::unique_ptr<KeyValueStore> OpenDefault();

    // A store with no file behind it, for tests. Never fails.
    static std::unique_ptr<KeyValueStore> OpenInMemory();

    // Saves pending changes, then closes the database. A failed save here is
    // the last chance: its Error line says the changes are lost and counts
    // them.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Stores the value under `key`, replacing any value of any type.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // The value stored under `key`, or `defaultValue` when the key is absent
    // or holds another type (the latter with a Debug line).
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // True when `key` holds a value of any type.
    bool HasKey(std::string_view key) const;

    // Removes `key` (nothing happens when it is absent) / every key.
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes since the last successful Save to the database in one
    // transaction. Returns true when they are on disk (or there were none).
    // On failure it logs an Error, keeps the changes in memory and pending,
    // and a later Save tries again; nothing already on disk is lost.
    bool Save();

    // True while changes wait for Save.
    bool HasUnsavedChanges() const { return m_clearAllPending || !m_dirtyKeys.empty(); }

private:
    enum class ValueType { Int, Float, String };
    using Value = std::variant<int32_t, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    KeyValueStore(sqlite3* db, std::filesystem::path path);

    void Put(std::string_view key, Value value);
    const Value* Find(std::string_view key, ValueType wanted) const;
    int Load();  // SQLITE_DONE when every row was read
    // Adds the readable rows of `sql` to `into` (rows already there win);
    // SQLITE_DONE when every row was read. Keys of rows that cannot be read
    // go to `unreadable` when given.
    static int ReadRows(sqlite3* db, const char* sql, const std::filesystem::path& where,
                        Entries& into, std::set<std::string, std::less<>>* unreadable = nullptr);
    struct Salvaged {
        Entries rows;
        size_t found = 0;  // distinct keys seen, readable or not
    };
    static Salvaged Salvage(const std::filesystem::path& path);
    // Writes `rows` to a file beside `path`, syncs and checks it, and puts it in
    // place of the damaged file, which is kept at `aside`. The empty string
    // on success, else why it failed (the damaged file is then untouched).
    static std::string ReplaceDamaged(const std::filesystem::path& path, const Entries& rows,
                                      std::filesystem::path& aside);
    // Writes `rows` to the new file `fresh` and reads them back; the empty
    // string when they read back as written, else why not.
    static std::string WriteChecked(const std::filesystem::path& fresh, const Entries& rows);
    bool WritePending();
    std::string Where() const;
    std::string LastErrorText() const;

    sqlite3* m_db = nullptr;
    std::filesystem::path m_path;
    Entries m_values;
    // Keys changed since the last Save: present in m_values means upsert,
    // absent means delete.
    std::set<std::string, std::less<>> m_dirtyKeys;
    bool m_clearAllPending = false;
    std::string m_lastError;  // SQLite's message for the last failed write
};

}  // namespace engine
