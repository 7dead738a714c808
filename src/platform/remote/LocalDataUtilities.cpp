/*
 * Keeps downloaded images as files in a versioned folder of the persistent data and reads them
 * back as textures. Relative paths pass through UnderCacheRoot, which yields nothing for a path
 * that SafeJoin refuses. A save that fails is logged and followed by one clean-up pass, so the
 * caller carries on without a cached copy.
 */
#include "platform/remote/LocalDataUtilities.h"

#include <chrono>
#include <filesystem>
#include <optional>

#include "engine/assets/ImageCodec.h"
#include "engine/assets/Texture.h"
#include "engine/core/Clock.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "platform/logging/QuarloLogger.h"

namespace {

std::filesystem::path CacheRoot() {
    return engine::Paths::PersistentData() / LocalDataUtilities::CACHE_VERSION;
}

std::optional<std::filesystem::path> UnderCacheRoot(std::string_view relativePath) {
    return engine::Paths::SafeJoin(CacheRoot(), relativePath);
}

const char* FormatName(engine::TextureFormat format) {
    return format == engine::TextureFormat::RGBA32 ? "RGBA32" : "RGB24";
}

// Why the save failed, or an empty text when the file is written.
std::string WriteImage(std::string_view relativePath, const engine::Texture& texture) {
    // Each step returns its own reason at once, and SaveImageToDisk puts that text in its log
    // line. An empty text is the only sign of success, so a new failure branch must return some
    // words.
    const auto file = UnderCacheRoot(relativePath);
    if (!file)
        return "the path is not a plain relative path";
    if (!engine::Files::CreateDirectories(file->parent_path()))
        return "cannot create the folder " + file->parent_path().string();
    // The pixel format alone picks the codec, not the file's extension: RGBA32 needs PNG because
    // JPG cannot hold an alpha channel.
    const bool png = texture.Format() == engine::TextureFormat::RGBA32;
    const auto bytes = engine::ImageCodec::Encode(
        texture, png ? engine::ImageFormat::Png : engine::ImageFormat::Jpg,
        engine::ImageCodec::kDefaultJpgQuality);
    if (!bytes)
        return std::string("the texture cannot be encoded as ") + (png ? "PNG" : "JPG");
    if (!engine::Files::WriteBytes(*file, *bytes))
        return "cannot write " + file->string();
    return {};
}

}  // namespace

// Plain text joining with no path check, so version must be a folder name chosen by the code: "v2"
// gives the data folder followed by "/v2/".
std::string LocalDataUtilities::GetVersionedPersistentDataPath(std::string_view version) {
    return engine::Paths::PersistentData().string() + "/" + std::string(version) + "/";
}

std::string LocalDataUtilities::CachePath(std::string_view relativePath) {
    const auto file = UnderCacheRoot(relativePath);
    return file ? file->string() : std::string();
}

std::shared_ptr<engine::Texture> LocalDataUtilities::LoadTexture2DFromDisk(
    const std::string& path) {
    QuarloLogger::Debug("Attempting to load the file " + path + " locally");
    const auto bytes = engine::Files::ReadBytes(path);
    if (!bytes) {
        QuarloLogger::Warn("Cannot read the local file " + path);
        return nullptr;
    }
    auto decoded = engine::ImageCodec::Decode(*bytes);
    if (!decoded) {
        QuarloLogger::Warn("The local file " + path + " is not an image");
        return nullptr;
    }
    // Compares the last three characters, case included: "a/b.png" becomes RGBA32, "a/b.PNG"
    // becomes RGB24. The size test comes first because size() - 3 would wrap round for a shorter
    // path and compare would throw.
    const bool png = path.size() >= 3 && path.compare(path.size() - 3, 3, "png") == 0;
    decoded->ConvertTo(png ? engine::TextureFormat::RGBA32 : engine::TextureFormat::RGB24);
    return std::make_shared<engine::Texture>(std::move(*decoded));
}

void LocalDataUtilities::SaveImageToDisk(std::string_view relativePath,
                                         const engine::Texture& texture) {
    QuarloLogger::Debug("Saving image to: " + std::string(relativePath) +
                        ", format: " + FormatName(texture.Format()));
    const std::string failure = WriteImage(relativePath, texture);
    if (failure.empty())
        return;
    QuarloLogger::ErrorFormat("Cannot save image {0} to disk. Exception: {1}", relativePath,
                              failure);
    QuarloLogger::Debug("Trying to delete old files saved locally in order to free up some space.");
    std::string cleanUpError;
    // Zero days to keep makes any file with a measurable age old enough to go. The failed save is
    // not tried again afterwards.
    if (!DeleteOldLocalFiles(CLEAN_UP_FOLDER, 0, cleanUpError))
        QuarloLogger::Error("cannot clean old data files: " + cleanUpError);
}

bool LocalDataUtilities::DeleteOldLocalFiles(std::string_view folder, int daysToKeep) {
    std::string error;
    return DeleteOldLocalFiles(folder, daysToKeep, error);
}

bool LocalDataUtilities::DeleteOldLocalFiles(std::string_view folder, int daysToKeep,
                                             std::string& error) {
    const auto dir = UnderCacheRoot(folder);
    if (!dir) {
        error = "the folder " + std::string(folder) + " is not a plain relative path";
        return false;
    }
    if (!engine::Files::CreateDirectories(*dir)) {
        error = "cannot create the folder " + dir->string();
        return false;
    }
    using Days = std::chrono::duration<double, std::ratio<86400>>;
    // Read once, so all files are judged against the same moment.
    const auto now = engine::Clock::NowUtc();
    bool allDeleted = true;
    for (const auto& file : engine::Files::ListRecursive(*dir, "*")) {
        const auto written = engine::Files::LastWriteTime(file);
        // Ages are fractional days: with daysToKeep 1, a file 1.5 days old is deleted and one 0.9
        // days old stays. A file whose time cannot be read is kept.
        if (!written || Days(now - *written).count() <= daysToKeep)
            continue;
        QuarloLogger::Debug("Deleting local file: " + file.string());
        if (!engine::Files::Delete(file)) {
            // A later failure overwrites this text, so error names the last file that could not be
            // deleted.
            error = "cannot delete " + file.string();
            allDeleted = false;
        }
    }
    return allDeleted;
}
