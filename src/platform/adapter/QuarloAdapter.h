#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "goods/views/IGoodsViewGameAdapter.h"
#include "platform/contract/IAdsGameAdapter.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IHapticsGameAdapter.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/contract/SharedContentContainer.h"

class IMSInteractionZone;
class QuarloBonusController;
class QuarloGoodsListView;

// The single object through which every feature module reaches the
// platform: it implements every host-game adapter interface (and the goods
// widgets' adapter) by forwarding to the platform's controllers and models,
// reached through QO at the moment of use.
//
//   QuarloAdapter& adapter = QuarloAdapter::Instance();
//   co_await adapter.FetchSharedContentContainer();   // before any overlay
//   adapter.ShowOverlay("", false, content, QuarloPopupAddMode::AddToQueueEnd, true, {});
//
// Its own state is the cache of content containers (by kind name, only
// growing), the shared content container once fetched, and the load of the
// goods list view template while one runs. Operations that start work
// without awaiting it report only through the callbacks given (each may be
// empty); failures are log lines. Made on first use of Instance() and kept
// for the world; main thread only.
class QuarloAdapter : public IPopupGameAdapter,
                      public ICommsGameAdapter,
                      public IContentContainerGameAdapter,
                      public ISoundsGameAdapter,
                      public IHapticsGameAdapter,
                      public IGeneralGameAdapter,
                      public IIMSGameAdapter,
                      public IGoodsGameAdapter,
                      public IAdsGameAdapter,
                      public IGoodsViewGameAdapter {
public:
    using GoodsPopulated = IGoodsGameAdapter::GoodsPopulated;
    using GoodsClaimAttempt = IGoodsGameAdapter::GoodsClaimAttempt;
    using PurchaseAttempt = IIMSGameAdapter::PurchaseAttempt;
    using ClaimAttempt = IIMSGameAdapter::ClaimAttempt;
    // The crafting module's jackpot and tier check, started (not awaited)
    // after a failed "collectTierJackpot" closed its error popup.
    using CraftingJackpotCheck = std::function<engine::Task<void>(bool showTierCompletedPopup)>;

    // The adapter, made on first use; making it initialises the goods
    // widgets with it as their goods-view, content, sounds and haptics
    // adapter.
    static QuarloAdapter& Instance();

    QuarloAdapter(const QuarloAdapter&) = delete;
    QuarloAdapter& operator=(const QuarloAdapter&) = delete;
    virtual ~QuarloAdapter();

    // --- IPopupGameAdapter ---------------------------------------------

    // Builds the overlay around a copy of content and queues it without
    // waiting; its handle, or null (logged) before the shared content
    // container was fetched. The title and the close flag are not used.
    IQuarloPopupRef* ShowOverlay(const std::string& titleText, bool showCloseButton,
                                 engine::GameObject* content, QuarloPopupAddMode addMode,
                                 std::optional<bool> darkenBackground,
                                 std::optional<bool> blockBackground) override;
    // The same for a built popup, completing once it is queued.
    engine::Task<IQuarloPopupRef*> ShowOverlay(engine::GameObject* popupInstance,
                                               QuarloPopupAddMode addMode,
                                               std::optional<bool> darkenBackground,
                                               std::optional<bool> blockBackground) override;
    // Shows the global loading overlay at once, untimed; no progress action.
    std::function<void(float)> ShowLoading() override;
    void CloseLoading() override;
    // The popups manager's error popup; see the table in the source.
    void ShowErrorPopup(bool isNetworkError, const std::string& message, const std::string& header,
                        bool hasActionButton, std::function<void()> customActionButtonLogic,
                        std::function<void()> customCloseButtonLogic, bool closeOnAction) override;
    // The popups manager's; nothing without one.
    void RemoveAllPopups() override;
    // The popups manager's load by key, no loading overlay, no close on an
    // outside click, duplicates allowed; null without a manager.
    engine::Task<engine::GameObject*> CreatePopup(std::string key, QuarloPopupAddMode addMode,
                                                  bool darken, bool block) override;
    // The global view's transition template; nothing without a global view.
    engine::Task<void> LoadSceneTransition(std::string key) override;

    // --- ICommsGameAdapter ---------------------------------------------

    void OnCommsError(const std::string& command) override;
    // Logs "Comms error on command " + command; the crafting and race
    // commands also show an error popup.
    void OnCommsError(const std::string& command, ResponseStatus failureReason) override;

    // --- IContentContainerGameAdapter ----------------------------------

    using IContentContainerGameAdapter::GetContentContainer;
    // From the cache, else loaded by the kind's name (the data asset's key)
    // and cached when it loaded; a container of another kind is none.
    void GetContentContainer(const QuarloContentContainerKind& kind,
                             ContentContainerFetched onContentContainerFetched) override;

    // --- ISoundsGameAdapter (the audio controller's sound channel) ------

    void PlayAudioClip(std::shared_ptr<engine::AudioClip> audioClip, bool loop) override;
    void PlayAudioClip(const std::string& soundName, bool loop) override;
    void StopAudioClip(std::shared_ptr<engine::AudioClip> audioClip) override;
    void StopAudioClip(const std::string& soundName) override;

    // --- IHapticsGameAdapter -------------------------------------------

    void PlayLight() override;
    void PlayMedium() override;
    void PlayHeavy() override;
    // One preset per position that amplitude and time both have (a shorter
    // time shortens the pattern, with a Warn line); a missing frequency
    // entry is 0. Nothing plays for an empty amplitude or time.
    void PlayHapticPattern(const std::vector<float>& amplitude, const std::vector<float>& time,
                           const std::vector<float>& frequency) override;

    // --- IGeneralGameAdapter -------------------------------------------

    std::optional<std::string> GetLoginToken() override;
    // The "CDN" host of the current environment.
    std::optional<std::string> GetCdnBasePath() override;
    void InitializePlayerAvatar(engine::GameObject* playerAvatarObject) override;
    // Dresses the first FlatAvatarView under avatarObject, only while the
    // flat avatar controller exists.
    void InitializeAvatar(engine::GameObject* avatarObject, const std::string& avatarData) override;
    // From the platform user model; all zeros before a login.
    QuarloFeatureUserData GetUserData() override;
    // On "Development", and also "Marketing" for names holding "IMS" or
    // "Purchase" in any case; each member of eventData becomes a text
    // parameter (a null value an empty text). The id is not used.
    void ReportEvent(const std::string& eventName, const engine::Json& eventData,
                     std::optional<int32_t> eventId) override;
    void TryReportIssue(const std::string& title, const std::string& message,
                        const std::string& description) override;
    // Coins fire in-app-message event "4"; gems ("G", "E") and crafting
    // tokens ("CK") ask for the missing-balance offer; others log an Error.
    void InsufficientGoods(int64_t currentQuantity, int64_t requiredQuantity,
                           const std::string& goodTypeCode, int32_t goodId) override;

    // --- IIMSGameAdapter -----------------------------------------------

    std::shared_ptr<IMSInteractionZone> GetIZone(const std::string& iZoneKey) override;
    std::shared_ptr<IMSInteractionZone> GetBannerByLocationAndIndex(const std::string& location,
                                                                    int32_t index) override;
    // Starts BuyPackageTask: the purchasing controller's purchase, shown
    // over the other popups; calls back true when goods came. An empty id
    // calls back false.
    void BuyPackage(const std::string& packageId, PurchaseAttempt onPurchaseAttempt) override;
    // The first value of the zone's action at actionParamIndex as the
    // package; an index out of range (or no zone) logs and calls back false.
    void BuyPackage(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                    PurchaseAttempt onPurchaseAttempt) override;
    // The purchasing controller's AddPackageToPurchaser.
    void AddPackageIdToPurchaser(const std::string& packageId,
                                 const std::string& externalPackageId) override;
    // Starts ClaimBonusTask: the bonus controller's dynamic bonus claim (its
    // error popup on failure); calls back with the outcome and the goods.
    void ClaimBonus(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                    ClaimAttempt onClaimAttempt) override;
    void TriggerIMSEvent(const std::string& eventID, bool deleteAfterTriggering) override;
    // Action 0 of the first banner at the location; nothing without banners.
    void ExecuteActionByLocation(const std::string& iZoneLocation,
                                 std::optional<QuarloPopupAddMode> popupAddMode) override;
    // The action of the stored zone whose id is iZoneID (exact match); an
    // unknown id logs an Error.
    void ExecuteActionByZone(const std::string& iZoneID, int32_t actionIndex,
                             std::optional<QuarloPopupAddMode> popupAddMode) override;
    // Merges the object into the in-app-message model.
    void AddIMSEvent(const engine::Json& imsJsonObject) override;

    // --- IGoodsGameAdapter ---------------------------------------------

    // Starts PopulateGoodsTask; the callback gets no views.
    void PopulateGoods(const QuarloGoodsList& goods, engine::Transform* container,
                       GoodsPopulated callback, std::optional<std::string> location) override;
    // Adds the goods to the balances (the goods controller's AddGoods), then
    // calls back; no animation.
    void OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform* parent,
                        std::function<void()> callback, bool playAnimation) override;
    // The configuration's text sprite index of the code, or none.
    std::optional<int32_t> GetGoodTextSpriteIndex(const std::string& goodTypeCode) override;
    // Starts the goods controller's exchange, without a completion callback.
    void ExchangeGoods(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                       int32_t eventId, GoodsClaimAttempt onClaimAttempt) override;

    // --- IAdsGameAdapter -----------------------------------------------

    // Starts PlayRewardedVideoAdTask.
    void PlayRewardedVideoAd(const std::string& bannerLocation,
                             std::function<void()> onWatchSuccess,
                             std::function<void()> onWatchFailure) override;

    // --- IGoodsViewGameAdapter: the platform has no such pictures -------

    void GetAvatarItemSprite(int32_t itemID, SpriteCallback callback) override;
    void GetCardDeckSkinSprite(const std::string& cardDeckSkinPath,
                               SpriteCallback callback) override;

    // --- its own -------------------------------------------------------

    // Awaits ValidateSharedContentContainer (the start-up awaits this).
    engine::Task<void> FetchSharedContentContainer();
    // Fetches the shared content container unless one is held; what the
    // fetch delivers is kept, a none included.
    engine::Task<void> ValidateSharedContentContainer();
    // The shared content container, or null before it was fetched (or when
    // it could not be loaded).
    const std::shared_ptr<const SharedContentContainer>& GetSharedContentContainer() const {
        return sharedContentContainer;
    }
    // The in-app-message model's banners at the location, a new empty list
    // for an empty or unknown one.
    std::vector<std::shared_ptr<IMSInteractionZone>> GetBannersByLocation(
        const std::string& location);
    // The goods list view template's view (on an inactive instance of the
    // template that copies are made from), loaded once for every caller that
    // asks while the load runs and kept afterwards; null (logged) when it is
    // not configured, not loadable or carries no QuarloGoodsListView, and
    // then asked for again next time. The template stays loaded for the
    // world.
    engine::Task<QuarloGoodsListView*> GetGoodsListView();
    // A new copy of that template under container (the scene's root without
    // one), its view not yet initialised; null when the template is not
    // configured or not loadable (logged) or when the container went while
    // it loaded.
    engine::Task<engine::Ref<QuarloGoodsListView>> InstantiateGoodsListView(
        engine::Ref<engine::Transform> container);
    // A copy of the shared container's overlay wrapper under the popups
    // manager, with a copy of content inside it and the darken and block
    // flags applied one by one when given; not yet queued. Null (logged)
    // before the shared content container was fetched.
    IQuarloPopupRef* CreateAndConfigureEmptyOverlayInstance(engine::GameObject* content,
                                                            std::optional<bool> darkenBackground,
                                                            std::optional<bool> blockBackground);
    void HandleCraftingErrors(const std::string& command, ResponseStatus failureReason);
    void HandleRaceErrors(const std::string& command, ResponseStatus failureReason);

    // The crafting module's check, process-wide like the module's other
    // seams (its wiring sets it once at start, before any world); unset
    // (empty) until then.
    static void SetCraftingJackpotCheck(CraftingJackpotCheck check) {
        craftingJackpotCheck = std::move(check);
    }

    // The bonus controller, with this adapter as the goods and in-app-message
    // adapters its claims use.
    QuarloBonusController& BonusController();

    // The asynchronous bodies of the operations above.
    engine::Task<void> BuyPackageTask(std::string packageId, PurchaseAttempt onPurchaseAttempt);
    engine::Task<void> ClaimBonusTask(std::shared_ptr<IMSInteractionZone> iZone,
                                      int32_t actionParamIndex, ClaimAttempt onClaimAttempt);
    engine::Task<void> PopulateGoodsTask(QuarloGoodsList goods, std::optional<std::string> location,
                                         GoodsPopulated callback,
                                         engine::Ref<engine::Transform> container);
    engine::Task<void> PlayRewardedVideoAdTask(std::string bannerLocation,
                                               std::function<void()> onWatchSuccess,
                                               std::function<void()> onWatchFailure);
    engine::Task<void> GetContentContainerTask(QuarloContentContainerKind kind,
                                               ContentContainerFetched onContentContainerFetched);

