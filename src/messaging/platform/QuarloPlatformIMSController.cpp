/*
 * Wires the in-app-message store to the platform and talks to its server. Initialize runs once and
 * hooks up reloads, logins, handlers and banner settings; the three handler hooks are static, so
 * they are set before it and shared by every controller. The login answer and the two fetches all
 * pass their documents through UpdateModel, which refuses unusable ones before the base class sees
 * them. A login replaces what is stored, a fetch merges into it. FetchInsufficientFunds alone goes
 * on to trigger its event or to show an error.
 */
#include "messaging/platform/QuarloPlatformIMSController.h"

#include <utility>

#include "engine/events/ExceptionText.h"
#include "engine/tasks/Forget.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/config/QuarloConfig.h"
#include "platform/contract/IGoodsGameAdapter.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/rest/Response.h"
#include "ui/QuarloPopupsManager.h"

namespace {

constexpr const char* IMS_COMMAND = "ims";

// A good item of an "ims" body: exactly these three members, in this order.
engine::Json ImsGoodItem(std::string_view typeCode, int64_t quantity, int32_t id) {
    return engine::Json{{"gTe", typeCode}, {"quy", quantity}, {"id", id}};
}

// Null entries are skipped, so the list can be shorter than the goods given. A list without goods
// still gives {"gLt": []}, while FetchNewData sends null when it got no list at all.
engine::Json ImsGoodsObject(const QuarloGoodsList& goods) {
    engine::Json items = engine::Json::array();
    for (const auto& good : goods.Goods) {
        if (good)
            items.push_back(ImsGoodItem(good->TypeCode(), good->Quantity, good->ID));
    }
    return engine::Json{{"gLt", std::move(items)}};
}

// The answer's document: its "ims" object, else null (which the update
// refuses with its Warn lines).
engine::Json AnswerDocument(const Response& response) {
    const engine::Json* answer = response.JsonNode();
    if (answer == nullptr || !answer->is_object())
        return nullptr;
    const auto found = answer->find("ims");
    if (found == answer->end() || !found->is_object())
        return nullptr;
    return *found;
}

// Whether a zone map names a zone of a promotion room.
bool HasPromoRoomZone(const engine::Json& imsData) {
    const auto zones = imsData.find("iZMp");
    if (zones == imsData.end() || !zones->is_object())
        return false;
    for (const auto& [id, zone] : zones->items()) {
        if (!zone.is_object())
            continue;
        const auto location = zone.find("lon");
        if (location == zone.end())
            continue;
        // Text is read without its JSON quotes, as dump() would put a quote first and the test for
        // "R" would fail. "R3" counts; the number 12 becomes "12" and does not.
        const std::string text =
            location->is_string() ? location->get<std::string>() : location->dump();
        if (text.starts_with("R"))
            return true;
    }
    return false;
}

}  // namespace

const std::vector<std::string>& QuarloPlatformIMSController::MULTI_BANNER_LOCATIONS() {
    static const std::vector<std::string> locations{"L2", "L1", "M1", "GI3", "E2", "E1", "E3"};
    return locations;
}

QuarloPlatformIMSController::QuarloPlatformIMSController(
    IGeneralGameAdapter* generalGameAdapter, IPopupGameAdapter* popupGameAdapter,
    IContentContainerGameAdapter* contentContainerGameAdapter, IGoodsGameAdapter* goodsGameAdapter,
    ISoundsGameAdapter* soundsGameAdapter, std::optional<std::string> imsHost)
    : QuarloIMSController(generalGameAdapter, popupGameAdapter, contentContainerGameAdapter,
                          goodsGameAdapter, soundsGameAdapter, imsHost.value_or("")),
      m_analyticsChannels{"Development", "Marketing", "IMS"} {}

namespace {
QuarloPlatformIMSController::HandlerRegistration& DecisionRegistration() {
    static QuarloPlatformIMSController::HandlerRegistration registration;
    return registration;
}
QuarloPlatformIMSController::HandlerRegistration& ActionRegistration() {
    static QuarloPlatformIMSController::HandlerRegistration registration;
    return registration;
}
QuarloPlatformIMSController::HandlerRegistration& BannerInjectorRegistration() {
    static QuarloPlatformIMSController::HandlerRegistration registration;
    return registration;
}
}  // namespace

