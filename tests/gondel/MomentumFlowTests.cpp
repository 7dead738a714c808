// The momentum reward of a round on the match's real Gondel seats: the
// shipped momentum view made by the flow under the table's Front canvas,
// its icons flying to the client's seat on the manual clock with their
// offsets, turns, sounds, haptics and the seat's momentum cards, the view
// kept for a second round, the cards shown without a view; and the momentum
// status "GK" from the loopback peer, through the real command manager,
// refreshing the model that the game root's hook gives.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MomentumFixture.h"
#include "cardgame/messages/MomentumStatusCommand.h"
#include "cardgame/records/MomentumStatusCommandDTO.h"
#include "cardgame/services/CameraService.h"
#include "engine/anim/Animator.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/presentation/GondelMomentumInGameView.h"
#include "gondel/presentation/MomentumInGameView.h"
#include "gondel/rules/phases/MomentumModel.h"

namespace {

using ::testing::ElementsAre;

class MomentumFlowTest : public MomentumFixture {};

TEST_F(MomentumFlowTest, TwoIconsFlyToTheSeatWithTheirOffsetsAndEachArrivalShowsTheCards) {
    GondelMomentumFlow& flow = Flow();
    // Taken before the call, because the arrival times below are measured from the start of the
    // whole flow, loading included.
    const int64_t start = engine::Time::FrameCount();
    engine::Task<void> running =
        flow.StartMomentumFlow(&Target(), &Client(), std::any(Model(false)));
    // The view is not there when the call returns; these frames give it time to load and enter its
    // animation.
    StepFrames(3);
    ASSERT_NE(flow.MomentumInGameView(), nullptr);
    MomentumInGameView& view = ViewOf(flow);
    EXPECT_NE(dynamic_cast<GondelMomentumInGameView*>(&view), nullptr);
    engine::Transform* front = CameraService::CurrentCanvasTransform(RenderModeType::Front);
    EXPECT_EQ(front->GetChild(0), &view.Transform());
    ASSERT_EQ(view._cardsIcons.size(), 2u);
    EXPECT_TRUE(Waiting("_momentumInGameView.PlayMomentumAnimation", TaskType::Animation));
    EXPECT_TRUE(view._animator->GetCurrentStateInfo(0).IsName("MomentumRegularEntry"));
    EXPECT_THAT(audio->PlayedClips(), ElementsAre(MomentumInGameView::REGULAR_SOUND));
    EXPECT_FALSE(MomentumCardsShown());

    // One start for each icon. The count includes restarts, so the second arrival is seen even if
    // the first clip is still playing.
    EXPECT_EQ(RunCountingShowCards(running), 2);
    ASSERT_TRUE(running.Completed());
    StepFrames(2);
    const engine::Vector3 seat = Target().Position();
    struct Landing {
        engine::Vector3 offset;
        float turn;
    };
    // The icons differ in their position offset and turn by the same angle in opposite directions.
    const Landing landings[] = {{view._RYCardPositionOffset, view._rotationOffset},
                                {view._GBCardPositionOffset, -view._rotationOffset}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        engine::Transform& icon = *view._cardsIcons[i];
        EXPECT_NEAR(icon.Position().x, seat.x + landings[i].offset.x, 0.5f);
        EXPECT_NEAR(icon.Position().y, seat.y + landings[i].offset.y, 0.5f);
        // Euler angles may come back as 0 to 360, so they are made signed first: 350 is read as
        // -10. Without that, the icon with the negative turn would miss its value by 360.
        EXPECT_NEAR(Turn(icon), landings[i].turn, 0.1f);
        EXPECT_NEAR(icon.LocalScale().x, view._scale, 1e-3f);
        EXPECT_EQ(Alpha(icon), 0.0f) << "faded on arrival";
    }
    EXPECT_TRUE(MomentumCardsShown());
    // Each icon lands _animLenght after its start, _delayBetween apart.
    const int first = Frames(view._delayBeforeStart + view._animLenght);
    // The second icon takes as long as the first and only starts later, so the delay between them
    // is all that is added.
    const int second = first + Frames(view._delayBetween);
    const std::vector<int64_t> arrivals = LightImpactFrames();
    ASSERT_EQ(arrivals.size(), 2u);
    // Three frames either way take in the loading before the first delay and the rounding of
    // seconds to frames.
    EXPECT_NEAR(static_cast<double>(arrivals[0] - start), first, 3);
    EXPECT_NEAR(static_cast<double>(arrivals[1] - start), second, 3);
    // The flow keeps its view after it has ended, which is what lets a later round use it again.
    EXPECT_EQ(flow.MomentumInGameView(), &view.GameObject());
}

// Both variants on one view, as two rounds of a match play them: the entry,
// sound, task and first delay follow the model's first-time flag; the
// second round neither loads nor makes another view and starts from icons
// back as authored.
TEST_F(MomentumFlowTest, TheFirstTimeFlagPicksTheVariantAndASecondRoundReusesTheResetView) {
    struct Case {
        bool firstTime;
        const char* state;
        const char* sound;
        const char* task;
    };
    const Case cases[] = {
        {true, "MomentumFirstEntry", MomentumInGameView::FIRST_TIME_SOUND,
         "_momentumInGameView.PlayFirstTimeMomentumAnimation"},
        {false, "MomentumRegularEntry", MomentumInGameView::REGULAR_SOUND,
         "_momentumInGameView.PlayMomentumAnimation"},
    };
    GondelMomentumFlow& flow = Flow();
    // Null during the first round only. It tells the rounds apart and later proves that the second
    // one got the same object.
    engine::GameObject* made = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Cleared for each round, since the check below expects this round's sound and no other.
        audio->Clear();
        engine::Task<void> running =
            flow.StartMomentumFlow(&Target(), &Client(), std::any(Model(c.firstTime)));
        // Only the first round loads the view.
        EXPECT_EQ(Waiting("CreateInGameViewFromKeyedAssets", TaskType::Core), made == nullptr);
        if (made != nullptr) {
            // The reset happens at the call, before any frame.
            for (const auto& ref : ViewOf(flow)._cardsIcons) {
                // The first round left these icons at the seat, turned, scaled and faded to zero,
                // so every value checked here must have been put back.
                engine::Transform& icon = *ref;
                EXPECT_EQ(icon.LocalPosition(), engine::Vector3(0, 0, 0));
                EXPECT_EQ(icon.LocalScale(), engine::Vector3(1, 1, 1));
                EXPECT_EQ(icon.LocalEulerAngles(), engine::Vector3(0, 0, 0));
                EXPECT_EQ(Alpha(icon), 1.0f);
            }
        }
        // The null check has to come first: in the first round the view is still loading, and
        // ViewOf dereferences it.
        ASSERT_TRUE(StepUntil(
            [&] {
                return flow.MomentumInGameView() != nullptr &&
                       ViewOf(flow)._animator->GetCurrentStateInfo(0).IsName(c.state);
            },
            engine::Seconds(1)));
        // The entry's delay runs from here; the clip plays once loaded.
        const int64_t entered = engine::Time::FrameCount();
        // The result is not looked at here; a sound that never started fails the check on the
        // played clips.
        StepUntil([&] { return !audio->PlayedClips().empty(); }, engine::Seconds(0.5));
        MomentumInGameView& view = ViewOf(flow);
        if (made == nullptr)
            made = &view.GameObject();
        EXPECT_EQ(&view.GameObject(), made);
        EXPECT_THAT(audio->PlayedClips(), ElementsAre(c.sound));
        EXPECT_TRUE(Waiting(c.task, TaskType::Animation));
        // Nothing flies before the variant's own first delay.
        const float delay = c.firstTime ? view._delayBeforeStartFirst : view._delayBeforeStart;
        engine::Transform& firstIcon = *view._cardsIcons[0];
        // Stops 4 frames short of the delay's end, less the frames already spent waiting for the
        // sound. With a delay of 60 frames and 5 spent, 51 are stepped and the icon must still be
        // at rest at frame 56. The 8 frames after that lead to frame 64, past the start.
        StepFrames(Frames(delay) - 4 - static_cast<int>(engine::Time::FrameCount() - entered));
        EXPECT_EQ(firstIcon.LocalPosition(), engine::Vector3(0, 0, 0));
        StepFrames(8);
        EXPECT_NE(firstIcon.LocalPosition(), engine::Vector3(0, 0, 0));
        StepUntil([&] { return running.Completed(); }, engine::Seconds(10));
        EXPECT_TRUE(running.Completed());
    }
    // One child after two rounds, so no second view was made.
    EXPECT_EQ(CameraService::CurrentCanvasTransform(RenderModeType::Front)->ChildCount(), 1);
    // Two icons in each of two rounds. Unlike the sounds, the haptic entries are not cleared
    // between rounds.
    EXPECT_EQ(LightImpactFrames().size(), 4u);
}

