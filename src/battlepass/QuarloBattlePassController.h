#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <functional>

#include "battlepass/comms/IBattlePassComm.h"
#include "battlepass/content/BattlePassContentContainer.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAny.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/ContentContainerFetch.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/remote/FetchResponse.h"

namespace engine {
class AudioClip;
class Bundle;
class Transform;
}  // namespace engine
class IQuarloPopupRef;
struct QuarloHapticPreset;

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
class BattlePassPurchasingHandler;
class QuarloGoodsList;
class QuarloPurchasingController;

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
// only while Instance is null); a second call replaces it. The controller
// registers its purchase handler with the purchasing controller of the
// time and removes it when it goes. The adapters are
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
    // token through Instance). Then raises in-app message event "44" on
    // every closing of the pass popup, and registers the pass's purchase
    // handler with the purchasing controller (a Warn line when there is
    // none: purchases then show as any other).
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

#if GONDEL_DEV_TOOLS
    // Development aid: closes the pass popup (with its callback), then asks
    // the server to reset the plan.
    engine::Task<void> SendTryRestorePlanCheat();
#endif

    // --- start-up ------------------------------------------------------------

    // Container, plan, any ended flow, skins, products and progress; true
    // when the plan and the progress are loaded. A call while a run is in
    // flight awaits that run and gets its result.
    engine::Task<bool> InitBattlePass();
    // True once the content container is held, fetching it (15 s) when not.
    engine::Task<bool> GetContentContainers();
    engine::Task<void> GetSkinBundles();
    engine::Task<void> GetLobbyPanelSkinBundle();
    engine::Task<void> GetPopupSkinBundle();
    // The bundle at bundlePath on the content host (anti-cache on); null
    // for an empty path.
    engine::Task<std::optional<FetchResponse>> GetAssetBundleFromPath(std::string bundlePath);

    // --- popups --------------------------------------------------------------

    // Shows an instance of `popupTemplate` through the host's overlay; null
    // when nothing was shown. controllerRef is the handle held for it now.
    engine::Task<IQuarloPopupRef*> OpenPopup(std::shared_ptr<engine::Template> popupTemplate,
                                             IQuarloPopupRef* controllerRef,
                                             QuarloPopupAddMode popupAddMode);
    engine::Task<void> OpenBattlePassPopup(QuarloPopupAddMode popupAddMode);
    engine::Task<void> OpenPassRewardsPopup(QuarloPopupAddMode popupAddMode);
    engine::Task<void> OpenPassEndedPopup(QuarloPopupAddMode popupAddMode);
    engine::Task<void> OpenHowToPlayPopup(QuarloPopupAddMode popupAddMode);
    engine::Task<void> OpenPassCompletedRewardPopup(QuarloPopupAddMode popupAddMode);
    engine::Task<void> OpenBankRewardsPopup(QuarloPopupAddMode popupAddMode);
    // Closes and clears the handle, then runs callback when invokeCallback.
    void ClosePopup(IQuarloPopupRef*& popupRef, bool invokeCallback,
                    std::function<void()> callback);
    // Stores the model's old values first, open or not.
    void CloseBattlePassPopup(bool invokeCallback);
    void CloseActivatePopup();
    // Quiet when the purchase-success popup is not open.
    void CloseThankYouPopup();
    void CloseRewardsPopup();
    void CloseHowToPlayPopup();
    // Runs no callback.
    void ClosePassEndedPopup();
    void ClosePassCompletedRewardPopup();
    void CloseBankRewardsPopup();

    // --- premium purchase ----------------------------------------------------

    // Nothing for a player who holds the premium tier. With an in-app
    // message zone at "PR1" runs its action over the current popup (whatever
    // the mode asked) and takes the last tier as the one being bought;
    // without one opens the activate popup in popupAddMode.
    engine::Task<void> OpenPassActivatePopup(QuarloPopupAddMode popupAddMode);
    // Buys the product at 1-based position orderId of the model's products;
    // nothing outside the list or for a product without id. LastPurchasedTier
    // becomes orderId when the store reports back, either way.
    void PurchasePassFromDefaultDeal(int32_t orderId);
    // False, opening nothing, when the container has no purchase-successful
    // popup.
    engine::Task<bool> OpenPurchaseSuccessfulPopup(QuarloPopupAddMode popupAddMode);
    engine::Task<void> OpenThankYouPopup(QuarloPopupAddMode popupAddMode);
    // Keeps the goods for the success screen and opens the purchase-
    // successful popup; when the plan has ended meanwhile, then runs the
    // ended flow and closes the pass popup with its callback.
    engine::Task<void> ClaimRewardsAfterPurchase(QuarloGoodsList purchaseGoodsList);

    // --- claims, haptics, sounds ---------------------------------------------

    // Claims one stage (1-based tier and stage), or runs the ended flow
    // when one is due.
    engine::Task<void> ClaimTierStepRewardRequested(int32_t tier, int32_t stage,
                                                    engine::Transform* parent,
                                                    std::function<void()> callback);
    void OnRewardCollected();
    void TryPlayHaptic(const QuarloHapticPreset& preset);
    void TryPlayClip(std::shared_ptr<engine::AudioClip> clip, bool loop);

    // --- ended flows ---------------------------------------------------------

    // True when a flow was due and has run (its popups may still be open).
    engine::Task<bool> TryStartPassEndedFlow();
    engine::Task<void> PassEndedFreemiumFlow();
    engine::Task<void> PassEndedPremiumFlow();
    void PopupClosedPostPremiumEndedFlow();
    // The timer panel reached zero: the current plan counts as ended.
    void OnBattlePassTimerEndedHandler();
    void UpdateModelAndSaveToStoredSettings();

    // Raised by nobody here; the pass popup unsubscribes from it.
    engine::Event<> PopupUpShown;

    // The comms BuildComms chose (null before).
    IBattlePassComm* Comms() const {
        return m_comms.get();
    }
    IPopupGameAdapter* PopupGameAdapter() const {
        return m_popupGameAdapter;
    }
    IGeneralGameAdapter* GeneralGameAdapter() const {
        return m_generalGameAdapter;
    }
    IContentContainerGameAdapter* ContentContainerGameAdapter() const {
        return m_contentContainerGameAdapter;
    }
    IIMSGameAdapter* ImsGameAdapter() const {
        return m_imsGameAdapter;
    }
    IGoodsGameAdapter* GoodsGameAdapter() const {
        return m_goodsGameAdapter;
    }
    ISoundsGameAdapter* SoundsGameAdapter() const {
        return m_soundsGameAdapter;
    }
    ICommsGameAdapter* CommsGameAdapter() const {
        return m_commsGameAdapter;
    }
    IQuarloHapticsController* HapticsController() const {
        return m_hapticsController;
    }
    // The content-host fetcher of the skin bundles.
    QuarloRemoteAssetManager& RemoteAssetManager() {
        return *_remoteAssetManager;
    }
    // The login host's client (null without a login host); nothing of the
    // battle pass sends through it.
    QuarloRestClient* RestClient() const {
        return restClient.get();
    }

    std::shared_ptr<const BattlePassContentContainer> ContentContainer;
    std::shared_ptr<engine::Bundle> LobbyPanelAssetBundle;
    std::shared_ptr<engine::Bundle> PopupAssetBundle;

    // The popups' handles (null while closed through the controller).
    IQuarloPopupRef* BattlePassPopupRef() const {
        return _battlePassPopupRef;
    }
    IQuarloPopupRef* PassEndedPopupRef() const {
        return _passEndedPopup;
    }
    IQuarloPopupRef* HowToPlayPopupRef() const {
        return _howToPlayEndedPopup;
    }
    IQuarloPopupRef* CompletedRewardsPopupRef() const {
        return _completedRewardsPopupRef;
    }
    IQuarloPopupRef* BankRewardsPopupRef() const {
        return _bankRewardsPopupRef;
    }
    IQuarloPopupRef* ActivatePopupRef() const {
        return _activatePopupRef;
    }
    IQuarloPopupRef* PurchaseSuccessfulPopupRef() const {
        return _purchaseSuccessfulPopupRef;
    }
    IQuarloPopupRef* ThankYouPopupRef() const {
        return _thankYouPopupRef;
    }
    // The handler registered with the purchasing controller, or null.
    BattlePassPurchasingHandler* PurchasingHandler() const {
        return m_purchasingHandler.get();
    }

