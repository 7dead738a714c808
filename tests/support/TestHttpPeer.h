#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include "engine/data/Json.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// A loopback HTTP server (cpp-httplib) for tests of the HTTP client and of
// everything that talks to the game server's REST endpoints or the content
// host. It listens on 127.0.0.1, port 0, on its own threads, records every
// request and answers from routes set up by the test. Every operation may be
// called from any thread.
//
// Answers go out exactly as given: the server never compresses on its own,
// so a Json(..., gzip = true) body is the only gzip body a client sees.
//
// Header order is not kept (cpp-httplib sorts fields); tests of header order
// use RawHttpPeer.
class TestHttpPeer {
public:
    using Clock = std::chrono::steady_clock;
    using Fields = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string method;
        std::string path;                                // without the query
        std::string query;                               // the raw text after "?", empty when none
        std::multimap<std::string, std::string> params;  // the decoded query
        Fields headers;  // sorted by name, as cpp-httplib keeps them
        std::string body;
        Clock::time_point receivedAt;  // real time of arrival

        // The first field of that name (compared without case), or "".
        std::string Header(const std::string& name) const;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        Fields headers;
        std::chrono::milliseconds delay{0};
        bool closeWithoutAnswer = false;

        // Holds the answer back for that much real time (interrupted by Stop).
        Reply& Delay(int realMs) {
            delay = std::chrono::milliseconds(realMs);
            return *this;
        }
    };

    using Handler = std::function<Reply(const Request&)>;

    TestHttpPeer();
    // Stop.
    ~TestHttpPeer();
    TestHttpPeer(const TestHttpPeer&) = delete;
    TestHttpPeer& operator=(const TestHttpPeer&) = delete;

    // Starts the server on 127.0.0.1 (on `port`, or a free one for 0).
    // Returns the port, or 0 on failure.
    uint16_t Listen(uint16_t port = 0);
    uint16_t Port() const { return m_port; }
    // "http://127.0.0.1:{port}".
    std::string BaseUrl() const;

    // Answers method ("GET", "POST", ...) on the exact path with the handler.
    // A later route for the same method and path replaces the earlier one.
    void On(const std::string& method, const std::string& path, Handler handler);
    // The next n requests whose path starts with pathPrefix (every path when
    // empty) get status with an empty body, before any route is asked.
    void FailTimes(int n, int status, const std::string& pathPrefix = "");
    // Answers GET requests under urlPrefix with the files below dir (404 for
    // a missing file; ".." and other escapes are refused with 400). Folders
    // given for one prefix are asked in turn: the first holding the file serves.
    void ServeFolder(const std::string& urlPrefix, const std::filesystem::path& dir);

    // The recorded requests for that path (all paths when empty), oldest first.
    std::vector<Request> Requests(const std::string& path = "") const;
    // Waits until at least count requests (for that path, or any) arrived.
    bool WaitForRequests(size_t count, std::chrono::milliseconds realTimeout,
                         const std::string& path = "");

    // Stops serving; a delayed answer is cut short.
    void Stop();

    // Reply builders.
    static Reply Json(int status, const engine::Json& body, bool gzip = false);
    static Reply Bytes(int status, std::string body, Fields headers = {});
    // Closes the connection without writing a byte of an answer.
    static Reply CloseWithoutAnswer();

private:
    struct FailRule {
        int remaining;
        int status;
        std::string prefix;
    };

    void Dispatch(const httplib::Request& in, httplib::Response& out);
    Reply Route(const Request& request);
    void CutConnection(int remotePort);

    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    uint16_t m_port = 0;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stopping = false;
    std::map<std::pair<std::string, std::string>, Handler> m_routes;
    std::vector<FailRule> m_failRules;
    std::vector<std::pair<std::string, std::filesystem::path>> m_folders;
    std::vector<Request> m_requests;
};
