#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A minimal HTTP/1.1 server on 127.0.0.1 that keeps each request head exactly
// as it came off the socket, for tests that check header order or the absence
// of a field (cpp-httplib sorts the fields it parses). It serves one
// connection at a time on its own thread, reads the head and a body of
// Content-Length bytes, answers with one canned reply and closes.
//
// Not an HTTP implementation: no chunked request bodies, no keep-alive.
class RawHttpPeer {
public:
    struct Capture {
        std::string head;  // request line and header lines, up to and with the blank line
        std::string body;
    };

    RawHttpPeer() = default;
    // Stop.
    ~RawHttpPeer();
    RawHttpPeer(const RawHttpPeer&) = delete;
    RawHttpPeer& operator=(const RawHttpPeer&) = delete;

    // Starts listening and the thread. Returns the port, or 0 on failure.
    uint16_t Listen();
    // "http://127.0.0.1:{port}".
    std::string BaseUrl() const;

    // The bytes written back to every request (default: 200 with body "ok").
    void SetReply(std::string rawResponse);

    // Waits until at least count requests were captured. False on time-out.
    bool WaitForRequests(size_t count, std::chrono::milliseconds realTimeout);
    std::vector<Capture> Requests() const;

    void Stop();

    // The field names of a captured head, in order (request line skipped).
    static std::vector<std::string> HeaderNames(const std::string& head);

private:
    void Run();
    void Serve(int fd);
    bool ReadMore(int fd, std::string& into);

    uint16_t m_port = 0;
    int m_listener = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    std::string m_reply =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 2\r\n"
        "Connection: close\r\n\r\nok";
    std::vector<Capture> m_captures;
};
