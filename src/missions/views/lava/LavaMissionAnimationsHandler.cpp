/*
 * Turns the lava mission's screen changes, tile entries and round steps into animator triggers,
 * sounds, haptics and timed waits. Screen methods fire a trigger on the template animator and
 * mostly await WaitAnimationToFinish, so a caller can chain them. ShowChallengeAdvance runs a won
 * step through StepBody, which starts the jumps, the drownings and the players' panel as
 * overlapping tasks spaced by the configured delays. ShowLoseAnimation reuses the same drowning
 * and advancing tasks but awaits both before the lose screen. Created must run before methods that
 * use the hashed triggers.
 */
#include "missions/views/lava/LavaMissionAnimationsHandler.h"

#include <cmath>
#include <exception>

#include "engine/core/Duration.h"
#include "engine/tasks/DestroyTokens.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "missions/controller/QuarloMissionController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

namespace {

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->PlayAudioClip(clip, false);
}

void PlayLightHaptic() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller && controller->HapticsGameAdapter)
        controller->HapticsGameAdapter->PlayLight();
}

// An unset animator is skipped without a log line, so callers in this code need no check of their
// own.
void Fire(const engine::Ref<engine::Animator>& animator, std::string_view trigger) {
    if (animator)
        animator->SetTrigger(trigger);
}

}  // namespace

void LavaMissionAnimationsHandler::Created() {
    _mainScreenTriggerHash = engine::Animator::StringToHash(MAIN_SCREEN_TRIGGER);
    _playerWinTriggerHashWin = engine::Animator::StringToHash(AVATAR_WIN_TRIGGER);
    _tileEntryHashTrigger = engine::Animator::StringToHash(TILE_ENTRY_TRIGGER);
}

engine::Task<void> LavaMissionAnimationsHandler::Wait(float seconds) {
    // A destroyed handler ends the wait; the caller goes on as if it passed.
    co_await engine::Delay(engine::Seconds(seconds), engine::DestroyToken(*this));
}

// --- waits -----------------------------------------------------------------

engine::Task<void> LavaMissionAnimationsHandler::WaitAnimationToFinish(
    int layer, engine::Ref<engine::Animator> animator) {
    // Without an animator argument the wait applies to the template animator.
    if (!animator)
        animator = _templateAnimator;
    const auto token = engine::DestroyToken(*this);
    // One frame passes before the state is read, so that a trigger fired just before this call can
    // take effect; otherwise the length could be that of the state being left.
    const engine::Task<bool> oneFrame = engine::Delay(engine::Duration::zero(), token);
    if (!co_await oneFrame || !animator)
        co_return;
    // Covers a layer index of -1 from a failed lookup and a layer that plays no clip: both end the
    // wait after the single frame.
    if (layer < 0 || animator->CurrentClipCount(layer) == 0)
        co_return;
    co_await engine::Delay(engine::Seconds(animator->GetCurrentStateInfo(layer).Length()), token);
}

float LavaMissionAnimationsHandler::GetAnimationRemainingTime() const {
    if (!_templateAnimator)
        return 0;
    const auto info = _templateAnimator->GetCurrentStateInfo(ANIMATOR_BASE_LAYER);
    // The whole part of the normalized time counts finished loops and is dropped. A state of 2
    // seconds at 1.25 is a quarter into its second loop, which leaves 2 - 2 * 0.25 = 1.5 seconds.
    return info.Length() - info.Length() * std::fmod(info.NormalizedTime(), 1.0f);
}

engine::Task<void> LavaMissionAnimationsHandler::PlayHapticAfterTileEnterAnimation() {
    const engine::Task<bool> hapticDelay = engine::Delay(
        engine::Seconds(_hapticDelayAfterTileAnimationStart), engine::DestroyToken(*this));
    // False means the handler was destroyed during the delay, and then no haptic is played.
    if (co_await hapticDelay)
        PlayLightHaptic();
}

