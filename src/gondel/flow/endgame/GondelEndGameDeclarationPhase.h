#pragma once

#include <any>
#include <cstdint>

#include "engine/tasks/Task.h"
#include "gondel/flow/endgame/EndGameDeclarationPhase.h"
#include "goods/QuarloGoodsList.h"

// The Gondel declaration: hands the payout, the player's level and the
// goods won (after and before the bet table's multiplier, with the mission
// tokens of the match) to the Gondel end-game presenter, then awaits the
// framework's declaration. A level-up ("F2") disables the screen's buttons
// only while the level-up phase, which enables them again, is still to
// come in the end-game step's live list. Main thread only.
class GondelEndGameDeclarationPhase : public EndGameDeclarationPhase {
public:
    // The presenter's SkipRequested; completes at once.
    engine::Task<void> SkipPhase(std::any context) override;
    // Owned by the component.
    engine::Task<void> StartDeclarationPhase() override;
    // "F2"'s DidLevelUp; false without the record or its parsed data.
    bool DidUserLeveledUp() override;

    // The rewarded-video payout (postMultiplication) or the payout before
    // the multiplier, plus the match's awarded tokens at that multiplier.
    QuarloGoodsList GetAccumulatedGoodsList(bool postMultiplication);
    // The selected table's bet multiplier when postMultiplication, else 1.
    int32_t GetMultiplicationIndex(bool postMultiplication);

protected:
    bool LevelUpPhaseStillToCome() override;

private:
    engine::Task<void> DeclarationBody();
};
