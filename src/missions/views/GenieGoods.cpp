/*
 * Passes a challenge's goods and the container to fill to the goods adapter, looking the adapter
 * up only while the caller has none.
 */
#include "missions/views/GenieGoods.h"

#include <optional>

#include "goods/QuarloGoodsList.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloChallengeModel.h"
#include "platform/contract/IGoodsGameAdapter.h"

void PopulateGenieChallengeGoods(IGoodsGameAdapter*& adapter, const QuarloChallengeModel& challenge,
                                 const engine::Ref<engine::Transform>& container) {
    // The pointer is a reference to the caller's own, so a successful lookup is kept for later
    // calls, while a failed one leaves it null and is tried again.
    if (adapter == nullptr)
        if (const QuarloMissionController* controller = QuarloMissionController::Instance())
            adapter = controller->GoodsGameAdapter;
    engine::Transform* parent = container.Get();
    if (adapter == nullptr || parent == nullptr)
        return;
    static const QuarloGoodsList none;
    const QuarloGoodsList& goods = challenge.GoodsList() ? *challenge.GoodsList() : none;
    adapter->PopulateGoods(goods, parent, nullptr, std::nullopt);
}
