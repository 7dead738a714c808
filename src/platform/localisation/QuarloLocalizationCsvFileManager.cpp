/*
 * Manages the on-disk cache of translation files and downloads them from the content host. The
 * cache is one flat folder holding the CSV files and a JSON map of category ids to host paths.
 * Entries from the server and from the cached map pass the same checks, and a host path becomes a
 * local one through CacheFileName, which reduces it to a file name. Reads and writes report
 * failure by their return value, so callers decide whether to carry on. The folder is not made on
 * construction; ValidateDirectoryExists does that.
 */
#include "platform/localisation/QuarloLocalizationCsvFileManager.h"

#include <exception>
#include <set>

#include "engine/assets/ContentHost.h"
#include "engine/data/JsonInteger.h"
#include "engine/localisation/LanguageSourceData.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "platform/localisation/LanguageSourceCategories.h"
#include "platform/logging/QuarloLogger.h"

QuarloLocalizationCsvFileManager::QuarloLocalizationCsvFileManager(
    std::string cdnHost, std::shared_ptr<engine::HttpClient> http)
    : m_cdnHost(std::move(cdnHost)),
      m_rootPath(engine::Paths::PersistentData() / LOCALIZATION_FOLDER),
      m_http(http ? std::move(http) : std::make_shared<engine::HttpClient>()) {}

QuarloLocalizationCsvFileManager::~QuarloLocalizationCsvFileManager() = default;

void QuarloLocalizationCsvFileManager::ValidateDirectoryExists() const {
    if (!engine::Files::Exists(m_rootPath))
        engine::Files::CreateDirectories(m_rootPath);
}

LocalizationFilesMap QuarloLocalizationCsvFileManager::LoadCachedLocalizationMapFile() const {
    const auto text = engine::Files::ReadText(m_rootPath / FILE_PATHS_MAP_NAME);
    // No map is the normal state before the first update, so it gives an empty map without a log
    // line, unlike a damaged one below.
    if (!text)
        return {};
    // Exceptions are turned off for the parse, so broken text comes back as a discarded value for
    // the next check to catch.
    engine::Json map = engine::Json::parse(*text, nullptr, false);
    if (map.is_discarded() || !map.is_array()) {
        QuarloLogger::Warn(std::string("The cached localization map ") + FILE_PATHS_MAP_NAME +
                           " is not a JSON array; using the shipped texts");
        return {};
    }
    return JsonToFilesDictionary(map, "cache");
}

LocalizationFilesMap QuarloLocalizationCsvFileManager::GetRemoteLocalizationFilePaths(
    const engine::Json& map) {
    return JsonToFilesDictionary(map);
}

// Turns the JSON array into the file map, keeping its order. A bad entry is logged and left out
// while the rest are kept, and anything but an array gives an empty map. Later steps rely on what
// is checked here: a known category, no repeated id and a path that can name a cache file.
LocalizationFilesMap QuarloLocalizationCsvFileManager::JsonToFilesDictionary(
    const engine::Json& map, std::string_view source) {
    LocalizationFilesMap files;
    if (!map.is_array())
        return files;
    std::set<int32_t> seen;
    const auto skip = [&](const engine::Json& entry, std::string_view why) {
        QuarloLogger::Warn("Skipping localization file entry " + entry.dump() + " from " +
                           std::string(source) + ": " + std::string(why));
    };
    for (const auto& entry : map) {
        // The tests are ordered so that the type of "fPh" is looked at only once the entry is
        // known to be an object that has it.
        if (!entry.is_object() || !entry.contains("cId") || !entry.contains("fPh") ||
            !entry["fPh"].is_string()) {
            skip(entry, "it needs \"cId\" and \"fPh\"");
            continue;
        }
        const auto id = engine::JsonInteger<int32_t>(entry["cId"]);
        // The category table runs from 1 to 10, so an id of 11 is dropped here, as is a value that
        // does not convert to an integer.
        if (!id || !LanguageSourceCategories::NameOf(*id)) {
            skip(entry, "unknown category");
            continue;
        }
        // insert reports whether the id was new, so the first entry of a category wins and a
        // second one for category 3 is skipped.
        if (!seen.insert(*id).second) {
            skip(entry, "repeated category");
            continue;
        }
        std::string path = entry["fPh"].get<std::string>();
        if (!CacheFileName(path)) {
            skip(entry, "its file name cannot name a cache file");
            continue;
        }
        files.push_back({*id, std::move(path)});
    }
    return files;
}

