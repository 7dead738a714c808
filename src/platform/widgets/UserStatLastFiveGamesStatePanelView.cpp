/*
 * Maps each result code to a sprite and puts it on the image holder at the same index, passing
 * over null holders.
 */
#include "platform/widgets/UserStatLastFiveGamesStatePanelView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "platform/user/UserStatsModel.h"

void UserStatLastFiveGamesStatePanelView::SetStatsView(const UserStatsModel& userStats) {
    // The shorter list sets the count: with 3 holders and 5 results, only indexes 0 to 2 are read.
    const std::size_t slots = std::min(_imageHolders.size(), userStats.LastFiveGamesState.size());
    for (std::size_t i = 0; i < slots; ++i) {
        engine::Image* holder = _imageHolders[i].Get();
        if (!holder)
            continue;
        // A code that is neither won nor lost falls to the no-result picture.
        const int32_t result = userStats.LastFiveGamesState[i];
        const auto& sprite = result == UserStatsModel::RESULT_WON    ? _winSprite
                             : result == UserStatsModel::RESULT_LOST ? _loseSprite
                                                                     : _noResultSprite;
        if (!sprite) {
            holder->GameObject().SetActive(false);
            continue;
        }
        holder->SetSprite(sprite);
    }
}