// --- screens ---------------------------------------------------------------

engine::Task<void> LavaMissionAnimationsHandler::ShowInfoScreen() {
    Fire(_templateAnimator, _showInfoScreen);
    co_await WaitAnimationToFinish(ANIMATOR_BASE_LAYER);
}

engine::Task<void> LavaMissionAnimationsHandler::CloseInfoScreen() {
    Fire(_templateAnimator, _closeInfoTrigger);
    co_await WaitAnimationToFinish(ANIMATOR_BASE_LAYER);
}

engine::Task<void> LavaMissionAnimationsHandler::ShowOptInStartScreen(bool isRestart) {
    // A restart comes from the completed screen and needs its own transition; a first start uses
    // the plain opt-in trigger.
    Fire(_templateAnimator,
         isRestart ? TRANSITION_FROM_COMPLETED_TO_OPT_IN : OPT_IN_START_SCREEN_TRIGGER);
    co_await WaitAnimationToFinish(ANIMATOR_BASE_LAYER);
}

engine::Task<void> LavaMissionAnimationsHandler::ShowOptInScreen() {
    Fire(_templateAnimator, START_BUTTON_CLICKED_TRIGGER);
    PlaySound(_optInToMatchmakingAudioClip);
    co_await WaitAnimationToFinish(ANIMATOR_BASE_LAYER);
}

void LavaMissionAnimationsHandler::SetMainScreen() {
    if (_templateAnimator)
        _templateAnimator->SetTrigger(_mainScreenTriggerHash);
}

engine::Task<void> LavaMissionAnimationsHandler::WinScreenToMainScreenTransition() {
    Fire(_templateAnimator, _winCloseTrigger);
    // The closing animation lives on a layer of its own, found by name. If the layer or the
    // animator is missing, the trigger has still been sent and the method returns without a wait.
    const int layer =
        _templateAnimator ? _templateAnimator->LayerIndex(WIN_SCREEN_ANIMATOR_LAYER) : -1;
    if (layer < 0) {
        QuarloLogger::Warn("Lava template animator has no WinPanel layer; not waiting for it");
        co_return;
    }
    co_await WaitAnimationToFinish(layer);
}

engine::Task<void> LavaMissionAnimationsHandler::PlayHeaderSound() {
    co_await WaitAnimationToFinish(ANIMATOR_BASE_LAYER);
    PlaySound(_headerShowUpAudioClip);
}

engine::Task<void> LavaMissionAnimationsHandler::ShowOptInToMainScreenTransition(
    const std::vector<LavaMissionTileViewData>& givenTiles) {
    const std::vector<LavaMissionTileViewData> tiles = givenTiles;  // outlives the caller's
    // The same trigger is sent twice, with a full state wait in between, so the animator is moved
    // on in two stages. The header sound and the tiles belong to the second stage and must not
    // start before it.
    SetMainScreen();
    co_await WaitAnimationToFinish(ANIMATOR_BASE_LAYER);
    SetMainScreen();
    engine::Forget(PlayHeaderSound(), "LavaMissionAnimationsHandler");
    // Also keeps the division below from having a zero divisor.
    if (tiles.empty())
        co_return;
    // Spreads the tiles evenly over what remains of the template animation: 1.5 seconds left and
    // three tiles give 0.5 seconds each, so they enter at 0, 0.5 and 1. Without a template
    // animator the remaining time is 0 and there is no gap between them.
    const float tileDelay = GetAnimationRemainingTime() / static_cast<float>(tiles.size());
    for (const LavaMissionTileViewData& tile : tiles) {
        if (tile.Animator)
            tile.Animator->SetTrigger(_tileEntryHashTrigger);
        // Haptic and sound are played for a tile without an animator too, which keeps the rhythm
        // even.
        engine::Forget(PlayHapticAfterTileEnterAnimation(), "LavaMissionAnimationsHandler");
        PlaySound(_tileEnterAudioClip);
        const engine::Task<bool> nextTile =
            engine::Delay(engine::Seconds(tileDelay), engine::DestroyToken(*this));
        if (!co_await nextTile)
            co_return;
    }
}

