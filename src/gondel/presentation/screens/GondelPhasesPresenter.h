#pragma once

#include <functional>
#include <memory>

#include "cardgame/mvp/AbstractPresenter.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/screens/GondelPhasesModel.h"
#include "gondel/presentation/screens/GondelPhasesView.h"

class IGameDataProvider;
class PhaseDataModel;
struct GondelReconnectCommandDTO;

// The phases indicator's presenter, on the root of the phases overlay. The
// phase step creates the overlay, calls Initialize, then CompletePhase for
// every completed phase (one at a time), Reconnect after a reconnect and
// Clear at the end of the game. Main thread only.
class GondelPhasesPresenter : public AbstractPresenter<GondelPhasesModel, GondelPhasesView> {
public:
    // Keeps the match record and draws the phase record of its start-game
    // data. Throws std::logic_error when that data is not the Gondel
    // start-game record.
    void Initialize(IGameDataProvider* gameDataProvider);
    // Draws the record (a celebration when a player has advanced) and ends
    // once the drawing has ended. onStarCometFinished (may be empty) runs
    // exactly once: when the star lands, or at the end when no star landed
    // (no celebration, a failed or dropped one, or the indicator destroyed
    // meanwhile). Never throws and is never cancelled.
    engine::Task<void> CompletePhase(std::shared_ptr<PhaseDataModel> phaseDataModel,
                                     std::function<void()> onStarCometFinished);
    // Redraws the rows from the record's phase record, without celebration.
    void Reconnect(const GondelReconnectCommandDTO& reconnectCommandDto);
    // Empties the view and destroys the whole indicator.
    void Clear();

protected:
    void InitModel() override;
    void UpdateViewOnModelChanged() override;

private:
    IGameDataProvider* _gameDataProvider = nullptr;
};
