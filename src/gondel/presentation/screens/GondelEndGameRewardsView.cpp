/*
 * Keeps the match results for the rewards panel and later writes them to its widgets. InitData has
 * to come before InitRewards, which hands the kept avatars to the gap view and would otherwise
 * pass an empty map.
 */
#include "gondel/presentation/screens/GondelEndGameRewardsView.h"

#include <utility>

#include "engine/ui/Text.h"
#include "gondel/presentation/screens/VoskPointGapEndGameView.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"

void GondelEndGameRewardsView::InitData(const GamePayoutData& payoutData,
                                        std::map<int32_t, EndGameAvatarData> endGameAvatarDatas) {
    _payoutData = GamePayoutData::CopyOf(payoutData);
    _endGameAvatarDatas = std::move(endGameAvatarDatas);
}

void GondelEndGameRewardsView::InitRewards() {
    // The level and experience values go back unchanged; the write serves its notification.
    if (QuarloPlatformUserModel* user = QO::M().User())
        user->SetLevel(user->GetLevel(), user->GetLevelTotalXP(), user->GetXPInLevel(), true);
    if (_coinsAmountText)
        _coinsAmountText->SetText(FormatUtilsExtension::FormatBalance(0));
    if (_voskPointGapEndGameView)
        _voskPointGapEndGameView->Init(_endGameAvatarDatas);
}
