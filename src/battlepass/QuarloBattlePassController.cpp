/*
 * Runs the battle pass on the client: start-up, popups, purchases, reward claims and the flow
 * after a plan's end. Initialize sets the world's instance, then its comms, hook and purchase
 * handler; InitBattlePass loads the plan and progress into the shared BattlePassModel, which the
 * other methods read. Openers fetch the content container, instantiate a template and record the
 * popup in a handle through Hold; closers go through ClosePopup, which clears the handle and may
 * raise a model event. Such events drive later steps, for example the refresh after the last
 * payout popup. Many methods are coroutines, so shared state can change at each co_await.
 */
#include "battlepass/QuarloBattlePassController.h"

#include <utility>

#include "battlepass/BattlePassPurchasingHandler.h"
#include "battlepass/IBattlePassPopupView.h"
#include "battlepass/comms/BattlePassRestImpl.h"
#include "battlepass/comms/BattlePassSocketImpl.h"
#include "battlepass/model/BattlePassModel.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "platform/audio/IQuarloHapticsController.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/remote/QuarloRemoteAssetManager.h"
#include "platform/rest/QuarloRestClient.h"
#include "purchasing/QuarloPurchasingController.h"

// The adapters are kept as plain pointers and not owned, so they must outlive the controller. A
// host may leave some out: the general, popup, IMS, sounds, goods and haptics adapters are tested
// for null before use.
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

// The removal runs in the destructor's body, while the handler member is still alive. The stored
// purchasing pointer is compared with the current instance before it is used, so one that has been
// replaced or is gone is not called.
QuarloBattlePassController::~QuarloBattlePassController() {
    // A purchasing controller made since has never heard of the handler.
    if (m_purchasingHandler && QuarloPurchasingController::Instance() == m_purchasingController)
        m_purchasingController->RemoveVisualizationHandler(m_purchasingHandler.get());
}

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
    QuarloBattlePassController* controller = Instance();
    // The comms must exist before a command is sent, since the Send methods call m_comms without a
    // null test.
    controller->BuildComms(useSocket, std::move(battlePassHost), std::move(loginHost));
    // In-app message event "44" marks the closing of the pass popup.
    controller->m_popupClosedHook =
        BattlePassModel::Instance().OnPopupClosed.AddScoped([imsGameAdapter] {
            if (imsGameAdapter)
                imsGameAdapter->TriggerIMSEvent("44", false);
        });
    controller->RegisterPurchasingHandler();
}

// The purchasing controller has to exist by now. If it doesn't, the pass works on without its own
// purchase popups, and nothing here tries the registration again.
void QuarloBattlePassController::RegisterPurchasingHandler() {
    QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    if (purchasing == nullptr) {
        QuarloLogger::Warn(
            "No purchasing controller: the battle pass purchase handler is not registered");
        return;
    }
    // Remembered so that the destructor can tell whether the current purchasing controller is the
    // one that was given the handler.
    m_purchasingController = purchasing;
    m_purchasingHandler = std::make_unique<BattlePassPurchasingHandler>(*purchasing);
    // The purchasing controller gets a bare pointer; ownership stays in m_purchasingHandler.
    purchasing->AddVisualizationHandler(m_purchasingHandler.get());
}

void QuarloBattlePassController::BuildComms(bool useSocket,
                                            std::optional<std::string> battlePassHost,
                                            std::optional<std::string> loginHost) {
    // Without a login host restClient is left as it was.
    if (loginHost)
        restClient = std::make_unique<QuarloRestClient>(std::move(loginHost));
    // The socket comms take no host, so battlePassHost is used only for REST.
    if (useSocket)
        m_comms = std::make_unique<BattlePassSocketImpl>();
    else
        m_comms = std::make_unique<BattlePassRestImpl>(std::move(battlePassHost));
}

namespace {
// Passed to each fetch of the content container; a later call after a failed one gets the full 15
// seconds again.
constexpr float CONTENT_CONTAINER_TIMEOUT_SECONDS = 15.0f;
BattlePassModel& Model() {
    return BattlePassModel::Instance();
}
}  // namespace

