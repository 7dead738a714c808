/*
 * Draws an enter button from two sources: its table decides what a press starts, while the
 * unique-level controller's model supplies the cost and the background. Start subscribes to that
 * model and Destroyed unsubscribes, and in between a new model triggers a redraw. A press runs
 * through ButtonClicked to the virtual EnterGame, so a derived button can change what entering
 * means and keep the sound and the callback. The table may be given before or after Initialize,
 * and m_tableGiven records that it came from outside.
 */
#include "gondel/lobby/pregame/GondelPreGamePopupEnergyButtonView.h"

#include <string>
#include <utility>

#include "engine/tasks/Forget.h"
#include "engine/ui/Text.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/endgame/UniqueLevelModel.h"
#include "gondel/lobby/GondelGameBootController.h"
#include "lobby/model/LobbyModels.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

GondelPreGamePopupEnergyButtonView::GondelPreGamePopupEnergyButtonView()
    : _uniqueLevelLook("GondelPreGamePopupEnergyButtonView", true) {}

void GondelPreGamePopupEnergyButtonView::ShowEconomyIcon(EconomyType economy,
                                                         engine::GameObject* energyIcon,
                                                         engine::GameObject* gemIcon,
                                                         engine::GameObject* coinIcon) {
    const auto show = [](engine::GameObject* icon, bool shown) {
        if (icon != nullptr)
            icon->SetActive(shown);
    };
    // Two economies share the energy icon, so CraftingTokenEconomy gives energy on, gems off,
    // coins off.
    show(energyIcon,
         economy == EconomyType::EnergyEconomy || economy == EconomyType::CraftingTokenEconomy);
    show(gemIcon, economy == EconomyType::GemsEconomy);
    show(coinIcon, economy == EconomyType::CoinsEconomy);
}

void GondelPreGamePopupEnergyButtonView::Start() {
    LobbyPlayButtonBaseView::Start();
    // Held once: the redraw and the background follow every new model.
    UniqueLevelController::Instance().OnModelUpdated.Resubscribe(
        this, &GondelPreGamePopupEnergyButtonView::OnUniqueLevelModelUpdated);
    // A model may have arrived before this subscription, and its update would then be missed, so
    // the background is also tried once here unless it is already there.
    if (_showUniqueLevel && !_uniqueLevelLook.HasBackground())
        engine::Forget(Run(&GondelPreGamePopupEnergyButtonView::UpdateUniqueLevelLook, this),
                       "GondelPreGamePopupEnergyButtonView.UpdateUniqueLevelLook");
}

void GondelPreGamePopupEnergyButtonView::Destroyed() {
    // Pairs with the subscription in Start: the controller is reached through Instance and can
    // outlive the button, and must not call a destroyed one.
    UniqueLevelController::Instance().OnModelUpdated.Remove(
        this, &GondelPreGamePopupEnergyButtonView::OnUniqueLevelModelUpdated);
}

void GondelPreGamePopupEnergyButtonView::OnUniqueLevelModelUpdated() {
    // The level data usually comes after the button started: the cost it
    // could not show then is shown now.
    if (ShowEntryCost())
        UpdateView();
    if (_showUniqueLevel)
        engine::Forget(Run(&GondelPreGamePopupEnergyButtonView::UpdateUniqueLevelLook, this),
                       "GondelPreGamePopupEnergyButtonView.UpdateUniqueLevelLook");
}

engine::Task<void> GondelPreGamePopupEnergyButtonView::UpdateUniqueLevelLook() {
    co_await _uniqueLevelLook.Apply(_uniqueLevelBgHolder);
}

void GondelPreGamePopupEnergyButtonView::Initialize() {
    // The popup's answer can come in before this button's first frame: the
    // table it gave stays, instead of the highest one.
    std::shared_ptr<LobbyTableModel> given = m_tableGiven ? _tableModel : nullptr;
    // The base class sets its own _tableModel here, which is why the given one was saved above and
    // is put back below. With table A given and B chosen by the base, the button ends with A; with
    // none given it keeps B.
    LobbyPlayButtonBaseView::Initialize();
    if (given)
        _tableModel = std::move(given);
    // Virtual, so a derived button draws its own set of texts; it comes after the table is
    // settled.
    UpdateView();
}

