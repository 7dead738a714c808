#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class GameDirector;

// The table scene's service that makes and ends the match: on the game's
// StartGameWhenSceneOpen it loads the match's template and instantiates it
// (the GameDirector in it then starts the match by itself); on the end-game
// screen's NewGameRequested it clears and destroys that director, so that
// the next matchmaking starts a new one. Registered by the ServiceProvider.
//
// One match at a time: a start while a director exists or is being made is
// refused with a Warn line (two directors would play two matches on one
// socket); an end without a director writes a Debug line. Main thread only.
class GameStateService : public engine::Component {
public:
    // The match's template, set in the service's template.
    engine::AssetRef<engine::Template> _gameDirectorRefernce;

    // Subscribes EndGame to NewGameRequested and StartGame to
    // StartGameWhenSceneOpen. UnRegister removes both.
    virtual void Register();
    virtual void UnRegister();

    // Starts making the director and returns at once; "Cant load
    // gameDirector" when the template does not load.
    void StartGame();
    // ClearGame on the current director, then destroys its object.
    void EndGame();

    // The director of the running match; null before one was made and after
    // EndGame.
    GameDirector* CurrentGameDirector() const { return _currentGameDirector.Get(); }

private:
    engine::Task<void> CreateGameDirector();

    engine::Ref<GameDirector> _currentGameDirector;
    bool m_creating = false;
};
