#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PreGameBoosterView;
class PreGameBoostersModel;
class QuarloGoodsList;

// The pre-game popup's row of booster buttons: slot i shows booster i of the
// pre-game controller's boosters model (a slot past the list shows the
// locked look without a level); booster goods of id n refresh slot n - 1.
// When play is pressed it hands the chosen boosters to the controller.
// The popup calls it; the controller is the game root's. Main thread only.
class PreGameBoosterPanelView : public engine::Component {
public:
    // Set in the template, one per slot.
    std::vector<engine::Ref<PreGameBoosterView>> boostersHolder;

    // Fills every slot from the controller's boosters model. Without a
    // controller: an Error line, the panel left as it was.
    void InitBoostersPanel();
    // The chosen boosters (Selected, LockedSelection, TimeLimited), in slot
    // order, to the controller's SaveSelectedBoosters.
    void SaveSelectedBoosters();
    // Refreshes the slots of the added booster goods (exactly "BX"); an id
    // past the boosters list or the panel changes nothing.
    void InitBoostersPanelFromGoods(const QuarloGoodsList& addedGoods);

private:
    void InitSlot(size_t slot);

    PreGameBoostersModel* _preGameBoostersModel = nullptr;
};
