#pragma once

#include <cstddef>

namespace engine {

// What a bundle may hold at most. A bundle over any limit is refused whole
// (never loaded in part). JSON files (the manifest, templates, data assets)
// also follow JsonText's limits (8 MiB, 64 levels of nesting) and images
// ImageCodec's.
struct BundleLimits {
    // A .tar or .tar.gz as stored or downloaded.
    static constexpr std::size_t kMaxArchiveBytes = std::size_t(64) << 20;
    // All files together, once unpacked (also for a folder).
    static constexpr std::size_t kMaxUnpackedBytes = std::size_t(256) << 20;
    // Files and folders of one bundle.
    static constexpr std::size_t kMaxEntries = 4096;
    // Manifest entries; and the files they name, counted once per entry
    // that names them, together (so one file named by many entries cannot
    // multiply into many copies).
    static constexpr std::size_t kMaxAssets = kMaxEntries;
    static constexpr std::size_t kMaxReferencedBytes = kMaxUnpackedBytes;
    // The decoded pixels of all images of one bundle, by their headers.
    static constexpr std::size_t kMaxDecodedImageBytes = std::size_t(1) << 30;
    // Object entries (root, children, nested instances) of one template file.
    static constexpr std::size_t kMaxTemplateObjects = 20000;
};

}  // namespace engine
