/*
 * Carries messages over one TCP connection, each framed by a two-byte length, while Send and
 * GetNextMessage only touch queues and do not wait for the peer. Connect starts a receive thread,
 * which opens the socket, starts a send thread for the send queue and turns incoming frames into
 * events. The same thread ends the run: it stops and joins the send thread, closes the socket and
 * queues Disconnected last. Separate mutexes guard the send queue, the events, the socket with its
 * stop flag, and the log hooks. A new run starts only after Disconnect has joined the old one.
 */
#include "engine/net/TcpMessageClient.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/LoopbackGuard.h"

namespace engine {

namespace {

constexpr size_t kHeaderSize = 2;
constexpr size_t kReadChunk = 64 * 1024;

// What an event costs in the receive queue besides its payload, so that a
// flood of empty frames is bounded too.
size_t EventCost(size_t payloadSize) {
    return sizeof(TcpMessageClient::Message) + payloadSize;
}

// What an unsent message costs in the send queue: its frame and its place.
size_t SendCost(size_t payloadSize) {
    return sizeof(Bytes) + kHeaderSize + payloadSize;
}

// Shared by all clients, so that connections of different clients get different ids; it starts at
// 1, which leaves 0 to mean no connection.
std::atomic<int32_t> g_nextConnectionId{1};

std::string ErrnoText(int error) {
    return std::strerror(error);
}

std::string Prefix(int32_t id) {
    return "TcpMessageClient (" + std::to_string(id) + "): ";
}

// A hook that throws on a client thread would end the program; its line is
// lost instead.
void CallHook(const TcpMessageClient::LogHook& hook, const std::string& line) {
    if (!hook)
        return;
    try {
        hook(line);
    } catch (...) {
    }
}

void CloseQuietly(int fd) {
    if (fd >= 0)
        ::close(fd);
}

}  // namespace

TcpMessageClient::TcpMessageClient()
    : m_info([](const std::string& line) { Log::Debug(line); }),
      m_warn([](const std::string& line) { Log::Warn(line); }),
      m_error([](const std::string& line) { Log::Error(line); }) {}

TcpMessageClient::~TcpMessageClient() {
    // Joins the threads first, so that the count of refusals reported below is final.
    Disconnect();
    std::string line;
    {
        std::lock_guard lock(m_sendMutex);
        line = EndRun(m_offlineRefusals, "while not connected");
    }
    if (!line.empty())
        LogWarn(Prefix(m_connectionId) + line);
}

// Counts a refused payload and returns the line to log: first for the one that opens the run, an
// empty string for those after it. Payloads of 10, 20 and 30 bytes give one line and leave the run
// at 3 payloads, 60 bytes.
std::string TcpMessageClient::Refuse(Refusals& run, size_t payloadSize, const std::string& first) {
    run.bytes += payloadSize;
    return run.payloads++ == 0 ? first : std::string();
}

// Resets the run and returns its summary, or an empty string when nothing was refused. The total
// includes the first refusal, which already had its own line.
std::string TcpMessageClient::EndRun(Refusals& run, const std::string& what) {
    const Refusals ended = std::exchange(run, Refusals{});
    if (ended.payloads == 0)
        return {};
    return "refused " + std::to_string(ended.payloads) + " payloads (" +
           std::to_string(ended.bytes) + " bytes) " + what;
}

// Both counts must be down to half their bound before a full queue counts as drained. A queue that
// hovers at the bound would otherwise end and open a run, and log, with nearly every message. Call
// it with m_sendMutex held.
bool TcpMessageClient::SendQueueDrained() const {
    return m_sendQueue.size() <= kMaxSendQueueMessages / 2 &&
           m_sendQueueBytes <= kMaxSendQueueBytes / 2;
}

bool TcpMessageClient::SetHeaderSize(int32_t bytes) {
    if (bytes == static_cast<int32_t>(kHeaderSize))
        return true;
    Log::Error("TcpMessageClient: only a 2-byte length header is supported; header size " +
               std::to_string(bytes) + " ignored");
    return false;
}

void TcpMessageClient::SetMaxMessageSize(int32_t bytes) {
    m_maxMessageSize = bytes;
}

void TcpMessageClient::SetNoDelay(bool on) {
    // Read once, when a connection has been opened, so a change has no effect on a socket already
    // in use.
    m_noDelay = on;
}

void TcpMessageClient::SetLogHooks(LogHook info, LogHook warn, LogHook error) {
    std::lock_guard lock(m_hooksMutex);
    m_info = std::move(info);
    m_warn = std::move(warn);
    m_error = std::move(error);
}

// Returns without waiting for the outcome, which arrives as a Connected or Disconnected event. A
// connection still open is ended first.
void TcpMessageClient::Connect(const std::string& host, int32_t port) {
    Disconnect();
    // Only this thread touches the per-connection fields while no receive
    // thread runs.
    int pipeEnds[2] = {-1, -1};
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        const int32_t id = g_nextConnectionId++;
        LogError(Prefix(id) + "cannot create a wake-up pipe: " + ErrnoText(errno));
        // No thread will run for this attempt, so its Disconnected event is queued here; a caller
        // that waits for an outcome still gets one.
        Queue(id, EventType::Disconnected);
        return;
    }
    m_wakeRead = pipeEnds[0];
    m_wakeWrite = pipeEnds[1];
    m_stopRequested = false;
    m_socket = -1;
    {
        // The send fields are only touched under their lock.
        std::lock_guard lock(m_sendMutex);
        m_sendQueue.clear();
        m_sendQueueBytes = 0;
        // Only the full-queue run starts afresh. m_offlineRefusals goes on counting through failed
        // attempts, until a connection is made or the client is destroyed.
        m_fullRefusals = {};
        m_sendStop = false;
    }

