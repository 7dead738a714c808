#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

// The overlay the tutorial shows after its win declaration: it says what
// comes next and its one button leaves the tutorial, for the lobby or for a
// first real match on the highest table the player may enter. Experiment 5
// chooses: exactly "BACK_TO_LOBBY" sends the player to the lobby, anything
// else (absent, another value, another letter case) to a match.
//
// The button works once: the first press disables it, plays the overlay's
// "Exit" state, waits that state's length, moves to the scene and then sends
// the first-session funnel's "LD:300_FTUE_finish". Main thread only.
class FTUESummaryOverlayView : public engine::Component {
public:
    static constexpr const char* EXIT_ANIM_TRIGGER = "Exit";
    static constexpr const char* FTUE_SCENE_NAME = "FTUE";
    static constexpr const char* FTUE_EXPERIMENT_EXPECT_VAL = "BACK_TO_LOBBY";
    static constexpr int32_t FTUE_EXPERIMENT_ID = 5;
    static constexpr const char* RETURN_TO_LOBBY_SUMMARY =
        "Now, tap continue to build your village";
    static constexpr const char* RETURN_TO_LOBBY_BUTTON = "continue";
    static constexpr const char* MOVE_TO_GAME_SUMMARY = "Now, lets see your skills in action!";
    static constexpr const char* MOVE_TO_GAME_BUTTON = "new game";

    // Set in the overlay's template.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Text> summaryText;

    // The lobby road: its texts, and the button moves to "Lobby".
    void SetupReturnToLobby();
    // The match road: the game root's table controller selects the highest
    // table the player may enter (without a root nothing is selected, with
    // a Debug line), its texts, and the button moves to "MatchMaking".
    void SetupMoveToGame();
    // The button's action; see the class comment.
    engine::Task<void> PerformButtonAction(std::string sceneToLoad);

protected:
    void Start() override;

private:
    void SetUp(const char* summary, const char* buttonLabel, const char* sceneToLoad);
};
