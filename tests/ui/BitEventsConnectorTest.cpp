/*
 * Checks that a static registry of event relays builds and starts what was registered with it once
 * per world, and goes on when one relay throws. The relays are made by factories inside the
 * registry, out of the tests' reach, so they report through the file-level counts. The fixture
 * clears those counts before it registers the counting relay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "support/EngineFixture.h"
#include "ui/QuarloBitEventsConnector.h"

namespace {

struct Counts {
    int made = 0;
    int started = 0;
    bool failing = false;  // the throwing relay fails only in its own test
};
Counts counts;

class CountingConnector : public IBitEventsConnector {
public:
    CountingConnector() { ++counts.made; }
    void Initialize() override { ++counts.started; }
};

class ThrowingConnector : public IBitEventsConnector {
public:
    void Initialize() override {
        // Read when the relay is started, not when it is registered, so the flag must be set
        // before Initialize.
        if (counts.failing)
            throw std::runtime_error("module missing");
    }
};

class BitEventsConnectorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        counts = {};
        QuarloBitEventsConnector::RegisterConnector(
            "Counting", [] { return std::make_unique<CountingConnector>(); });
    }
};

TEST_F(BitEventsConnectorTest, InitializeTwiceStartsEachRelayOnce) {
    QuarloBitEventsConnector::Initialize();
    QuarloBitEventsConnector::Initialize();
    EXPECT_EQ(counts.made, 1);
    EXPECT_EQ(counts.started, 1);
    EXPECT_TRUE(QuarloBitEventsConnector::IsInitialized());
}

TEST_F(BitEventsConnectorTest, AFailingRelayIsLoggedAndTheOthersStillStart) {
    ExpectErrors({"Failed starting events connector Throwing"});
    counts.failing = true;
    QuarloBitEventsConnector::RegisterConnector(
        "Throwing", [] { return std::make_unique<ThrowingConnector>(); });
    QuarloBitEventsConnector::RegisterConnector(
        "Counting", [] { return std::make_unique<CountingConnector>(); });
    QuarloBitEventsConnector::Initialize();
    EXPECT_EQ(counts.started, 1) << "registered again under its name: still one relay";
    EXPECT_TRUE(Logs().Contains("Failed starting events connector Throwing"));
}

// A new world is a new run: the relays start again in it.
TEST_F(BitEventsConnectorTest, TheStartedFlagGoesWithTheWorld) {
    QuarloBitEventsConnector::Initialize();
    // Called by hand to change worlds within one test. SetUp also clears counts, so the single
    // start expected below belongs to the new world alone.
    TearDown();
    SetUp();
    EXPECT_FALSE(QuarloBitEventsConnector::IsInitialized());
    QuarloBitEventsConnector::Initialize();
    EXPECT_EQ(counts.started, 1);
}

}  // namespace
