#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "cardgame/matchmaking/MatchMakingView.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
// The base's inline text setter needs the whole type.
#include "engine/ui/Text.h"

namespace engine {
class Animator;
class Button;
class ClipPlayer;
class GameObject;
}  // namespace engine

struct GondelMatchMakingModelDTO;

// The matchmaking screen: the client's level and win-rate lines while the
// search runs (its music loops, the cancel button comes in), then the
// opponent's avatar, nickname and lines with the opponent-found animation.
// Its fields are set in the scene "MatchMaking". Main thread only.
class GondelMatchMakingView : public MatchMakingView {
public:
    static constexpr const char* OPPONENT_FOUND_MATCHMAKING_ANIMATION_NAME =
        "OpponentFoundMatchMaking";
    static constexpr const char* OPPONENTFOUND_MATCHMAKING_CLIP_NAME = "OpponentFound_Matchmaking";
    static constexpr const char* EXIT_CANCELBUTTON_MATCHMAKING_ANIMATION_NAME =
        "Exit_CancelButton_Matchmaking";
    static constexpr const char* ENTRY_CANCELBUTTON_MATCHMAKING_ANIMATION =
        "Entry_CancelButton_Matchmaking";
    static constexpr const char* OPPONENTFOUND_MAGNIFY_GLASS_CLIP =
        "MagnifyingGlass_OpponentFound_Matchmaking";
    static constexpr const char* SEARCHING_MUSIC = "SearchingForOpponent";
    static constexpr const char* LEVEL_SUFFIX = " \n Level";
    static constexpr const char* WIN_SUFFIX = " \n Win";

    // Raised by the cancel button (BTNCancelClicked).
    engine::Event<> CancelButtonClicked;

    std::string cancelAnimationState = "Cancel";
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _cancelButton;
    // The cancel button's clips (entry and exit).
    engine::Ref<engine::ClipPlayer> _cancelButtonAnimation;
    engine::Ref<engine::ClipPlayer> _magnifyGlassAnimation;
    engine::Ref<engine::Text> _clientPlayerLevel;
    engine::Ref<engine::Text> _clientPlayerWinRate;
    engine::Ref<engine::Text> _opponentPlayerLevel;
    engine::Ref<engine::Text> _opponentPlayerWinRate;
    // Held for the layout; no code reads them.
    engine::Ref<engine::Text> _pointsText;
    engine::Ref<engine::GameObject> _preGameFoundContainer;
    engine::Ref<engine::GameObject> _postGameFoundContainer;

    // A GondelMatchMakingModelDTO writes the client's two lines; any other
    // context writes a Debug line.
    void InitializeView(const std::any& context) override;
    // The opponent's two lines; null blanks them.
    void SetOpponentStats(const GondelMatchMakingModelDTO* opponentStats);

    using MatchMakingView::ShowPlayersFound;
    // The reveal: shows the opponent, waits until the reveal clip's length
    // (whole seconds) is left of delayTime seconds (a Delay task of the
    // match, "delay {ms}"), plays the opponent-found state and the
    // magnifying glass, and waits the clip's length. Throws
    // engine::OperationCanceled when the match dropped its wait.
    engine::Task<void> ShowPlayersFound(int32_t delayTime, std::string opponentAvatarID,
                                        std::string opponentNickname);
    // The reveal's length in whole milliseconds: the opponent-found clip
    // of the animator cut to whole seconds; 0 without animator, clip or for
    // an endless clip.
    int64_t RevealLengthMilliseconds() const;

    // The cancel button's handler, bound in the layout.
    void BTNCancelClicked();

    // Put another text in place of the client's level / win-rate line.
    void SetTableBuyInText(engine::Text* text);
    void SetGameRoomText(engine::Text* text);

protected:
    // The cancel button's entry, and the search music in a loop.
    void Start() override;

private:
    static void WriteLines(engine::Text* level, engine::Text* winRate,
                           const GondelMatchMakingModelDTO& stats);
};
