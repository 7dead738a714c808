/*
 * Keeps the enterable tables sorted by multiplier and uses one index for three things: the
 * position in _availableTables, the stepper's step and the number stored under BetKey. InitPopup
 * builds the list, then ShowBetsBody makes one bet per table, picks the step and fills the stepper
 * before the base class shows the rest. Each later change of step stores the new index and points
 * the enter button at the matching table. The list's order must therefore not change while the
 * stepper is in use.
 */
#include "gondel/lobby/pregame/PreGamePopupWithBetsView.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/storage/Prefs.h"
#include "gondel/lobby/pregame/GondelPreGamePopupEnergyButtonView.h"
#include "gondel/lobby/pregame/PreGameBetsViewData.h"
#include "gondel/lobby/pregame/PreGamePopupBetsTransitionView.h"
#include "lobby/model/LobbyModels.h"
#include "lobby/model/LobbyTablesController.h"
#include "platform/audio/HapticPresetKind.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

// User 42 gets "42PreGameBetMultiplier", so players who share a device keep separate choices.
std::string UserKey(const char* suffix) {
    const QuarloPlatformUserModel* user = QO::M().User();
    return std::to_string(user != nullptr ? user->GetID() : 0) + suffix;
}

}  // namespace

std::string PreGamePopupWithBetsView::BetKey() {
    return UserKey(BET_KEY_SUFFIX);
}

std::string PreGamePopupWithBetsView::MaxOpenBetKey() {
    return UserKey(MAX_OPEN_BET_KEY_SUFFIX);
}

void PreGamePopupWithBetsView::InitPopup(bool variantTable) {
    // Cleared first, so that without a controller or a table list the popup ends up with no
    // tables, which ShowBetsBody handles, and not with those of an earlier call.
    _availableTables.clear();
    const LobbyTablesController* tables = LobbyTablesController::Instance();
    if (tables != nullptr) {
        if (auto available = tables->GetAllAvailableNonSpecialTables())
            _availableTables = std::move(*available);
    }
    // Ascending order puts the highest bet last, which the preselection of a new bet relies on.
    // The sort is stable, so tables with equal multipliers keep the controller's order.
    std::stable_sort(
        _availableTables.begin(), _availableTables.end(),
        [](const auto& a, const auto& b) { return a->BetMultiplier < b->BetMultiplier; });
    PreGamePopupView::InitPopup(variantTable);
}

engine::Task<void> PreGamePopupWithBetsView::ShowPopupData(PreGamePopupViewData viewData) {
    return Run(&PreGamePopupWithBetsView::ShowBetsBody, this, std::move(viewData));
}

engine::Task<void> PreGamePopupWithBetsView::ShowBetsBody(PreGamePopupViewData viewData) {
    if (_availableTables.empty()) {
        QuarloLogger::Error(NO_TABLES_LINE);
        // false because this is not a network failure, which decides the error popup shown.
        OnBadData(false);
        co_return;
    }
    std::vector<PreGameBetsViewData> bets;
    bets.reserve(_availableTables.size());
    for (const auto& table : _availableTables)
        bets.push_back({table->EnergyAmount(), table->BetMultiplier});
    // Worked out while viewData is still whole; it is moved into the base call below.
    const int32_t step = AssertCurrentBetIndex(
        static_cast<int32_t>(_availableTables.size()), viewData.IsFirstPreGamePopupCreation,
        viewData.ChosenBetFromServer, viewData.ChosenBetFromIMS);
    // The stepper must have its step before the base call, because that ends up in
    // UpdateButtonWithTable, which reads the step to choose the button's table.
    if (PreGamePopupBetsTransitionView* stepper = _preGamePopupBetsTransitionView.Get())
        stepper->Initialize(std::move(bets), step);
    auto base = PreGamePopupView::ShowPopupData(std::move(viewData));
    co_await base;
}

int32_t PreGamePopupWithBetsView::AssertCurrentBetIndex(int32_t availableTablesCount,
                                                        bool isFirstInitThisSession,
                                                        int32_t chosenBetFromServer,
                                                        int32_t chosenBetFromIms) {
    engine::KeyValueStore& store = engine::Prefs::Store();
    // With nothing stored, -1 is clamped to 0 below, the lowest bet. The highest count seen starts
    // at 1, so a player whose first popup has 3 tables starts at the last one, while one with a
    // single table has no new bet.
    int32_t index = store.GetInt(BetKey(), -1);
    const int32_t maxOpenBet = store.GetInt(MaxOpenBetKey(), 1);
    if (IsThereANewBetAvailable(availableTablesCount, maxOpenBet)) {
        // With 3 stored and 4 tables now, 4 is stored and the step becomes 3; the next popup sees
        // 4 again and keeps the player's own choice. The stored count never goes down here, so a
        // bet that closes and reopens is not new.
        store.SetInt(MaxOpenBetKey(), availableTablesCount);
        // Clamped below to the highest bet, the one just opened.
        index = availableTablesCount;
    }
    // Runs after the new-bet check, so a match here overrides it. A message's multiplier that no
    // table has leaves the index as it is; the server's proposal is not tried in its place.
    if (chosenBetFromIms != -1 || isFirstInitThisSession)
        TrySetCurrentBetIndexFromServer(
            chosenBetFromIms != -1 ? chosenBetFromIms : chosenBetFromServer, index);
    // A stored step of 5 with 3 tables becomes 2. The inner max keeps the upper bound at 0 or
    // more, since std::clamp is undefined when it lies below the lower one.
    index = std::clamp(index, 0, std::max(availableTablesCount - 1, 0));
    store.SetInt(BetKey(), index);
    return index;
}

