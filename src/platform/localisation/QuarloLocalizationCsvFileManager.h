#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"
#include "engine/tasks/Task.h"
#include "platform/localisation/LocalizationFileEntry.h"

namespace engine {
class HttpClient;
class LanguageSourceData;
}  // namespace engine

// The device cache of the translation files: the folder "Localization" of
// the persistent data folder holds one CSV file per category, named by the
// last component of the file's path on the content host, and the server's
// file map as "LocalizationFilePaths.json". It also fetches the files from
// the content host (up to 5 attempts one after the other, no anti-cache
// query).
//
// File maps from the server or the cache are checked when read
// (JsonToFilesDictionary): an entry with an unknown category, a repeated
// category, or a path whose file name is not a plain name of the folder is
// skipped with a Warn line, so the cache only ever names files inside it.
//
// Reads and writes are synchronous. Main thread only.
class QuarloLocalizationCsvFileManager {
public:
    static constexpr const char* LOCALIZATION_FOLDER = "Localization";
    static constexpr const char* FILE_PATHS_MAP_NAME = "LocalizationFilePaths.json";
    static constexpr int DOWNLOAD_ATTEMPTS = 5;

    // Keeps cdnHost; the cache folder is computed now from the persistent
    // data folder. http carries the downloads; null makes one of its own.
    explicit QuarloLocalizationCsvFileManager(std::string cdnHost,
                                              std::shared_ptr<engine::HttpClient> http = nullptr);
    ~QuarloLocalizationCsvFileManager();
    QuarloLocalizationCsvFileManager(const QuarloLocalizationCsvFileManager&) = delete;
    QuarloLocalizationCsvFileManager& operator=(const QuarloLocalizationCsvFileManager&) = delete;

    const std::filesystem::path& RootPath() const { return m_rootPath; }
    const std::string& CdnHost() const { return m_cdnHost; }
    void SetCdnHost(std::string host) { m_cdnHost = std::move(host); }

    // Creates the cache folder when it is missing.
    void ValidateDirectoryExists() const;
    // The cached file map, checked; empty when the file is missing, cannot be
    // read, or is not JSON (a Warn line for the last, and for a document that
    // is not an array).
    LocalizationFilesMap LoadCachedLocalizationMapFile() const;
    // The checked map of a file-map JSON array (see the class comment); a
    // value that is not an array gives an empty map. source names the
    // document in Warn lines.
    static LocalizationFilesMap GetRemoteLocalizationFilePaths(const engine::Json& map);
    static LocalizationFilesMap JsonToFilesDictionary(const engine::Json& map,
                                                      std::string_view source = "server");
    // The map as the JSON array it is stored as.
    static engine::Json FilesDictionaryToJson(const LocalizationFilesMap& map);

    // The last component of filePath ('/' or '\' separated).
    static std::string GetFileNameFromPath(std::string_view filePath);
    // The file name of path when it may name a cache file: one that
    // Paths::SafeJoin keeps inside the folder and that is not the map file.
    static std::optional<std::string> CacheFileName(std::string_view filePath);
    // The cache folder joined with the file name of the content-host path, or
    // none for a path that CacheFileName refuses.
    std::optional<std::filesystem::path> GetLocalPathFromCDN(std::string_view cdnFilePath) const;
    bool ValidateFileIsCached(std::string_view downloadPath) const;

    // The whole text of the cache folder joined with relativeFilePath (an
    // absolute path is used as it is), or none with an Error line.
    std::optional<std::string> ReadFromLocalizationFile(const std::string& relativeFilePath) const;
    // Replaces the file's content; a Debug line "Wrote file " + path.
    bool WriteToFile(std::string_view data, const std::filesystem::path& fileWritePath) const;
    // Writes a translation file under the file name of filePath.
    bool WriteLocalizationFileToCache(std::string_view languageData,
                                      std::string_view filePath) const;
    // Writes the file map.
    bool WriteLocalizationFilesMapToCache(std::string_view localizationFilesMapData) const;
    // Imports the cached file of cachedPath into the source (replace mode,
    // no category, comma separator); false when there was nothing to import.
    bool LoadCachedFileIntoLanguageSource(engine::LanguageSourceData& sourceData,
                                          std::string_view cachedPath) const;
    // Deletes the cached file of each path ("Deleted file " + name, Debug).
    void DeleteOutdatedFiles(const std::vector<std::string>& outdatedFilePaths) const;
    // Deletes every "*.csv" of the folder whose name without extension occurs
    // in none of the paths (a plain substring test).
    void DeleteLeftoverFiles(const std::vector<std::string>& remoteFilePaths) const;

    // The file's text from the content host, or none after 5 failed attempts
    // (each logged); an attempt that receives no byte for
    // engine::ContentHost::StallSeconds fails as "Download stalled".
    engine::Task<std::optional<std::string>> DownloadLocalizationFile(std::string filePath);

    // The scheme kept (https when none), "//" made "/" once left to right,
    // then backslashes made "/".
    static std::string SanitizePath(std::string_view fullPath);

private:
    std::string m_cdnHost;
    std::filesystem::path m_rootPath;
    std::shared_ptr<engine::HttpClient> m_http;
};
