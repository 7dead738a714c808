#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture;
}

// The device cache of downloaded images: files under the persistent data
// folder's "v2/" (GetVersionedPersistentDataPath("v2")). Relative paths are
// joined only through engine::Paths::SafeJoin, so a path from the server can
// never name a file outside the cache. Stateless; main thread (it logs
// through QuarloLogger).
class LocalDataUtilities {
public:
    static constexpr const char* CACHE_VERSION = "v2";
    static constexpr const char* CLEAN_UP_FOLDER = "dataFiles";

    LocalDataUtilities() = delete;

    // The persistent data folder, "/", version and "/".
    static std::string GetVersionedPersistentDataPath(std::string_view version);

    // The cache file of `relativePath` under the "v2" root, or an empty text
    // when the path is not a plain relative path (see Paths::SafeJoin).
    static std::string CachePath(std::string_view relativePath);

    // The image in the file at `path` (a full path): RGBA32 when the path
    // ends with "png", RGB24 otherwise. The texture keeps its pixels, since
    // the renderer copies them at the first draw. Null with a log line when
    // the file cannot be read or does not decode.
    static std::shared_ptr<engine::Texture> LoadTexture2DFromDisk(const std::string& path);

    // Writes `texture` to the cache file of `relativePath` (folders made as
    // needed, an existing file replaced): RGB24 as JPG at the encoder's
    // default quality, RGBA32 as PNG. On failure logs "Cannot save image {0}
    // to disk. Exception: {1}" and runs one clean-up pass of "dataFiles"
    // deleting every file in it; nothing reaches the caller.
    static void SaveImageToDisk(std::string_view relativePath, const engine::Texture& texture);

    // Deletes the files under the "v2" root's `folder` (made when missing),
    // at every depth, last written more than `daysToKeep` days ago; folders
    // stay. False, with `error` set, when the folder is not a plain relative
    // path, cannot be made, or a file cannot be deleted (the others are
    // still deleted).
    static bool DeleteOldLocalFiles(std::string_view folder, int daysToKeep, std::string& error);
    static bool DeleteOldLocalFiles(std::string_view folder, int daysToKeep);
};
