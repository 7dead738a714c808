// Queued clips, cross-fades and speed changes of the clip player.
#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Half of a 0.5 s clip, and exact in binary, so sums of steps carry no rounding error.
constexpr Duration kQuarter = Milliseconds(250);

class ClipQueueTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_player = &GameObject::Create("Chest")->AddComponent<ClipPlayer>();
        // Keeps start-up from playing a clip, so what plays comes from the test's own calls.
        m_player->SetPlayAutomatically(false);
        m_player->AddClip(ClipInfo{"Open", 0.5f, ClipWrapMode::Once, 1});
        m_player->AddClip(ClipInfo{"Shine", 0.5f, ClipWrapMode::Once, 1});
        m_player->AddClip(ClipInfo{"Idle", 1, ClipWrapMode::Loop, 1});
    }
    ClipPlayer* m_player = nullptr;
};

TEST_F(ClipQueueTest, QueuedClipsPlayInOrderAfterTheOthersEnd) {
    m_player->Play("Open");
    // Without a mode the clip waits for the others, as it does with CompleteOthers.
    EXPECT_TRUE(m_player->PlayQueued("Shine"));
    EXPECT_TRUE(m_player->PlayQueued("Idle", QueueMode::CompleteOthers));
    EXPECT_FALSE(m_player->PlayQueued("Missing"));
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 8; ++frame) {
        Step(kQuarter);
        std::string now;
        // Collects all clips that play in this frame, so an overlap would show as two names in one
        // entry and a gap as an empty string.
        for (const char* name : {"Open", "Shine", "Idle"})
            now += m_player->IsPlaying(name) ? std::string(name) + " " : "";
        seen.push_back(now);
    }
    // Open: frames 1-2 (ends in 3, when Shine starts); Shine: 3-4; Idle from 5.
    EXPECT_EQ(seen, (std::vector<std::string>{"Open ", "Open ", "Shine ", "Shine ", "Idle ",
                                              "Idle ", "Idle ", "Idle "}));
}

TEST_F(ClipQueueTest, PlayNowRunsBesideTheOthers) {
    m_player->Play("Idle");
    m_player->PlayQueued("Open", QueueMode::PlayNow);
    EXPECT_TRUE(m_player->IsPlaying("Idle"));
    EXPECT_TRUE(m_player->IsPlaying("Open"));
    // One frame to start Open and two of 0.25 s to end it; Idle loops and goes on.
    StepFrames(3, kQuarter);
    EXPECT_FALSE(m_player->IsPlaying("Open"));
    EXPECT_TRUE(m_player->IsPlaying("Idle"));
}

// The fade counts time from its first step: 0.25 s of 0.5 s gives both clips weight 0.5, and the
// next step completes the fade and stops Idle.
TEST_F(ClipQueueTest, CrossFadeMovesTheWeightsAndBothPlayDuringIt) {
    m_player->Play("Idle");
    Step(kQuarter);
    EXPECT_TRUE(m_player->CrossFade("Open", 0.5f));
    EXPECT_TRUE(m_player->IsPlaying("Open"));
    Step(kQuarter);
    EXPECT_TRUE(m_player->IsPlaying("Idle"));
    EXPECT_TRUE(m_player->IsPlaying("Open"));
    EXPECT_FLOAT_EQ(m_player->Weight("Open"), 0.5f);
    EXPECT_FLOAT_EQ(m_player->Weight("Idle"), 0.5f);
    Step(kQuarter);
    EXPECT_FLOAT_EQ(m_player->Weight("Open"), 1);
    EXPECT_FALSE(m_player->IsPlaying("Idle")) << "faded out";
    EXPECT_FLOAT_EQ(m_player->Weight("Idle"), 0);
}

TEST_F(ClipQueueTest, CrossFadeQueuedStartsWhenTheOthersNearTheirEnd) {
    m_player->Play("Open");
    m_player->CrossFadeQueued("Shine", 0.25f);
    Step(kQuarter);
    EXPECT_FALSE(m_player->IsPlaying("Shine"));
    Step(kQuarter);  // Open has 0.25 s left: the fade begins
    EXPECT_TRUE(m_player->IsPlaying("Shine"));
    EXPECT_TRUE(m_player->IsPlaying("Open"));
    Step(kQuarter);
    EXPECT_FALSE(m_player->IsPlaying("Open"));
    EXPECT_FLOAT_EQ(m_player->Weight("Shine"), 1);
    // Shine started at 0 in the frame that began the fade, so one step later it stands at 0.25 s.
    EXPECT_FLOAT_EQ(m_player->Time("Shine"), 0.25f);
}

// A new speed applies to later steps and leaves the time already reached: 0.25 s plus one step at
// speed 2 gives 0.75 s, and a step at speed -1 takes it back to 0.5 s.
TEST_F(ClipQueueTest, SpeedChangesWhileAClipPlays) {
    m_player->Play("Idle");
    Step(kQuarter);
    Step(kQuarter);
    EXPECT_FLOAT_EQ(m_player->Time("Idle"), 0.25f);
    m_player->SetSpeed("Idle", 2);
    Step(kQuarter);
    EXPECT_FLOAT_EQ(m_player->Time("Idle"), 0.75f);
    m_player->SetSpeed("Idle", -1);
    Step(kQuarter);
    EXPECT_FLOAT_EQ(m_player->Time("Idle"), 0.5f);
}

}  // namespace
