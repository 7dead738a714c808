/*
 * Looks up popup texts in the localisation controller and falls back to the term itself when there
 * is no controller.
 */
#include "ui/PopupTerms.h"

#include "platform/localisation/QuarloLocalizationController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

std::string PopupTerms::Translate(const std::string& term) {
    QuarloLocalizationController* localization = QO::C().Localization();
    return localization != nullptr ? localization->GetTranslation(term) : term;
}

std::optional<std::string> PopupTerms::Translate(const std::optional<std::string>& term) {
    if (!term)
        return std::nullopt;
    // The dereferenced value is a plain string, so this picks the other overload and does not
    // recurse.
    return Translate(*term);
}
