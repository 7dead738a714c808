/*
 * Binds a mission to a popup template and runs two independent tasks for it: the flow that
 * animates unseen progress, and the wait that closes the popup at the mission's end. Initialize
 * subscribes to the final claim, then wires buttons and refreshes widgets, and only then starts
 * the flow. The flow compares the active challenge with the last viewed state held by the
 * controller and saves the new state as its last step. Clicks, the overlay and the expiry reach
 * the popup through a handle that is checked at the time of use.
 */
#include "missions/views/MissionTemplateView.h"

#include <chrono>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "goods/GoodsClock.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/ChallengeClaimView.h"
#include "missions/views/IMissionView.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// The widgets of object and of its active children, in hierarchy order; the
// object itself counts whether or not it is active, so that a template set
// up before it is shown still paints its widgets.
void CollectMissionViews(engine::GameObject& object,
                         std::vector<engine::Ref<engine::Component>>& found) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        engine::Component& component = object.ComponentAt(i);
        // Widgets are recognised by the interface they implement, so a new kind of widget is
        // refreshed without being registered anywhere.
        if (dynamic_cast<IMissionView*>(&component) != nullptr)
            found.emplace_back(&component);
    }
    const engine::Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        engine::GameObject& child = transform.GetChild(i)->GameObject();
        // An inactive child cuts off its whole subtree, even where objects further down are
        // themselves set active.
        if (child.ActiveSelf())
            CollectMissionViews(child, found);
    }
}

template <typename View>
void BindClick(engine::Button& button, View* view, void (View::*action)()) {
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(button);
    // Initialize can run more than once on the same buttons; clearing first keeps one click from
    // running several actions.
    protection.RemoveAllOtherListeners();
    // The click may come after the view is gone, so the action holds a Ref and looks the view up
    // again instead of keeping the raw pointer.
    protection.AddButtonClickedAction([self = engine::Ref<View>(view), action] {
        if (View* alive = self.Get())
            (alive->*action)();
    });
}

}  // namespace

void MissionTemplateView::Initialize(std::shared_ptr<QuarloMissionModel> missionModel,
                                     IQuarloPopupRef* popupRef) {
    // A new mission: the old one must not call a view that may be gone.
    if (_missionModel && _missionModel != missionModel)
        _missionModel->OnFinalChallengeClaimed.Remove(
            this, &MissionTemplateView::ShowFinalChallengeOverlay);
    // Must follow the removal above, since the old mission can no longer be reached through this
    // member afterwards.
    _missionModel = std::move(missionModel);
    _popupRef = engine::Ref<IQuarloPopupRef>(popupRef);
    if (_missionModel)
        _missionModel->OnFinalChallengeClaimed.Resubscribe(
            this, &MissionTemplateView::ShowFinalChallengeOverlay);
    InitializeViews();
    // Only the flow depends on the template being active; the expiry wait has already been started
    // by InitializeViews.
    if (GameObject().ActiveInHierarchy())
        engine::Forget(Run(&MissionTemplateView::PlayFlows, this), "MissionTemplateView.PlayFlows");
}

void MissionTemplateView::InitializeViews() {
    if (engine::Button* button = closeButton.Get())
        BindClick(*button, this, &MissionTemplateView::ClosePopup);
    if (engine::Button* open = _openInfoButton.Get()) {
        if (engine::Button* close = _closeInfoButton.Get()) {
            BindClick(*open, this, &MissionTemplateView::OnOpenInfoButtonClicked);
            BindClick(*close, this, &MissionTemplateView::OnCloseInfoButtonClicked);
        }
    }
    // The widgets are gathered before any is updated, and each reference is looked up again in the
    // loop, so an update that removes or moves objects does not disturb the walk.
    std::vector<engine::Ref<engine::Component>> views;
    CollectMissionViews(GameObject(), views);
    for (const auto& view : views)
        if (engine::Component* alive = view.Get())
            dynamic_cast<IMissionView*>(alive)->UpdateView(_missionModel);
    engine::Forget(Run(&MissionTemplateView::RunExpirationTimer, this),
                   "MissionTemplateView.RunExpirationTimer");
}

void MissionTemplateView::ShowFinalChallengeOverlay(const QuarloGoodsList& goodsList) {
    if (!QuarloMissionController::AreAllChallengesClaimed(_missionModel.get()))
        return;
    // The action captures the popup handle and not this view, so it can run without the template.
    ShowChallengeClaimView(goodsList, [popup = _popupRef] {
        if (IQuarloPopupRef* shown = popup.Get())
            shown->Close();
    });
}

void MissionTemplateView::ShowChallengeClaimView(const QuarloGoodsList& goodsList,
                                                 std::function<void()> onClosePopupAction) {
    FinalChallengeClaimView* overlay = _finalChallengeClaimView.Get();
    if (overlay == nullptr)
        return;
    // The overlay is filled before it is activated, so it never appears with earlier goods.
    overlay->InitView(goodsList, std::move(onClosePopupAction));
    overlay->GameObject().SetActive(true);
}

