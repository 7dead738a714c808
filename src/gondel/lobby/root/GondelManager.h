#pragma once

#include <cstdint>
#include <memory>

#include "cardgame/services/CoreManager.h"
#include "engine/events/Event.h"
#include "gondel/lobby/root/EconomyType.h"
#include "gondel/lobby/root/GondelEconomyAbTesting.h"
#include "platform/user/LoginActionRegistration.h"

class GondelTableController;
class GondelUserController;
class PreGameController;
class QuarloGoodsList;
class Response;
struct BattlePassEndGameCommandDTO;

// The game's persistent root: the framework's root (CoreManager, so both
// Instance() calls answer this object) with the game's table and user
// controllers, the economy reader, the pre-game controller (made lazily for
// players who may see the pre-game popup) and the battle-pass record of the
// last match. After each login it refreshes the player's statistics and the
// unique levels; a second root that wakes makes the live one refresh them
// again and is destroyed. It also answers the matchmaking step's questions
// for the pre-game boosters chosen before the match and, while it is the
// live root, for the table and user of the find-game request.
//
//   if (GondelManager* root = GondelManager::Instance())
//       if (PreGameController* preGame = root->PreGameController()) ...
//
// Main thread only.
class GondelManager : public CoreManager {
public:
    static constexpr const char* PREGAME_REMOTE_CONFIG_MIN_LEVEL_KEY = "PreGameMinLevel";
    static constexpr int64_t PREGAME_DEFAULT_MIN_LEVEL = 3;
    static constexpr const char* PREGAME_POPUP_BANNER_FLAG = "L999";
    static constexpr const char* PREGAME_HOST_NAME = "Game";
    static constexpr uint16_t LOGIN_PRIORITY = 100;

    GondelManager();
    ~GondelManager() override;

    // The live root; null before the first one woke.
    static GondelManager* Instance();

    ::GondelTableController* GondelTableController() const;
    ::GondelUserController* GondelUserController() const;

    // The controller once made; else made now when the player is signed in,
    // at least at the minimum level and no "L999" banner is held; else null
    // (and asked again at the next read).
    ::PreGameController* PreGameController();
    EconomyType CurrentEconomyType() const;
    // Null list: nothing. updateModel: the balances gain the goods first;
    // the lobby's store of goods won in matches always does.
    void AccumulateAwardedGoods(const QuarloGoodsList* goods, bool updateModel);
    // The battle-pass model records its vault as the old one first.
    void SetBattlePassEndGameData(std::shared_ptr<BattlePassEndGameCommandDTO> dto);
    std::shared_ptr<BattlePassEndGameCommandDTO> GetBattlePassEndGameData() const;
    void ResetBattlePassEndGameData();

    // Set when the socket service heads back to the lobby.
    bool _didReturnToLobbyByMmDisconnect = false;

protected:
    void Created() override;
    void Destroyed() override;
    void CreateControllers() override;
    void OnAnotherRootExists() override;

private:
    void OnLoginCompleted(const Response& response);
    // The statistics request, then the unique levels (steps 2 and 3).
    void RefreshAfterLogin();

    std::unique_ptr<GondelEconomyAbTesting> _economyAbTesting;
    std::unique_ptr<::PreGameController> _preGameControllerInstance;
    std::shared_ptr<BattlePassEndGameCommandDTO> _battlePassEndGameData;
    LoginActionRegistration m_onLogin;
    engine::ScopedSubscription m_headingBackToLobby;
};