// The reverse of JsonToFilesDictionary: {3, "v2/game.csv"} becomes {"cId": 3, "fPh":
// "v2/game.csv"}, so a written map can be read back with the same keys.
engine::Json QuarloLocalizationCsvFileManager::FilesDictionaryToJson(
    const LocalizationFilesMap& map) {
    engine::Json array = engine::Json::array();
    for (const auto& entry : map)
        array.push_back(engine::Json{{"cId", entry.categoryId}, {"fPh", entry.path}});
    return array;
}

std::string QuarloLocalizationCsvFileManager::GetFileNameFromPath(std::string_view filePath) {
    // Both separators count, so "v2/game.csv" and "v2\game.csv" give "game.csv"; a path without
    // one is returned whole.
    const size_t slash = filePath.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? filePath : filePath.substr(slash + 1));
}

std::optional<std::string> QuarloLocalizationCsvFileManager::CacheFileName(
    std::string_view filePath) {
    std::string name = GetFileNameFromPath(filePath);
    // The map's own name is refused so that a translation file cannot overwrite the map, and "."
    // because it would mean the folder itself. The join onto the temporary folder only tests the
    // name and its result is dropped; the real folder is a member, which this static check has no
    // access to.
    if (name == FILE_PATHS_MAP_NAME || name == "." ||
        !engine::Paths::SafeJoin(engine::Paths::Temporary(), name))
        return std::nullopt;
    return name;
}

std::optional<std::filesystem::path> QuarloLocalizationCsvFileManager::GetLocalPathFromCDN(
    std::string_view cdnFilePath) const {
    const auto name = CacheFileName(cdnFilePath);
    if (!name)
        return std::nullopt;
    // Folders of the host path are lost here: "v2/game.csv" ends up as "game.csv" directly in the
    // cache folder.
    return engine::Paths::SafeJoin(m_rootPath, *name);
}

bool QuarloLocalizationCsvFileManager::ValidateFileIsCached(std::string_view downloadPath) const {
    const auto local = GetLocalPathFromCDN(downloadPath);
    return local && engine::Files::Exists(*local);
}

std::optional<std::string> QuarloLocalizationCsvFileManager::ReadFromLocalizationFile(
    const std::string& relativeFilePath) const {
    const std::filesystem::path relative(relativeFilePath);
    // An absolute path is read as given; a relative one is taken from the cache folder.
    const std::filesystem::path path = relative.is_absolute() ? relative : m_rootPath / relative;
    auto text = engine::Files::ReadText(path);
    if (!text)
        QuarloLogger::Error("ReadFromLocalizationFile - Caught exception\nCould not read " +
                            path.string() + "\n");
    return text;
}

bool QuarloLocalizationCsvFileManager::WriteToFile(
    std::string_view data, const std::filesystem::path& fileWritePath) const {
    if (!engine::Files::WriteText(fileWritePath, data))
        return false;
    QuarloLogger::Debug("Wrote file " + fileWritePath.string());
    return true;
}

bool QuarloLocalizationCsvFileManager::WriteLocalizationFileToCache(
    std::string_view languageData, std::string_view filePath) const {
    const auto local = GetLocalPathFromCDN(filePath);
    return local && WriteToFile(languageData, *local);
}

bool QuarloLocalizationCsvFileManager::WriteLocalizationFilesMapToCache(
    std::string_view localizationFilesMapData) const {
    return WriteToFile(localizationFilesMapData, m_rootPath / FILE_PATHS_MAP_NAME);
}

// Replaces the texts of the given source with those of the cached file. It returns false when the
// name is refused or when the file is missing, empty or not importable.
bool QuarloLocalizationCsvFileManager::LoadCachedFileIntoLanguageSource(
    engine::LanguageSourceData& sourceData, std::string_view cachedPath) const {
    const auto name = CacheFileName(cachedPath);
    if (!name)
        return false;
    const auto text = ReadFromLocalizationFile(*name);
    // An empty file stops here, before the replacing import, so the source keeps the texts it has.
    if (!text || text->empty())
        return false;
    std::string error;
    if (!sourceData.ImportCSV("", *text, engine::CsvImportMode::Replace, ',', &error)) {
        QuarloLogger::Warn("The cached localization file " + *name + " was not imported: " + error);
        return false;
    }
    return true;
}

