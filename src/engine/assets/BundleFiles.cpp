/*
 * Reads a bundle's files into memory, keyed by normalised name, and stops at the first entry that
 * breaks a rule. FromFolder walks a directory and FromArchive steps through tar headers; both
 * check an entry's kind first and then hand its bytes to Add, which normalises the name, refuses
 * duplicates and keeps the running total in m_total. A failure returns nullopt with the error
 * text, so a half-filled object never reaches the caller. Afterwards the files are looked up with
 * Find or moved out with Take.
 */
#include "engine/assets/BundleFiles.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <system_error>

#include "engine/assets/BundleLimits.h"
#include "engine/data/JsonText.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace engine {

namespace {

// Entry names come from the bundle and can be very long, so they are shortened before they go into
// an error text.
std::string Quoted(std::string_view name) {
    return "'" + JsonText::Shorten(name, 120) + "'";
}

// Lets unique_ptr free the reader on every return path of FromArchive, including the many early
// refusals.
struct ArchiveCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};

}  // namespace

// SafeJoin judges the name as written; the loop then only tidies it. Readers and manifest lookups
// share this function, so different spellings of one path meet at the same map key.
std::optional<std::string> BundleFiles::NormalName(std::string_view name) {
    if (name.empty() || name.front() == '/')
        return std::nullopt;
    if (!Paths::SafeJoin("root", name))
        return std::nullopt;
    std::string normal;
    std::size_t start = 0;
    // For "./a//b.png" the parts are ".", "a", "" and "b.png"; the first and third are dropped,
    // giving "a/b.png". The last part sets end to the name's size, so start passes it and the loop
    // ends. A trailing slash only adds one empty part.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (!part.empty() && part != ".") {
            if (!normal.empty())
                normal += '/';
            normal += part;
        }
        start = end + 1;
    }
    if (normal.empty())
        return std::nullopt;
    return normal;
}

// Duplicates are found after normalising, so "a//b.png" clashes with "a/b.png". When this returns
// false the total may already be raised, so the object must be dropped, as both readers do.
bool BundleFiles::Add(std::string_view rawName, Bytes bytes, std::string& error) {
    auto name = NormalName(rawName);
    if (!name) {
        error = "entry " + Quoted(rawName) + " is not a safe relative path";
        return false;
    }
    if (m_files.count(*name) != 0) {
        error = "entry " + Quoted(*name) + " appears twice";
        return false;
    }
    m_total += bytes.size();
    // Exactly 256 MiB still passes; one byte more is refused.
    if (m_total > BundleLimits::kMaxUnpackedBytes) {
        error = "the files are larger than 256 MiB together";
        return false;
    }
    m_files.emplace(std::move(*name), std::move(bytes));
    return true;
}

std::optional<BundleFiles> BundleFiles::FromFolder(const std::filesystem::path& dir,
                                                   std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status does not follow links, so a `dir` that is itself a link is refused here as
    // well. A missing folder also ends here.
    if (!fs::is_directory(fs::symlink_status(dir, ec))) {
        error = "no such folder";
        return std::nullopt;
    }
    BundleFiles files;
    files.m_folder = dir;
    std::size_t entries = 0;
    std::size_t planned = 0;
    // Links are never followed: the iterator does not enter linked folders,
    // and every link found refuses the bundle.
    fs::recursive_directory_iterator it(dir, fs::directory_options::none, ec);
    // A failed increment sets ec and ends the loop, so ec has to be looked at again afterwards to
    // tell a listing error from a finished walk.
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        const std::string relative = path.lexically_relative(dir).generic_string();
        // Counted before the kind is known, so folders use up the limit too: the 4097th entry of
        // any kind refuses the bundle.
        if (++entries > BundleLimits::kMaxEntries) {
            error = "more than 4096 entries";
            return std::nullopt;
        }
        // The status of the entry itself, not of a link's target; otherwise the link test below
        // could never be true.
        const fs::file_status status = it->symlink_status(ec);
        if (ec)
            break;
        if (fs::is_symlink(status)) {
            error = "entry " + Quoted(relative) + " is a link; links are refused";
            return std::nullopt;
        }
        if (fs::is_directory(status))
            continue;
        if (!fs::is_regular_file(status)) {
            error = "entry " + Quoted(relative) + " is not a regular file";
            return std::nullopt;
        }
        const auto size = fs::file_size(path, ec);
        if (ec)
            break;
        // Sizes are summed before reading, so a file that would pass the limit is not loaded at
        // all. Add counts again with the bytes really read.
        planned += size;
        if (planned > BundleLimits::kMaxUnpackedBytes) {
            error = "the files are larger than 256 MiB together";
            return std::nullopt;
        }
        auto bytes = Files::ReadBytes(path);
        if (!bytes) {
            error = "cannot read " + Quoted(relative);
            return std::nullopt;
        }
        if (!files.Add(relative, std::move(*bytes), error))
            return std::nullopt;
    }
    if (ec) {
        error = "cannot list the folder: " + ec.message();
        return std::nullopt;
    }
    return files;
}