void PreGamePopupWithBetsView::TrySetCurrentBetIndexFromServer(int32_t chosenBet,
                                                               int32_t& currentChosenIndex) {
    if (chosenBet <= 0)
        return;
    for (size_t i = 0; i < _availableTables.size(); ++i) {
        // Compares multipliers but yields a position: with tables of 1, 2 and 5, a chosenBet of 5
        // gives index 2.
        if (_availableTables[i]->BetMultiplier == chosenBet) {
            currentChosenIndex = static_cast<int32_t>(i);
            engine::Prefs::Store().SetInt(BetKey(), currentChosenIndex);
            return;
        }
    }
}

engine::Task<void> PreGamePopupWithBetsView::OpenPopupAnimation() {
    return Run(&PreGamePopupWithBetsView::OpenBetsBody, this);
}

engine::Task<void> PreGamePopupWithBetsView::OpenBetsBody() {
    if (std::optional<engine::Task<void>> loaded = LoadingEnded())
        co_await *loaded;
    auto base = PreGamePopupView::OpenPopupAnimation();
    co_await base;
}

void PreGamePopupWithBetsView::UpdateButtonWithTable(
    std::shared_ptr<LobbyTableModel> /*lobbyTableModel*/) {
    const PreGamePopupBetsTransitionView* stepper = _preGamePopupBetsTransitionView.Get();
    if (stepper == nullptr)
        return;
    const int32_t step = stepper->GetCurrentStep();
    // With a step outside the list the button is left as it was.
    if (step >= 0 && step < static_cast<int32_t>(_availableTables.size()))
        PreGamePopupView::UpdateButtonWithTable(_availableTables[static_cast<size_t>(step)]);
}

void PreGamePopupWithBetsView::AimButtonAtCurrentBet() {
    const PreGamePopupBetsTransitionView* stepper = _preGamePopupBetsTransitionView.Get();
    GondelPreGamePopupEnergyButtonView* button = enterGameButton.Get();
    if (stepper == nullptr || button == nullptr)
        return;
    const int32_t step = stepper->GetCurrentStep();
    // Swaps only the table; InitButton is not run again, so no new click callback is handed over.
    if (step >= 0 && step < static_cast<int32_t>(_availableTables.size()))
        button->ChangeButtonTableModel(_availableTables[static_cast<size_t>(step)]);
}

void PreGamePopupWithBetsView::ButtonEnterGameClicked() {
    // Played before the base call, which closes the popup; it sounds even for a click the base
    // ignores.
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(PLAY_BUTTON_SOUND);
    PreGamePopupView::ButtonEnterGameClicked();
}

void PreGamePopupWithBetsView::NextButtonClicked() {
    PreGamePopupBetsTransitionView* stepper = _preGamePopupBetsTransitionView.Get();
    const bool moved = stepper != nullptr && stepper->TryMoveToNextBet();
    // The haptic answers each press, even at the end of the row, where nothing moves and nothing
    // is saved.
    QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
    if (moved) {
        SaveCurrentBet();
        AimButtonAtCurrentBet();
    }
}

void PreGamePopupWithBetsView::PrevButtonClicked() {
    PreGamePopupBetsTransitionView* stepper = _preGamePopupBetsTransitionView.Get();
    const bool moved = stepper != nullptr && stepper->TryMoveToPrevBet();
    QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
    if (moved) {
        SaveCurrentBet();
        AimButtonAtCurrentBet();
    }
}

// A direct choice has no haptic here, and a click that leaves the step unchanged neither stores
// anything nor touches the button.
void PreGamePopupWithBetsView::OnPanelClicked(int32_t panelIndex) {
    PreGamePopupBetsTransitionView* stepper = _preGamePopupBetsTransitionView.Get();
    if (stepper != nullptr && stepper->TryMoveToSpecificBet(panelIndex)) {
        SaveCurrentBet();
        AimButtonAtCurrentBet();
    }
}

void PreGamePopupWithBetsView::SaveCurrentBet() {
    // Stores the step, 0 for the lowest bet, and not the multiplier the key's name suggests.
    if (const PreGamePopupBetsTransitionView* stepper = _preGamePopupBetsTransitionView.Get())
        engine::Prefs::Store().SetInt(BetKey(), stepper->GetCurrentStep());
}