void QuarloLocalizationCsvFileManager::DeleteOutdatedFiles(
    const std::vector<std::string>& outdatedFilePaths) const {
    for (const auto& path : outdatedFilePaths) {
        const auto local = GetLocalPathFromCDN(path);
        // A path that cannot name a cache file has nothing on disk to delete.
        if (!local)
            continue;
        engine::Files::Delete(*local);
        QuarloLogger::Debug("Deleted file " + local->filename().string());
    }
}

void QuarloLocalizationCsvFileManager::DeleteLeftoverFiles(
    const std::vector<std::string>& remoteFilePaths) const {
    for (const auto& file : engine::Files::ListRecursive(m_rootPath, "*.csv")) {
        // Only the folder's own files: the cache has no sub-folders.
        if (file.parent_path() != m_rootPath)
            continue;
        const std::string stem = file.stem().string();
        bool mentioned = false;
        // A file is kept if its name without the extension occurs in a remote path: "game.csv"
        // stays while "v2/game.csv" is listed. With an empty list, each CSV file directly in the
        // folder is deleted.
        for (const auto& remote : remoteFilePaths)
            mentioned = mentioned || remote.find(stem) != std::string::npos;
        if (mentioned)
            continue;
        engine::Files::Delete(file);
        QuarloLogger::Debug("Deleted file " + file.filename().string());
    }
}

// Takes the path by value because the coroutine still uses it after waiting. A failed response and
// a thrown exception each use up one attempt, and the next follows without a pause. None is
// returned once the attempts run out; an empty body from a successful response is still a result.
engine::Task<std::optional<std::string>> QuarloLocalizationCsvFileManager::DownloadLocalizationFile(
    std::string filePath) {
    // A host ending in either separator gets none added; SanitizePath then
    // turns the backslash into a slash.
    std::string joined = m_cdnHost;
    if (!joined.ends_with('/') && !joined.ends_with('\\'))
        joined += '/';
    joined += filePath;
    const std::string address = SanitizePath(joined);
    QuarloLogger::Debug("Downloading from " + address);
    // Held for the attempts, so that the client outlives a manager destroyed
    // meanwhile.
    const std::shared_ptr<engine::HttpClient> http = m_http;
    for (int attempt = 0; attempt < DOWNLOAD_ATTEMPTS; ++attempt) {
        try {
            // Built anew for each attempt, because Send takes the request by move.
            engine::HttpRequest request;
            request.Method = engine::HttpMethod::Get;
            request.Url = address;
            // No whole-exchange time-out, as for every download from the
            // content host, but a host gone silent must not hold the
            // start-up: it fails as "Download stalled".
            request.StallSeconds = engine::ContentHost::StallSeconds;
            const engine::HttpResponse response = co_await http->Send(std::move(request));
            if (response.Succeeded())
                co_return response.Text();
            QuarloLogger::Error("Download failed, error: " + response.ErrorText);
        } catch (const std::exception& error) {
            QuarloLogger::Error("Exception caught while downloading file " + filePath + "\n" +
                                error.what() + "\n");
        }
    }
    QuarloLogger::Error("Could not download localization file: " + filePath);
    co_return std::nullopt;
}

std::string QuarloLocalizationCsvFileManager::SanitizePath(std::string_view fullPath) {
    constexpr std::string_view kHttp = "http://";
    constexpr std::string_view kHttps = "https://";
    std::string_view scheme = kHttps;
    // The scheme is cut off first and put back at the end, so its own double slash is not reduced
    // with the others.
    if (fullPath.starts_with(kHttp)) {
        scheme = kHttp;
        fullPath.remove_prefix(kHttp.size());
    } else if (fullPath.starts_with(kHttps)) {
        fullPath.remove_prefix(kHttps.size());
    }
    std::string rest;
    rest.reserve(fullPath.size());
    for (size_t i = 0; i < fullPath.size(); ++i) {
        rest += fullPath[i];
        // The first slash of a pair has been copied already, so stepping over the next character
        // drops the second.
        if (fullPath[i] == '/' && i + 1 < fullPath.size() && fullPath[i + 1] == '/')
            ++i;
    }
    for (char& c : rest) {
        if (c == '\\')
            c = '/';
    }
    return std::string(scheme) + rest;
}
