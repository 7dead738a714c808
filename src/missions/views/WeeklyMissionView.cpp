/*
 * Drives the weekly panel through two UpdateView overloads that share the tab-visible and claiming
 * flags. The one without arguments starts UpdateAndClaim, which collects the completed challenges,
 * refreshes the panel through the other overload, waits, and then claims what it collected. The
 * overload with a model shows either the locked state or the live mission with its dash and timer.
 * On a first viewing it also starts the first-time animation, which saves the last-seen state at
 * its end; on later viewings the state is saved directly.
 */
#include "missions/views/WeeklyMissionView.h"

#include <exception>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Duration.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "missions/content/MissionsContentContainer.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/model/QuarloWeeklyMissionModel.h"
#include "missions/views/MissionTimerView.h"
#include "missions/views/WeeklyChallengesHolderView.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr auto WEEKLY = static_cast<int32_t>(MissionTypes::Weekly);

}  // namespace

void WeeklyMissionView::Start() {
    UpdateView();
}

void WeeklyMissionView::OnTabEntered() {
    // Raised before the update, because the refresh shows nothing while this flag is down.
    _missionTabVisible = true;
    UpdateView();
}

void WeeklyMissionView::OnTabExit() {
    _missionTabVisible = false;
}

void WeeklyMissionView::OnCometDone() {
    if (engine::Animator* animator = _animator.Get())
        animator->Play(_cometEndMoveAnimationStateName, WEEKLY_LAYER);
}

std::optional<engine::Vector3> WeeklyMissionView::GetCometEndPosition() const {
    if (const WeeklyChallengesHolderView* dash = weeklyChallengesHolderView.Get())
        return dash->GetCometEndPosition();
    return std::nullopt;
}

void WeeklyMissionView::UpdateView() {
    // While a run is in its delay or its claims, another run would collect the same completed
    // challenges and claim them a second time.
    if (_claimingChallenges)
        return;
    engine::Forget(Run(&WeeklyMissionView::UpdateAndClaim, this), "WeeklyMissionView.UpdateView");
}

engine::Task<void> WeeklyMissionView::UpdateAndClaim() {
    auto model = std::dynamic_pointer_cast<QuarloWeeklyMissionModel>(
        QuarloMissionsModel::Instance().GetMissionByType(WEEKLY));
    // Collected before the delay, so a challenge that completes during the wait is left for a
    // later run.
    std::optional<std::vector<std::shared_ptr<QuarloChallengeModel>>> toClaim =
        GetChallengesToAutoClaim(model);
    // An empty list is a value too, so the flag also holds back other runs through the delay when
    // nothing is completed. Only nullopt, for a missing mission or one without challenges, leaves
    // it down and ends the run after the delay.
    _claimingChallenges = toClaim.has_value();
    UpdateView(model);
    auto wait = engine::Delay(engine::Seconds(_delayBeforeClaimingWeeklyChallenge));
    co_await wait;
    if (!toClaim)
        co_return;
    // A std::exception from a claim stops here so that the flag below is lowered after a failure
    // as well. Left up, it would make UpdateView() ignore all later calls.
    try {
        auto claims = ClaimChallenges(std::move(*toClaim));
        co_await claims;
    } catch (const std::exception& error) {
        QuarloLogger::Error(std::string("WeeklyMissionView automatic claim failed: ") +
                            error.what());
    }
    // A failed claim leaves its challenge Completed: the next run claims it.
    _claimingChallenges = false;
}

std::optional<std::vector<std::shared_ptr<QuarloChallengeModel>>>
WeeklyMissionView::GetChallengesToAutoClaim(
    const std::shared_ptr<QuarloWeeklyMissionModel>& model) const {
    if (!model || model->Challenges().empty()) {
        QuarloLogger::Error(
            "WeeklyMissionView QuarloWeeklyMissionModel is null or have no challenges");
        return std::nullopt;
    }
    return GetCompletedChallenges(*model);
}

std::vector<std::shared_ptr<QuarloChallengeModel>> WeeklyMissionView::GetCompletedChallenges(
    const QuarloWeeklyMissionModel& model) {
    std::vector<std::shared_ptr<QuarloChallengeModel>> completed;
    for (const auto& challenge : model.Challenges())
        if (challenge && challenge->Status() == ChallengeStatus::Completed)
            completed.push_back(challenge);
    return completed;
}

engine::Task<void> WeeklyMissionView::ClaimChallenges(
    std::vector<std::shared_ptr<QuarloChallengeModel>> challenges) {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr || challenges.empty())
        co_return;
    std::vector<engine::Task<std::optional<QuarloGoodsList>>> claims;
    // Makes one claim per challenge, identified by its order within the weekly mission, and awaits
    // them as one batch instead of one after another.
    for (const auto& challenge : challenges)
        claims.push_back(controller->ClaimChallenge(challenge->Order(), WEEKLY, true, true));
    auto all = engine::WhenAll(claims);
    co_await all;
}

