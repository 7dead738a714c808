/*
 * Drives the panel of a finished challenge. Init binds the models through the base class, puts the
 * claim click behind a guard, fills icon and prizes and restarts the countdown; a click then runs
 * ClaimBody, which keeps the button disabled until the controller's claim ends.
 * ClaimChallengesBody is the path without a tap: it binds the models itself and claims by mission
 * type. Both paths look up the controller when they run and end quietly without one.
 */
#include "missions/views/ChallengeReadyToCollectPanelView.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void ChallengeReadyToCollectPanelView::Created() {
    // The box starts hidden, whatever the template holds, until the prize button toggles it.
    if (engine::GameObject* box = prizesBox.Get())
        box->SetActive(false);
    if (engine::Button* button = prizesButton.Get())
        button->OnClick().AddListener(this,
                                      &ChallengeReadyToCollectPanelView::PrizesToolTipClicked);
}

void ChallengeReadyToCollectPanelView::Init(std::shared_ptr<QuarloChallengeModel> challenge,
                                            std::shared_ptr<QuarloMissionModel> mission) {
    // Both arguments are moved away here, so the rest of Init must read curChallengeModel and
    // curMissionModel instead.
    ChallengePanelView::Init(std::move(challenge), std::move(mission));
    SetClaimButtonActivationState(true);
    if (engine::Button* button = claimButton.Get()) {
        ButtonDoubleClickProtection& guard = ButtonUtils::GetButtonDoubleClickProtection(*button);
        // Init can run many times on the same button, so listeners are cleared before the action
        // is added, not after.
        guard.RemoveAllOtherListeners();
        // The action holds a Ref instead of a raw this, resolved at each click: a click that
        // arrives once the panel is destroyed does nothing.
        guard.AddButtonClickedAction([self = engine::Ref<ChallengeReadyToCollectPanelView>(this)] {
            if (ChallengeReadyToCollectPanelView* panel = self.Get())
                panel->OnClaimButtonClick();
        });
    }
    UpdateGoods();
    if (curChallengeModel)
        SetAdHocIcon(challengeIcon, curChallengeModel->ChallengeType());
    // The countdown of an earlier Init is stopped and its handle cleared before a new one starts.
    // Without a mission no countdown follows.
    StopAllRoutines();
    timerCoroutine = {};
    if (curMissionModel)
        RestartMissionTimer(curMissionModel);
}

engine::Task<void> ChallengeReadyToCollectPanelView::UpdateTexts() {
    if (!curChallengeModel)
        co_return;
    auto lookup = GetChallengeText(curChallengeModel);
    const std::string text = co_await lookup;
    // Resolved only after the await, because the text object can be destroyed while the lookup is
    // running.
    if (engine::Text* shown = challengeText.Get())
        shown->SetText(text);
}

void ChallengeReadyToCollectPanelView::UpdateGoods() {
    PopulateGoods(goodsTransform.Get());
}

void ChallengeReadyToCollectPanelView::OnClaimButtonClick() {
    engine::Forget(OnClaimButtonClickedTask(), "ChallengeReadyToCollectPanelView.Claim");
}

engine::Task<void> ChallengeReadyToCollectPanelView::OnClaimButtonClickedTask() {
    return Run(&ChallengeReadyToCollectPanelView::ClaimBody, this);
}

engine::Task<void> ChallengeReadyToCollectPanelView::ClaimBody() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    // Checked before the button is touched, so this early exit cannot leave it disabled.
    if (controller == nullptr || !curChallengeModel || !curMissionModel)
        co_return;
    engine::Button* button = claimButton.Get();
    ButtonDoubleClickProtection* guard =
        button != nullptr ? &ButtonUtils::GetButtonDoubleClickProtection(*button) : nullptr;
    // Through the guard: its own delay would otherwise make the button
    // interactable again while the claim is still on its way.
    if (guard != nullptr)
        guard->SetButtonEnabled(false);
    // The button can go away during the claim, so from here on the guard is reached through this
    // Ref and the raw pointer is no longer used.
    const engine::Ref<ButtonDoubleClickProtection> kept(guard);
    auto claim = controller->ClaimChallenge(curChallengeModel->Order(),
                                            curMissionModel->MissionType(), true, true);
    try {
        co_await claim;
    } catch (...) {
        // A failed claim gives the button back so that the player can try again, then passes the
        // exception on to whoever runs the task.
        if (ButtonDoubleClickProtection* alive = kept.Get())
            alive->SetButtonEnabled(true);
        throw;
    }
    if (ButtonDoubleClickProtection* alive = kept.Get())
        alive->SetButtonEnabled(true);
}

engine::Task<void> ChallengeReadyToCollectPanelView::ClaimChallengesTask(
    std::shared_ptr<QuarloChallengeModel> challenge, std::shared_ptr<QuarloMissionModel> mission) {
    return Run(&ChallengeReadyToCollectPanelView::ClaimChallengesBody, this, std::move(challenge),
               std::move(mission));
}

engine::Task<void> ChallengeReadyToCollectPanelView::ClaimChallengesBody(
    std::shared_ptr<QuarloChallengeModel> challenge, std::shared_ptr<QuarloMissionModel> mission) {
    if (!challenge || !mission)
        co_return;
    // The qualified call skips this class's own Init, which would turn the claim button back on
    // after the caller hid it. The arguments are copied, not moved, because mission is read again
    // below.
    ChallengePanelView::Init(challenge, mission);
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr)
        co_return;
    // Only the mission type goes to the controller; the challenge argument serves just to bind the
    // panel.
    auto claim = controller->ClaimChallenges(mission->MissionType(), true, true);
    co_await claim;
}

void ChallengeReadyToCollectPanelView::SetClaimButtonActivationState(bool activationState) {
    if (engine::Button* button = claimButton.Get())
        button->GameObject().SetActive(activationState);
}

void ChallengeReadyToCollectPanelView::PrizesToolTipClicked() {
    TogglePrizesBox(prizesBox.Get(), waitingUntilCloseToolTip, cancellationToken);
}
