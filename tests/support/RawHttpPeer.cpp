/*
 * Runs a small loopback server: Run accepts connections and gives each a thread in Serve, which
 * cuts requests out of the byte stream, records them and replies with a script step or the canned
 * reply. The mutex guards the captures, script, reply and counters shared between those threads
 * and the test. A wake-up pipe is polled beside the sockets in each wait, which is how Stop ends
 * threads that would otherwise wait without limit.
 */
#include "support/RawHttpPeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

// Checked before each read, so a head without its blank line can pass 1 MiB by one read buffer
// before the connection is dropped.
constexpr size_t kMaxHead = 1024 * 1024;

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

RawHttpPeer::~RawHttpPeer() {
    Stop();
}

uint16_t RawHttpPeer::Listen() {
    // A repeated call while the thread exists returns the port already in use.
    if (m_thread.joinable())
        return m_port;
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return 0;
    m_wakeRead = pipeEnds[0];
    m_wakeWrite = pipeEnds[1];
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listener < 0)
        return 0;
    const int on = 1;
    ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // The port stays 0, so the system picks a free one, which getsockname reads back below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 16) != 0) {
        ::close(m_listener);
        m_listener = -1;
        return 0;
    }
    socklen_t length = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    // Started last, because Run reads the descriptors without a lock.
    m_thread = std::thread(&RawHttpPeer::Run, this);
    return m_port;
}

std::string RawHttpPeer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void RawHttpPeer::SetReply(std::string rawResponse) {
    std::lock_guard lock(m_mutex);
    m_reply = std::move(rawResponse);
}

void RawHttpPeer::SetScript(std::vector<Step> steps) {
    std::lock_guard lock(m_mutex);
    m_script = std::move(steps);
    // Steps count from here: with 3 requests captured already, the next one has index 3 - 3 = 0.
    m_scriptBase = m_captures.size();
}

int RawHttpPeer::AcceptedCount() const {
    std::lock_guard lock(m_mutex);
    return m_accepted;
}

bool RawHttpPeer::WaitForRequests(size_t count, std::chrono::milliseconds realTimeout) {
    std::unique_lock lock(m_mutex);
    // The count covers all captures since construction, not just those since SetScript. The
    // predicate is tested before waiting, so requests that came earlier satisfy it at once.
    return m_changed.wait_for(lock, realTimeout, [&] { return m_captures.size() >= count; });
}

std::vector<RawHttpPeer::Capture> RawHttpPeer::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_captures;
}

