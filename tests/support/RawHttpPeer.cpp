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

constexpr size_t kMaxHead = 1024 * 1024;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

RawHttpPeer::~RawHttpPeer() {
    Stop();
}

uint16_t RawHttpPeer::Listen() {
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

bool RawHttpPeer::WaitForRequests(size_t count, std::chrono::milliseconds realTimeout) {
    std::unique_lock lock(m_mutex);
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
        m_thread.join();
    }
    for (int* fd : {&m_listener, &m_wakeRead, &m_wakeWrite}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

std::vector<std::string> RawHttpPeer::HeaderNames(const std::string& head) {
    std::vector<std::string> names;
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
        if (n < 0 || fds[0].revents != 0)
            return;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        Serve(fd);
        ::close(fd);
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
        if (got <= 0)
            return false;
        into.append(buffer, static_cast<size_t>(got));
        return true;
    }
}

void RawHttpPeer::Serve(int fd) {
    std::string data;
    size_t headEnd = std::string::npos;
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > kMaxHead || !ReadMore(fd, data))
            return;
    }
    Capture capture;
    capture.head = data.substr(0, headEnd + 4);
    size_t contentLength = 0;
    const std::string lower = Lower(capture.head);
    const size_t field = lower.find("\r\ncontent-length:");
    if (field != std::string::npos) {
        contentLength = std::strtoul(lower.c_str() + field + 17, nullptr, 10);
    }
    capture.body = data.substr(headEnd + 4);
    while (capture.body.size() < contentLength) {
        if (!ReadMore(fd, capture.body))
            break;
    }
    std::string reply;
    {
        std::lock_guard lock(m_mutex);
        m_captures.push_back(capture);
        reply = m_reply;
        m_changed.notify_all();
    }
    size_t sent = 0;
    while (sent < reply.size()) {
        const ssize_t n = ::send(fd, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
}
