#pragma once

#include <memory>

#include "engine/tasks/Task.h"
#include "ui/IBitEventsConnector.h"

class QuarloGoodsList;

// Crowns won anywhere refresh the battle pass: once the battle pass
// controller exists, every goods list added to the player that holds a crown
// ("PP") fetches the player's pass progress again, then announces the
// refreshed model and the added goods on the pass model. Started once per
// run by QuarloBitEventsConnector; it stays subscribed for the run. Main
// thread only.
class BattlePassEventsConnector : public IBitEventsConnector {
public:
    BattlePassEventsConnector();
    ~BattlePassEventsConnector() override;

    // Starts waiting (once per frame) for the battle pass controller, then
    // follows the goods controller's OnGoodsAdd. Returns at once.
    void Initialize() override;

    // The OnGoodsAdd handler: a list holding a crown starts the refresh, not
    // awaited; null or a list without a crown does nothing.
    static void UpdateBattlePassOnGoodsAdd(const QuarloGoodsList* addedGoods);

private:
    struct Wiring;
    static engine::Task<void> WaitAndSubscribe(std::shared_ptr<Wiring> wiring);
    static engine::Task<void> RefreshBattlePass(std::shared_ptr<const QuarloGoodsList> addedGoods);

    // Shared with the waiting task, so that either may end first.
    std::shared_ptr<Wiring> m_wiring;
};
