/*
 * Plays a server for one client connection at a time over loopback TCP, with each message framed
 * by a two-byte length, high byte first. After Listen, a single thread polls a wake pipe, the
 * listener and the current connection, stores complete frames for waiting tests, and then answers
 * them through echoes and code handlers. Test threads may write to the same connection, so
 * m_writeMutex covers a whole write while m_mutex guards the shared state. Where both are held,
 * m_writeMutex is taken first. Changes that tests wait for are announced through m_changed.
 */
#include "support/TestTcpPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>

namespace {

constexpr auto kRawChunkPause = std::chrono::milliseconds(5);

}  // namespace

TestTcpPeer::~TestTcpPeer() {
    // The thread uses the members, and destroying a joinable std::thread ends the program, so it
    // is joined here.
    Stop();
}

std::string TestTcpPeer::FrameOf(const std::string& text) {
    std::string frame;
    // A text of 300 bytes gets the prefix 0x01 0x2C (1 * 256 + 44). Two bytes can express lengths
    // up to 65535, so a text must not be longer.
    frame.push_back(static_cast<char>((text.size() >> 8) & 0xFF));
    frame.push_back(static_cast<char>(text.size() & 0xFF));
    frame += text;
    return frame;
}

uint16_t TestTcpPeer::Listen(uint16_t port) {
    if (m_thread.joinable())
        return m_port;
    int pipeEnds[2];
    // Both ends are non-blocking: the peer's thread can drain the pipe until it is empty, and Wake
    // cannot hang on a full one.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return 0;
    m_wakeRead = pipeEnds[0];
    m_wakeWrite = pipeEnds[1];

    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        return 0;
    // Lets a fixed port be bound again while old connections on it are still in TIME_WAIT.
    const int on = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0) {
        ::close(m_listener);
        m_listener = -1;
        return 0;
    }
    // For port 0 the kernel picks the port at bind, so the real number is read back before the
    // thread starts.
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_thread = std::thread(&TestTcpPeer::Run, this);
    return m_port;
}

bool TestTcpPeer::AcceptOne(std::chrono::milliseconds realTimeout) {
    std::unique_lock lock(m_mutex);
    // Each successful call claims one connection. With two accepted and none claimed, two calls
    // return at once and a third waits for another client.
    if (!m_changed.wait_for(lock, realTimeout, [this] { return m_accepted > m_claimed; })) {
        return false;
    }
    ++m_claimed;
    return true;
}

int TestTcpPeer::AcceptedCount() const {
    std::lock_guard lock(m_mutex);
    return m_accepted;
}

std::optional<std::string> TestTcpPeer::NextFrame(std::chrono::milliseconds realTimeout) {
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, realTimeout, [this] { return m_nextFrame < m_frames.size(); })) {
        return std::nullopt;
    }
    // Moves a cursor and leaves the frame stored, so Frames() and Received() still return frames
    // already taken here.
    return m_frames[m_nextFrame++].payload;
}

std::vector<TestTcpPeer::Frame> TestTcpPeer::Frames() const {
    std::lock_guard lock(m_mutex);
    return m_frames;
}

std::vector<std::string> TestTcpPeer::Received(const std::string& code) const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> payloads;
    for (const Frame& frame : m_frames)
        if (frame.payload.starts_with(code))
            payloads.push_back(frame.payload);
    return payloads;
}

std::string TestTcpPeer::ReceivedBytes() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

bool TestTcpPeer::Send(const std::string& text) {
    return SendAll({text});
}

bool TestTcpPeer::SendAll(const std::vector<std::string>& texts) {
    std::string bytes;
    for (const std::string& text : texts)
        bytes += FrameOf(text);
    // Held through the whole write: it keeps frames of different threads from mixing, and the
    // peer's thread from closing the descriptor in use. m_mutex is held only to read the
    // descriptor, so receiving can go on.
    std::lock_guard write(m_writeMutex);
    int fd = -1;
    {
        std::lock_guard lock(m_mutex);
        fd = m_connection;
    }
    return fd >= 0 && WriteAll(fd, bytes);
}

