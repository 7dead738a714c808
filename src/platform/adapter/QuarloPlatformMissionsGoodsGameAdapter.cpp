/*
 * Serves the goods requests of the missions module by passing them on: display and sprite lookups
 * go to QuarloAdapter, claims and exchanges to the goods controller. Claims and exchanges are
 * started with Forget, so the caller returns without waiting for them. For a claim, the callback
 * marks the end of the work, trails included.
 */
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/WhenAll.h"
#include "engine/ui/Canvas.h"
#include "goods/views/QuarloGoodsListView.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/common/ActionUtilities.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"

void QuarloPlatformMissionsGoodsGameAdapter::PopulateGoods(const QuarloGoodsList& goods,
                                                           engine::Transform* container,
                                                           GoodsPopulated callback,
                                                           std::optional<std::string> location) {
    QuarloAdapter::Instance().PopulateGoods(goods, container, std::move(callback),
                                            std::move(location));
}

void QuarloPlatformMissionsGoodsGameAdapter::OnGoodsClaimed(const QuarloGoodsList& goods,
                                                            engine::Transform* parent,
                                                            std::function<void()> callback,
                                                            bool playAnimation) {
    // The task takes the goods by value and the parent as a Ref, because it may still be running
    // when the caller's own arguments are gone.
    engine::Forget(OnGoodsClaimedTask(goods, engine::Ref<engine::Transform>(parent),
                                      std::move(callback), playAnimation),
                   "QuarloPlatformMissionsGoodsGameAdapter.OnGoodsClaimed");
}

std::optional<int32_t> QuarloPlatformMissionsGoodsGameAdapter::GetGoodTextSpriteIndex(
    const std::string& goodTypeCode) {
    return QuarloAdapter::Instance().GetGoodTextSpriteIndex(goodTypeCode);
}

void QuarloPlatformMissionsGoodsGameAdapter::ExchangeGoods(
    std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex, int32_t eventId,
    GoodsClaimAttempt /*onClaimAttempt*/) {
    // The missions module relies on no outcome of an exchange.
    engine::Forget(QO::C().Goods().ExchangeGoods(std::move(iZone), actionParamIndex, eventId,
                                                 nullptr, nullptr),
                   "QuarloPlatformMissionsGoodsGameAdapter.ExchangeGoods");
}

engine::Task<void> QuarloPlatformMissionsGoodsGameAdapter::OnGoodsClaimedTask(
    QuarloGoodsList goods, engine::Ref<engine::Transform> parent, std::function<void()> callback,
    bool playAnimation) {
    // The goods are added before any trail starts, so they count even when no animation plays.
    QO::C().Goods().AddGoods(&goods);
    // With playAnimation false or no parent, control goes straight to the callback.
    if (playAnimation && parent) {
        // Inactive canvases are searched too; if none is found, the views get a null target.
        auto* canvas =
            parent->GameObject().GetComponentInParent<engine::Canvas>(engine::IncludeInactive::Yes);
        engine::Transform* target = canvas ? &canvas->Transform() : nullptr;
        // The tasks are gathered first and awaited together, so the trails overlap instead of
        // queueing; with three views, the callback waits for three tasks.
        std::vector<engine::Task<void>> trails;
        for (QuarloGoodsListView* view :
             parent->GameObject().GetComponentsInChildren<QuarloGoodsListView>())
            trails.push_back(view->PlaySecondaryTrails(target, true));
        // Nothing after this await touches the parent, which may have been destroyed while the
        // trails played.
        co_await engine::WhenAll(trails);
    }
    ActionUtilities::SafeCall(callback);
}
