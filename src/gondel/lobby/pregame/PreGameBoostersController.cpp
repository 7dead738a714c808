/*
 * Holds two booster lists that can share the same objects: the model's current one and the
 * player's kept choice. Replacing the current list leaves the choice alone; a new save or
 * ResetUserSelectedBoosters changes which boosters are kept.
 */
#include "gondel/lobby/pregame/PreGameBoostersController.h"

#include <utility>

void PreGameBoostersController::SetBoosters(::PreGameBoostersModel::BoosterList list) {
    _preGameBoostersModel.SetBoosters(std::move(list));
}

void PreGameBoostersController::SaveSelectedBoosters(
    ::PreGameBoostersModel::BoosterList selectedBoosters) {
    _userSelectedBoosters = std::move(selectedBoosters);
}

std::vector<int32_t> PreGameBoostersController::GetUserSelectedBoostersId() const {
    std::vector<int32_t> ids;
    for (const auto& booster : _userSelectedBoosters)
        if (booster)
            ids.push_back(static_cast<int32_t>(booster->BoosterType()));
    return ids;
}

void PreGameBoostersController::ResetUserSelectedBoosters() {
    // The flags go first, since clearing the list drops the pointers needed to reach the boosters.
    for (const auto& booster : _userSelectedBoosters)
        if (booster)
            booster->ChangeBoosterLockedSelectionStatus(false);
    _userSelectedBoosters.clear();
}

bool PreGameBoostersController::CheckIfBoosterIsLockedSelected(int32_t boosterId) const {
    // Looks through the model's list, not the kept choice.
    for (const auto& booster : _preGameBoostersModel.Boosters())
        if (booster && static_cast<int32_t>(booster->BoosterType()) == boosterId &&
            booster->IsLockedSelected())
            return true;
    return false;
}

void PreGameBoostersController::UpdateDataFromGoods(const QuarloGoodsList& addedGoods) {
    _preGameBoostersModel.UpdateDataFromGoods(addedGoods);
}
