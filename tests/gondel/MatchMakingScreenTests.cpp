// The matchmaking screen on the engine clock, outside the scenes:
// the client's lines, the reveal's timing against the start record's first
// round time and the opponent-found clip, the match dropping the reveal's
// wait, a start record without an opponent, and the cancel button. The
// table's services (tasks and haptics on the device's recording haptics)
// come from the table fixture; no user is signed in.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/records/UsersData.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TaskService.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorHash.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/ui/Text.h"
#include "gondel/flow/match/GondelFixture.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "gondel/presentation/screens/GondelMatchMakingModelDTO.h"
#include "gondel/presentation/screens/GondelMatchMakingView.h"
#include "gondel/presentation/table/GameInitiator.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "lobby/views/FlatAvatarView.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/MMessage.h"
#include "support/FakeDevice.h"

namespace {

// The users composite of a start record as the server sends it.
UsersData UsersOf(const std::string& users) {
    // Braces enclose a composite and commas part its fields. The decoder is built once and shared
    // by later calls.
    static const Decoder decoder('{', '}', ',');
    MMessage message;
    // The text needs a message header before the composite, hence the "XX". Text that does not
    // decode, or holds no parameter, gives empty users instead of a crash.
    if (!decoder.Decode("XX{" + users + "}", message) || message.Params.empty())
        return {};
    // The cast yields null when the first parameter is not a composite, and that also ends in
    // empty users. A typing error in a test's text therefore shows up as a missing opponent.
    auto composite = std::dynamic_pointer_cast<CompositeParam>(message.Params[0].Share());
    return composite ? UsersData(*composite) : UsersData();
}

// Varies just the users and the first round time, the two values these tests depend on; the other
// fields are fixed.
std::shared_ptr<GondelStartGameCommandDTO> StartRecord(UsersData users, int32_t firstRoundTime) {
    return std::make_shared<GondelStartGameCommandDTO>(777, std::move(users), 0, firstRoundTime, 20,
                                                       120, nullptr);
}

// Builds the view and the presenter by hand, so a test can call the presenter's handlers directly
// and in the order it wants. The fixture collects what leaves the screen: the names of sent
// analytics events, the count of matchmaking-ended events and the haptics played on the fake
// device.
class MatchMakingScreenTest : public GondelFixture {
protected:
    void SetUp() override {
        GondelFixture::SetUp();
        // The tests count log lines, so the threshold is lowered to let Debug lines through as
        // well.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        device.Install();
        QO::C().Analytics().SetInitializedCompleted();
        // The haptics service is added to the services object and also set on the provider, where
        // code that goes through the provider can find it.
        CreateTable("Services", [this](engine::GameObject& services, ServiceProvider& provider) {
            haptics = &services.AddComponent<HapticFeedbackWrapperService>();
            provider.hapticFeedbackWrapperService =
                engine::Ref<HapticFeedbackWrapperService>(haptics);
        });
        // Copies the name out of the event, since the pointer need not stay valid after the
        // callback. The subscription is a member, so it lasts as long as the test.
        sends = QO::C().Analytics().OnEventSend.AddScoped([this](const AnalyticsEvent* e) {
            if (e != nullptr)
                events.push_back(e->Name);
        });
        ended = GondelMatchMakingPresenter::OnMatchMakingEnded().AddScoped([this] { ++ends; });
    }

