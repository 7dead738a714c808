#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battlepass/comms/IBattlePassComm.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

class ICommsGameAdapter;
class IContentContainerGameAdapter;
class IGeneralGameAdapter;
class IGoodsGameAdapter;
class IIMSGameAdapter;
class IPopupGameAdapter;
class IQuarloHapticsController;
class ISoundsGameAdapter;
class QuarloRemoteAssetManager;
class QuarloRestClient;

// The battle pass's entry point: made by Initialize with the host's
// adapters and the server hosts, it holds the comms every server call goes
// through, and views reach the feature through its Instance.
//
//   QuarloBattlePassController::Initialize(&adapter, &adapter, ..., &haptics,
//                                          false, javaHost, phpHost);
//   co_await QuarloBattlePassController::Instance()->SendBattlePassGetActivePlansCommand();
//
// One per world: null until Initialize, then kept until the world ends.
// Initialize does not look for an earlier instance (its callers call it
// only while Instance is null); a second call replaces it. The adapters are
// the host's and must outlive the controller. Main thread only.
class QuarloBattlePassController {
public:
    // The controller with the eight adapters; makes its content-host
    // fetcher and nothing else.
    QuarloBattlePassController(IGeneralGameAdapter* generalGameAdapter,
                               IPopupGameAdapter* popupGameAdapter, IIMSGameAdapter* imsGameAdapter,
                               ISoundsGameAdapter* soundsGameAdapter,
                               IContentContainerGameAdapter* contentContainerGameAdapter,
                               ICommsGameAdapter* commsGameAdapter,
                               IGoodsGameAdapter* goodsGameAdapter,
                               IQuarloHapticsController* hapticsController);
    ~QuarloBattlePassController();
    QuarloBattlePassController(const QuarloBattlePassController&) = delete;
    QuarloBattlePassController& operator=(const QuarloBattlePassController&) = delete;

    // The controller of the current world, or null before Initialize.
    static QuarloBattlePassController* Instance();

    // Makes the controller, sets Instance, then builds the comms: a REST
    // client of loginHost when one is given, and the socket comms when
    // useSocket, else the REST comms on battlePassHost (which read the login
    // token through Instance).
    static void Initialize(IGeneralGameAdapter* generalGameAdapter,
                           IPopupGameAdapter* popupGameAdapter, IIMSGameAdapter* imsGameAdapter,
                           ISoundsGameAdapter* soundsGameAdapter,
                           IContentContainerGameAdapter* contentContainerGameAdapter,
                           ICommsGameAdapter* commsGameAdapter, IGoodsGameAdapter* goodsGameAdapter,
                           IQuarloHapticsController* hapticsController, bool useSocket,
                           std::optional<std::string> battlePassHost,
                           std::optional<std::string> loginHost);

    // GetActivePlans of the comms, its result unchanged (0: a plan came).
    engine::Task<int32_t> SendBattlePassGetActivePlansCommand();
    // GetUserPlanProgress of the comms: the model is current when it ends.
    engine::Task<void> SendBattlePassGetUserPlanProgressCommand();

    // Raised by nobody here; the pass popup unsubscribes from it.
    engine::Event<> PopupUpShown;

    // The comms BuildComms chose (null before).
    IBattlePassComm* Comms() const { return m_comms.get(); }
    IPopupGameAdapter* PopupGameAdapter() const { return m_popupGameAdapter; }
    IGeneralGameAdapter* GeneralGameAdapter() const { return m_generalGameAdapter; }
    IContentContainerGameAdapter* ContentContainerGameAdapter() const {
        return m_contentContainerGameAdapter;
    }
    IIMSGameAdapter* ImsGameAdapter() const { return m_imsGameAdapter; }
    IGoodsGameAdapter* GoodsGameAdapter() const { return m_goodsGameAdapter; }
    ISoundsGameAdapter* SoundsGameAdapter() const { return m_soundsGameAdapter; }
    ICommsGameAdapter* CommsGameAdapter() const { return m_commsGameAdapter; }
    IQuarloHapticsController* HapticsController() const { return m_hapticsController; }
    // The content-host fetcher of the skin bundles.
    QuarloRemoteAssetManager& RemoteAssetManager() { return *_remoteAssetManager; }
    // The login host's client (null without a login host); nothing of the
    // battle pass sends through it.
    QuarloRestClient* RestClient() const { return restClient.get(); }

private:
    void BuildComms(bool useSocket, std::optional<std::string> battlePassHost,
                    std::optional<std::string> loginHost);

    IGeneralGameAdapter* m_generalGameAdapter;
    IPopupGameAdapter* m_popupGameAdapter;
    IIMSGameAdapter* m_imsGameAdapter;
    ISoundsGameAdapter* m_soundsGameAdapter;
    IContentContainerGameAdapter* m_contentContainerGameAdapter;
    ICommsGameAdapter* m_commsGameAdapter;
    IGoodsGameAdapter* m_goodsGameAdapter;
    IQuarloHapticsController* m_hapticsController;
    std::unique_ptr<QuarloRemoteAssetManager> _remoteAssetManager;
    std::unique_ptr<QuarloRestClient> restClient;
    std::unique_ptr<IBattlePassComm> m_comms;
};