TEST_F(MomentumFlowTest, AViewWithoutIconsPlaysItsEntryAndWaitsButGivesNothing) {
    // The view is made and played directly, without a flow, so that its icons can be taken away
    // before it starts.
    engine::GameObject* object =
        engine::Instantiate(kView, CameraService::CurrentCanvasTransform(RenderModeType::Front));
    ASSERT_NE(object, nullptr);
    auto& view = *object->GetComponent<MomentumInGameView>();
    view._cardsIcons.clear();
    engine::Task<void> running = view.PlayMomentumAnimation(&Target(), &Client());
    // The wait is one first delay and one flight; with no icons, no delay between them is added.
    const int frames = Frames(view._delayBeforeStart + view._animLenght);
    // Checked 3 frames before the expected end and, after 6 more, 3 frames past it. This catches
    // an animation that ends early as well as one that ends late.
    StepFrames(frames - 3);
    EXPECT_FALSE(running.Completed());
    StepFrames(6);
    EXPECT_TRUE(running.Completed());
    EXPECT_TRUE(view._animator->GetCurrentStateInfo(0).IsName("MomentumRegularEntry"));
    EXPECT_THAT(audio->PlayedClips(), ElementsAre(MomentumInGameView::REGULAR_SOUND));
    EXPECT_TRUE(LightImpactFrames().empty());
    EXPECT_FALSE(MomentumCardsShown());
}