engine::Task<int32_t> QuarloBattlePassController::SendBattlePassGetActivePlansCommand() {
    const int32_t result = co_await m_comms->GetActivePlans();
    // The timer panel's end holds only for the plan it ended: a new plan, or
    // the same one moved later, is open again.
    BattlePassModel& model = Model();
    // Tested after the reply has updated the model. If plan 7 was ended with EndDate 100, a reply
    // with plan 7 and 100 keeps the flag, while plan 8, or plan 7 with 200, clears it. An earlier
    // EndDate for the same plan keeps it too.
    if (model.ClientTimerEnded &&
        (model.PlanID() != m_timerEndedPlanId || model.EndDate > m_timerEndedEndDate))
        model.ClientTimerEnded = false;
    co_return result;
}

engine::Task<void> QuarloBattlePassController::SendBattlePassGetUserPlanProgressCommand() {
    co_await m_comms->GetUserPlanProgress();
}

#if GONDEL_DEV_TOOLS
engine::Task<void> QuarloBattlePassController::SendTryRestorePlanCheat() {
    CloseBattlePassPopup(true);
    co_await m_comms->TryResetPlanCheat();
}
#endif

// --- start-up ------------------------------------------------------------------

engine::Task<bool> QuarloBattlePassController::InitBattlePass() {
    // Both lobby callers start it: one run at a time, so that the ended
    // popups, the payout and the skin downloads happen once.
    if (m_initRun)
        co_return co_await m_initRun->Task();
    m_initRun.emplace();
    // A second handle on the same run, needed because the member is reset before the run is
    // completed. Callers already waiting on the member's task get their result through this one.
    engine::TaskCompletionSource<bool> run = *m_initRun;
    bool result = false;
    try {
        result = co_await RunInitBattlePass();
    } catch (...) {
        // Reset before the waiters are told, so that one of them calling InitBattlePass again
        // starts a new run instead of joining the failed one. The exception reaches both the
        // waiters and the first caller.
        m_initRun.reset();
        run.TrySetException(std::current_exception());
        throw;
    }
    // Same order as on failure: clear the member first, then wake the waiters.
    m_initRun.reset();
    run.TrySetResult(result);
    co_return result;
}

// The steps depend on each other: popups need the container, skins and products need the plan, and
// progress is asked for last. The answer is true only if the model is initialised at the end.
engine::Task<bool> QuarloBattlePassController::RunInitBattlePass() {
    if (!co_await GetContentContainers())
        co_return false;
    co_await SendBattlePassGetActivePlansCommand();
    BattlePassModel& model = Model();
    // Comes before the active plan check, so a payout left from an old plan is shown even when no
    // new plan is running.
    if (model.WereOldGoodsAutoClaimed())
        co_await TryStartPassEndedFlow();
    if (!model.HasActivePlan()) {
        QuarloLogger::Warn("Can't receive plan - InitBattlePass");
        co_return false;
    }
    co_await GetSkinBundles();
    for (const BattlePassProductModel& product : model.Products) {
        // A product needs both ids to be mapped for the purchaser; one lacking either is skipped
        // and the rest go on.
        if (product.ExternalProductID.empty() || product.ProductID.empty())
            continue;
        if (m_imsGameAdapter)
            m_imsGameAdapter->AddPackageIdToPurchaser(product.ProductID, product.ExternalProductID);
    }
    co_await SendBattlePassGetUserPlanProgressCommand();
    // Listeners of OnModelInitialized run only with a complete model, after the old lobby prefs
    // have been updated.
    if (model.IsInitialized()) {
        model.UpdateOldLobbyPrefs(false);
        model.OnModelInitialized.Invoke();
    }
    co_return model.IsInitialized();
}

