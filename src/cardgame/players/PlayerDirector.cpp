/*
 * Builds the seats of a match in a fixed order and passes match-wide operations on to them.
 * SetupPlayers sorts the users with the client first, then creates and initialises one seat at a
 * time; the other operations go through Players(), a fresh list of the seats still alive. Until
 * SetupPlayers has added seats, lookups return null and the loops do nothing.
 */
#include "cardgame/players/PlayerDirector.h"

#include <algorithm>
#include <memory>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

engine::Task<void> PlayerDirector::SetupPlayers(IGameDataProvider* gameDataProvider) {
    return Run(&PlayerDirector::SetupPlayersBody, this, gameDataProvider);
}

engine::Task<void> PlayerDirector::SetupPlayersBody(IGameDataProvider* gameDataProvider) {
    const std::shared_ptr<StartGameCommandDTO> gameData =
        gameDataProvider != nullptr ? gameDataProvider->GameData() : nullptr;
    if (!gameData) {
        DebugLogUtils::Log("gamedataprovider or GameData is null", LoggingLevel::Debug);
        co_return;
    }
    _gameDataProvider = gameDataProvider;
    std::vector<UserData>& users = gameData->UsersData.Users;
    if (users.empty()) {
        DebugLogUtils::Log("No Players found in game data", LoggingLevel::Error);
        co_return;
    }
    // InitPlayer treats index 0 as the client, so the build cannot go on unless the client was
    // found and moved to the front.
    if (!OrderUsersList(users))
        co_return;
    // This forgets earlier seats without destroying them; destroying is left to DestroyPlayers.
    _players.clear();
    // A copy: the record may be replaced while the seats are built.
    const std::vector<UserData> ordered = users;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        engine::GameObject* object = engine::Instantiate(_player, &Transform());
        Player* newPlayer = object != nullptr ? object->GetComponent<Player>() : nullptr;
        if (newPlayer == nullptr) {
            DebugLogUtils::Log("The seat template " + _player + " has no Player",
                               LoggingLevel::Error);
            co_return;
        }
        // The seat joins _players after its set-up has finished, so Players() does not list it
        // while its view is still loading.
        co_await TaskUtils::DoTask(
            newPlayer->InitPlayer(gameDataProvider, static_cast<int32_t>(i), ordered[i]),
            "newPlayer.InitPlayer", TaskType::Core);
        _players.emplace_back(newPlayer);
    }
}

bool PlayerDirector::OrderUsersList(std::vector<UserData>& usersData) {
    // With positions 0, 1, 2, 3 and the client at 2, the sort gives 0, 1, 2, 3 and the rotation
    // below gives 2, 0, 1, 3. The others stay in ascending order; the list is not turned round the
    // table to 2, 3, 0, 1.
    std::stable_sort(usersData.begin(), usersData.end(),
                     [](const UserData& a, const UserData& b) { return a.Position < b.Position; });
    const std::optional<int64_t> clientId = Player::SignedInUserId();
    const auto client = std::find_if(usersData.begin(), usersData.end(), [&](const UserData& user) {
        // Before the sign-in there is no id, so no user matches and the method returns false, with
        // the list already sorted.
        return clientId && user.UserId == *clientId;
    });
    if (client == usersData.end()) {
        DebugLogUtils::Log("No Client player found in players data", LoggingLevel::Error);
        return false;
    }
    // Rotating just the range up to and including the client moves it to the front and shifts the
    // users before it back by one.
    std::rotate(usersData.begin(), client, client + 1);
    return true;
}

engine::Task<void> PlayerDirector::ResetPlayersEndRound() {
    return Run(&PlayerDirector::ResetPlayersEndRoundBody, this);
}

engine::Task<void> PlayerDirector::ResetPlayersEndRoundBody() {
    for (IPlayer* player : Players()) {
        // Every seat is updated on each pass, so focusing this one also takes the focus from the
        // seat before it.
        SetFocusAnimationToPlayer(player);
        co_await TaskUtils::DoTask(player->ResetPlayer(), "player.ResetPlayer()", TaskType::Core);
    }
}

// The result is a snapshot of raw pointers: changes to _players do not disturb a loop over it, but
// a pointer is good just as long as its seat lives, so fetch the list anew rather than keep it.
std::vector<IPlayer*> PlayerDirector::Players() const {
    std::vector<IPlayer*> live;
    for (const auto& seat : _players)
        if (Player* player = seat.Get())
            live.push_back(player);
    return live;
}

void PlayerDirector::ReceiveTableObject(const Card& card, IPlayer* player) {
    // The framework's own Player throws std::logic_error here and in RevealPlayerDeck, so both
    // calls need a game seat that overrides them.
    if (player != nullptr)
        player->ReceiveTableObject(card);
}

IPlayer* PlayerDirector::GetPlayerByPosition(int32_t position) {
    for (IPlayer* player : Players())
        if (player->GetPosition() == position)
            return player;
    return nullptr;
}

IPlayer* PlayerDirector::GetClientPlayer() {
    for (IPlayer* player : Players())
        if (player->IsClient())
            return player;
    return nullptr;
}

int32_t PlayerDirector::GetNumberOfPlayers() {
    return static_cast<int32_t>(Players().size());
}

void PlayerDirector::DestroyPlayers() {
    for (IPlayer* player : Players())
        player->DestroyPlayer();
    _players.clear();
}

void PlayerDirector::TogglePlayerStats(bool isEnable) {
    for (IPlayer* player : Players())
        player->TogglePlayerStatsButton(isEnable);
}

void PlayerDirector::ShowPlayersObject(bool shouldShow) {
    for (IPlayer* player : Players())
        player->ShowPlayerObject(shouldShow, false);
}

void PlayerDirector::RevealPlayerDeck(bool immediate) {
    if (IPlayer* client = GetClientPlayer())
        client->RevealPlayerDeck(immediate, true, false);
}

void PlayerDirector::SetFocusAnimationToPlayer(IPlayer* focusPlayer) {
    // Seats are matched by position, not by pointer, and the null check comes first so that a null
    // focusPlayer is not dereferenced.
    for (IPlayer* player : Players())
        player->PlayPlayerFocusAnimation(focusPlayer != nullptr &&
                                         player->GetPosition() == focusPlayer->GetPosition());
}
