#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/data/Json.h"

#include "engine/events/Event.h"
#include "engine/net/Bytes.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"
#include "platform/common/HttpUtils.h"
#include "platform/rest/Response.h"
#include "platform/rest/ResponseDelegate.h"

namespace engine {
class HttpClient;
}

// The one way the game talks to the game server's REST endpoints. Every
// feature module and platform service holds its own instance on the base URL
// of the host it talks to, and calls SendRequest with a command name and a
// JSON body:
//
//   Response r = co_await client.SendRequest("getUser", body);
//   if (r.Success()) Read(*r.JsonNode());
//
// Each call POSTs to base URL + "/" + [prefix "/"] + command with the login
// token, the optional signature and the retry marker, applies the time-out
// that fits the endpoint, retries failed attempts at once, inflates gzip
// answers, checks the answer envelope (the member named after the command,
// "sts" "S" for success, "eNr" the error number) and ends in one Response.
// Nothing is thrown: every outcome is a ResponseStatus and log lines.
//
// Shared by all instances: the login token, the signing key, the default
// time-outs, the per-endpoint time-out table and the global cancellation.
// They are set by start-up and login (configuration, remote settings and the
// user controller call the static setters below).
//
// Request and answer bodies are written to Debug lines in compact form, with
// the values of the token-bearing members ("lTn", "Auth-Token", "Cookie")
// replaced by "***"; headers and the signing key are never logged.
//
// Main thread only. Any number of calls may be in flight, on one instance or
// several. Destroying an instance ends its calls in flight as CanceledRequest.
// Not copyable: calls in flight refer to it.
class QuarloRestClient {
public:
    static constexpr std::string_view EMPTY_JSON_OBJECT = "{}";
    static constexpr int32_t NO_ENDPOINT_CUSTOM_TIMEOUT = -1;
    // A login token with this value blocks every request.
    static constexpr std::string_view INVALID_LOGIN_TOKEN = "INVALID_LOGIN_TOKEN";
    // The gzip magic bytes 0x1F 0x8B read as a little-endian 16-bit number.
    static constexpr uint16_t GZIP_LEAD_BYTES = 35615;
    static constexpr int32_t ERROR_DUPLICATE_LOGIN = 801;
    static constexpr int32_t ERROR_DUPLICATE_MESSAGE = 802;
    static constexpr int32_t ERROR_USER_BANNED = 803;
    static constexpr int32_t ERROR_MAINTENANCE = 5002;
    static constexpr int32_t ERROR_DUPLICATE_COMMAND = 10101;
    // The largest answer body read (as received): answers are small, and a
    // larger one fails as "Response body too large". A gzip answer inflates to
    // no more than this either.
    static constexpr size_t MaxResponseBytes = 4 * 1024 * 1024;

    // A client on url with the current shared default time-outs, following
    // later global changes. url may be absent or empty; calls then fail their
    // argument check until SetURL gives one. http is the transport; null
    // shares one HttpClient among all instances made without one (it lives as
    // long as any of them).
    explicit QuarloRestClient(std::optional<std::string> url,
                              std::shared_ptr<engine::HttpClient> http = nullptr);
    virtual ~QuarloRestClient();
    QuarloRestClient(const QuarloRestClient&) = delete;
    QuarloRestClient& operator=(const QuarloRestClient&) = delete;

    // Sends command and completes with how it ended (see the statuses):
    //   FailedSanityCheck  bad arguments, no base URL, or a request that
    //                      cannot be built (login token "INVALID_LOGIN_TOKEN",
    //                      a signed call without a signing key); nothing sent
    //   Timeout            every allowed attempt failed at the HTTP level
    //   CanceledRequest    the global cancellation or cancellationToken
    //   InvalidResponseJson  an answer without a usable answer object
    //   JsonStsNotSuccess  the answer object's "sts" is not "S" (JSON kept)
    //   Success            "sts" is "S" (JSON kept)
    // An HTTP error answer whose body holds the envelope ends as that envelope
    // says, without a retry. respDelegate, when given, is called before the
    // task completes, except for FailedSanityCheck and Timeout.
    //
    // requestData: the body (a JSON null sends none), written with its members
    // in their order (a engine::Json converts, with its keys sorted).
    // commandPrefix: the path
    // part before the command. urlParams: query parameters; only pairs that
    // need no escaping are sent; a retry adds "retry" = "1" to this map, so a
    // second retry's URL carries it. customRetryAmount: retries after a
    // failed attempt (else DefaultRetryAmount()); customTimeout: whole
    // seconds per attempt (else the per-endpoint time-out, else the
    // instance's default).
    engine::Task<Response> SendRequest(std::optional<std::string> command,
                                       engine::Json requestData = nullptr,
                                       ResponseDelegate respDelegate = {}, bool signRequest = false,
                                       std::optional<std::string> commandPrefix = std::nullopt,
                                       std::shared_ptr<QueryParams> urlParams = nullptr,
                                       engine::CancellationToken cancellationToken = {},
                                       std::optional<std::string> customLoginToken = std::nullopt,
                                       std::optional<int32_t> customRetryAmount = std::nullopt,
                                       std::optional<int32_t> customTimeout = std::nullopt);

