/*
 * Feeds the engine's language sources from cached server files, refreshes that cache from the
 * server and picks the current language. A remote update compares the server's file map with the
 * cached one, deletes files no longer listed, downloads new or changed ones, writes the new map
 * and reloads through the same path as start-up. Both paths share the file manager's folder and
 * map. Every language choice ends in ChangeLanguage, so setting, storing and announcing a language
 * stay together.
 */
#include "platform/localisation/QuarloLocalizationControllerCsv.h"

#include <algorithm>

#include "device/Services.h"
#include "engine/localisation/LanguageCatalogue.h"
#include "engine/localisation/LanguageSourceData.h"
#include "engine/localisation/LocalizationManager.h"
#include "engine/storage/Prefs.h"
#include "platform/localisation/LanguageSourceCategories.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"

namespace {

// The result points into map, so it is valid while that vector lives unchanged; null means the
// category is absent.
const LocalizationFileEntry* FindCategory(const LocalizationFilesMap& map, int32_t categoryId) {
    const auto it = std::find_if(map.begin(), map.end(), [&](const LocalizationFileEntry& entry) {
        return entry.categoryId == categoryId;
    });
    return it == map.end() ? nullptr : &*it;
}

bool HasPath(const LocalizationFilesMap& map, const std::string& path) {
    return std::any_of(map.begin(), map.end(),
                       [&](const LocalizationFileEntry& entry) { return entry.path == path; });
}

}  // namespace

void QuarloLocalizationControllerCsv::Initialize(const std::string& cdnHost,
                                                 const std::string& restHost, bool validateTerms,
                                                 std::shared_ptr<engine::HttpClient> http) {
    if (Instance() != nullptr)
        return;
    // The constructor is private, so std::make_unique could not reach it; the pointer is owned
    // from the moment of creation.
    SetInstance(std::unique_ptr<QuarloLocalizationController>(
        new QuarloLocalizationControllerCsv(cdnHost, restHost, validateTerms, std::move(http))));
}

// http is copied into both members rather than moved into the first, because the second still
// needs it.
QuarloLocalizationControllerCsv::QuarloLocalizationControllerCsv(
    const std::string& cdnHost, const std::string& restHost, bool validateTerms,
    std::shared_ptr<engine::HttpClient> http)
    : m_fileManager(std::make_unique<QuarloLocalizationCsvFileManager>(cdnHost, http)),
      m_restClient(std::make_unique<QuarloRestClient>(restHost, http)),
      m_runTermValidation(validateTerms) {}

// Defined here because the header only forward-declares QuarloRestClient, and destroying its
// unique_ptr needs the complete type.
QuarloLocalizationControllerCsv::~QuarloLocalizationControllerCsv() = default;

void QuarloLocalizationControllerCsv::ChangeLanguage(const std::string& newLanguage) {
    QuarloLogger::Info("Language update: The application language is now set to '" + newLanguage +
                       "'.");
    // The current language is set before the update is raised, since the objects being
    // re-localised and the handlers read it from the manager.
    engine::LocalizationManager::SetCurrentLanguage(newLanguage);
    engine::Prefs::Store().SetString(LAST_KNOWN_LANGUAGE_KEY, newLanguage);
    InvokeLanguageUpdate();
}

bool QuarloLocalizationControllerCsv::IsRTL() {
    return engine::LocalizationManager::IsRight2Left();
}

std::string QuarloLocalizationControllerCsv::CurrentLanguage() {
    return engine::LocalizationManager::CurrentLanguage();
}

