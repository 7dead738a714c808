#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "missions/views/lava/LavaMissionTileViewData.h"

// One stage tile of the lava template, as authored: the places avatars land
// on or drop from, and the tile's animator.
class LavaMissionStageTile : public engine::Component {
public:
    // A copy of the tile's places and animator, for the round's animations.
    LavaMissionTileViewData GetLavaMissionTileViewData() const {
        return LavaMissionTileViewData(_oppJumpPosList, _playersDrownPosList, _playerJumpPos,
                                       _drowningPlayersInitalPosList, _animator);
    }

    std::vector<engine::Ref<engine::Transform>> _oppJumpPosList;
    std::vector<engine::Ref<engine::Transform>> _playersDrownPosList;
    std::vector<engine::Ref<engine::Transform>> _drowningPlayersInitalPosList;
    engine::Ref<engine::Transform> _playerJumpPos;
    engine::Ref<engine::Animator> _animator;
};
