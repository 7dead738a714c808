/*
 * Reads, replaces, lists and removes files through POSIX calls and std::filesystem, turning
 * failures into return values instead of exceptions. The reading functions share one template that
 * loads a regular file in chunks, and text writes go through the byte writer. A write builds a
 * uniquely named temporary file, syncs and closes it, and only then renames it over the target;
 * that order is what keeps the old content intact when a step fails. The only state shared between
 * calls is an atomic counter for temporary names.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Must be called before any other system call, which could overwrite errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// Glob match of `*` and `?` with backtracking to the last star.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    size_t n = 0, p = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star takes one more character and matching resumes after it.
            // For "a.b.json" against "*.json", the first dot matches but "b" does not match "j",
            // so the star grows until it covers "a.b".
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end match nothing, so "a" fits "a**".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// Reads a whole regular file; nullopt otherwise, with a log line, or, when
// `why` is given, with the reason put there and nothing logged.
template <typename Container>
std::optional<Container> ReadAll(const fs::path& path, std::string* why = nullptr) {
    auto fail = [&](bool missing, const std::string& verb,
                    const std::string& reason) -> std::optional<Container> {
        if (why != nullptr)
            *why = reason;
        else if (missing)
            Log::Debug("Files: '" + path.string() + "' does not exist");
        else
            Log::Error("Files: cannot " + verb + " '" + path.string() + "': " + reason);
        return std::nullopt;
    };
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    // The file type is tested before `ec`, since a missing path may set both, and it must count as
    // missing rather than as an error.
    if (status.type() == fs::file_type::not_found)
        return fail(true, "read", std::strerror(ENOENT));
    // Folders, pipes and devices are refused before opening; opening a pipe could block, and a
    // device may never reach an end.
    if (ec || status.type() != fs::file_type::regular)
        return fail(false, "read", ec ? ec.message() : std::string("not a regular file"));
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(false, "open", ErrnoText());
    Container content;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // The text is taken before close, which may change errno.
            const std::string reason = ErrnoText();
            ::close(fd);
            return fail(false, "read", reason);
        }
        // Zero bytes mean the end of the file. The size is never asked for beforehand, so an empty
        // file gives empty content, not nullopt.
        if (got == 0)
            break;
        content.insert(content.end(), buffer, buffer + got);
    }
    ::close(fd);
    return content;
}

// A write may accept fewer bytes than offered, so the loop goes on with the rest. A result of zero
// counts as failure, which keeps the loop from spinning forever.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A name beside the target that no other writer (thread or process) picks.
fs::path TemporaryNameFor(const fs::path& path) {
    static std::atomic<uint64_t> counter{0};
    // The process id separates processes and the counter separates threads, e.g.
    // ".save.json.tmp-4242-0". The name stays in the target's folder because a rename cannot cross
    // file systems.
    std::string name = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                       std::to_string(counter.fetch_add(1));
    return path.parent_path() / name;
}

}  // namespace

std::optional<Files::Bytes> Files::ReadBytes(const fs::path& path) {
    return ReadAll<Bytes>(path);
}

std::optional<std::string> Files::ReadText(const fs::path& path) {
    return ReadAll<std::string>(path);
}

std::optional<std::string> Files::ReadText(const fs::path& path, std::string& why) {
    return ReadAll<std::string>(path, &why);
}

// An error while looking, such as a folder that may not be searched, also answers false.
bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::WriteBytes(const fs::path& path, std::span<const uint8_t> bytes) {
    if (path.filename().empty()) {
        Log::Error("Files: cannot write '" + path.string() + "': no file name");
        return false;
    }
    fs::path temp;
    int fd = -1;
    // O_EXCL refuses an existing name, for instance one left by a dead process that had the same
    // id; the counter then gives another. Any other error ends the attempts at once.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = TemporaryNameFor(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        Log::Error("Files: cannot write '" + path.string() + "': " + ErrnoText());
        return false;
    }
    // Flushed before the rename, so that after a crash the target holds the
    // old content or the whole new one.
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    std::string error = ok ? std::string() : ErrnoText();
    // Close can still report a failed write, so it is checked before the rename. An earlier error
    // keeps its own text.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrnoText();
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Error("Files: cannot write '" + path.string() + "': " + error);
        return false;
    }
    // Make the rename itself durable; a failure here does not undo the write.
    fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool Files::WriteText(const fs::path& path, std::string_view text) {
    return WriteBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool Files::CreateDirectories(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        Log::Error("Files: cannot create folder '" + dir.string() +
                   "': " + (ec ? ec.message() : std::string("a file is in the way")));
        return false;
    }
    return true;
}

std::vector<fs::path> Files::ListRecursive(const fs::path& dir, std::string_view pattern) {
    std::vector<fs::path> found;
    std::error_code ec;
    fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        Log::Error("Files: cannot list '" + dir.string() + "': " + ec.message());
        return found;
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops, the files
    // found so far are kept, and the error is logged below.
    for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        // A separate error code lets one unreadable entry be skipped without ending the walk.
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc) || typeEc)
            continue;
        if (MatchesPattern(it->path().filename().string(), pattern))
            found.push_back(it->path());
    }
    if (ec)
        Log::Error("Files: listing '" + dir.string() + "' stopped early: " + ec.message());
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (ec) {
        Log::Error("Files: cannot delete '" + path.string() + "': " + ec.message());
        return false;
    }
    return true;
}

std::optional<std::chrono::system_clock::time_point> Files::LastWriteTime(const fs::path& path) {
    std::error_code ec;
    fs::file_time_type time = fs::last_write_time(path, ec);
    if (ec) {
        Log::Warn("Files: no write time for '" + path.string() + "': " + ec.message());
        return std::nullopt;
    }
    // The file clock may count from another epoch than the system clock, so the time is converted
    // first and then cut to the system clock's resolution.
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(time));
}

// The path is taken by value because the coroutine resumes after the caller's argument may be
// gone. Only the start is deferred; the read itself is the ordinary blocking one.
Task<std::optional<Files::Bytes>> Files::ReadAsync(std::filesystem::path path) {
    co_await NextFrame();
    co_return ReadBytes(path);
}

}  // namespace engine
