#pragma once

#include <any>
#include <memory>

#include "cardgame/mvp/AbstractModel.h"
#include "cardgame/records/InGameBoostersData.h"

// The model of the in-game booster row: the booster list on show, replaced as
// a whole. Every change raises ModelChanged, on which the presenter redraws.
class PlayerInGameBoosterModel : public AbstractModel {
public:
    // Shared with the match record, so a balance the booster step writes
    // there is the one the row shows.
    std::shared_ptr<::InGameBoostersData> InGameBoostersData;

    // Takes the list of a "B4" record (a BoostersInGameStatusCommandDTO,
    // as the record or as a DTO) and raises ModelChanged; any other context
    // is ignored.
    void InitModel(const std::any& context) override;
    // Replaces the list and raises ModelChanged.
    void UpdateBoosterData(std::shared_ptr<::InGameBoostersData> data);
};
