/*
 * Sends commands to a game server as JSON POST requests and turns what comes back into a Response.
 * SendRequest checks its arguments, then loops over attempts: BuildRequest makes the request, the
 * transport sends it, and ReadAnswer, Parse and CheckEnvelope unpack the answer, report to the
 * callback and choose the status. Failed exchanges are tried again; an answer that arrived and was
 * judged is final. Login token, signing key, default timeouts, endpoint timeouts and the global
 * cancellation source are shared by all clients in the process, and each attempt reads them afresh
 * except the defaults, which clients hold as their own copies.
 */
#include "platform/rest/QuarloRestClient.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>
#include <utility>

#include "engine/events/ExceptionText.h"
#include "engine/net/Base64.h"
#include "engine/net/Gzip.h"
#include "engine/net/HttpClient.h"
#include "engine/net/OfflineMode.h"
#include "engine/net/PeerText.h"
#include "engine/net/Sha1.h"
#include "engine/tasks/OnCancel.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/WithCancellation.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/DateUtils.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/LogRedaction.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Raw bodies quoted in error lines are cut here: a garbage answer of
// megabytes must not become a log line (and a bug report) of megabytes.
constexpr std::size_t kMaxQuotedBody = 4096;

// Deeper answers are refused before parsing: the JSON model writes and
// compares recursively.
constexpr int kMaxJsonDepth = 512;

// State common to every client. An unset dp makes signed requests fail, and an unset loginToken
// means no authentication headers unless the call brings a token of its own. The transport is held
// weakly, so it goes away with its last user and the next client makes a new one.
struct SharedState {
    int32_t defaultTimeoutSeconds = 30;
    int32_t defaultShortTimeoutSeconds = 5;
    std::optional<std::map<std::string, int32_t>> endpointCustomTimeouts;
    std::optional<std::string> dp;  // the signing key as ASCII text
    std::optional<std::string> loginToken;
    engine::CancellationTokenSource globalCancellationTokenSource;
    engine::Event<int32_t, int32_t> onGlobalTimeoutChange;
    std::weak_ptr<engine::HttpClient> sharedHttp;
};

// Built on first use. A client constructor calls this, so the state is complete before any client
// is, and a client with static lifetime is destroyed before the state it refers to.
SharedState& Shared() {
    static SharedState state;
    return state;
}

// True only for a non-empty object or array. A plain value such as 5 or "ok" counts as no content,
// which is why Parse refuses an answer whose command member is a bare value.
template <typename Json>
bool HasContent(const Json& token) {
    return (token.is_object() || token.is_array()) && !token.empty();
}

// A raw body as error lines quote it: redacted, with control characters and
// ill-formed bytes escaped (so that a server can neither write terminal
// sequences into the log nor start a line of its own), then cut to a bounded
// length counted on the escaped text, with the body's full size noted.
std::string QuoteBody(std::string_view body) {
    return engine::PeerText::ForLog(LogRedaction::Redact(body), kMaxQuotedBody, body.size());
}

// The parser's own text of a failure, without the "last read" excerpt of the
// body (the body is quoted, redacted, after it).
std::string ParseFailureText(std::string text) {
    // Cuts from the semicolon before the excerpt through its closing quote, so "bad; last read:
    // 'abc'; expected '}'" becomes "bad; expected '}'". Without an "expected" part everything from
    // the excerpt on is dropped.
    const std::size_t start = text.find("; last read: '");
    if (start == std::string::npos)
        return text;
    const std::size_t expected = text.find("'; expected", start);
    if (expected == std::string::npos)
        text.erase(start);
    else
        text.erase(start, expected + 1 - start);
    return text;
}

// "{}" for no token or one without content, else the JSON text on one line.
template <typename Json>
std::string Compact(const Json* token) {
    if (token == nullptr || !HasContent(*token))
        return std::string(QuarloRestClient::EMPTY_JSON_OBJECT);
    // Ill-formed UTF-8 is replaced rather than thrown on, so writing a log line cannot fail a
    // request over bad text.
    std::string text = token->dump(-1, ' ', false, Json::error_handler_t::replace);
    if (GeneralUtilities::IsEmptyOrWhiteSpace(text))
        return std::string(QuarloRestClient::EMPTY_JSON_OBJECT);
    return LogRedaction::Redact(text);
}

