#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/LoopbackGuard.h"
#include "engine/tasks/CancellationTokenRegistration.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {

namespace {

constexpr long kMaxRedirects = 10;
constexpr int kPollMilliseconds = 1000;

std::once_flag g_curlInit;

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool HasHeader(const HttpHeaders& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& h) { return EqualsIgnoringCase(h.first, name); });
}

// A name must be a plain token and a value must not break the head, or a
// value taken from outside could add header fields of its own.
bool IsValidHeader(const std::string& name, const std::string& value) {
    if (name.empty())
        return false;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 32 || u >= 127 || c == ':')
            return false;
    }
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// For a server that leaves the reason phrase out.
std::string_view StandardReason(long status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "";
    }
}

HttpResponse Failure(HttpOutcome outcome, std::string text) {
    HttpResponse response;
    response.Outcome = outcome;
    response.ErrorText = std::move(text);
    return response;
}

// What a refused connection gives a caller.
HttpResponse CannotConnect() {
    return Failure(HttpOutcome::ConnectionError, "Cannot connect to destination host");
}

// The host a URL names as libcurl reads it (a relative one against base), or
// nullopt when it names none. Nothing is resolved.
std::optional<std::string> HostOf(const std::string& url, const char* base = nullptr) {
    CURLU* parsed = curl_url();
    if (parsed == nullptr)
        return std::nullopt;
    // The flags libcurl itself reads a request's URL and a Location with.
    const unsigned int flags = CURLU_GUESS_SCHEME | CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE |
                               (base != nullptr ? CURLU_URLENCODE : 0);
    std::optional<std::string> host;
    char* part = nullptr;
    if ((base == nullptr || curl_url_set(parsed, CURLUPART_URL, base, 0) == CURLUE_OK) &&
        curl_url_set(parsed, CURLUPART_URL, url.c_str(), flags) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK && part != nullptr) {
        host = std::string(part);
    }
    curl_free(part);
    curl_url_cleanup(parsed);
    return host;
}

// Logs the guard's refusal of host.
void LogRefusal(const std::string& host) {
    Log::Error("HttpClient: cannot connect to " + host + ": " + LoopbackGuard::kRefusal);
}

}  // namespace

// One exchange. Shared by the worker (while it runs) and by the actions posted
// to the main thread (until they have run).
struct HttpClient::Transfer : std::enable_shared_from_this<Transfer> {
    TransferId id = 0;
    HttpRequest request;
    DoneHandler onDone;
    ProgressHandler onProgress;

    // Worker side.
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    std::string reason;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::atomic<float> progress{-1.0f};
    std::atomic<bool> progressPosted{false};
    size_t maxBodyBytes = HttpRequest::kDefaultMaxBodyBytes;
    // The stall rule: no byte (head or body) for `stallLimit` ends the
    // exchange, whatever its average speed (zero: no rule).
    std::chrono::steady_clock::duration stallLimit{};
    std::chrono::steady_clock::time_point lastByteAt;
    bool stalled = false;
    bool bodyTooLarge = false;
    bool outOfMemory = false;
    // GONDEL_LOOPBACK_ONLY as the transfer began: its redirects are checked.
    bool loopbackOnly = false;
    bool redirecting = false;  // the current answer's status is 3xx
    bool redirectRefused = false;

    // Main-thread side.
    bool delivered = false;
    float reported = -1.0f;

    ~Transfer() {
        if (easy != nullptr)
            curl_easy_cleanup(easy);
        if (headerList != nullptr)
            curl_slist_free_all(headerList);
    }

    void ReleaseCurl() {
        curl_easy_cleanup(easy);
        easy = nullptr;
        curl_slist_free_all(headerList);
        headerList = nullptr;
    }

    // Main thread: hands the latest progress value on when it changed.
    void ReportProgress(float value) {
        if (delivered || !onProgress || value < 0.0f || value == reported)
            return;
        reported = value;
        onProgress(value);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t n = size * count;
        t->lastByteAt = std::chrono::steady_clock::now();
        const size_t limit = t->maxBodyBytes;
        if (n > limit - std::min(limit, t->response.Body.size())) {
            // Anything but n makes libcurl stop with CURLE_WRITE_ERROR.
            t->bodyTooLarge = true;
            return 0;
        }
        // No exception may cross libcurl's C frames: a failed allocation ends
        // this transfer instead of the process.
        try {
            t->response.Body.insert(t->response.Body.end(), data, data + n);
        } catch (...) {
            t->outOfMemory = true;
            return 0;
        }
        return n;
    }