// --- tiles -----------------------------------------------------------------

void LavaMissionAnimationsHandler::ShowTiles(bool immediate,
                                             const std::vector<LavaMissionTileViewData>& tiles,
                                             int from, bool showFirst) {
    // The first tile is controlled by the template animator, not by the list, and the immediate
    // flag does not affect it.
    ShowFirstTile(showFirst);
    // A negative start counts as 0, and one at or past the end triggers nothing. Starting at 2
    // with five tiles shows indexes 2 to 4.
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < tiles.size(); ++i)
        Fire(tiles[i].Animator, immediate ? TILE_IDLE_TRIGGER : TILE_ENTRY_TRIGGER);
}

void LavaMissionAnimationsHandler::ShowFirstTile(bool show) {
    Fire(_templateAnimator, show ? FIRST_TILE_SHOW_TRIGGER : FIRST_TILE_HIDE_TRIGGER);
}

void LavaMissionAnimationsHandler::HideTiles(const std::vector<LavaMissionTileViewData>& tiles) {
    for (const LavaMissionTileViewData& tile : tiles)
        Fire(tile.Animator, TILE_HIDE_TRIGGER);
}

// --- avatars ---------------------------------------------------------------

void LavaMissionAnimationsHandler::ShowPlayers(const AvatarViews* listOfDrowningAvatars) {
    for (const auto& animator : _oppAvatarsAnimators)
        Fire(animator, AVATAR_IDLE_TRIGGER);
    // The pointer is optional: null means that there are only the regular opponents to show.
    if (!listOfDrowningAvatars)
        return;
    for (const auto& view : *listOfDrowningAvatars) {
        if (view)
            Fire(view->Animator, AVATAR_IDLE_TRIGGER);
    }
}

void LavaMissionAnimationsHandler::ShowAvatar(int avatarIndex) {
    // The check comes before the sound and the haptic, so an index outside the list has no effect
    // at all.
    if (avatarIndex < 0 || static_cast<size_t>(avatarIndex) >= _oppAvatarsAnimators.size())
        return;
    PlaySound(_avatarSpawnAudioClip);
    PlayLightHaptic();
    Fire(_oppAvatarsAnimators[static_cast<size_t>(avatarIndex)], AVATAR_SPAWN_TRIGGER);
}

void LavaMissionAnimationsHandler::ShowPlayerAvatar(bool immediate) {
    Fire(_playerAvatarAnimator, immediate ? AVATAR_IDLE_TRIGGER : AVATAR_SPAWN_TRIGGER);
}

engine::Task<void> LavaMissionAnimationsHandler::ShowAvatarWinAnimation() {
    if (_playerAvatarAnimator)
        _playerAvatarAnimator->SetTrigger(_playerWinTriggerHashWin);
    PlaySound(_showAvatarWinAudioClip);
    // If the player's animator is unset, WaitAnimationToFinish falls back to the template
    // animator, so the wait may still last as long as that one's current state.
    co_await WaitAnimationToFinish(ANIMATOR_BASE_LAYER, _playerAvatarAnimator);
}

// --- steps -----------------------------------------------------------------

