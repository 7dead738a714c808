/*
 * Declares the component that LavaMissionView and LavaMissionOptInView drive to play the lava
 * round. Screens and steps are mostly tasks, which the caller awaits when the next move depends on
 * them and forgets otherwise; tiles and avatars are set by plain calls. During the opt-in the
 * counter view spawns avatars through it, then the mission view awaits the transition that brings
 * the tiles in. A step gets its tiles as values and its avatars as lists of references, so it
 * works on the tile data it was given even if the view changes its stage.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "missions/views/lava/LavaMissionAvatarView.h"
#include "missions/views/lava/LavaMissionTileViewData.h"

// Everything that moves, sounds or vibrates in the lava template: its
// screens as triggers of the template animator, the stage tiles, the
// avatars, and one step of the round (the player's jump, the opponents'
// jumps, the drops, the count update, the exit of the tile left behind).
// Waits tied to the handler end quietly when it is destroyed.
class LavaMissionAnimationsHandler : public engine::Component {
public:
    using AvatarViews = std::vector<engine::Ref<LavaMissionAvatarView>>;
    using Animators = std::vector<engine::Ref<engine::Animator>>;

    // An index, as WaitAnimationToFinish takes it; WIN_SCREEN_ANIMATOR_LAYER is a name and needs a
    // lookup before it can be passed there.
    static constexpr int ANIMATOR_BASE_LAYER = 0;
    static constexpr const char* WIN_SCREEN_ANIMATOR_LAYER = "WinPanel";
    static constexpr const char* LAVA_MAIN_PLAYERS_PANEL_ANIMATOR_STATE =
        "LavaMain_PlayersPanel_Update";
    // Trigger names mix styles ("Opt-In", "MainScreen", "spawn"), so keep them letter for letter
    // as the animators spell them.
    static constexpr const char* OPT_IN_START_SCREEN_TRIGGER = "Opt-In";
    static constexpr const char* START_BUTTON_CLICKED_TRIGGER = "Matchmaking";
    static constexpr const char* MAIN_SCREEN_TRIGGER = "MainScreen";
    static constexpr const char* TRANSITION_FROM_COMPLETED_TO_OPT_IN = "Restart";
    static constexpr const char* TRANSITION_TO_LOSE = "Lose";
    static constexpr const char* TILE_IDLE_TRIGGER = "Show";
    static constexpr const char* TILE_ENTRY_TRIGGER = "Enter";
    static constexpr const char* TILE_EXIT_TRIGGER = "Exit";
    // The first tile has its own hide, show and exit triggers, which is why callers say when it is
    // meant: showFirst in ShowTiles, and isPrevStageFirst in ShowChallengeAdvance, true for the
    // step from tile 0 to tile 1.
    static constexpr const char* FIRST_TILE_HIDE_TRIGGER = "FirstStage_Hide";
    static constexpr const char* FIRST_TILE_SHOW_TRIGGER = "FirstStage_Show";
    static constexpr const char* FIRST_TILE_EXIT_TRIGGER = "FirstStage_Exit";
    static constexpr const char* TILE_HIDE_TRIGGER = "Hide";
    static constexpr const char* AVATAR_SPAWN_TRIGGER = "spawn";
    static constexpr const char* AVATAR_IDLE_TRIGGER = "idle";
    static constexpr const char* AVATAR_WIN_TRIGGER = "win";
    static constexpr float WAITING_FOR_DROWNING_MULTIPLIER = 2.5f;
    static constexpr float DELAY_TO_CALL_ON_OPP_STARTING_TO_DROWN = 0.05f;

    void Created() override;

    // --- screens -------------------------------------------------------------
    engine::Task<void> ShowInfoScreen();
    engine::Task<void> CloseInfoScreen();
    // The view passes false and does not wait when it builds an opt-in round; on a restart it
    // passes true and waits, because avatars and tiles are put back right after.
    engine::Task<void> ShowOptInStartScreen(bool isRestart);
    engine::Task<void> ShowOptInScreen();
    // Not a task: the lose flow calls it and then waits a frame itself.
    void SetMainScreen();
    engine::Task<void> WinScreenToMainScreenTransition();
    engine::Task<void> PlayHeaderSound();
    // The tiles enter one after another over what remains of the main
    // screen's animation.
    engine::Task<void> ShowOptInToMainScreenTransition(
        const std::vector<LavaMissionTileViewData>& tiles);

    // --- tiles ---------------------------------------------------------------
    void ShowTiles(bool immediate, const std::vector<LavaMissionTileViewData>& tiles, int from,
                   bool showFirst);
    // Called with true on a restart, once the views are rebuilt: the opt-in state skips
    // SetStageImmediate, so the rebuild itself asks for no tiles.
    void ShowFirstTile(bool show);
    // Wants the tiles of the stage still shown, so it has to be called before another layout
    // replaces that stage.
    void HideTiles(const std::vector<LavaMissionTileViewData>& tiles);

    // --- avatars -------------------------------------------------------------
    void ShowPlayers(const AvatarViews* listOfDrowningAvatars);
    // Counts from 0; LavaMissionOptInView keeps the index below the size of _oppAvatarsAnimators.
    void ShowAvatar(int avatarIndex);
    // True when the view sets up a round already under way, false when the player joins in the
    // opt-in.
    void ShowPlayerAvatar(bool immediate);
    engine::Task<void> ShowAvatarWinAnimation();
    const Animators& GetOppAvatarsAnimators() const { return _oppAvatarsAnimators; }

    // --- steps ---------------------------------------------------------------
    engine::Task<void> ShowChallengeAdvance(LavaMissionTileViewData tileViewData,
                                            engine::Ref<LavaMissionAvatarView> playerAvatarView,
                                            AvatarViews opponentAvatarsView,
                                            AvatarViews droppingAvatarsView,
                                            LavaMissionTileViewData previousTileViewData,
                                            bool isPrevStageFirst,
                                            std::function<void()> onOpponentsStartingToDrown);
    // The player's avatar comes last in the dropping list, in place of the last dropping opponent.
    // nextTileViewData may be the empty value when the stage has no further tile.
    engine::Task<void> ShowLoseAnimation(LavaMissionTileViewData tileViewData,
                                         AvatarViews advancingOpponentsAvatarsViewList,
                                         AvatarViews droppingOpponentsAvatarsViewList,
                                         LavaMissionTileViewData nextTileViewData);
    // Lists and tile are taken by value because the task can outlive the call that started it.
    engine::Task<void> ShowAdvancingPlayers(AvatarViews advancingOpponentsAvatarsViewList,
                                            LavaMissionTileViewData tileViewData,
                                            engine::CancellationToken token);
    engine::Task<void> ShowDrowningPlayersAnimation(AvatarViews drowningAvatarsView,
                                                    LavaMissionTileViewData previousTileViewData,
                                                    std::function<void()> onLastDrownStart);
    engine::Task<void> ShowRemainingPlayersNumberChange(
        std::function<void()> onOpponentsStartingToDrown);

    // --- waits ---------------------------------------------------------------
    // One frame, then the length of the clip the animator (the template's
    // when none) plays on the layer; nothing more without a clip.
    engine::Task<void> WaitAnimationToFinish(int layer,
                                             engine::Ref<engine::Animator> animator = {});
    float GetAnimationRemainingTime() const;
    engine::Task<void> PlayHapticAfterTileEnterAnimation();

    engine::Ref<engine::Animator> _templateAnimator;
    engine::Ref<engine::Animator> _playerAvatarAnimator;
    // The size of this list is the number of opponents the opt-in count is spread over.
    Animators _oppAvatarsAnimators;
    float _delayBetweenAvatarJumpToOpponentsJump = 0;
    float _delayBetweenJumpingOpponents = 0;
    float _delayBetweenDrowningPlayers = 0;
    std::string _showInfoScreen;
    std::string _closeInfoTrigger;
    std::string _winCloseTrigger;
    std::shared_ptr<engine::AudioClip> _avatarSpawnAudioClip;
    std::shared_ptr<engine::AudioClip> _optInToMatchmakingAudioClip;
    std::shared_ptr<engine::AudioClip> _tileEnterAudioClip;
    std::shared_ptr<engine::AudioClip> _headerShowUpAudioClip;
    std::shared_ptr<engine::AudioClip> _showLoseScreenAudioClip;
    std::shared_ptr<engine::AudioClip> _showAvatarWinAudioClip;
    float _hapticDelayAfterTileAnimationStart = 0;

private:
    engine::Task<void> Wait(float seconds);
    // Has the same parameters in the same order as ShowChallengeAdvance; change the two together.
    engine::Task<void> StepBody(LavaMissionTileViewData tileViewData,
                                engine::Ref<LavaMissionAvatarView> playerAvatarView,
                                AvatarViews opponentAvatarsView, AvatarViews droppingAvatarsView,
                                LavaMissionTileViewData previousTileViewData, bool isPrevStageFirst,
                                std::function<void()> onOpponentsStartingToDrown);

    // The three hashes start at 0, so they have to be filled before a trigger is fired through
    // them.
    int32_t _mainScreenTriggerHash = 0;
    int32_t _playerWinTriggerHashWin = 0;
    int32_t _tileEntryHashTrigger = 0;
};