// Replaces all three hooks at once; leaving out bannerInjectors clears an earlier one. A
// controller that is already initialised does not run the new ones.
void QuarloPlatformIMSController::SetHandlerRegistrations(HandlerRegistration decisions,
                                                          HandlerRegistration actions,
                                                          HandlerRegistration bannerInjectors) {
    DecisionRegistration() = std::move(decisions);
    ActionRegistration() = std::move(actions);
    BannerInjectorRegistration() = std::move(bannerInjectors);
}

void QuarloPlatformIMSController::Initialize() {
    if (m_initialized)
        return;
    // Held as a scoped subscription because the lambda captures this: it must not be called once
    // the controller is gone.
    m_reloadClear =
        QO::C().Get<QuarloReloadController>().OnReload.AddScoped([this] { ClearIMSData(); });
    // With a player already signed in this runs InitIMS at once, so a document may be stored
    // before the lines below have run.
    SetupLogin();
    if (const QuarloConfig* config = QO::Config())
        SetExecuteDecisionTimeout(config->IMS().ExecuteDecisionTimeout());
    if (DecisionRegistration())
        DecisionRegistration()(*this);
    SetupDefaultPopups();
    if (ActionRegistration())
        ActionRegistration()(*this);
    // The goods exchange (90) is there even without the app's handlers: the
    // purchase offers sell it.
    AddActionHandler(EXCHANGE_ACTION_ID, [this](const std::shared_ptr<IMSInteractionZone>& zone,
                                                int32_t index, std::optional<QuarloPopupAddMode>,
                                                const ActionCallback& callback) {
        // Looked up when the action runs, not when it is registered. Without an adapter the caller
        // still gets its answer, false.
        IGoodsGameAdapter* goods = GoodsGameAdapter();
        if (goods == nullptr) {
            ActionUtilities::SafeCall(callback, false);
            return;
        }
        // The lambda keeps its own copy of callback, since the reference may be gone by the time
        // the exchange answers.
        goods->ExchangeGoods(zone, index, 0, [callback](bool success, const QuarloGoodsList*) {
            ActionUtilities::SafeCall(callback, success);
        });
    });
    Model().SetMultiBannerLocations(MULTI_BANNER_LOCATIONS());
    // The banner injectors by template; the factory keeps the first
    // registration of each id.
    if (BannerInjectorRegistration())
        BannerInjectorRegistration()(*this);
    // Set last: IsInitialized() still says false inside the hooks, and a set-up that throws does
    // not count as done.
    m_initialized = true;
}

void QuarloPlatformIMSController::SetupLogin() {
    // The registration replaces its own earlier entry, so the hook is there
    // once.
    m_login.Register([this](const Response& loginResponse) { InitIMS(loginResponse); },
                     LOGIN_PRIORITY);
}

void QuarloPlatformIMSController::InitIMS(const Response& loginResponse) {
    if (!loginResponse.Success() || loginResponse.JsonNode() == nullptr)
        return;
    const engine::Json& login = *loginResponse.JsonNode();
    if (!login.is_object())
        return;
    const auto ims = login.find("ims");
    if (ims == login.end() || !ims->is_object())
        return;
    try {
        UpdateModel(*ims, true);
    } catch (...) {
        QuarloLogger::Error(
            "Hit an exception when parsing IMS data from login. Skipping IMS parsing but "
            "continuing onwards because app shouldn't be stopped over this.\nException:\n" +
            engine::DescribeCurrentException());
    }
}

void QuarloPlatformIMSController::UpdateModel(const engine::Json& imsData, bool clearCache) {
    const char* refusal = nullptr;
    if (imsData.is_null())
        refusal = "IMS data is null.";
    else if (imsData.is_object() && imsData.empty())
        refusal = "IMS data is an empty object.";
    else if (imsData.is_array() && imsData.empty())
        refusal = "IMS data is an empty array.";
    // A text, a number or a filled array such as [1] has no refusal text of its own and logs only
    // the last line.
    if (refusal != nullptr || !imsData.is_object()) {
        if (refusal != nullptr)
            QuarloLogger::Warn(refusal);
        QuarloLogger::Warn("Cannot update ims.");
        return;
    }
    // The base goes first, so that a PromoRoomDataArrived listener finds the new zones stored.
    // Only the document just given is tested: zones kept from an earlier one do not set off the
    // call again.
    QuarloIMSController::UpdateModel(imsData, clearCache);
    if (HasPromoRoomZone(imsData) && PromoRoomDataArrived)
        ActionUtilities::SafeCall(PromoRoomDataArrived);
}

