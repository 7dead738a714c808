#pragma once

#include "engine/tasks/Task.h"
#include "platform/contract/IGoodsGameAdapter.h"

// The goods adapter of the missions module: the platform adapter's goods
// operations, except that claimed goods are added to the balances and their
// trails played into the nearest canvas, and an exchange reports nothing
// back. Holds nothing; made by the lobby for each missions set-up.
class QuarloPlatformMissionsGoodsGameAdapter : public IGoodsGameAdapter {
public:
    // 1. QuarloAdapter's PopulateGoods.
    void PopulateGoods(const QuarloGoodsList& goods, engine::Transform* container,
                       GoodsPopulated callback, std::optional<std::string> location) override;
    // 2. Starts OnGoodsClaimedTask.
    void OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform* parent,
                        std::function<void()> callback, bool playAnimation) override;
    // 3. QuarloAdapter's GetGoodTextSpriteIndex.
    std::optional<int32_t> GetGoodTextSpriteIndex(const std::string& goodTypeCode) override;
    // 4. Starts the goods controller's exchange without callbacks.
    void ExchangeGoods(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                       int32_t eventId, GoodsClaimAttempt onClaimAttempt) override;

    // Adds the goods; with playAnimation and a parent, every goods list view
    // under the parent plays its trails into the parent's nearest canvas
    // (together, awaited); then callback.
    engine::Task<void> OnGoodsClaimedTask(QuarloGoodsList goods,
                                          engine::Ref<engine::Transform> parent,
                                          std::function<void()> callback, bool playAnimation);
};
