/*
 * Keeps one goods-won event in world-scoped storage keyed by AwardsDirector, so handlers subscribe
 * without an instance and hear whichever director raises it.
 */
#include "cardgame/table/AwardsDirector.h"

#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

engine::Event<const QuarloGoodsList&>& AwardsDirector::OnAwardsAdded() {
    return engine::WorldScoped<engine::Event<const QuarloGoodsList&>,
                               AwardsDirector>::GetOrCreate();
}

void AwardsDirector::InvokeOnAwardsAdded(const QuarloGoodsList& goods) {
    ActionUtilities::SafeInvoke(OnAwardsAdded(), goods);
}
