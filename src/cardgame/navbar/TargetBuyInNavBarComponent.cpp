/*
 * Fetches the table selected in the lobby at Init and writes its bet amount and target points into
 * whichever of the two texts are set.
 */
#include "cardgame/navbar/TargetBuyInNavBarComponent.h"

#include <string>

#include "cardgame/services/CoreManager.h"
#include "engine/ui/Text.h"
#include "lobby/model/LobbyModels.h"
#include "platform/common/FormatUtilsExtension.h"

void TargetBuyInNavBarComponent::Init(const std::any& /*context*/) {
    // The shared pointer keeps this model alive if the lobby's selection changes later;
    // SetComponentView goes on writing this table until Init runs again.
    _tableModel = GetTableData();
    SetComponentView();
}

void TargetBuyInNavBarComponent::SetComponentView() {
    if (!_tableModel)
        return;
    if (engine::Text* buyIn = _buyInText.Get())
        buyIn->SetText(FormatUtilsExtension::FormatAmount(_tableModel->BetAmount()));
    if (engine::Text* target = _targetText.Get())
        target->SetText(std::to_string(_tableModel->TargetPoints));
}

std::shared_ptr<LobbyTableModel> TargetBuyInNavBarComponent::GetTableData() {
    CoreManager* root = CoreManager::Instance();
    if (root == nullptr || !root->CoreTableController)
        return nullptr;
    return root->CoreTableController->SelectedTableModel;
}
