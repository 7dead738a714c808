/*
 * Keeps the first booster bar status of a match apart from the latest one and answers reads with
 * the latest, or with the first while no later one has come.
 */
#include "gondel/lobby/boosters/PlayerSuperCubeModel.h"

#include "cardgame/records/BoosterBarStatusCommandDTO.h"

void PlayerSuperCubeModel::InitModel(const std::any& context) {
    const auto* record = std::any_cast<std::shared_ptr<BoosterBarStatusCommandDTO>>(&context);
    if (record == nullptr || *record == nullptr || (*record)->BarStatusData == nullptr)
        return;
    // Statuses A, B and C leave First at A and Last at C; after A alone, Last is still null.
    if (FirstStatusBarCommandData == nullptr)
        FirstStatusBarCommandData = (*record)->BarStatusData;
    else
        LastStatusBarCommandData = (*record)->BarStatusData;
    AbstractModel::InitModel(context);
}

std::shared_ptr<DTO> PlayerSuperCubeModel::GetDTO() {
    return CurrentStatus();
}

std::shared_ptr<BoosterBarData> PlayerSuperCubeModel::CurrentStatus() const {
    return LastStatusBarCommandData != nullptr ? LastStatusBarCommandData
                                               : FirstStatusBarCommandData;
}