engine::Task<void> LavaMissionAnimationsHandler::ShowChallengeAdvance(
    LavaMissionTileViewData tileViewData, engine::Ref<LavaMissionAvatarView> playerAvatarView,
    AvatarViews opponentAvatarsView, AvatarViews droppingAvatarsView,
    LavaMissionTileViewData previousTileViewData, bool isPrevStageFirst,
    std::function<void()> onOpponentsStartingToDrown) {
    // The text is carried out of the catch block and reported after it. A failed step is logged
    // and passed to the game adapter but not rethrown, so the caller continues as after a normal
    // step.
    std::string failure;
    try {
        co_await StepBody(std::move(tileViewData), playerAvatarView, std::move(opponentAvatarsView),
                          std::move(droppingAvatarsView), std::move(previousTileViewData),
                          isPrevStageFirst, std::move(onOpponentsStartingToDrown));
        co_return;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    QuarloLogger::Error(failure);
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller && controller->GeneralGameAdapter)
        controller->GeneralGameAdapter->TryReportIssue(
            "LavaMissionAnimationsHandler- ShowChallengeAdvance",
            "LavaMissionAnimationsHandler - Tried ShowChallengeAdvance but encountered an "
            "exception",
            "");
}

engine::Task<void> LavaMissionAnimationsHandler::StepBody(
    LavaMissionTileViewData tileViewData, engine::Ref<LavaMissionAvatarView> playerAvatarView,
    AvatarViews opponentAvatarsView, AvatarViews droppingAvatarsView,
    LavaMissionTileViewData previousTileViewData, bool isPrevStageFirst,
    std::function<void()> onOpponentsStartingToDrown) {
    // The player jumps first and the jump is not awaited. If the avatar, its tween or the landing
    // place is missing, only this jump is dropped and the opponents still move.
    if (playerAvatarView && playerAvatarView->JumpTween && tileViewData.PlayerJumpPos) {
        engine::Forget(
            playerAvatarView->JumpTween->PlayTweenAnimation(
                tileViewData.PlayerJumpPos, playerAvatarView->Transform().Position(), false, false),
            "LavaMissionAnimationsHandler");
    } else {
        QuarloLogger::Warn("Lava step has no player avatar jump or landing place; skipped");
    }
    co_await Wait(_delayBetweenAvatarJumpToOpponentsJump);
    // No callback is passed because this method makes the previous tile exit by itself, on a
    // timer, further down.
    engine::Forget(ShowDrowningPlayersAnimation(droppingAvatarsView, previousTileViewData, {}),
                   "LavaMissionAnimationsHandler");
    engine::Forget(
        ShowAdvancingPlayers(opponentAvatarsView, tileViewData, engine::DestroyToken(*this)),
        "LavaMissionAnimationsHandler");
    engine::Forget(ShowRemainingPlayersNumberChange(std::move(onOpponentsStartingToDrown)),
                   "LavaMissionAnimationsHandler");
    // The exit is timed from the jump delay, not tied to the end of the drownings. The tasks
    // started above may therefore still be running when the step returns.
    co_await Wait(_delayBetweenJumpingOpponents * WAITING_FOR_DROWNING_MULTIPLIER);
    Fire(previousTileViewData.Animator, TILE_EXIT_TRIGGER);
    // The first tile also needs a trigger on the template animator, which owns its show and hide
    // states.
    if (isPrevStageFirst)
        Fire(_templateAnimator, FIRST_TILE_EXIT_TRIGGER);
}

engine::Task<void> LavaMissionAnimationsHandler::ShowAdvancingPlayers(
    AvatarViews advancingOpponentsAvatarsViewList, LavaMissionTileViewData tileViewData,
    engine::CancellationToken token) {
    for (size_t i = 0; i < advancingOpponentsAvatarsViewList.size(); ++i) {
        const auto& view = advancingOpponentsAvatarsViewList[i];
        // Opponent i lands on place i of the tile. One without a place stays where it is but still
        // uses up its delay, so the timing of those after it does not shift.
        if (i >= tileViewData.OppJumpPosList.size() || !tileViewData.OppJumpPosList[i]) {
            QuarloLogger::WarnFormat("Lava tile has no landing place for opponent {0}; skipped", i);
        } else if (view && view->JumpTween) {
            engine::Forget(
                view->JumpTween->PlayTweenAnimation(tileViewData.OppJumpPosList[i],
                                                    view->Transform().Position(), false, false),
                "LavaMissionAnimationsHandler");
        }
        co_await engine::Delay(engine::Seconds(_delayBetweenJumpingOpponents), token);
    }
}

