#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/net/Bytes.h"

namespace engine {

// The files of one bundle, read completely into memory from a folder or a
// .tar / .tar.gz archive, by their normalised relative names ("img/bg.png").
//
// Reading enforces BundleLimits and the entry rules: every name must pass
// Paths::SafeJoin (no "..", no absolute or drive names, no backslash or NUL),
// and only regular files and folders are accepted; symbolic and hard links,
// devices, pipes and sockets refuse the whole bundle. Engine-internal: the
// loader behind Bundles.
class BundleFiles {
public:
    // Everything under `dir` (links inside are refused, not followed).
    // Nullopt with `error` set when a rule or limit is broken or a file
    // cannot be read.
    static std::optional<BundleFiles> FromFolder(const std::filesystem::path& dir,
                                                 std::string& error);
    // The entries of a tar archive, gzip-compressed or not. Nullopt with
    // `error` set as FromFolder, or when the bytes are not such an archive.
    static std::optional<BundleFiles> FromArchive(std::span<const uint8_t> bytes,
                                                  std::string& error);

    // The name in normal form ("a/b.png" for "./a//b.png"), or nullopt when
    // it is not a safe relative name.
    static std::optional<std::string> NormalName(std::string_view name);

    // The bytes of a file, or null when there is no such file.
    Bytes* Find(std::string_view name);
    // Takes a file's bytes out (empty when there is no such file).
    Bytes Take(std::string_view name);
    // The folder read by FromFolder; empty for an archive.
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    bool Add(std::string_view rawName, Bytes bytes, std::string& error);

    std::map<std::string, Bytes, std::less<>> m_files;
    std::filesystem::path m_folder;
    std::size_t m_total = 0;
};

}  // namespace engine
