#include "gondel/lobby/pregame/GondelLobbyPlayEnergyButtonView.h"

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/root/GondelManager.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/UserStatsModel.h"

void GondelLobbyPlayEnergyButtonView::Created() {
    GondelPreGamePopupEnergyButtonView::Created();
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
    text->SetText(TranslationOr(LEVEL, "Level") + " " + std::to_string(gamesWon + 1));
}

void GondelLobbyPlayEnergyButtonView::UpdateEntryCostText() {
    GondelPreGamePopupEnergyButtonView::UpdateEntryCostText();
    if (engine::RectTransform* layout = _buyInLayoutGroupRectTransform.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*layout);
}

void GondelLobbyPlayEnergyButtonView::ButtonClicked() {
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
    engine::Forget(preGame->CreatePreGamePopup(_tableModel, false, -1),
                   "GondelLobbyPlayEnergyButtonView.CreatePreGamePopup");
}
