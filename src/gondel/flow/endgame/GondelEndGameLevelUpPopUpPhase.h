#pragma once

#include <any>
#include <functional>

#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/endgame/EndGameLevelUpPopUpPhase.h"

class EndMatchCommandDTO;
class GameDataProvider;
class GondelEndGamePresenter;

// The Gondel level-up phase: after the framework's claim and popup it fires
// in-app-message event "2", writes the "F2" level into the signed-in user
// (raising OnLevelUp), wakes the missions when the new level is the one
// that unlocks them and the battle pass when it is unlocked but not yet
// running, then waits for the screen's continue press (one pressed before
// the popup came counts once the popup's close has been followed through). When the last popup
// has closed it moves the trail by the level-up and match experience,
// refreshes the leaderboard for a bonus with coins, and runs the
// framework's popup-closed work. A return past the session time-out before
// or during its start ends it without level data and without waiting.
// Main thread only.
class GondelEndGameLevelUpPopUpPhase : public EndGameLevelUpPopUpPhase {
public:
    // World-scoped, class-wide: raised right after the new level was
    // written into the user model.
    static engine::Event<>& OnLevelUp();
    // Starts the game's battle pass; set by the game's root (which lives
    // above this target), unset outside it. Per world.
    static std::function<void()>& BattlePassInitializer();

    // Owned by the component; ends on the continue press.
    engine::Task<void> StartPhase(std::any context) override;
    // Whether "F2" says level-up and its bonus holds at least one good.
    bool CheckForLevelUpGoodsFromServer() override;
    // Starts the popup-closed work, not awaited.
    void PopupClosed() override;

    // The level data of the match record's "F2", then the two unlocks.
    void TryUpdateLevelData();
    // Writes the record's level, total and experience into the user model
    // and raises OnLevelUp; nothing without the record or its level data.
    static void TryUpdateLevelData(const EndMatchCommandDTO* endMatch);
    void CheckDailyMissionsUnlock();
    void CheckBattlePassUnlock();
    // The trail by the bonus's experience plus the phase payout's Exp.
    static engine::Task<void> TryUpdateTrail(GameDataProvider* gameDataProvider,
                                             GondelEndGamePresenter* presenter);
    // The leaderboard, told of coins, when the bonus holds a coins good
    // whose quantity is not 0. Not awaited.
    static void TryUpdateCoins(const EndMatchCommandDTO* endMatch,
                               GondelEndGamePresenter* presenter);

private:
    engine::Task<void> StartBody(std::any context);
    engine::Task<void> PopupClosedBody();

    // The popup-closed work (trail, buttons, prize) has started and not ended.
    bool m_popupWorkRunning = false;
};
