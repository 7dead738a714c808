/*
 * Plays a staggered series of flights and updates the bag once at the end. MoveBody first records
 * which goods are due, then starts the flights at fixed gaps, awaits the last one, hands the goods
 * over and closes the bag. Each flight runs its own exit animation and arrival effects through
 * CometBody. Bag and views can disappear during any wait, so they are looked up again after it.
 */
#include "gondel/flow/goods/InGameGoodsCometManager.h"

#include <chrono>
#include <utility>

#include "cardgame/views/GoodsInventoryView.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/flow/goods/InGameGoodViewContainer.h"
#include "goods/QuarloGoodsList.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

namespace {

engine::Task<bool> WaitSeconds(float seconds) {
    // The fields are in seconds and the delay in whole milliseconds, so 0.25 waits 250 ms.
    return engine::Delay(std::chrono::milliseconds(GeneralUtilities::ToMiliseconds(seconds)));
}

}  // namespace

engine::Task<void> InGameGoodsCometManager::MoveGoodsToBackpack(Views views) {
    return Run(&InGameGoodsCometManager::MoveBody, this, std::move(views));
}

engine::Task<void> InGameGoodsCometManager::MoveBody(Views views) {
    if (views.empty())
        co_return;
    // Taken before the flights: a view that arrived may be gone (its comet
    // destroys it) by the time the last one lands.
    const QuarloGoodsList goods = BagGoods(views);
    if (GoodsInventoryView* bag = _inventoryView.Get())
        bag->PlayOpenAnimation();
    // All but the last view start here without being awaited. With 3 views and a gap of 0.2 s they
    // leave at about 0, 0.2 and 0.4 s. Writing i + 1 < size avoids subtracting from an unsigned
    // size.
    for (std::size_t i = 0; i + 1 < views.size(); ++i) {
        engine::Forget(PlayComet(views[i]), "InGameGoodsCometManager.PlayComet");
        co_await WaitSeconds(_timeBetweenComets);
    }
    engine::Task<void> last = PlayComet(views.back());
    co_await last;
    // One update carries the goods of the whole group, made while the bag is still open.
    HandOver(goods);
    if (GoodsInventoryView* bag = _inventoryView.Get())
        bag->PlayCloseAnimation();
}

engine::Task<void> InGameGoodsCometManager::PlayComet(engine::Ref<InGameGoodViewContainer> view) {
    return Run(&InGameGoodsCometManager::CometBody, this, std::move(view));
}

engine::Task<void> InGameGoodsCometManager::CometBody(engine::Ref<InGameGoodViewContainer> view) {
    // A view that has gone produces no arrival effects, though MoveBody still waits its gap.
    if (!view)
        co_return;
    // Started before the flight and not awaited, so the exit delay counts from take-off and runs
    // alongside the movement.
    PlayOutAnimationInDelay(view);
    GoodsInventoryView* bag = _inventoryView.Get();
    // Without a bag the target is null, and the view's flight body returns before moving anything.
    engine::Ref<engine::Transform> end(bag != nullptr ? bag->CometEndRectTransform() : nullptr);
    engine::Task<void> flight = view->MoveToBackpack(end);
    co_await flight;
    // The bag may have been destroyed during the flight, so the pointer taken before the await
    // must not be used again.
    bag = _inventoryView.Get();
    if (bag == nullptr)
        co_return;
    bag->OnGoodsEnterInventory();
    if (!GeneralUtilities::IsEmptyOrWhiteSpace(_backpackGoodsReceiveClipName))
        if (QuarloAudioController* audio = QO::C().Audio())
            audio->PlaySound(_backpackGoodsReceiveClipName);
    bag->PlayPunchAnimation();
}

void InGameGoodsCometManager::PlayOutAnimationInDelay(engine::Ref<InGameGoodViewContainer> view) {
    engine::Forget(Run(&InGameGoodsCometManager::OutBody, this, std::move(view)),
                   "InGameGoodsCometManager.PlayOutAnimationInDelay");
}

engine::Task<void> InGameGoodsCometManager::OutBody(engine::Ref<InGameGoodViewContainer> view) {
    co_await WaitSeconds(_delayBeforeOutAnimation);
    // The view may have landed and been destroyed during the delay, so it is resolved only now.
    if (InGameGoodViewContainer* alive = view.Get())
        alive->PlayOutAnimation();
}

void InGameGoodsCometManager::HandleInventoryGoodsUpdate(const Views& views) {
    HandOver(BagGoods(views));
}

QuarloGoodsList InGameGoodsCometManager::BagGoods(const Views& views) {
    QuarloGoodsList goods;
    for (const auto& view : views)
        if (view && view->AddToBag() && view->GoodModel() != nullptr)
            goods.AddGood(view->GoodModel(), true);
    return goods;
}

void InGameGoodsCometManager::HandOver(const QuarloGoodsList& goods) {
    // A group holding only such views leaves the bag's goods untouched.
    if (goods.Goods.empty())
        return;
    if (GoodsInventoryView* bag = _inventoryView.Get())
        bag->UpdateGoods(&goods, false);
}