    static size_t OnHeaderLine(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        t->lastByteAt = std::chrono::steady_clock::now();
        try {
            return ReadHeaderLine(t, std::string_view(data, size * count));
        } catch (...) {
            t->outOfMemory = true;
            return 0;
        }
    }

    static size_t ReadHeaderLine(Transfer* t, std::string_view line) {
        const size_t n = line.size();
        if (line.rfind("HTTP/", 0) == 0) {
            // A new answer (after a redirect or an interim 1xx) replaces the
            // previous one's fields.
            t->response.Headers.clear();
            t->response.Body.clear();
            t->reason.clear();
            const size_t firstSpace = line.find(' ');
            const size_t secondSpace =
                firstSpace == std::string_view::npos ? firstSpace : line.find(' ', firstSpace + 1);
            t->redirecting =
                firstSpace != std::string_view::npos && line.substr(firstSpace + 1, 1) == "3";
            if (secondSpace != std::string_view::npos) {
                t->reason = std::string(Trim(line.substr(secondSpace + 1)));
            }
            return n;
        }
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty())
            return n;
        if ((line.front() == ' ' || line.front() == '\t') && !t->response.Headers.empty()) {
            // An obsolete folded continuation of the previous field.
            t->response.Headers.back().second += ' ';
            t->response.Headers.back().second += trimmed;
            return n;
        }
        const size_t colon = trimmed.find(':');
        if (colon == std::string_view::npos)
            return n;
        t->response.Headers.emplace_back(std::string(Trim(trimmed.substr(0, colon))),
                                         std::string(Trim(trimmed.substr(colon + 1))));
        if (t->loopbackOnly && t->redirecting &&
            EqualsIgnoringCase(t->response.Headers.back().first, "Location") &&
            RefusesRedirect(t, t->response.Headers.back().second)) {
            t->redirectRefused = true;
            return 0;  // aborts the transfer before libcurl follows it
        }
        return n;
    }

    // Under the guard: whether the redirect to location leaves loopback
    // (its Error line is logged here).
    static bool RefusesRedirect(Transfer* t, const std::string& location) {
        char* current = nullptr;
        curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &current);
        const std::optional<std::string> host = HostOf(location, current);
        if (!host || LoopbackGuard::IsLoopbackHost(*host))
            return false;
        LogRefusal(*host);
        return true;
    }

    static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t,
                          curl_off_t) {
        auto* t = static_cast<Transfer*>(user);
        // libcurl calls this about once a second even while nothing arrives.
        if (t->stallLimit.count() > 0 &&
            std::chrono::steady_clock::now() - t->lastByteAt >= t->stallLimit) {
            t->stalled = true;
            return 1;  // aborts the transfer
        }
        float value = 0.0f;
        if (downloadTotal > 0) {
            value = std::clamp(static_cast<float>(downloadNow) / static_cast<float>(downloadTotal),
                               0.0f, 1.0f);
        }
        if (t->progress.exchange(value) == value || !t->onProgress)
            return 0;
        // At most one progress action waits in the post queue; it reads the
        // latest value when it runs, so a fast download does not flood it.
        if (!t->progressPosted.exchange(true)) {
            try {
                MainThread::Post([self = t->shared_from_this()] {
                    self->progressPosted = false;
                    self->ReportProgress(self->progress);
                });
            } catch (...) {
                t->outOfMemory = true;
                return 1;  // aborts the transfer
            }
        }
        return 0;
    }
};

HttpClient::HttpClient() {
    std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_multi = curl_multi_init();
    m_worker = std::thread(&HttpClient::Work, this);
}

