#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/Bytes.h"

namespace engine {

// A client for one framed TCP connection at a time. Each frame on the wire is
// a 2-byte big-endian payload length followed by the payload, in both
// directions. Connecting, sending and receiving run on the client's own
// threads (one receive thread, which also resolves and connects, and one send
// thread per connection); what happens is reported as a queue of events that
// the main thread takes with GetNextMessage.
//
// Event rules: a completed connection queues one Connected; a failed attempt
// and every end of a connection (by the peer, by an error, or by Disconnect)
// queue one Disconnected; each received frame queues one Data, in arrival
// order. Disconnect on an idle client queues nothing.
//
// Both queues are bounded by messages and by bytes together, so that a peer
// that stops reading or floods cannot make the process grow without end,
// whatever the size of the messages (empty ones included): each queued
// message counts its framing and bookkeeping besides its payload. Send
// refuses a payload that would pass kMaxSendQueueMessages or
// kMaxSendQueueBytes, and a connection whose undrained events would pass
// kMaxReceiveQueueMessages or kMaxReceiveQueueBytes is closed with an Error
// line.
//
// There is no connect time-out beyond the operating system's. Not a general
// socket library: no TLS, no server side, one connection per object.
class TcpMessageClient {
public:
    enum class EventType : int32_t { Connected = 0, Data = 1, Disconnected = 2 };

    struct Message {
        int32_t connectionId = 0;
        EventType eventType = EventType::Disconnected;
        Bytes payload;  // the frame's payload for Data, empty otherwise
    };

    // Receives one log line. Called from the client's threads (and from the
    // calling thread for a refused Send), so it must be thread-safe.
    using LogHook = std::function<void(const std::string&)>;

    // The most a 2-byte header can announce.
    static constexpr size_t kMaxPayloadSize = 65535;
    // The most unsent messages queued for one connection, and the most bytes
    // they may take (each counts its payload, its 2-byte header and its
    // bookkeeping).
    static constexpr size_t kMaxSendQueueMessages = 65536;
    static constexpr size_t kMaxSendQueueBytes = 4 * 1024 * 1024;
    // The most received events waiting for GetNextMessage, and the most bytes
    // they may take (each counts its payload and its bookkeeping).
    static constexpr size_t kMaxReceiveQueueMessages = 65536;
    static constexpr size_t kMaxReceiveQueueBytes = 16 * 1024 * 1024;

    // Log hooks start pointed at engine::Log (Debug, Warn, Error).
    TcpMessageClient();
    // Same as Disconnect: closes the socket and joins both threads.
    ~TcpMessageClient();
    TcpMessageClient(const TcpMessageClient&) = delete;
    TcpMessageClient& operator=(const TcpMessageClient&) = delete;

    // The process-wide framing choice. Only 2 (a 16-bit big-endian length) is
    // supported: returns true for 2, and false with an Error line otherwise.
    static bool SetHeaderSize(int32_t bytes);

    // The largest received payload accepted (default 65,536). A frame that
    // announces more closes the connection with an Error line. Applies to
    // the next frame read.
    void SetMaxMessageSize(int32_t bytes);
    // TCP_NODELAY on the next connection (default off).
    void SetNoDelay(bool on);
    // Replaces the three hooks; an empty hook silences that level.
    void SetLogHooks(LogHook info, LogHook warn, LogHook error);

    // Returns at once; resolving and connecting run on the receive thread and
    // end in a Connected or a Disconnected event. A connection still open or
    // being made is disconnected first (and reports its Disconnected). With
    // GONDEL_LOOPBACK_ONLY=1 a host that is not loopback (LoopbackGuard) is
    // not resolved: one Error line, and the Disconnected of a failed attempt.
    void Connect(const std::string& host, int32_t port);

    // Queues one payload for the send thread and returns true. Returns false
    // and drops the payload, with an Error line, when it is longer than
    // 65,535 bytes, and when the client is not connected or the send queue is
    // full. Those refusals come in runs and are logged per run, not per
    // payload: a Warn at the first, and one Warn with the count (payloads and
    // bytes) when the run ends. A run of "not connected" ends with the next
    // connection (or the client's end); a run of "queue full" ends once the
    // queue has drained to half its bounds (or with the connection).
    bool Send(Bytes payload);
    bool Send(std::string_view text);

    // Closes the socket, stops and joins both threads and drops unsent
    // payloads (a Warn line counts them; so does every other end of a
    // connection). The connection's Disconnected is queued before it returns.
    // Does nothing (and queues nothing) when idle.
    void Disconnect();

    // Whether a connection is open (false while connecting).
    bool Connected() const;
    // The id of the current socket (ids count from 1, process-wide), or 0
    // when there is none: before the first Connect and after a connection
    // ended.
    int32_t ConnectionId() const;

    // Moves the oldest queued event into out and returns true, or returns
    // false when the queue is empty. Meant for the main thread.
    bool GetNextMessage(Message& out);

private:
    enum class State { Idle, Connecting, Connected };

    void Run(std::string host, int32_t port, int32_t id);
    int OpenSocket(const std::string& host, int32_t port, int32_t id);
    bool WaitForConnect(int fd);
    void ReceiveLoop(int fd, int32_t id);
    void SendLoop(int fd, int32_t id);
    bool StopRequested();
    void Queue(int32_t id, EventType type, Bytes payload = {});
    // Queues every message of `batch` under one lock, in order.
    void QueueAll(std::vector<Message>& batch);
    // Whether `messages` more events costing `cost` in all stay within the
    // bounds.
    bool ReceiveQueueHasRoom(size_t messages, size_t cost);
    // Refused payloads of one run of refusals.
    struct Refusals {
        size_t payloads = 0;
        size_t bytes = 0;
    };
    // Counts a refusal into `run`; the line to log when it starts the run.
    static std::string Refuse(Refusals& run, size_t payloadSize, const std::string& first);
    // Ends the run: the line that counts it, or "" when it was empty.
    static std::string EndRun(Refusals& run, const std::string& what);
    // Under m_sendMutex: whether the queue is at or below half its bounds.
    bool SendQueueDrained() const;
    void LogInfo(const std::string& line);
    void LogWarn(const std::string& line);
    void LogError(const std::string& line);

    std::atomic<int32_t> m_maxMessageSize{65536};
    std::atomic<bool> m_noDelay{false};
    std::atomic<State> m_state{State::Idle};
    std::atomic<int32_t> m_connectionId{0};

    std::mutex m_hooksMutex;
    LogHook m_info;
    LogHook m_warn;
    LogHook m_error;

    std::mutex m_eventsMutex;
    std::deque<Message> m_events;
    size_t m_eventBytes = 0;

    // The socket and the stop request; guarded so that Disconnect never shuts
    // down a descriptor number the receive thread has already closed.
    std::mutex m_socketMutex;
    int m_socket = -1;
    bool m_stopRequested = false;
    int m_wakeRead = -1;  // a pipe that wakes the receive thread's poll
    int m_wakeWrite = -1;

    std::mutex m_sendMutex;
    std::condition_variable m_sendWake;
    std::deque<Bytes> m_sendQueue;
    size_t m_sendQueueBytes = 0;  // counted as SendCost
    Refusals m_fullRefusals;
    Refusals m_offlineRefusals;
    bool m_sendStop = false;

    // The receive thread owns the send thread: it starts it once connected
    // and joins it before it ends, so joining the receive thread is enough.
    std::thread m_receiveThread;
    std::thread m_sendThread;
};

}  // namespace engine