// Keeps the container after the first success, so later calls return without a fetch. A failure
// leaves it empty and the next call tries again. Callers must check the answer before they read
// ContentContainer.
engine::Task<bool> QuarloBattlePassController::GetContentContainers() {
    if (ContentContainer)
        co_return true;
    ContentContainer = co_await FetchContentContainer<BattlePassContentContainer>(
        m_contentContainerGameAdapter, CONTENT_CONTAINER_TIMEOUT_SECONDS);
    if (!ContentContainer) {
        QuarloLogger::Error(
            "Unable to get SharedContentContainer. Make sure your IContentContainerGameAdapter "
            "implementation can provide it.");
        co_return false;
    }
    co_return true;
}

// One after the other: the popup skin is requested once the lobby panel's load has ended, whether
// or not that gave a bundle.
engine::Task<void> QuarloBattlePassController::GetSkinBundles() {
    co_await GetLobbyPanelSkinBundle();
    co_await GetPopupSkinBundle();
}

engine::Task<void> QuarloBattlePassController::GetLobbyPanelSkinBundle() {
    BattlePassModel& model = Model();
    co_await LoadSkinBundle(model.LobbyPanelBundlePath, model.LasedSavedLobbyPanelBundlePath,
                            LobbyPanelAssetBundle);
}

engine::Task<void> QuarloBattlePassController::GetPopupSkinBundle() {
    BattlePassModel& model = Model();
    co_await LoadSkinBundle(model.PopupBundlePath, model.LastSavedPopupBundlePath,
                            PopupAssetBundle);
}

// Shared by both skins. The last path and the field are references that are written after a wait,
// so they must belong to objects that outlive the load, such as the model and the controller.
engine::Task<void> QuarloBattlePassController::LoadSkinBundle(
    const std::string& path, std::string& lastLoadedPath, std::shared_ptr<engine::Bundle>& field) {
    // Copied because path refers into the model, which another reply may change during the wait.
    // The path recorded below is then the one that was really requested.
    const std::string wanted = path;
    if (!wanted.empty() && wanted == lastLoadedPath)
        co_return;
    // The old bundle is let go before the new one is requested. With an empty path the method
    // stops at that: GetAssetBundleFromPath answers nullopt and the field stays empty.
    if (field) {
        field->Unload(true);  // what the views took from it stays
        field.reset();
    }
    const std::optional<FetchResponse> response = co_await GetAssetBundleFromPath(wanted);
    // The path is recorded only together with a bundle, so a failed path does not count as loaded.
    if (response && response->AssetBundle()) {
        lastLoadedPath = wanted;
        field = response->AssetBundle();
    }
}

engine::Task<std::optional<FetchResponse>> QuarloBattlePassController::GetAssetBundleFromPath(
    std::string bundlePath) {
    // An empty path means there is no skin to load, so no request is made.
    if (bundlePath.empty())
        co_return std::nullopt;
    // Without a general adapter the host is nullopt, and the remote asset manager is called all
    // the same.
    std::optional<std::string> host =
        m_generalGameAdapter ? m_generalGameAdapter->GetCdnBasePath() : std::nullopt;
    co_return co_await _remoteAssetManager->LoadAssetBundle(std::move(bundlePath), true, {},
                                                            std::move(host));
}

// --- popups --------------------------------------------------------------------

engine::Task<IQuarloPopupRef*> QuarloBattlePassController::OpenPopup(
    std::shared_ptr<engine::Template> popupTemplate, IQuarloPopupRef* controllerRef,
    QuarloPopupAddMode popupAddMode) {
    if (!co_await GetContentContainers())
        co_return nullptr;
    // Only logged. The new popup is still built, and the caller's Hold then puts it in the handle
    // in place of the old one.
    if (controllerRef != nullptr)
        QuarloLogger::Error(
            "Battle pass popup template reference is not null: the popup is "
            "already open, showing another instance");
    if (!popupTemplate) {
        QuarloLogger::Error("popup reference is null");
        co_return nullptr;
    }
    if (m_popupGameAdapter == nullptr)
        co_return nullptr;
    // From here the content must end up either in the popup shown or destroyed below. The checks
    // that can fail without it come first for that reason.
    engine::GameObject* content = popupTemplate->Instantiate(nullptr);
    if (content == nullptr)
        co_return nullptr;
    IQuarloPopupRef* shown = m_popupGameAdapter->ShowOverlay("", true, content, popupAddMode,
                                                             std::nullopt, std::nullopt);
    // A host that wraps a copy of the content leaves the instance built here
    // to us: left alone it would stay in the scene for good.
    if (shown == nullptr || shown->Content() != content)
        engine::Destroy(content);
    co_return shown;
}