    const int32_t id = g_nextConnectionId++;
    // Id and state are set before the thread starts: an attempt that fails quickly sets them back
    // to 0 and Idle, and a later write here would undo that. The thread gets its own copy of host.
    m_connectionId = id;
    m_state = State::Connecting;
    m_receiveThread = std::thread(&TcpMessageClient::Run, this, host, port, id);
}

// Returns true when the payload was queued, which does not mean it was sent: messages still queued
// when the connection ends are dropped. While connecting, payloads are refused, not kept for
// later.
bool TcpMessageClient::Send(Bytes payload) {
    const int32_t id = m_connectionId;
    if (payload.size() > kMaxPayloadSize) {
        LogError(Prefix(id) + "payload of " + std::to_string(payload.size()) +
                 " bytes is longer than a frame can carry (" + std::to_string(kMaxPayloadSize) +
                 "); dropped");
        return false;
    }
    const size_t size = payload.size();
    std::string warn;
    bool accepted = false;
    {
        std::lock_guard lock(m_sendMutex);
        // The state is checked under the lock that Run takes to empty the queue at the end, so a
        // payload is either queued before that and counted as dropped, or refused here.
        if (m_state != State::Connected || m_sendStop) {
            // One line per outage: a sender that goes on while the link is
            // down would otherwise write one per message.
            warn = Refuse(m_offlineRefusals, size,
                          "not connected; payload of " + std::to_string(size) +
                              " bytes dropped (later refusals are counted until connected)");
        } else if (m_sendQueue.size() >= kMaxSendQueueMessages ||
                   SendCost(size) > kMaxSendQueueBytes - m_sendQueueBytes) {
            // The peer reads slower than we write.
            warn = Refuse(m_fullRefusals, size,
                          "send queue full (" + std::to_string(m_sendQueue.size()) + " messages, " +
                              std::to_string(m_sendQueueBytes) + " bytes unsent; bounds " +
                              std::to_string(kMaxSendQueueMessages) + " messages, " +
                              std::to_string(kMaxSendQueueBytes) + " bytes); payload of " +
                              std::to_string(size) +
                              " bytes dropped (later refusals are counted until it drains)");
        } else {
            // Checked before the push, and only for an accepted payload. With a bound of 1000
            // messages, say, a payload accepted at 700 queued leaves the run open, while one
            // accepted at 500 ends it, if the bytes are down to half as well.
            if (SendQueueDrained())
                warn = EndRun(m_fullRefusals, "while the send queue was full");
            // The check above admits only what fits in the room left, so the total stays within
            // kMaxSendQueueBytes and the subtraction there cannot wrap.
            m_sendQueueBytes += SendCost(size);
            m_sendQueue.push_back(std::move(payload));
            accepted = true;
        }
    }
    // Logged after the lock is released: a hook may take long, or call Send itself, which would
    // wait for a mutex its own thread holds.
    if (!warn.empty())
        LogWarn(Prefix(id) + warn);
    if (accepted)
        m_sendWake.notify_one();
    return accepted;
}

