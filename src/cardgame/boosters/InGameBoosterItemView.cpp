/*
 * Drives one booster button from the record it is given: the record goes to the stock display and
 * sets the locked or active look, and the first one also leads to the entry-animation check. Two
 * memories decide that animation: a flag in the button itself and a class-wide set of booster ids,
 * which PrepareForNewGame followed by ResetEntryAnimationTracking empties between matches. A tap
 * on a button with a record gets its animation, haptics and sound first, and is then sorted into
 * locked, out of stock or reported through the class-wide event.
 */
#include "cardgame/boosters/InGameBoosterItemView.h"

#include <exception>
#include <string>
#include <utility>

#include "cardgame/boosters/IInGameBoosterInventoryView.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Both values sit in one struct so that a single assignment at the world's end forgets them
// together.
struct EntryTracking {
    std::unordered_set<std::string> played;
    // Starts false, so the first reset in a world is accepted even without PrepareForNewGame.
    bool hasReset = false;
};

// Class-wide, but a world's end forgets it: a finished match must not keep
// the next run's entries from playing.
EntryTracking& Tracking() {
    static EntryTracking tracking;
    // The callback assigns a fresh value to the same static object, so a reference taken from
    // Tracking() stays valid and simply finds an empty set afterwards.
    engine::ResetWithWorld<EntryTracking>([] { Tracking() = EntryTracking(); });
    return tracking;
}

}  // namespace

InGameBoosterItemView::BoosterEvent& InGameBoosterItemView::OnInGameBoosterClicked() {
    return engine::WorldScoped<BoosterEvent, InGameBoosterItemView>::GetOrCreate();
}

std::unordered_set<std::string>& InGameBoosterItemView::BoostersWithEntryAnimationPlayed() {
    return Tracking().played;
}

bool InGameBoosterItemView::HasResetForCurrentGame() {
    return Tracking().hasReset;
}

void InGameBoosterItemView::ResetEntryAnimationTracking() {
    EntryTracking& tracking = Tracking();
    // Traced over two matches: the first reset clears the set and sets hasReset, a second one
    // stops here and keeps the ids played since, and after PrepareForNewGame the next one clears
    // again.
    if (tracking.hasReset) {
        QuarloLogger::Info(
            "InGameBoosterItemView: Entry animation tracking already reset for this game session");
        return;
    }
    tracking.played.clear();
    tracking.hasReset = true;
    QuarloLogger::Info("InGameBoosterItemView: Reset entry animation tracking for new game");
}

void InGameBoosterItemView::PrepareForNewGame() {
    // Only gives permission; the ids stay in the set until ResetEntryAnimationTracking runs.
    Tracking().hasReset = false;
    QuarloLogger::Info(
        "InGameBoosterItemView: Prepared for new game - reset tracking will be allowed");
}

void InGameBoosterItemView::UpdateBoosterItem(std::shared_ptr<InGameBoosterData> boosterData) {
    if (!boosterData) {
        QuarloLogger::Error("InGameBoosterItemView: Received null boosterData");
        return;
    }
    _currentBoosterData = std::move(boosterData);
    if (IInGameBoosterInventoryView* inventory = InventoryView())
        inventory->SetInventory(_currentBoosterData);
    UpdateBoosterViewStatus(_currentBoosterData.get());
    // The flag belongs to this button, the played set to the class: later updates never reach the
    // check, and a rebuilt button reaches it but finds its id already played.
    if (!_wasInitialized) {
        _wasInitialized = true;
        ShowBoosterEntryAnimationIfNeeded();
    }
}

void InGameBoosterItemView::Reconnect() {
    if (_wasInitialized)
        return;
    _wasInitialized = true;
    ShowBoosterEntryAnimationIfNeeded();
}

void InGameBoosterItemView::UpdateBoosterViewStatus(const InGameBoosterData* boosterData) {
    // A null record and the Hide status both take the active branch; nothing here hides the
    // button.
    if (boosterData != nullptr && boosterData->BoosterViewStatus == InGameBoosterViewStatus::Locked)
        SetBoosterStateToLocked(boosterData);
    else
        SetBoosterStateToActive();
}

void InGameBoosterItemView::SetBoosterStateToLocked(const InGameBoosterData* boosterData) {
    if (engine::Text* level = _boosterMinLevel.Get())
        level->SetText(boosterData != nullptr ? std::to_string(boosterData->MinLevel) : "");
    // The button object stays active while locked, so a tap can still reach the handler and get
    // the locked sound.
    if (engine::Button* button = _boosterButton.Get())
        button->GameObject().SetActive(true);
    if (engine::GameObject* overlay = _lockedOverlay.Get())
        overlay->SetActive(true);
}

void InGameBoosterItemView::SetBoosterStateToActive() {
    if (engine::Button* button = _boosterButton.Get())
        button->GameObject().SetActive(true);
    if (engine::GameObject* overlay = _lockedOverlay.Get())
        overlay->SetActive(false);
}

