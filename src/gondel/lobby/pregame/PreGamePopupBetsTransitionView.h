#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "gondel/lobby/pregame/PreGameBetsViewData.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine
class PregamePopupBetPanel;

// The bets popup's stepper: one panel per bet ("x1", "x2", ...; panels
// without a bet locked), previous and next buttons, the selected bet's energy
// cost, the animator's "Bet" and "BetEntry" integers and a sound for each of
// the first three steps. Bets beyond the last panel are dropped. Main thread
// only.
class PreGamePopupBetsTransitionView : public engine::Component {
public:
    static constexpr const char* BET_HASH_TRIGGER = "Bet";
    static constexpr const char* BET_ENTRY_HASH_TRIGGER = "BetEntry";
    static constexpr const char* BET_TIER1_SOUND = "Bet_X1_Selected";
    static constexpr const char* BET_TIER2_SOUND = "Bet_X2_Selected";
    static constexpr const char* BET_TIER3_SOUND = "Bet_X3_Selected";

    // Set in the template.
    std::vector<engine::Ref<PregamePopupBetPanel>> _pregamePopupBetPanels;
    engine::Ref<engine::Button> _prevButton;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Text> _energyText;

    // Needs panels and bets (else an Error line, nothing changed); fills the
    // panels and selects currentStep.
    void Initialize(std::vector<PreGameBetsViewData> betsViewDataList, int32_t currentStep);
    // Each returns whether the step changed.
    bool TryMoveToNextBet();
    bool TryMoveToPrevBet();
    bool TryMoveToSpecificBet(int32_t panelIndex);
    // A step below 0 or beyond the panels is ignored.
    void SetCurrentStep(int32_t requestedStep);
    int32_t GetCurrentStep() const { return _currentStep; }
    // The bets kept (after the drop of those beyond the panels).
    const std::vector<PreGameBetsViewData>& Bets() const { return _betsViewDataList; }

private:
    void SetAnimatorInteger(const char* name, int32_t value);

    int32_t _currentStep = 0;
    int32_t _availableBetsCount = 0;
    std::vector<PreGameBetsViewData> _betsViewDataList;
};
