/*
 * Drives the rewards row of a race, its lose screen and the screen shown after a claim. The row is
 * filled either from the state the player last saw or from the finished race, and a claim then
 * plays on the container of one placement. Placements count from 1 while containers and sounds are
 * indexed from 0, so the code subtracts 1 at each crossing. The two screens keep a plain pointer
 * to the race model and its id from Initialize, which their button handlers use later; the model
 * must therefore outlive that use.
 */
#include "race/views/RaceRewardViews.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/LayeredTextView.h"
#include "race/QuarloRaceController.h"
#include "race/model/RaceModel.h"
#include "race/model/RacePlanModel.h"
#include "race/views/RaceViewAnimations.h"

namespace {

QuarloRaceController* Controller() {
    return QuarloRaceController::Instance();
}

// Shows nothing, without a warning, when the controller, its goods adapter or the container is
// missing.
void ShowGoods(const QuarloGoodsList& goods, engine::Transform* container, const char* location) {
    QuarloRaceController* controller = Controller();
    if (controller == nullptr || controller->GoodsGameAdapter() == nullptr || container == nullptr)
        return;
    controller->GoodsGameAdapter()->PopulateGoods(goods, container, nullptr, std::string(location));
}

// Returns 0 when the model has no player. FillContainers then computes index -1, which matches no
// container.
int32_t PlayerPlacement(const RaceModel& model) {
    const RaceParticipantModel* player = model.GetPlayerParticipantModel();
    return player != nullptr ? player->Placement : 0;
}

int32_t CurrentWinners(const RaceModel& model) {
    return static_cast<int32_t>(std::count_if(
        model.RaceParticipants.begin(), model.RaceParticipants.end(),
        [&](const RaceParticipantModel& p) { return p.DidWinRace(model.RaceVictoryThreshold); }));
}

void ShowPlace(const engine::Ref<LayeredTextView>& text, const std::string& format, int32_t place) {
    if (text)
        text->UpdateText(FormatRaceText(format, std::to_string(place), "placement text"));
}

}  // namespace

// "#{0}" with the value "3" gives "#3", and a text with two slots has both filled. "{0} of {1}"
// comes back unchanged.
std::string FormatRaceText(const std::string& format, const std::string& value, const char* what) {
    // Only "{0}" may appear in braces, at least once.
    std::string out;
    bool filled = false;
    for (size_t i = 0; i < format.size(); ++i) {
        // Near the end of the text compare looks at fewer than three characters and simply finds
        // no match, so no length check is needed.
        if (format.compare(i, 3, "{0}") == 0) {
            out += value;
            filled = true;
            // Together with the loop's own increment this passes the three characters of the slot.
            i += 2;
        } else if (format[i] == '{' || format[i] == '}') {
            // Resetting the flag throws away slots filled earlier, so one stray brace makes the
            // whole text fall back to its original form.
            filled = false;
            break;
        } else {
            out += format[i];
        }
    }
    if (!filled) {
        QuarloLogger::Warn(std::string("Race ") + what + " \"" + format +
                           "\" has no single {0} slot; shown as it is");
        return format;
    }
    return out;
}

// At most one trigger is set, and claimed wins over idle. A container that is neither keeps the
// animator's present state.
void PlacementRewardsView::Initialize(const QuarloGoodsList& goods, bool isClaimed, bool showIdle) {
    _isClaimed = isClaimed;
    if (_animator) {
        if (isClaimed)
            _animator->SetTrigger(_rewardsClaimedTrigger);
        else if (showIdle)
            _animator->SetTrigger(_rewardsAvailableTrigger);
    }
    ShowGoods(goods, _rewardsContainer.Get(), "RacePlacementRewards");
}

engine::Task<void> PlacementRewardsView::AnimateRewardsBeingClaimed(bool isPlayer) {
    if (_isClaimed || !_animator)
        co_return;
    _animator->SetTrigger(isPlayer ? _rewardsClaimPlayerTrigger : _rewardsClaimOpponentTrigger);
    // Set before the wait, so a second call made while the animation plays returns at once instead
    // of triggering it again.
    _isClaimed = true;
    // The zero-length update lets the animator act on the trigger before its state is read;
    // otherwise the length could belong to the state it was in before.
    _animator->Update(engine::Duration::zero());
    const double length = _animator->GetCurrentStateInfo(0).Length();
    // Owned by this view: the wait ends with its destruction.
    co_await Run(
        [](int64_t ms) -> engine::Task<void> { co_await engine::Delay(engine::Milliseconds(ms)); },
        static_cast<int64_t>(std::llround(length * 1000.0)));
}