void InGameBoosterItemView::ShowBoosterEntryAnimationIfNeeded() {
    if (!_currentBoosterData)
        return;
    // The record's Card wins over the template's id; the fallback below uses the instance id, so
    // it belongs to this component and not to a booster.
    std::string id =
        !_currentBoosterData->Card.empty() ? _currentBoosterData->Card : _boosterCardId;
    if (id.empty()) {
        id = "UnknownBooster_" + std::to_string(InstanceId());
        QuarloLogger::Warn("InGameBoosterItemView: No booster ID found, using fallback: " + id);
    }
    std::unordered_set<std::string>& played = BoostersWithEntryAnimationPlayed();
    if (played.contains(id)) {
        QuarloLogger::Info("InGameBoosterItemView: Entry animation already played for " + id +
                           ", skipping");
        return;
    }
    // Recorded before playing and whether or not an animator is set, so a button without one also
    // counts as played.
    played.insert(id);
    QuarloLogger::Info("InGameBoosterItemView: Playing entry animation for " + id);
    if (engine::Animator* animator = _animator.Get())
        animator->Play(_entryAnimationState);
}

void InGameBoosterItemView::OnInGameBoosterButtonClicked() {
    if (!_currentBoosterData) {
        QuarloLogger::Error("InGameBoosterData is null when booster button clicked");
        return;
    }
    // The record may change under a subscriber; this tap reports the one
    // it was made on.
    const std::shared_ptr<InGameBoosterData> data = _currentBoosterData;
    const bool locked = data->BoosterViewStatus == InGameBoosterViewStatus::Locked;
    if (engine::Animator* animator = _animator.Get())
        animator->Play(_clickAnimationState);
    QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
    const std::string& sound = locked ? _onClickSound_Locked : _onClickSound_Unlocked;
    if (!GeneralUtilities::IsEmptyOrWhiteSpace(sound))
        if (QuarloAudioController* audio = QO::C().Audio())
            audio->PlaySound(sound);

    // Locked is tested before stock: a locked booster with Balance 0 only logs, an active one with
    // Balance 0 goes to the insufficient flow, and an active one with Balance 1 raises the event.
    if (locked) {
        QuarloLogger::Info("Booster was clicked, but is locked");
        return;
    }
    if (data->Balance < 1) {
        TriggerInsufficientInventory();
        return;
    }
    QuarloLogger::Log("InGame booster clicked - Balance: {0}", LoggingLevel::Info, data->Balance);
    ActionUtilities::SafeInvoke(OnInGameBoosterClicked(), data);
}

engine::Task<void> InGameBoosterItemView::ShowBoosterHint(
    HintController* /*hintController*/, engine::CancellationToken cancellationToken) {
    return Run(&InGameBoosterItemView::HintBody, this, std::move(cancellationToken));
}

engine::Task<void> InGameBoosterItemView::HintBody(engine::CancellationToken cancellationToken) {
    if (!_currentBoosterData || cancellationToken.IsCancellationRequested())
        co_return;
    // The loop awaits a zero delay between checks of the token, which gives the main thread back
    // each time; the handlers below end the task normally, so an awaiting caller sees completion
    // and no exception.
    try {
        if (engine::Animator* animator = _animator.Get())
            animator->Play(_hintAnimationState, animator->LayerIndex(BOOSTER_ANIMATOR_LAYER), 0);
        // The hint plays until the game calls it off; its state is left as
        // it is then.
        while (!cancellationToken.IsCancellationRequested())
            co_await engine::Delay(engine::Duration::zero(), cancellationToken,
                                   engine::TimeSource::Scaled, engine::OnCancel::Throw);
    } catch (const engine::OperationCanceled&) {
        QuarloLogger::Info("InGameBoosterItemView: Booster hint animation was cancelled");
    } catch (const std::exception& failure) {
        QuarloLogger::Warn(
            std::string("InGameBoosterItemView: Got an exception when trying to run booster hint "
                        "animation: ") +
            failure.what());
    }
}

void InGameBoosterItemView::TriggerInsufficientInventory() {
    if (IInGameBoosterInventoryView* inventory = InventoryView())
        inventory->InsufficientClick();
}

void InGameBoosterItemView::ChangeButtonInteractable(bool shouldAllowClick) {
    // Separate from the locked look: changing the booster's status does not touch this setting, so
    // the two must be set independently.
    if (engine::Button* button = _boosterButton.Get())
        button->SetInteractable(shouldAllowClick);
}

void InGameBoosterItemView::TryUpdateGoodsCount(const QuarloGoodsList& gameItemsGoods) {
    if (IInGameBoosterInventoryView* inventory = InventoryView())
        inventory->OnGoodsUpdate(gameItemsGoods);
}

IInGameBoosterInventoryView* InGameBoosterItemView::InventoryView() const {
    // Looked up on each use; without a display object the result is null and callers skip the
    // stock display.
    engine::GameObject* display = _inGameBoosterInventoryView.Get();
    return display != nullptr ? display->GetComponent<IInGameBoosterInventoryView>() : nullptr;
}