engine::Task<void> MissionTemplateView::PlayFlows() {
    // A local owner keeps this mission alive and the same across the awaits below, even if
    // Initialize rebinds the member meanwhile.
    const std::shared_ptr<QuarloMissionModel> mission = _missionModel;
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (!mission || controller == nullptr)
        co_return;
    if (!mission->GetActiveChallenge()) {
        QuarloLogger::Warn(SKIPPED_FLOW_WARNING + mission->MissionId());
        co_return;
    }
    const std::shared_ptr<MissionMetaParams> metaParams =
        controller->GetLastViewedChallenge(mission->MissionType(), mission->MissionId());
    if (ShouldPlayFtueAnimation(*metaParams)) {
        auto ftue = PlayFtueAnimation();
        co_await ftue;
    }
    // Read again because the first-view animation may have taken a while, and the active challenge
    // can have changed or gone by then.
    const std::shared_ptr<QuarloChallengeModel> active = mission->GetActiveChallenge();
    if (!active) {
        QuarloLogger::Warn(SKIPPED_FLOW_WARNING + mission->MissionId());
        co_return;
    }
    // Either test alone plays it: a new challenge at 0 is progress too.
    if ((active->Order() != 1 && metaParams->LastVisibleOrder < active->Order()) ||
        (active->ChallengeProgress() != 0 &&
         metaParams->LastVisibleProgress < active->ChallengeProgress())) {
        // Last seen at order 2, progress 4: an active order 3 at progress 0 plays by the order
        // test, order 2 at 5 plays by the progress test, and order 2 at 4 plays nothing. Order 1
        // is excluded from the order test, so a never seen mission at its first challenge with
        // progress 0 gets no progress animation.
        auto progress = PlayProgressAnimation();
        co_await progress;
    }
    // Runs whether or not anything was animated. Saving comes last, so a flow that breaks off
    // earlier leaves the old state, and the next one animates the same change again.
    UpdateViewToCurrentData();
    SaveLastViewedChallengeStatus();
}

bool MissionTemplateView::ShouldPlayFtueAnimation(const MissionMetaParams& metaParams) {
    // Both values must be unset; a stored progress of 0 already counts as seen.
    return metaParams.LastVisibleOrder == MissionMetaParams::NONE &&
           metaParams.LastVisibleProgress == MissionMetaParams::NONE;
}

void MissionTemplateView::SaveLastViewedChallengeStatus() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr || !_missionModel)
        return;
    const std::shared_ptr<QuarloChallengeModel> active = _missionModel->GetActiveChallenge();
    if (!active) {
        QuarloLogger::Warn(SKIPPED_FLOW_WARNING + _missionModel->MissionId());
        return;
    }
    controller->SaveLastVisibleMissionState(active->Order(), active->ChallengeProgress(),
                                            _missionModel->MissionType());
}

engine::Task<void> MissionTemplateView::RunExpirationTimer() {
    // Cancelling makes the earlier wait resume with false and leave without closing the popup, so
    // at most the newest wait can close it.
    if (_expiration)
        _expiration->Cancel();
    _expiration.reset();
    if (!_missionModel)
        co_return;
    _expiration.emplace();
    // The token is held locally because a later call replaces the source in the member while this
    // coroutine is still suspended.
    const engine::CancellationToken token = _expiration->Token();
    // The engine's 64-bit duration: a mission weeks away waits its weeks.
    const engine::Duration remaining = std::chrono::duration_cast<engine::Duration>(
        _missionModel->MissionEndTime() - GoodsClock::Now());
    // An end 10 seconds ahead waits those 10 seconds; zero or a negative remainder skips the wait
    // and goes straight to the close.
    if (remaining > engine::Duration::zero()) {
        const bool ended = co_await engine::Delay(remaining, token, engine::TimeSource::Realtime);
        if (!ended)
            co_return;
    }
    // An ended mission has nothing to show: its popup closes at once.
    ClosePopup();
}

void MissionTemplateView::ClosePopup() {
    if (IQuarloPopupRef* popup = _popupRef.Get())
        popup->Close();
}

void MissionTemplateView::OnOpenInfoButtonClicked() {
    if (!_infoEntryAudioClip)
        return;
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->PlayAudioClip(_infoEntryAudioClip, false);
}

void MissionTemplateView::Destroyed() {
    // Ends the pending wait, then leaves the mission's event, because the mission is shared and
    // may outlive this view.
    if (_expiration)
        _expiration->Cancel();
    if (_missionModel)
        _missionModel->OnFinalChallengeClaimed.Remove(
            this, &MissionTemplateView::ShowFinalChallengeOverlay);
}
