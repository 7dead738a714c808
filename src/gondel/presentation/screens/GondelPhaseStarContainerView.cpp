/*
 * Plays the celebration when a player wins a phase. Celebrate picks the client's or the opponent's
 * side, shows its overlay, text and animation, rebuilds the row of star slots with the newly won
 * one still unlit, and sends a star flying to it. The slot is lit when the flight ends, and the
 * overlay goes once both the flight and the animation's remaining time are over. The two callbacks
 * mark those two moments. Clear returns both sides to the empty, hidden state.
 */
#include "gondel/presentation/screens/GondelPhaseStarContainerView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "cardgame/players/IPlayer.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/core/Destroy.h"
#include "engine/core/Random.h"
#include "engine/core/SetShown.h"
#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "gondel/presentation/screens/PhasesStarView.h"
#include "gondel/rules/phases/PhaseDataModel.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr const char* PLAYER_PHASE_WON_SOUND = "PlayerPhaseWon";
constexpr const char* OPPONENT_PHASE_WON_SOUND = "OpponentPhaseWon";

}  // namespace

void GondelPhaseStarContainerView::Created() {
    // Slots already placed under the containers are removed and both sides hidden, so nothing
    // shows before the first celebration.
    Clear();
}

engine::Task<void> GondelPhaseStarContainerView::SetStars(
    std::shared_ptr<PhaseDataModel> phasesData, std::function<void()> onStarCometCompleteDelegate,
    std::function<void()> onCompleteDelegate) {
    return Run(&GondelPhaseStarContainerView::Celebrate, this, std::move(phasesData),
               std::move(onStarCometCompleteDelegate), std::move(onCompleteDelegate));
}

engine::Task<void> GondelPhaseStarContainerView::Celebrate(
    std::shared_ptr<PhaseDataModel> phasesData, std::function<void()> onStarCometCompleteDelegate,
    std::function<void()> onCompleteDelegate) {
    // The coroutine holds its own shared_ptr, so this reference stays valid across the waits.
    // phasesData must not be null.
    const PhaseDataModel& data = *phasesData;
    const bool isClient =
        data.LastAdvancingPlayer.Get() != nullptr && data.LastAdvancingPlayer.Get()->IsClient();
    engine::Transform* container = (isClient ? _clientStarContainer : _opponentStarContainer).Get();
    // The slot being won is stepCount - 1: a player now at phase 3 has just won slot 2.
    const int32_t stepCount = isClient ? data.ClientPhase() : data.OpponentPhase();
    const engine::Ref<engine::GameObject> overlay =
        isClient ? _clientStarOverlayView : _opponentStarOverlayView;
    const std::string& state = isClient ? _playerWonAnimation : _opponentWonAnimation;
    // With 5 phases this is true once stepCount reaches 6, that is, when slot 5 has just been won.
    const bool isLastPhase = data.NumberOfPhases < stepCount;

    SetShown(overlay, true);
    HandleText(isClient, isLastPhase);
    if (engine::Animator* animator = _animator.Get()) {
        animator->Play(state);
        // The state becomes current now, whatever phase of the frame this
        // runs in, so that its length is there to read after the frame.
        animator->Update(engine::Duration(0));
    }
    co_await engine::NextFrame();
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(isClient ? PLAYER_PHASE_WON_SOUND : OPPONENT_PHASE_WON_SOUND);

    DestroyOldStars(container);
    PhasesStarView* threshold = CreateAndSetNewStars(data, container, stepCount, isClient);
    // There is no slot when the container or template is missing, or when stepCount - 1 lies
    // outside 1 to NumberOfPhases. The celebration still runs to its end and both callbacks are
    // still called.
    if (threshold == nullptr)
        QuarloLogger::ErrorFormat(
            "The phase celebration has no slot for phase {0} of {1}; no star flies.", stepCount - 1,
            data.NumberOfPhases);
    engine::Task<void> star = TaskUtils::DoTask(
        AnimateStarComet(threshold, isClient, std::move(onStarCometCompleteDelegate)),
        "AnimateStarComet", TaskType::Animation);
    // The remaining time is measured here, before the flight is awaited, so the flight's length is
    // not added on top of the animation's.
    engine::Task<bool> remaining = TaskUtils::DoTask(
        engine::Delay(std::chrono::milliseconds(GetAnimationDurationInMilliseconds())),
        "Delay(GetAnimationDurationInMilliseconds", TaskType::Animation);
    // Both are awaited before the overlay is hidden, so the longer of the two decides how long it
    // stays.
    co_await star;
    co_await remaining;
    SetShown(overlay, false);
    if (onCompleteDelegate)
        onCompleteDelegate();
}

void GondelPhaseStarContainerView::DestroyOldStars(engine::Transform* starsParent) {
    if (starsParent == nullptr)
        return;
    // Inactive slots are included; otherwise hidden ones would survive and mix with the new row.
    for (PhasesStarView* star : starsParent->GameObject().GetComponentsInChildren<PhasesStarView>(
             engine::IncludeInactive::Yes))
        engine::Destroy(&star->GameObject());
}

