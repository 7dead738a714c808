#pragma once

#include <memory>

#include "cardgame/records/DTO.h"
#include "cardgame/views/GoodsInventoryGameStep.h"
#include "engine/core/Ref.h"

class InGameGoodsViewHandler;

// The Gondel match's goods bag: the framework's bag step, plus the crowns
// the battle pass awards during the match ("H4"), which fly into the bag
// through the bag's in-game goods handler without being added to its goods,
// and, after a reconnect, the bag refilled with the goods the awards director
// says were won so far. Main thread only.
class GondelGoodsInventoryGameStep : public GoodsInventoryGameStep {
public:
    // The framework's subscriptions, then "H4".
    void InitStep(IGameDataProvider* context) override;
    // The framework's bag; on a reconnect the awarded goods join it; then
    // the bag's InGameGoodsViewHandler is kept (an Error line without one).
    // Owned by the component.
    engine::Task<void> StartStep(IGameDataProvider* context) override;

    // "H4": one crown good of the award (id 0) to the handler, add-to-bag
    // off; an award below 1 shows nothing; another record warns.
    void OnBattlePassAwardsReceived(std::shared_ptr<DTO> dto);
    // The goods awarded so far (the awards director's answer with the game's
    // phases, no bet tokens) into the bag, none cleared.
    void SetAwardGoods();

    InGameGoodsViewHandler* Handler() const { return _inGameGoodsViewHandler.Get(); }

protected:
    void Destroyed() override;

private:
    engine::Task<void> StartGondelBody(IGameDataProvider* context);

    engine::Ref<InGameGoodsViewHandler> _inGameGoodsViewHandler;
};
