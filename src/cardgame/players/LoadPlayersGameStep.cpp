/*
 * Seats the players, then copies the signed-in user's balances from the game data to the platform
 * user. InitStep stores the provider and director that the other methods work with, so it has to
 * run before a start or reconnect. Both of those end by setting the balances, which needs the
 * client's seat to exist already.
 */
#include "cardgame/players/LoadPlayersGameStep.h"

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/players/Player.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"

void LoadPlayersGameStep::InitStep(IGameDataProvider* context) {
    _gameDataProvider = context;
    _playerDirector = context != nullptr ? context->PlayerDirector() : nullptr;
}

engine::Task<void> LoadPlayersGameStep::StartStep(IGameDataProvider* /*context*/) {
    return Run(&LoadPlayersGameStep::StartBody, this);
}

engine::Task<void> LoadPlayersGameStep::StartBody() {
    if (IsReconnecting())
        co_return;
    // Without a director the build is skipped but the signal is still completed, so whoever awaits
    // PlayersReady is not held up.
    if (_playerDirector != nullptr)
        co_await TaskUtils::DoTask(_playerDirector->SetupPlayers(_gameDataProvider),
                                   "_playerDirector.SetupPlayers", TaskType::General);
    SetClientBalance();
    _taskCompletionSource.TrySetResult();
}

engine::Task<void> LoadPlayersGameStep::Reconnect(std::shared_ptr<ReconnectCommandDTO> /*dto*/) {
    return Run(&LoadPlayersGameStep::ReconnectBody, this);
}

engine::Task<void> LoadPlayersGameStep::ReconnectBody() {
    if (_playerDirector != nullptr) {
        // This ends the life of the seats handed out earlier, so an IPlayer pointer taken before a
        // reconnect must be fetched again from the director.
        _playerDirector->DestroyPlayers();
        co_await TaskUtils::DoTask(_playerDirector->SetupPlayers(_gameDataProvider),
                                   "_playerDirector.SetupPlayers", TaskType::General);
    }
    SetClientBalance();
}

void LoadPlayersGameStep::DestroyImmediate(const std::any& /*context*/) {
    if (_playerDirector != nullptr)
        _playerDirector->DestroyPlayers();
}

// The signed-in user's own record: after the director's ordering it is the
// first, and the record at the index of the client's position may be another
// user's (or past the list's end).
const UserData* LoadPlayersGameStep::ClientUserData() const {
    const auto gameData = _gameDataProvider != nullptr ? _gameDataProvider->GameData() : nullptr;
    const std::optional<int64_t> clientId = Player::SignedInUserId();
    if (!gameData || !clientId)
        return nullptr;
    // With records for users 7 and 9 and user 9 signed in, the loop passes 7 and returns the
    // second record. The pointer leads into the provider's data, so use it at once and do not keep
    // it.
    for (const UserData& user : gameData->UsersData.Users)
        if (user.UserId == *clientId)
            return &user;
    return nullptr;
}

void LoadPlayersGameStep::SetClientBalance() {
    // The seat is only tested for existence; the amounts come from the record.
    if (_playerDirector == nullptr || _playerDirector->GetClientPlayer() == nullptr) {
        DebugLogUtils::Log("client player is null, cant update coins", LoggingLevel::Error);
        return;
    }
    const UserData* client = ClientUserData();
    QuarloPlatformUserModel* user = QO::M().User();
    // Both checks come before the first write, so a missing record leaves both balances unchanged.
    if (client == nullptr || user == nullptr) {
        DebugLogUtils::Log("client player user data is null, cant update coins",
                           LoggingLevel::Error);
        return;
    }
    user->SetBalance("C", client->Balance);
    user->SetBalance("G", client->GemBalance);
}
