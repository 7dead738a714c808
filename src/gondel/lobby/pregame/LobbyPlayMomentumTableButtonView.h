#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/lobby/manager/LobbyAnalyticsEventProvider.h"
#include "gondel/lobby/pregame/PlayButtonUniqueLevelLook.h"
#include "lobby/views/LobbyPlayButtonBaseView.h"

// The play button of the lobby's table: "Play" (or "PLAY" without a
// translation) on the difficulty background of the current unique level. A
// press reports the lobby's play analytics and opens the pre-game popup for
// its table; without a pre-game controller it starts the match at once and
// logs that the popup could not open. Main thread only.
class LobbyPlayMomentumTableButtonView : public LobbyPlayButtonBaseView {
public:
    static constexpr const char* PLAY = "Lobby/Table/Play";
    static constexpr const char* PLAY_BUTTON_LOBBY_TABLE_CLICKED = "PlayButtonLobbyTableClicked";
    static constexpr const char* NO_CONTROLLER_LINE =
        "Open Pre Game Popup has failed - PreGameController is null";

    LobbyPlayMomentumTableButtonView();

    // Set in the template.
    engine::Ref<engine::GameObject> _uniqueLevelBgHolder;

    // The base, the unique-level look and the play text.
    void Initialize() override;
    void ButtonClicked() override;
    // Opens the pre-game popup for the table (not awaited).
    void EnterGame() override;

    const PlayButtonUniqueLevelLook& UniqueLevelLook() const { return _uniqueLevelLook; }

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void RunUniqueLevelLook();
    engine::Task<void> UpdateUniqueLevelLook();

    std::unique_ptr<LobbyAnalyticsEventProvider> _analyticsEventProvider;
    PlayButtonUniqueLevelLook _uniqueLevelLook;
    bool m_initialized = false;
};