TEST_F(MomentumFlowTest, WithoutAViewTheCardsAreShownAtOnceAndWithoutAModelNothingHappens) {
    ExpectErrors({"Momentum in game object did not load"});
    GondelMomentumFlow& missing = Flow("MomentumTest/NoSuchView");
    // The error about the missing view does not stop the reward: the flow still completes and
    // shows the seat's cards. Sound and haptics belong to the view and its icons, so there are
    // none.
    Finish(missing.StartMomentumFlow(&Target(), &Client(), std::any(Model(false))));
    EXPECT_EQ(CountLines("Momentum in game object did not load"), 1u);
    EXPECT_EQ(missing.MomentumInGameView(), nullptr);
    EXPECT_TRUE(MomentumCardsShown());
    EXPECT_TRUE(LightImpactFrames().empty());
    EXPECT_TRUE(audio->PlayedClips().empty());

    GondelMomentumFlow& flow = Flow();
    // Three ways of having no model: an empty value, a null pointer of the right type and a value
    // of another type.
    for (const std::any& none :
         {std::any(), std::any(std::shared_ptr<MomentumModel>()), std::any(std::string("A"))}) {
        engine::Task<void> running = flow.StartMomentumFlow(&Target(), &Client(), none);
        // Checked before any frame is stepped, so the flow must return at once without waiting for
        // anything.
        EXPECT_TRUE(running.Completed());
        StepFrames(2);
        // Looked at after two frames, so a load started by mistake would have had time to show.
        EXPECT_EQ(flow.MomentumInGameView(), nullptr);
    }
}

class MomentumStatusTest : public MomentumFlowTest {
protected:
    void SetUp() override {
        MomentumFlowTest::SetUp();
        // A fatal failure in the base set-up returns only from that function, so it has to be
        // asked for here before its objects are used.
        if (HasFatalFailure())
            return;
        flow = &Flow();
        // As the round keeps it subscribed.
        subscription = MomentumStatusCommand::MomentumStatusReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO> record) { flow->UpdateMomentumData(record); });
    }
    void TearDown() override {
        // The callback uses this fixture and its flow, so it is released before the base tears
        // them down.
        subscription = {};
        // The hook is static and outlives the test. Left in place, it would hand this test's model
        // to later ones.
        GondelMomentumFlow::PreGameMomentumModel() = nullptr;
        MomentumFlowTest::TearDown();
    }

    GondelMomentumFlow* flow = nullptr;
    engine::ScopedSubscription subscription;
};

