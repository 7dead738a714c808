#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/records/MomentumState.h"
#include "gondel/rules/phases/MomentumModel.h"

// The pre-game flow's holder of the momentum (win-streak bonus) model: the
// pre-game controller makes one, fills it from each pre-game answer and
// hands its model to the momentum panel and the match's momentum steps,
// which may keep it (it is shared). Main thread only.
class MomentumController {
public:
    // A fresh, empty model.
    MomentumController();

    // Passes the five values to the model, which stores them and raises its
    // OnDataUpdated once.
    void InitModel(::MomentumState isMomentumActive, int32_t minLevel, int32_t winStreak,
                   int32_t winsThreshold, bool isFirstTime);

    // Never null.
    const std::shared_ptr<::MomentumModel>& MomentumModel() const { return m_momentumModel; }

private:
    std::shared_ptr<::MomentumModel> m_momentumModel;
    // The streak last shown; kept for the momentum panel, read by nothing yet.
    [[maybe_unused]] int32_t _lastSeenWinStreakValue = 0;
};
