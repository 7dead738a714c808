#pragma once

#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// One stage tile of the lava round: where each avatar lands on it or drops
// from it, and the tile's animator. A value: copied, never shared. The
// default value, with every member empty, stands for a missing tile.
struct LavaMissionTileViewData {
    using Anchors = std::vector<engine::Ref<engine::Transform>>;

    LavaMissionTileViewData() = default;
    // The authored order of the tile's fields differs from this one, which
    // callers have always used.
    LavaMissionTileViewData(Anchors oppJumpPosList, Anchors playersDrownPosList,
                            engine::Ref<engine::Transform> playerJumpPos,
                            Anchors drowningPlayersInitialPosList,
                            engine::Ref<engine::Animator> animator)
        : OppJumpPosList(std::move(oppJumpPosList)),
          PlayersDrownPosList(std::move(playersDrownPosList)),
          DrowningPlayersInitialPosList(std::move(drowningPlayersInitialPosList)),
          PlayerJumpPos(std::move(playerJumpPos)),
          Animator(std::move(animator)) {}

    // Whether this is the value of a missing tile.
    bool IsEmpty() const {
        return OppJumpPosList.empty() && PlayersDrownPosList.empty() &&
               DrowningPlayersInitialPosList.empty() && !PlayerJumpPos && !Animator;
    }

    Anchors OppJumpPosList;                 // landing place of opponent i
    Anchors PlayersDrownPosList;            // where dropping player i falls in
    Anchors DrowningPlayersInitialPosList;  // where player i who drops here stands
    engine::Ref<engine::Transform> PlayerJumpPos;
    engine::Ref<engine::Animator> Animator;
};
