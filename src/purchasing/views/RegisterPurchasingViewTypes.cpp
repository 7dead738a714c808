#include "purchasing/views/RegisterPurchasingViewTypes.h"

#include "engine/data/Types.h"
#include "purchasing/views/ZadadazuvBuyPageScroller.h"
#include "purchasing/views/ZadadazuvBuyPageView.h"

void RegisterPurchasingViewTypes(engine::Types& types) {
    RegisterBuyPageView<ZadadazuvBuyPageView>(types, "ZadadazuvBuyPageView");
    using Scroller = ZadadazuvBuyPageScroller;
    types.Component<Scroller>("ZadadazuvBuyPageScroller")
        .Field("_buyPageScrollRect", &Scroller::_buyPageScrollRect)
        .Field("_scrollTop", &Scroller::_scrollTop);
}
