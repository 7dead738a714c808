/*
 * Runs a cpp-httplib server on loopback and sends the requests of six HTTP methods through one
 * path. Dispatch records the request, wakes waiting tests, asks Route for a Reply and writes it
 * out. Route tries failure rules first, then the exact route, then the served folders, and ends in
 * 404. m_mutex guards the rules, routes, folders, recorded requests and stop flag shared by test
 * and server threads; handlers and file reads run without it. Listen binds before its thread
 * starts, and Stop wakes delayed answers before joining that thread.
 */
#include "support/TestHttpPeer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/net/Gzip.h"

namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The size test must come first: std::equal reads as many characters of b as a has. The casts
    // matter too, since tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string ContentTypeFor(const std::filesystem::path& file) {
    // The comparison keeps case, so "a.PNG" falls through to application/octet-stream.
    const std::string ext = file.extension().string();
    if (ext == ".json")
        return "application/json";
    if (ext == ".csv")
        return "text/csv";
    if (ext == ".txt")
        return "text/plain";
    if (ext == ".png")
        return "image/png";
    if (ext == ".jpg" || ext == ".jpeg")
        return "image/jpeg";
    return "application/octet-stream";
}

// The part of a URL path below a served folder, if it stays inside it.
std::optional<std::filesystem::path> SafeRelative(const std::string& rest) {
    // The system calls would end the path at a NUL, so the file opened would differ from the path
    // checked here.
    if (rest.find('\0') != std::string::npos || rest.find('\\') != std::string::npos) {
        return std::nullopt;
    }
    std::filesystem::path relative(rest);
    // Joining a folder with an absolute path drops the folder. For prefix "/files",
    // "/files//etc/x" leaves "/etc/x" here, which becomes "etc/x" and stays below the folder.
    if (relative.is_absolute())
        relative = relative.relative_path();
    for (const auto& part : relative) {
        // Whole components are compared: "a..b" passes, while "a/../b" is refused although it
        // would stay inside.
        if (part == "..")
            return std::nullopt;
    }
    if (relative.empty())
        return std::nullopt;
    return relative;
}

}  // namespace

std::string TestHttpPeer::Request::Header(const std::string& name) const {
    // A field that is present with an empty value gives the same result as a missing one.
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name))
            return value;
    }
    return {};
}

TestHttpPeer::TestHttpPeer() : m_server(std::make_unique<httplib::Server>()) {
    // A client that hangs up early must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    const auto handler = [this](const httplib::Request& in, httplib::Response& out) {
        Dispatch(in, out);
    };
    // The pattern matches every path, so a path without a route still reaches Dispatch: it is
    // recorded and gets its 404 from Route.
    m_server->Get(".*", handler);
    m_server->Post(".*", handler);
    m_server->Put(".*", handler);
    m_server->Delete(".*", handler);
    m_server->Patch(".*", handler);
    m_server->Options(".*", handler);
}

TestHttpPeer::~TestHttpPeer() {
    Stop();
}

uint16_t TestHttpPeer::Listen(uint16_t wanted) {
    // While the server runs, a second call returns the port in use and ignores the wanted one.
    if (m_thread.joinable())
        return m_port;
    int port = wanted;
    if (wanted == 0) {
        port = m_server->bind_to_any_port("127.0.0.1");
    } else if (!m_server->bind_to_port("127.0.0.1", wanted)) {
        port = 0;
    }
    // Covers both failures: a negative result of bind_to_any_port and the 0 set above.
    if (port <= 0)
        return 0;
    // Set before the server thread starts, because CutConnection compares sockets with this port.
    m_port = static_cast<uint16_t>(port);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // Serving starts at once after the bind; wait until the loop runs so that
    // Stop never races the start.
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return m_port;
}

std::string TestHttpPeer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(m_port);
}

void TestHttpPeer::On(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(m_mutex);
    m_routes[{method, path}] = std::move(handler);
}

void TestHttpPeer::FailTimes(int n, int status, const std::string& pathPrefix) {
    std::lock_guard lock(m_mutex);
    // Rules are used in the order given, and spent ones stay in the list but are skipped. Two
    // failures with 503 and then one with 500 for the same prefix answer 503, 503, 500, and then
    // the routes take over.
    m_failRules.push_back(FailRule{n, status, pathPrefix});
}