// Lives are keyed by the address of the handle, not by the popup, so callers must pass the member
// itself: a local copy would create an entry that IsGone and ClosePopup never find. A null popup
// clears the handle and drops its entry.
void QuarloBattlePassController::Hold(IQuarloPopupRef*& handle, IQuarloPopupRef* shown) {
    handle = shown;
    if (shown != nullptr)
        m_popupLives[&handle] = {shown, engine::Ref<IQuarloPopupRef>(shown)};
    else
        m_popupLives.erase(&handle);
}

// True only for a popup recorded by Hold that has since been destroyed. The stored pointer must
// equal the handle, so an entry left from an earlier popup says nothing about the present one.
bool QuarloBattlePassController::IsGone(IQuarloPopupRef* const& handle) const {
    const auto held = m_popupLives.find(&handle);
    // A handle set otherwise, or one that is no scene object, has no life to
    // read: taken as open.
    return held != m_popupLives.end() && held->second.shown == handle &&
           held->second.life.Life() != nullptr && !held->second.life;
}

// Writes one opener for each popup. The template is read after the container has arrived, since
// ContentContainer may be empty before. If the container can't be had, the handle is left alone;
// if the popup can't be shown, Hold sets it to null.
#define GONDEL_BP_OPENER(Name, Getter, Handle)                                             \
    engine::Task<void> QuarloBattlePassController::Name(QuarloPopupAddMode popupAddMode) { \
        std::shared_ptr<engine::Template> popupTemplate;                                   \
        if (co_await GetContentContainers())                                               \
            popupTemplate = ContentContainer->Getter();                                    \
        else                                                                               \
            co_return;                                                                     \
        IQuarloPopupRef* shown =                                                           \
            co_await OpenPopup(std::move(popupTemplate), Handle, popupAddMode);            \
        Hold(Handle, shown);                                                               \
    }

GONDEL_BP_OPENER(OpenPassRewardsPopup, PostPurchaseRewardsPopup, _rewardsPopupRef)
GONDEL_BP_OPENER(OpenPassEndedPopup, PassPlanEndedPopup, _passEndedPopup)
GONDEL_BP_OPENER(OpenHowToPlayPopup, HowToPlayPopup, _howToPlayEndedPopup)
GONDEL_BP_OPENER(OpenPassCompletedRewardPopup, PassEndedRewardPopup, _completedRewardsPopupRef)
GONDEL_BP_OPENER(OpenBankRewardsPopup, BonusBankRewardPopup, _bankRewardsPopupRef)
GONDEL_BP_OPENER(OpenActivatePopup, PurchaseActivatePopup, _activatePopupRef)
GONDEL_BP_OPENER(OpenThankYouPopup, ThankYouPopup, _thankYouPopupRef)
#undef GONDEL_BP_OPENER

engine::Task<void> QuarloBattlePassController::OpenBattlePassPopup(
    QuarloPopupAddMode popupAddMode) {
    BattlePassModel& model = Model();
    if (!co_await GetContentContainers()) {
        QuarloLogger::Error("Battle Pass content container could not be loaded.");
        co_return;
    }
    // The popup's view is given the model right after it is shown, so an uninitialised model must
    // stop here.
    if (!model.IsInitialized()) {
        QuarloLogger::Error("Can't open popup, model is not initialized");
        co_return;
    }
    // True means the plan is over and the ended popups take the place of the main one.
    if (co_await TryStartPassEndedFlow())
        co_return;
    IQuarloPopupRef* shown =
        co_await OpenPopup(ContentContainer->MainPopup(), _battlePassPopupRef, popupAddMode);
    Hold(_battlePassPopupRef, shown);
    if (_battlePassPopupRef == nullptr)
        co_return;
    // The view is looked up in the popup's own content, not in the instance OpenPopup built,
    // because a host may show a copy and the first instance is then destroyed.
    if (engine::GameObject* content = _battlePassPopupRef->Content())
        if (auto* view = content->GetComponent<IBattlePassPopupView>())
            view->SetModel();
}