std::optional<BundleFiles> BundleFiles::FromArchive(std::span<const uint8_t> bytes,
                                                    std::string& error) {
    if (bytes.empty()) {
        error = "no data";
        return std::nullopt;
    }
    if (bytes.size() > BundleLimits::kMaxArchiveBytes) {
        error = "the archive is larger than 64 MiB";
        return std::nullopt;
    }
    // The reader works on the caller's bytes in place, so they must stay alive until it is freed
    // at the end of this function.
    std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
    if (!reader) {
        error = "cannot create an archive reader";
        return std::nullopt;
    }
    // gzip must be built in: a warning means libarchive would start an
    // external program, which is not wanted for downloaded data.
    if (archive_read_support_filter_gzip(reader.get()) != ARCHIVE_OK ||
        archive_read_support_format_tar(reader.get()) != ARCHIVE_OK) {
        error = "this libarchive cannot read .tar.gz by itself";
        return std::nullopt;
    }
    if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        const char* why = archive_error_string(reader.get());
        error = std::string("not a tar or tar.gz archive") + (why ? std::string(": ") + why : "");
        return std::nullopt;
    }
    BundleFiles files;
    std::size_t entries = 0;
    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
        if (++entries > BundleLimits::kMaxEntries) {
            error = "more than 4096 entries";
            return std::nullopt;
        }
        const char* rawName = archive_entry_pathname(entry);
        if (!rawName) {
            error = "an entry without a readable name";
            return std::nullopt;
        }
        // Copied because the text belongs to the entry, which libarchive reuses for the next
        // header.
        const std::string name = rawName;
        if (!name.empty() && name.front() == '/') {
            error = "entry " + Quoted(name) + " has an absolute name";
            return std::nullopt;
        }
        // A tar hard link can report itself as a regular file, so it needs its own test ahead of
        // the file type checks.
        if (archive_entry_hardlink(entry) || archive_entry_filetype(entry) == AE_IFLNK) {
            error = "entry " + Quoted(name) + " is a link; links are refused";
            return std::nullopt;
        }
        const auto type = archive_entry_filetype(entry);
        // Folders are not stored, since file names carry their path, but their names must still
        // follow the rules.
        if (type == AE_IFDIR) {
            if (!NormalName(name)) {
                error = "entry " + Quoted(name) + " is not a safe relative path";
                return std::nullopt;
            }
            continue;
        }
        if (type != AE_IFREG) {
            error = "entry " + Quoted(name) + " is a device or special file";
            return std::nullopt;
        }
        // An early way out: an entry declaring 300 MiB is refused before its data is read. The
        // negative test comes first, so the cast to size_t only sees values from zero up.
        if (archive_entry_size_is_set(entry) &&
            (archive_entry_size(entry) < 0 ||
             std::size_t(archive_entry_size(entry)) + files.m_total >
                 BundleLimits::kMaxUnpackedBytes)) {
            error = "the files are larger than 256 MiB together";
            return std::nullopt;
        }
        // The declared size is not trusted: the count of bytes actually read
        // is checked as they come.
        Bytes content;
        uint8_t chunk[64 * 1024];
        for (;;) {
            const la_ssize_t n = archive_read_data(reader.get(), chunk, sizeof chunk);
            if (n < 0) {
                const char* why = archive_error_string(reader.get());
                error = "entry " + Quoted(name) + " cannot be read" +
                        (why ? std::string(": ") + why : "");
                return std::nullopt;
            }
            if (n == 0)
                break;
            // Add raises m_total only once the file is complete, so the part read so far is added
            // here. Checking per chunk stops an entry that unpacks to far more than it declared.
            if (files.m_total + content.size() + std::size_t(n) > BundleLimits::kMaxUnpackedBytes) {
                error = "the files are larger than 256 MiB together";
                return std::nullopt;
            }
            content.insert(content.end(), chunk, chunk + n);
        }
        if (!files.Add(name, std::move(content), error))
            return std::nullopt;
    }
    // The loop ends on any status but ARCHIVE_OK. Only a proper end of archive is accepted; a
    // warning or a damaged header refuses everything, even when earlier entries were read well.
    if (status != ARCHIVE_EOF) {
        const char* why = archive_error_string(reader.get());
        error = std::string("broken archive") + (why ? std::string(": ") + why : "");
        return std::nullopt;
    }
    return files;
}

// The pointer leads into the map and stays valid until Take removes that same file.
Bytes* BundleFiles::Find(std::string_view name) {
    auto it = m_files.find(name);
    return it == m_files.end() ? nullptr : &it->second;
}

// The file is gone afterwards: Find then gives null and a second Take gives empty bytes, the same
// answer as for a file with no content.
Bytes BundleFiles::Take(std::string_view name) {
    auto it = m_files.find(name);
    if (it == m_files.end())
        return {};
    Bytes bytes = std::move(it->second);
    m_files.erase(it);
    return bytes;
}

}  // namespace engine