private:
    void BuildComms(bool useSocket, std::optional<std::string> battlePassHost,
                    std::optional<std::string> loginHost);
    void RegisterPurchasingHandler();
    engine::Task<void> OpenActivatePopup(QuarloPopupAddMode popupAddMode);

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
    engine::ScopedSubscription m_popupClosedHook;
    // Registered with m_purchasingController, removed in the destructor while
    // that controller is still the purchasing singleton.
    std::unique_ptr<BattlePassPurchasingHandler> m_purchasingHandler;
    QuarloPurchasingController* m_purchasingController = nullptr;

    IQuarloPopupRef* _battlePassPopupRef = nullptr;
    IQuarloPopupRef* _rewardsPopupRef = nullptr;
    IQuarloPopupRef* _completedRewardsPopupRef = nullptr;
    IQuarloPopupRef* _bankRewardsPopupRef = nullptr;
    IQuarloPopupRef* _activatePopupRef = nullptr;
    IQuarloPopupRef* _purchaseSuccessfulPopupRef = nullptr;
    IQuarloPopupRef* _passEndedPopup = nullptr;
    IQuarloPopupRef* _howToPlayEndedPopup = nullptr;
    IQuarloPopupRef* _thankYouPopupRef = nullptr;
    // The liveness of each handle field's popup, by field: closing never
    // goes through a handle whose popup is gone.
    struct HeldPopup {
        IQuarloPopupRef* shown = nullptr;
        engine::Ref<IQuarloPopupRef> life;
    };
    std::unordered_map<IQuarloPopupRef* const*, HeldPopup> m_popupLives;

    // Sets a handle field to what was shown and keeps its liveness.
    void Hold(IQuarloPopupRef*& handle, IQuarloPopupRef* shown);
    // Whether the popup of a handle field was removed by the host on its own
    // (a popup shown over it with the others removed): the handle is then
    // dead and must not be used.
    bool IsGone(IQuarloPopupRef* const& handle) const;
    bool IsOpen(IQuarloPopupRef* const& handle) const {
        return handle != nullptr && !IsGone(handle);
    }

    engine::Task<bool> RunInitBattlePass();
    engine::Task<void> LoadSkinBundle(const std::string& path, std::string& lastLoadedPath,
                                      std::shared_ptr<engine::Bundle>& field);
    // The run of InitBattlePass in flight; its callers share its result.
    std::optional<engine::TaskCompletionSource<bool>> m_initRun;
    engine::SubscriptionId m_postPremiumHook;
    // The ended popups of a running premium flow are open: their payout is
    // not shown again.
    bool m_endedPopupsShowing = false;
    // The plan whose end the timer panel reported (id, end date).
    int32_t m_timerEndedPlanId = -1;
    int64_t m_timerEndedEndDate = 0;
};
