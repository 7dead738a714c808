#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The most recent lines of the engine's log, kept in memory so that a bug
// report can carry them. It is the engine log's keeper (engine::Log::SetKeeper:
// every line OnMessage raised, on the main thread, taken over without a
// copy), so it keeps the logger's lines and every other engine line alike,
// each as
// "[<log type>] <text>" on one line ("[Log] [14:03:27.512] Socket
// disconnecting... [QuarloSocketServerManager:Disconnect]"); stack traces
// are not kept.
//
// Keeping starts at first use (any call below); lines written before are not
// kept. At most QueueSize() lines are held, the oldest dropped first; a size
// below 1 keeps nothing. Main thread only.
class QuarloLogQueue {
public:
    QuarloLogQueue() = delete;

    static constexpr std::string_view kQueueLengthKey = "BugReport_QueueLength";
    static constexpr int64_t kDefaultQueueLength = 1000;

    // All kept lines, oldest first, joined by "\n".
    static std::string GetLog();

    // Changes how many lines are kept. Below 1: writes "Can't add logs to
    // queue anymore - queue size is too small." (not kept) and drops every
    // kept line; a later positive size resumes keeping from then on. Smaller
    // than before: drops the oldest lines down to n.
    static void SetQueueSize(int32_t n);
    static int32_t QueueSize();

    // SetQueueSize with the remote setting "BugReport_QueueLength" (1000 when
    // absent), read through getLong(key, default). A value outside the 32-bit
    // range is clamped to it rather than wrapped.
    using RemoteLongReader = std::function<int64_t(std::string_view key, int64_t defaultValue)>;
    static void RefreshQueueSizeFromRemoteConfig(const RemoteLongReader& getLong);
};
