#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/Bytes.h"

// Writes asset bundles for tests: a manifest ("gondel-bundle/1") with the
// assets in the order they were added, and their files, as a folder or as a
// .tar / .tar.gz (libarchive, ustar). Archive() writes raw entries of any
// kind (links, devices, absolute or escaping names) for tests of what the
// loader refuses.
class BundleBuilder {
public:
    struct RawEntry {
        enum class Kind { File, Folder, Symlink, Hardlink, CharDevice };
        std::string path;
        std::string content;
        Kind kind = Kind::File;
        std::string target;  // of a link
        // The size the header states, when not the content's (a file that
        // claims more than it holds is padded with zeros).
        int64_t declaredSize = -1;
    };

    explicit BundleBuilder(std::string name);

    // Adds a manifest entry (name, type, file, and the fields of `extra`)
    // and the file's content.
    BundleBuilder& Asset(std::string name, std::string type, std::string file, std::string content,
                         nlohmann::json extra = nlohmann::json::object());
    // Adds a file that no entry names.
    BundleBuilder& File(std::string path, std::string content);
    // Writes `text` as bundle.json instead of the built manifest.
    BundleBuilder& ManifestText(std::string text);

    std::string Manifest() const;
    // bundle.json first, then the files in the order they were added.
    std::vector<RawEntry> Entries() const;

    // Writes the bundle into `dir` (created); returns dir.
    std::filesystem::path WriteFolder(const std::filesystem::path& dir) const;
    engine::Bytes Tar() const { return Archive(Entries(), false); }
    engine::Bytes TarGz() const { return Archive(Entries(), true); }
    // Writes TarGz() to `file`; returns file.
    std::filesystem::path WriteTarGz(const std::filesystem::path& file) const;

    static engine::Bytes Archive(const std::vector<RawEntry>& entries, bool gzip);

private:
    std::string m_name;
    nlohmann::json m_assets = nlohmann::json::array();
    std::vector<std::pair<std::string, std::string>> m_files;
    std::string m_manifestText;
};
