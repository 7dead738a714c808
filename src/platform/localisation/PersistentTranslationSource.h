#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

// Keeps the app's language-source object alive across scene loads: the first
// live one becomes Instance and moves to the persistent scene; a later one
// destroys its whole object. Initialize makes it once from the template
// under the configuration's keyed asset "localization". Main thread only.
class PersistentTranslationSource : public engine::Component {
public:
    // The template key the app ships the language-source object under.
    static constexpr const char* TEMPLATE_KEY = "LanguageSource";

    // The live component, or null.
    static PersistentTranslationSource* Instance();

    // Completes at once when an Instance lives or no key is configured;
    // otherwise loads the template, makes one object from it at the scene
    // root and releases the handle. A missing or failed load makes nothing.
    static engine::Task<void> Initialize();

    // Registers the shipped template (TEMPLATE_KEY: an object carrying this
    // component); does nothing when it is registered already.
    static void RegisterTemplate();

protected:
    void Created() override;
};
