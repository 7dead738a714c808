/*
 * Puts the mock configuration's table in place as the selected table, then starts loading the game
 * scene. The selection comes first, so that it is already set when the load begins. Outside
 * offline mode the object switches itself off when created.
 */
#include "gondel/presentation/VoskDemoLobby.h"

#include <memory>

#include "cardgame/mock/MockConfiguration.h"
#include "cardgame/services/CoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/AssetResolver.h"
#include "engine/net/OfflineMode.h"
#include "engine/tasks/Forget.h"
#include "lobby/model/LobbyModels.h"
#include "platform/scenes/QuarloSceneManager.h"

namespace {

// The mock table as a lobby table, for the match's find-game request.
void SelectMockTable() {
    // Without a core manager, its table controller or the configuration asset, the earlier
    // selection stays as it was and ButtonClick still loads the scene.
    CoreManager* root = CoreManager::Instance();
    if (root == nullptr || !root->CoreTableController)
        return;
    const auto configuration =
        engine::AssetResolver::Resolve<MockConfiguration>("MockConfiguration");
    if (!configuration)
        return;
    const TableMockWrapper& mock = configuration->TableMockWrapper;
    auto table = std::make_shared<LobbyTableModel>();
    table->TableId = mock.TableId;
    table->MinLevel = mock.MinLevel;
    table->TargetPoints = mock.TargetPoints;
    table->BuyIn = mock.buyIn;
    // Assigned last, so the controller receives a model whose fields are already filled in.
    root->CoreTableController->SelectedTableModel = std::move(table);
}

}  // namespace

void VoskDemoLobby::Created() {
    // Online the lobby's own tables lead into a match.
    if (!engine::OfflineMode::IsOn())
        GameObject().SetActive(false);
}

void VoskDemoLobby::ButtonClick() {
    SelectMockTable();
    engine::Forget(QuarloSceneManager::Instance().LoadSceneAsync("GameScene"),
                   "VoskDemoLobby::ButtonClick");
}
