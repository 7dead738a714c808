/*
 * Answers translation and language questions for the current world by asking its language sources
 * in list order. The list, the current language and the refresh event live in one State per world.
 * Functions that go through Sources() load the shipped tables on first use, and UpdateSources
 * replaces the whole list later. A translation falls through from source to source until one has a
 * non-empty text for the term in the wanted language, and is then reordered for display if that
 * column runs right to left.
 */
#include "engine/localisation/LocalizationManager.h"

#include <algorithm>
#include <typeindex>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/WorldScoped.h"
#include "engine/localisation/LanguageCatalogue.h"
#include "engine/localisation/RightToLeftText.h"

namespace engine {

namespace {

struct State {
    std::vector<std::shared_ptr<LanguageSourceData>> sources;
    // Set by the first fill whatever it found, so a list that came out empty is not read again on
    // each access.
    bool filled = false;
    std::string currentLanguage;
    Event<> onLocalize;
};

State& Current() {
    return WorldScoped<State>::GetOrCreate();
}

std::vector<std::shared_ptr<LanguageSourceData>> ReadShippedSources() {
    std::vector<std::shared_ptr<LanguageSourceData>> shipped;
    auto& catalog = World::Current().System<AssetCatalog>();
    for (const auto& location :
         catalog.Locations(LocalizationManager::kShippedSourceLabel, TextAsset::TypeName)) {
        auto handle =
            catalog.Acquire(location.key, std::type_index(typeid(TextAsset)), TextAsset::TypeName);
        if (!handle || !handle->result) {
            Log::Error("Language source '" + location.key +
                       "' cannot be read: " + (handle ? handle->error : "unknown key"));
            continue;
        }
        // The asset's key becomes the owner name, which is what FindSourceByOwner compares.
        auto source = std::make_shared<LanguageSourceData>(location.key);
        const auto* text = static_cast<const TextAsset*>(handle->result.get());
        std::string error;
        if (source->ImportCSV("", text->Text(), CsvImportMode::Replace, ',', &error))
            shipped.push_back(std::move(source));
        else
            Log::Error("Language source '" + location.key + "' is not a language table: " + error);
        // The source holds strings of its own by now, so the asset's text is no longer needed;
        // text must not be used past this point.
        catalog.Release(handle);
    }
    return shipped;
}

// The language's code as its column gives it, else as the catalogue knows
// its name.
std::string CodeOf(const LanguageData& language) {
    return language.Code.empty() ? LanguageCatalogue::GetLanguageCode(language.Name)
                                 : language.Code;
}

void FillOnce() {
    if (!Current().filled)
        LocalizationManager::UpdateSources();
}

}  // namespace

std::vector<std::shared_ptr<LanguageSourceData>>& LocalizationManager::Sources() {
    FillOnce();
    return Current().sources;
}

void LocalizationManager::UpdateSources() {
    State& state = Current();
    state.filled = true;
    // The new list is complete before it replaces the old one. Sources that callers still hold
    // stay alive through their shared_ptr but are no longer searched.
    state.sources = ReadShippedSources();
}

std::shared_ptr<LanguageSourceData> LocalizationManager::AddSource(
    std::optional<std::string> ownerName) {
    auto source = std::make_shared<LanguageSourceData>(std::move(ownerName));
    // Sources() loads the shipped tables first. Pushed into an unfilled list, the new source would
    // be lost when the first fill replaced it.
    Sources().push_back(source);
    return source;
}

std::shared_ptr<LanguageSourceData> LocalizationManager::FindSourceByOwner(
    std::string_view ownerName) {
    for (const auto& source : Sources()) {
        if (source->OwnerName() && *source->OwnerName() == ownerName)
            return source;
    }
    return nullptr;
}

const std::string& LocalizationManager::CurrentLanguage() {
    return Current().currentLanguage;
}

void LocalizationManager::SetCurrentLanguage(std::string language) {
    Current().currentLanguage = std::move(language);
}

std::string LocalizationManager::CurrentLanguageCode() {
    const std::string& language = CurrentLanguage();
    for (const auto& source : Sources()) {
        // Disabled columns count here, and a differing region is accepted: "English (Canada)"
        // takes "en" from a column "English [en]".
        const int index = source->GetLanguageIndex(language, true, false);
        if (index >= 0)
            return CodeOf(source->Languages()[index]);
    }
    // The empty code makes CodeOf ask the catalogue by name.
    return CodeOf(LanguageData{language, "", true});
}

bool LocalizationManager::IsRight2Left() {
    return LanguageCatalogue::IsRightToLeftCode(CurrentLanguageCode());
}

bool LocalizationManager::HasLanguage(std::string_view language, bool allowDiscardingRegion,
                                      bool initialize, bool skipDisabled) {
    // Without initialize, a list never filled is searched as it stands, empty, and the answer is
    // false.
    if (initialize)
        FillOnce();
    for (const auto& source : Current().sources) {
        if (source->GetLanguageIndex(language, false, skipDisabled) >= 0)
            return true;
    }
    if (!allowDiscardingRegion)
        return false;
    for (const auto& source : Current().sources) {
        if (source->GetLanguageIndex(language, true, skipDisabled) >= 0)
            return true;
    }
    return false;
}

std::vector<std::string> LocalizationManager::GetAllLanguages(bool skipDisabled) {
    std::vector<std::string> all;
    for (const auto& source : Sources()) {
        for (auto& name : source->GetLanguages(skipDisabled)) {
            // Names are compared with case; the first source to list a name decides its position.
            if (std::find(all.begin(), all.end(), name) == all.end())
                all.push_back(std::move(name));
        }
    }
    return all;
}

std::optional<std::string> LocalizationManager::GetTranslation(std::string_view term,
                                                               std::string_view language,
                                                               bool fixForRtl) {
    if (language.empty())
        language = CurrentLanguage();
    for (const auto& source : Sources()) {
        // The term first: it is one hash lookup, the language a scan of names.
        if (!source->ContainsTerm(term))
            continue;
        // A language this source lacks, or has disabled, gives -1. GetTranslation turns that into
        // null, so the search moves on just as it does for an empty cell.
        const int index = source->GetLanguageIndex(language);
        const std::string* text = source->GetTranslation(term, index);
        if (text == nullptr)
            continue;
        if (fixForRtl && source->IsRightToLeft(index))
            return RightToLeftText::ToDisplayOrder(*text);
        return *text;
    }
    return std::nullopt;
}

// Neither SetCurrentLanguage nor UpdateSources raises the event, so this has to be called after
// them for shown texts to follow.
void LocalizationManager::LocalizeAll(bool /*force*/) {
    Current().onLocalize.Invoke();
}

Event<>& LocalizationManager::OnLocalizeEvent() {
    return Current().onLocalize;
}

}  // namespace engine
