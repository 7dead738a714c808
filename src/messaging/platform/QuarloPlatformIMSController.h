#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/Json.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"
#include "messaging/QuarloIMSController.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/user/LoginActionRegistration.h"

class IContentContainerGameAdapter;
class IMSBonusPopup;
class IMSBundlePopup;
class IMSCashierPopup;
class IMSInterstitialPopup;
class IMSMissionPopup;
class IMSOpenCashierPopup;
class IMSOpenTablePopup;
class IMSPopup;
class IMSTemplatePopup;
class IMSVideoPopup;
namespace engine {
class GameObject;
}
class IGeneralGameAdapter;
class IGoodsGameAdapter;
class IMSInteractionZone;
class IPopupGameAdapter;
class ISoundsGameAdapter;
class Response;

// The platform's in-app-message controller, the object behind QO::C().IMS():
// the base controller bound to the platform. It reads the document of every
// login (replacing the stored one), clears the store on a reload, refuses
// empty documents before they reach the store, and owns the REST command
// "ims", through which the client reports an event to the in-app-message
// server and merges the document it answers with.
//
//   QO::C().IMS().Initialize();                       // once, at start-up
//   QO::C().IMS().UpdateModel(answer["ims"], false);  // "ims" of any answer
//   engine::Forget(QO::C().IMS().FetchInsufficientFunds<GoodGem>("52", 10, 40, 0, false, ""));
//
// The platform makes it with its adapter as all five adapters and the "IMS"
// host of the environment current then; the host is not followed later. The
// adapters are not owned and must outlive the controller. Failures end in
// log lines and error popups, never in an exception. Main thread only.
class QuarloPlatformIMSController : public QuarloIMSController {
public:
    // The multi-banner locations Initialize gives the store, in this order.
    static const std::vector<std::string>& MULTI_BANNER_LOCATIONS();
    // The priority of the login hook.
    static constexpr uint16_t LOGIN_PRIORITY = 100;
    // The goods exchange of an offer: the goods adapter's ExchangeGoods,
    // calling back with its success.
    static constexpr int32_t EXCHANGE_ACTION_ID = 90;

    QuarloPlatformIMSController(IGeneralGameAdapter* generalGameAdapter = nullptr,
                                IPopupGameAdapter* popupGameAdapter = nullptr,
                                IContentContainerGameAdapter* contentContainerGameAdapter = nullptr,
                                IGoodsGameAdapter* goodsGameAdapter = nullptr,
                                ISoundsGameAdapter* soundsGameAdapter = nullptr,
                                std::optional<std::string> imsHost = std::nullopt);

    // The platform's set-up, once: the store is cleared on every reload, each
    // login's document replaces the stored one (the hook runs at once when
    // the player is already signed in), decisions time out after the
    // configuration's ExecuteDecisionTimeout, and the store keeps every
    // banner of MULTI_BANNER_LOCATIONS. Later calls return at once.
    void Initialize();
    bool IsInitialized() const { return m_initialized; }

    // The app's decision and action handlers and its banner injectors live
    // in a room above this one (they reach purchasing, bonuses, the pass,
    // the race, sign-in, offers and missions); that room sets these once at
    // start-up and Initialize runs them: the decisions before the default
    // popups, the actions after them, the banner injectors last. Unset (a
    // controller on its own), those ids stay unhandled.
    using HandlerRegistration = std::function<void(QuarloPlatformIMSController&)>;
    static void SetHandlerRegistrations(HandlerRegistration decisions, HandlerRegistration actions,
                                        HandlerRegistration bannerInjectors = {});

    // Refuses a null document, "{}" and "[]" (and anything else that is no
    // object) with Warn lines, ending in "Cannot update ims.", and keeps the
    // store. Otherwise the base update, then PromoRoomDataArrived once when a
    // zone of "iZMp" has a location starting with "R".
    void UpdateModel(const engine::Json& imsData, bool clearCache) override;

    // Reports event eventId to the in-app-message server and merges the
    // document of its answer. The body: "eId" (a number), "aVe" (goodsList
    // as {"gLt": [...]}, or null), "iLp" true when levelled up, then each
    // member of extraData (an object) in its order, an equal key replacing
    // the earlier value. A failed request changes nothing and shows nothing;
    // no event is triggered here.
    virtual engine::Task<void> FetchNewData(int32_t eventId, bool isLeveledUp,
                                            std::optional<QuarloGoodsList> goodsList,
                                            engine::Json extraData);

