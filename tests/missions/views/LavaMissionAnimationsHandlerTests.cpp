/*
 * Plays the steps of a lava round on plain avatars without animators and checks the beat: when
 * each avatar starts to move, when the callbacks run and when the tasks end. SetUp puts the
 * avatars under one root together with the handler, and keeps the landing and drop places outside
 * it. The tests then step the manual clock and read positions, since an avatar that has left x 0
 * counts as moving. Lists of places shorter than the lists of avatars, and a handler destroyed
 * during a wait, are covered as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Duration.h"
#include "engine/core/GameObject.h"
#include "engine/tween/AnimationCurve.h"
#include "missions/views/lava/LavaMissionAnimationsHandler.h"
#include "support/EngineFixture.h"

namespace {

engine::AnimationCurve Linear() {
    engine::AnimationCurve curve;
    curve.AddKey(0, 0);
    curve.AddKey(0.5f, 0.5f);
    curve.AddKey(1, 1);
    return curve;
}

}  // namespace

// A stage of two tiles: the player, four opponents and three dropping
// players on the first; landing places on the second, drop places below the
// first. Times are read from when each avatar starts to move.
class LavaMissionAnimationsHandlerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The handler and the avatars share this root, so destroying it in a test takes away the
        // handler while its tasks are pending.
        root = engine::GameObject::Create("Lava");
        handler = &root->AddComponent<LavaMissionAnimationsHandler>();
        handler->_delayBetweenAvatarJumpToOpponentsJump = 0.5f;
        handler->_delayBetweenJumpingOpponents = 0.2f;
        handler->_delayBetweenDrowningPlayers = 0.1f;
        player = Avatar();
        for (int i = 0; i < 4; ++i)
            opponents.push_back(Avatar());
        for (int i = 0; i < 3; ++i)
            dropping.push_back(Avatar());
        // The places must have an x other than 0, because the tests recognise an avatar that has
        // not moved by its x of 0.
        next.PlayerJumpPos = Place({5, 1, 0});
        for (int i = 0; i < 4; ++i)
            next.OppJumpPosList.push_back(Place({5.0f + i, 1, 0}));
        for (int i = 0; i < 3; ++i)
            previous.PlayersDrownPosList.push_back(Place({1.0f + i, -4, 0}));
    }
    void TearDown() override {
        // A test that destroys the root itself sets it to null, which keeps it from being
        // destroyed twice. The places are not below the root and have to go one by one.
        if (root)
            engine::Destroy(root);
        for (auto* place : places)
            engine::Destroy(place);
        EngineFixture::TearDown();
    }

    engine::Ref<LavaMissionAvatarView> Avatar() {
        engine::GameObject* avatar = engine::GameObject::Create("Avatar", &root->Transform(), true);
        auto& jump = avatar->AddComponent<LavaJumpTween>();
        jump._tweenSpeed = 0.3f;
        jump._landingTriggerTime = 0.3f;
        jump._tweenCurveX = Linear();
        jump._targetOverTweenCurveY = Linear();
        jump._targetBelowTweenCurveY = Linear();
        auto& view = avatar->AddComponent<LavaMissionAvatarView>();
        view.JumpTween = engine::Ref<LavaJumpTween>(&jump);
        return engine::Ref<LavaMissionAvatarView>(&view);
    }
    engine::Ref<engine::Transform> Place(engine::Vector3 at) {
        engine::GameObject* place = engine::GameObject::Create("Place");
        place->Transform().SetPosition(at);
        places.push_back(place);
        return engine::Ref<engine::Transform>(&place->Transform());
    }

    engine::GameObject* root = nullptr;
    LavaMissionAnimationsHandler* handler = nullptr;
    engine::Ref<LavaMissionAvatarView> player;
    LavaMissionAnimationsHandler::AvatarViews opponents;
    LavaMissionAnimationsHandler::AvatarViews dropping;
    LavaMissionTileViewData next;
    LavaMissionTileViewData previous;
    std::vector<engine::GameObject*> places;
};

TEST_F(LavaMissionAnimationsHandlerTest, OneStepRunsEachJumpOnItsOwnBeat) {
    std::optional<double> countChangedAt;
    double now = 0;
    auto step = handler->ShowChallengeAdvance(next, player, opponents, dropping, previous, false,
                                              [&] { countChangedAt = now; });

    LavaMissionAnimationsHandler::AvatarViews all = {player};
    all.insert(all.end(), opponents.begin(), opponents.end());
    all.insert(all.end(), dropping.begin(), dropping.end());
    std::vector<std::optional<double>> movedAt(all.size());
    std::optional<double> stepEndedAt;
    const double frame = engine::ToSeconds(kFrame);
    while (now < 2.0) {
        Step();
        // The time moves on after the step, so the callback, which runs inside the step, notes the
        // time before the frame, while the two checks below note the time after it. The tolerances
        // allow for that difference.
        now += frame;
        for (size_t i = 0; i < all.size(); ++i) {
            // Keeps the first frame in which the avatar has left x 0; later frames must not
            // overwrite it.
            if (!movedAt[i] && all[i]->Transform().Position().x != 0)
                movedAt[i] = now;
        }
        if (!stepEndedAt && step.Completed())
            stepEndedAt = now;
    }

    // A jump launched at t moves in the frame after (its zero delay).
    const std::vector<double> expected = {0, 0.5, 0.7, 0.9, 1.1, 0.7, 0.8, 0.9};
    // The order is that of the joined list: the player at 0, four opponents from 0.5 on, 0.2
    // apart, and three drops 0.1 apart. The first drop comes at 0.5 + 0.2 = 0.7, together with the
    // second opponent.
    for (size_t i = 0; i < all.size(); ++i) {
        ASSERT_TRUE(movedAt[i]) << "avatar " << i;
        EXPECT_NEAR(*movedAt[i], expected[i], 2.5 * frame) << "avatar " << i;
    }
    ASSERT_TRUE(countChangedAt);
    EXPECT_NEAR(*countChangedAt, 0.75, 1.5 * frame);
    ASSERT_TRUE(stepEndedAt);
    // The step ends at 0.5 + 2.5 * 0.2 = 1.0, before the last opponent starts at 1.1. A caller
    // therefore cannot take its end as the last landing, and the loop above runs on to 2 s so that
    // the positions below are final.
    EXPECT_NEAR(*stepEndedAt, 1.0, 1.5 * frame);
    // Everyone ends on its place: opponents on the next tile, drops below.
    EXPECT_NEAR(opponents[3]->Transform().Position().x, 8, 1e-3);
    EXPECT_NEAR(dropping[2]->Transform().Position().y, -4, 1e-3);
}

TEST_F(LavaMissionAnimationsHandlerTest, DropAwaitsEveryLandingAndShortListsAreSkipped) {
    // Two drop places for three dropping players: the third stays put.
    previous.PlayersDrownPosList.pop_back();
    bool lastStarted = false;
    auto drop =
        handler->ShowDrowningPlayersAnimation(dropping, previous, [&] { lastStarted = true; });
    StepFor(engine::Seconds(0.55));
    // The callback marks the start of the last drop, not its landing, so it has run here while the
    // task is still open.
    EXPECT_TRUE(lastStarted);
    EXPECT_FALSE(drop.Completed()) << "the drops are still in the air";
    StepFor(engine::Seconds(1.0));
    EXPECT_TRUE(drop.Completed());
    EXPECT_NEAR(dropping[1]->Transform().Position().y, -4, 1e-3);
    // An exact 0 is expected, because a player without a place must not be moved at all, not even
    // for one frame.
    EXPECT_EQ(dropping[2]->Transform().Position().x, 0);
    EXPECT_EQ(Logs().CountContaining("no drop place for player 2"), 1u);
}

TEST_F(LavaMissionAnimationsHandlerTest, DestroyingTheHandlerEndsTheCountUpdateQuietly) {
    bool counted = false;
    auto update = handler->ShowRemainingPlayersNumberChange([&] { counted = true; });
    // The wait before the count update is longer than 0.21 s, so the handler is destroyed in the
    // middle of it.
    StepFor(engine::Seconds(0.21));
    EXPECT_FALSE(counted);
    engine::Destroy(root);
    root = nullptr;
    // The wait ends at once, quietly (no error line), and the update goes on
    // as if its time had passed.
    Step();
    EXPECT_TRUE(update.Completed());
    EXPECT_TRUE(counted);
}

TEST_F(LavaMissionAnimationsHandlerTest, TileWithTwoLandingPlacesMovesTwoOfFourOpponents) {
    // Two places remain, at x 5 and 6. Opponent 1 lands at 6, while opponents 2 and 3 stay at 0
    // and account for the two log lines.
    next.OppJumpPosList.resize(2);
    auto advance = handler->ShowAdvancingPlayers(opponents, next, {});
    StepFor(engine::Seconds(1.5));
    EXPECT_TRUE(advance.Completed());
    EXPECT_NEAR(opponents[1]->Transform().Position().x, 6, 1e-3);
    EXPECT_EQ(opponents[2]->Transform().Position().x, 0);
    EXPECT_EQ(opponents[3]->Transform().Position().x, 0);
    EXPECT_EQ(Logs().CountContaining("no landing place for opponent"), 2u);
}

TEST_F(LavaMissionAnimationsHandlerTest, WaitingOnAnAnimatorWithoutClipEndsAfterOneFrame) {
    auto& animator = root->AddComponent<engine::Animator>();
    // The animator has no controller, so there is no state length to wait for. The task still
    // takes one frame and is not complete when the call returns.
    auto wait = handler->WaitAnimationToFinish(0, engine::Ref<engine::Animator>(&animator));
    EXPECT_FALSE(wait.Completed());
    Step();
    EXPECT_TRUE(wait.Completed());
}