// Shared by the closers. An empty handle gives a warning and no callback, so closing twice raises
// the event once.
void QuarloBattlePassController::ClosePopup(IQuarloPopupRef*& popupRef, bool invokeCallback,
                                            std::function<void()> callback) {
    if (popupRef == nullptr) {
        QuarloLogger::Warn("Trying to close a battle pass popup when ref is null");
        return;
    }
    IQuarloPopupRef* closing = popupRef;
    // Asked while the handle is still set, because IsGone compares it with the recorded pointer.
    // After the next line the answer would be false for a destroyed popup, and Close would be
    // called on it.
    const bool gone = IsGone(popupRef);
    // Cleared before Close and the callback, so that code run by either sees the popup as closed.
    // PopupClosedPostPremiumEndedFlow depends on this when it tests the handles.
    popupRef = nullptr;
    m_popupLives.erase(&popupRef);
    if (!gone)
        closing->Close();
    // Runs for a popup that was already gone as well, so flows waiting for the close still go on.
    if (callback && invokeCallback)
        callback();
}

namespace {
// Builds the callback of the smaller popups. It looks the model up when it runs and holds nothing
// of the controller.
std::function<void()> RaiseMinorPopupClosed() {
    return [] { Model().OnMinorPopupClosed.Invoke(); };
}
}  // namespace

void QuarloBattlePassController::CloseBattlePassPopup(bool invokeCallback) {
    // Saved before ClosePopup tests the handle, so the save happens even if no pass popup is open.
    UpdateModelAndSaveToStoredSettings();
    ClosePopup(_battlePassPopupRef, invokeCallback, [] { Model().OnPopupClosed.Invoke(); });
}

void QuarloBattlePassController::CloseActivatePopup() {
    ClosePopup(_activatePopupRef, true, RaiseMinorPopupClosed());
}

void QuarloBattlePassController::CloseThankYouPopup() {
    if (_purchaseSuccessfulPopupRef == nullptr)
        return;
    ClosePopup(_purchaseSuccessfulPopupRef, true, RaiseMinorPopupClosed());
}

void QuarloBattlePassController::CloseRewardsPopup() {
    ClosePopup(_rewardsPopupRef, true, RaiseMinorPopupClosed());
}

void QuarloBattlePassController::CloseHowToPlayPopup() {
    ClosePopup(_howToPlayEndedPopup, true, RaiseMinorPopupClosed());
}

void QuarloBattlePassController::ClosePassEndedPopup() {
    // Raises no OnMinorPopupClosed, so closing this popup does not trigger the check that follows
    // the premium payout.
    ClosePopup(_passEndedPopup, false, {});
}

void QuarloBattlePassController::ClosePassCompletedRewardPopup() {
    ClosePopup(_completedRewardsPopupRef, true, RaiseMinorPopupClosed());
}

void QuarloBattlePassController::CloseBankRewardsPopup() {
    ClosePopup(_bankRewardsPopupRef, true, RaiseMinorPopupClosed());
}

// --- premium purchase --------------------------------------------------------------

