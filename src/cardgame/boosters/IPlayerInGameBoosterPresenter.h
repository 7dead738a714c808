#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cardgame/records/InGameBoostersData.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"

class HintController;
class IGameDataProvider;

// The in-game booster panel as the match framework drives it. The framework
// never links the game's booster room: the in-game booster step finds this
// interface on the panel object it instantiated and calls it; the game's
// panel presenter implements it. Main thread only.
class IPlayerInGameBoosterPresenter {
public:
    virtual ~IPlayerInGameBoosterPresenter() = default;

    // Keeps the match record (not owned) and shows its booster data when it
    // holds some.
    virtual void SetGameDataInMvp(IGameDataProvider* dataProvider) = 0;
    // New booster data for the panel; null is refused with an Info line.
    virtual void UpdateBoosterData(std::shared_ptr<InGameBoostersData> boostersData) = 0;
    // True: the booster buttons can be used; false: locked.
    virtual void SetButtonLockState(bool isButtonAvailable) = 0;
    // Goods were added to the player; the panel updates its stock counts.
    virtual void AddedInGameBoostersGoods(const QuarloGoodsList& goods) = 0;
    // Throws the booster card onto the table and plays it; cancellable.
    virtual engine::Task<void> PlayBoosterCard(std::string activatedBooster) = 0;
    // Cancels pending work and destroys the panel object.
    virtual void Clear() = 0;
    // Cancels pending work and rebuilds the panel from the data.
    virtual void Reconnect(std::shared_ptr<InGameBoostersData> inGameBoostersData) = 0;
    // Plays the hint animation of one booster; done at once without a view
    // or an id.
    virtual engine::Task<void> RunBoosterHintAnimation(std::string boosterID, int32_t times,
                                                       ::HintController* hintController,
                                                       engine::CancellationToken token) = 0;
};
