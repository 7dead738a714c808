#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/System.h"
#include "platform/localisation/LocalizationFileEntry.h"
#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/localisation/QuarloLocalizationCsvFileManager.h"

namespace engine {
class HttpClient;
class LanguageSourceData;
}  // namespace engine
class QuarloRestClient;

// Localisation over the engine's language sources (engine::
// LocalizationManager) with the translation files of the server cached on
// the device.
//
// Start-up order: Initialize, LoadLocalizationFromCache (the cached files
// laid over the shipped sources), UpdateLocalizationFromRemote (asks
// "getTranslations" which files are current, fetches new and changed ones,
// drops outdated ones, reloads), then SetToLastKnownLanguage or
// ChangeLanguage. Failures are logged and leave the texts in hand; the app
// always keeps at least its shipped texts.
//
// Main thread only.
class QuarloLocalizationControllerCsv : public QuarloLocalizationController {
public:
    static constexpr const char* LAST_KNOWN_LANGUAGE_KEY = "LastKnownLang";
    static constexpr const char* FALLBACK_LANGUAGE = "English";
    static constexpr const char* TRANSLATIONS_COMMAND = "getTranslations";

    // Makes the controller and the Instance, unless one exists: the file
    // manager on cdnHost, a REST client on restHost. http, when given,
    // carries both (tests); null gives each its own.
    static void Initialize(const std::string& cdnHost, const std::string& restHost,
                           bool validateTerms, std::shared_ptr<engine::HttpClient> http = nullptr);

    ~QuarloLocalizationControllerCsv() override;

    // Sets the language (known or not), stores it under "LastKnownLang" and
    // raises the language update.
    void ChangeLanguage(const std::string& newLanguage) override;
    bool IsRTL() override;
    // In the current language, or in languages()[index] with an index; an
    // index outside languages() (or before the first load) uses the current
    // language with a Warn line. A term without text falls back to its
    // English text; empty when that is missing too.
    std::string GetTranslation(
        const std::string& key,
        std::optional<int32_t> languageIndexOverride = std::nullopt) override;
    engine::Task<void> UpdateLocalizationFromRemote() override;
    void LoadLocalizationFromCache() override;
    void LoadLocalizationFromCache(bool validateLengths);
    void SetToLastKnownLanguage() override;
    std::string CurrentLanguage() override;
    // Re-localises the package's objects (forced), then raises
    // OnLanguageChanged.
    void InvokeLanguageUpdate() override;
    // No behaviour: term lengths are not checked on this platform.
    void ValidateTranslationLengths() {}

    // The enabled languages of the sources at the last load from the cache,
    // or none before.
    const std::optional<std::vector<std::string>>& Languages() const { return m_languages; }
    bool RunTermValidation() const { return m_runTermValidation; }
    QuarloLocalizationCsvFileManager& FileManager() { return *m_fileManager; }

private:
    QuarloLocalizationControllerCsv(const std::string& cdnHost, const std::string& restHost,
                                    bool validateTerms, std::shared_ptr<engine::HttpClient> http);

    std::shared_ptr<engine::LanguageSourceData> GetSourceForCategory(int32_t categoryVal);
    bool TrySetLanguageByCulture(const device::Language& culture);
    bool TrySetLanguageByMapEntry(const device::Language& culture);
    bool TryCandidate(const std::string& debugLine, const std::string& language);
    LocalizationFilesMap GetUncachedOrUpdatedEntries(const LocalizationFilesMap& newDictionary,
                                                     const LocalizationFilesMap& oldDictionary);
    void ProcessOutdatedFiles(const LocalizationFilesMap& remoteFilePaths,
                              const LocalizationFilesMap& cachedFilePaths);
    engine::Task<void> ProcessUncachedFiles(LocalizationFilesMap remoteFilePaths,
                                            LocalizationFilesMap cachedFilePaths);
    void LoadFileDataToLocalization(const LocalizationFileEntry& file, const std::string& fileData);
    void WriteLocalizationTextFile(const std::string& localizationData,
                                   const std::string& fileName);
    void WriteLocalizationFilePaths(const LocalizationFilesMap& localizationFilesMap);

    std::unique_ptr<QuarloLocalizationCsvFileManager> m_fileManager;
    std::unique_ptr<QuarloRestClient> m_restClient;
    std::optional<std::vector<std::string>> m_languages;
    bool m_runTermValidation = false;
};