engine::Task<void> QuarloBattlePassController::OpenPassActivatePopup(
    QuarloPopupAddMode popupAddMode) {
    BattlePassModel& model = Model();
    // A player who already has tier 2 has nothing to activate, so neither the offer nor the popup
    // opens.
    if (model.IsTierEligible(2))
        co_return;
    std::shared_ptr<IMSInteractionZone> zone =
        m_imsGameAdapter ? m_imsGameAdapter->GetBannerByLocationAndIndex(
                               BattlePassModel::PURCHASE_POPUP_LOCATION, 0)
                         : nullptr;
    // No banner at the purchase location, or no IMS adapter: the pass falls back to its own
    // activate popup.
    if (zone == nullptr) {
        model.StartedAttemptingPurchase = true;
        auto open = OpenActivatePopup(popupAddMode);
        co_await open;
        co_return;
    }
    // The offer is a popup over the pass popup, whoever asked for it.
    m_imsGameAdapter->ExecuteActionByLocation(BattlePassModel::PURCHASE_POPUP_LOCATION,
                                              QuarloPopupAddMode::ShowImmediatelyOverCurrent);
    if (!model.Tiers.empty())
        model.LastPurchasedTier = model.Tiers.back().Order;
}

void QuarloBattlePassController::PurchasePassFromDefaultDeal(int32_t orderId) {
    const BattlePassModel& model = Model();
    // Order ids start at 1. With three products, 1 to 3 pass and 3 reads index 2, while 0 and 4
    // return. The test for less than 1 comes first, so a negative id is never cast to a huge
    // unsigned number.
    if (orderId < 1 || static_cast<std::size_t>(orderId) > model.Products.size())
        return;
    const std::string& productId = model.Products[static_cast<std::size_t>(orderId) - 1].ProductID;
    if (productId.empty() || m_imsGameAdapter == nullptr)
        return;
    // The callback may run after this method has returned, so it carries only the number and looks
    // the model up again.
    m_imsGameAdapter->BuyPackage(productId,
                                 [orderId](bool) { Model().LastPurchasedTier = orderId; });
}

engine::Task<bool> QuarloBattlePassController::OpenPurchaseSuccessfulPopup(
    QuarloPopupAddMode popupAddMode) {
    // The order matters: the container is read only if the fetch before it succeeded.
    if (!co_await GetContentContainers() || !ContentContainer->PurchaseSuccessfulPopup())
        co_return false;
    IQuarloPopupRef* shown = co_await OpenPopup(ContentContainer->PurchaseSuccessfulPopup(),
                                                _purchaseSuccessfulPopupRef, popupAddMode);
    Hold(_purchaseSuccessfulPopupRef, shown);
    // True says that the container has this template, not that the popup is on screen: OpenPopup
    // may have given null.
    co_return true;
}

engine::Task<void> QuarloBattlePassController::ClaimRewardsAfterPurchase(
    QuarloGoodsList purchaseGoodsList) {
    BattlePassModel& model = Model();
    // Stored before the popup is opened, so the model holds the goods while its content is being
    // built.
    model.LastPurchaseIzoneGoods = std::move(purchaseGoodsList);
    auto open = OpenPurchaseSuccessfulPopup(QuarloPopupAddMode::ShowImmediatelyAndRemoveOther);
    co_await open;
    // The plan may have run out during the purchase. The ended flow then starts and the pass popup
    // is closed, as its plan is over.
    if (model.ShouldActivatePassEndedFlow()) {
        auto ended = TryStartPassEndedFlow();
        co_await ended;
        CloseBattlePassPopup(true);
    }
}

// --- claims, haptics, sounds -------------------------------------------------------