// The deepest nesting of arrays and objects in JSON text, strings skipped.
int NestingDepth(std::string_view text) {
    // A single scan without recursion, so the check itself is not at risk from deep input. For
    // example {"a":[1]} gives 2. Unbalanced text may take depth below zero, which is left for the
    // parser to reject.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string and brackets after
            // it are not counted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

// Collapses every run of two or more "/" into one, except a run right after
// "http:" or "https:" (the pattern "(?<!https?:)/{2,}").
std::string CollapseSlashes(const std::string& url) {
    const auto afterScheme = [&url](std::size_t i) {
        const std::string_view before(url.data(), i);
        return before.ends_with("http:") || before.ends_with("https:");
    };
    std::string out;
    out.reserve(url.size());
    std::size_t i = 0;
    while (i < url.size()) {
        if (url[i] == '/' && i + 1 < url.size() && url[i + 1] == '/' && !afterScheme(i)) {
            while (i < url.size() && url[i] == '/')
                ++i;
            out += '/';
        } else {
            out += url[i++];
        }
    }
    return out;
}

// The first "{...}" of the text: from the first "{" to the last "}" of the
// same line (the pattern "\{.*\}", "." not crossing line breaks).
std::optional<std::string> FirstBraced(const std::string& text) {
    // Each line is tried by itself: "err {a} x {b} y" gives "{a} x {b}", while a line with "}"
    // before "{" gives nothing and the search moves on. JSON spread over several lines is
    // therefore not found.
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + start, end - start);
        const std::size_t open = line.find('{');
        const std::size_t close = line.rfind('}');
        if (open != std::string_view::npos && close != std::string_view::npos && close > open)
            return std::string(line.substr(open, close - open + 1));
        start = end + 1;
    }
    return std::nullopt;
}