// Hides the goods altogether by deactivating their container, rather than leaving them visible but
// inert.
void PlacementRewardsView::DisableGoodsInteractability() {
    if (_rewardsContainer)
        _rewardsContainer->GameObject().SetActive(false);
}

void RacePlacementsRewardsView::WarnWhenContainersMissing(const RaceModel& model) const {
    if (_rewardContainers.size() < model.RacePlacementRewards.size())
        QuarloLogger::Warn("Race has " + std::to_string(model.RacePlacementRewards.size()) +
                           " placement rewards but only " +
                           std::to_string(_rewardContainers.size()) + " reward containers");
}

// Containers below winners count as taken, except the player's own, which is left for the claim.
// With the player at placement 2 and 3 winners, containers 0 and 2 are claimed; container 1 is
// not, and shows its idle state if completed is set. Containers beyond the rewards are switched
// off.
void RacePlacementsRewardsView::FillContainers(const RaceModel& model, int32_t winners,
                                               bool completed) {
    const int32_t playerIndex = PlayerPlacement(model) - 1;
    const auto rewards = static_cast<int32_t>(model.RacePlacementRewards.size());
    for (int32_t i = 0; i < static_cast<int32_t>(_rewardContainers.size()); ++i) {
        PlacementRewardsView* container = _rewardContainers[i].Get();
        if (container == nullptr)
            continue;
        if (i < rewards)
            container->Initialize(model.RacePlacementRewards[i], i != playerIndex && i < winners,
                                  completed && i == playerIndex);
        else
            container->GameObject().SetActive(false);
    }
}

void RacePlacementsRewardsView::InitializeRaceInProgress(const RaceModel& model) {
    WarnWhenContainersMissing(model);
    int32_t winners = CurrentWinners(model);
    if (QuarloRaceController* controller = Controller()) {
        const RaceMetaParams lastSeen = controller->GetLastViewedRaceState(model.RaceEventId);
        // Counting the winners the player last saw leaves rewards taken since then unclaimed, so
        // their claim can still be animated. With a threshold of 10 and seen progress of 10, 7 and
        // 12 there are 2 winners. A race with nothing stored uses the current winners.
        if (!lastSeen.LastSawParticipantsMetaParams.empty()) {
            const auto& seen = lastSeen.LastSawParticipantsMetaParams;
            winners = static_cast<int32_t>(
                std::count_if(seen.begin(), seen.end(), [&](const RaceParticipantMetaParams& p) {
                    return p.LastVisibleProgress >= model.RaceVictoryThreshold;
                }));
        }
    }
    FillContainers(model, winners, false);
}

void RacePlacementsRewardsView::SetViewForCompletedStatus(const RaceModel& model) {
    WarnWhenContainersMissing(model);
    FillContainers(model, CurrentWinners(model), true);
    ShowPlace(_placementText, _placementFormatText, PlayerPlacement(model));
    // This has to follow FillContainers, which puts the goods into the containers hidden here.
    for (const auto& container : _rewardContainers)
        if (container)
            container->DisableGoodsInteractability();
}

engine::Task<void> RacePlacementsRewardsView::AnimateClaimRewardsAtPlacement(int32_t placement,
                                                                             bool isPlayerVictory) {
    QuarloRaceController* controller = Controller();
    // Haptic and sound come before the container check, so the player's claim is felt and heard
    // even if the placement has no container. A placement without its own clip stays silent.
    if (isPlayerVictory && controller != nullptr) {
        controller->PlayLightHaptic();
        if (placement >= 1 && placement - 1 < static_cast<int32_t>(_chestsOpenAudioClips.size()))
            controller->PlaySound(_chestsOpenAudioClips[placement - 1]);
    }
    // Placements count from 1: anything below addresses no container.
    if (placement < 1 || static_cast<int32_t>(_rewardContainers.size()) < placement)
        co_return;
    engine::Ref<PlacementRewardsView> container = _rewardContainers[placement - 1];
    if (container)
        co_await container->AnimateRewardsBeingClaimed(isPlayerVictory);
}