engine::Task<void> QuarloBattlePassController::ClaimTierStepRewardRequested(
    int32_t tier, int32_t stage, engine::Transform* parent, std::function<void()> callback) {
    BattlePassModel& model = Model();
    // No claim is sent for an ended plan, and the callback is dropped without being called.
    if (model.ShouldActivatePassEndedFlow()) {
        co_await TryStartPassEndedFlow();
        co_return;
    }
    auto [goodsJson, status] = co_await m_comms->ClaimStagePrizes(tier, stage);
    // The presence of goods decides success; the status is read only for a refusal.
    if (goodsJson) {
        const QuarloGoodsList goods = QuarloGoodsJsonParser::ParseGoodsList(*goodsJson);
        // The callback goes to the goods adapter together with the goods. This method does not
        // call it itself, neither on success nor on a refusal.
        if (m_goodsGameAdapter)
            m_goodsGameAdapter->OnGoodsClaimed(goods, parent, std::move(callback), true);
        // Stages are counted from 1 in the request and from 0 in the model and its event: a claim
        // of stage 5 is stored and raised as step 4.
        model.CollectedStep = stage - 1;
        model.OnPrizesCollected.Invoke(tier, stage - 1);
        OnRewardCollected();
        co_return;
    }
    model.LastClaimAttemptTierId = tier;
    model.LastClaimAttemptStepId = stage;
    // A network error or timeout is marked by the flag and sent with an empty text; any other
    // refusal carries its own message.
    const bool networkError =
        status == ResponseStatus::NetworkError || status == ResponseStatus::Timeout;
    // The close names the refused claim again, so that with several popups
    // queued each closing resets the tile of its own claim.
    auto closed = [tier, stage] {
        Model().LastClaimAttemptTierId = tier;
        Model().LastClaimAttemptStepId = stage;
        Model().OnMinorPopupClosed.Invoke();
    };
    if (m_popupGameAdapter)
        m_popupGameAdapter->ShowErrorPopup(networkError,
                                           networkError ? "" : "Error claiming reward.", "", false,
                                           {}, closed, true);
}

void QuarloBattlePassController::OnRewardCollected() {
    if (m_imsGameAdapter)
        m_imsGameAdapter->TriggerIMSEvent("43", false);
}

void QuarloBattlePassController::TryPlayHaptic(const QuarloHapticPreset& preset) {
    if (m_hapticsController)
        m_hapticsController->PlayPreset(preset);
    else
        QuarloLogger::Info("Haptics controller is not initialized");
}

void QuarloBattlePassController::TryPlayClip(std::shared_ptr<engine::AudioClip> clip, bool loop) {
    if (clip && m_soundsGameAdapter)
        m_soundsGameAdapter->PlayAudioClip(std::move(clip), loop);
}

// --- ended flows -----------------------------------------------------------------

engine::Task<bool> QuarloBattlePassController::TryStartPassEndedFlow() {
    // True means an ended flow is on screen or was started by this call, which OpenBattlePassPopup
    // takes as the sign not to open. False means the plan is not over.
    BattlePassModel& model = Model();
    if (!model.ShouldActivatePassEndedFlow())
        co_return false;
    // The payout of the flow whose popups are still up is shown and
    // credited once.
    if (m_endedPopupsShowing && (IsOpen(_completedRewardsPopupRef) || IsOpen(_bankRewardsPopupRef)))
        co_return true;
    QuarloLogger::Info("Starting Pass Ended Flow");
    // Goods claimed from an old plan choose the premium flow even if tier 2 is not held now,
    // because that flow is the one that shows them.
    if (model.IsTierEligible(2) || model.WereOldGoodsAutoClaimed())
        co_await PassEndedPremiumFlow();
    else
        co_await PassEndedFreemiumFlow();
    co_return true;
}

engine::Task<void> QuarloBattlePassController::PassEndedFreemiumFlow() {
    co_await OpenPassEndedPopup(QuarloPopupAddMode::ShowImmediatelyAndRemoveOther);
    // Asks for the next plan as soon as the ended popup has been opened, without waiting for its
    // close. A zero result raises no event here.
    const int32_t result = co_await SendBattlePassGetActivePlansCommand();
    if (result != 0)
        Model().OnPassEndedFlowCompleted.Invoke();
}

