/*
 * Walks the stage's object tree depth first to find its tiles, keeps that list from the first
 * request on, and answers the view-data queries from it. Because the list is kept, a tile enabled
 * or hidden later does not change it.
 */
#include "missions/views/lava/LavaStageView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// The tiles of the shown part of the subtree, in tree order.
void CollectShownTiles(engine::GameObject& object, LavaStageView::Tiles& found) {
    // Returning here also skips the children, so an inactive object hides its whole branch.
    if (!object.ActiveInHierarchy())
        return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* tile = dynamic_cast<LavaMissionStageTile*>(&object.ComponentAt(i));
            tile != nullptr && tile->IsEnabled())
            found.emplace_back(tile);
    const engine::Transform& transform = object.Transform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        CollectShownTiles(transform.GetChild(i)->GameObject(), found);
}

}  // namespace

const LavaStageView::Tiles& LavaStageView::GetTiles() {
    if (!_tiles) {
        Tiles tiles;
        CollectShownTiles(GameObject(), tiles);
        // With tiles A, B, C in tree order and starting tile S the list becomes S, C, B, A;
        // inserting S before the reversal would put it last.
        std::reverse(tiles.begin(), tiles.end());
        tiles.insert(tiles.begin(), _firstMissionStageTile);
        _tiles = std::move(tiles);
    }
    return *_tiles;
}

LavaMissionTileViewData LavaStageView::GetTileViewData(int tileIndex) {
    const Tiles& tiles = GetTiles();
    if (tileIndex < 0 || static_cast<std::size_t>(tileIndex) >= tiles.size())
        return {};
    const LavaMissionStageTile* tile = tiles[static_cast<std::size_t>(tileIndex)].Get();
    return tile != nullptr ? tile->GetLavaMissionTileViewData() : LavaMissionTileViewData{};
}

std::vector<LavaMissionTileViewData> LavaStageView::GetTilesViewData() {
    std::vector<LavaMissionTileViewData> data;
    const Tiles& tiles = GetTiles();
    data.reserve(tiles.size());
    for (std::size_t i = 0; i < tiles.size(); ++i)
        data.push_back(GetTileViewData(static_cast<int>(i)));
    return data;
}