bool TestTcpPeer::SendRaw(const std::string& bytes, const std::vector<size_t>& chunkSizes) {
    std::lock_guard write(m_writeMutex);
    int fd = -1;
    {
        std::lock_guard lock(m_mutex);
        fd = m_connection;
    }
    if (fd < 0)
        return false;
    size_t at = 0;
    for (const size_t size : chunkSizes) {
        if (at >= bytes.size())
            break;
        // Ten bytes with chunk sizes 3 and 4 leave as 3, 4 and, through the last line, the
        // remaining 3. Sizes beyond the end are cut or ignored.
        const size_t n = std::min(size, bytes.size() - at);
        if (!WriteAll(fd, bytes.substr(at, n)))
            return false;
        at += n;
        // Realism only: the client must reassemble whatever the pieces.
        std::this_thread::sleep_for(kRawChunkPause);
    }
    return at >= bytes.size() || WriteAll(fd, bytes.substr(at));
}

void TestTcpPeer::OnCode(const std::string& code, CodeHandler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[code] = std::move(handler);
}

void TestTcpPeer::AutoEcho(const std::string& code, bool enabled) {
    std::lock_guard lock(m_mutex);
    if (enabled) {
        m_echoCodes.insert(code);
    } else {
        m_echoCodes.erase(code);
    }
}

void TestTcpPeer::PauseReading(bool paused) {
    {
        std::lock_guard lock(m_mutex);
        m_readingPaused = paused;
    }
    // The thread may be in a poll set up under the old setting; waking it makes it choose its
    // descriptors again. While paused, arriving bytes stay in the kernel and a close by the client
    // goes unnoticed.
    Wake();
}

void TestTcpPeer::CloseConnection() {
    std::unique_lock lock(m_mutex);
    if (!m_thread.joinable() || m_stop)
        return;
    // Only the peer's thread closes sockets, so this asks it to and waits until it has. A code
    // handler runs on that thread and must not call this, as it would wait for itself.
    m_closeRequested = true;
    Wake();
    m_changed.wait(lock, [this] { return !m_closeRequested || m_stop; });
}

bool TestTcpPeer::WaitForClientClose(std::chrono::milliseconds realTimeout) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, realTimeout, [this] { return m_clientClosed; });
}

void TestTcpPeer::RefuseNext(int n) {
    std::lock_guard lock(m_mutex);
    m_refuseNext = n;
}

void TestTcpPeer::Stop() {
    {
        std::lock_guard lock(m_mutex);
        // Also releases a caller waiting in CloseConnection, whose request may no longer be
        // served.
        m_stop = true;
        m_changed.notify_all();
    }
    if (m_thread.joinable()) {
        Wake();
        m_thread.join();
    }
    // The descriptors are closed only after the join because the thread polls them until it ends.
    // Setting them to -1 lets Stop run again, as the destructor does.
    if (m_listener >= 0)
        ::close(m_listener);
    m_listener = -1;
    if (m_wakeRead >= 0)
        ::close(m_wakeRead);
    if (m_wakeWrite >= 0)
        ::close(m_wakeWrite);
    m_wakeRead = m_wakeWrite = -1;
}

void TestTcpPeer::Wake() {
    const char byte = 1;
    // The result can be ignored: if the pipe is full, a wake-up is already pending.
    [[maybe_unused]] const ssize_t n = ::write(m_wakeWrite, &byte, 1);
}

// --- the peer's thread: the only one that opens and closes sockets -------------