    // The screen's view with its texts, an animator whose opponent-found
    // clip lasts clipSeconds (none: no animator), the magnifying glass and
    // the cancel button's clips, and an avatar view.
    GondelMatchMakingView& MakeView(std::optional<float> clipSeconds) {
        // Every part is created under this one object, so destroying it removes the whole screen.
        // The reveal test relies on that between its cases.
        engine::GameObject* screen = engine::GameObject::Create("Screen");
        auto text = [&](const char* name) {
            auto& t = engine::GameObject::Create(name, &screen->Transform())
                          ->AddComponent<engine::Text>();
            return engine::Ref<engine::Text>(&t);
        };
        auto& view = screen->AddComponent<GondelMatchMakingView>();
        view._clientPlayerLevel = text("ClientLevel");
        view._clientPlayerWinRate = text("ClientWinRate");
        view._opponentPlayerLevel = text("OpponentLevel");
        view._opponentPlayerWinRate = text("OpponentWinRate");
        view._opponentNicknameView = text("Nickname");
        auto& avatar = engine::GameObject::Create("Avatar", &screen->Transform())
                           ->AddComponent<FlatAvatarView>();
        // Stored as a plain component ref, which is why a test has to cast it back to
        // FlatAvatarView to read the avatar.
        view._opponentFlatAvatarView = engine::Ref<engine::Component>(&avatar);
        auto& glass = engine::GameObject::Create("Glass", &screen->Transform())
                          ->AddComponent<engine::ClipPlayer>();
        // Starting this clip is also the sign of the reveal for a screen without an animator.
        glass.AddClip(engine::ClipInfo{GondelMatchMakingView::OPPONENTFOUND_MAGNIFY_GLASS_CLIP, 1});
        view._magnifyGlassAnimation = engine::Ref<engine::ClipPlayer>(&glass);
        auto& button = engine::GameObject::Create("Cancel", &screen->Transform())
                           ->AddComponent<engine::ClipPlayer>();
        button.AddClip(
            engine::ClipInfo{GondelMatchMakingView::ENTRY_CANCELBUTTON_MATCHMAKING_ANIMATION, 1});
        button.AddClip(engine::ClipInfo{
            GondelMatchMakingView::EXIT_CANCELBUTTON_MATCHMAKING_ANIMATION_NAME, 1});
        view._cancelButtonAnimation = engine::Ref<engine::ClipPlayer>(&button);
        // Without a length the view's animator ref stays empty, and InState then answers false for
        // any state.
        if (clipSeconds) {
            auto controller = std::make_shared<engine::AnimatorController>();
            // This clip must come first and "Idle" second, because the states below name their
            // clip by its index in this list.
            controller->clips.push_back(
                engine::AnimationClip{GondelMatchMakingView::OPPONENTFOUND_MATCHMAKING_CLIP_NAME,
                                      *clipSeconds,
                                      false,
                                      {},
                                      {}});
            controller->clips.push_back(engine::AnimationClip{"Idle", 1, true, {}, {}});
            engine::AnimatorController::Layer layer;
            layer.name = "Base Layer";
            // Each pair is a state and its clip index: the opponent-found state plays clip 0 with
            // the length asked for, while the other two loop "Idle" at index 1.
            const std::pair<const char*, int> states[] = {
                {"Searching", 1},
                {GondelMatchMakingView::OPPONENT_FOUND_MATCHMAKING_ANIMATION_NAME, 0},
                {"Cancel", 1}};
            for (const auto& [name, clip] : states) {
                engine::AnimatorController::State state;
                state.name = name;
                state.clip = clip;
                state.shortNameHash = engine::AnimatorHash(name);
                // The full path is the layer's name, a dot and the state's name, as in "Base
                // Layer.Searching". The prefix must match the layer name set above.
                state.fullPathHash = engine::AnimatorHash(std::string("Base Layer.") + name);
                layer.states.push_back(state);
            }
            // Index 0 is "Searching", so a new screen starts there and any other state means that
            // something moved it.
            layer.defaultState = 0;
            controller->layers.push_back(layer);
            auto& animator = screen->AddComponent<engine::Animator>();
            animator.SetController(controller);
            view._animator = engine::Ref<engine::Animator>(&animator);
        }
        Step();
        return view;
    }
    static bool InState(const GondelMatchMakingView& view, const char* state) {
        return view._animator && view._animator->GetCurrentStateInfo(0).IsName(state);
    }
    // A presenter over view that is never started: its handlers are called
    // by the test.
    GondelMatchMakingPresenter& MakePresenter(GondelMatchMakingView& view) {
        engine::GameObject* object = engine::GameObject::Create("Presenter");
        auto& presenter = object->AddComponent<GondelMatchMakingPresenter>();
        // Disabled before the next step, so its own start-up does not run and cannot add events or
        // timers to those the test causes.
        presenter.SetEnabled(false);
        presenter.View = engine::Ref<AbstractView>(&view);
        return presenter;
    }
    // Counts selection haptics and skips other kinds, so an unrelated vibration does not disturb a
    // test.
    int Selections() const {
        int n = 0;
        for (const auto& entry : device.Haptics().Entries())
            n += entry.kind == device::HapticKind::Selection ? 1 : 0;
        return n;
    }