void WeeklyMissionView::UpdateView(std::shared_ptr<QuarloMissionModel> model) {
    if (!_missionTabVisible)
        return;
    auto weekly = std::dynamic_pointer_cast<QuarloWeeklyMissionModel>(model);
    // The cast gives null both for a null model and for a model of another mission type. Either is
    // shown as Inactive, so the player sees the locked state with the starting-soon text.
    if (!weekly) {
        HandleBadDataArrived(WeeklyMissionAvailabilityState::Inactive);
        QuarloLogger::Error("WeeklyMissionView received a null QuarloMissionModel");
        return;
    }
    const WeeklyMissionAvailabilityState state = weekly->GetActivityStatus();
    if (state != WeeklyMissionAvailabilityState::Available) {
        HandleBadDataArrived(state);
        return;
    }
    // Replaced only by an available mission; the early returns above leave the previous model in
    // place.
    weeklyMissionModel = weekly;
    QuarloMissionController* controller = QuarloMissionController::Instance();
    bool firstTime = false;
    if (controller != nullptr) {
        const std::shared_ptr<MissionMetaParams> seen =
            controller->GetLastViewedChallenge(WEEKLY, weekly->MissionId());
        // Both values must be NONE: a stored order or a stored progress alone already means the
        // mission was seen. Without a controller firstTime stays false, and the save further down
        // does nothing.
        firstTime = seen->LastVisibleOrder == MissionMetaParams::NONE &&
                    seen->LastVisibleProgress == MissionMetaParams::NONE;
    }
    if (engine::Animator* animator = _animator.Get()) {
        // The active state is played only on a first viewing or when leaving the locked state, so
        // a routine refresh does not restart it.
        if (firstTime ||
            animator->GetCurrentStateInfo(WEEKLY_LAYER).IsName(_lockedAnimationStateName))
            animator->Play(_activeAnimationStateName, WEEKLY_LAYER);
    }
    if (WeeklyChallengesHolderView* dash = weeklyChallengesHolderView.Get())
        dash->UpdateView(weekly);
    if (MissionTimerView* timer = _missionTimerView.Get())
        timer->UpdateView(weekly);
    if (firstTime) {
        // Raised before the call, since the animation body returns at once without it. The state
        // is not saved here but at the end of that body.
        _shouldCallFtueAnimation = true;
        engine::Forget(CallFTUEAnimation(weekly), "WeeklyMissionView.CallFTUEAnimation");
    } else {
        SaveLastVisibleState(*weekly);
    }
}

void WeeklyMissionView::HandleBadDataArrived(WeeklyMissionAvailabilityState state) {
    if (engine::Animator* animator = _animator.Get())
        animator->Play(_lockedAnimationStateName, WEEKLY_LAYER);
    engine::Text* status = _statusText.Get();
    if (status == nullptr)
        return;
    // For other states the label keeps the text it had.
    if (state == WeeklyMissionAvailabilityState::NoData)
        status->SetText(_errorLoadingDataText);
    else if (state == WeeklyMissionAvailabilityState::Inactive)
        status->SetText(_startingSoonLoadingDataText);
}

engine::Task<void> WeeklyMissionView::CallFTUEAnimation(
    std::shared_ptr<QuarloWeeklyMissionModel> model) {
    return Run(&WeeklyMissionView::CallFTUEAnimationBody, this, std::move(model));
}

engine::Task<void> WeeklyMissionView::CallFTUEAnimationBody(
    std::shared_ptr<QuarloWeeklyMissionModel> model) {
    if (!_shouldCallFtueAnimation)
        co_return;
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(_specialEntryTriggerName);
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller != nullptr && controller->MissionsContentContainer)
        controller->PlayAudioClip(
            controller->MissionsContentContainer->WeeklyMissionFTUEEntryAudioClip(), false);
    auto wait = engine::Delay(engine::Seconds(FtueClipLength()));
    co_await wait;
    // The tab may have been left during the wait. The dash animation and the save are then both
    // skipped, so this viewing is not recorded as seen.
    if (!_missionTabVisible)
        co_return;
    if (WeeklyChallengesHolderView* dash = weeklyChallengesHolderView.Get())
        engine::Forget(dash->PlayFTUEAnimation(), "WeeklyChallengesHolderView.PlayFTUEAnimation");
    SaveLastVisibleState(*model);
}

void WeeklyMissionView::SaveLastVisibleState(const QuarloWeeklyMissionModel& model) {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    // Without an active challenge there is no order or progress to store, and the stored state
    // stays as it was.
    const std::shared_ptr<QuarloChallengeModel> active = model.GetActiveChallenge();
    if (controller != nullptr && active)
        controller->SaveLastVisibleMissionState(active->Order(), active->ChallengeProgress(),
                                                WEEKLY);
}

float WeeklyMissionView::FtueClipLength() const {
    const engine::Animator* animator = _animator.Get();
    if (animator == nullptr || !animator->Controller())
        return 0.0f;
    const engine::AnimatorController& controller = *animator->Controller();
    const int clip = controller.FindClip(_FTUEAnimationClip);
    // A negative index means no clip has the configured name, and the first-time wait shrinks to 0
    // seconds. A found clip of 2.5 seconds gives a wait of 2.5 seconds.
    return clip >= 0 ? controller.clips[static_cast<size_t>(clip)].length : 0.0f;
}
