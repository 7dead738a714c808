/*
 * Creates the language-source object from a loaded template and makes sure one copy survives scene
 * changes. Initialize registers the template, loads the configured asset and instantiates it; the
 * new component's Created then claims the locator slot that Instance reads.
 */
#include "platform/localisation/PersistentTranslationSource.h"

#include "engine/assets/AssetStatus.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"

PersistentTranslationSource* PersistentTranslationSource::Instance() {
    return QO::C().Find<PersistentTranslationSource>();
}

void PersistentTranslationSource::Created() {
    if (!QO::C().Claim(this)) {
        // A failed claim means another component holds the slot; returning here keeps the
        // duplicate from being moved to the persistent scene.
        engine::Destroy(&GameObject());
        return;
    }
    engine::SceneManager::DontDestroyOnLoad(&GameObject());
}

void PersistentTranslationSource::RegisterTemplate() {
    if (engine::Templates::IsRegistered(TEMPLATE_KEY))
        return;
    engine::Templates::Register(TEMPLATE_KEY, [] {
        auto root = engine::GameObject::CreateDetached(TEMPLATE_KEY);
        root->AddComponent<PersistentTranslationSource>();
        return root;
    });
}

engine::Task<void> PersistentTranslationSource::Initialize() {
    const QuarloConfig* config = QO::Config();
    if (Instance() != nullptr || config == nullptr)
        co_return;
    // Copied into the coroutine's own frame before the first wait, so the load does not depend on
    // the configuration object staying put.
    const std::string key = config->Game().KeyedAssets().Localization();
    if (GeneralUtilities::IsEmptyOrWhiteSpace(key))
        co_return;
    RegisterTemplate();
    auto handle = co_await QuarloKeyedAssets::TryLoadAsset<engine::Template>(key);
    // Another Initialize may have made it while this one waited.
    if (handle && Instance() == nullptr && handle->Status() == engine::AssetStatus::Succeeded &&
        handle->Result())
        handle->Result()->Instantiate(nullptr);
    // Released whether or not an object was made, and after Instantiate, which still needs the
    // loaded template.
    if (handle)
        QuarloKeyedAssets::Release(*handle);
}