    FakeDevice device;
    HapticFeedbackWrapperService* haptics = nullptr;
    std::vector<std::string> events;
    int ends = 0;
    engine::ScopedSubscription sends;
    engine::ScopedSubscription ended;
};

// Needs no fixture: ClientLines is a static function of three values and touches neither view nor
// user.
TEST(MatchMakingClientLinesTest, LevelAndWinRateFollowTheUsersStatistics) {
    struct Case {
        const char* name;
        bool neverPlayed;
        int32_t played, won;
        const char* level;
        const char* winRate;
    };
    const Case cases[] = {
        {"never played", true, 0, 0, "1", "0%"},
        {"played, none won", false, 4, 0, "1", "0%"},
        {"7 of 10", false, 10, 7, "8", "70%"},
        {"returning with no game on record", false, 0, 0, "1", "??%"},
        // In integers: a float product would give 52%.
        {"53 of 100", false, 100, 53, "54", "53%"},
        {"59 of 100", false, 100, 59, "60", "59%"},
        {"2 of 3, floored", false, 3, 2, "3", "66%"},
    };
    for (const Case& c : cases) {
        const auto [level, winRate] =
            GondelMatchMakingPresenter::ClientLines(c.neverPlayed, c.played, c.won);
        EXPECT_EQ(level, c.level) << c.name;
        EXPECT_EQ(winRate, c.winRate) << c.name;
    }
}

TEST_F(MatchMakingScreenTest, TheModelsLinesReachTheViewWithTheirSuffixes) {
    GondelMatchMakingView& view = MakeView(2.0f);
    view.InitializeView(std::any(GondelMatchMakingModelDTO("8", "70%")));
    EXPECT_EQ(view._clientPlayerLevel->GetText(), "8 \n Level");
    EXPECT_EQ(view._clientPlayerWinRate->GetText(), "70% \n Win");
    // An int instead of the model must be logged and ignored, not thrown on or written to the
    // texts.
    view.InitializeView(std::any(7));
    EXPECT_EQ(LinesWith("VoskMatchMakingModelDTO returned null from initialize view"), 1u);
    EXPECT_EQ(view._clientPlayerLevel->GetText(), "8 \n Level") << "a wrong context keeps them";
}

// When the reveal starts (the opponent-found state plays) and ends, counted
// from the call, for the record's first round time and the clip's length.
TEST_F(MatchMakingScreenTest, TheRevealEndsAtTheFirstRoundUnlessTheClipIsLonger) {
    struct Case {
        const char* name;
        int32_t firstRoundTime;
        std::optional<float> clip;
        double startsAt, endsAt;
    };
    // The reveal starts at the first round time less the clip's whole seconds, but not below zero,
    // and lasts those whole seconds. A first round at 5 with a 2 s clip runs from 5 - 2 = 3 to 5;
    // a first round at 1 would start at -1, so it runs from 0 to 2. A clip of 2.9 s counts as 2
    // and gives 3 to 5 again. Without an animator the length is 0, so a first round at 3 starts
    // and ends at 3.
    const Case cases[] = {
        {"a first round after the clip", 5, 2.0f, 3.0, 5.0},
        {"a first round before the clip's end", 1, 2.0f, 0.0, 2.0},
        {"a 2.9 s clip counts 2 s", 5, 2.9f, 3.0, 5.0},
        {"a negative first round time counts as none", -4, 2.0f, 0.0, 2.0},
        {"no animator: no reveal time", 3, std::nullopt, 3.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GondelMatchMakingView& view = MakeView(c.clip);
        // The engine's clock runs on from case to case, so times are measured from this point.
        const double from = engine::Time::Time();
        engine::Task<void> reveal = view.ShowPlayersFound(c.firstRoundTime, "Avatar_F_3", "Opp");
        // Checked before any step: the nickname is set by the call itself and does not wait for
        // the reveal.
        EXPECT_EQ(view._opponentNicknameView->GetText(), "Opp");
        // A negative value means not seen yet. If the reveal never starts, it stays at -1 and the
        // comparison below fails.
        double startedAt = -1;
        ASSERT_TRUE(StepUntil(
            [&] {
                // Records just the first step at which the reveal is seen, as the condition runs
                // again and again. With an animator the sign is the opponent-found state, without
                // one the magnifying glass clip.
                if (startedAt < 0 &&
                    (c.clip
                         ? InState(view,
                                   GondelMatchMakingView::OPPONENT_FOUND_MATCHMAKING_ANIMATION_NAME)
                         : view._magnifyGlassAnimation->IsPlaying(
                               GondelMatchMakingView::OPPONENTFOUND_MAGNIFY_GLASS_CLIP)))
                    startedAt = engine::Time::Time() - from;
                // Asked after the start is looked for, so a reveal that starts and ends in the
                // same step, as in the case without an animator, still gets its start time.
                return reveal.Completed();
            },
            engine::Seconds(10)));
        reveal.Result();
        const double endedAt = engine::Time::Time() - from;
        // The clock moves in steps, so a time can be seen slightly late; the tolerance allows for
        // that.
        EXPECT_NEAR(startedAt, c.startsAt, 0.05);
        EXPECT_NEAR(endedAt, c.endsAt, 0.05);
        // Removes this case's screen, and the step lets the destruction happen before the next
        // case builds its own.
        engine::Destroy(&view.GameObject());
        Step();
    }
}

TEST_F(MatchMakingScreenTest, ANicknameIsShownAsTypedNeverAsMarkup) {
    GondelMatchMakingView& view = MakeView(2.0f);
    // Switched on first, so the check below proves that the call switches it off. With rich text
    // on, the tags would be taken as markup and not shown.
    view._opponentNicknameView->SetRichText(true);
    engine::Task<void> reveal = view.ShowPlayersFound(0, "Avatar_F_3", "<b>Boss</b>");
    EXPECT_FALSE(view._opponentNicknameView->RichText());
    EXPECT_EQ(view._opponentNicknameView->GetText(), "<b>Boss</b>");
}

TEST_F(MatchMakingScreenTest, TheMatchDroppingTheRevealsWaitEndsTheFlowWithoutTheEvent) {
    GondelMatchMakingView& view = MakeView(2.0f);
    GondelMatchMakingPresenter& presenter = MakePresenter(view);
    // The record has to arrive before the flow is ended, since EndMatchmakingFlow works from it.
    // With a first round at 10 s and a 2 s clip the reveal would start at 8 s, which leaves a long
    // wait to cancel.
    presenter.G1Returned(
        StartRecord(UsersOf("{{2002,0,1,(\"gEr\": \"F\"~ \"id\": 3),Opp,3000,10,9,40,20}}"), 10));
    presenter.EndMatchmakingFlow();
    StepFor(engine::Seconds(1));
    // Cancels one second in, while the reveal is still waiting and its clip has not begun.
    ServiceProvider::Instance()->TaskService->CancelAllTasks();
    // Takes the clock to 13 s, past the 10 s at which the reveal would have ended, so a late event
    // or state change would be caught.
    StepFor(engine::Seconds(12));
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(LinesWith("The opponent reveal was cancelled"), 1u);
    EXPECT_FALSE(InState(view, GondelMatchMakingView::OPPONENT_FOUND_MATCHMAKING_ANIMATION_NAME));
}

TEST_F(MatchMakingScreenTest, ARecordWithoutAnOpponentStillEndsTheScreen) {
    ExpectErrors({"The start-game record holds no opponent"});
    GondelMatchMakingView& view = MakeView(2.0f);
    // Filled beforehand, so the empty text checked later shows that the level was cleared and not
    // merely never set.
    view._opponentPlayerLevel->SetText("old");
    GondelMatchMakingPresenter& presenter = MakePresenter(view);
    presenter.G1Returned(StartRecord(UsersData(), 1));
    presenter.EndMatchmakingFlow();
    // With a first round at 1 s and a 2 s clip the reveal ends after about 2 s, well inside the
    // limit. The missing opponent is logged as an error but must not hold back the ended event.
    ASSERT_TRUE(StepUntil([&] { return ends == 1; }, engine::Seconds(5)));
    EXPECT_EQ(view._opponentPlayerLevel->GetText(), "");
    EXPECT_EQ(view._opponentPlayerWinRate->GetText(), "");
    EXPECT_EQ(view._opponentNicknameView->GetText(), "");
    auto* avatar = dynamic_cast<FlatAvatarView*>(view._opponentFlatAvatarView.Get());
    // The fallback "?" keeps an avatar that was never set apart from one set to an empty name; the
    // second is what is wanted.
    EXPECT_EQ(avatar->AvatarData().value_or("?"), "") << "a blank name shows the default";
    EXPECT_EQ(LinesWith("No user found in GetOpponentStats"), 1u);
}

TEST_F(MatchMakingScreenTest, TheStepsDoneWithoutAStartRecordChangesNothing) {
    GondelMatchMakingView& view = MakeView(2.0f);
    GondelMatchMakingPresenter& presenter = MakePresenter(view);
    // Called without G1Returned before it, so there is no start record to work from. The flow must
    // log this and stop, leaving the animator in its first state and raising no ended event.
    presenter.EndMatchmakingFlow();
    StepFor(engine::Seconds(3));
    EXPECT_EQ(LinesWith("gondelStartGame is null, cant continue"), 1u);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(InState(view, "Searching"));
}

TEST_F(MatchMakingScreenTest, WithoutASignedInUserTheLinesStayEmptyAndTheTimersRun) {
    // No socket is configured outside a match.
    ExpectErrors({"QuarloSocketServerManager cannot be created"});
    GondelMatchMakingView& view = MakeView(2.0f);
    GondelMatchMakingPresenter& presenter = MakePresenter(view);
    // Called by hand because the presenter is disabled. With no user the client's lines stay
    // blank, yet the start event and the timeout timer must not depend on one.
    presenter.MatchMakingInit();
    Step();
    EXPECT_EQ(view._clientPlayerLevel->GetText(), "");
    EXPECT_EQ(std::count(events.begin(), events.end(), "Game:MatchMaking:Start"), 1);
    EXPECT_EQ(LinesWith("Created report timer for 'MatchmakingTimeout'"), 1u);
    // Without the remote threshold the timeout waits the longest 32-bit
    // count of milliseconds, without an error.
    StepFor(engine::Seconds(30));
    // The longest wait is 2147483647 ms, nearly 25 days, so 30 s must bring no timeout. A wait
    // that overflowed to a negative or tiny value would fire within this time.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Game:MatchMaking:Timeout"), 0);
}

TEST_F(MatchMakingScreenTest, TheCancelButtonRaisesItsEventWithTheSelectionHapticAndItsClips) {
    GondelMatchMakingView& view = MakeView(2.0f);
    // Nothing has been clicked yet: the entry clip is started by the view itself during the step
    // in MakeView.
    EXPECT_TRUE(view._cancelButtonAnimation->IsPlaying(
        GondelMatchMakingView::ENTRY_CANCELBUTTON_MATCHMAKING_ANIMATION));
    int clicks = 0;
    engine::ScopedSubscription click = view.CancelButtonClicked.AddScoped([&] { ++clicks; });
    // Calls the button's handler directly, without a pointer, so this covers what a click does and
    // not how it is hit.
    view.BTNCancelClicked();
    // Gives the animator a frame to move to "Cancel" before its state is read.
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Selections(), 1);
    EXPECT_TRUE(InState(view, "Cancel"));
    EXPECT_TRUE(view._cancelButtonAnimation->IsPlaying(
        GondelMatchMakingView::EXIT_CANCELBUTTON_MATCHMAKING_ANIMATION_NAME));
}

}  // namespace

namespace {

TEST_F(MatchMakingScreenTest, AnInitiatorWithoutTheTableSceneStartsNoGame) {
    ExpectErrors({"The scene GameScene is not loaded: the match does not start"});
    // The initiator is created on its own, with GameScene not loaded, which is the condition under
    // test.
    engine::GameObject::Create("Initiator")->AddComponent<GameInitiator>();
    StepFrames(3);
    // Exactly one line after three frames: the initiator reports the missing scene once and does
    // not try again each frame.
    EXPECT_EQ(LinesWith("The scene GameScene is not loaded: the match does not start"), 1u);
}

}  // namespace