engine::Task<void> LavaMissionAnimationsHandler::ShowDrowningPlayersAnimation(
    AvatarViews drowningAvatarsView, LavaMissionTileViewData previousTileViewData,
    std::function<void()> onLastDrownStart) {
    // Holds the drownings back by one opponent gap, the same first wait as in
    // ShowRemainingPlayersNumberChange, so that the drops and the panel change line up.
    co_await Wait(_delayBetweenJumpingOpponents);
    std::vector<engine::Task<void>> drops;
    for (size_t i = 0; i < drowningAvatarsView.size(); ++i) {
        const auto& view = drowningAvatarsView[i];
        if (i >= previousTileViewData.PlayersDrownPosList.size() ||
            !previousTileViewData.PlayersDrownPosList[i]) {
            QuarloLogger::WarnFormat("Lava tile has no drop place for player {0}; skipped", i);
        } else if (view && view->JumpTween) {
            // The last argument makes each task last until its drowning animation is over; the
            // tasks are kept so that they can be awaited together at the end.
            drops.push_back(
                view->JumpTween->PlayTweenAnimation(previousTileViewData.PlayersDrownPosList[i],
                                                    view->Transform().Position(), true, true));
        }
        // The gap also follows the last avatar, so the callback comes one gap after it: three
        // avatars 0.2 seconds apart put it about 0.6 seconds after the loop began.
        co_await Wait(_delayBetweenDrowningPlayers);
    }
    if (onLastDrownStart)
        ActionUtilities::SafeCall(onLastDrownStart);
    // The method ends only when the kept jumps have ended, which lets ShowLoseAnimation hold back
    // the lose screen.
    for (const auto& drop : drops)
        co_await drop;
}

engine::Task<void> LavaMissionAnimationsHandler::ShowRemainingPlayersNumberChange(
    std::function<void()> onOpponentsStartingToDrown) {
    co_await Wait(_delayBetweenJumpingOpponents);
    if (_templateAnimator)
        _templateAnimator->Play(LAVA_MAIN_PLAYERS_PANEL_ANIMATOR_STATE);
    // The callback waits a further fixed delay, so the panel's animation is already under way when
    // the caller reacts.
    co_await Wait(DELAY_TO_CALL_ON_OPP_STARTING_TO_DROWN);
    ActionUtilities::SafeCall(onOpponentsStartingToDrown);
}

engine::Task<void> LavaMissionAnimationsHandler::ShowLoseAnimation(
    LavaMissionTileViewData tileViewData, AvatarViews advancingOpponentsAvatarsViewList,
    AvatarViews droppingOpponentsAvatarsViewList, LavaMissionTileViewData nextTileViewData) {
    // Copied so that the callback holds its own reference to the animator. Here the tile exits
    // once the last drowning has been started, instead of on the timer that StepBody uses.
    const auto tileAnimator = tileViewData.Animator;
    engine::Task<void> drops =
        ShowDrowningPlayersAnimation(droppingOpponentsAvatarsViewList, tileViewData,
                                     [tileAnimator] { Fire(tileAnimator, TILE_EXIT_TRIGGER); });
    engine::Task<void> advances = ShowAdvancingPlayers(
        advancingOpponentsAvatarsViewList, nextTileViewData, engine::DestroyToken(*this));
    // Both tasks must end before the lose trigger. Awaiting the advances covers the spaced starts
    // of the opponents' jumps, not their landings, since ShowAdvancingPlayers does not await the
    // jumps.
    co_await drops;
    co_await advances;
    Fire(_templateAnimator, TRANSITION_TO_LOSE);
    PlaySound(_showLoseScreenAudioClip);
    co_await WaitAnimationToFinish(ANIMATOR_BASE_LAYER);
}
