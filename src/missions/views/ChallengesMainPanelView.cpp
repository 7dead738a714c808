/*
 * Turns each missions model update into one visible state panel or a hidden main panel. UpdateView
 * switches the state panels off, then shows the active challenge by its own status or, when the
 * controller reports a pending update, resumes from the last seen order and progress through
 * ShowLastViewed. Both routes load the models with TakeCurrentModels, and a challenge to show goes
 * on to ShowScreen, which records it as seen before opening a panel. These steps share
 * curMissionModel and curChallengeModel, so the models must be taken before ShowScreen runs.
 */
#include "missions/views/ChallengesMainPanelView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/MissionStatus.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/ChallengeAwardedPanelView.h"
#include "missions/views/ChallengeErrorPanelView.h"
#include "missions/views/ChallengeInProgressPanelView.h"
#include "missions/views/ChallengeReadyToCollectPanelView.h"

namespace {

void Hide(engine::Component* panel) {
    if (panel != nullptr)
        panel->GameObject().SetActive(false);
}

}  // namespace

void ChallengesMainPanelView::Start() {
    // The subscription lasts until Destroyed, not until the object is disabled: HidePanel
    // deactivates this very object, and a later update must still be able to show it again.
    QuarloMissionsModel::Instance().OnMissionsModelsUpdate.Resubscribe(
        this, &ChallengesMainPanelView::UpdateView);
    UpdateView();
}

void ChallengesMainPanelView::Destroyed() {
    QuarloMissionsModel::Instance().OnMissionsModelsUpdate.Remove(
        this, &ChallengesMainPanelView::UpdateView);
}

bool ChallengesMainPanelView::IsAutomaticClaimMission() const {
    return _missionType == MissionTypes::Genie;
}

void ChallengesMainPanelView::InvokeAdjustHeight(bool shown) {
    // Visibility takes the parents into account: under an inactive parent the panel already counts
    // as hidden, so hiding it raises no event.
    const bool visible = GameObject().ActiveInHierarchy();
    if (shown == visible)
        return;
    const engine::RectTransform* rect = GameObject().RectTransformOrNull();
    const engine::Rect area = rect != nullptr ? rect->Rect() : engine::Rect{};
    if (shown)
        OnEnablePanel.Invoke(area);
    else
        OnDisablePanel.Invoke(area);
}

void ChallengesMainPanelView::ShowPanel() {
    // The event has to precede SetActive. Afterwards the visibility would already match the
    // requested one and InvokeAdjustHeight would return without raising anything.
    InvokeAdjustHeight(true);
    GameObject().SetActive(true);
}

void ChallengesMainPanelView::HidePanel() {
    InvokeAdjustHeight(false);
    GameObject().SetActive(false);
}

void ChallengesMainPanelView::HideStatePanels() {
    Hide(challengeInProgressPanel.Get());
    Hide(challengeReadyToCollectPanel.Get());
    Hide(challengeAwardedPanel.Get());
    Hide(challengeErrorPanelView.Get());
}

void ChallengesMainPanelView::UpdateView() {
    // Done before any branch, so no way out of this method leaves the state panel of an earlier
    // update on.
    HideStatePanels();
    const QuarloMissionsModel& model = QuarloMissionsModel::Instance();
    QuarloMissionController* controller = QuarloMissionController::Instance();
    // Before the missions start, after a failed fetch, or without data:
    // nothing to show.
    if (!model.QuarloMissions() || controller == nullptr || controller->CurMissionNotValid) {
        HidePanel();
        return;
    }
    const auto type = static_cast<int32_t>(_missionType);
    isPendingUpdate = controller->IsPendingUpdate(type);
    if (!isPendingUpdate) {
        // NONE selects the active challenge, and Locked is no real state here: it tells ShowScreen
        // to use the challenge's own status.
        if (TakeCurrentModels(MissionMetaParams::NONE))
            ShowScreen(0, ChallengeStatus::Locked);
        return;
    }
    const std::shared_ptr<MissionMetaParams> seen = controller->GetLastViewedChallenge(type, "");
    ShowLastViewed(seen->LastVisibleProgress, seen->LastVisibleOrder);
}