void TestHttpPeer::ServeFolder(const std::string& urlPrefix, const std::filesystem::path& dir) {
    std::lock_guard lock(m_mutex);
    m_folders.emplace_back(urlPrefix, dir);
}

std::vector<TestHttpPeer::Request> TestHttpPeer::Requests(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    std::vector<Request> out;
    for (const Request& r : m_requests) {
        if (path.empty() || r.path == path)
            out.push_back(r);
    }
    return out;
}

bool TestHttpPeer::WaitForRequests(size_t count, std::chrono::milliseconds realTimeout,
                                   const std::string& path) {
    std::unique_lock lock(m_mutex);
    // Counts everything recorded so far, not only what arrives during the wait: with two matching
    // requests already stored, a count of 2 returns at once.
    return m_changed.wait_for(lock, realTimeout, [&] {
        return static_cast<size_t>(std::count_if(
                   m_requests.begin(), m_requests.end(),
                   [&](const Request& r) { return path.empty() || r.path == path; })) >= count;
    });
}

void TestHttpPeer::Stop() {
    {
        std::lock_guard lock(m_mutex);
        // Changed under the mutex so that a delayed answer cannot miss it between testing the flag
        // and going to sleep. The notify comes before the join, which would otherwise last as long
        // as the delay.
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_server->stop();
        m_thread.join();
    }
}

TestHttpPeer::Reply TestHttpPeer::Json(int status, const engine::Json& body, bool gzip) {
    Reply reply;
    reply.status = status;
    reply.contentType = "application/json";
    reply.body = body.dump();
    if (gzip) {
        // Packs the dumped text and replaces the body with it; the Content-Encoding field tells
        // the client to unpack it.
        const engine::Bytes packed = engine::Gzip::Deflate(
            std::span(reinterpret_cast<const uint8_t*>(reply.body.data()), reply.body.size()));
        reply.body.assign(packed.begin(), packed.end());
        reply.headers.emplace_back("Content-Encoding", "gzip");
    }
    return reply;
}

TestHttpPeer::Reply TestHttpPeer::Bytes(int status, std::string body, Fields headers) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    for (auto& [name, value] : headers) {
        // The type goes into its own member because Dispatch sets that header from it; left among
        // the headers it would be sent twice. If the field is repeated, the last value wins.
        if (EqualsIgnoringCase(name, "Content-Type")) {
            reply.contentType = value;
        } else {
            reply.headers.emplace_back(std::move(name), std::move(value));
        }
    }
    return reply;
}

TestHttpPeer::Reply TestHttpPeer::CloseWithoutAnswer() {
    Reply reply;
    reply.closeWithoutAnswer = true;
    return reply;
}

// --- server threads -----------------------------------------------------------

void TestHttpPeer::Dispatch(const httplib::Request& in, httplib::Response& out) {
    Request request;
    request.method = in.method;
    request.path = in.path;
    // The target still holds the undecoded query: "/items?id=3&x=%20" gives "id=3&x=%20" here,
    // while params receives the decoded values.
    const size_t question = in.target.find('?');
    if (question != std::string::npos)
        request.query = in.target.substr(question + 1);
    for (const auto& [key, value] : in.params)
        request.params.emplace(key, value);
    for (const auto& [key, value] : in.headers)
        request.headers.emplace_back(key, value);
    request.body = in.body;
    request.receivedAt = Clock::now();
    {
        // Recorded before the answer is chosen, so a test can see a request whose answer is still
        // delayed, and a handler finds its own request in Requests().
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
    }
    m_changed.notify_all();

    const Reply reply = Route(request);
    if (reply.delay.count() > 0) {
        std::unique_lock lock(m_mutex);
        // The wait releases the mutex, so other requests go on meanwhile. New requests notify the
        // same condition, but only m_stopping ends the delay early.
        m_changed.wait_for(lock, reply.delay, [this] { return m_stopping; });
    }
    if (reply.closeWithoutAnswer) {
        CutConnection(in.remote_port);
        // The socket is already shut down at this point, so this status is not meant for the
        // client.
        out.status = 500;
        return;
    }
    out.status = reply.status;
    for (const auto& [name, value] : reply.headers)
        out.set_header(name, value);
    if (reply.body.empty()) {
        out.set_header("Content-Type", reply.contentType);
        return;
    }
    // A sized content provider is sent as it is; a plain body would be
    // compressed by cpp-httplib whenever the client accepts gzip.
    auto body = std::make_shared<std::string>(reply.body);
    // The provider is called after Dispatch has returned, so the lambda shares ownership of the
    // body; a reference to the local reply would dangle.
    out.set_content_provider(body->size(), reply.contentType,
                             [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                 sink.write(body->data() + offset, length);
                                 return true;
                             });
}

