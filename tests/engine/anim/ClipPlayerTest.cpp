/*
 * Checks when a clip counts as playing, by wrap mode and speed, and how Play, Stop and the default
 * clip change that. The fixture adds four clips of 0.1 s; a test starts one by name and stepped
 * frames move it on. Play marks a clip as playing at once, but its time begins to count one frame
 * later.
 */
#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ClipPlayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        m_player = &GameObject::Create("Chest")->AddComponent<ClipPlayer>();
        m_player->AddClip(ClipInfo{"Open", 0.1f, ClipWrapMode::Once, 1});
        m_player->AddClip(ClipInfo{"Shine", 0.1f, ClipWrapMode::Loop, 1});
        m_player->AddClip(ClipInfo{"Hold", 0.1f, ClipWrapMode::ClampForever, 1});
        // The last value is the speed: at 2 the 0.1 s clip lasts 50 ms, three frames after the
        // starting one.
        m_player->AddClip(ClipInfo{"Quick", 0.1f, ClipWrapMode::Once, 2});
    }
    ClipPlayer* m_player = nullptr;
};

}  // namespace

TEST_F(ClipPlayerTest, EachWrapModeAtAndAfterTheLength) {
    struct Case {
        const char* clip;
        int lastPlayingFrame;  // within 20 frames; 20 = still playing
    };
    // The frame a clip starts in counts no time; 6 more frames reach 100 ms.
    for (const Case& c : {Case{"Open", 6}, Case{"Shine", 20}, Case{"Hold", 20}, Case{"Quick", 3}}) {
        SCOPED_TRACE(c.clip);
        ASSERT_TRUE(m_player->Play(c.clip));
        int lastPlaying = 0;
        for (int frame = 1; frame <= 20; ++frame) {
            Step();
            if (m_player->IsPlaying(c.clip))
                lastPlaying = frame;
        }
        EXPECT_EQ(lastPlaying, c.lastPlayingFrame);
        // With one clip started per pass, the check without a name must agree with the check by
        // name.
        EXPECT_EQ(m_player->IsPlaying(), c.lastPlayingFrame == 20);
        m_player->Stop();
    }
}

TEST_F(ClipPlayerTest, PlayStopsTheOthersAndUnknownClipsGiveFalse) {
    EXPECT_TRUE(m_player->Play("Shine"));
    EXPECT_TRUE(m_player->IsPlaying("Shine")) << "playing from the call on";
    EXPECT_TRUE(m_player->Play("Hold"));
    EXPECT_FALSE(m_player->IsPlaying("Shine"));
    EXPECT_FALSE(m_player->Play("Missing"));
    EXPECT_TRUE(m_player->IsPlaying("Hold")) << "a failed Play changes nothing";
    m_player->Stop("Hold");
    EXPECT_FALSE(m_player->IsPlaying());
    // Adding clips does not choose a default, so Play without a name has nothing to start.
    EXPECT_FALSE(m_player->Play()) << "no default clip";

    EXPECT_EQ(m_player->ClipCount(), 4);
    EXPECT_TRUE(m_player->HasClip("Quick"));
    EXPECT_FALSE(m_player->HasClip("quick"));
    ASSERT_TRUE(m_player->GetClip("Open").has_value());
    EXPECT_FLOAT_EQ(m_player->GetClip("Open")->length, 0.1f);
    EXPECT_FALSE(m_player->GetClip("Missing").has_value());
}

TEST_F(ClipPlayerTest, PlayAutomaticallyStartsTheDefaultClipOnStart) {
    GameObject* go = GameObject::Create("Auto");
    ClipPlayer& player = go->AddComponent<ClipPlayer>();
    player.AddClip(AnimationClip{"Idle", 0.5f, true, {}, {}});
    player.SetDefaultClip("Idle");
    // Automatic play is on without being asked for, yet it waits for the first frame.
    EXPECT_FALSE(player.IsPlaying());
    Step();
    EXPECT_TRUE(player.IsPlaying("Idle"));
    EXPECT_EQ(player.GetClip("Idle")->wrapMode, ClipWrapMode::Loop);
}
