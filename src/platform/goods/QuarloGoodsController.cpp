/*
 * Moves goods into the user's balances and runs the exchange in which some goods pay for others.
 * ExchangeGoods is the main path: it records the attempt, has CanExchangeGoods weigh the price,
 * sends the request, has ValidateResponse judge the answer, then applies the goods through
 * SetGoods and AddGoods. A refused or failed attempt ends in InvokeFailedExchange. The recorded
 * zone, action index and callback are shared with RetryExchange and the failed-purchase popup, and
 * a new exchange overwrites them. Views and in-app messaging are reached through Hooks(), each
 * hook tested before its call.
 */
#include "platform/goods/QuarloGoodsController.h"

#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodCraftingToken.h"
#include "goods/kinds/GoodEnergy.h"
#include "goods/kinds/GoodGem.h"
#include "goods/kinds/GoodPromo.h"
#include "messaging/IMSZoneActions.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/LenientJson.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/ResponseStatusExtensions.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "purchasing/PurchasingUtilities.h"

QuarloGoodsController& QuarloControllers::Goods() {
    return Get<QuarloGoodsController>();
}

// The hooks belong to the world and not to a controller, so they can be set before one is made.
QuarloGoodsController::ViewHooks& QuarloGoodsController::Hooks() {
    return engine::WorldScoped<ViewHooks>::GetOrCreate();
}

namespace {

void HideLoadingOverlay() {
    if (const auto& hide = QuarloGoodsController::Hooks().HideLoadingOverlay)
        hide();
}

}  // namespace

QuarloGoodsController::QuarloGoodsController()
    : QuarloGoodsController(QO::C().Env().GetServerHost(GOODS_SERVER_NAME)) {}

QuarloGoodsController::QuarloGoodsController(std::optional<std::string> hostURL,
                                             std::shared_ptr<engine::HttpClient> http)
    : restClient(std::make_unique<QuarloRestClient>(std::move(hostURL), std::move(http))) {
    // The handler captures this and uses restClient. m_envChange is declared last in the class and
    // so destroyed first, which ends the subscription before the client goes.
    m_envChange = QO::C().Env().OnEnvChange.AddScoped([this] { OnEnvChange(); });
}

void QuarloGoodsController::OnEnvChange() {
    // The client object stays and takes a new URL, so a reference obtained from RestClient()
    // remains valid across the change.
    restClient->SetURL(QO::C().Env().GetServerHost(GOODS_SERVER_NAME));
}

void QuarloGoodsController::ApplyBalances(const QuarloGoodsList& goodsList, bool add) {
    QuarloPlatformUserModel* user = QO::M().User();
    if (user == nullptr) {
        // Only the balances are skipped: AddGoods and SetGoods still raise their events after this
        // return.
        QuarloLogger::Warn("No user model: goods change no balance.");
        return;
    }
    auto apply = [user, add](const std::string& typeCode, int64_t quantity) {
        if (add)
            user->AddBalance(typeCode, quantity);
        else
            user->SetBalance(typeCode, quantity);
    };
    UpdateGoodAmount<GoodCoins>(goodsList, apply);
    UpdateGoodAmount<GoodGem>(goodsList, apply);
    UpdateGoodAmount<GoodEnergy>(goodsList, apply);
    UpdateGoodAmount<GoodPromo>(goodsList, apply);
    UpdateGoodAmount<GoodCraftingToken>(goodsList, apply);
}

void QuarloGoodsController::AddGoods(const QuarloGoodsList* goodsList) {
    if (goodsList == nullptr)
        return;
    ApplyBalances(*goodsList, true);
    // Guarded: a failing subscriber must not cut short the claim or the
    // exchange that granted the goods.
    OnGoodsAdd.Invoke(goodsList);
}

void QuarloGoodsController::SetGoods(const QuarloGoodsList* goodsList) {
    if (goodsList == nullptr)
        return;
    ApplyBalances(*goodsList, false);
    OnGoodsSet.Invoke(goodsList);
}

