#pragma once

#include <any>
#include <memory>

#include "cardgame/records/DTO.h"
#include "cardgame/steps/GameStep.h"

class QuarloGoodsList;

// Keeps the lobby's stored last-seen balances ("Currency{code}{userId}")
// current while the match changes the player's goods: from the match's
// start until the first end of a round ("G4") or of the match ("F2"). Only
// keys the lobby created are rewritten. Main thread only.
class GondelPostBalanceUpdateStep : public GameStep {
public:
    // Listens to the goods controller's adds and sets, and to "F2" and "G4".
    void InitStep(IGameDataProvider* context) override;
    // Drops every subscription.
    void DestroyImmediate(const std::any& context) override;

    // Each good's stored balance, when its key exists, takes the user's
    // current balance of that code; an Error line without goods or user.
    void OnGoodsChanged(const QuarloGoodsList* goodsList);
    // Stops following the goods (the "F2"/"G4" handlers stay).
    void UnsubscribeGoodEvents();
    void UnsubscribeGoodEvents(std::shared_ptr<DTO> dto);

protected:
    void Destroyed() override;

private:
    void StopFollowingEnds();
};
