#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

// Starts the match once the table scene is in: on its start it waits,
// checking once per frame, until "GameScene" reports itself loaded, makes
// it the active scene and asks the table's game-state service to start the
// game. A table scene that is not there gets an Error line and no game.
// Placed once in the scene "GameScene". Main thread only.
class GameInitiator : public engine::Component {
public:
    static constexpr const char* GAME_SCENE_NAME = "GameScene";

protected:
    void Start() override;

private:
    engine::Task<void> StartMatch();
};