TestHttpPeer::Reply TestHttpPeer::Route(const Request& request) {
    Handler handler;
    std::optional<std::filesystem::path> file;
    {
        std::lock_guard lock(m_mutex);
        for (FailRule& rule : m_failRules) {
            // rfind from position 0 matches only at the start of the path, and an empty prefix
            // matches every path.
            if (rule.remaining > 0 && request.path.rfind(rule.prefix, 0) == 0) {
                --rule.remaining;
                Reply failure;
                failure.status = rule.status;
                return failure;
            }
        }
        const auto route = m_routes.find({request.method, request.path});
        if (route != m_routes.end()) {
            // Copied so that it can run after the lock is released: a handler may then call On or
            // Requests without deadlock, and a slow one does not hold up other requests.
            handler = route->second;
        } else if (request.method == "GET") {
            // The first folder of the prefix that holds the file serves it.
            for (const auto& [prefix, dir] : m_folders) {
                // The added slash keeps prefix "/files" from matching "/filesystem/a".
                if (request.path.rfind(prefix + "/", 0) != 0)
                    continue;
                const auto relative = SafeRelative(request.path.substr(prefix.size() + 1));
                if (!relative)
                    return Bytes(400, "bad path");
                std::error_code ec;
                // With the error code, a missing file gives false instead of an exception.
                const bool held = std::filesystem::is_regular_file(dir / *relative, ec);
                // Keeps the first candidate until a folder really holds the file. With folders A
                // and B and the file only in B, this is A/x, then B/x. If neither holds it, A/x
                // remains and fails to open below, which gives the 404.
                if (!file || held)
                    file = dir / *relative;
                if (held)
                    break;
            }
        }
    }
    if (handler)
        return handler(request);
    if (file) {
        std::ifstream in(*file, std::ios::binary);
        // Opening a directory for reading can succeed on Linux, so directories are ruled out
        // separately.
        if (!in || std::filesystem::is_directory(*file))
            return Bytes(404, "not found");
        std::ostringstream content;
        content << in.rdbuf();
        return Bytes(200, content.str(), {{"Content-Type", ContentTypeFor(*file)}});
    }
    return Bytes(404, "not found");
}

// cpp-httplib gives a handler no way to drop a connection, so find the
// server's socket to that client port and shut it down: the client then
// reads no answer at all.
void TestHttpPeer::CutConnection(int remotePort) {
    DIR* fds = ::opendir("/proc/self/fd");
    if (fds == nullptr)
        return;
    while (const dirent* entry = ::readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        // Skips the standard streams and the descriptor of this listing. The entries "." and ".."
        // turn into 0 and are skipped as well.
        if (fd <= 2 || fd == ::dirfd(fds))
            continue;
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode))
            continue;
        sockaddr_in local{};
        sockaddr_in remote{};
        socklen_t length = sizeof local;
        // The client may live in the same process, and its end of the connection is listed too.
        // Its local port is not m_port, so only the server's sockets pass.
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
            local.sin_family != AF_INET || ntohs(local.sin_port) != m_port) {
            continue;
        }
        // getsockname has overwritten the length, so it is set again. The listening socket shares
        // the local port but has no peer, so getpeername fails and it is passed over.
        length = sizeof remote;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&remote), &length) != 0 ||
            ntohs(remote.sin_port) != remotePort) {
            continue;
        }
        ::shutdown(fd, SHUT_RDWR);
    }
    ::closedir(fds);
}