engine::Task<Response> QuarloPlatformIMSController::SendIms(engine::Json body) {
    co_return co_await RestClient().SendRequest(IMS_COMMAND, std::move(body), {}, true);
}

// Parameters are taken by value because the coroutine can outlive the call. Event 5 without goods
// or level-up and with extraData {"a": 1} sends {"eId": 5, "aVe": null, "a": 1}.
engine::Task<void> QuarloPlatformIMSController::FetchNewData(
    int32_t eventId, bool isLeveledUp, std::optional<QuarloGoodsList> goodsList,
    engine::Json extraData) {
    engine::Json body = engine::Json::object();
    body["eId"] = eventId;
    body["aVe"] = goodsList ? ImsGoodsObject(*goodsList) : engine::Json();
    if (isLeveledUp)
        body["iLp"] = true;
    // Merged last, so extraData can overwrite "eId", "aVe" or "iLp"; anything but an object is
    // dropped.
    if (extraData.is_object()) {
        for (auto& [key, value] : extraData.items())
            body[key] = std::move(value);
    }
    const Response response = co_await SendIms(std::move(body));
    if (response.Success() && response.JsonNode() != nullptr)
        UpdateModel(AnswerDocument(response), false);
}

engine::Task<void> QuarloPlatformIMSController::FetchInsufficientFunds(
    std::string eventId, std::string goodType, int64_t currentBalance, int64_t requiredBalance,
    int32_t goodId, bool isLeveledUp, std::string imsMetadata) {
    // With a balance of 10 and 40 required, "quy" is 30. The difference goes out as it is, so
    // callers pass a required balance above the current one.
    const int64_t missing = requiredBalance - currentBalance;
    engine::Json body = engine::Json::object();
    body["eId"] = eventId;
    body["aVe"] =
        engine::Json{{"gLt", engine::Json::array({ImsGoodItem(goodType, missing, goodId)})}};
    if (isLeveledUp)
        body["iLp"] = true;
    if (!imsMetadata.empty())
        body["mDa"] = imsMetadata;
    const Response response = co_await SendIms(std::move(body));
    // A success without a JSON body counts as a failure here and shows the error; FetchNewData
    // stays silent in the same case.
    if (!response.Success() || response.JsonNode() == nullptr) {
        ShowFetchError(response);
        co_return;
    }
    // Merged before the trigger so that the event finds the offers just received. When the answer
    // has no "ims" object, UpdateModel keeps the store and the event is triggered against what was
    // there before.
    UpdateModel(AnswerDocument(response), false);
    // Not awaited: the event's popups outlive this request.
    engine::Forget(TriggerEvent(eventId, false), "QuarloPlatformIMSController.TriggerEvent");
}

void QuarloPlatformIMSController::ShowFetchError(const Response& response) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        QuarloLogger::Warn("No popups manager: the in-app-message request's error is not shown.");
        return;
    }
    engine::Forget(popups->ShowError(response.DidFailBecauseOfNetworkError()),
                   "QuarloPlatformIMSController.ShowError");
}

// Gives the template a task to return in its QuarloGood branch as in the other, so that callers
// can await either.
engine::Task<void> QuarloPlatformIMSController::RefuseBaseGoodClass() {
    QuarloLogger::Error(
        "Cannot create insufficient funds event using type `QuarloGood`. Please invoke method "
        "using an inheriting type.");
    co_return;
}

void QuarloPlatformIMSController::FireImpressionTracking(
    const std::shared_ptr<IMSInteractionZone>& zone) {
    IMSUtilities::SetImpressionData(zone);
}

// Awaits nothing itself: the base call makes the popup, and a null result is passed on.
engine::Task<IQuarloPopupRef*> QuarloPlatformIMSController::CreateGenericImsPopupAsync(
    QuarloPopupAddMode addMode, std::optional<bool> darken, std::optional<bool> block,
    bool stretchContent) {
    co_return CreateGenericImsPopup(addMode, darken, block, stretchContent);
}
