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
// Not an HTTP implementation: no chunked request bodies. Connections are
// served side by side, each on its own thread.
//
// For fault tests a script of steps can take the place of the canned reply:
// the n-th request received (on any connection) gets step n; requests past
// the script get the canned reply.
class RawHttpPeer {
public:
    struct Capture {
        std::string head;  // request line and header lines, up to and with the blank line
        std::string body;
        int connection = 0;  // which accepted connection it came on, from 1
    };

    struct Step {
        enum class Kind {
            Answer,              // write bytes, keep the connection for the next request
            CloseWithoutAnswer,  // close the connection without writing a byte
            Endless,             // write bytes, then repeat `more` until the client goes
            Stall,               // write bytes, then hold the connection silent
        };
        Kind kind = Kind::Answer;
        std::string bytes;
        std::string more;
        // Endless only: a real pause before each `more`, and how many to
        // write (0: no end), after which the connection is closed.
        std::chrono::milliseconds pause{0};
        int times = 0;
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

    // Replaces the script (see above); the steps count from the next request.
    void SetScript(std::vector<Step> steps);
    // Number of connections accepted so far.
    int AcceptedCount() const;

    // Waits until at least count requests were captured. False on time-out.
    bool WaitForRequests(size_t count, std::chrono::milliseconds realTimeout);
    std::vector<Capture> Requests() const;

    void Stop();

    // The field names of a captured head, in order (request line skipped).
    static std::vector<std::string> HeaderNames(const std::string& head);

private:
    void Run();
    void Serve(int fd, int connection);
    bool ReadMore(int fd, std::string& into);
    bool WriteAll(int fd, const std::string& bytes);
    // Plays one step; false when the connection is finished.
    bool Play(int fd, const Step& step);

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
    std::vector<Step> m_script;
    size_t m_scriptBase = 0;  // captures before the script was set
    int m_accepted = 0;
    std::vector<std::thread> m_connections;
};
