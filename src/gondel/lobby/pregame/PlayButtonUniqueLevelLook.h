#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/endgame/UniqueLevels.h"

// The difficulty background of a play button: follows the unique level's
// model, loading the "PlayButton" art of a new difficulty under the button's
// holder and removing it at NORMAL. One per button, which runs Apply as its
// own flow (Component::Run), so that a button destroyed meanwhile is never
// touched. Main thread only.
class PlayButtonUniqueLevelLook {
public:
    // ownerName names the button in the log lines; missingArtIsError says
    // whether a difficulty without art is an Error line or an Info one.
    PlayButtonUniqueLevelLook(std::string ownerName, bool missingArtIsError);

    // Brings the background in line with the current model; nothing without
    // a model or when the background shown is already the model's level. At
    // NORMAL without a background, an Error line only when a difficulty was
    // shown (its art missing), else an Info line.
    engine::Task<void> Apply(engine::Ref<engine::GameObject> holder);
    bool HasBackground() const { return _uniqueLevelObj.Get() != nullptr; }

    engine::Ref<engine::GameObject> _uniqueLevelObj;
    UniqueLevels _uniqueLevelDifficulty = UniqueLevels::NORMAL;

private:
    std::string m_ownerName;
    bool m_missingArtIsError;
};