engine::Json QuarloGoodsController::ExchangeBody(const IMSInteractionZone& zone,
                                                 int32_t actionParamIndex, int32_t eventId) {
    // A missing value, extra data or metadata is sent as an explicit JSON null, so those keys are
    // present in every body. Only "oMd" is left out, when the origin is absent or blank.
    std::shared_ptr<const IMSActionValue> value = IMSZoneActions::ValueAt(&zone, actionParamIndex);
    engine::Json actionValue = engine::Json::object();
    actionValue["vae"] = value && value->Value() ? engine::Json(*value->Value()) : nullptr;
    actionValue["eDa"] = value && value->ExtraData() ? engine::Json(*value->ExtraData()) : nullptr;

    engine::Json body = engine::Json::object();
    body["eId"] = eventId;
    body["mDa"] = zone.Metadata() ? engine::Json(*zone.Metadata()) : nullptr;
    body["aVe"] = std::move(actionValue);
    const std::string origin = zone.OriginMetadata().value_or("");
    if (!GeneralUtilities::IsEmptyOrWhiteSpace(origin))
        body["oMd"] = origin;
    return body;
}

engine::Task<void> QuarloGoodsController::ExchangeGoods(std::shared_ptr<IMSInteractionZone> iZone,
                                                        int32_t actionParamIndex, int32_t eventId,
                                                        ClaimAttempt onClaimAttempt,
                                                        CompletionCallback onCompletionCallback) {
    // Recorded before the check, so that even a refused attempt is the one RetryExchange repeats.
    // The claim callback is not kept; a retry runs without one.
    lastAttemptedIZone = iZone;
    lastAttemptedActionIndex = actionParamIndex;
    exchangeCompletionCallback = onCompletionCallback;

    // On refusal CanExchangeGoods has already logged or asked for an offer. What remains is to
    // take down the overlay and report the failure; the completion callback is not called on this
    // path.
    if (!CanExchangeGoods(iZone, actionParamIndex)) {
        HideLoadingOverlay();
        InvokeFailedExchange(onClaimAttempt);
        co_return;
    }

    Response response = co_await restClient->SendRequest(
        EXCHANGE_COMMAND, ExchangeBody(*iZone, actionParamIndex, eventId), {}, true);
    if (!ValidateResponse(response)) {
        InvokeFailedExchange(onClaimAttempt);
        co_return;
    }

    const engine::Json* answer = response.JsonNode();
    const engine::Json* ims = LenientJson::Member(answer, "ims");
    // An "ims" of another JSON type counts as absent: the model hook is not called and subscribers
    // receive null.
    if (ims != nullptr && !ims->is_object())
        ims = nullptr;
    if (ims != nullptr)
        StoreImsData(*ims);
    // Raised before the goods are applied, so a subscriber that reads a balance here still finds
    // the one from before the answer.
    ActionUtilities::SafeInvoke(OnExchangeCompleted, ims);

    const QuarloGoodsList balances = AnswerGoods(answer, "cGs");
    // Set comes before add because setting overwrites. With 80 coins reported and 20 received,
    // this order ends on 100, while the reverse would end on 80 and lose the received coins.
    SetGoods(&balances);
    const QuarloGoodsList received = AnswerGoods(answer, "rGs");
    AddGoods(&received);

    ActionUtilities::SafeCall(onClaimAttempt, true, &received);
    // This exchange's own callback: a newer exchange may have replaced the
    // kept one meanwhile, and its caller must not hear of this one.
    ActionUtilities::SafeCall(onCompletionCallback, true);
}

QuarloGoodsList QuarloGoodsController::AnswerGoods(const engine::Json* answer, const char* key) {
    const engine::Json* goods = LenientJson::Member(answer, key);
    if (goods == nullptr || !goods->is_array()) {
        QuarloLogger::WarnFormat("IMS Exchange answer has no \"{0}\" goods array; none applied.",
                                 key);
        return QuarloGoodsList();
    }
    return QuarloGoodsJsonParser::ParseGoodsList(*goods);
}

void QuarloGoodsController::StoreImsData(const engine::Json& ims) {
    if (const auto& update = Hooks().UpdateImsModel)
        update(ims);
}

void QuarloGoodsController::RetryExchange() {
    if (const auto& close = Hooks().CloseTopPopup)
        close();
    // ExchangeGoods takes its arguments by value, so the new run can overwrite the kept zone and
    // callback they were copied from.
    engine::Forget(ExchangeGoods(lastAttemptedIZone, lastAttemptedActionIndex, 0, nullptr,
                                 exchangeCompletionCallback),
                   "RetryExchange");
}

