#include "engine/storage/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// I/O threads may ask for the folders too.
std::mutex& PathsMutex() {
    static std::mutex mutex;
    return mutex;
}
std::optional<fs::path>& PersistentOverride() {
    static std::optional<fs::path> path;
    return path;
}
std::optional<fs::path>& AssetsOverride() {
    static std::optional<fs::path> path;
    return path;
}

fs::path SystemTemporary() {
    std::error_code ec;
    fs::path dir = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : dir;
}

// An environment variable that holds an absolute path; the base directory
// conventions say relative values are to be ignored.
std::optional<fs::path> AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

fs::path Paths::PersistentData() {
    {
        std::lock_guard lock(PathsMutex());
        if (PersistentOverride())
            return *PersistentOverride();
    }
    if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME"))
        return *xdg / "gondel";
    if (auto home = AbsoluteFromEnv("HOME"))
        return *home / ".local" / "share" / "gondel";
    static std::once_flag warned;
    std::call_once(warned, [] {
        Log::Warn(
            "Paths: neither XDG_DATA_HOME nor HOME is set; keeping data in the temporary "
            "folder");
    });
    // The temporary folder is shared by every user: the folder is this
    // user's alone (PreparePersistentData refuses one of another user).
    return SystemTemporary() / ("gondel-data-" + std::to_string(::geteuid()));
}

std::optional<std::string> Paths::PreparePersistentData() {
    const fs::path dir = PersistentData();
    const std::string quoted = "'" + dir.string() + "'";
    // Each missing part on the way is made owner-only too: a parent made
    // for us should not open the folder to others.
    fs::path partial;
    for (const fs::path& part : dir) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot create '" + partial.string() + "': " + std::strerror(errno);
    }
    struct stat status {};
    if (::stat(dir.c_str(), &status) != 0)
        return "cannot use " + quoted + ": " + std::strerror(errno);
    if (!S_ISDIR(status.st_mode))
        return quoted + " is not a folder";
    if (status.st_uid != ::geteuid())
        return quoted + " belongs to another user";
    // A file made and removed again says more than access(): it also sees a
    // read-only mount and a full disk's missing inodes.
    std::string probe = (dir / ".gondel-write-check-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return "cannot write in " + quoted + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

void Paths::SetPersistentData(const fs::path& dir) {
    std::lock_guard lock(PathsMutex());
    PersistentOverride() = dir;
}

fs::path Paths::ReadOnlyAssets() {
    {
        std::lock_guard lock(PathsMutex());
        if (AssetsOverride())
            return *AssetsOverride();
    }
    std::error_code ec;
    fs::path local = fs::current_path(ec) / "assets";
    if (!ec && fs::is_directory(local, ec))
        return local;
#ifdef GONDEL_SOURCE_DIR
    return fs::path(GONDEL_SOURCE_DIR) / "assets";
#else
    return local;
#endif
}

void Paths::SetReadOnlyAssets(const fs::path& dir) {
    std::lock_guard lock(PathsMutex());
    AssetsOverride() = dir;
}

fs::path Paths::Temporary() {
    return SystemTemporary() / "gondel";
}

void Paths::ResetOverrides() {
    std::lock_guard lock(PathsMutex());
    PersistentOverride().reset();
    AssetsOverride().reset();
}

std::optional<fs::path> Paths::SafeJoin(const fs::path& root, std::string_view relative) {
    if (relative.empty() || relative.front() == '/')
        return std::nullopt;
    if (relative.find('\0') != std::string_view::npos)
        return std::nullopt;
    if (relative.find('\\') != std::string_view::npos)
        return std::nullopt;
    if (relative.size() >= 2 && IsAsciiLetter(relative[0]) && relative[1] == ':') {
        return std::nullopt;
    }
    fs::path joined = root;
    bool any = false;
    size_t start = 0;
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos)
            end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        if (part == "..")
            return std::nullopt;
        if (!part.empty() && part != ".") {
            joined /= fs::path(std::string(part));
            any = true;
        }
        start = end + 1;
    }
    if (!any)
        return std::nullopt;
    return joined;
}

}  // namespace engine
