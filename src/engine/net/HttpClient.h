#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {

// Runs HTTP exchanges on one worker thread (libcurl's multi interface) and
// hands every result to the main thread through MainThread::Post, so that
// completion and progress handlers run in the post phase of a frame, never on
// the worker.
//
// Transport rules: bodies are never decompressed (a caller that asks for gzip
// inflates itself), no "Expect: 100-continue" is sent, redirects are followed
// (http and https only), and HTTP/1.1 is spoken so that the status line keeps
// its reason phrase.
//
// A request is sent at most once per Start: a POST never goes on a reused
// connection, so libcurl has no reason to send it again when a kept-alive
// connection turns out to be closed (GETs keep connection reuse). Every body
// is capped (HttpRequest::MaxBodyBytes).
//
// With GONDEL_LOOPBACK_ONLY=1 (LoopbackGuard) a request to a host that is not
// loopback, or a redirect to one, fails before any name lookup with one
// Error line, as a refused connection does (ConnectionError "Cannot connect
// to destination host"), and no proxy is used.
//
// Not a download manager: no retries, no caching, no cookies of its own.
class HttpClient {
public:
    using TransferId = uint64_t;
    using DoneHandler = std::function<void(HttpResponse)>;
    // Receives the download progress 0..1: 0 until the length is known,
    // 1 once an answer has been read completely.
    using ProgressHandler = std::function<void(float)>;

    // Starts the worker thread.
    HttpClient();
    // Aborts every transfer in flight and joins the worker. Each aborted
    // transfer still gets its onDone with Outcome::Cancelled, posted to the
    // main thread (so it runs after this object is gone).
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts one exchange and returns at once with its id (never 0). onDone
    // is called exactly once, on the main thread, with the response.
    // onProgress, when given, is called on the main thread at most once per
    // drain of the post queue while the value changes. Any thread may call.
    TransferId Start(HttpRequest request, DoneHandler onDone, ProgressHandler onProgress = {});

    // Aborts a transfer still running; its onDone then gets
    // Outcome::Cancelled. Returns false when the id is unknown or the transfer has
    // already finished (its result is on its way and will be delivered).
    // The server may have seen the request all the same.
    bool Cancel(TransferId id);

    // The awaitable form of Start, for the main thread. The task completes in
    // the post phase of a frame with the response; it never faults. When the
    // token is cancelled first, the transfer is aborted and the task
    // completes at once with Outcome::Cancelled (a quiet cancel: no
    // exception). Progress as for Start, and never after the task completed.
    Task<HttpResponse> Send(HttpRequest request, CancellationToken cancellation = {},
                            ProgressHandler progress = {});

private:
    struct Transfer;
    using TransferPtr = std::shared_ptr<Transfer>;

    void Work();
    bool Begin(Transfer& transfer);
    void Finish(TransferPtr transfer, bool answered);

    // CURLM*. Only the worker drives it; other threads only wake it up
    // (curl_multi_wakeup is thread-safe).
    void* m_multi = nullptr;

    std::mutex m_mutex;
    bool m_stop = false;
    std::vector<std::shared_ptr<Transfer>> m_incoming;
    std::vector<TransferId> m_cancels;
    std::unordered_set<TransferId> m_live;  // started and not yet finished by the worker
    TransferId m_nextId = 1;

    std::thread m_worker;

    // Lets a cancellation callback of Send that outlives this client see that
    // it is gone (main thread only).
    std::shared_ptr<HttpClient*> m_self = std::make_shared<HttpClient*>(this);
};

}  // namespace engine