    // Asks for the offers of a missing balance of the good kind goodType (a
    // type code) under event eventId. The body: "eId" (a text), "aVe" the one
    // missing good (requiredBalance - currentBalance of goodId), "iLp" true
    // when levelled up, "mDa" imsMetadata when not empty. On success the
    // answer's document is merged and then eventId is triggered (not
    // awaited); on failure the error popup is shown (the network form for a
    // dropped connection or a time-out, else the general form) and nothing is
    // triggered.
    virtual engine::Task<void> FetchInsufficientFunds(std::string eventId, std::string goodType,
                                                      int64_t currentBalance,
                                                      int64_t requiredBalance, int32_t goodId,
                                                      bool isLeveledUp, std::string imsMetadata);
    // The same for the good class TGood (its type code). The base class
    // QuarloGood names no kind: an Error line, and nothing is sent or shown.
    template <typename TGood>
    engine::Task<void> FetchInsufficientFunds(std::string eventId, int64_t currentBalance,
                                              int64_t requiredBalance, int32_t goodId,
                                              bool isLeveledUp, std::string imsMetadata) {
        static_assert(std::is_base_of_v<QuarloGood, TGood>, "a good class");
        if constexpr (std::is_same_v<TGood, QuarloGood>) {
            return RefuseBaseGoodClass();
        } else {
            return FetchInsufficientFunds(std::move(eventId), std::string(TGood().TypeCode()),
                                          currentBalance, requiredBalance, goodId, isLeveledUp,
                                          std::move(imsMetadata));
        }
    }

    // Fills the zone's impression tracking data (see
    // IMSUtilities::SetImpressionData); a null zone is ignored.
    void FireImpressionTracking(const std::shared_ptr<IMSInteractionZone>& zone);

    // CreateGenericImsPopup as a task: an empty overlay popup through the
    // popup adapter (addMode, the optional darken and block settings) with an
    // empty child "Content" (stretched over the popup when stretchContent);
    // completes with the popup's handle, or null with a Warn line when the
    // adapter shows no overlay (or there is none).
    virtual engine::Task<IQuarloPopupRef*> CreateGenericImsPopupAsync(QuarloPopupAddMode addMode,
                                                                      std::optional<bool> darken,
                                                                      std::optional<bool> block,
                                                                      bool stretchContent);

    // The popups of zones by template, the rule that runs before each and
    // the handler after the purchase offers' (POPUP_HANDLER_PRIORITY): every
    // template the handlers before it leave becomes one popup kind. Called
    // once by Initialize.
    virtual void SetupDefaultPopups();
    // The base's showing; once a handler took a zone with a rewarded-video
    // action the publisher bridge hears of the button at the zone's
    // location ("Undetermined RV location" without one).
    void ShowPopup(const std::shared_ptr<IMSInteractionZone>& iZone,
                   QuarloPopupAddMode popupAddMode, ActionCallback callback) override;

