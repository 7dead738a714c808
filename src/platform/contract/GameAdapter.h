#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Rect.h"
#include "engine/core/SourceLocation.h"
#include "platform/contract/IAdsGameAdapter.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/socket/Command.h"
#include "platform/socket/MMessage.h"
#include "platform/socket/QueueTypes.h"

class IMSInteractionZone;

// A scene component through which a host game that prefers one answers
// the feature modules: it implements eight of the adapter interfaces (not
// haptics, not remote settings) with defaults that keep a caller going and
// log the Error line
//   "Quarlo Adapter error - the method {0} needs to be overriden in the GameAdapter
//   implementation."
// with the operation's name. A host derives from it and overrides what it
// serves; an override of one overload brings the others in with `using`.
//
// The first adapter created becomes Instance and, when it has no parent,
// survives scene loads; a later one destroys its own object. Instance
// reads null once its adapter is destroyed, and is forgotten at the end of
// the world. GetContentContainer answers from the content containers set on
// the component (the list "contentContainers" of a scene or template, each
// a data asset of a registered kind). Main thread only.
class GameAdapter : public engine::Component,
                    public IPopupGameAdapter,
                    public ICommsGameAdapter,
                    public IContentContainerGameAdapter,
                    public ISoundsGameAdapter,
                    public IGeneralGameAdapter,
                    public IIMSGameAdapter,
                    public IGoodsGameAdapter,
                    public IAdsGameAdapter {
public:
    using ContentContainers = std::vector<std::shared_ptr<const QuarloContentContainerBase>>;
    using GoodsViewNodes = IGoodsGameAdapter::GoodsViewNodes;
    using GoodsPopulated = IGoodsGameAdapter::GoodsPopulated;
    using GoodsClaimAttempt = IGoodsGameAdapter::GoodsClaimAttempt;
    using PurchaseAttempt = IIMSGameAdapter::PurchaseAttempt;
    using ClaimAttempt = IIMSGameAdapter::ClaimAttempt;

    // The adapter of the process, or null.
    static GameAdapter* Instance();

    // The containers GetContentContainer walks, in order (null entries are
    // skipped).
    const ContentContainers& GetContentContainers() const { return contentContainers; }
    void SetContentContainers(ContentContainers containers) {
        contentContainers = std::move(containers);
    }

    // --- the operations, in slot order ---------------------------------

    engine::Task<IQuarloPopupRef*> ShowOverlay(engine::GameObject* content,
                                               QuarloPopupAddMode addMode,
                                               std::optional<bool> darkenBackground,
                                               std::optional<bool> blockBackground) override;
    void ShowErrorPopup(bool isNetworkError, const std::string& message, const std::string& header,
                        bool hasActionButton, std::function<void()> customActionButtonLogic,
                        std::function<void()> customCloseButtonLogic, bool closeOnAction) override;
    void OnCommsError(const std::string& command, ResponseStatus failureReason) override;
    void TryReportIssue(const std::string& title, const std::string& message,
                        const std::string& description) override;
    void ExchangeGoods(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                       int32_t eventId, GoodsClaimAttempt onClaimAttempt) override;
    // (The creation hook, Created below, comes here in slot order.)
    // The first content container of the kind in list order, else null;
    // logs nothing.
    using IContentContainerGameAdapter::GetContentContainer;
    void GetContentContainer(const QuarloContentContainerKind& kind,
                             ContentContainerFetched onContentContainerFetched) override;
    std::optional<std::string> GetCdnBasePath() override;
    // The store's id of the app: -1 here, without a log line.
    virtual int32_t GetAppStoreID();
    virtual IQuarloPopupRef* ShowPopup(const std::string& titleText, bool showCloseButton,
                                       engine::Rect size, engine::GameObject* content,
                                       QuarloPopupAddMode addMode);
    IQuarloPopupRef* ShowOverlay(const std::string& titleText, bool showCloseButton,
                                 engine::GameObject* content, QuarloPopupAddMode addMode,
                                 std::optional<bool> darkenBackground,
                                 std::optional<bool> blockBackground) override;
    std::function<void(float)> ShowLoading() override;
    void CloseLoading() override;
    void RemoveAllPopups() override;
    engine::Task<engine::GameObject*> CreatePopup(std::string key, QuarloPopupAddMode addMode,
                                                  bool darken, bool block) override;
    engine::Task<void> LoadSceneTransition(std::string key) override;
    virtual void ShowMessagePopup(const std::string& message);
    virtual void ShowErrorPopup(const std::string& message);
    virtual void ShowNetworkErrorPopup(const std::string& message,
                                       std::function<void()> retryAction);
    virtual void RegisterCommand(const std::string& code, ExecuteDelegate executeDelegate,
                                 QueueTypes queueType);
    virtual void SendMessage(const MMessage& message);
    virtual void LockCommandQueue(QueueTypes queueType);
    virtual void UnlockCommandQueue(QueueTypes queueType);
    std::optional<std::string> GetLoginToken() override;
    void OnCommsError(const std::string& command) override;
    void PlayAudioClip(std::shared_ptr<engine::AudioClip> audioClip, bool loop) override;
    void StopAudioClip(std::shared_ptr<engine::AudioClip> audioClip) override;
    void PlayAudioClip(const std::string& soundName, bool loop) override;
    void StopAudioClip(const std::string& soundName) override;
    virtual void Relogin();
    void InitializePlayerAvatar(engine::GameObject* playerAvatarObject) override;
    void InitializeAvatar(engine::GameObject* avatarObject, const std::string& avatarData) override;
    QuarloFeatureUserData GetUserData() override;
    virtual void HideLobby();
    virtual void ShowLobby();
    virtual void PopulateGoods(const QuarloGoodsList& goods, GoodsPopulated callback,
                               std::optional<std::string> location);
    void PopulateGoods(const QuarloGoodsList& goods, engine::Transform* container,
                       GoodsPopulated callback, std::optional<std::string> location) override;
    void OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform* parent,
                        std::function<void()> callback, bool playAnimation) override;
    void ReportEvent(const std::string& eventName, const engine::Json& eventData,
                     std::optional<int32_t> eventId) override;
    std::optional<int32_t> GetGoodTextSpriteIndex(const std::string& goodTypeCode) override;
    void InsufficientGoods(int64_t currentQuantity, int64_t requiredQuantity,
                           const std::string& goodTypeCode, int32_t goodId) override;
    std::shared_ptr<IMSInteractionZone> GetIZone(const std::string& iZoneKey) override;
    // The banners at the location; none (empty) here.
    virtual std::vector<std::shared_ptr<IMSInteractionZone>> GetBannersByLocation(
        const std::string& location);
    std::shared_ptr<IMSInteractionZone> GetBannerByLocationAndIndex(const std::string& location,
                                                                    int32_t index) override;
    void AddPackageIdToPurchaser(const std::string& packageId,
                                 const std::string& externalPackageId) override;
    void BuyPackage(const std::string& packageId, PurchaseAttempt onPurchaseAttempt) override;
    void BuyPackage(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                    PurchaseAttempt onPurchaseAttempt) override;
    void ClaimBonus(std::shared_ptr<IMSInteractionZone> iZone, int32_t actionParamIndex,
                    ClaimAttempt onClaimAttempt) override;
    void TriggerIMSEvent(const std::string& eventID, bool deleteAfterTriggering) override;
    void ExecuteActionByLocation(const std::string& iZoneLocation,
                                 std::optional<QuarloPopupAddMode> popupAddMode) override;
    void ExecuteActionByZone(const std::string& iZoneID, int32_t actionIndex,
                             std::optional<QuarloPopupAddMode> popupAddMode) override;
    void AddIMSEvent(const engine::Json& imsJsonObject) override;
    virtual bool HasEvent(const std::string& eventID);
    // The price text to show for the package; the default price unchanged here.
    virtual std::string GetLocalizedPrice(const std::string& defaultPriceInDollars,
                                          const std::string& packageId);
    virtual bool IsRewardedVideoAdAvailable(const std::string& bannerLocation);
    // Runs onWatchFailure (when given) once here; never onWatchSuccess.
    void PlayRewardedVideoAd(const std::string& bannerLocation,
                             std::function<void()> onWatchSuccess,
                             std::function<void()> onWatchFailure) override;

protected:
    // The creation hook: claims Instance (and, without a parent, survival
    // of scene loads), or destroys this adapter's object when another
    // adapter holds Instance. An override calls it first.
    void Created() override;

    // Logs the missing-override Error line for `operation`, placed at the
    // default that calls it.
    static void ReportMissingOverride(
        std::string_view operation,
        engine::SourceLocation where = engine::SourceLocation::current());

private:
    static engine::InstanceSlot<GameAdapter>& Slot();

    ContentContainers contentContainers;
};
