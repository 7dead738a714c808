/*
 * Specialises the popup's enter button for the lobby. Created picks a first currency icon from the
 * economy, and later redraws replace it with the icon of the buy-in's currency. A press is checked
 * for a table, reported, and passed to the base class, whose ButtonClicked calls back into the
 * EnterGame override here; that override opens the pre-game popup or falls back to the base's
 * direct start.
 */
#include "gondel/lobby/pregame/GondelLobbyPlayEnergyButtonView.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/root/GondelManager.h"
#include "goods/QuarloGood.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/UserStatsModel.h"

void GondelLobbyPlayEnergyButtonView::Created() {
    GondelPreGamePopupEnergyButtonView::Created();
    // ButtonClicked uses the provider without a null check, so it has to be made here, before a
    // press can arrive.
    _analyticsEventProvider = std::make_unique<LobbyAnalyticsEventProvider>();
    const GondelManager* root = GondelManager::Instance();
    const EconomyType economy =
        root != nullptr ? root->CurrentEconomyType() : EconomyType::EnergyEconomy;
    ShowEconomyIcon(economy, _energyIcon.Get(), _gemIcon.Get(), _coinIcon.Get());
}

bool GondelLobbyPlayEnergyButtonView::HavePreGamePopup() {
    GondelManager* root = GondelManager::Instance();
    return root != nullptr && root->PreGameController() != nullptr;
}

void GondelLobbyPlayEnergyButtonView::UpdateView() {
    // The override replaces the base's redraw completely, so the play text and the entry cost are
    // called for again here beside the level.
    UpdateLevelText();
    UpdatePlayText();
    UpdateEntryCostText();
}

void GondelLobbyPlayEnergyButtonView::UpdateLevelText() {
    engine::Text* text = _levelText.Get();
    if (text == nullptr)
        return;
    const QuarloPlatformUserModel* user = QO::M().User();
    const UserStatsModel* stats = user != nullptr ? user->Stats() : nullptr;
    // No statistics yet count as no games won.
    const int32_t gamesWon = stats != nullptr ? stats->TotalGamesWon : 0;
    // The level is the one being played, not the last one won: 0 games won reads "Level 1".
    text->SetText(TranslationOr(LEVEL, "Level") + " " + std::to_string(gamesWon + 1));
}

namespace {

// The economy whose icon stands for a buy-in of this currency; none for a
// good that is no entry currency.
std::optional<EconomyType> EconomyOfBuyIn(std::string_view typeCode) {
    if (typeCode == "C")
        return EconomyType::CoinsEconomy;
    if (typeCode == "G")
        return EconomyType::GemsEconomy;
    if (typeCode == "EG")
        return EconomyType::EnergyEconomy;
    if (typeCode == "CK")
        return EconomyType::CraftingTokenEconomy;
    return std::nullopt;
}

}  // namespace

void GondelLobbyPlayEnergyButtonView::UpdateEntryCostText() {
    // The base settles first whether the buy-in is shown and writes its amount; the icon is then
    // chosen even if the group is hidden.
    GondelPreGamePopupEnergyButtonView::UpdateEntryCostText();
    // The price shows the currency the match takes, which is the buy-in's
    // (the economy's icon stays when the buy-in is unknown).
    const QuarloGood* buyIn = CurrentBuyInGood();
    const std::optional<EconomyType> economy =
        buyIn != nullptr ? EconomyOfBuyIn(buyIn->TypeCode()) : std::nullopt;
    // A "CK" buy-in gives CraftingTokenEconomy, for which ShowEconomyIcon shows the energy icon.
    // An unlisted code leaves the icons as they are.
    if (economy)
        ShowEconomyIcon(*economy, _energyIcon.Get(), _gemIcon.Get(), _coinIcon.Get());
    // Comes last because the amount and the icon, both changed above, can alter the width the
    // layout has to fit.
    if (engine::RectTransform* layout = _buyInLayoutGroupRectTransform.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

void GondelLobbyPlayEnergyButtonView::ButtonClicked() {
    // Checked before the report, so a press without a table sends no analytics; the base repeats
    // the check for its own callers.
    if (!HasTableToPlay("GondelLobbyPlayEnergyButtonView"))
        return;
    _analyticsEventProvider->SendLobbyPlayButtonClickedAnalytics();
    GondelPreGamePopupEnergyButtonView::ButtonClicked();
}

void GondelLobbyPlayEnergyButtonView::EnterGame() {
    GondelManager* root = GondelManager::Instance();
    PreGameController* preGame = root != nullptr ? root->PreGameController() : nullptr;
    if (preGame == nullptr) {
        GondelPreGamePopupEnergyButtonView::EnterGame();
        return;
    }
    // The popup's task is not awaited, so the base's ButtonClicked goes on to its callback without
    // waiting for the popup to be created.
    engine::Forget(preGame->CreatePreGamePopup(_tableModel, false, -1),
                   "GondelLobbyPlayEnergyButtonView.CreatePreGamePopup");
}
