#pragma once

#include "lobby/views/LobbyPlayButtonBaseView.h"

// The lobby module's sample play button: shows a level or "Play" caption,
// then a sample buy-in of 10, and only logs a press. A game writes its own
// button on LobbyPlayButtonBaseView; this one enters no game.
class LobbyExamplePlayButtonView : public LobbyPlayButtonBaseView {
public:
    static constexpr const char* LEVEL = "Lobby/Table/Level";
    static constexpr const char* PLAY = "Lobby/Table/Play";
    static constexpr int64_t SAMPLE_BUY_IN = 10;
    static constexpr const char* BUY_IN_SPRITE = "<sprite=3>";

    // Set in the template.
    bool loadBuyInSprite = true;
    bool showLevelOnButton = true;

    void Initialize() override;
    // The click sound and a Debug line.
    void ButtonClicked() override;
    // The sample has no game to enter: an Error line.
    void EnterGame() override;
    // The caption (level or "Play"), then the sample buy-in in its place.
    virtual void UpdateButtonView();
};
