/*
 * Checks how overlapping calls for one remote asset are folded into a single download: the first
 * call leads the fetch, and later calls with the same key wait for its result. The tests start
 * their calls without awaiting them in between, so that they overlap, and then read the server's
 * hit count, the order of the callbacks and ConcurrentRequestCount, which must be back at 0 once
 * the key is released.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RemoteAssetFixture.h"
#include "engine/assets/Texture.h"
#include "engine/tasks/CancellationTokenSource.h"

namespace {

class RemoteMergeTest : public RemoteAssetFixture {};

TEST_F(RemoteMergeTest, CallsShareADownloadExactlyWhenMethodHostAndPathAgree) {
    Put("cfg/a.json", R"({"a":1})");
    TestHttpPeer mirror;
    ASSERT_NE(mirror.Listen(), 0);
    mirror.ServeFolder("/cdn", ContentDir());
    struct Case {
        const char* name;
        bool secondAntiCache;
        bool otherHost;
        std::size_t requests;
    };
    const Case cases[] = {
        {"same key", true, false, 1},
        {"anti-cache on one of two", false, false, 1},
        {"another host", true, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = Gets();
        std::vector<std::string> called;
        auto first = manager.LoadJSON("cfg/a.json", true, std::nullopt, {}, {},
                                      [&](const Response&) { called.push_back("first"); });
        const std::optional<std::string> host =
            c.otherHost ? std::optional<std::string>(mirror.BaseUrl() + "/cdn") : std::nullopt;
        auto second = manager.LoadJSON("cfg/a.json", c.secondAntiCache, host, {}, {},
                                       [&](const Response&) { called.push_back("second"); });
        const Response a = Await(first);
        const Response b = Await(second);
        // The mirror needs no start value of its own, as just the last case calls it: there one
        // new Get plus one mirror request make 2.
        EXPECT_EQ(Gets() + mirror.Requests().size() - before, c.requests);
        ASSERT_TRUE(a.Success());
        ASSERT_TRUE(b.Success());
        // Compares pointers, not contents: a shared download hands both callers the same parsed
        // object, while two downloads of equal text give two objects.
        EXPECT_EQ(a.JsonNode() == b.JsonNode(), c.requests == 1);
        EXPECT_EQ(called.size(), 2u);
        EXPECT_EQ(manager.ConcurrentRequestCount(), 0u);
    }
    mirror.Stop();
}

TEST_F(RemoteMergeTest, WaitersAreServedInTheOrderTheyCameThenTheLeader) {
    Put("img/a.png", Png(8));
    std::vector<std::string> order;
    auto record = [&order](std::string who) {
        return [&order, who](const std::shared_ptr<engine::Texture>&) { order.push_back(who); };
    };
    auto leader = manager.LoadTexture2D("img/a.png", {}, std::nullopt, false, {}, record("leader"));
    // A waiter's own token and cap play no part: it is cancelled at once and
    // allows no attempt, yet it receives the leader's texture.
    engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    auto one = manager.LoadTexture2D("img/a.png", {}, std::nullopt, false, cancelled.Token(),
                                     record("one"), 0);
    auto two = manager.LoadTexture2D("img/a.png", {}, std::nullopt, true, {}, record("two"));
    EXPECT_EQ(manager.ConcurrentRequestCount(), 1u);
    const auto texture = Await(leader);
    ASSERT_NE(texture, nullptr);
    // The waiters are served before the leader's task ends, so once the leader has been awaited
    // they can be read without further pumping.
    ASSERT_TRUE(one.Completed());
    ASSERT_TRUE(two.Completed());
    EXPECT_EQ(one.Result(), texture);
    EXPECT_EQ(two.Result(), texture);
    EXPECT_EQ(order, (std::vector<std::string>{"one", "two", "leader"}));
    EXPECT_EQ(Gets(), 1u);
}

TEST_F(RemoteMergeTest, AFetchEndedByAThrowingProgressHandlerStillReleasesItsKey) {
    ExpectErrors({"ended with an error", "progress broke"});
    Put("img/a.png", Png(8));
    auto throwing = [](float) { throw std::runtime_error("progress broke"); };
    auto leader = manager.LoadTexture2D("img/a.png", throwing);
    // The second call passes no progress handler, yet it ends with the leader, because the
    // exception ends the one fetch behind both.
    auto waiter = manager.LoadTexture2D("img/a.png");
    EXPECT_EQ(Await(leader), nullptr);
    ASSERT_TRUE(waiter.Completed());
    EXPECT_EQ(waiter.Result(), nullptr);
    EXPECT_EQ(manager.ConcurrentRequestCount(), 0u);
    EXPECT_EQ(LinesWith("progress broke").size(), 1u);

    // Nothing waits for the broken fetch: the next call downloads again.
    EXPECT_NE(Await(manager.LoadTexture2D("img/a.png")), nullptr);
}

TEST_F(RemoteMergeTest, ACallbackStartingTheSameFetchWhileItIsHandedOutIsServedToo) {
    Put("cfg/a.json", "[1]");
    std::optional<engine::Task<Response>> again;
    auto first = manager.LoadJSON("cfg/a.json", true, std::nullopt, {}, {}, {});
    auto second = manager.LoadJSON("cfg/a.json", true, std::nullopt, {}, {}, [&](const Response&) {
        // Runs in the middle of the hand-out, while the key is still held. The new call has to
        // join the results being given out; were it left waiting on a fetch that is already over,
        // its task would stay open.
        again = manager.LoadJSON("cfg/a.json");
    });
    Await(first);
    ASSERT_TRUE(second.Completed());
    ASSERT_TRUE(again.has_value());
    ASSERT_TRUE(again->Completed());
    EXPECT_TRUE(again->Result().Success());
    EXPECT_EQ(manager.ConcurrentRequestCount(), 0u);
    EXPECT_EQ(Gets(), 1u);
}

}  // namespace
