#pragma once

#include <any>
#include <memory>

#include "cardgame/mvp/AbstractModel.h"
#include "cardgame/records/BoosterBarData.h"

// The booster bar's statuses of one match: the first "B1" is kept for the
// whole match, every later one replaces the last. The records are the match
// record's own objects, so a local change of the balance or the timed super
// cube by the views is seen by every reader. Main thread only.
class PlayerSuperCubeModel : public AbstractModel {
public:
    std::shared_ptr<BoosterBarData> FirstStatusBarCommandData;
    std::shared_ptr<BoosterBarData> LastStatusBarCommandData;
    // Set when the booster tutorial was requested; kept for the match.
    bool IsFTUERequested = false;

    // A BoosterBarStatusCommandDTO fills the first status, then the last one,
    // and raises ModelChanged; anything else (or a record without a status)
    // is ignored and raises nothing.
    void InitModel(const std::any& context) override;
    // The last status, else the first; null before the first.
    std::shared_ptr<DTO> GetDTO() override;
    // GetDTO as the bar's record.
    std::shared_ptr<BoosterBarData> CurrentStatus() const;
};
