#pragma once

#include "cardgame/navbar/GameNavBarView.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The game's in-game nav bar view: besides the bar's clips, the
// how-to-play hint that a player sees in the first games (at most
// HOW_TO_PLAY_HINT_THRESHOLD played), decided from the signed-in user's
// statistics when the view starts. Main thread only.
class GondelInGameNavBarView : public GameNavBarView {
public:
    static constexpr int HOW_TO_PLAY_HINT_THRESHOLD = 5;

    engine::Ref<engine::GameObject> _first5GamesHowToPlay;

    void ShowHideFirstGamesHelp(bool show);
    bool IsFirstGames() const { return _isFirstGames; }

protected:
    void Start() override;

private:
    bool _isFirstGames = false;
};
