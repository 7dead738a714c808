/*
 * Gives card placements one shared event, created on first use, so listeners can subscribe before
 * anything is raised; InvokeOnTableObjectPlacement passes its two arguments through unchanged.
 */
#include "cardgame/table/TableObjectPlacementController.h"

#include "engine/core/WorldScoped.h"

engine::Event<BaseCardPresenter*, bool>& TableObjectPlacementController::OnTableObjectPlacement() {
    return engine::WorldScoped<engine::Event<BaseCardPresenter*, bool>,
                               TableObjectPlacementController>::GetOrCreate();
}

void TableObjectPlacementController::InvokeOnTableObjectPlacement(BaseCardPresenter* cardPresenter,
                                                                  bool isClient) {
    OnTableObjectPlacement().Invoke(cardPresenter, isClient);
}
