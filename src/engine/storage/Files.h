#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

// Plain file operations with the engine's failure rules: nothing throws; a
// read answers nullopt, a write or removal answers false, and every failure
// writes a log line naming the path (a missing file on read is only a Debug
// line, since callers probe for caches that may not exist yet).
//
// Writes are atomic: the content goes to a temporary file in the same folder,
// is flushed to disk, and is then renamed over the target, so a reader or a
// crash sees either the old content or the new, never a torn file. The
// target's folder must exist (see CreateDirectories).
//
// Paths built from server data must come from Paths::SafeJoin. Any thread,
// except ReadAsync.
class Files {
public:
    using Bytes = std::vector<uint8_t>;

    // The whole content of the file, or nullopt when it cannot be read.
    static std::optional<Bytes> ReadBytes(const std::filesystem::path& path);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);
    // ReadText that logs nothing: on failure `why` holds the reason ("No such
    // file or directory", "not a regular file", the system's text), for a
    // caller that writes one line of its own.
    static std::optional<std::string> ReadText(const std::filesystem::path& path, std::string& why);

    // ReadBytes in the tasks phase of the next frame (never at once, like a
    // web request): the content, or nullopt with ReadBytes' log line. Main
    // thread only; needs a current World.
    static Task<std::optional<Bytes>> ReadAsync(std::filesystem::path path);

    // True when something (file or folder) is at `path`.
    static bool Exists(const std::filesystem::path& path);

    // Replaces the file's content atomically; true when the new content is in
    // place. On failure the old file, if any, is unchanged and no temporary
    // file is left behind.
    static bool WriteBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static bool WriteText(const std::filesystem::path& path, std::string_view text);

    // Creates the folder and its missing parents; true when it exists after.
    static bool CreateDirectories(const std::filesystem::path& dir);

    // Regular files under `dir` (all depths, symbolic links to folders not
    // followed) whose file name matches `pattern`, a glob of `*` (any run of
    // characters) and `?` (one character), e.g. "*.json". Sorted by path.
    // A missing or unreadable folder gives what could be listed, with a log
    // line.
    static std::vector<std::filesystem::path> ListRecursive(const std::filesystem::path& dir,
                                                            std::string_view pattern);

    // Removes the file, or the folder with everything in it. True when
    // nothing is at `path` afterwards (also when nothing was there).
    static bool Delete(const std::filesystem::path& path);

    // When the file was last written, or nullopt when it cannot be read.
    static std::optional<std::chrono::system_clock::time_point> LastWriteTime(
        const std::filesystem::path& path);
};

}  // namespace engine
