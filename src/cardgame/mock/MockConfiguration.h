#pragma once

#include "cardgame/mock/MockUserWrapper.h"
#include "cardgame/mock/SocketMockMMessageDataHolder.h"
#include "cardgame/mock/TableMockWrapper.h"

// The table's offline-mode settings, a data asset ("gondel-data/1" of type
// MockConfiguration) that the table scene's template names by key: with
// UseMockSocket the table talks to the offline mock of the game server
// instead of the server itself, which answers from the canned messages of
// socketMockMMessageDataHolder as the mock user at the mock table.
struct MockConfiguration {
    bool UseMockSocket = false;
    SocketMockMMessageDataHolder socketMockMMessageDataHolder;
    MockUserWrapper QoUserMockWrapper;
    ::TableMockWrapper TableMockWrapper;
};
