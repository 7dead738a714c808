#pragma once

// The link of a table's socket service to the loopback TestTcpPeer that plays
// the game server, as the match fixtures make it. Header-only: it needs the
// match framework, which only the programs that include it link.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "cardgame/services/SocketCommunicationService.h"
#include "engine/tasks/Task.h"
#include "support/TestTcpPeer.h"

namespace table_socket {

// Runs frames until the condition holds or the caller's bound passes; true
// when it held (a fixture's PumpUntil or StepUntil with its bound).
using PumpUntil = std::function<bool(const std::function<bool()>& done)>;

// Connects `socket` to `peer`: Connect() completes while `pumpUntil` runs
// frames, succeeds, and the peer takes the connection within 2 s of real
// time. The failure names the step that did not happen.
inline ::testing::AssertionResult ConnectToPeer(SocketCommunicationService& socket,
                                                TestTcpPeer& peer, const PumpUntil& pumpUntil) {
    engine::Task<bool> connect = socket.Connect();
    if (!pumpUntil([&] { return connect.Completed(); }))
        return ::testing::AssertionFailure() << "the socket's connect did not complete";
    if (!connect.Result())
        return ::testing::AssertionFailure() << "the socket did not connect to the peer";
    if (!peer.AcceptOne(std::chrono::seconds(2)))
        return ::testing::AssertionFailure() << "the peer took no connection";
    return ::testing::AssertionSuccess();
}

}  // namespace table_socket