// Enabling does not depend on Initialize, so the handlers bound here check for an unset model or
// id themselves.
void RaceLostView::Enabled() {
    BindRaceButton(_joinRaceButton, this, &RaceLostView::JoinRace);
    BindRaceButton(_closePopupButton, this, &RaceLostView::ClosePopup);
    if (QuarloRaceController* controller = Controller()) {
        controller->PlayMediumHaptic();
        controller->PlaySound(_entryAudioClip);
    }
}

// The suffix is appended after the number: 1 gives "1st", 2 "2nd", 3 "3rd" and 4 "4th".
std::string RaceLostView::FormatPlace(int32_t place) {
    const char* suffix = FOURTH_OR_HIGHER_PLACE_PREFIX;
    if (place == 1)
        suffix = FIRST_PLACE_PREFIX;
    else if (place == 2)
        suffix = SECOND_PLACE_PREFIX;
    else if (place == 3)
        suffix = THIRD_PLACE_PREFIX;
    return std::to_string(place) + suffix;
}

void RaceLostView::Initialize(RaceModel& model) {
    _raceModel = &model;
    _raceId = model.RaceEventId;
    if (_loseText)
        _loseText->SetText(
            FormatRaceText(_loseText->GetText(), FormatPlace(PlayerPlacement(model)), "lose text"));
    if (_joinRaceButton) {
        QuarloRaceController* controller = Controller();
        const auto plan = controller != nullptr ? controller->GetRacePlanModel(model) : nullptr;
        // The button is hidden when there is no controller or no plan for the model, as well as
        // when the plan does not let the user join.
        _joinRaceButton->GameObject().SetActive(plan && controller->CanUserJoinNextRace(*plan));
    }
}

void RaceLostView::JoinRace() {
    QuarloRaceController* controller = Controller();
    if (controller == nullptr || _raceModel == nullptr)
        return;
    // The click handler cannot wait, so the assignment runs on its own under the given name.
    engine::Forget(
        controller->AssignUserToRace(*_raceModel, QuarloPopupAddMode::ShowImmediatelyAndKeepOther),
        "RaceLostView.AssignUserToRace");
}

void RaceLostView::ClosePopup() {
    // An id of -1 means Initialize has not run, so there is no popup to close.
    if (QuarloRaceController* controller = Controller(); controller != nullptr && _raceId != -1)
        controller->CloseFeaturePopup(_raceId);
}

void RaceRewardsClaimView::Enabled() {
    BindRaceButton(_closePopupButton, this, &RaceRewardsClaimView::ClosePopup);
    if (QuarloRaceController* controller = Controller()) {
        controller->PlayMediumHaptic();
        controller->PlaySound(_entryAudioClip);
    }
}

void RaceRewardsClaimView::Initialize(const QuarloGoodsList& goods, int32_t playerPlacement,
                                      bool canUserJoinNextRace, int32_t raceId, RaceModel& model) {
    _raceModel = &model;
    _raceId = raceId;
    // The answer is stored as given at the claim and not asked for again when the screen is
    // closed.
    _canUserJoinNextRace = canUserJoinNextRace;
    ShowPlace(_placementText, _placementFormatText, playerPlacement);
    ShowGoods(goods, _goodsContainer.Get(), "RaceClaimedRewards");
}

void RaceRewardsClaimView::ClosePopup() {
    QuarloRaceController* controller = Controller();
    if (controller == nullptr || _raceId == -1)
        return;
    // The new popup is requested before the present one is closed, and without waiting for it.
    // Closing happens whether or not a next race can be joined.
    if (_canUserJoinNextRace && _raceModel != nullptr)
        engine::Forget(controller->OpenFeaturePopup(
                           *_raceModel, QuarloPopupAddMode::ShowImmediatelyAndKeepOther),
                       "RaceRewardsClaimView.OpenFeaturePopup");
    controller->CloseFeaturePopup(_raceId);
}