private:
    QuarloAdapter();

    // Queues a built overlay with the popups manager, its darken and block
    // taken from its PopupView.
    static engine::Task<engine::GameObject*> QueueOverlay(IQuarloPopupRef& overlay,
                                                          QuarloPopupAddMode addMode);
    // One load of the goods list view template: its instance's view, or null.
    engine::Task<QuarloGoodsListView*> LoadGoodsListView();
    // The error popup with the comms-error defaults.
    void ShowCommsError(ResponseStatus failureReason, bool allowClose,
                        std::function<void()> onClickLogic);

    std::map<std::string, std::shared_ptr<const QuarloContentContainerBase>> contentContainerCache;
    // The loaded container assets, kept so that their templates stay loaded.
    std::vector<engine::AssetHandle<engine::DataAsset>> containerAssets;
    std::optional<engine::TaskCompletionSource<QuarloGoodsListView*>> goodsViewCompletionSource;
    std::optional<engine::AssetHandle<engine::Template>> goodsListViewTemplate;
    // The instance of the template that copies are made from, under an
    // inactive holder that survives scene loads.
    engine::Ref<engine::Transform> goodsListViewHolder;
    engine::Ref<QuarloGoodsListView> goodsListViewPrototype;
    std::shared_ptr<const SharedContentContainer> sharedContentContainer;
    static inline CraftingJackpotCheck craftingJackpotCheck;
};
