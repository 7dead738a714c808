#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "gondel/lobby/pregame/PreGamePopupView.h"

class PreGamePopupBetsTransitionView;

// The pre-game popup with a bet choice: the regular tables the player may
// enter, by bet multiplier, one bet each; the stepper's step is the table
// the match starts at. The chosen step is stored per user
// ("{id}PreGameBetMultiplier"), and the number of bets last seen
// ("{id}PreGameMaxOpenBet") makes a newly opened bet preselected once. An
// in-app-message request for a multiplier wins on every popup, the server's
// proposal only on the first popup of the run. Its template uses external
// loading. Main thread only.
class PreGamePopupWithBetsView : public PreGamePopupView {
public:
    static constexpr const char* PLAY_BUTTON_SOUND = "PreGame_Play_Button";
    static constexpr const char* BET_KEY_SUFFIX = "PreGameBetMultiplier";
    static constexpr const char* MAX_OPEN_BET_KEY_SUFFIX = "PreGameMaxOpenBet";
    static constexpr const char* NO_TABLES_LINE =
        "PreGamePopupWithBetsView-Can't continue, no regular tables found";

    // Set in the template.
    engine::Ref<PreGamePopupBetsTransitionView> _preGamePopupBetsTransitionView;

    engine::Task<void> OpenPopupAnimation() override;
    void InitPopup(bool variantTable) override;
    // Without regular tables: an Error line and the popup closed as after
    // bad data (overlay hidden, error popup), since the player has nothing
    // to choose and the overlay would otherwise block the screen.
    engine::Task<void> ShowPopupData(PreGamePopupViewData preGamePopupViewData) override;
    // Uses the table of the stepper's step, not the argument.
    void UpdateButtonWithTable(std::shared_ptr<LobbyTableModel> lobbyTableModel) override;
    void ButtonEnterGameClicked() override;

    // Bound to the template's controls.
    void NextButtonClicked();
    void PrevButtonClicked();
    void OnPanelClicked(int32_t panelIndex);
    void SaveCurrentBet();

    // The keys of the signed-in user (id 0 without one).
    static std::string BetKey();
    static std::string MaxOpenBetKey();
    // The step to select (stored under the bet key), see the class comment.
    int32_t AssertCurrentBetIndex(int32_t availableTablesCount, bool isFirstInitThisSession,
                                  int32_t chosenBetFromServer, int32_t chosenBetFromIms);
    // The first available table with multiplier chosenBet sets
    // currentChosenIndex (and the bet key); a multiplier of 0 or less, or
    // one no table has, changes nothing.
    void TrySetCurrentBetIndexFromServer(int32_t chosenBet, int32_t& currentChosenIndex);
    static bool IsThereANewBetAvailable(int32_t availableTablesCount, int32_t maxOpenBet) {
        return maxOpenBet < availableTablesCount;
    }

    const std::vector<std::shared_ptr<LobbyTableModel>>& AvailableTables() const {
        return _availableTables;
    }

private:
    engine::Task<void> ShowBetsBody(PreGamePopupViewData preGamePopupViewData);
    engine::Task<void> OpenBetsBody();
    // The enter button plays the table of the stepper's step.
    void AimButtonAtCurrentBet();

    std::vector<std::shared_ptr<LobbyTableModel>> _availableTables;
};