std::string QuarloLocalizationControllerCsv::GetTranslation(
    const std::string& key, std::optional<int32_t> languageIndexOverride) {
    std::string language = engine::LocalizationManager::CurrentLanguage();
    if (languageIndexOverride) {
        const int32_t index = *languageIndexOverride;
        // With the languages {"English", "German"}, index 1 selects German, while 2 and -1 take
        // the warning branch and leave the current language chosen above.
        if (m_languages && index >= 0 && static_cast<size_t>(index) < m_languages->size()) {
            language = (*m_languages)[index];
        } else {
            QuarloLogger::Warn("GetTranslation: no language at index " + std::to_string(index) +
                               " for '" + key + "'; using the current language");
        }
    }
    auto translation = engine::LocalizationManager::GetTranslation(key, language, true);
    // An empty text counts as missing, so a term left blank in the current language shows its
    // English text instead of nothing.
    if (!translation || translation->empty())
        translation = engine::LocalizationManager::GetTranslation(key, FALLBACK_LANGUAGE, true);
    return translation.value_or("");
}

void QuarloLocalizationControllerCsv::InvokeLanguageUpdate() {
    // Objects are re-localised before the event goes out, so handlers find them already in the new
    // language.
    engine::LocalizationManager::LocalizeAll(true);
    // The qualified call runs the base version; an unqualified one would call this override again
    // without end.
    QuarloLocalizationController::InvokeLanguageUpdate();
}

void QuarloLocalizationControllerCsv::LoadLocalizationFromCache() {
    LoadLocalizationFromCache(true);
}

void QuarloLocalizationControllerCsv::LoadLocalizationFromCache(bool /*validateLengths*/) {
    m_fileManager->ValidateDirectoryExists();
    const LocalizationFilesMap cached = m_fileManager->LoadCachedLocalizationMapFile();
    // With no cached map there is nothing to lay over the shipped texts, and no language update is
    // raised from here.
    if (cached.empty())
        return;
    engine::LocalizationManager::UpdateSources();
    m_languages = engine::LocalizationManager::GetAllLanguages(true);
    for (const auto& entry : cached) {
        const auto source = GetSourceForCategory(entry.categoryId);
        // The result is ignored on purpose of the loop: a missing, empty or malformed file leaves
        // its own source as it was, and the remaining categories still load.
        m_fileManager->LoadCachedFileIntoLanguageSource(*source, entry.path);
    }
    InvokeLanguageUpdate();
}

// Finds the shipped source by its prefixed name: category 3 looks for "QuarloLanguageSource_Game".
// Entries read from a map have already passed the category table, so in practice the added source
// serves a known category for which no shipped source is found.
std::shared_ptr<engine::LanguageSourceData> QuarloLocalizationControllerCsv::GetSourceForCategory(
    int32_t categoryVal) {
    const auto name = LanguageSourceCategories::NameOf(categoryVal);
    if (name) {
        if (auto source = engine::LocalizationManager::FindSourceByOwner(
                LanguageSourceCategories::SOURCE_NAME_PREFIX + *name))
            return source;
    }
    return engine::LocalizationManager::AddSource();
}

