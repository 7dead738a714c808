/*
 * Fills a row of booster slots from the controller's boosters model and later gathers the boosters
 * whose views are in a chosen state. InitBoostersPanel has to succeed first: it stores the raw
 * model pointer that the other methods read, and until then a goods refresh does nothing and a
 * save hands over an empty list. Slots and boosters are paired purely by index, for the full fill,
 * the refresh and the save alike.
 */
#include "gondel/lobby/pregame/PreGameBoosterPanelView.h"

#include <memory>
#include <set>
#include <typeinfo>

#include "gondel/lobby/pregame/PreGameBoosterModel.h"
#include "gondel/lobby/pregame/PreGameBoosterView.h"
#include "gondel/lobby/pregame/PreGameBoostersModel.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/root/GondelManager.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodBooster.h"
#include "platform/logging/QuarloLogger.h"

namespace {

PreGameController* Controller() {
    GondelManager* root = GondelManager::Instance();
    return root != nullptr ? root->PreGameController() : nullptr;
}

}  // namespace

void PreGameBoosterPanelView::InitBoostersPanel() {
    PreGameController* controller = Controller();
    if (controller == nullptr) {
        QuarloLogger::Error("Init boosters panel failed - PreGameBoostersModel in null");
        return;
    }
    _preGameBoostersModel = &controller->PreGameBoostersModel();
    for (size_t slot = 0; slot < boostersHolder.size(); ++slot)
        InitSlot(slot);
}

// An unbound slot is skipped, but a slot past the end of the model still gets InitBooster with
// null. With 3 boosters and 4 slots, slot 3 falls to the locked look.
void PreGameBoosterPanelView::InitSlot(size_t slot) {
    PreGameBoosterView* view = boostersHolder[slot].Get();
    if (view == nullptr)
        return;
    std::shared_ptr<PreGameBoosterModel> booster;
    if (_preGameBoostersModel != nullptr && slot < _preGameBoostersModel->Boosters().size())
        booster = _preGameBoostersModel->Boosters()[slot];
    view->InitBooster(std::move(booster));
}

void PreGameBoosterPanelView::InitBoostersPanelFromGoods(const QuarloGoodsList& addedGoods) {
    if (_preGameBoostersModel == nullptr)
        return;
    // A set, so a booster added twice refreshes its slot once.
    std::set<int32_t> ids;
    for (const auto& good : addedGoods.Goods) {
        if (good == nullptr)
            continue;
        // Exactly "BX", not the booster kinds built on it.
        const QuarloGood& held = *good;
        if (typeid(held) == typeid(GoodBooster))
            ids.insert(good->ID);
    }
    // Good id n is slot n - 1; an id naming no booster or no slot is left
    // alone rather than blanking a slot.
    const size_t boosters = _preGameBoostersModel->Boosters().size();
    // With 4 boosters and ids 2 and 9, only slot 1 is refreshed.
    for (size_t slot = 0; slot < boostersHolder.size() && slot < boosters; ++slot)
        if (ids.count(static_cast<int32_t>(slot) + 1) != 0)
            InitSlot(slot);
}

void PreGameBoosterPanelView::SaveSelectedBoosters() {
    PreGameBoostersModel::BoosterList chosen;
    if (_preGameBoostersModel != nullptr) {
        const auto& boosters = _preGameBoostersModel->Boosters();
        for (size_t i = 0; i < boosters.size() && i < boostersHolder.size(); ++i) {
            const PreGameBoosterView* view = boostersHolder[i].Get();
            if (view == nullptr)
                continue;
            const BoosterViewStatusType state = view->ViewStatusType();
            if (state == BoosterViewStatusType::Selected ||
                state == BoosterViewStatusType::LockedSelection ||
                state == BoosterViewStatusType::TimeLimited)
                chosen.push_back(boosters[i]);
        }
    }
    // Called even when nothing was chosen, so the controller also receives an empty list.
    if (PreGameController* controller = Controller())
        controller->SaveSelectedBoosters(std::move(chosen));
}