bool TcpMessageClient::Send(std::string_view text) {
    return Send(Bytes(text.begin(), text.end()));
}

// Ends the connection and returns once the receive thread has finished, so its Disconnected event
// is already queued by then. A run that ended by itself also stays joinable until this call, which
// then only cleans up. It must not be called from a hook on the receive thread, which cannot join
// itself.
void TcpMessageClient::Disconnect() {
    if (!m_receiveThread.joinable())
        return;
    {
        // The flag and the shutdown form one step against OpenSocket, which checks the flag and
        // stores its socket under the same lock: either it sees the stop, or the socket is shut
        // down here.
        std::lock_guard lock(m_socketMutex);
        m_stopRequested = true;
        if (m_socket >= 0)
            ::shutdown(m_socket, SHUT_RDWR);
    }
    // Wakes a poll in WaitForConnect or ReceiveLoop. The byte is never read, so the pipe stays
    // readable and any later poll of this run returns at once too.
    const char wake = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeWrite, &wake, 1);
    m_receiveThread.join();
    // Closed only after the join, since the thread polls this descriptor until it ends.
    CloseQuietly(m_wakeRead);
    CloseQuietly(m_wakeWrite);
    m_wakeRead = m_wakeWrite = -1;
}

bool TcpMessageClient::Connected() const {
    return m_state == State::Connected;
}

int32_t TcpMessageClient::ConnectionId() const {
    return m_connectionId;
}

bool TcpMessageClient::GetNextMessage(Message& out) {
    std::lock_guard lock(m_eventsMutex);
    if (m_events.empty())
        return false;
    out = std::move(m_events.front());
    m_events.pop_front();
    // The cost is taken from out, which now holds the payload. The min keeps the unsigned total
    // from wrapping below zero.
    m_eventBytes -= std::min(m_eventBytes, EventCost(out.payload.size()));
    return true;
}

// --- receive thread -----------------------------------------------------------

void TcpMessageClient::Run(std::string host, int32_t port, int32_t id) {
    // On failure OpenSocket has logged the reason, and the run goes straight to the common ending
    // below.
    const int fd = OpenSocket(host, port, id);
    if (fd >= 0) {
        std::string outage;
        {
            // Changing the state and ending the outage under one lock puts each concurrent Send on
            // one side: counted in this summary, or accepted as connected.
            std::lock_guard lock(m_sendMutex);
            m_state = State::Connected;
            outage = EndRun(m_offlineRefusals, "while not connected");
        }
        if (!outage.empty())
            LogWarn(Prefix(id) + outage);
        LogInfo(Prefix(id) + "connected to " + host + ":" + std::to_string(port));
        // Queued before the receive loop starts, so that Connected comes ahead of the connection's
        // first Data event.
        Queue(id, EventType::Connected);
        m_sendThread = std::thread(&TcpMessageClient::SendLoop, this, fd, id);
        ReceiveLoop(fd, id);

        m_state = State::Idle;
        size_t dropped = 0;
        std::string full;
        {
            // m_sendStop changes under the mutex of the condition variable, so the send thread
            // cannot miss it between testing its predicate and going to sleep.
            std::lock_guard lock(m_sendMutex);
            m_sendStop = true;
            dropped = m_sendQueue.size();
            m_sendQueue.clear();
            m_sendQueueBytes = 0;
            full = EndRun(m_fullRefusals, "while the send queue was full");
        }
        m_sendWake.notify_one();
        if (!full.empty())
            LogWarn(Prefix(id) + full);
        // Counts what was still queued; a message the send thread had already taken is not
        // included.
        if (dropped > 0) {
            LogWarn(Prefix(id) + "connection ended with " + std::to_string(dropped) +
                    " queued messages unsent; they were dropped");
        }
        // Unblocks a send that waits for a peer that does not read.
        ::shutdown(fd, SHUT_RDWR);
        // The socket is closed only after this join, so the send thread cannot write to a
        // descriptor number that has been given out again.
        m_sendThread.join();
    }
    m_state = State::Idle;
    {
        // Closing under the lock keeps Disconnect from shutting down a closed descriptor. m_socket
        // may still be open when OpenSocket returned -1, because a stop that follows a successful
        // connect leaves the closing to this place.
        std::lock_guard lock(m_socketMutex);
        CloseQuietly(m_socket);
        m_socket = -1;
    }
    // Cleared before the event is queued, so that whoever takes Disconnected no longer finds the
    // old id. It is the last event of the connection.
    m_connectionId = 0;
    Queue(id, EventType::Disconnected);
}