engine::Task<void> QuarloLocalizationControllerCsv::UpdateLocalizationFromRemote() {
    m_fileManager->ValidateDirectoryExists();
    const Response response = co_await m_restClient->SendRequest(TRANSLATIONS_COMMAND, nullptr, {},
                                                                 /*signRequest=*/true);
    // Handled ahead of the general failure so that a request rejected for its parameters gets its
    // own log line.
    if (response.ResponseStatus() == ResponseStatus::FailedSanityCheck) {
        QuarloLogger::Error("Response is null, please check request parameters.");
        co_return;
    }
    if (!response.Success()) {
        std::string errorCode;
        if (const engine::Json* answer = response.JsonNode(); answer && answer->contains("eNr")) {
            const auto& eNr = (*answer)["eNr"];
            // A string is taken as it is, because dump would add quotes; any other type is dumped,
            // because get would throw on it. So "E7" logs as E7 and the number 12 as 12.
            errorCode = eNr.is_string() ? eNr.get<std::string>() : eNr.dump();
        }
        QuarloLogger::ErrorFormat("Response is unsuccessful. Error code:{0}", errorCode);
        co_return;
    }
    const engine::Json* answer = response.JsonNode();
    // The checks run left to right: indexing a const JSON object by a missing key is not allowed,
    // so contains has to come before the type test.
    if (answer == nullptr || !answer->contains("trs") || !(*answer)["trs"].is_array()) {
        QuarloLogger::Error("Failed fetching remote localization files from remote source.");
        co_return;
    }
    // Checked before anything in the cache changes: bad entries are skipped.
    const LocalizationFilesMap remote =
        QuarloLocalizationCsvFileManager::GetRemoteLocalizationFilePaths((*answer)["trs"]);
    // The old map stays on disk until the downloads are over. If an update is cut short, the next
    // one still sees the changed paths as different and fetches them again.
    const LocalizationFilesMap cached = m_fileManager->LoadCachedLocalizationMapFile();
    // Deletion must come before the downloads. Cache files are named by the last part of the path,
    // so "v1/game.csv" and "v2/game.csv" share one local file, and deleting the old entry
    // afterwards would remove the new text.
    ProcessOutdatedFiles(remote, cached);
    co_await ProcessUncachedFiles(remote, cached);
    // Written even after failed downloads: the next update finds those files
    // missing and fetches them again.
    WriteLocalizationFilePaths(remote);
    LoadLocalizationFromCache(false);
    // Raised here as well because the reload returns early on an empty map. With a filled map
    // handlers are called twice, so they have to bear repetition.
    InvokeLanguageUpdate();
}

// Deletes in two passes: first the files of cached entries whose full path the server no longer
// lists, then stray files in the folder that no remote path mentions, which the cached map may not
// know about.
void QuarloLocalizationControllerCsv::ProcessOutdatedFiles(
    const LocalizationFilesMap& remoteFilePaths, const LocalizationFilesMap& cachedFilePaths) {
    std::vector<std::string> outdated;
    for (const auto& entry : cachedFilePaths) {
        if (!HasPath(remoteFilePaths, entry.path))
            outdated.push_back(entry.path);
    }
    m_fileManager->DeleteOutdatedFiles(outdated);
    std::vector<std::string> remotePaths;
    for (const auto& entry : remoteFilePaths)
        remotePaths.push_back(entry.path);
    m_fileManager->DeleteLeftoverFiles(remotePaths);
}

// Keeps an entry out of the download list only if its category had the same path before and the
// file is still on disk. Going from {3, "v1/game.csv"} to {3, "v2/game.csv"} is a change and is
// fetched; an unchanged path is fetched too when its file has gone.
LocalizationFilesMap QuarloLocalizationControllerCsv::GetUncachedOrUpdatedEntries(
    const LocalizationFilesMap& newDictionary, const LocalizationFilesMap& oldDictionary) {
    LocalizationFilesMap wanted;
    for (const auto& entry : newDictionary) {
        const LocalizationFileEntry* old = FindCategory(oldDictionary, entry.categoryId);
        if (old && old->path == entry.path && m_fileManager->ValidateFileIsCached(entry.path))
            continue;
        wanted.push_back(entry);
    }
    return wanted;
}

// Takes both maps by value so that the coroutine owns them across its waits. Files are fetched one
// after another, and a failed one is logged and skipped without stopping the others.
engine::Task<void> QuarloLocalizationControllerCsv::ProcessUncachedFiles(
    LocalizationFilesMap remoteFilePaths, LocalizationFilesMap cachedFilePaths) {
    for (const auto& entry : GetUncachedOrUpdatedEntries(remoteFilePaths, cachedFilePaths)) {
        const auto text = co_await m_fileManager->DownloadLocalizationFile(entry.path);
        if (!text) {
            QuarloLogger::ErrorFormat("Failed to download file {0}:{1}", entry.categoryId,
                                      entry.path);
            continue;
        }
        LoadFileDataToLocalization(entry, *text);
    }
}