// Has two stages. If the model already holds an old plan's payout, its popups are shown; if not,
// the plans are requested first, and the flow runs once more if the reply brings such a payout.
engine::Task<void> QuarloBattlePassController::PassEndedPremiumFlow() {
    BattlePassModel& model = Model();
    if (model.WereOldGoodsAutoClaimed()) {
        QuarloLogger::Info(
            "Starting PassEndedPremiumFlow with Goods:" +
            (model.OldGoods ? std::to_string(model.OldGoods->Goods.size()) : std::string()) +
            " and vault awarded: " + std::to_string(model.AwardedVault));
        bool started = false;
        // The first popup shown removes the others, and a second one must queue or it would remove
        // the first. With two goods and a vault of 5, the goods popup shows at once and the bank
        // popup is queued; with no goods, the bank popup shows at once.
        QuarloPopupAddMode vaultMode = QuarloPopupAddMode::ShowImmediatelyAndRemoveOther;
        if (model.OldGoods && !model.OldGoods->Goods.empty()) {
            engine::Forget(
                OpenPassCompletedRewardPopup(QuarloPopupAddMode::ShowImmediatelyAndRemoveOther),
                "BattlePass.OpenPassCompletedRewardPopup");
            vaultMode = QuarloPopupAddMode::AddToQueueStart;
            started = true;
        }
        if (model.AwardedVault >= 1) {
            engine::Forget(OpenBankRewardsPopup(vaultMode), "BattlePass.OpenBankRewardsPopup");
            started = true;
        }
        // With neither goods nor a vault of at least 1, no popup was started and no close would
        // come, so no hook is set.
        if (started) {
            m_endedPopupsShowing = true;
            // Removing the previous hook first keeps a single one registered. A repeated flow
            // would otherwise run the handler twice for each close.
            model.OnMinorPopupClosed.Remove(m_postPremiumHook);
            m_postPremiumHook =
                model.OnMinorPopupClosed.Add([this] { PopupClosedPostPremiumEndedFlow(); });
        }
        co_return;
    }
    co_await SendBattlePassGetActivePlansCommand();
    // The new run takes the branch above, as the payout is now in the model. It is started without
    // being awaited, so this task ends before the popups are done.
    if (model.WereOldGoodsAutoClaimed())
        engine::Forget(PassEndedPremiumFlow(), "BattlePass.PassEndedPremiumFlow");
}

void QuarloBattlePassController::PopupClosedPostPremiumEndedFlow() {
    // Runs at every minor popup's close and waits for the last one. With both popups up, closing
    // the goods popup returns here because the bank handle is still set; closing the bank popup
    // then goes on.
    if (_bankRewardsPopupRef || _completedRewardsPopupRef)
        return;
    BattlePassModel& model = Model();
    // Unhooked before the refresh, so that a minor popup closed during it does not start a second
    // one.
    model.OnMinorPopupClosed.Remove(m_postPremiumHook);
    m_postPremiumHook = {};
    m_endedPopupsShowing = false;
    // Shown and handed over: a failed refresh must not pay it out again.
    model.OldGoods.reset();
    model.AwardedVault = 0;
    // The controller is passed as a parameter, not captured. A coroutine copies its parameters
    // into its own frame, while captures live in the lambda object, which is gone at the end of
    // this statement, before the reply arrives.
    engine::Forget(
        [](QuarloBattlePassController* self) -> engine::Task<void> {
            const int32_t result = co_await self->SendBattlePassGetActivePlansCommand();
            if (result != 0)
                Model().OnPassEndedFlowCompleted.Invoke();
        }(this),
        "BattlePass.PopupClosedPostPremiumEndedFlow");
}

void QuarloBattlePassController::OnBattlePassTimerEndedHandler() {
    BattlePassModel& model = Model();
    // The flag is stored together with the plan id and end date it applies to.
    // SendBattlePassGetActivePlansCommand compares both with its reply, so a reply that repeats
    // the same plan does not open it again.
    model.ClientTimerEnded = true;
    m_timerEndedPlanId = model.PlanID();
    m_timerEndedEndDate = model.EndDate;
}

void QuarloBattlePassController::UpdateModelAndSaveToStoredSettings() {
    BattlePassModel& model = Model();
    model.SetOldStageAndSaveInPrefs(false);
    model.SetOldProgressAndUpdatePrefs(false);
}