    // The popup-making operations of the handler, one per kind. Each ends
    // with its popup initialised (null when the popups manager made none,
    // logged there); the offers and update popups end without a result.
    virtual engine::Task<IMSOpenTablePopup*> ShowPopup_OpenTablePopup(
        std::shared_ptr<IMSInteractionZone> zone, QuarloPopupAddMode addMode);
    virtual engine::Task<IMSOpenCashierPopup*> ShowPopup_OpenCashierPopup(
        std::shared_ptr<IMSInteractionZone> zone, QuarloPopupAddMode addMode);
    virtual engine::Task<IMSVideoPopup*> ShowPopup_VideoPopup(
        std::optional<std::string> videoUrl, std::shared_ptr<IMSInteractionZone> zone,
        QuarloPopupAddMode addMode);
    virtual engine::Task<IMSInterstitialPopup*> ShowPopup_IMSInterstitialPopup(
        QuarloPopupAddMode addMode);
    virtual engine::Task<IMSPopup*> ShowPopup_BundlePopup(std::shared_ptr<IMSInteractionZone> zone,
                                                          QuarloPopupAddMode addMode);
    virtual engine::Task<IMSBonusPopup*> ShowPopup_BonusPopup(
        std::shared_ptr<IMSInteractionZone> zone, QuarloPopupAddMode addMode);
    // Nothing (an Error line) when "missionType" is not a number; nothing,
    // silently, when the missions model holds no mission of that type.
    engine::Task<IMSMissionPopup*> ShowPopup_MissionPopup(std::shared_ptr<IMSInteractionZone> zone,
                                                          QuarloPopupAddMode addMode);
    virtual engine::Task<IMSTemplatePopup*> ShowPopup_TemplatePopup(
        std::shared_ptr<IMSInteractionZone> zone, QuarloPopupAddMode addMode);
    // The shop's buy page in a popup, filled with the current catalogue.
    virtual engine::Task<IMSCashierPopup*> ShowPopup_IMSCashierPopup(QuarloPopupAddMode addMode);
    virtual engine::Task<void> ShowPopup_ForceUpdate(QuarloPopupAddMode addMode);
    virtual engine::Task<void> ShowPopup_OptionalUpdate(QuarloPopupAddMode addMode);
    virtual engine::Task<void> ShowPop_IncrementalOffers(std::shared_ptr<IMSInteractionZone> zone,
                                                         QuarloPopupAddMode addMode);
    // The endless offer of the plan planId; an unknown plan or zone logs an
    // Error line and opens nothing.
    virtual engine::Task<void> ShowPopup_EndlessOffers(int32_t planId,
                                                       std::optional<QuarloPopupAddMode> addMode);

    // Awaits task, then calls the callback (with true). A failing task ends
    // this one too and the callback is not called.
    template <typename T>
    static engine::Task<void> TriggerShowPopupAndAwait(engine::Task<T> task,
                                                       ActionCallback callback) {
        co_await task;
        if (callback)
            callback(true);
    }
    // Asks for tracking event 3 (the first message popup): not awaited, once
    // a run, with a transaction id, after event 1 and unless event 5 fired.
    void SendRestTrackingEventOnSpecialPopups();

    // The action that opens the store, and the close type that means "no
    // way back" together with it.
    static constexpr int32_t OPEN_APP_STORE_ACTION_ID = 42;
    static constexpr const char* NO_CLOSE_BUTTON_TYPE = "N";
    static constexpr int16_t POPUP_HANDLER_PRIORITY = 200;
    static constexpr const char* UNDETERMINED_RV_LOCATION = "Undetermined RV location";
    static bool HasRewardedVideoAction(const IMSInteractionZone& zone);

    // Called when a stored document names a zone of a promotion room (a
    // location starting with "R"); unset by default.
    std::function<void()> PromoRoomDataArrived;

    // The analytics channels of the direct-buy action.
    const std::vector<std::string>& AnalyticsChannels() const { return m_analyticsChannels; }

protected:
    // The login hook: a successful login answer's "ims" object replaces the
    // store; anything else is ignored, and a failure while reading it is
    // logged and swallowed (login never stops over the document).
    void InitIMS(const Response& loginResponse);

private:
    void SetupLogin();
    // The handler of POPUP_HANDLER_PRIORITY.
    bool ShowPopupByTemplate(const std::shared_ptr<IMSInteractionZone>& zone,
                             QuarloPopupAddMode addMode, const ActionCallback& callback);
    // CreatePopup of key with darken and block on; null without a manager.
    static engine::Task<engine::GameObject*> CreateImsPopup(std::string key,
                                                            QuarloPopupAddMode addMode,
                                                            bool showLoadingOverlay);
    engine::Task<void> ShowUpdatePopup(QuarloPopupAddMode addMode, bool withCloseButton);
    // Sends the signed command "ims" with body and completes with its
    // response.
    engine::Task<Response> SendIms(engine::Json body);
    void ShowFetchError(const Response& response);
    static engine::Task<void> RefuseBaseGoodClass();

    std::vector<std::string> m_analyticsChannels;
    // Both end with the controller, which a world's reset may take first.
    engine::ScopedSubscription m_reloadClear;
    LoginActionRegistration m_login;
    bool m_initialized = false;
};
