/*
 * Connects the live root to the match through static function slots and runs the refresh that
 * follows a login. The functions placed in the slots hold no root: they look it up on each call
 * and answer empty, false or null when there is none. Created fills the slots once the base has
 * settled which root is live, and Destroyed clears hooks only for that root. The pre-game
 * controller is built on demand, so several of these lookups can be the call that creates it.
 */
#include "gondel/lobby/root/GondelManager.h"

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlepass/model/BattlePassModel.h"
#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"
#include "cardgame/matchmaking/MatchmakingStep.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/root/GondelDealCardsHooks.h"
#include "gondel/lobby/root/GondelLevelUpHooks.h"
#include "gondel/lobby/root/GondelMatchmakingHooks.h"
#include "gondel/lobby/root/GondelRoundHooks.h"
#include "gondel/lobby/root/GondelUserController.h"
#include "gondel/rules/messages/BattlePassEndGameCommandDTO.h"
#include "gondel/rules/phases/MomentumModel.h"
#include "goods/QuarloGoodsList.h"
#include "lobby/model/UserEndGameData.h"
#include "messaging/QuarloIMSModel.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/goods/QuarloGoodsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/QuarloUserController.h"

namespace {

// A failed statistics request is logged and swallowed here, so it cannot stop the step after the
// try block.
engine::Task<void> RefreshStatsAndLevels() {
    try {
        QuarloLogger::Info("Sending request to get user stats post login");
        if (QuarloUserController* users = QuarloUserController::Instance())
            (void)co_await users->GetUserStats();
    } catch (const std::exception& e) {
        QuarloLogger::ErrorFormat("Failed to retrieve user stats on post login, {0}",
                                  std::string(e.what()));
    }
    // Stands outside the try: the levels are set up after a successful request, after a failed one
    // and when there is no user controller.
    UniqueLevelController::Instance().Init();
}

// The live root's pre-game controller, asked anew each time; null without
// either.
PreGameController* LivePreGameController() {
    GondelManager* root = GondelManager::Instance();
    return root != nullptr ? root->PreGameController() : nullptr;
}

// The boosters the player chose before the match, handed to the find-game
// request once: asked of the live root each time, none without it.
std::vector<int32_t> TakeSelectedPreGameBoosters() {
    PreGameController* preGame = LivePreGameController();
    if (preGame == nullptr)
        return {};
    // The list is copied before the reset, so what the request receives does not depend on the
    // selection the controller holds afterwards.
    std::vector<int32_t> ids = preGame->GetSelectedBoostersId();
    preGame->ResetSelectedBoosters();
    return ids;
}

// Whether the live root has (or may now make) its pre-game controller.
bool LiveRootHasPreGameController() {
    // More than a query: the lookup goes through PreGameController(), which builds the controller
    // on this call if the player qualifies and logs a line if not.
    return LivePreGameController() != nullptr;
}

// The match's momentum flow refreshes the model the pre-game popup shows.
std::shared_ptr<MomentumModel> LivePreGameMomentumModel() {
    PreGameController* preGame = LivePreGameController();
    return preGame != nullptr ? preGame->MomentumModel() : nullptr;
}

}  // namespace

GondelManager::GondelManager() = default;
GondelManager::~GondelManager() = default;

GondelManager* GondelManager::Instance() {
    // The cast yields null both when no root is live and when the live root is of another type.
    return dynamic_cast<GondelManager*>(CoreManager::Instance());
}

void GondelManager::Created() {
    CoreManager::Created();
    // The base call above decides which root is live. A second root stops here, before it can
    // overwrite the slots or register for the login.
    if (CoreManager::Instance() != this)
        return;
    MatchmakingStep::SelectedPreGameBoosters() = &TakeSelectedPreGameBoosters;
    PlayerSuperCubeBoosterGameStep::HasPreGameController() = &LiveRootHasPreGameController;
    GondelMomentumFlow::PreGameMomentumModel() = &LivePreGameMomentumModel;
    GondelMatchmakingHooks::Install();
    // The lambda captures this, so the subscription is kept in a member and not left to outlive
    // the root.
    m_headingBackToLobby = SocketCommunicationService::OnHeadingBackToLobby().AddScoped(
        [this] { _didReturnToLobbyByMmDisconnect = true; });
    // With a user already signed in there may be no login left to wait for, so the refresh starts
    // at once.
    if (QO::M().User() != nullptr)
        RefreshAfterLogin();
    else
        m_onLogin.Register([this](const Response& response) { OnLoginCompleted(response); },
                           LOGIN_PRIORITY);
    GondelDealCardsHooks::Install();
    GondelRoundHooks::Install();
    GondelLevelUpHooks::Install();
}