bool QuarloGoodsController::CanExchangeGoods(const std::shared_ptr<IMSInteractionZone>& iZone,
                                             int32_t actionParamIndex) {
    std::shared_ptr<IMSAction> action = IMSZoneActions::ActionAt(iZone.get(), actionParamIndex);
    std::optional<IMSPODynamicContent> content;
    if (action != nullptr && action->DynamicContent() != nullptr)
        content = PurchasingUtilities::ParsePODynamicContent(action->DynamicContent().get());
    // A missing action, missing dynamic content, content that does not parse and an empty cost
    // list all end here, so front() below has an element to return.
    if (!content || !content->GoodsCost || content->GoodsCost->Goods.empty()) {
        QuarloLogger::ErrorFormat("IMS Exchange: zone {0} has no cost goods at action {1}.",
                                  iZone ? iZone->Id() : std::string("(none)"), actionParamIndex);
        return false;
    }
    // Only the first good of the cost list is compared with a balance.
    const QuarloGood& cost = *content->GoodsCost->Goods.front();
    QuarloPlatformUserModel* user = QO::M().User();
    // Without a user model the balance counts as -1, which is below even a price of 0, so the
    // exchange is refused. A user who holds 0 passes a price of 0. The -1 also goes to the offer
    // as the user's balance.
    const int64_t balance = user ? user->GetBalance(cost.TypeCode()) : -1;
    if (balance < cost.Quantity) {
        TriggerInsufficientExchange(cost, balance, cost.Quantity, iZone->Metadata());
        return false;
    }
    return true;
}

void QuarloGoodsController::TriggerInsufficientExchange(
    const QuarloGood& chargedGood, int64_t userBalance, int64_t requiredBalance,
    const std::optional<std::string>& imsMetadata) {
    const ViewHooks& hooks = Hooks();
    if (std::string(chargedGood.TypeCode()) == "C") {
        if (hooks.TriggerImsEvent)
            hooks.TriggerImsEvent(INSUFFICIENT_COINS_EVENT);
        // Coins end here even when the hook is unset; they do not fall through to the
        // missing-funds request. The coin event carries its id alone, without price or balance.
        return;
    }
    if (hooks.FetchInsufficientFunds)
        hooks.FetchInsufficientFunds(INSUFFICIENT_FUNDS_EVENT, chargedGood, userBalance,
                                     requiredBalance, imsMetadata.value_or(""));
}

bool QuarloGoodsController::ValidateResponse(const Response& response) {
    // Tested before success because the two failures show different popups: a network error offers
    // no retry from here, while a refused answer opens the popup with a try-again action.
    // Reporting to callbacks and events is left to the caller.
    if (ResponseStatusExtensions::IsNetworkError(response.ResponseStatus())) {
        if (const auto& show = Hooks().ShowNetworkError)
            show();
        QuarloLogger::Error("IMS Exchange return null response.");
        return false;
    }
    if (response.Success())
        return true;
    // Not awaited, so the failure is reported to the claim callback and the events without waiting
    // for the popup to open.
    engine::Forget(ShowPurchaseFailedPopup(exchangeCompletionCallback), "ShowPurchaseFailedPopup");
    QuarloLogger::Error("IMS Exchange returned an error, please check logs for full details.");
    return false;
}

engine::Task<void> QuarloGoodsController::ShowPurchaseFailedPopup(
    CompletionCallback onCompletionCallback) {
    if (const auto& show = Hooks().ShowPurchaseFailedPopup) {
        // The closure holds a plain this, so the controller must still exist when try again is
        // chosen.
        std::function<void()> retry = [this] { RetryExchange(); };
        engine::Task<void> shown = show(std::move(onCompletionCallback), std::move(retry));
        co_await shown;
    }
    // Reached once the popup is shown, or at once when its hook is unset, so the overlay comes
    // down in both cases.
    HideLoadingOverlay();
}

void QuarloGoodsController::InvokeFailedExchange(const ClaimAttempt& onClaimAttempt) {
    // The claim callback hears first, then the events. They are raised directly because AddGoods
    // and SetGoods return before their events when given null.
    ActionUtilities::SafeCall(onClaimAttempt, false, nullptr);
    ActionUtilities::SafeInvoke(OnGoodsAdd, nullptr);
    ActionUtilities::SafeInvoke(OnGoodsSet, nullptr);
    ActionUtilities::SafeInvoke(OnExchangeCompleted, nullptr);
}
