#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

// What the rest of the app uses of localisation: the current language and
// its direction, the translation of a term, and OnLanguageChanged after
// every language update. The one implementation is
// QuarloLocalizationControllerCsv, which makes itself the Instance (also
// QO::C().Localization()).
//
// Lives for the world. Main thread only.
class QuarloLocalizationController {
public:
    virtual ~QuarloLocalizationController() = default;
    QuarloLocalizationController(const QuarloLocalizationController&) = delete;
    QuarloLocalizationController& operator=(const QuarloLocalizationController&) = delete;

    // The controller, or null before initialisation.
    static QuarloLocalizationController* Instance();

    // Raised by InvokeLanguageUpdate, handlers guarded.
    engine::Event<> OnLanguageChanged;

    virtual void ChangeLanguage(const std::string& newLanguage) = 0;
    virtual bool IsRTL() = 0;
    // The term's text in the current language (or in the language of that
    // index); empty when there is none.
    virtual std::string GetTranslation(
        const std::string& key, std::optional<int32_t> languageIndexOverride = std::nullopt) = 0;
    virtual engine::Task<void> UpdateLocalizationFromRemote() = 0;
    virtual void LoadLocalizationFromCache() = 0;
    virtual void SetToLastKnownLanguage() = 0;
    virtual std::string CurrentLanguage() = 0;
    // Raises OnLanguageChanged.
    virtual void InvokeLanguageUpdate();

protected:
    QuarloLocalizationController() = default;
    // Makes controller the Instance (the previous one, if any, is freed).
    static QuarloLocalizationController& SetInstance(
        std::unique_ptr<QuarloLocalizationController> controller);
};
