#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/data/Json.h"
#include "engine/tasks/Task.h"
#include "platform/config/QuarloConfigAwaiter.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/rest/Response.h"

// Numbered tracking events posted to the game server with "trackEvent"
// (unsigned) on the host "User": app launch (1), start-up done (2), the first
// in-app-message popup (3), the lobby ready (4), and a match's way from the
// play button (100) to its start (104).
//
// TrackEvent applies the order and repetition rules a sender asks for and
// logs a Warn line for each refusal. An id counts as sent from the moment
// its request starts until an answer fails, so a second once-only call made
// while the first is in flight is refused, and an event that needs another
// sees it as sent. The answer to event 1 supplies the transaction id ("tTId")
// that every later event with additional data reports as "pTId".
//
//   engine::Forget(QO::C().RestTracking().TrackEvent(2, true, true, {1}), "track");
//
// Without a "User" host in the configuration tracking is off for the run
// (one Warn line); calls then yield nullopt silently. Everything starts
// empty in every run. One per process (Instance(), also
// QO::C().RestTracking()); forgotten when the world goes. Main thread only.
class QuarloRestTrackingController : public QuarloConfigAwaiter {
public:
    static constexpr const char* USER_SERVER_NAME = "User";
    static constexpr const char* TRACK_EVENT_COMMAND = "trackEvent";
    static constexpr int32_t PLATFORM_CODE = 2;
    static constexpr int32_t NO_TRANSACTION_ID = -1;
    static constexpr int32_t APP_LAUNCH_EVENT = 1;
    static constexpr int32_t STARTUP_DONE_EVENT = 2;

    static QuarloRestTrackingController& Instance();

    // Begins waiting for the configuration (the client is made then).
    QuarloRestTrackingController();

    // Sends eventId when the rules allow it and yields the successful
    // answer; nullopt when it was refused (Warn line), tracking is off, or
    // the answer failed (Error line; the id may then be sent again).
    //   fireOnlyWithTransactionId: refused until event 1 has been answered;
    //     also sends the additional data ("pTId", "uId", "lTn", "aSId").
    //   fireOnlyOnce: refused when the id counts as sent in this run.
    //   fireOnlyIfTheseEventsTriggered / ...DidntTrigger: refused at the
    //     first listed id that does not / does count as sent.
    engine::Task<std::optional<Response>> TrackEvent(
        int32_t eventId, bool fireOnlyWithTransactionId, bool fireOnlyOnce,
        std::vector<int32_t> fireOnlyIfTheseEventsTriggered = {},
        std::vector<int32_t> fireOnlyIfTheseEventsDidntTrigger = {});

    bool IsEventAlreadyTriggered(int32_t eventId) const { return _firedEvents.contains(eventId); }
    // Posts "trackEvent" for eventId as it stands (no rules). Without a
    // client: FailedSanityCheck, nothing sent.
    engine::Task<Response> SendEvent(int32_t eventId, bool sendAdditionalData);
    // The request body of one event, members in the server's order.
    engine::Json BuildBody(int32_t eventId, bool sendAdditionalData);
    // True for a successful answer; otherwise an Error line saying why.
    static bool ValidateResponse(const std::optional<Response>& response);
    // Files the bug report "Load Events Timer" when the remote settings ask
    // for it and the game time since event 1 was answered reached the
    // threshold ("ReportLoadingTimeEnabled", "ReportLoadingTimeThreshold").
    void CheckAndReportLongLoadingTime();

    // The transaction id of event 1's answer, or NO_TRANSACTION_ID.
    int32_t ParentTransactionId() const { return _parentTransactionId; }
    // Whether tracking is on (the "User" host was configured).
    bool HasClient() const { return _restClient != nullptr; }

protected:
    void OnQuarloConfigLoaded() override;

private:
    bool Refused(int32_t eventId, bool fireOnlyWithTransactionId, bool fireOnlyOnce,
                 const std::vector<int32_t>& triggered,
                 const std::vector<int32_t>& didntTrigger) const;
    void TakeTransactionId(const Response& response);

    std::set<int32_t> _firedEvents;
    std::unique_ptr<QuarloRestClient> _restClient;
    int32_t _parentTransactionId = NO_TRANSACTION_ID;
    double _appLaunchTime = 0;
};