    // Ends every call in flight with CanceledRequest; later calls are not
    // affected.
    static void CancelAllRequests();

    // Both refuse, with a Warn line, a default below short. Globally: the new
    // shared defaults (taken by later instances) and every live instance.
    static void SetTimeoutDurationsGlobally(int32_t defaultSeconds, int32_t shortSeconds);
    void SetTimeoutDurations(int32_t defaultSeconds, int32_t shortSeconds);
    static int32_t DefaultTimeoutSeconds();
    static int32_t DefaultShortTimeoutSeconds();
    int32_t ConnTimeoutSec() const { return m_connTimeoutSec; }
    int32_t ShortConnTimeoutSec() const { return m_shortConnTimeoutSec; }
    // Raised with (default, short) by SetTimeoutDurationsGlobally.
    static engine::Event<int32_t, int32_t>& OnGlobalTimeoutChange();

    // Replaces the per-endpoint time-outs (seconds), keyed by full key (base
    // URL + "/" + [prefix "/"] + command) or relative key ([prefix "/"] +
    // command); the full key wins; 0 or below counts as none.
    static void SetEndpointCustomTimeouts(std::map<std::string, int32_t> timeouts);
    // The per-endpoint time-outs in use (none: empty).
    static std::map<std::string, int32_t> EndpointCustomTimeouts();

    // The signing key (a setting from the configuration; never logged). An
    // empty key counts as none: signed calls then fail their sanity check.
    static void SetDp(std::span<const uint8_t> key);
    static void SetDp(std::string_view key);

    // The signed-in user's login token; absent (or empty) sends no
    // "Auth-Token" and "Cookie".
    static const std::optional<std::string>& LoginToken();
    static void SetLoginToken(std::optional<std::string> token);

    void SetURL(std::optional<std::string> url) { m_url = std::move(url); }
    std::string URL() const { return m_url.value_or(""); }

    int32_t DefaultRetryAmount() const { return m_defaultRetryAmount; }
    void SetDefaultRetryAmount(int32_t retries) { m_defaultRetryAmount = retries; }

    // Commands whose requests and answers are not logged.
    std::set<std::string>& LogIgnoreCommands() { return m_logIgnoreCommands; }

protected:
    // The only two points that touch the HTTP client. A new POST request on
    // url.
    virtual engine::HttpRequest CreateNewPostWebRequest(const std::string& url);
    // Runs the exchange; completes on the main thread, never faults.
    virtual engine::Task<engine::HttpResponse> SendWebRequest(engine::HttpRequest request);

private:
    struct Call;

    std::optional<engine::HttpRequest> BuildRequest(Call& call, bool isRetry, std::string& reason);
    std::optional<int32_t> EndpointTimeout(const Call& call) const;
    Response ReadAnswer(Call& call, const engine::HttpResponse& response);
    std::shared_ptr<const engine::Json> Parse(const Call& call, const std::string& body);
    Response CheckEnvelope(Call& call, std::shared_ptr<const engine::Json> answer);

    std::optional<std::string> m_url;
    int32_t m_defaultRetryAmount = 1;
    int32_t m_connTimeoutSec;
    int32_t m_shortConnTimeoutSec;
    std::set<std::string> m_logIgnoreCommands;
    std::shared_ptr<engine::HttpClient> m_http;
    // Cancelled by the destructor, so that calls in flight end before the
    // instance goes.
    engine::CancellationTokenSource m_lifetime;
    engine::ScopedSubscription m_timeoutSubscription;
};
