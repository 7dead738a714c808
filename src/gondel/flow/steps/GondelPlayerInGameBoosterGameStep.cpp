/*
 * The lock and unlock handlers belong to the framework's step; the overrides here only connect
 * them to the game's events and then pass on to the base version. What SetEventListeners and
 * SubscribeToLockUnlockEvents add is taken back together in RemoveEventListeners, so an event
 * added to either of them needs a matching Remove there.
 */
#include "gondel/flow/steps/GondelPlayerInGameBoosterGameStep.h"

#include "gondel/flow/steps/GondelPlayerSuperCubeBoosterGameStep.h"
#include "gondel/rules/cards/DrawCard.h"

void GondelPlayerInGameBoosterGameStep::SetEventListeners() {
    GondelPlayerSuperCubeBoosterGameStep::OnSuperCubeThrowRequested().Resubscribe(
        this, &PlayerInGameBoosterGameStep::LockButtonRequested);
    PlayerInGameBoosterGameStep::SetEventListeners();
}

void GondelPlayerInGameBoosterGameStep::SubscribeToLockUnlockEvents() {
    DrawCard::DrawCardRequested().Resubscribe(this,
                                              &PlayerInGameBoosterGameStep::LockButtonRequested);
    // The flag travels with this event, so one handler serves both directions.
    DrawCard::OnSetCanDraw().Resubscribe(this,
                                         &PlayerInGameBoosterGameStep::LockUnlockButtonRequest);
    PlayerInGameBoosterGameStep::SubscribeToLockUnlockEvents();
}

void GondelPlayerInGameBoosterGameStep::RemoveEventListeners() {
    GondelPlayerSuperCubeBoosterGameStep::OnSuperCubeThrowRequested().Remove(
        this, &PlayerInGameBoosterGameStep::LockButtonRequested);
    DrawCard::DrawCardRequested().Remove(this, &PlayerInGameBoosterGameStep::LockButtonRequested);
    DrawCard::OnSetCanDraw().Remove(this, &PlayerInGameBoosterGameStep::LockUnlockButtonRequest);
    PlayerInGameBoosterGameStep::RemoveEventListeners();
}