void QuarloLocalizationControllerCsv::LoadFileDataToLocalization(const LocalizationFileEntry& file,
                                                                 const std::string& fileData) {
    const auto source = engine::LocalizationManager::AddSource();
    std::string error;
    if (!source->ImportCSV("", fileData, engine::CsvImportMode::Merge, ',', &error)) {
        // Not cached, so that the next update fetches it again.
        QuarloLogger::Warn("The localization file " + file.path + " of category " +
                           std::to_string(file.categoryId) + " is not a language table (" + error +
                           "); keeping the texts in hand");
        return;
    }
    // What is cached is the engine's own export of the imported table, not the raw download, so a
    // cached file has already been through one successful import.
    WriteLocalizationTextFile(source->ExportCSV("", ','), file.path);
}

void QuarloLocalizationControllerCsv::WriteLocalizationTextFile(const std::string& localizationData,
                                                                const std::string& fileName) {
    m_fileManager->WriteLocalizationFileToCache(localizationData, fileName);
}

void QuarloLocalizationControllerCsv::WriteLocalizationFilePaths(
    const LocalizationFilesMap& localizationFilesMap) {
    m_fileManager->WriteLocalizationFilesMapToCache(
        QuarloLocalizationCsvFileManager::FilesDictionaryToJson(localizationFilesMap).dump());
}

// Switches to the language if the sources have it and reports whether it did. Callers chain these
// calls with ||, so the first hit ends the search and later candidates are neither tried nor
// logged.
bool QuarloLocalizationControllerCsv::TryCandidate(const std::string& debugLine,
                                                   const std::string& language) {
    QuarloLogger::Debug(debugLine);
    if (language.empty() || !engine::LocalizationManager::HasLanguage(language, true, true, true))
        return false;
    ChangeLanguage(language);
    return true;
}

// A stored language is taken without checking that the sources have it. Otherwise the system
// language is tried, then English. Each outcome goes through ChangeLanguage and is stored, so the
// system language is consulted only while nothing is stored.
void QuarloLocalizationControllerCsv::SetToLastKnownLanguage() {
    QuarloLogger::Debug("Loading last known language");
    const std::string stored = engine::Prefs::Store().GetString(LAST_KNOWN_LANGUAGE_KEY, "");
    if (!stored.empty()) {
        ChangeLanguage(stored);
        return;
    }
    const device::Language culture = device::Services::Current().System->SystemLanguage();
    if (TrySetLanguageByCulture(culture) || TrySetLanguageByMapEntry(culture))
        return;
    QuarloLogger::Debug("Could not load any system language, defaulting to English");
    ChangeLanguage(FALLBACK_LANGUAGE);
}

bool QuarloLocalizationControllerCsv::TrySetLanguageByCulture(const device::Language& culture) {
    QuarloLogger::Debug("Discovered system culture " + culture.IsoCode + " - " +
                        culture.DisplayName);
    return TryCandidate("Trying to load by culture display name", culture.DisplayName) ||
           TryCandidate("Trying to load by culture two letter ISO", culture.IsoCode);
}

bool QuarloLocalizationControllerCsv::TrySetLanguageByMapEntry(const device::Language& culture) {
    const auto& entries = engine::LanguageCatalogue::Entries();
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
        // The empty check matters: without it, a system language with no ISO code would match the
        // first catalogue entry whose code or alternative code is also empty.
        return entry.Name == culture.DisplayName ||
               (!culture.IsoCode.empty() &&
                (entry.Code == culture.IsoCode || entry.AlternativeCode == culture.IsoCode));
    });
    if (it == entries.end())
        return false;
    QuarloLogger::Debug("Found language map entry: code " + it->Code + ", name " + it->Name +
                        ", google code " + it->AlternativeCode);
    // Goes from the entry's full name to its codes, since the sources may list a language under
    // either. For an entry named "German" with code "de", "German" is tried first and "de" later.
    return TryCandidate("Trying to load by key", it->Name) ||
           TryCandidate("Trying to load by code to language name",
                        engine::LanguageCatalogue::GetLanguageName(it->Code, false, true)) ||
           TryCandidate("Trying to load by code", it->Code) ||
           TryCandidate("Trying to load by google code", it->AlternativeCode);
}
