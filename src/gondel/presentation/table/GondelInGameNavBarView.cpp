/*
 * Compares the games played with the threshold when the view starts, and shows or hides the
 * how-to-play hint to match.
 */
#include "gondel/presentation/table/GondelInGameNavBarView.h"

#include "engine/core/GameObject.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/UserStatsModel.h"

void GondelInGameNavBarView::Start() {
    const QuarloPlatformUserModel* user = QO::M().User();
    const UserStatsModel* stats = user != nullptr ? user->Stats() : nullptr;
    // Without a user or statistics the count is 0, so the hint shows; it shows at 5 games too, but
    // not at 6.
    const int played = stats != nullptr ? stats->TotalGamesPlayed : 0;
    _isFirstGames = played <= HOW_TO_PLAY_HINT_THRESHOLD;
    ShowHideFirstGamesHelp(_isFirstGames);
}

void GondelInGameNavBarView::ShowHideFirstGamesHelp(bool show) {
    if (engine::GameObject* hint = _first5GamesHowToPlay.Get())
        hint->SetActive(show);
}