bool ChallengesMainPanelView::TakeCurrentModels(int32_t order) {
    curMissionModel = QuarloMissionsModel::Instance().GetMissionByType(_missionType);
    // An awarded mission is treated like a missing one. Both pointers are cleared so that no
    // challenge of an earlier update stays behind.
    if (!curMissionModel || curMissionModel->MissionStatus() == MissionStatus::Awarded) {
        curMissionModel = nullptr;
        curChallengeModel = nullptr;
        HidePanel();
        return false;
    }
    // The challenge may still be null although true is returned; ShowLastViewed and ShowScreen
    // both hide the panel in that case.
    curChallengeModel = order == MissionMetaParams::NONE
                            ? curMissionModel->GetActiveChallenge()
                            : curMissionModel->GetChallengeByOrder(order);
    return true;
}

void ChallengesMainPanelView::ShowLastViewed(int32_t startProgress, int32_t order) {
    if (!TakeCurrentModels(order))
        return;
    // Steps past challenges awarded since the player last looked. With challenge 1 last seen at
    // progress 2, now awarded, and challenge 2 active, the first pass moves on to challenge 2 with
    // progress 0 and the second shows it filling from 0.
    while (curChallengeModel) {
        switch (curChallengeModel->Status()) {
            case ChallengeStatus::Awarded: {
                // The next challenge in the mission's list: orders may have gaps.
                std::shared_ptr<QuarloChallengeModel> next;
                const auto& challenges = curMissionModel->Challenges();
                // Comparing i + 1 with the size keeps an empty list from wrapping below zero, and
                // leaves next null when the current challenge is the last one.
                for (size_t i = 0; i + 1 < challenges.size(); ++i)
                    if (challenges[i] == curChallengeModel)
                        next = challenges[i + 1];
                if (!next) {
                    ShowScreen(0, ChallengeStatus::Awarded);
                    return;
                }
                if (!TakeCurrentModels(next->Order()))
                    return;
                // The stored progress belonged to the challenge just left, so the next one fills
                // from zero.
                startProgress = 0;
                break;
            }
            case ChallengeStatus::Active:
            case ChallengeStatus::Completed:
                // The progress already seen decides the screen, not the status. With 5 steps and 3
                // seen, a completed challenge still shows in progress and fills from 3; an update
                // that starts at 5 finds 5 == 5 and shows it ready to collect.
                ShowScreen(startProgress, startProgress == curChallengeModel->ChallengeStepsCount()
                                              ? ChallengeStatus::Completed
                                              : ChallengeStatus::Active);
                return;
            default:
                HidePanel();
                return;
        }
    }
    HidePanel();
}

void ChallengesMainPanelView::ShowScreen(int32_t startProgress, ChallengeStatus statusToView) {
    if (!curChallengeModel) {
        HidePanel();
        return;
    }
    const auto type = static_cast<int32_t>(_missionType);
    // Stores the model's current progress, not startProgress, which this call still uses for its
    // fill. It also happens when the status check below ends up hiding the panel.
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->SaveLastVisibleMissionState(curChallengeModel->Order(),
                                                curChallengeModel->ChallengeProgress(), type);
    // A challenge that is itself Locked stays Locked here and is hidden by the next check.
    const ChallengeStatus shown =
        statusToView == ChallengeStatus::Locked ? curChallengeModel->Status() : statusToView;
    if (shown != ChallengeStatus::Awarded && shown != ChallengeStatus::Completed &&
        shown != ChallengeStatus::Active) {
        HidePanel();
        return;
    }
    ShowPanel();
    switch (shown) {
        case ChallengeStatus::Awarded:
            if (ChallengeAwardedPanelView* panel = challengeAwardedPanel.Get())
                panel->Init(curChallengeModel, curMissionModel);
            break;
        case ChallengeStatus::Completed:
            if (ChallengeReadyToCollectPanelView* panel = challengeReadyToCollectPanel.Get()) {
                panel->Init(curChallengeModel, curMissionModel);
                if (IsAutomaticClaimMission()) {
                    // Must follow Init, which switches the claim button on.
                    panel->SetClaimButtonActivationState(false);
                    engine::Forget(panel->ClaimChallengesTask(curChallengeModel, curMissionModel),
                                   "ChallengesMainPanelView.ClaimChallenges");
                }
            }
            break;
        // Only Active gets here, since the check above let just three states through.
        default:
            if (ChallengeInProgressPanelView* panel = challengeInProgressPanel.Get()) {
                panel->Init(curChallengeModel, curMissionModel);
                panel->SetProgressBar(curChallengeModel, startProgress);
            }
            break;
    }
}
