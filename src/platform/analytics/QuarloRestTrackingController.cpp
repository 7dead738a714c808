/*
 * Sends numbered tracking events to the user server and remembers which ones have gone out, so
 * that later events can depend on them. A REST client exists only once the configuration has
 * loaded and names a host; until then TrackEvent yields nullopt. Each event passes the conditions
 * in Refused, is sent and has its answer checked. The answer to APP_LAUNCH_EVENT supplies the
 * transaction id that some later events require and starts the clock that STARTUP_DONE_EVENT
 * reads.
 */
#include "platform/analytics/QuarloRestTrackingController.h"

#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/data/JsonInteger.h"
#include "engine/net/OfflineMode.h"
#include "platform/common/LenientJson.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloStateController.h"

QuarloRestTrackingController& QuarloControllers::RestTracking() {
    return Get<QuarloRestTrackingController>();
}

QuarloRestTrackingController& QuarloRestTrackingController::Instance() {
    return QO::C().RestTracking();
}

QuarloRestTrackingController::QuarloRestTrackingController() {
    BeginWaiting();
}

void QuarloRestTrackingController::OnQuarloConfigLoaded() {
    std::optional<std::string> host = QO::C().Env().GetServerHost(USER_SERVER_NAME);
    // Without a host _restClient stays null, and that null is what turns tracking off in
    // TrackEvent.
    if (!host) {
        QuarloLogger::Warn(std::string("No server host with name \"") + USER_SERVER_NAME +
                           "\" defined in Quarlo config file. Rest tracking will be disabled for "
                           "this session.");
        return;
    }
    _restClient = std::make_unique<QuarloRestClient>(std::move(host));
}

// Checks the conditions in a fixed order and logs just the first that fails. Every id in triggered
// must have fired and no id in didntTrigger may have; an empty list sets no condition. For
// example, with triggered {4, 7} and only 4 fired, the event is refused because of 7.
bool QuarloRestTrackingController::Refused(int32_t eventId, bool fireOnlyWithTransactionId,
                                           bool fireOnlyOnce, const std::vector<int32_t>& triggered,
                                           const std::vector<int32_t>& didntTrigger) const {
    if (fireOnlyWithTransactionId && _parentTransactionId == NO_TRANSACTION_ID) {
        QuarloLogger::WarnFormat(
            "Fire tracking event (id = {0}) has failed - There is no valid transaction ID",
            eventId);
        return true;
    }
    if (fireOnlyOnce && IsEventAlreadyTriggered(eventId)) {
        QuarloLogger::WarnFormat(
            "Fire tracking event (id = {0}) has cancelled - event has already "
            "triggered and sets to triggered once",
            eventId);
        return true;
    }
    for (int32_t needed : triggered) {
        if (!IsEventAlreadyTriggered(needed)) {
            QuarloLogger::WarnFormat(
                "Fire tracking event (id = {0}) has cancelled - The event (id "
                "={1}) that on the condition has not triggered ",
                eventId, needed);
            return true;
        }
    }
    for (int32_t blocker : didntTrigger) {
        if (IsEventAlreadyTriggered(blocker)) {
            QuarloLogger::WarnFormat(
                "Fire tracking event (id = {0}) has cancelled - The event (id "
                "={1}) that on the condition has triggered ",
                eventId, blocker);
            return true;
        }
    }
    return false;
}

engine::Task<std::optional<Response>> QuarloRestTrackingController::TrackEvent(
    int32_t eventId, bool fireOnlyWithTransactionId, bool fireOnlyOnce,
    std::vector<int32_t> fireOnlyIfTheseEventsTriggered,
    std::vector<int32_t> fireOnlyIfTheseEventsDidntTrigger) {
    // Comes before the conditions, so a call made without a client or in offline mode logs no
    // refusal and leaves the fired events untouched.
    if (!_restClient || engine::OfflineMode::NotOffered("tracking"))
        co_return std::nullopt;
    if (Refused(eventId, fireOnlyWithTransactionId, fireOnlyOnce, fireOnlyIfTheseEventsTriggered,
                fireOnlyIfTheseEventsDidntTrigger))
        co_return std::nullopt;

    // Counted as sent while in flight: see the class comment.
    _firedEvents.insert(eventId);
    // Other calls can run during this wait. As the id is already recorded, a second fireOnlyOnce
    // call for the same event is refused instead of being sent twice.
    Response response = co_await SendEvent(eventId, fireOnlyWithTransactionId);
    if (!ValidateResponse(response)) {
        // Taking the id out again lets a failed event be retried, even with fireOnlyOnce, and
        // events that depend on it are refused from now on.
        _firedEvents.erase(eventId);
        co_return std::nullopt;
    }
    QuarloLogger::Log("Tracking Event has triggered, id = {0}", LoggingLevel::Info, eventId);
    if (eventId == APP_LAUNCH_EVENT) {
        // Until this has stored an id, events sent with fireOnlyWithTransactionId are refused.
        TakeTransactionId(response);
        // The clock starts when the answer has arrived, so the time the launch request took is not
        // part of the measured loading time.
        _appLaunchTime = engine::Time::Time();
    } else if (eventId == STARTUP_DONE_EVENT) {
        CheckAndReportLongLoadingTime();
    }
    co_return response;
}