TEST_F(MomentumStatusTest, AStatusOfAKnownStateRefillsTheHookedModel) {
    // No stored state means that the model must stay as it was, whether or not a warning is
    // expected.
    struct Case {
        const char* status;
        bool hooked;
        std::optional<MomentumState> stored;
        bool warned;
    };
    // A status may be a state's name or its number: "A" and "3" both give A, and "0" gives N,
    // while "7" and "x" match no state. The last two cases show that the status is checked even
    // without a hook: "7" still warns, and "A" is dropped silently.
    const Case cases[] = {
        {"A", true, MomentumState::A, false}, {"3", true, MomentumState::A, false},
        {"L", true, MomentumState::L, false}, {"0", true, MomentumState::N, false},
        {"7", true, std::nullopt, true},      {"x", true, std::nullopt, true},
        {"A", false, std::nullopt, false},    {"7", false, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + (c.hooked ? " hooked" : " unhooked"));
        Logs().Clear();
        std::shared_ptr<MomentumModel> model = Model(true);
        // Set to values that the message does not carry, so a refill is visible in each field.
        // Model alone would start in state A, and a status of A would then change nothing there.
        model->InitModel(MomentumState::I, 7, 1, 2, true);
        int updates = 0;
        // Subscribed after the model is prepared, so that the fill above is not counted.
        engine::ScopedSubscription counted = model->OnDataUpdated.AddScoped([&] { ++updates; });
        // Cleared first, or an unhooked case would still find the model of the case before it.
        GondelMomentumFlow::PreGameMomentumModel() = nullptr;
        if (c.hooked)
            GondelMomentumFlow::PreGameMomentumModel() = [model] { return model; };
        // The last two values are the win streak, 3, and the wins threshold, 5.
        Deliver("GK{777,1," + std::string(c.status) + ",3,5}");
        if (c.stored) {
            EXPECT_EQ(updates, 1);
            EXPECT_EQ(model->MomentumState(), *c.stored);
            EXPECT_EQ(model->WinStreak(), 3);
            EXPECT_EQ(model->WinsThreshold(), 5);
            // The refill does not keep the old minimum level and first-time flag: 7 becomes 0 and
            // true becomes false.
            EXPECT_EQ(model->MinLevel(), 0);
            EXPECT_FALSE(model->IsFirstTime());
        } else {
            EXPECT_EQ(updates, 0);
            EXPECT_EQ(model->MomentumState(), MomentumState::I);
            EXPECT_EQ(model->WinStreak(), 1);
            EXPECT_TRUE(model->IsFirstTime());
        }
        // Counts warnings of any text, so a known status must cause none at all; the next check
        // ties the expected one to the status as it was sent.
        EXPECT_EQ(Logs().Count(engine::LogType::Warning), c.warned ? 1u : 0u);
        EXPECT_EQ(CountLines("Momentum status '" + std::string(c.status) + "'"),
                  c.warned ? 1u : 0u);
    }
}

TEST_F(MomentumStatusTest, ARecordOfAnotherKindIsIgnored) {
    std::shared_ptr<MomentumModel> model = Model(true);
    int updates = 0;
    engine::ScopedSubscription counted = model->OnDataUpdated.AddScoped([&] { ++updates; });
    GondelMomentumFlow::PreGameMomentumModel() = [model] { return model; };
    struct OtherRecord : DTO {};
    // Called directly, without the peer, since a delivered status would carry the right type.
    flow->UpdateMomentumData(std::make_shared<OtherRecord>());
    flow->UpdateMomentumData(nullptr);
    EXPECT_EQ(updates, 0);
    // The model began with the flag set and a refill would clear it, so this backs up the count of
    // updates.
    EXPECT_TRUE(model->IsFirstTime());
}

}  // namespace
