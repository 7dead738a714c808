#pragma once

#include "battlepass/views/BattlePassRewardsScreen.h"

// The goods the server paid out from the plan that ended, shown after the
// plan ends and handed to the host as claimed. It reads them while the
// controller holds them (the controller clears them once its ended popups
// have closed), so one payout is credited once. Main thread only.
class BattlePassEndedRewardsScreen : public BattlePassRewardsScreen {
public:
    // Shows the ended plan's goods, then hands them over as claimed.
    void Init() override;
    void CloseClicked() override;
    // The model's goods of the ended plan, kept in _endPlanRewards.
    std::optional<QuarloGoodsList> GetGoodsToDisplay() override;

private:
    std::optional<QuarloGoodsList> _endPlanRewards;
};