PhasesStarView* GondelPhaseStarContainerView::CreateAndSetNewStars(const PhaseDataModel& phasesData,
                                                                   engine::Transform* starsParent,
                                                                   int32_t playerSteps,
                                                                   bool isClient) {
    const std::shared_ptr<engine::Template>& slotTemplate =
        isClient ? _endPhaseStarTemplate : _endPhaseStarOpponentTemplate;
    if (starsParent == nullptr || !slotTemplate)
        return nullptr;
    PhasesStarView* threshold = nullptr;
    for (int32_t k = 1; k <= phasesData.NumberOfPhases; ++k) {
        engine::GameObject* slot = slotTemplate->Instantiate(starsParent);
        PhasesStarView* star = slot != nullptr ? slot->GetComponent<PhasesStarView>() : nullptr;
        if (star == nullptr)
            continue;
        // With playerSteps 3 and 5 phases, slot 1 is lit, slot 2 is returned as the threshold and
        // stays unlit for the star to reach, and slots 3 to 5 are unlit.
        star->SetStarSprite(k < playerSteps - 1);
        if (k == playerSteps - 1)
            threshold = star;
    }
    return threshold;
}

engine::Task<void> GondelPhaseStarContainerView::AnimateStarComet(
    PhasesStarView* thresholdSlot, bool isAdvancingPlayerClient,
    std::function<void()> onStarCometCompleteDelegate) {
    // The raw pointer is wrapped in a Ref before any waiting, so that FlyStar can tell whether the
    // slot still exists after the flight.
    return Run(&GondelPhaseStarContainerView::FlyStar, this,
               engine::Ref<PhasesStarView>(thresholdSlot), isAdvancingPlayerClient,
               std::move(onStarCometCompleteDelegate));
}

engine::Task<void> GondelPhaseStarContainerView::FlyStar(
    engine::Ref<PhasesStarView> thresholdSlot, bool isAdvancingPlayerClient,
    std::function<void()> onStarCometCompleteDelegate) {
    GondelPhasesAnimationController* controller = _gondelPhasesAnimationController.Get();
    // Without a slot or a controller the flight is skipped, but the code below still runs, so the
    // completion callback does not depend on a star having flown.
    if (thresholdSlot && controller != nullptr) {
        engine::Task<void> flight = controller->MoveStarToSlot(&thresholdSlot->Transform(),
                                                               isAdvancingPlayerClient, nullptr);
        co_await TaskUtils::DoTask(std::move(flight),
                                   "_gondelPhasesAnimationController.MoveStarToSlot",
                                   TaskType::Animation);
    }
    // The slot is looked up again because it may have been destroyed during the flight, for
    // example by Clear.
    if (PhasesStarView* slot = thresholdSlot.Get())
        slot->SetStarSprite(true);
    if (onStarCometCompleteDelegate)
        onStarCometCompleteDelegate();
}

int32_t GondelPhaseStarContainerView::GetAnimationDurationInMilliseconds() const {
    const engine::Animator* animator = _animator.Get();
    if (animator == nullptr)
        return 0;
    const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    // A state without a clip counts as length 0, which makes the wait 0 as well.
    const float length = animator->CurrentClipCount(0) > 0 ? info.Length() : 0.0f;
    // Only the fraction counts, so a looping state at 1.25 is a quarter of the way through its
    // current pass.
    const float played = std::fmod(info.NormalizedTime(), 1.0f);
    // A 2 second clip at 0.25 with a 0.02 second frame leaves 2 * 0.75 - 0.04 = 1.46 seconds. Near
    // the clip's end the two subtracted frames can make this negative, hence the clamp below.
    const float remaining = length * (1 - played) - 2 * engine::Time::DeltaTime();
    return GeneralUtilities::ToMiliseconds(std::max(remaining, 0.0f));
}

void GondelPhaseStarContainerView::HandleText(bool isLastAdvancingPlayerClient, bool isLastPhase) {
    if (isLastAdvancingPlayerClient) {
        SetShown(_clientTextHolder, true);
        if (engine::Text* strip = _clientStripText.Get()) {
            // The last phase has its own fixed text; earlier ones draw at random from
            // clientWinTexts. An empty list leaves the strip's previous text in place.
            if (isLastPhase)
                strip->SetText(clientWinLastPhaseText);
            else if (!clientWinTexts.empty())
                strip->SetText(clientWinTexts[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<int>(clientWinTexts.size())))]);
        }
        SetShown(_opponentTextHolder, false);
        return;
    }
    SetShown(_clientTextHolder, false);
    // The opponent's text appears for the last phase only; after an earlier phase won by the
    // opponent both holders are hidden.
    SetShown(_opponentTextHolder, isLastPhase);
}

void GondelPhaseStarContainerView::Clear() {
    // Both sides are cleared, because Celebrate rebuilds only the advancing player's row and
    // leaves the other's as it was.
    DestroyOldStars(_clientStarContainer.Get());
    DestroyOldStars(_opponentStarContainer.Get());
    SetShown(_clientStarOverlayView, false);
    SetShown(_opponentStarOverlayView, false);
    SetShown(_clientTextHolder, false);
    SetShown(_opponentTextHolder, false);
}
