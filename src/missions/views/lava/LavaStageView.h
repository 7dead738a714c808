#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "missions/views/lava/LavaMissionStageTile.h"
#include "missions/views/lava/LavaMissionTileViewData.h"

// One authored stage layout of the lava template: a starting tile and a row
// of tiles, one per step of a round of that length. Index 0 of the tile list
// is the starting tile; index i is the tile reached at step i.
class LavaStageView : public engine::Component {
public:
    using Tiles = std::vector<engine::Ref<LavaMissionStageTile>>;

    // Template field: the starting tile; may be unset (index 0 stays empty).
    engine::Ref<LavaMissionStageTile> _firstMissionStageTile;

    // Built on first use and kept: every shown tile of this view's subtree
    // (its own object included), in the reverse of their tree order, behind
    // the starting tile.
    const Tiles& GetTiles();
    // The tile's places and animator; the empty record past the last tile or
    // for a tile that is gone.
    LavaMissionTileViewData GetTileViewData(int tileIndex);
    // The records of every tile, in list order (a gone tile gives the empty
    // record), for the animations that take them all.
    std::vector<LavaMissionTileViewData> GetTilesViewData();

private:
    std::optional<Tiles> _tiles;
};
