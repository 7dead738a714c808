/*
 * Swaps whatever sits under the holder for a fresh player avatar: an update starts a coroutine
 * that waits for the controller's content container, then clears the holder and builds the
 * template in it.
 */
#include "missions/views/MissionAvatarView.h"

#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "missions/controller/QuarloMissionController.h"
#include "platform/contract/IGeneralGameAdapter.h"

void MissionAvatarView::UpdateView(std::shared_ptr<QuarloMissionModel> /*model*/) {
    engine::Forget(Run(&MissionAvatarView::PopulateAvatar, this),
                   "MissionAvatarView.PopulateAvatar");
}

engine::Task<void> MissionAvatarView::PopulateAvatar() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (!avatarHolder || controller == nullptr)
        co_return;
    auto fetched = controller->GetContentContainers();
    const bool had = co_await fetched;
    // The wait may outlast the controller or the holder, so both are read again here; the pointer
    // taken before the wait is not relied on.
    controller = QuarloMissionController::Instance();
    engine::RectTransform* holder = avatarHolder.Get();
    if (!had || controller == nullptr || holder == nullptr || !controller->MissionsContentContainer)
        co_return;
    const auto& avatarTemplate = controller->MissionsContentContainer->MissionAvatarPrefab();
    if (!avatarTemplate)
        co_return;
    // The children are gathered before the first one is destroyed, so the walk by index does not
    // depend on when a destroyed child leaves the holder.
    std::vector<engine::GameObject*> old;
    for (int i = 0; i < holder->ChildCount(); ++i)
        old.push_back(&holder->GetChild(i)->GameObject());
    for (engine::GameObject* child : old)
        engine::Destroy(child);
    engine::GameObject* avatar = avatarTemplate->Instantiate(holder);
    if (avatar != nullptr && controller->GeneralGameAdapter != nullptr)
        controller->GeneralGameAdapter->InitializePlayerAvatar(avatar);
}