void GondelPreGamePopupEnergyButtonView::UpdateView() {
    UpdatePlayText();
    UpdateEntryCostText();
}

void GondelPreGamePopupEnergyButtonView::UpdatePlayText() {
    if (engine::Text* text = _playText.Get())
        text->SetText(TranslationOr(PLAY, "Play"));
}

void GondelPreGamePopupEnergyButtonView::UpdateEntryCostText() {
    // Also virtual: the lobby button answers by whether a pre-game popup exists, not by the
    // _showEntryCost flag.
    if (!ShowEntryCost()) {
        HideBuyIn();
        QuarloLogger::Info("Entry cost is disabled");
        return;
    }
    if (UniqueLevelController::Instance().GetUniqueLevelModel() == nullptr) {
        // Not a fault: the level data is asked for after the lobby loads.
        HideBuyIn();
        return;
    }
    const QuarloGood* buyIn = CurrentBuyInGood();
    // A missing good counts as cost 0, so an empty buy-in list and a quantity of 0 take the same
    // path: hidden and logged as an error.
    const int64_t cost = buyIn != nullptr ? buyIn->Quantity : 0;
    if (cost <= 0) {
        HideBuyIn();
        QuarloLogger::Error(NO_ENTRY_COST_LINE);
        return;
    }
    // Turned on again because an earlier call may have hidden the group, for example before the
    // first model came.
    if (engine::GameObject* group = _energyObject.Get())
        group->SetActive(true);
    if (engine::Text* text = _entryCostText.Get())
        text->SetText(QuarloNumericFormattingExtensions::FormatAbbreviation(cost));
}

// The result is a plain pointer into the model, and the shared pointer held here ends with the
// call. Use it at once and do not keep it, since a new model can replace the one it belongs to.
const QuarloGood* GondelPreGamePopupEnergyButtonView::CurrentBuyInGood() {
    const std::shared_ptr<const UniqueLevelModel> model =
        UniqueLevelController::Instance().GetUniqueLevelModel();
    if (model == nullptr || model->BuyInQuarloGoodsList.Goods.empty())
        return nullptr;
    return model->BuyInQuarloGoodsList.Goods.front().get();
}

void GondelPreGamePopupEnergyButtonView::HideBuyIn() {
    if (engine::GameObject* group = _energyObject.Get())
        group->SetActive(false);
}

void GondelPreGamePopupEnergyButtonView::ButtonClicked() {
    if (!HasTableToPlay("GondelPreGamePopupEnergyButtonView"))
        return;
    PlayClickSoundEffect();
    // Runs the most derived EnterGame; the callback after it is called whatever that did, as
    // EnterGame returns no result.
    EnterGame();
    if (_onEnterGame)
        _onEnterGame();
}

void GondelPreGamePopupEnergyButtonView::EnterGame() {
    // EnterGame is public and can be called without ButtonClicked, so it checks for itself before
    // the table is dereferenced below.
    if (!HasTableToPlay("GondelPreGamePopupEnergyButtonView"))
        return;
    GondelGameBootController::Instance().StartGame(*_tableModel);
    QO::C().FirstSessionEventSendingManager().SendEvent(
        AnalyticsEvent(PLAY_BUTTON_CLICKED_EVENT, {"Development", "Game", "Play", "Bootstrapper"}),
        false);
}

void GondelPreGamePopupEnergyButtonView::InitButton(
    std::shared_ptr<LobbyTableModel> lobbyTableModel, std::function<void()> onEnterGame) {
    _tableModel = std::move(lobbyTableModel);
    // Giving null clears the flag, so a later Initialize keeps the base's own table instead of
    // restoring an empty one.
    m_tableGiven = _tableModel != nullptr;
    UpdateView();
    _onEnterGame = std::move(onEnterGame);
}

void GondelPreGamePopupEnergyButtonView::ChangeButtonTableModel(
    std::shared_ptr<LobbyTableModel> lobbyTableModel) {
    // No redraw is needed: the play text and the cost drawn here do not come from the table, the
    // cost being the unique level's. The callback from InitButton stays in place.
    _tableModel = std::move(lobbyTableModel);
    m_tableGiven = _tableModel != nullptr;
}