void QuarloRestTrackingController::TakeTransactionId(const Response& response) {
    const auto id = LenientJson::Int32(LenientJson::Member(response.JsonNode(), "tTId"));
    // An unusable answer leaves the stored id as it was, and the launch event still counts as
    // fired.
    if (!id) {
        QuarloLogger::Warn(
            "The answer to tracking event 1 holds no integer \"tTId\"; events that "
            "need a transaction id stay refused.");
        return;
    }
    _parentTransactionId = *id;
}

// Builds the request in two sizes: the event, device, platform and version fields go out each
// time, the session fields only on request. TrackEvent asks for them exactly when it required a
// transaction id, so "pTId" then holds a real one.
engine::Json QuarloRestTrackingController::BuildBody(int32_t eventId, bool sendAdditionalData) {
    QuarloUserController* users = QuarloUserController::Instance();
    engine::Json body = engine::Json::object();
    body["eId"] = eventId;
    body["dId"] = QuarloStateController::Instance().GetDeviceId();
    body["plm"] = PLATFORM_CODE;
    // Start-up events can be sent before a user controller exists; the version code then comes
    // from QO::M().
    body["aVn"] = users != nullptr ? users->GetVersionCode() : QO::M().VersionCode();
    if (!sendAdditionalData)
        return body;
    body["pTId"] = _parentTransactionId;
    // Set to null first so that the key is present even when no platform user is known.
    body["uId"] = nullptr;
    if (QuarloPlatformUserController* platform = QuarloPlatformUserController::PlatformInstance()) {
        if (const QuarloPlatformUserModel* user = platform->PlatformUserModel())
            body["uId"] = user->GetID();
    }
    const auto& token = QuarloRestClient::LoginToken();
    body["lTn"] = token ? engine::Json(*token) : engine::Json(nullptr);
    const QuarloConfig* config = QO::Config();
    body["aSId"] = config != nullptr ? config->Game().StoreID() : 0;
    return body;
}

engine::Task<Response> QuarloRestTrackingController::SendEvent(int32_t eventId,
                                                               bool sendAdditionalData) {
    // TrackEvent has already ruled this case out; the check keeps SendEvent from using a null
    // client when called by itself.
    if (!_restClient)
        co_return Response(ResponseStatus::FailedSanityCheck);
    co_return co_await _restClient->SendRequest(std::string(TRACK_EVENT_COMMAND),
                                                BuildBody(eventId, sendAdditionalData));
}

// Returns true only for a successful response and otherwise logs one error line, with the server's
// own error number and message if the response carries JSON.
bool QuarloRestTrackingController::ValidateResponse(const std::optional<Response>& response) {
    if (!response) {
        QuarloLogger::Error("Failed to send rest tracking event, response is null.");
        return false;
    }
    if (response->Success())
        return true;
    if (const engine::Json* json = response->JsonNode()) {
        const auto errorNumber = LenientJson::Member(json, "eNr");
        const auto message = LenientJson::Member(json, "msg");
        QuarloLogger::ErrorFormat(
            "Failed to send rest tracking event, returned error {0}: {1}",
            errorNumber ? errorNumber->dump() : std::string("null"),
            message && message->is_string() ? message->get<std::string>() : std::string());
        return false;
    }
    QuarloLogger::Error(
        "Failed to send rest tracking event, response is not successful and has no error message.");
    return false;
}

void QuarloRestTrackingController::CheckAndReportLongLoadingTime() {
    RemoteConfigProvider& remote = QO::C().RemoteConfigProvider();
    // Reporting is off unless the remote setting turns it on.
    if (!remote.GetBool("ReportLoadingTimeEnabled", false))
        return;
    const double threshold = remote.GetDouble("ReportLoadingTimeThreshold", 30);
    // Reaching the threshold is enough: with the default of 30, an elapsed time of 29 returns
    // here, while 30 or 31 is reported.
    if (threshold > engine::Time::Time() - _appLaunchTime)
        return;
    QuarloBugReportController::Instance().ReportIssueTarnwick("Load Events Timer", "",
                                                              "Load event timer exceeded");
}
