#pragma once

#include <sqlite3.h>

#include <atomic>
#include <cstdint>

// The default SQLite file system with a switch that makes every write fail
// as a full disk would (SQLITE_FULL). While installed it is the default, so
// a store opened meanwhile uses it; Uninstall restores the one before.
// One at a time, for tests only.
class FailingVfs {
public:
    FailingVfs() {
        m_real = sqlite3_vfs_find(nullptr);
        m_vfs = *m_real;
        m_vfs.zName = "failing-vfs";
        m_vfs.szOsFile = static_cast<int>(sizeof(File)) + m_real->szOsFile;
        m_vfs.pAppData = this;
        m_vfs.xOpen = &Open;
        s_current = this;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~FailingVfs() {
        sqlite3_vfs_unregister(&m_vfs);
        sqlite3_vfs_register(m_real, 1);
        s_current = nullptr;
    }
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    // From now on writes (and truncations) fail, or work again.
    void FailWrites(bool on) {
        m_failing = on;
        m_budget = -1;
    }
    // Writes work until `bytes` more have been written, as on a disk that
    // fills up, then fail.
    void FailAfter(int64_t bytes) { m_budget = bytes; }

private:
    // Our file, with the real one right after it in the same allocation.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags) {
        auto* self = static_cast<FailingVfs*>(vfs->pAppData);
        auto* ours = reinterpret_cast<File*>(file);
        ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
        ours->base.pMethods = nullptr;
        const int rc = self->m_real->xOpen(self->m_real, name, ours->real, flags, outFlags);
        if (rc != SQLITE_OK || ours->real->pMethods == nullptr)
            return rc;
        self->m_methods = *ours->real->pMethods;
        self->m_methods.xClose = &Close;
        self->m_methods.xRead = &Read;
        self->m_methods.xWrite = &Write;
        self->m_methods.xTruncate = &Truncate;
        self->m_methods.xSync = &Sync;
        self->m_methods.xFileSize = &FileSize;
        self->m_methods.xLock = &Lock;
        self->m_methods.xUnlock = &Unlock;
        self->m_methods.xCheckReservedLock = &CheckReservedLock;
        self->m_methods.xFileControl = &FileControl;
        self->m_methods.xSectorSize = &SectorSize;
        self->m_methods.xDeviceCharacteristics = &DeviceCharacteristics;
        // Shared memory and memory maps are for WAL and mmap, used by neither
        // the store nor the tests.
        self->m_methods.iVersion = 1;
        ours->base.pMethods = &self->m_methods;
        return SQLITE_OK;
    }

    static const sqlite3_io_methods* M(sqlite3_file* f) { return Real(f)->pMethods; }
    static int Close(sqlite3_file* f) { return M(f)->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
        return M(f)->xRead(Real(f), b, n, at);
    }
    static int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
        if (s_current != nullptr && (s_current->m_failing || !s_current->Spend(n)))
            return SQLITE_FULL;
        return M(f)->xWrite(Real(f), b, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (s_current != nullptr && s_current->m_failing)
            return SQLITE_FULL;
        return M(f)->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return M(f)->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) {
        return M(f)->xFileSize(Real(f), size);
    }
    static int Lock(sqlite3_file* f, int level) { return M(f)->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return M(f)->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return M(f)->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        return M(f)->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return M(f)->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) {
        return M(f)->xDeviceCharacteristics(Real(f));
    }

    bool Spend(int n) {
        int64_t left = m_budget;
        if (left < 0)
            return true;
        if (left < n) {
            m_failing = true;
            return false;
        }
        m_budget = left - n;
        return true;
    }

    static inline FailingVfs* s_current = nullptr;

    sqlite3_vfs* m_real = nullptr;
    sqlite3_vfs m_vfs{};
    sqlite3_io_methods m_methods{};
    std::atomic<bool> m_failing{false};
    std::atomic<int64_t> m_budget{-1};
};
