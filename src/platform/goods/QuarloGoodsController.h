#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/rest/Response.h"

class IMSInteractionZone;

namespace engine {
class HttpClient;
}

// The platform's one place where granted goods reach the user's balances:
// AddGoods (rewards, claims) and SetGoods (balances the server reports) for
// the five balance kinds (coins, gems, energy, promo, crafting tokens; the
// first good of each kind in a list only), each raising its event with the
// list. It also runs the in-app-message goods exchange "imsExchange", in
// which the user pays goods (gems, coins) for an offer's goods.
//
//   QO::C().Goods().AddGoods(&claimed);
//   engine::Forget(QO::C().Goods().ExchangeGoods(zone, 0, 7, onClaim, onDone));
//
// Events and callbacks run guarded: a subscriber that throws is logged and
// the others, and the exchange that raised them, go on. A failed exchange
// raises all three events with null. Made on first access of QO::C().Goods()
// on the current environment's "Goods" host, following every change of
// environment. Main thread only; not copyable.
//
// The room links no view room and not in-app messaging's controller: what
// the exchange shows (the loading overlay, the network-error and the
// failed-purchase popups) and what it tells in-app messaging go through
// Hooks(), which the platform adapter sets when it is made. An unset hook
// does nothing (the popup hook completes at once).
class QuarloGoodsController {
public:
    static constexpr const char* GOODS_SERVER_NAME = "Goods";
    static constexpr const char* EXCHANGE_COMMAND = "imsExchange";
    static constexpr const char* PURCHASE_FAILED_POPUP = "PurchaseFailedPopup";
    static constexpr const char* INSUFFICIENT_FUNDS_EVENT = "52";
    static constexpr const char* INSUFFICIENT_COINS_EVENT = "4";

    // Success, and the goods received (null on failure; valid during the call).
    using ClaimAttempt = std::function<void(bool success, const QuarloGoodsList* goods)>;
    using CompletionCallback = std::function<void(bool success)>;

    // The exchange's views and its in-app-message calls, kept per world.
    struct ViewHooks {
        std::function<void()> HideLoadingOverlay;
        std::function<void()> ShowNetworkError;
        // Closes the popup on top.
        std::function<void()> CloseTopPopup;
        // Opens "PurchaseFailedPopup" in its goods-exchange form with its
        // close and try-again actions; completes once it is shown.
        std::function<engine::Task<void>(CompletionCallback onClose, std::function<void()> onRetry)>
            ShowPurchaseFailedPopup;
        // The in-app-message data of a successful answer.
        std::function<void(const engine::Json& ims)> UpdateImsModel;
        // Runs an in-app-message event by id, keeping the event.
        std::function<void(const std::string& eventId)> TriggerImsEvent;
        // Asks in-app messaging for the missing-funds offer: event id, the
        // charged good, the balance, the price and the zone's metadata.
        std::function<void(const std::string& eventId, const QuarloGood& chargedGood,
                           int64_t userBalance, int64_t requiredBalance,
                           const std::string& imsMetadata)>
            FetchInsufficientFunds;
    };
    static ViewHooks& Hooks();

    // On the current environment's "Goods" host.
    QuarloGoodsController();
    // On hostURL; http as for QuarloRestClient.
    explicit QuarloGoodsController(std::optional<std::string> hostURL,
                                   std::shared_ptr<engine::HttpClient> http = nullptr);
    QuarloGoodsController(const QuarloGoodsController&) = delete;
    QuarloGoodsController& operator=(const QuarloGoodsController&) = delete;

    // Adds the first good of each balance kind to the user model, in the
    // order coins, gems, energy, promo, crafting tokens, then raises
    // OnGoodsAdd with the list. Null adds nothing and raises nothing.
    void AddGoods(const QuarloGoodsList* goodsList);
    // The same with SetBalance, raising OnGoodsSet.
    void SetGoods(const QuarloGoodsList* goodsList);
    // Calls update with the type code and quantity of the first good of
    // exactly the class TGood in the list, when there is one and update is
    // given.
    template <typename TGood>
    static void UpdateGoodAmount(const QuarloGoodsList& goodsList,
                                 const std::function<void(const std::string&, int64_t)>& update) {
        const TGood* good = goodsList.GetGood<TGood>();
        if (good != nullptr && update)
            update(std::string(good->TypeCode()), good->Quantity);
    }

    // Exchanges the cost goods of the zone's action at actionParamIndex for
    // its goods. A cost the user cannot pay (or a zone without cost goods)
    // never reaches the server. Completes when the exchange has ended;
    // onClaimAttempt receives the outcome and the received goods,
    // onCompletionCallback true after a success (also kept for the
    // failed-purchase popup and RetryExchange). Both may be empty.
    engine::Task<void> ExchangeGoods(std::shared_ptr<IMSInteractionZone> iZone,
                                     int32_t actionParamIndex, int32_t eventId,
                                     ClaimAttempt onClaimAttempt,
                                     CompletionCallback onCompletionCallback);
    // Closes the top popup and starts the last exchange again, not awaited,
    // with event id 0 and its completion callback.
    void RetryExchange();
    // True when the user can pay the exchange's cost; otherwise false, having
    // started the missing-balance offer (or logged a zone without cost goods).
    bool CanExchangeGoods(const std::shared_ptr<IMSInteractionZone>& iZone,
                          int32_t actionParamIndex);
    // Asks in-app messaging for the offer that covers a missing balance:
    // event "4" for coins, else the missing-funds request under event "52".
    void TriggerInsufficientExchange(const QuarloGood& chargedGood, int64_t userBalance,
                                     int64_t requiredBalance,
                                     const std::optional<std::string>& imsMetadata);
    // True for a successful answer; otherwise shows the network-error popup
    // or the failed-purchase popup, logs and gives false.
    bool ValidateResponse(const Response& response);
    // Opens "PurchaseFailedPopup" in its goods-exchange form: close reports
    // false to onCompletionCallback, try again runs RetryExchange.
    engine::Task<void> ShowPurchaseFailedPopup(CompletionCallback onCompletionCallback);
    // Reports a failure to onClaimAttempt and to the three events (null).
    void InvokeFailedExchange(const ClaimAttempt& onClaimAttempt);

    QuarloRestClient& RestClient() { return *restClient; }

    engine::Event<const QuarloGoodsList*> OnGoodsAdd;
    engine::Event<const QuarloGoodsList*> OnGoodsSet;
    // The answer's in-app-message data after a success (null when it had
    // none); null after a failure.
    engine::Event<const engine::Json*> OnExchangeCompleted;

private:
    void OnEnvChange();
    void ApplyBalances(const QuarloGoodsList& goodsList, bool add);
    static engine::Json ExchangeBody(const IMSInteractionZone& zone, int32_t actionParamIndex,
                                     int32_t eventId);
    // The goods array under key of the answer; an absent one is empty, with a
    // Warn line.
    static QuarloGoodsList AnswerGoods(const engine::Json* answer, const char* key);
    void StoreImsData(const engine::Json& ims);

    std::unique_ptr<QuarloRestClient> restClient;
    std::shared_ptr<IMSInteractionZone> lastAttemptedIZone;
    int32_t lastAttemptedActionIndex = 0;
    CompletionCallback exchangeCompletionCallback;
    engine::ScopedSubscription m_envChange;
};
