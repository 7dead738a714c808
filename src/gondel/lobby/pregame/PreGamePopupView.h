#pragma once

#include "engine/tasks/Task.h"
#include "gondel/lobby/pregame/PreGamePopupViewData.h"
#include "ui/PopupView.h"

class QuarloGoodsList;

// The pre-game popup as the pre-game controller drives it: InitPopup when
// it is made (its loading state), then ShowPopupData with the answer or
// OnBadData after a failed request; UpdatePopupByGoodsList when booster
// goods arrive while it is open. The popup's templates ("PreGamePopup",
// "PreGamePopupV2") carry a subclass that fills these in; here they do
// nothing. Main thread only.
class PreGamePopupView : public PopupView {
public:
    // variantTable: the variant-table look instead of the level title.
    virtual void InitPopup(bool variantTable);
    // Completes when the data is shown.
    virtual engine::Task<void> ShowPopupData(PreGamePopupViewData preGamePopupViewData);
    // The data request failed (by the network, or the server refused or
    // sent bad data).
    virtual void OnBadData(bool didFailBecauseOfNetworkError);
    // The booster panel's refresh of the slots of the added booster goods.
    virtual void UpdatePopupByGoodsList(const QuarloGoodsList& addedGoods);
};
