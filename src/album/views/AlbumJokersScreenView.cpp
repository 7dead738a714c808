/*
 * Fills the joker tiles from the current album: for each max rarity it takes the matching jokers,
 * finds the nearest expiry and hands both to the tile at that position among the holder's
 * children. Without an album or a holder the tiles stay as they were.
 */
#include "album/views/AlbumJokersScreenView.h"

#include <algorithm>
#include <utility>

#include "album/controller/QuarloCollectiblesController.h"
#include "album/model/QuarloAlbumModel.h"
#include "album/views/QuarloAlbumJokerView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "goods/GoodsClock.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "platform/logging/QuarloLogger.h"

void AlbumJokersScreenView::ShowScreen(ClosedAction closedAction) {
    AlbumScreenView::ShowScreen(std::move(closedAction));
    Init();
}

void AlbumJokersScreenView::Init() {
    const auto album = QuarloCollectiblesController::Instance().GetCurrentAlbum();
    engine::GameObject* holder = jokersHolder.Get();
    if (!album || holder == nullptr)
        return;
    const auto tiles = holder->Transform().Children();
    // Read once, so that the countdowns of all tiles start from the same moment.
    const auto now = GoodsClock::Now();
    for (int32_t rarity = MIN_RARITY; rarity <= MAX_RARITY; ++rarity) {
        const QuarloAlbumModel::Packs jokers = album->GetJokersPacksByRarity(rarity);
        // The largest duration stands for "no expiry": it is what the tile gets when the list is
        // empty or no joker has a date.
        engine::Duration soonest = engine::Duration::max();
        // Jokers with 3 hours, 1 hour and no date left give 1 hour. One already past its date
        // gives a negative time, which is passed on as it is.
        for (const auto& joker : jokers)
            if (joker && joker->PackExpirationDateTime)
                soonest = std::min(soonest, std::chrono::duration_cast<engine::Duration>(
                                                *joker->PackExpirationDateTime - now));
        const size_t index = static_cast<size_t>(rarity - MIN_RARITY);
        QuarloAlbumJokerView* tile =
            index < tiles.size() ? tiles[index]->GameObject().GetComponent<QuarloAlbumJokerView>()
                                 : nullptr;
        if (tile == nullptr) {
            QuarloLogger::WarnFormat("Jokers screen has no tile for max rarity {0}", rarity);
            continue;
        }
        engine::Forget(tile->Init(rarity, jokers, soonest), "QuarloAlbumJokerView.Init");
    }
}