void RawHttpPeer::Stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    if (m_thread.joinable()) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeWrite, &byte, 1);
        // The accept thread goes first, since it alone adds to m_connections; after this join the
        // list can be walked without a lock.
        m_thread.join();
    }
    // The wake-up byte is never drained, so every connection thread sees it.
    for (std::thread& connection : m_connections)
        connection.join();
    m_connections.clear();
    // Closed only after the threads polling them have ended. The -1 makes a second Stop, such as
    // the destructor's, skip them.
    for (int* fd : {&m_listener, &m_wakeRead, &m_wakeWrite}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

std::vector<std::string> RawHttpPeer::HeaderNames(const std::string& head) {
    std::vector<std::string> names;
    // Starts at the end of the request line. "GET / HTTP/1.1", "Host: a", "Accept: b" and the
    // blank line give Host and Accept, with their case kept.
    size_t at = head.find("\r\n");
    while (at != std::string::npos) {
        at += 2;
        const size_t end = head.find("\r\n", at);
        if (end == std::string::npos || end == at)
            break;
        const std::string line = head.substr(at, end - at);
        names.push_back(line.substr(0, line.find(':')));
        at = end;
    }
    return names;
}

void RawHttpPeer::Run() {
    for (;;) {
        pollfd fds[2] = {{m_wakeRead, POLLIN, 0}, {m_listener, POLLIN, 0}};
        const int n = ::poll(fds, 2, -1);
        if (n < 0 && errno == EINTR)
            continue;
        // The wake-up end is checked before the listener, so a stop wins over a waiting
        // connection.
        if (n < 0 || fds[0].revents != 0)
            return;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        int connection = 0;
        {
            std::lock_guard lock(m_mutex);
            connection = ++m_accepted;
        }
        // The thread owns fd and closes it once Serve returns, so Serve and its helpers only shut
        // it down. Finished threads stay in the list until Stop joins them.
        m_connections.emplace_back([this, fd, connection] {
            Serve(fd, connection);
            ::close(fd);
        });
    }
}

// Reads what is there, waiting for the socket or the stop signal. False at
// the end of the stream, on an error or when stopped.
bool RawHttpPeer::ReadMore(int fd, std::string& into) {
    for (;;) {
        pollfd fds[2] = {{m_wakeRead, POLLIN, 0}, {fd, POLLIN, 0}};
        const int n = ::poll(fds, 2, -1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || fds[0].revents != 0)
            return false;
        char buffer[16 * 1024];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the peer's orderly close, a negative value an error.
        if (got <= 0)
            return false;
        into.append(buffer, static_cast<size_t>(got));
        return true;
    }
}

void RawHttpPeer::Serve(int fd, int connection) {
    // Holds bytes read but not yet used, and outlives one request so that a pipelined request is
    // found without another read.
    std::string data;
    for (;;) {
        size_t headEnd = std::string::npos;
        while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
            if (data.size() > kMaxHead || !ReadMore(fd, data))
                return;
        }
        Capture capture;
        capture.connection = connection;
        capture.head = data.substr(0, headEnd + 4);
        size_t contentLength = 0;
        const std::string lower = Lower(capture.head);
        // The leading line break ties the name to the start of a line, so "X-Content-Length:" does
        // not match.
        const size_t field = lower.find("\r\ncontent-length:");
        if (field != std::string::npos) {
            // 17 is the length of the searched text: 2 for the line break, 14 for the name, 1 for
            // the colon. strtoul skips the space after it and stops at the line's end.
            contentLength = std::strtoul(lower.c_str() + field + 17, nullptr, 10);
        }
        capture.body = data.substr(headEnd + 4);
        while (capture.body.size() < contentLength) {
            // A body cut short is still captured and answered, with the bytes that came.
            if (!ReadMore(fd, capture.body))
                break;
        }
        // Bytes past this request's body belong to the next one.
        data = capture.body.size() > contentLength ? capture.body.substr(contentLength) : "";
        // With a length of 5 and 8 bytes read, 5 stay here and 3 have gone to data. The min keeps
        // a short body from being padded with zeros.
        capture.body.resize(std::min(capture.body.size(), contentLength));
        Step step;
        bool scripted = false;
        {
            std::lock_guard lock(m_mutex);
            // Choosing the step and storing the capture under one lock keeps two connections from
            // taking the same step. The step is copied, so SetScript may replace the script while
            // it plays.
            const size_t index = m_captures.size() - std::min(m_captures.size(), m_scriptBase);
            if (index < m_script.size()) {
                step = m_script[index];
                scripted = true;
            } else {
                step.bytes = m_reply;
            }
            // Stored before the reply is written, so a client that has its answer can already find
            // its request in Requests.
            m_captures.push_back(capture);
            m_changed.notify_all();
        }
        if (!scripted) {
            WriteAll(fd, step.bytes);
            ::shutdown(fd, SHUT_WR);
            return;
        }
        if (!Play(fd, step))
            return;
    }
}

bool RawHttpPeer::Play(int fd, const Step& step) {
    switch (step.kind) {
        case Step::Kind::Answer:
            return WriteAll(fd, step.bytes);
        case Step::Kind::CloseWithoutAnswer:
            ::shutdown(fd, SHUT_RDWR);
            return false;
        case Step::Kind::Endless:
            if (!WriteAll(fd, step.bytes))
                return false;
            // An empty `more` ends the loop at once, as it would otherwise spin without sending.
            // With times 3 and a pause of 100 ms, three copies follow, each after its own pause.
            for (int n = 0; !step.more.empty() && (step.times == 0 || n < step.times); ++n) {
                if (step.pause.count() > 0) {
                    // Held back like a slow line, cut short by Stop.
                    pollfd wake{m_wakeRead, POLLIN, 0};
                    // Zero means the pause ran out; anything else is the wake-up byte or an error.
                    if (::poll(&wake, 1, static_cast<int>(step.pause.count())) != 0)
                        return false;
                }
                if (!WriteAll(fd, step.more))
                    return false;
            }
            ::shutdown(fd, SHUT_WR);
            return false;
        case Step::Kind::Stall: {
            if (!WriteAll(fd, step.bytes))
                return false;
            std::string ignored;
            // Reading and discarding is how the client's close is noticed.
            while (ReadMore(fd, ignored)) {
            }
            return false;
        }
    }
    return false;
}

// Writes everything, or stops at an error, a closed peer or Stop.
bool RawHttpPeer::WriteAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        pollfd fds[2] = {{m_wakeRead, POLLIN, 0}, {fd, POLLOUT, 0}};
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || fds[0].revents != 0)
            return false;
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
        // process. MSG_DONTWAIT keeps a large send from blocking where Stop cannot reach it.
        const ssize_t n =
            ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return false;
        // A send may take only part of the bytes; the loop goes on from there.
        sent += static_cast<size_t>(n);
    }
    return true;
}
