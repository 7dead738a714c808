#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/localisation/LanguageSourceData.h"

namespace engine {

// The world's translations: the list of language sources, the current
// language, and translation of a term against them.
//
// The sources the app ships are the catalogue's TextAsset entries labelled
// "ShippedLanguageSource" (spreadsheet text, see LanguageSourceData), each owned by
// its key. UpdateSources empties the list and refills it with fresh copies of
// those, so whatever was imported over them at run time goes. Other sources
// may be appended at any time; they are searched after the earlier ones.
//
// The package has no components of its own: objects that show translations
// follow OnLocalizeEvent, raised by LocalizeAll.
//
// Forgotten with the world. Main thread only.
class LocalizationManager {
public:
    static constexpr const char* kShippedSourceLabel = "ShippedLanguageSource";

    LocalizationManager() = delete;

    // The sources, in search order; filled from the shipped ones on first use.
    static std::vector<std::shared_ptr<LanguageSourceData>>& Sources();
    // Empties the list and refills it with the shipped sources. A shipped
    // file that cannot be read or is not a language table is left out with an
    // Error line.
    static void UpdateSources();
    // Appends a new empty source (owned by ownerName, when given).
    static std::shared_ptr<LanguageSourceData> AddSource(
        std::optional<std::string> ownerName = std::nullopt);
    // The first source owned by exactly that name, or null.
    static std::shared_ptr<LanguageSourceData> FindSourceByOwner(std::string_view ownerName);

    // The current language's name: what SetCurrentLanguage was last given,
    // known or not; empty before.
    static const std::string& CurrentLanguage();
    static void SetCurrentLanguage(std::string language);
    // The current language's code: from the first source that has the
    // language, else from the catalogue by name; empty when neither knows it.
    static std::string CurrentLanguageCode();
    // Whether the current language is written right to left.
    static bool IsRight2Left();

    // Whether a source has the language (see LanguageSourceData::
    // GetLanguageIndex); initialize fills the list from the shipped sources
    // first when it was never filled.
    static bool HasLanguage(std::string_view language, bool allowDiscardingRegion = true,
                            bool initialize = true, bool skipDisabled = true);
    // The names of the languages of every source, each once, in order.
    static std::vector<std::string> GetAllLanguages(bool skipDisabled = true);

    // The term's first non-empty text among the sources for language (the
    // current one when empty), or none. With fixForRtl, a text of a
    // right-to-left language comes back in display order (RightToLeftText),
    // digits kept in their order and no line-length limit.
    static std::optional<std::string> GetTranslation(std::string_view term,
                                                     std::string_view language = {},
                                                     bool fixForRtl = true);

    // Asks every localised object to show its text again: raises
    // OnLocalizeEvent. force is for objects that skip a refresh when their
    // language did not change; every refresh here is forced.
    static void LocalizeAll(bool force);
    static Event<>& OnLocalizeEvent();
};

}  // namespace engine
