/*
 * Steps through the pre-game bets and keeps the buttons, sound, energy text and animator in line
 * with the current one. Initialize fits the bets to the panels and must come before the moves,
 * which depend on the limit it sets. Each change of step goes through SetCurrentStep, while the
 * animator is told separately by the calling method.
 */
#include "gondel/lobby/pregame/PreGamePopupBetsTransitionView.h"

#include <string>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/pregame/PregamePopupBetPanel.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

void PreGamePopupBetsTransitionView::Initialize(std::vector<PreGameBetsViewData> betsViewDataList,
                                                int32_t currentStep) {
    // Leaves the earlier bets and step as they were. Past this point at least one bet remains, so
    // the last index computed below is never negative.
    if (_pregamePopupBetPanels.empty() || betsViewDataList.empty()) {
        QuarloLogger::Error(
            "PreGamePopupBetsTransitionView - Can't initialize _pregamePopupBetPanels or "
            "betsViewDataListare null or empty");
        return;
    }
    _betsViewDataList = std::move(betsViewDataList);
    // Bets beyond the panels are dropped from the end: 5 bets on 3 panels keep the first 3.
    if (_betsViewDataList.size() > _pregamePopupBetPanels.size())
        _betsViewDataList.resize(_pregamePopupBetPanels.size());
    if (_betsViewDataList.size() < 2) {
        for (engine::Button* button : {_prevButton.Get(), _nextButton.Get()})
            if (button != nullptr)
                button->GameObject().SetActive(false);
    }
    // Holds the index of the last bet, not the number of bets: 3 bets give 2.
    _availableBetsCount = static_cast<int32_t>(_betsViewDataList.size()) - 1;
    for (size_t i = 0; i < _pregamePopupBetPanels.size(); ++i) {
        PregamePopupBetPanel* panel = _pregamePopupBetPanels[i].Get();
        if (panel == nullptr)
            continue;
        if (i < _betsViewDataList.size())
            panel->UpdateBottomText("x" + std::to_string(_betsViewDataList[i].BetMultiplier));
        else
            panel->LockPanel();
    }
    SetAnimatorInteger(BET_HASH_TRIGGER, currentStep);
    // Set when the view is filled; the moves below change only the other integer.
    SetAnimatorInteger(BET_ENTRY_HASH_TRIGGER, currentStep);
    SetCurrentStep(currentStep);
}

bool PreGamePopupBetsTransitionView::TryMoveToNextBet() {
    // With 3 bets the limit is 2, so step 1 moves to 2, while step 2 stays and gives false.
    if (_currentStep >= _availableBetsCount)
        return false;
    SetCurrentStep(_currentStep + 1);
    SetAnimatorInteger(BET_HASH_TRIGGER, _currentStep);
    return true;
}

bool PreGamePopupBetsTransitionView::TryMoveToPrevBet() {
    if (_currentStep <= 0)
        return false;
    SetCurrentStep(_currentStep - 1);
    SetAnimatorInteger(BET_HASH_TRIGGER, _currentStep);
    return true;
}

bool PreGamePopupBetsTransitionView::TryMoveToSpecificBet(int32_t panelIndex) {
    if (panelIndex < 0 || panelIndex > _availableBetsCount) {
        QuarloLogger::Info("Cant move to diff bet through panel, bad index");
        return false;
    }
    SetCurrentStep(panelIndex);
    SetAnimatorInteger(BET_HASH_TRIGGER, _currentStep);
    return true;
}

void PreGamePopupBetsTransitionView::SetCurrentStep(int32_t requestedStep) {
    // A step without a panel changes nothing: the buttons, sound and text keep their state.
    if (requestedStep < 0 || requestedStep >= static_cast<int32_t>(_pregamePopupBetPanels.size()))
        return;
    _currentStep = requestedStep;
    if (engine::Button* next = _nextButton.Get())
        next->SetInteractable(_currentStep != _availableBetsCount);
    if (engine::Button* prev = _prevButton.Get())
        prev->SetInteractable(_currentStep != 0);
    static constexpr const char* sounds[] = {BET_TIER1_SOUND, BET_TIER2_SOUND, BET_TIER3_SOUND};
    // Keeps the index inside the three sounds; step 3 and above are silent.
    if (_currentStep < 3)
        if (QuarloAudioController* audio = QO::C().Audio())
            audio->PlaySound(sounds[_currentStep]);
    if (engine::Text* energy = _energyText.Get()) {
        const size_t step = static_cast<size_t>(_currentStep);
        // A step that has a panel but no bet gets an empty text.
        energy->SetText(step < _betsViewDataList.size() ? FormatUtilsExtension::FormatAmount(
                                                              _betsViewDataList[step].EnergyAmount)
                                                        : std::string());
    }
}

void PreGamePopupBetsTransitionView::SetAnimatorInteger(const char* name, int32_t value) {
    if (engine::Animator* animator = _animator.Get())
        animator->SetInteger(name, value);
}
