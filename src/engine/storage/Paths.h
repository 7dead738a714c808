#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Where the program keeps its files, and the one safe way to turn a relative
// path that came from outside (server data, a bundle's index) into a path.
//
// The folders are process-wide settings: the app sets them from its command
// line before the first world starts, tests point them at temporary folders.
// The getters only compute paths; they create nothing.
class Paths {
public:
    // The folder for data that survives a restart (the key-value store,
    // downloaded bundles, caches). Set by SetPersistentData (the `--data-dir`
    // option), else `$XDG_DATA_HOME/gondel` when that variable holds an
    // absolute path, else `$HOME/.local/share/gondel`, else a `gondel-data`
    // folder of this user (`gondel-data-<uid>`) in the system's temporary
    // folder (with a Warn line, once).
    static std::filesystem::path PersistentData();
    static void SetPersistentData(const std::filesystem::path& dir);

    // Makes PersistentData() ready for use: creates it and its missing
    // parents with owner-only permissions (0700), and checks that it is a
    // folder of this user that files can be written in. Returns nullopt when
    // it is; else one line naming the folder and the reason (the system's
    // text), e.g. "cannot create '/x/gondel': Permission denied". An existing
    // folder's permissions are left as they are. Logs nothing.
    static std::optional<std::string> PreparePersistentData();

    // The read-only assets shipped with the program. Set by SetReadOnlyAssets,
    // else `assets/` in the working folder when it exists, else the source
    // tree's `assets/` (so tests and the build tree find it from anywhere).
    static std::filesystem::path ReadOnlyAssets();
    static void SetReadOnlyAssets(const std::filesystem::path& dir);

    // `gondel` inside the system's temporary folder, for files nobody needs
    // after the process ends.
    static std::filesystem::path Temporary();

    // Forgets SetPersistentData and SetReadOnlyAssets (tests).
    static void ResetOverrides();

    // `root` joined with `relative`, or nullopt when `relative` could leave
    // `root` or is not a plain relative path: empty, absolute ("/x"), with a
    // ".." part, a NUL byte, a backslash, or a drive-like start ("C:"). Empty
    // and "." parts are dropped; a path that names `root` itself is refused.
    // The check is on the text only (symbolic links inside `root` are not
    // followed). Logs nothing: the caller names the source in its own line.
    static std::optional<std::filesystem::path> SafeJoin(const std::filesystem::path& root,
                                                         std::string_view relative);
};

}  // namespace engine
