#include "battlepass/QuarloBattlePassController.h"

#include <utility>

#include "battlepass/comms/BattlePassRestImpl.h"
#include "battlepass/comms/BattlePassSocketImpl.h"
#include "engine/core/WorldScoped.h"
#include "platform/remote/QuarloRemoteAssetManager.h"
#include "platform/rest/QuarloRestClient.h"

QuarloBattlePassController::QuarloBattlePassController(
    IGeneralGameAdapter* generalGameAdapter, IPopupGameAdapter* popupGameAdapter,
    IIMSGameAdapter* imsGameAdapter, ISoundsGameAdapter* soundsGameAdapter,
    IContentContainerGameAdapter* contentContainerGameAdapter, ICommsGameAdapter* commsGameAdapter,
    IGoodsGameAdapter* goodsGameAdapter, IQuarloHapticsController* hapticsController)
    : m_generalGameAdapter(generalGameAdapter),
      m_popupGameAdapter(popupGameAdapter),
      m_imsGameAdapter(imsGameAdapter),
      m_soundsGameAdapter(soundsGameAdapter),
      m_contentContainerGameAdapter(contentContainerGameAdapter),
      m_commsGameAdapter(commsGameAdapter),
      m_goodsGameAdapter(goodsGameAdapter),
      m_hapticsController(hapticsController),
      _remoteAssetManager(std::make_unique<QuarloRemoteAssetManager>()) {}

QuarloBattlePassController::~QuarloBattlePassController() = default;

QuarloBattlePassController* QuarloBattlePassController::Instance() {
    return engine::WorldScoped<QuarloBattlePassController>::Get();
}

void QuarloBattlePassController::Initialize(
    IGeneralGameAdapter* generalGameAdapter, IPopupGameAdapter* popupGameAdapter,
    IIMSGameAdapter* imsGameAdapter, ISoundsGameAdapter* soundsGameAdapter,
    IContentContainerGameAdapter* contentContainerGameAdapter, ICommsGameAdapter* commsGameAdapter,
    IGoodsGameAdapter* goodsGameAdapter, IQuarloHapticsController* hapticsController,
    bool useSocket, std::optional<std::string> battlePassHost,
    std::optional<std::string> loginHost) {
    engine::WorldScoped<QuarloBattlePassController>::Set(
        std::make_unique<QuarloBattlePassController>(
            generalGameAdapter, popupGameAdapter, imsGameAdapter, soundsGameAdapter,
            contentContainerGameAdapter, commsGameAdapter, goodsGameAdapter, hapticsController));
    // Instance is set before the comms: the REST comms read the login token
    // through it.
    Instance()->BuildComms(useSocket, std::move(battlePassHost), std::move(loginHost));
}

void QuarloBattlePassController::BuildComms(bool useSocket,
                                            std::optional<std::string> battlePassHost,
                                            std::optional<std::string> loginHost) {
    if (loginHost)
        restClient = std::make_unique<QuarloRestClient>(std::move(loginHost));
    if (useSocket)
        m_comms = std::make_unique<BattlePassSocketImpl>();
    else
        m_comms = std::make_unique<BattlePassRestImpl>(std::move(battlePassHost));
}

engine::Task<int32_t> QuarloBattlePassController::SendBattlePassGetActivePlansCommand() {
    co_return co_await m_comms->GetActivePlans();
}

engine::Task<void> QuarloBattlePassController::SendBattlePassGetUserPlanProgressCommand() {
    co_await m_comms->GetUserPlanProgress();
}
