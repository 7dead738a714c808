/*
 * Collects a manifest and files through chained calls and turns them into a list of raw entries,
 * which is then written as a folder or as a tar in memory. Both forms start from Entries(), so
 * they hold the same files. The archive goes through libarchive, whose output a callback appends
 * to a byte vector. A file that cannot be written, or an archive open or header that fails, throws
 * std::runtime_error.
 */
#include "support/BundleBuilder.h"

#include <archive.h>
#include <archive_entry.h>

#include <fstream>
#include <stdexcept>

BundleBuilder::BundleBuilder(std::string name) : m_name(std::move(name)) {}

BundleBuilder& BundleBuilder::Asset(std::string name, std::string type, std::string file,
                                    std::string content, nlohmann::json extra) {
    // `file` is copied here because it is moved into m_files further down.
    nlohmann::json entry = {{"name", std::move(name)}, {"type", std::move(type)}, {"file", file}};
    // Extra fields are set last and win over the three above. An extra "file" changes what the
    // manifest names, while the content stays stored under the original path.
    for (auto& [key, value] : extra.items())
        entry[key] = value;
    m_assets.push_back(std::move(entry));
    m_files.emplace_back(std::move(file), std::move(content));
    return *this;
}

BundleBuilder& BundleBuilder::File(std::string path, std::string content) {
    m_files.emplace_back(std::move(path), std::move(content));
    return *this;
}

BundleBuilder& BundleBuilder::ManifestText(std::string text) {
    m_manifestText = std::move(text);
    return *this;
}

std::string BundleBuilder::Manifest() const {
    // Empty means not set, so ManifestText("") still yields the built manifest.
    if (!m_manifestText.empty())
        return m_manifestText;
    return nlohmann::json{{"format", "gondel-bundle/1"}, {"name", m_name}, {"assets", m_assets}}
        .dump(2);
}

// Paths are not checked for duplicates. A file added as "bundle.json" becomes a second entry: in a
// folder it overwrites the manifest, in an archive both are kept.
std::vector<BundleBuilder::RawEntry> BundleBuilder::Entries() const {
    std::vector<RawEntry> entries;
    entries.push_back({"bundle.json", Manifest(), RawEntry::Kind::File, ""});
    for (const auto& [path, content] : m_files)
        entries.push_back({path, content, RawEntry::Kind::File, ""});
    return entries;
}

std::filesystem::path BundleBuilder::WriteFolder(const std::filesystem::path& dir) const {
    for (const RawEntry& entry : Entries()) {
        // Entry paths must be relative here, since joining an absolute path with / drops `dir`
        // altogether.
        const std::filesystem::path file = dir / entry.path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.write(entry.content.data(), std::streamsize(entry.content.size()));
        if (!out)
            throw std::runtime_error("cannot write " + file.string());
    }
    return dir;
}

std::filesystem::path BundleBuilder::WriteTarGz(const std::filesystem::path& file) const {
    // Built before the disk is touched, so an archive that fails to build leaves no file behind.
    const engine::Bytes bytes = TarGz();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

namespace {

// Write callback of libarchive; `context` is the vector given to archive_write_open. Returning the
// full length reports the whole block as taken.
la_ssize_t Append(archive*, void* context, const void* buffer, size_t length) {
    auto* out = static_cast<engine::Bytes*>(context);
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    out->insert(out->end(), bytes, bytes + length);
    return la_ssize_t(length);
}

}  // namespace

engine::Bytes BundleBuilder::Archive(const std::vector<RawEntry>& entries, bool gzip) {
    engine::Bytes out;
    archive* writer = archive_write_new();
    archive_write_set_format_ustar(writer);
    if (gzip)
        archive_write_add_filter_gzip(writer);
    // A last block size of 1 leaves the end of the output unpadded instead of filling it up to a
    // full block.
    archive_write_set_bytes_in_last_block(writer, 1);
    if (archive_write_open(writer, &out, nullptr, Append, nullptr) != ARCHIVE_OK)
        throw std::runtime_error(archive_error_string(writer));
    for (const RawEntry& raw : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, raw.path.c_str());
        archive_entry_set_perm(entry, 0644);
        switch (raw.kind) {
            case RawEntry::Kind::File:
                archive_entry_set_filetype(entry, AE_IFREG);
                // Zero counts as a stated size; only a negative value means the content's own.
                // With 3 bytes of content and a declared size of 10, the header says 10 and
                // libarchive adds 7 zero bytes.
                archive_entry_set_size(entry, raw.declaredSize >= 0
                                                  ? raw.declaredSize
                                                  : la_int64_t(raw.content.size()));
                break;
            case RawEntry::Kind::Folder:
                archive_entry_set_filetype(entry, AE_IFDIR);
                archive_entry_set_perm(entry, 0755);
                break;
            case RawEntry::Kind::Symlink:
                archive_entry_set_filetype(entry, AE_IFLNK);
                archive_entry_set_symlink(entry, raw.target.c_str());
                break;
            case RawEntry::Kind::Hardlink:
                // Tar has no file type of its own for this in libarchive: the entry is a regular
                // file, and the link target makes it a hard link.
                archive_entry_set_filetype(entry, AE_IFREG);
                archive_entry_set_hardlink(entry, raw.target.c_str());
                break;
            case RawEntry::Kind::CharDevice:
                archive_entry_set_filetype(entry, AE_IFCHR);
                archive_entry_set_rdev(entry, 0x0103);
                break;
        }
        if (archive_write_header(writer, entry) != ARCHIVE_OK)
            throw std::runtime_error(archive_error_string(writer));
        // Only files have a body, so content set on a link, folder or device is ignored.
        if (raw.kind == RawEntry::Kind::File && !raw.content.empty())
            archive_write_data(writer, raw.content.data(), raw.content.size());
        archive_entry_free(entry);
    }
    // Closing flushes the gzip filter and writes the end of the archive through Append, so `out`
    // is complete only after this call.
    archive_write_close(writer);
    archive_write_free(writer);
    return out;
}
