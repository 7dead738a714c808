#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "missions/views/lava/LavaMissionAvatarView.h"

// The authored starting places of every avatar of the lava field, read once
// so the view can put the avatars back later.
class LavaMissionAvatarsPositioningData {
public:
    using Views = std::vector<engine::Ref<LavaMissionAvatarView>>;

    // World positions now, in list order; a missing view keeps the origin so
    // that the indices still match the lists.
    LavaMissionAvatarsPositioningData(const Views& drowningAvatars, const Views& opponentAvatars,
                                      engine::Vector3 playerAvatarPosition)
        : DrowningOpponentsPositionsList(PositionsOf(drowningAvatars)),
          JumpingOpponentsPositionsList(PositionsOf(opponentAvatars)),
          PlayerAvatarPosition(playerAvatarPosition) {}

    std::vector<engine::Vector3> DrowningOpponentsPositionsList;
    std::vector<engine::Vector3> JumpingOpponentsPositionsList;
    engine::Vector3 PlayerAvatarPosition;

private:
    static std::vector<engine::Vector3> PositionsOf(const Views& views) {
        std::vector<engine::Vector3> positions;
        positions.reserve(views.size());
        for (const auto& view : views)
            positions.push_back(view ? view->Transform().Position() : engine::Vector3{});
        return positions;
    }
};
