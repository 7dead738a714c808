#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "missions/views/MissionOptInView.h"
#include "missions/views/lava/LavaMissionAnimationsHandler.h"

// The lava opt-in screen's counter: shows the players joining the round and
// spawns the opponents' avatars in proportion to it (with 10 opponents and
// the count at 35 of 100, four have appeared). The number spawned only
// grows, so a second count-up in the same opening spawns no one again.
class LavaMissionOptInView : public MissionOptInView {
public:
    // Template field: the template's animations handler; unset spawns nothing.
    engine::Ref<LavaMissionAnimationsHandler> _lavaMissionAnimationsHandler;

    // The base's count, then the opponents the count has reached.
    void SetViewWithOptInData(const OptInUpdateData& optInUpdateData) override;
    // Spawns the player's avatar.
    engine::Task<void> ShowPlayerSpawn();

    void TryShowNewAvatars(const OptInUpdateData& optInUpdateData);
    // Whether the share of opponents shown is below the count's share of its
    // target (both in single precision).
    bool ShouldShowNewAvatar(const OptInUpdateData& optInUpdateData) const;

    int32_t CurrentShowingAvatars() const { return _currentShowingAvatars; }

private:
    int32_t _currentShowingAvatars = 0;
};
