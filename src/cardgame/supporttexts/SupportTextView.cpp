/*
 * Turns a hint type into an initialised object: checks that a template is stored under the type's
 * name, loads it and instantiates it under the parent. A failing step yields null and leaves no
 * object behind. The component is returned without being started; the presenter records it and
 * then plays it.
 */
#include "cardgame/supporttexts/SupportTextView.h"

#include <memory>
#include <vector>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/supporttexts/SupportTextComponent.h"
#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void SupportTextView::InitializeView(const std::any& /*context*/) {}

void SupportTextView::UpdateView(const std::any& /*obj*/) {}

engine::Task<SupportTextComponent*> SupportTextView::InitializeSupportType(
    SupportTextsType supportTextType, std::string notificationText, engine::Transform* parent) {
    const std::string key = SupportTextsTypeName(supportTextType);
    // The parent may go while the template loads.
    engine::Ref<engine::GameObject> parentObject(parent != nullptr ? &parent->GameObject()
                                                                   : nullptr);
    // Checked before loading, so a type without a template ends here with no load attempted.
    const std::vector<engine::Location> locations = co_await engine::Assets::Locations(key);
    if (locations.empty())
        co_return nullptr;
    std::shared_ptr<engine::Template> hint =
        co_await KeyedAssetsUtils::LoadKeyedAssetReference(key);
    // A null parent from the caller is allowed; a parent that existed at the start but went during
    // the two waits is not, because the raw pointer would then dangle.
    if (!hint || (parent != nullptr && !parentObject))
        co_return nullptr;
    engine::GameObject* instance = hint->Instantiate(parent);
    if (instance == nullptr)
        co_return nullptr;
    auto* component = instance->GetComponentInChildren<SupportTextComponent>();
    if (component == nullptr) {
        DebugLogUtils::Log("Support text " + key + " has no SupportTextComponent",
                           LoggingLevel::Warn);
        // Destroys the whole instance, which nothing else holds and which would otherwise stay
        // under the parent.
        engine::Destroy(instance);
        co_return nullptr;
    }
    // A virtual call, so each kind of hint decides what to do with the words.
    component->InitComponent(supportTextType, notificationText);
    co_return component;
}
