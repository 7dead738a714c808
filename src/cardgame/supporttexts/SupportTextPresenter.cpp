/*
 * Runs each hint from request to removal. Show makes the object through the view, records it in
 * the model, subscribes to its finish event and starts it; CloseSupportTextNotification undoes
 * this, whether called from outside or by that event. The model's map and m_pending together
 * enforce one hint per type: the first covers hints already made, the second those still loading.
 */
#include "cardgame/supporttexts/SupportTextPresenter.h"

#include <vector>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void SupportTextPresenter::InitModel() {
    Model = std::make_shared<SupportTextModel>();
}

void SupportTextPresenter::UpdateViewOnModelChanged() {}

void SupportTextPresenter::Initialize() {
    if (!Model)
        InitModel();
    Model->SupportTextsOnScreen.clear();
    m_pending.clear();
}

// Null covers both a type without an entry and an entry whose component is gone.
SupportTextComponent* SupportTextPresenter::Shown(SupportTextsType supportTextsType) const {
    if (!Model)
        return nullptr;
    const auto it = Model->SupportTextsOnScreen.find(supportTextsType);
    return it == Model->SupportTextsOnScreen.end() ? nullptr : it->second.Get();
}

// The words are taken by value and moved on, so the caller's string need not outlive the wait for
// the template.
engine::Task<void> SupportTextPresenter::InitializeSupportType(SupportTextsType supportTextType,
                                                               std::string notificationText) {
    return Run(&SupportTextPresenter::Show, this, supportTextType, std::move(notificationText));
}

engine::Task<void> SupportTextPresenter::Show(SupportTextsType supportTextType,
                                              std::string notificationText) {
    if (!Model)
        InitModel();
    // Nothing suspends between this test and the insert below, so two requests on the main thread
    // cannot both pass. If a second SupportError arrives while the first is loading, it completes
    // at once and its words are dropped.
    if (Model->SupportTextsOnScreen.contains(supportTextType) ||
        m_pending.contains(supportTextType))
        co_return;
    const auto position = SupportTextsPositions.find(supportTextType);
    if (position == SupportTextsPositions.end() || !position->second) {
        // Made without a parent it would sit at the scene's root, off the table.
        DebugLogUtils::Log("No position for the support text " +
                               SupportTextsTypeName(supportTextType) + ": not shown",
                           LoggingLevel::Warn);
        co_return;
    }
    m_pending.insert(supportTextType);
    SupportTextComponent* component = co_await TaskUtils::DoTask(
        SupportTextView::InitializeSupportType(supportTextType, notificationText,
                                               position->second.Get()),
        "SupportTextView.InitializeSupportType(supportTextType, notificationText, "
        "parentPosition);",
        TaskType::General);
    // Released before the null test: otherwise one failed attempt would leave the type pending and
    // block later requests for it.
    m_pending.erase(supportTextType);
    if (component == nullptr)
        co_return;
    // The entry has to exist before the hint can finish, since closing looks the type up here and
    // returns early when it finds nothing.
    Model->SupportTextsOnScreen[supportTextType] = engine::Ref<SupportTextComponent>(component);
    // Subscribed before the play-out starts, so that the finish event cannot be missed.
    component->OnFinishAnimation.Add(this, &SupportTextPresenter::CloseSupportTextNotification);
    component->PlayAnimation();
}

void SupportTextPresenter::CloseSupportTextNotification(SupportTextsType supportTextsType) {
    if (!Model)
        return;
    const auto it = Model->SupportTextsOnScreen.find(supportTextsType);
    if (it == Model->SupportTextsOnScreen.end())
        return;
    // The object may already be gone; the entry is erased below either way, which frees the type
    // for a new hint.
    if (SupportTextComponent* component = it->second.Get()) {
        component->OnFinishAnimation.Remove(this,
                                            &SupportTextPresenter::CloseSupportTextNotification);
        engine::Destroy(&component->GameObject());
    }
    Model->SupportTextsOnScreen.erase(it);
}

void SupportTextPresenter::CloseAllSupportTextNotifications() {
    if (!Model)
        return;
    // The types are copied first because each close erases its entry from the map, which would
    // invalidate the iterator of a loop running over the map itself.
    std::vector<SupportTextsType> types;
    for (const auto& [type, component] : Model->SupportTextsOnScreen)
        types.push_back(type);
    for (SupportTextsType type : types)
        CloseSupportTextNotification(type);
}
