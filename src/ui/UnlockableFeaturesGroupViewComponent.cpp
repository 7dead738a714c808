/*
 * Keeps the lobby button of the unlockable features in a scrollable group. GenerateItems checks
 * the template and hands over to PlaceButton, which either reorders the items already listed or
 * instantiates one through the group view. A new button is wired for its own removal, listed,
 * measured through OnComponentSizeSet and only then activated.
 */
#include "ui/UnlockableFeaturesGroupViewComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ScrollableGroupView.h"
#include "ui/UnlockableFeaturesLobbyButtonView.h"

engine::Task<void> UnlockableFeaturesGroupViewComponent::GenerateItems() {
    if (!_buttonViewTemplate) {
        QuarloLogger::Error(
            "Cannot show the unlockable features lobby button: its view template is missing");
        co_return;
    }
    PlaceButton(*_buttonViewTemplate);
}

void UnlockableFeaturesGroupViewComponent::PlaceButton(
    UnlockableFeaturesLobbyButtonView& buttonTemplate) {
    // Going through the list in order keeps the items' order among themselves; references that
    // have gone empty are skipped.
    for (const engine::Ref<engine::Transform>& item : _items) {
        if (item)
            item->SetAsLastSibling();
    }
    ScrollableGroupView* view = View();
    // The list's length decides here, not whether its references still point at something.
    if (!_items.empty() || view == nullptr)
        return;
    engine::GameObject* created = view->InstantiateItem(buttonTemplate.GameObject());
    if (created == nullptr)
        return;
    if (auto* button = created->GetComponent<UnlockableFeaturesLobbyButtonView>()) {
        // The callback holds the group's reference instead of this component, and tests it when
        // called, since the group may be gone by then.
        button->AddOnSelfDestroyEvent([group = _scrollableGroupView] {
            if (group)
                engine::Forget(group->RefreshView(), "ScrollableGroupView.RefreshView");
        });
    }
    // Listed before it wakes: a button with nothing to show removes itself
    // on enable, and the refresh that follows must not make another.
    _items.emplace_back(&created->Transform());
    OnComponentSizeSet(std::any(created));
    created->SetActive(true);
}

void UnlockableFeaturesGroupViewComponent::OnComponentSizeSet(const std::any& data) {
    // any_cast matches the exact type only, so the caller has to wrap a plain engine::GameObject*,
    // as PlaceButton does.
    auto* const* item = std::any_cast<engine::GameObject*>(&data);
    if (item == nullptr || *item == nullptr)
        return;
    if (ScrollableGroupView* view = View())
        view->UpdatePostBannerLoaded(*item);
}
