#pragma once

#include <cstdint>
#include <map>

#include "cardgame/endgame/EndGameAvatarData.h"
#include "cardgame/records/GamePayoutData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CurrencyBalanceView;
class VoskPointGapEndGameView;
namespace engine {
class Text;
}

// The end-game screen's rewards panel: the coins line, the coins balance and
// the score gap. InitData keeps the match's payout and avatars; InitRewards
// shows them. Main thread only.
class GondelEndGameRewardsView : public engine::Component {
public:
    static constexpr const char* GOLD_AND_XP_TRAIL = "GoldAndXpTrail";
    static constexpr int32_t DELAY_AFTER_ROOM_ANIMATION_MILISEC = 500;

    // Template fields.
    engine::Ref<engine::Text> _coinsAmountText;
    engine::Ref<VoskPointGapEndGameView> _voskPointGapEndGameView;
    engine::Ref<CurrencyBalanceView> endGameCoinsBalanceView;

    void InitData(const GamePayoutData& payoutData,
                  std::map<int32_t, EndGameAvatarData> endGameAvatarDatas);
    // Writes the player's level again with notification (so the experience
    // listeners refresh), the coins line as the balance of 0, and the gap.
    void InitRewards();

private:
    std::map<int32_t, EndGameAvatarData> _endGameAvatarDatas;
    GamePayoutData _payoutData;
};