void TestTcpPeer::Run() {
    for (;;) {
        int connection = -1;
        {
            std::lock_guard write(m_writeMutex);
            std::lock_guard lock(m_mutex);
            if (m_stop)
                break;
            if (m_closeRequested) {
                m_closeRequested = false;
                CloseCurrent();
                m_changed.notify_all();
            }
            // A paused connection is left out of the poll, since unread data would make it return
            // again and again.
            connection = m_readingPaused ? -1 : m_connection;
        }
        pollfd fds[3] = {{m_wakeRead, POLLIN, 0}, {m_listener, POLLIN, 0}, {connection, POLLIN, 0}};
        // There is no timeout, so a change of m_stop, m_closeRequested or m_readingPaused takes
        // effect in an idle peer only once Wake writes to the pipe.
        const int n = ::poll(fds, connection >= 0 ? 3 : 2, -1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        if (fds[0].revents != 0) {
            char drain[64];
            while (::read(m_wakeRead, drain, sizeof drain) > 0) {
            }
        }
        if (fds[1].revents != 0) {
            const int accepted = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (accepted >= 0) {
                std::lock_guard write(m_writeMutex);
                std::lock_guard lock(m_mutex);
                // The handshake is already complete, so a refused client sees its connection open
                // and then close. Refused connections are not counted in m_accepted.
                if (m_refuseNext > 0) {
                    --m_refuseNext;
                    ::close(accepted);
                } else {
                    // A new client replaces the current one. The new socket was opened before the
                    // old one closes, so their descriptor numbers differ, and OnReadable relies on
                    // that to notice the change.
                    CloseCurrent();
                    // Without Nagle's delay, small writes such as the pieces of SendRaw are sent
                    // without waiting for earlier ones to be acknowledged.
                    const int on = 1;
                    ::setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                    m_connection = accepted;
                    m_clientClosed = false;
                    m_pending.clear();
                    ++m_accepted;
                    m_changed.notify_all();
                }
            }
        }
        if (connection >= 0 && fds[2].revents != 0)
            OnReadable(connection);
    }
    std::lock_guard write(m_writeMutex);
    std::lock_guard lock(m_mutex);
    CloseCurrent();
}

// Peer thread only, holding m_writeMutex (so no write is using the socket)
// and then m_mutex.
void TestTcpPeer::CloseCurrent() {
    if (m_connection < 0)
        return;
    ::shutdown(m_connection, SHUT_RDWR);
    ::close(m_connection);
    m_connection = -1;
    m_pending.clear();
}

void TestTcpPeer::OnReadable(int polled) {
    char buffer[64 * 1024];
    {
        // A connection accepted in the same turn replaced the one that was
        // readable: the new one may have nothing to read yet, and a read
        // that waits would keep Stop() from ever joining this thread.
        std::lock_guard lock(m_mutex);
        if (m_connection != polled)
            return;
    }
    // No lock is needed around the read, as only this thread closes the descriptor. MSG_DONTWAIT
    // keeps it from blocking if poll reported data that is not there.
    const ssize_t got = ::recv(polled, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
        return;
    // Zero is the client's orderly close, and a remaining error such as a reset counts as a close
    // too. A close by the peer itself does not set m_clientClosed.
    if (got <= 0) {
        std::lock_guard write(m_writeMutex);
        std::lock_guard lock(m_mutex);
        CloseCurrent();
        m_clientClosed = true;
        m_changed.notify_all();
        return;
    }
    std::vector<std::string> complete;
    {
        std::lock_guard lock(m_mutex);
        m_received.append(buffer, static_cast<size_t>(got));
        m_pending.append(buffer, static_cast<size_t>(got));
        // TCP keeps no message borders, so one read may hold several frames or part of one. From
        // 00 02 "G5" 00 05 "F", the frame "G5" is taken; the other three bytes wait until all
        // seven are there.
        while (m_pending.size() >= 2) {
            const size_t length = (static_cast<size_t>(static_cast<uint8_t>(m_pending[0])) << 8) |
                                  static_cast<uint8_t>(m_pending[1]);
            if (m_pending.size() < 2 + length)
                break;
            std::string payload = m_pending.substr(2, length);
            m_pending.erase(0, 2 + length);
            m_frames.push_back(Frame{payload, Clock::now()});
            complete.push_back(std::move(payload));
        }
        m_changed.notify_all();
    }
    // Answers are sent after m_mutex is released, because SendAll takes m_writeMutex first. A test
    // can therefore get a frame from NextFrame before its answer has left.
    for (const std::string& payload : complete)
        HandleFrame(payload);
}

void TestTcpPeer::HandleFrame(const std::string& payload) {
    // The first two characters select the handler and the echo; a shorter payload is looked up by
    // what it has.
    const std::string code = payload.substr(0, 2);
    CodeHandler handler;
    bool echo = false;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_handlers.find(code);
        if (found != m_handlers.end())
            handler = found->second;
        echo = m_echoCodes.count(code) > 0;
    }
    // The echo and the answer go out in one write: a burst such as "G5" and
    // "F2" is never split across the client's frames by this peer.
    std::vector<std::string> out;
    if (echo)
        out.push_back(payload);
    if (handler) {
        // The handler is a copy and runs without a lock, so it may call OnCode or Send on this
        // peer.
        std::vector<std::string> replies = handler(payload);
        out.insert(out.end(), std::make_move_iterator(replies.begin()),
                   std::make_move_iterator(replies.end()));
    }
    if (!out.empty())
        SendAll(out);
}

bool TestTcpPeer::WriteAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, so the loop goes on from the first unsent one.
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the program.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}