// "sts" read as text ("" when absent or not a plain value), upper-cased.
std::string StatusText(const engine::Json& answer) {
    if (!answer.is_object())
        return {};
    const auto found = answer.find("sts");
    if (found == answer.end())
        return {};
    // A number or boolean is taken as its JSON text, so 1 reads as "1". Upper-casing makes "s" and
    // "S" the same status for CheckEnvelope.
    std::string text;
    if (found->is_string())
        text = found->get<std::string>();
    else if (found->is_primitive() && !found->is_null())
        text = found->dump();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// "eNr" as an integer: a number, or a text holding one; 0 otherwise.
int32_t ErrorNumber(const engine::Json& answer) {
    if (!answer.is_object())
        return 0;
    const auto found = answer.find("eNr");
    if (found == answer.end())
        return 0;
    // Values outside the 32-bit range become 0 instead of being cut down to some other, misleading
    // error number.
    if (found->is_number_integer()) {
        const int64_t value = found->get<int64_t>();
        if (value >= INT32_MIN && value <= INT32_MAX)
            return static_cast<int32_t>(value);
        return 0;
    }
    if (found->is_string()) {
        try {
            std::size_t used = 0;
            const std::string text = found->get<std::string>();
            const long value = std::stol(text, &used);
            // The whole text must be consumed: "12" gives 12, but "12abc" stops after two
            // characters and gives 0. Text that is no number or overflows makes stol throw, which
            // also ends in 0.
            if (used == text.size() && value >= INT32_MIN && value <= INT32_MAX)
                return static_cast<int32_t>(value);
        } catch (const std::exception&) {
        }
    }
    return 0;
}

// Only the two duplicate codes produce a warning here. Any other number passes silently, and the
// caller sees the failure through the Response and the callback.
void HandleError(int32_t errorNumber) {
    if (errorNumber == QuarloRestClient::ERROR_DUPLICATE_MESSAGE ||
        errorNumber == QuarloRestClient::ERROR_DUPLICATE_COMMAND) {
        QuarloLogger::WarnFormat(
            "A command with the same action was already processed, errorCode: {0}", errorNumber);
    }
}

std::string Utf8(const engine::Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

// One SendRequest: its arguments as given, kept in the coroutine frame.
struct QuarloRestClient::Call {
    std::string command;
    std::string prefix;
    bool hasPrefix = false;
    engine::Json requestData;
    ResponseDelegate respDelegate;
    bool signRequest = false;
    std::shared_ptr<QueryParams> urlParams;
    std::optional<std::string> customLoginToken;
    std::optional<int32_t> customTimeout;

    // "prefix/command", as log lines name the request.
    std::string Name() const { return prefix + "/" + command; }
    // The answer's member key: the command without leading "/".
    std::string Key() const {
        const std::size_t first = command.find_first_not_of('/');
        return first == std::string::npos ? std::string() : command.substr(first);
    }
    // A callback that throws must not turn into a retry of the request.
    void Deliver(bool success, const engine::Json* data) const {
        ActionUtilities::SafeCall(respDelegate, success, data);
    }
};

// The client starts with a copy of the current shared timeouts; the subscription below keeps that
// copy in step with later global changes.
QuarloRestClient::QuarloRestClient(std::optional<std::string> url,
                                   std::shared_ptr<engine::HttpClient> http)
    : m_url(std::move(url)),
      m_connTimeoutSec(Shared().defaultTimeoutSeconds),
      m_shortConnTimeoutSec(Shared().defaultShortTimeoutSeconds),
      m_http(std::move(http)) {
    // Clients given no transport share one. The weak pointer is locked first, and only when no
    // user of the shared transport remains is a new one created and remembered.
    if (!m_http) {
        m_http = Shared().sharedHttp.lock();
        if (!m_http) {
            m_http = std::make_shared<engine::HttpClient>();
            Shared().sharedHttp = m_http;
        }
    }
    // The handler captures this, so the subscription must end before the client does; the
    // destructor resets it first. A global change overwrites durations set on this client alone.
    m_timeoutSubscription = Shared().onGlobalTimeoutChange.AddScoped(
        [this](int32_t defaultSeconds, int32_t shortSeconds) {
            SetTimeoutDurations(defaultSeconds, shortSeconds);
        });
}

QuarloRestClient::~QuarloRestClient() {
    m_timeoutSubscription.Reset();
    // Calls in flight resume here, while every member is still alive.
    m_lifetime.Cancel();
}

// Arguments are taken by value because the coroutine may outlive the caller's statement. Failures
// come back as a status. The callback runs when the call is cancelled and when an answer reaches
// CheckEnvelope; a refused request, an offline run or exhausted attempts are told by the returned
// Response alone.
engine::Task<Response> QuarloRestClient::SendRequest(
    std::optional<std::string> command, engine::Json requestData, ResponseDelegate respDelegate,
    bool signRequest, std::optional<std::string> commandPrefix,
    std::shared_ptr<QueryParams> urlParams, engine::CancellationToken cancellationToken,
    std::optional<std::string> customLoginToken, std::optional<int32_t> customRetryAmount,
    std::optional<int32_t> customTimeout) {
    Call call;
    call.command = command.value_or("");
    call.prefix = commandPrefix.value_or("");
    call.hasPrefix = commandPrefix.has_value() && !commandPrefix->empty();

    // Parameters are checked before anything is sent or moved. A timeout must be at least 1,
    // whereas a retry amount of 0 is valid and means a single attempt.
    if (customTimeout && *customTimeout < 1) {
        QuarloLogger::ErrorFormat(
            "Not sending request '{0}/{1}' because of issue in SendRequest parameters - custom "
            "timeout is {2} and it can't be 0 or negative.",
            call.prefix, call.command, *customTimeout);
        co_return Response(ResponseStatus::FailedSanityCheck);
    }
    if (customRetryAmount && *customRetryAmount < 0) {
        QuarloLogger::ErrorFormat(
            "Not sending request '{0}/{1}' because of issue in SendRequest parameters - custom "
            "retry amount is {2} and it can't be negative.",
            call.prefix, call.command, *customRetryAmount);
        co_return Response(ResponseStatus::FailedSanityCheck);
    }
    if (GeneralUtilities::IsMissingOrWhiteSpace(command)) {
        QuarloLogger::Error(
            std::string("Not sending request because of issue in SendRequest parameters - command "
                        "can't be null or empty. In this case it is ") +
            (command ? "empty" : "null"));
        co_return Response(ResponseStatus::FailedSanityCheck);
    }
    if (GeneralUtilities::IsMissingOrWhiteSpace(m_url)) {
        QuarloLogger::Error("Not sending request '" + call.Name() +
                            "' because of issue in SendRequest parameters - URL can't be null or "
                            "empty. In this case it is " +
                            (m_url ? "empty" : "null"));
        co_return Response(ResponseStatus::FailedSanityCheck);
    }

    // An offline run reaches no host: every request fails at once, as one
    // that found no network, and the caller takes its failure path.
    if (engine::OfflineMode::IsOn()) {
        QuarloLogger::Debug("Request '" + call.Name() +
                            "' not sent: " + engine::OfflineMode::kRefusal);
        co_return Response(ResponseStatus::NetworkError);
    }
    call.requestData = std::move(requestData);
    call.respDelegate = std::move(respDelegate);
    call.signRequest = signRequest;
    // A null list is replaced by an empty one, so BuildRequest can use the pointer without
    // checking it.
    call.urlParams = urlParams ? std::move(urlParams) : std::make_shared<QueryParams>();
    call.customLoginToken = std::move(customLoginToken);
    call.customTimeout = customTimeout;
    // Counts repeats after the first attempt, so 2 allows three attempts in all.
    const int32_t allowedRetries = customRetryAmount.value_or(m_defaultRetryAmount);
    const bool logged = !m_logIgnoreCommands.contains(call.command);
    // The transport must outlive this call even if every client goes.
    const std::shared_ptr<engine::HttpClient> http = m_http;

    // The loop has no condition of its own and ends only through a co_return. Rebuilding the
    // request on every pass gives a retry a fresh timestamp and signature, and the token and
    // timeouts in force at that moment. Retries follow at once, without a delay.
    for (int32_t attempts = 0;; ++attempts) {
        std::string reason;
        std::optional<engine::HttpRequest> request = BuildRequest(call, attempts > 0, reason);
        if (!request) {
            // Sending it again would not help: end now instead of reporting a
            // network time-out after the retries.
            QuarloLogger::Error("Exception was raised during request, command: '" + call.Name() +
                                "', error: " + reason);
            co_return Response(ResponseStatus::FailedSanityCheck);
        }
        // Fetched per attempt because CancelAllRequests replaces the source. The token is kept by
        // itself as well as linked, so the log line can tell a global cancellation from another.
        const engine::CancellationToken globalToken =
            Shared().globalCancellationTokenSource.Token();
        // Any of these ends the attempt: the global cancel, the destruction of this client, or the
        // caller's own token if it can be cancelled at all.
        std::vector<engine::CancellationToken> tokens{globalToken, m_lifetime.Token()};
        if (cancellationToken.CanBeCanceled())
            tokens.push_back(cancellationToken);
        engine::CancellationTokenSource linked =
            engine::CancellationTokenSource::CreateLinked(tokens);

        // A call cancelled before it goes out is not sent at all.
        bool cancelled = linked.IsCancellationRequested();
        std::optional<engine::HttpResponse> response;
        std::string failure;
        if (!cancelled) {
            if (logged) {
                QuarloLogger::Debug("Request '" + call.Name() +
                                    "' sent: " + Compact(&call.requestData));
            }

            try {
                // Cancellation arrives as its own exception type, which keeps it apart from
                // transport failures: a cancelled call ends, while any other exception is noted as
                // text and may lead to a retry.
                response = co_await engine::WithCancellation(
                    SendWebRequest(std::move(*request)), linked.Token(), engine::OnCancel::Throw);
            } catch (const engine::OperationCanceled&) {
                cancelled = true;
            } catch (...) {
                failure = engine::DescribeCurrentException();
            }
        }
        // The link serves this one attempt; a retry builds its own from the tokens valid then.
        linked.Dispose();

        // "external" covers both the caller's token and the destruction of the client. This path
        // uses only data in the coroutine frame, no members of the client.
        if (cancelled) {
            QuarloLogger::Debug("Request '" + call.Name() + "' was cancelled by " +
                                (globalToken.IsCancellationRequested() ? "global" : "external") +
                                " cancellation.");
            call.Deliver(false, nullptr);
            co_return Response(ResponseStatus::CanceledRequest);
        }

        // Whatever ReadAnswer returns is final, even an unreadable or unsuccessful answer. Only an
        // exception thrown inside it counts as a failed attempt; dropping the response then leads
        // to the error line below and the retry check.
        if (response && response->Succeeded()) {
            try {
                co_return ReadAnswer(call, *response);
            } catch (...) {
                failure = engine::DescribeCurrentException();
                response.reset();
            }
        } else if (response) {
            // A server may send its normal JSON answer along with a failing HTTP status, so the
            // error text and body are searched for one. The line break between them keeps a brace
            // in the error text from being paired with one in the body.
            std::string text = response->ErrorText;
            const std::string raw = response->Text();
            if (!GeneralUtilities::IsEmptyOrWhiteSpace(raw))
                text += "\n" + raw;
            if (const std::optional<std::string> braced = FirstBraced(text)) {
                Call salvage = call;
                salvage.prefix.clear();
                salvage.hasPrefix = false;
                // If an answer is found, it is judged like any other and the call ends without a
                // retry. A null here is not final, unlike on the success path: the failure is
                // logged and the attempt counts as failed.
                if (std::shared_ptr<const engine::Json> answer = Parse(salvage, *braced))
                    co_return CheckEnvelope(call, std::move(answer));
            }
            // The body stays on the failure's line: on a line of its own it
            // could pass for one of ours.
            std::string quoted = QuoteBody(response->ErrorText);
            if (!GeneralUtilities::IsEmptyOrWhiteSpace(raw))
                quoted += ", body: " + QuoteBody(raw);
            QuarloLogger::Error("Network Exception was raised during request, command: " +
                                call.command + ", exception: " + quoted);
        }
        // No response at this point means that sending or reading threw. A response with a failing
        // status was already logged above.
        if (!response) {
            QuarloLogger::Error("Exception was raised during request, command: '" + call.Name() +
                                "', error: " + failure);
        }

        // With 2 retries allowed, attempts 0 and 1 pass this test and log "Attempt 2 of 3" and
        // "Attempt 3 of 3"; at attempts 2 the test 2 >= 3 fails and the line below reports 3
        // attempts.
        if (allowedRetries >= attempts + 1) {
            QuarloLogger::DebugFormat("Retrying request '{0}/{1}'. Attempt {2} of {3}", call.prefix,
                                      call.command, attempts + 2, allowedRetries + 1);
            continue;
        }
        QuarloLogger::DebugFormat("Request '{0}/{1}' failed after {2} attempts.", call.prefix,
                                  call.command, attempts + 1);
        // Timeout is the status for every call that used up its attempts, whatever the last
        // failure was; the cause is in the error lines.
        co_return Response(ResponseStatus::Timeout);
    }
}

// Returns nullopt with reason filled in when the request cannot be built at all. SendRequest
// treats that as final, so conditions that another attempt could overcome do not belong here.
std::optional<engine::HttpRequest> QuarloRestClient::BuildRequest(Call& call, bool isRetry,
                                                                  std::string& reason) {
    SharedState& shared = Shared();
    std::string url = URL() + "/" + (call.hasPrefix ? call.prefix + "/" : "") + call.command;
    url = CollapseSlashes(url);
    // Appended after the slashes are collapsed, so that a parameter value containing "//" is left
    // as it is.
    url += HttpUtils::CreateQueryParamsString(call.urlParams.get(), false).value_or("");

    engine::HttpRequest request = CreateNewPostWebRequest(url);

    // A custom token takes the place of the shared one even when it is empty, so passing an empty
    // text sends the request without authentication headers.
    const std::optional<std::string>& token =
        call.customLoginToken ? call.customLoginToken : shared.loginToken;
    if (token && !token->empty()) {
        // This marker value stands for a login known to be unusable, so the request is refused
        // here instead of being sent.
        if (*token == INVALID_LOGIN_TOKEN) {
            QuarloLogger::Debug("Tried sending request with invalid login token. Aborting.");
            reason = "the login token is invalid";
            return std::nullopt;
        }
        request.Headers.emplace_back("Auth-Token", *token);
        request.Headers.emplace_back("Cookie", "lt=" + shared.loginToken.value_or(""));
    }

    // Must come before the signing step below, which dereferences the key without testing it
    // again.
    if (call.signRequest && !shared.dp) {
        QuarloLogger::Debug(
            "Tried sending signed request but no dp has been set. Aborting.\nPlease set a dp via "
            "`QuarloRestClient.SetDp()`.");
        reason = "the request is to be signed but there is no signing key";
        return std::nullopt;
    }

    if (isRetry) {
        const bool hasRetry = std::any_of(call.urlParams->begin(), call.urlParams->end(),
                                          [](const auto& pair) { return pair.first == "retry"; });
        if (!hasRetry)
            call.urlParams->emplace_back("retry", "1");
        request.Headers.emplace_back("Retry", "1");
    }

    request.Headers.emplace_back("Content-Type", "application/json");
    request.Headers.emplace_back("Cache-Control", "no-cache");

    // Null request data means an empty body, not the text "null". The request is still a POST and
    // can still be signed.
    const bool hasData = !call.requestData.is_null();
    const std::string body =
        hasData ? call.requestData.dump(2, ' ', false, engine::Json::error_handler_t::replace)
                : std::string();

    if (call.signRequest) {
        const int64_t utp = DateUtils::JavaTimestamp();
        // The digest covers the body text, the key and the timestamp joined without separators: an
        // empty body, key "k" and time 1000 hash "k1000". The body must be the same text that is
        // sent, indentation included, and the time the same value as in the "utp" header, or the
        // receiver's own calculation would not match.
        const std::optional<engine::Sha1Digest> digest =
            engine::Sha1(body + *shared.dp + std::to_string(utp));
        if (!digest) {
            reason = "the request could not be signed";
            return std::nullopt;
        }
        if (utp > 0) {
            request.Headers.emplace_back("utp", std::to_string(utp));
            request.Headers.emplace_back("Digest", engine::Base64::Encode(*digest));
        }
    }

    // Announcing gzip here obliges ReadAnswer to inflate it. The size limit below applies to the
    // body as received, and ReadAnswer applies it again to the inflated one.
    request.Headers.emplace_back("Accept-Encoding", "gzip");
    request.MaxBodyBytes = MaxResponseBytes;
    if (hasData)
        request.Body.assign(body.begin(), body.end());

    // The most specific timeout wins: the call's own, then the endpoint table, then this client's
    // default.
    if (call.customTimeout)
        request.TimeoutSeconds = *call.customTimeout;
    else if (const std::optional<int32_t> endpoint = EndpointTimeout(call))
        request.TimeoutSeconds = *endpoint;
    else
        request.TimeoutSeconds = m_connTimeoutSec;
    return request;
}

std::optional<int32_t> QuarloRestClient::EndpointTimeout(const Call& call) const {
    const auto& table = Shared().endpointCustomTimeouts;
    if (!table || table->empty())
        return std::nullopt;
    const std::string relative = (call.hasPrefix ? call.prefix + "/" : "") + call.command;
    const std::string full = URL() + "/" + relative;
    auto found = table->find(full);
    if (found == table->end())
        found = table->find(relative);
    if (found == table->end() || found->second <= 0)
        return std::nullopt;
    return found->second;
}

// Turns the received bytes into text, inflating them if needed, and hands the parsed result to
// CheckEnvelope, which also deals with a null.
Response QuarloRestClient::ReadAnswer(Call& call, const engine::HttpResponse& response) {
    std::string body = response.Text();
    const engine::Bytes& raw = response.Body;
    // Both the header and the two gzip signature bytes are required, so a body that is already
    // plain text although the header still says gzip is parsed as it is. The size is tested before
    // the bytes are read.
    if (!GeneralUtilities::IsEmptyOrWhiteSpace(body) &&
        response.Header("Content-Encoding").value_or("") == "gzip" && raw.size() >= 2 &&
        raw[0] == 0x1F && raw[1] == 0x8B) {
        // Inflated to no more than a plain answer may be.
        const std::optional<engine::Bytes> inflated = engine::Gzip::Inflate(raw, MaxResponseBytes);
        if (!inflated) {
            QuarloLogger::Error("Response '" + call.Name() +
                                "' is announced as gzip but could not be decompressed (" +
                                std::to_string(raw.size()) + " bytes; damaged, or more than " +
                                std::to_string(MaxResponseBytes) + " bytes inflated)");
            // Damaged or oversized data ends the call as InvalidResponseJson; it is not a reason
            // to retry.
            return CheckEnvelope(call, nullptr);
        }
        body = Utf8(*inflated);
    }
    return CheckEnvelope(call, Parse(call, body));
}

// Checks from the outside in: some text, bounded depth, valid JSON, not null, an object holding
// the command's member, and content in that member. Each failure logs its own error and returns
// null, leaving callback and status to the caller.
std::shared_ptr<const engine::Json> QuarloRestClient::Parse(const Call& call,
                                                            const std::string& body) {
    if (GeneralUtilities::IsEmptyOrWhiteSpace(body)) {
        QuarloLogger::Error("Response data is empty for command '" + call.Name() + "'");
        return nullptr;
    }
    engine::Json parsed;
    try {
        // Thrown inside the try so that too deep a body takes the same path as a syntax error: one
        // log line with the quoted body, then null.
        if (NestingDepth(body) > kMaxJsonDepth)
            throw std::runtime_error("nesting deeper than " + std::to_string(kMaxJsonDepth) +
                                     " levels");
        parsed = engine::Json::parse(body);
    } catch (const std::exception& error) {
        QuarloLogger::Error("Tried parsing response data as JSON, but failed.\nException: " +
                            ParseFailureText(error.what()) + "\nResponse data: " + QuoteBody(body));
        return nullptr;
    }
    if (parsed.is_null()) {
        QuarloLogger::Error("Cannot parse response for command '" + call.Name() +
                            "': " + QuoteBody(body));
        return nullptr;
    }
    // The member is looked up without leading slashes and without the prefix: command "/user/info"
    // expects a member named "user/info".
    const std::string key = call.Key();
    if (!parsed.is_object() || !parsed.contains(key)) {
        QuarloLogger::Error("Command '" + call.Name() +
                            "' does not meet the Tarn Wick rest requirement of having the command "
                            "name in the response JSON, so parsing has failed.\nResponse data: " +
                            QuoteBody(body));
        return nullptr;
    }
    // Only the inner value is kept: {"saveLog":{"sts":"S"}} becomes {"sts":"S"}. It is moved out,
    // so parsed must not be used for that member afterwards. Shared ownership lets the Response
    // carry it on without a copy.
    auto answer = std::make_shared<engine::Json>(std::move(parsed[key]));
    if (!HasContent(*answer)) {
        QuarloLogger::Error("Response '" + call.Name() + "' is empty");
        return nullptr;
    }
    if (!m_logIgnoreCommands.contains(key))
        QuarloLogger::Debug("Response '" + call.Name() + "' received: " + Compact(answer.get()));
    return answer;
}

// The one place where an answer becomes a status, and where the callback hears of success. It
// calls the callback exactly once on each path.
Response QuarloRestClient::CheckEnvelope(Call& call, std::shared_ptr<const engine::Json> answer) {
    if (!answer) {
        HandleError(-1);
        call.Deliver(false, nullptr);
        return Response(ResponseStatus::InvalidResponseJson);
    }
    if (StatusText(*answer) == "S") {
        // The callback gets a plain pointer, so it runs before the answer is moved into the
        // Response; the other order would pass it null.
        call.Deliver(true, answer.get());
        return Response(ResponseStatus::Success, std::move(answer));
    }
    HandleError(ErrorNumber(*answer));
    // The answer goes along with the failure, so the callback and the caller can read the error
    // fields the server sent.
    call.Deliver(false, answer.get());
    return Response(ResponseStatus::JsonStsNotSuccess, std::move(answer));
}

engine::HttpRequest QuarloRestClient::CreateNewPostWebRequest(const std::string& url) {
    engine::HttpRequest request;
    request.Method = engine::HttpMethod::Post;
    request.Url = url;
    return request;
}

// An ordinary function that passes on the transport's task rather than a coroutine, so the client
// itself is needed only while this call runs.
engine::Task<engine::HttpResponse> QuarloRestClient::SendWebRequest(engine::HttpRequest request) {
    // No cancellation token: a cancelled call leaves the exchange to finish
    // and ignores its late result.
    return m_http->Send(std::move(request));
}

// The new source is in place before the old one is cancelled. Callbacks that run during Cancel may
// send new requests, and these must take a live token instead of the one being cancelled.
void QuarloRestClient::CancelAllRequests() {
    SharedState& shared = Shared();
    engine::CancellationTokenSource old = std::move(shared.globalCancellationTokenSource);
    shared.globalCancellationTokenSource = engine::CancellationTokenSource();
    old.Cancel();
}

// Equal values are accepted; a short timeout above the default leaves everything unchanged. The
// shared values are stored before the event fires, so a client created by a handler already starts
// with the new ones.
void QuarloRestClient::SetTimeoutDurationsGlobally(int32_t defaultSeconds, int32_t shortSeconds) {
    if (defaultSeconds < shortSeconds) {
        QuarloLogger::Warn(
            "Cannot set a short timeout higher than default timeout. Rest clients timeouts were "
            "not updated.");
        return;
    }
    Shared().defaultTimeoutSeconds = defaultSeconds;
    Shared().defaultShortTimeoutSeconds = shortSeconds;
    Shared().onGlobalTimeoutChange.Invoke(defaultSeconds, shortSeconds);
}

// Changes this client only, until the next global change replaces it. Both values are checked
// together, so a refused pair changes neither. Attempts already sent keep their timeout.
void QuarloRestClient::SetTimeoutDurations(int32_t defaultSeconds, int32_t shortSeconds) {
    if (defaultSeconds < shortSeconds) {
        QuarloLogger::Warn(
            "Cannot set a short timeout higher than default timeout. Rest clients timeouts were "
            "not updated.");
        return;
    }
    m_connTimeoutSec = defaultSeconds;
    m_shortConnTimeoutSec = shortSeconds;
}

int32_t QuarloRestClient::DefaultTimeoutSeconds() {
    return Shared().defaultTimeoutSeconds;
}

int32_t QuarloRestClient::DefaultShortTimeoutSeconds() {
    return Shared().defaultShortTimeoutSeconds;
}

// Handlers receive the default timeout first and the short one second, after both have been
// stored.
engine::Event<int32_t, int32_t>& QuarloRestClient::OnGlobalTimeoutChange() {
    return Shared().onGlobalTimeoutChange;
}

// Replaces the whole table instead of merging into it. Calls under way pick it up at their next
// attempt.
void QuarloRestClient::SetEndpointCustomTimeouts(std::map<std::string, int32_t> timeouts) {
    Shared().endpointCustomTimeouts = std::move(timeouts);
}

// Returns a copy, empty when no table was ever set, so changing it does not affect requests.
std::map<std::string, int32_t> QuarloRestClient::EndpointCustomTimeouts() {
    return Shared().endpointCustomTimeouts.value_or(std::map<std::string, int32_t>{});
}

// An empty key removes the stored one, after which signed requests are refused until another is
// set.
void QuarloRestClient::SetDp(std::span<const uint8_t> key) {
    if (key.empty()) {
        Shared().dp.reset();
        return;
    }
    // Read as ASCII text: a byte outside it reads as "?".
    std::string text;
    // Each byte yields one character, so the length is kept: the bytes 0x41 0xFF become "A?".
    text.reserve(key.size());
    for (uint8_t byte : key)
        text += byte < 0x80 ? static_cast<char>(byte) : '?';
    Shared().dp = std::move(text);
}

// Views the characters as bytes without copying them, so the rules of the byte overload apply,
// including an empty text clearing the key.
void QuarloRestClient::SetDp(std::string_view key) {
    SetDp(std::span(reinterpret_cast<const uint8_t*>(key.data()), key.size()));
}

// Refers to the live shared value, so it changes with the next SetLoginToken; a caller that needs
// the present token later must copy it.
const std::optional<std::string>& QuarloRestClient::LoginToken() {
    return Shared().loginToken;
}

// Takes effect for every client from its next attempt on; headers already built keep the earlier
// token. Passing nullopt drops the token.
void QuarloRestClient::SetLoginToken(std::optional<std::string> token) {
    Shared().loginToken = std::move(token);
}