void GondelManager::Destroyed() {
    // Each check compares against the live root, so a surplus root that is destroyed leaves the
    // live root's hooks in place. They run before the base's own teardown.
    if (CoreManager::Instance() == this)
        PlayerSuperCubeBoosterGameStep::HasPreGameController() = nullptr;
    if (CoreManager::Instance() == this)
        GondelMatchmakingHooks::Clear();
    if (CoreManager::Instance() == this)
        GondelDealCardsHooks::Clear();
    if (CoreManager::Instance() == this)
        GondelRoundHooks::Clear();
    if (CoreManager::Instance() == this)
        GondelLevelUpHooks::Clear();
    CoreManager::Destroyed();
}

void GondelManager::CreateControllers() {
    // The leading :: is needed: inside this class the bare name finds the accessor method of the
    // same name, not the type.
    CoreTableController = std::make_unique<::GondelTableController>();
    CoreUserController = std::make_unique<::GondelUserController>();
    _economyAbTesting = std::make_unique<GondelEconomyAbTesting>();
}

void GondelManager::OnAnotherRootExists() {
    // Runs on the newcomer, while Instance() answers the root that was there first; the refresh
    // therefore goes to that one.
    if (GondelManager* live = Instance())
        live->RefreshAfterLogin();
    CoreManager::OnAnotherRootExists();
}

void GondelManager::OnLoginCompleted(const Response& /*response*/) {
    // Removing the registration first makes it serve one login; a later refresh comes through
    // OnAnotherRootExists.
    m_onLogin.Remove();
    RefreshAfterLogin();
}

void GondelManager::RefreshAfterLogin() {
    engine::Forget(RefreshStatsAndLevels(), "GondelManager.OnLoginCompleted");
}

::GondelTableController* GondelManager::GondelTableController() const {
    // The unchecked cast holds because CreateControllers puts exactly this type in the base's
    // slot. Change both together; a null slot stays null.
    return static_cast<::GondelTableController*>(CoreTableController.get());
}

::GondelUserController* GondelManager::GondelUserController() const {
    return static_cast<::GondelUserController*>(CoreUserController.get());
}

::PreGameController* GondelManager::PreGameController() {
    // Once made, the controller is returned without asking again, so a banner or a raised minimum
    // level that comes later does not take it away.
    if (_preGameControllerInstance)
        return _preGameControllerInstance.get();
    const int64_t minLevel = QO::C().RemoteConfigProvider().GetLong(
        PREGAME_REMOTE_CONFIG_MIN_LEVEL_KEY, PREGAME_DEFAULT_MIN_LEVEL);
    const bool bannerFlag = QO::M().IMS().HasBanners(PREGAME_POPUP_BANNER_FLAG);
    const QuarloPlatformUserModel* user = QO::M().User();
    const int32_t level = user != nullptr ? user->GetLevel() : 0;
    // With the default minimum of 3, level 2 is refused and level 3 passes. The null test is
    // needed on its own: a missing user counts as level 0, which would pass a remote minimum of 0.
    if (user == nullptr || bannerFlag || level < minLevel) {
        QuarloLogger::Log(
            "{0} - failed a new PreGameController instance UserLevel-{1} remoteFlag={2} "
            "remotePreGameMinLevel={3}",
            LoggingLevel::Info, "GondelManager", level, bannerFlag ? "True" : "False", minLevel);
        return nullptr;
    }
    QuarloLogger::Info("GondelManager - Creating a new PreGameController instance");
    _preGameControllerInstance = std::make_unique<::PreGameController>(
        std::make_unique<QuarloRestClient>(QO::C().Env().GetServerHost(PREGAME_HOST_NAME)));
    return _preGameControllerInstance.get();
}

EconomyType GondelManager::CurrentEconomyType() const {
    // Before CreateControllers has run there is no reader, and the answer is the energy economy.
    return _economyAbTesting ? _economyAbTesting->CurrentEconomyType() : EconomyType::EnergyEconomy;
}

void GondelManager::AccumulateAwardedGoods(const QuarloGoodsList* goods, bool updateModel) {
    if (goods == nullptr)
        return;
    if (updateModel)
        QO::C().Goods().AddGoods(goods);
    UserEndGameData::AccumulateAwardedGoods(*goods);
}

void GondelManager::SetBattlePassEndGameData(std::shared_ptr<BattlePassEndGameCommandDTO> dto) {
    BattlePassModel::Instance().SetOldVaultBulk(false);
    _battlePassEndGameData = std::move(dto);
}

std::shared_ptr<BattlePassEndGameCommandDTO> GondelManager::GetBattlePassEndGameData() const {
    return _battlePassEndGameData;
}

void GondelManager::ResetBattlePassEndGameData() {
    // Gives up the root's share only; a caller that still holds the pointer from
    // GetBattlePassEndGameData keeps the record alive.
    _battlePassEndGameData.reset();
}
