#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "missions/views/DailyMissionMainView.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The lobby's daily missions tab: without missions it shows the missions
// feature's locked state ("Level {0}" with the feature's unlock level) while
// the player's level is below it, and the missions feature's no-missions
// screen otherwise. Main thread only.
class LobbyDailyMissionMainView : public DailyMissionMainView {
public:
    static constexpr const char* MISSIONS_FEATURE_NAME = "Missions";

    // Template fields; each may be unset.
    engine::Ref<engine::GameObject> _missionsLockedObject;
    engine::Ref<engine::GameObject> _weeklyMissionsObject;
    engine::Ref<engine::Text> _unlockText;
    std::string _unlockString = "Level {0}";

    void HandleNoMissions() override;
};
