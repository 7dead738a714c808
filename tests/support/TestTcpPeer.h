#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A loopback TCP server that speaks the 2-byte big-endian length framing, for
// tests of the TCP message client and of everything built on it. It listens
// on 127.0.0.1 (port 0, so the system picks a free port), accepts one
// connection at a time (a newer one replaces the older) and runs on its own
// thread. Every operation may be called from any thread.
//
// Scripted replies run on the peer's thread as soon as a frame arrives, in
// arrival order: frames whose first two characters match an OnCode handler
// get its replies, frames with an AutoEcho code are sent back unchanged.
class TestTcpPeer {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        std::string payload;
        Clock::time_point receivedAt;  // real time of arrival
    };

    // Gets the whole received frame and returns the frames to send back.
    using CodeHandler = std::function<std::vector<std::string>(const std::string& frame)>;

    TestTcpPeer() = default;
    // Stop.
    ~TestTcpPeer();
    TestTcpPeer(const TestTcpPeer&) = delete;
    TestTcpPeer& operator=(const TestTcpPeer&) = delete;

    // Starts listening on 127.0.0.1 (on `port`, or a free one for 0) and the
    // peer's thread. Returns the port, or 0 when the socket could not be set up.
    uint16_t Listen(uint16_t port = 0);
    uint16_t Port() const { return m_port; }

    // Waits until a connection was accepted that no earlier AcceptOne
    // returned (refused ones do not count). False on time-out.
    bool AcceptOne(std::chrono::milliseconds realTimeout);
    // Number of connections accepted so far (refused ones not counted).
    int AcceptedCount() const;

    // Returns the oldest frame no earlier NextFrame returned, waiting for it
    // up to realTimeout; nullopt on time-out.
    std::optional<std::string> NextFrame(std::chrono::milliseconds realTimeout);
    // Every frame received so far, in arrival order.
    std::vector<Frame> Frames() const;
    // The payloads of those frames that start with code, in arrival order.
    std::vector<std::string> Received(const std::string& code) const;
    // Every byte received so far, headers included, exactly as read.
    std::string ReceivedBytes() const;

    // Frames text and writes it to the current connection. False when there
    // is none or the write failed.
    bool Send(const std::string& text);
    // Frames every text and writes them in one write, as a server writes the
    // frames of one answer: the client reads them together.
    bool SendAll(const std::vector<std::string>& texts);
    // Writes raw bytes in pieces of the given sizes (the rest in one last
    // piece), each written separately with a short real pause in between, so
    // that the client sees split and merged frames.
    bool SendRaw(const std::string& bytes, const std::vector<size_t>& chunkSizes);

    // Replies to every frame starting with code (two characters).
    void OnCode(const std::string& code, CodeHandler handler);
    // Echoes every frame starting with code back unchanged, until switched
    // off with enabled = false.
    void AutoEcho(const std::string& code, bool enabled = true);

    // Stops reading from the connection (paused = true), so that the
    // client's writes back up; false reads again.
    void PauseReading(bool paused);

    // Closes the current connection from the peer's side.
    void CloseConnection();
    // Waits until the client closed the current connection (end of stream
    // seen by the peer). False on time-out or when there is no connection.
    bool WaitForClientClose(std::chrono::milliseconds realTimeout);
    // Closes the next n accepted connections right after accepting them.
    void RefuseNext(int n);
    // Closes every socket and joins the thread; the port is then refused.
    void Stop();

    // Frames text: two length bytes (big-endian), then the text.
    static std::string FrameOf(const std::string& text);

private:
    void Run();
    // Reads what the connection that poll found readable holds, if it is
    // still the current one; never waits.
    void OnReadable(int polled);
    void HandleFrame(const std::string& payload);
    bool WriteAll(int fd, const std::string& bytes);
    void CloseCurrent();
    void Wake();

    uint16_t m_port = 0;
    int m_listener = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_stop = false;
    int m_connection = -1;
    bool m_clientClosed = false;
    bool m_closeRequested = false;
    bool m_readingPaused = false;
    int m_accepted = 0;
    int m_claimed = 0;
    int m_refuseNext = 0;
    std::string m_pending;   // bytes of a frame not yet complete
    std::string m_received;  // every byte read
    std::vector<Frame> m_frames;
    size_t m_nextFrame = 0;
    std::map<std::string, CodeHandler> m_handlers;
    std::set<std::string> m_echoCodes;

    // Serialises writes from the test thread and the peer thread.
    std::mutex m_writeMutex;
};