// Tries the addresses of host in the order the lookup gives them and returns the first socket that
// connects, now blocking, or -1. The descriptor stays in m_socket, and Run closes it.
int TcpMessageClient::OpenSocket(const std::string& host, int32_t port, int32_t id) {
    const std::string target = host + ":" + std::to_string(port);
    if (port <= 0 || port > 65535) {
        LogError(Prefix(id) + "cannot connect to " + target + ": port out of range");
        return -1;
    }
    // Before the lookup: a refused name is never resolved.
    if (LoopbackGuard::Refuses(host)) {
        LogError(Prefix(id) + "cannot connect to " + target + ": " + LoopbackGuard::kRefusal);
        return -1;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (rc != 0) {
        LogError(Prefix(id) + "cannot resolve " + host + ": " + ::gai_strerror(rc));
        return -1;
    }
    int lastError = ECONNREFUSED;
    int connected = -1;
    for (addrinfo* a = found; a != nullptr && connected < 0; a = a->ai_next) {
        const int fd =
            ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) {
            lastError = errno;
            continue;
        }
        {
            // Checked for every address, so a stop during one attempt also ends the attempts that
            // would follow.
            std::lock_guard lock(m_socketMutex);
            if (m_stopRequested) {
                ::close(fd);
                break;
            }
            m_socket = fd;
        }
        bool ok = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        if (!ok && errno == EINPROGRESS)
            ok = WaitForConnect(fd);
        // Saved before the close below, which may change errno.
        if (!ok)
            lastError = errno;
        if (ok) {
            connected = fd;
        } else {
            std::lock_guard lock(m_socketMutex);
            ::close(fd);
            m_socket = -1;
        }
    }
    ::freeaddrinfo(found);
    if (connected < 0) {
        if (StopRequested()) {
            LogInfo(Prefix(id) + "connecting to " + target + " stopped by Disconnect");
        } else {
            LogError(Prefix(id) + "cannot connect to " + target + ": " + ErrnoText(lastError));
        }
        return -1;
    }
    // From here on the socket blocks; Disconnect wakes it with shutdown.
    const int flags = ::fcntl(connected, F_GETFL);
    ::fcntl(connected, F_SETFL, flags & ~O_NONBLOCK);
    if (m_noDelay) {
        const int on = 1;
        ::setsockopt(connected, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
    // Catches a stop that came while the connect was completing, so no Connected event is queued
    // for it.
    if (StopRequested())
        return -1;
    return connected;
}

// Waits until a non-blocking connect ends or Disconnect wakes the thread.
// Returns true when connected; otherwise false with errno set.
bool TcpMessageClient::WaitForConnect(int fd) {
    // Polls without a time limit: the wait ends when the system settles the connect or the pipe
    // wakes it.
    pollfd fds[2] = {{fd, POLLOUT, 0}, {m_wakeRead, POLLIN, 0}};
    for (;;) {
        const int n = ::poll(fds, 2, -1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        // Tested first, so that a Disconnect wins when the socket is ready at the same moment.
        if (fds[1].revents != 0) {
            errno = ECANCELED;
            return false;
        }
        if (fds[0].revents != 0)
            break;
    }
    // A failed connect makes the socket ready as well; SO_ERROR tells the two apart, with 0 for
    // connected.
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return false;
    if (error != 0) {
        errno = error;
        return false;
    }
    return true;
}

// Collects bytes in pending until whole frames are there, since a read may end anywhere in a
// frame. After 00 03 41 42 the length is 3 but only 2 payload bytes are present, so they wait;
// when 43 arrives, one 3-byte message is queued and all 5 bytes are erased.
void TcpMessageClient::ReceiveLoop(int fd, int32_t id) {
    Bytes pending;
    Bytes chunk(kReadChunk);
    std::vector<Message> batch;
    pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
    for (;;) {
        fds[0].revents = fds[1].revents = 0;
        const int n = ::poll(fds, 2, -1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            LogError(Prefix(id) + "poll failed: " + ErrnoText(errno));
            return;
        }
        if (fds[1].revents != 0 || StopRequested()) {
            LogInfo(Prefix(id) + "disconnected");
            return;
        }
        const ssize_t got = ::recv(fd, chunk.data(), chunk.size(), 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got < 0) {
            // The shutdown in Disconnect can also end recv, with an error or with 0, so both cases
            // ask for the stop before they name a cause.
            if (StopRequested()) {
                LogInfo(Prefix(id) + "disconnected");
            } else {
                LogError(Prefix(id) + "receive failed: " + ErrnoText(errno));
            }
            return;
        }
        if (got == 0) {
            if (StopRequested()) {
                LogInfo(Prefix(id) + "disconnected");
            } else {
                LogInfo(Prefix(id) + "connection closed by the peer");
            }
            return;
        }
        pending.insert(pending.end(), chunk.begin(), chunk.begin() + got);

        // The frames of one read are queued together: the main thread takes
        // all of a burst the server wrote at once ("G5" with its "F2") in
        // one frame, or none of it.
        batch.clear();
        size_t batchBytes = 0;
        size_t at = 0;
        bool closing = false;
        while (pending.size() - at >= kHeaderSize) {
            // High byte first: 01 2C gives 1 * 256 + 44 = 300.
            const size_t length = (static_cast<size_t>(pending[at]) << 8) | pending[at + 1];
            // Read again for each frame, so a changed limit applies from the next one. With 0 or a
            // negative limit only empty frames pass. The test needs just the header, so an
            // oversized frame is not collected first.
            const int32_t max = m_maxMessageSize;
            if (length > static_cast<size_t>(std::max<int32_t>(max, 0))) {
                LogError(Prefix(id) + "received a frame of " + std::to_string(length) +
                         " bytes, over the maximum message size of " + std::to_string(max) +
                         "; closing the connection");
                closing = true;
                break;
            }
            if (pending.size() - at - kHeaderSize < length)
                break;
            // The batch is not in the event queue yet, so its messages and bytes are added to the
            // question.
            if (!ReceiveQueueHasRoom(batch.size() + 1, batchBytes + EventCost(length))) {
                LogError(Prefix(id) + "receive queue over its bounds of " +
                         std::to_string(kMaxReceiveQueueMessages) + " messages, " +
                         std::to_string(kMaxReceiveQueueBytes) +
                         " bytes: received messages are not being taken; closing the connection");
                closing = true;
                break;
            }
            const auto begin = pending.begin() + static_cast<std::ptrdiff_t>(at + kHeaderSize);
            batch.push_back(Message{id, EventType::Data,
                                    Bytes(begin, begin + static_cast<std::ptrdiff_t>(length))});
            batchBytes += EventCost(length);
            at += kHeaderSize + length;
        }
        // Runs also when closing: the complete frames ahead of the offending one are still
        // delivered.
        QueueAll(batch);
        if (closing)
            return;
        // Removes the parsed frames in one move; what remains is at most one incomplete frame.
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

// --- send thread ----------------------------------------------------------------

void TcpMessageClient::SendLoop(int fd, int32_t id) {
    for (;;) {
        Bytes payload;
        {
            std::unique_lock lock(m_sendMutex);
            m_sendWake.wait(lock, [this] { return m_sendStop || !m_sendQueue.empty(); });
            // A stop takes precedence over messages still queued.
            if (m_sendStop)
                return;
            payload = std::move(m_sendQueue.front());
            m_sendQueue.pop_front();
            m_sendQueueBytes -= std::min(m_sendQueueBytes, SendCost(payload.size()));
        }
        // Built and sent without the lock, so a peer that reads slowly holds up this thread but
        // not the callers of Send.
        Bytes frame;
        frame.reserve(kHeaderSize + payload.size());
        frame.push_back(static_cast<uint8_t>(payload.size() >> 8));
        frame.push_back(static_cast<uint8_t>(payload.size() & 0xFF));
        frame.insert(frame.end(), payload.begin(), payload.end());

        size_t sent = 0;
        while (sent < frame.size()) {
            // send may take only part of the frame, hence the loop. MSG_NOSIGNAL turns a broken
            // connection into an error return instead of a SIGPIPE, which would by default end the
            // process.
            const ssize_t n = ::send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (!StopRequested()) {
                    LogError(Prefix(id) + "send failed: " + ErrnoText(errno));
                }
                // Ends the receive loop, which reports the Disconnected.
                ::shutdown(fd, SHUT_RDWR);
                return;
            }
            sent += static_cast<size_t>(n);
        }
    }
}

bool TcpMessageClient::StopRequested() {
    std::lock_guard lock(m_socketMutex);
    return m_stopRequested;
}

// Applies no bound, so that Connected and Disconnected get in even when the queue is full.
void TcpMessageClient::Queue(int32_t id, EventType type, Bytes payload) {
    std::lock_guard lock(m_eventsMutex);
    m_eventBytes += EventCost(payload.size());
    m_events.push_back(Message{id, type, std::move(payload)});
}

void TcpMessageClient::QueueAll(std::vector<Message>& batch) {
    if (batch.empty())
        return;
    // One lock for the whole batch, so GetNextMessage cannot run between two of its frames. The
    // messages are moved out; ReceiveLoop clears the batch before it is used again.
    std::lock_guard lock(m_eventsMutex);
    for (Message& message : batch) {
        m_eventBytes += EventCost(message.payload.size());
        m_events.push_back(std::move(message));
    }
}

bool TcpMessageClient::ReceiveQueueHasRoom(size_t messages, size_t cost) {
    std::lock_guard lock(m_eventsMutex);
    // Events from Queue may lift m_eventBytes over the bound; the min then makes the room 0
    // instead of letting the subtraction wrap. While ReceiveLoop runs, only its own thread adds
    // events, so room found here is still there at QueueAll.
    return m_events.size() + messages <= kMaxReceiveQueueMessages &&
           cost <= kMaxReceiveQueueBytes - std::min(kMaxReceiveQueueBytes, m_eventBytes);
}

void TcpMessageClient::LogInfo(const std::string& line) {
    // The hook is copied under the lock and called outside it, so it may itself call SetLogHooks.
    // A hook just replaced can therefore still receive a line. LogWarn and LogError work alike.
    LogHook hook;
    {
        std::lock_guard lock(m_hooksMutex);
        hook = m_info;
    }
    CallHook(hook, line);
}

void TcpMessageClient::LogWarn(const std::string& line) {
    LogHook hook;
    {
        std::lock_guard lock(m_hooksMutex);
        hook = m_warn;
    }
    CallHook(hook, line);
}

void TcpMessageClient::LogError(const std::string& line) {
    LogHook hook;
    {
        std::lock_guard lock(m_hooksMutex);
        hook = m_error;
    }
    CallHook(hook, line);
}

}  // namespace engine