HttpClient::~HttpClient() {
    *m_self = nullptr;
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    m_worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

HttpClient::TransferId HttpClient::Start(HttpRequest request, DoneHandler onDone,
                                         ProgressHandler onProgress) {
    auto transfer = std::make_shared<Transfer>();
    transfer->request = std::move(request);
    transfer->onDone = std::move(onDone);
    transfer->onProgress = std::move(onProgress);
    TransferId id = 0;
    {
        std::lock_guard lock(m_mutex);
        id = m_nextId++;
        transfer->id = id;
        m_live.insert(id);
        m_incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    return id;
}

bool HttpClient::Cancel(TransferId id) {
    {
        std::lock_guard lock(m_mutex);
        if (m_live.count(id) == 0)
            return false;
        m_cancels.push_back(id);
    }
    curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    return true;
}

Task<HttpResponse> HttpClient::Send(HttpRequest request, CancellationToken cancellation,
                                    ProgressHandler progress) {
    TaskCompletionSource<HttpResponse> source;
    auto finished = std::make_shared<bool>(false);
    auto registration = std::make_shared<CancellationTokenRegistration>();
    ProgressHandler onProgress;
    if (progress) {
        onProgress = [finished, progress = std::move(progress)](float value) {
            if (!*finished)
                progress(value);
        };
    }
    // Handlers run on the main thread (posted actions and cancellation
    // callbacks), so the shared flags need no lock.
    const TransferId id = Start(
        std::move(request),
        [source, finished, registration](HttpResponse response) {
            *finished = true;
            registration->Dispose();
            source.TrySetResult(std::move(response));
        },
        std::move(onProgress));
    if (cancellation.CanBeCanceled()) {
        *registration = cancellation.Register([self = m_self, id, source, finished] {
            if (*finished)
                return;
            *finished = true;
            if (*self != nullptr)
                (*self)->Cancel(id);
            source.TrySetResult(Failure(HttpOutcome::Cancelled, "Request cancelled"));
        });
    }
    return source.Task();
}

// --- worker -------------------------------------------------------------------

void HttpClient::Work() {
    auto* multi = static_cast<CURLM*>(m_multi);
    std::unordered_map<TransferId, TransferPtr> active;
    for (;;) {
        std::vector<TransferPtr> incoming;
        std::vector<TransferId> cancels;
        bool stop = false;
        {
            std::lock_guard lock(m_mutex);
            stop = m_stop;
            incoming.swap(m_incoming);
            cancels.swap(m_cancels);
        }
        for (TransferPtr& transfer : incoming) {
            if (stop) {
                transfer->response = Failure(HttpOutcome::Cancelled, "Request cancelled");
                Finish(std::move(transfer), false);
            } else if (Begin(*transfer)) {
                const TransferId id = transfer->id;
                active.emplace(id, std::move(transfer));
            } else {
                Finish(std::move(transfer), false);
            }
        }
        for (const TransferId id : cancels) {
            const auto found = active.find(id);
            if (found == active.end())
                continue;
            TransferPtr transfer = std::move(found->second);
            active.erase(found);
            curl_multi_remove_handle(multi, transfer->easy);
            transfer->response = Failure(HttpOutcome::Cancelled, "Request cancelled");
            Finish(std::move(transfer), false);
        }
        if (stop) {
            for (auto& [id, transfer] : active) {
                curl_multi_remove_handle(multi, transfer->easy);
                transfer->response = Failure(HttpOutcome::Cancelled, "Request cancelled");
                Finish(std::move(transfer), false);
            }
            return;
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* raw = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
            const CURLcode result = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            const auto found = active.find(raw->id);
            if (found == active.end())
                continue;
            TransferPtr transfer = found->second;
            active.erase(found);

            HttpResponse& response = transfer->response;
            long status = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
            bool answered = false;
            if (result == CURLE_OK) {
                answered = true;
                response.Status = static_cast<int32_t>(status);
                if (status >= 400) {
                    const std::string reason = transfer->reason.empty()
                                                   ? std::string(StandardReason(status))
                                                   : transfer->reason;
                    response.Outcome = HttpOutcome::ProtocolError;
                    response.ErrorText = "HTTP/1.1 " + std::to_string(status) + " " + reason;
                } else {
                    response.Outcome = HttpOutcome::Completed;
                }
            } else if (transfer->redirectRefused) {
                response = CannotConnect();
            } else if (transfer->outOfMemory) {
                response = Failure(HttpOutcome::ConnectionError, "Out of memory");
                response.Status = static_cast<int32_t>(status);
            } else if (transfer->stalled) {
                response = Failure(HttpOutcome::Timeout, "Download stalled");
                response.Status = static_cast<int32_t>(status);
            } else if (result == CURLE_OPERATION_TIMEDOUT) {
                response = Failure(HttpOutcome::Timeout, "Request timeout");
                response.Status = static_cast<int32_t>(status);
            } else if (result == CURLE_FILESIZE_EXCEEDED ||
                       (result == CURLE_WRITE_ERROR && transfer->bodyTooLarge)) {
                response = Failure(HttpOutcome::ConnectionError, "Response body too large");
                response.Status = static_cast<int32_t>(status);
            } else if (result == CURLE_COULDNT_CONNECT || result == CURLE_COULDNT_RESOLVE_HOST ||
                       result == CURLE_COULDNT_RESOLVE_PROXY) {
                response = CannotConnect();
            } else {
                const std::string detail = transfer->errorBuffer[0] != '\0'
                                               ? std::string(transfer->errorBuffer)
                                               : std::string(curl_easy_strerror(result));
                response = Failure(HttpOutcome::ConnectionError, detail);
                response.Status = static_cast<int32_t>(status);
            }
            Finish(std::move(transfer), answered);
        }
        curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
}

// Sets the transfer up and hands it to libcurl. Returns false, with the
// failure in its response, when it cannot start.
bool HttpClient::Begin(Transfer& transfer) {
    const HttpRequest& request = transfer.request;
    for (const auto& [name, value] : request.Headers) {
        if (!IsValidHeader(name, value)) {
            Log::Error("HttpClient: refused a request to " + request.Url +
                       " with an invalid header field");
            transfer.response = Failure(HttpOutcome::ConnectionError, "Invalid request header");
            return false;
        }
    }
    // Before libcurl sees the URL, so that a refused name is never resolved.
    transfer.loopbackOnly = LoopbackGuard::Enabled();
    if (transfer.loopbackOnly) {
        const std::optional<std::string> host = HostOf(request.Url);
        if (host && !LoopbackGuard::IsLoopbackHost(*host)) {
            LogRefusal(*host);
            transfer.response = CannotConnect();
            return false;
        }
    }
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        transfer.response = Failure(HttpOutcome::ConnectionError, "Cannot start the HTTP transfer");
        return false;
    }
    transfer.easy = easy;
    Transfer* raw = &transfer;
    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, raw);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, raw->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A proxy from the environment would be a host of its own to reach.
    if (transfer.loopbackOnly)
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // The caller reads the raw body and Content-Encoding itself.
    curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, raw);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, raw);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, raw);
    if (request.TimeoutSeconds && *request.TimeoutSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(*request.TimeoutSeconds));
    }
    // Not libcurl's low-speed limit: that is an average over the period, so
    // a dead line ends late and a slow one that still moves is cut.
    if (request.StallSeconds && *request.StallSeconds > 0)
        transfer.stallLimit = std::chrono::seconds(*request.StallSeconds);
    transfer.lastByteAt = std::chrono::steady_clock::now();
    transfer.maxBodyBytes = request.MaxBodyBytes.value_or(HttpRequest::kDefaultMaxBodyBytes);
    // libcurl refuses a declared length over the limit before any body
    // arrives (0 would mean no limit to it; OnBody holds that case).
    if (transfer.maxBodyBytes > 0) {
        const auto most = static_cast<uintmax_t>(std::numeric_limits<curl_off_t>::max());
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(std::min<uintmax_t>(transfer.maxBodyBytes, most)));
    }
    if (request.Method == HttpMethod::Post) {
        // libcurl sends a request again, unasked, when a reused connection
        // closes before any answer; for a POST the server may have acted on
        // the first copy. A connection of its own (closed afterwards) leaves
        // nothing to retry on.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        static const char kEmpty[] = "";
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.Body.size()));
        curl_easy_setopt(
            easy, CURLOPT_POSTFIELDS,
            request.Body.empty() ? kEmpty : reinterpret_cast<const char*>(request.Body.data()));
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }

    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.Headers) {
        // "Name;" is libcurl's way to send a field with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        list = curl_slist_append(list, line.c_str());
    }
    // An empty "Name:" keeps libcurl from adding a field of its own.
    if (!HasHeader(request.Headers, "Expect"))
        list = curl_slist_append(list, "Expect:");
    if (request.Method == HttpMethod::Post && !HasHeader(request.Headers, "Content-Type")) {
        list = curl_slist_append(list, "Content-Type:");
    }
    transfer.headerList = list;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

    if (curl_multi_add_handle(static_cast<CURLM*>(m_multi), easy) != CURLM_OK) {
        transfer.response = Failure(HttpOutcome::ConnectionError, "Cannot start the HTTP transfer");
        return false;
    }
    return true;
}

// Worker: releases libcurl's handle and posts the delivery. When an answer
// was read completely, progress 1 goes first, in its own action, so that a
// throwing progress handler cannot lose the completion. The worker keeps no
// reference afterwards, so the handlers (and whatever they hold) are
// destroyed on the main thread.
void HttpClient::Finish(TransferPtr transfer, bool answered) {
    transfer->ReleaseCurl();
    {
        std::lock_guard lock(m_mutex);
        m_live.erase(transfer->id);
    }
    if (answered && transfer->onProgress) {
        MainThread::Post([transfer] { transfer->ReportProgress(1.0f); });
    }
    MainThread::Post([transfer = std::move(transfer)] {
        if (transfer->delivered)
            return;
        transfer->delivered = true;
        if (transfer->onDone)
            transfer->onDone(std::move(transfer->response));
    });
}

}  // namespace engine
