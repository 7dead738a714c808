#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class GoodsInventoryView;
class QuarloGoodsList;
class InGameGoodViewContainer;

// Sends a group of token counters into the bag: the bag opens, the views
// leave one after another _timeBetweenComets apart, the bag punches at each
// arrival, then takes the goods of the views meant for it and closes. On the
// bag object, beside the in-game goods handler. Main thread only.
class InGameGoodsCometManager : public engine::Component {
public:
    // Template fields; seconds.
    float _timeBetweenComets = 0;
    float _delayBeforeOutAnimation = 0;
    engine::Ref<GoodsInventoryView> _inventoryView;
    std::string _backpackGoodsReceiveClipName;

    using Views = std::vector<engine::Ref<InGameGoodViewContainer>>;

    // The flights of views in order; completes when the last has arrived and
    // the bag has its goods. Nothing for none. Owned by the component.
    engine::Task<void> MoveGoodsToBackpack(Views views);
    // One view's flight with its exit after the delay, and the bag's arrival
    // haptic, sound and punch. Owned by the component.
    engine::Task<void> PlayComet(engine::Ref<InGameGoodViewContainer> view);
    // The view's "Exit" after _delayBeforeOutAnimation; not awaited.
    void PlayOutAnimationInDelay(engine::Ref<InGameGoodViewContainer> view);
    // The goods of the views meant for the bag, stacked, into the bag.
    void HandleInventoryGoodsUpdate(const Views& views);

private:
    static QuarloGoodsList BagGoods(const Views& views);
    void HandOver(const QuarloGoodsList& goods);
    engine::Task<void> MoveBody(Views views);
    engine::Task<void> CometBody(engine::Ref<InGameGoodViewContainer> view);
    engine::Task<void> OutBody(engine::Ref<InGameGoodViewContainer> view);
};
