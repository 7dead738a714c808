/*
 * Swaps the suit icon as a timed sequence. SetSuitIcon and PlayNavTrumpAnimation start Swap
 * without waiting; Swap plays the exit clip, waits for its length and then calls Enter, which sets
 * the sprite and queues the entry clip. The firstRound flag, set by InitialTrumpIndicator, makes
 * the next swap skip the exit because no suit is showing yet.
 */
#include "gondel/presentation/animations/TrumpIndicatorComponent.h"

#include <chrono>
#include <string>
#include <utility>

#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "platform/common/GeneralUtilities.h"

void TrumpIndicatorComponent::InitialTrumpIndicator() {
    if (engine::ClipPlayer* clips = _animation.Get())
        clips->Play(INITIAL_STATE_TRUMP_INDICATOR_INGAME);
    // Set even without a clip player, so the next suit enters directly either way.
    firstRound = true;
}

void TrumpIndicatorComponent::SetSuitIcon(std::shared_ptr<const engine::Sprite> suitAsset) {
    PlayNavTrumpAnimation(std::move(suitAsset));
}

void TrumpIndicatorComponent::PlayNavTrumpAnimation(
    std::shared_ptr<const engine::Sprite> suitAsset) {
    engine::Forget(Run(&TrumpIndicatorComponent::Swap, this, std::move(suitAsset)),
                   "TrumpIndicatorComponent.PlayNavTrumpAnimation");
}

void TrumpIndicatorComponent::Enter(std::shared_ptr<const engine::Sprite> suitAsset) {
    if (engine::Image* icon = suitIcon.Get())
        icon->SetSprite(std::move(suitAsset));
    // Queued rather than played at once, so a clip still running, such as the initial state,
    // finishes first.
    if (engine::ClipPlayer* clips = _animation.Get())
        clips->PlayQueued(ENTRY_TRUMP_INDICATOR_INGAME);
}

engine::Task<void> TrumpIndicatorComponent::Swap(std::shared_ptr<const engine::Sprite> suitAsset) {
    if (firstRound) {
        Enter(std::move(suitAsset));
        firstRound = false;
        co_return;
    }
    // Stays 0 without a clip player or exit clip, so the icon then changes after an empty delay. A
    // 0.5 second exit clip gives a wait of 500.
    int32_t milliseconds = 0;
    if (engine::ClipPlayer* clips = _animation.Get()) {
        if (auto exit = clips->GetClip(EXIT_TRUMP_INDICATOR_INGAME))
            milliseconds = GeneralUtilities::ToMiliseconds(exit->length);
        clips->Play(EXIT_TRUMP_INDICATOR_INGAME);
    }
    // The old icon must stay until the exit clip is over; setting the sprite earlier would show
    // the new suit leaving.
    co_await TaskUtils::DoTask(engine::Delay(std::chrono::milliseconds(milliseconds)),
                               "delay " + std::to_string(milliseconds), TaskType::Delay);
    Enter(std::move(suitAsset));
}
