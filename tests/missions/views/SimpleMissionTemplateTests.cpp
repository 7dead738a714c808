// The simple mission template base on the engine's UI tree, headless: the
// authored test template initialised as the in-app-message mission popup
// does, the mission controller over the fake game server on loopback, the
// last seen records in the key-value store, sounds through a recording
// adapter, and every animator wait on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Text.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/ChallengeThresholdTextView.h"
#include "missions/views/CurrentChallengeProgressTextView.h"
#include "missions/views/MissionRewardView.h"
#include "missions/views/MissionTimerView.h"
#include "missions/views/SimpleMissionTimerView.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"
#include "support/RecordingGoodsAdapter.h"

#include "../MissionControllerFixture.h"
#include "TestSimpleMissionTemplateView.h"

namespace simple_mission_template_tests {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Coins;
using MissionJson::Mission;

constexpr int32_t DAILY = 1;

// The popup reference that Initialize receives. It sits on the host object as a component and so
// goes away with it.
struct HostPopup : engine::Component, IQuarloPopupRef {
    int closes = 0;
    void Close() override { ++closes; }
    void AddContent(engine::GameObject*) override {}
    engine::GameObject* Content() const override { return nullptr; }
    engine::GameObject* RootObject() const override { return &GameObject(); }
};

// The progress and the reward are set on top of the basic challenge, the reward being 100 coins
// times the order.
json ChallengeAt(int32_t order, const std::string& status, int32_t progress, int32_t steps) {
    json challenge = Challenge(order, 1, status, {steps});
    challenge["uCPs"] = progress;
    challenge["gLt"] = json::array({Coins(100 * order)});
    return challenge;
}

// Challenges of 3, 2 and 5 steps, the one at activeOrder in play with
// progress, those before it done.
json ThreeChallenges(int32_t activeOrder, int32_t progress) {
    // Together 10 steps, the total in the accumulated text. Order 2 begins at 3 of them and order
    // 3 at 5.
    const int32_t steps[] = {3, 2, 5};
    json challenges = json::array();
    for (int32_t order = 1; order <= 3; ++order) {
        // ThreeChallenges(3, 4) gives 3 of 3 and 2 of 2, both awarded, then 4 of 5 in play. With
        // progress 5 the last one has all its steps and becomes completed instead.
        const int32_t s = steps[order - 1];
        if (order < activeOrder)
            challenges.push_back(ChallengeAt(order, "A", s, s));
        else if (order == activeOrder)
            challenges.push_back(ChallengeAt(order, progress == s ? "C" : "I", progress, s));
        else
            challenges.push_back(ChallengeAt(order, "L", 0, s));
    }
    json mission = Mission("71", DAILY, challenges);
    mission["cCId"] = activeOrder;
    return mission;
}

// Load serves one mission and has the controller fetch it. Make builds the authored test template
// without starting it, and Open also initialises it, which starts the flow. What the template
// shows comes from the last seen record and not from the mission's current progress, so tests set
// the two apart and then read fields, texts and animator parameters by their path below the view.
// Load must come before Open, which looks the mission up in the model.
class SimpleMissionTemplateTest : public MissionControllerFixture {
protected:
    void SetUp() override {
        MissionControllerFixture::SetUp();
        TestSimpleMissionTemplateView::Register(engine::Types::Global());
        RegisterGoodsViewTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        // The second argument, the popup adapter in the scrolling tests, is null, as no test here
        // makes a claim.
        controller = QuarloMissionController::Initialize(&general, nullptr, nullptr, &sounds,
                                                         &catalogue, nullptr, &goods, nullptr,
                                                         peer.BaseUrl(), nullptr, &config, true);
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(Await(controller->GetContentContainers()));
        host = engine::GameObject::Create("Popup", nullptr, true);
        popup = &host->AddComponent<HostPopup>();
    }
    void TearDown() override {
        engine::Destroy(host);
        Step();
        // The level is shared by the whole process and one test lowers it to Debug, so it is put
        // back for the tests that follow.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        MissionControllerFixture::TearDown();
    }

    std::shared_ptr<QuarloMissionModel> Load(json mission) {
        missions.SetMissions(json::array({std::move(mission)}));
        Await(controller->GetData(std::nullopt));
        return Model().GetMissionByType(DAILY);
    }
    // Kept apart from Open for tests that add listeners or read state before the flow starts. A
    // second call points view, and with it At and TextAt, at the newer template.
    TestSimpleMissionTemplateView& Make() {
        engine::GameObject* made =
            engine::Instantiate("Missions/TestSimpleMissionTemplate", &host->Transform());
        EXPECT_NE(made, nullptr);
        view = made->GetComponent<TestSimpleMissionTemplateView>();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    TestSimpleMissionTemplateView& Open() {
        Make().Initialize(Model().GetMissionByType(DAILY), popup);
        return *view;
    }
    engine::GameObject& At(const std::string& path) const {
        engine::Transform* found = view->Transform().FindByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GameObject();
    }
    std::string TextAt(const std::string& path) const {
        return At(path).GetComponent<engine::Text>()->GetText();
    }
    engine::Animator& AnimatorAt(const std::string& path) const {
        return *At(path).GetComponent<engine::Animator>();
    }

    RecordingGoodsAdapter goods;
    QuarloMissionController* controller = nullptr;
    engine::GameObject* host = nullptr;
    HostPopup* popup = nullptr;
    TestSimpleMissionTemplateView* view = nullptr;
};

TEST_F(SimpleMissionTemplateTest, AFirstViewShowsTheFirstChallengeAtZeroAndLeavesTheRecordEmpty) {
    // The mission is already 2 steps in, but nothing has been seen yet, so the shown state must
    // start at 0 and not at 2.
    const auto mission = Load(ThreeChallenges(1, 2));
    ASSERT_NE(mission, nullptr);
    TestSimpleMissionTemplateView& simple = Make();
    // Called ahead of Initialize to look at the defaults alone, before a flow can change them.
    simple.UpdateCurrentShownVariablesToLastSeenStatus(mission);
    EXPECT_EQ(simple.CurrentShownChallengeNumber, 1);
    EXPECT_EQ(simple.CurrentShownProgress, 0);
    EXPECT_EQ(simple.CurrentAccumulatedProgress, 0);
    EXPECT_EQ(simple.CurrentShownThreshold, 3) << "the first challenge's step count";
    EXPECT_EQ(simple.ChallengeThreshold, 3);
    EXPECT_EQ(simple.MissionTotalProgressSteps, 10);
    EXPECT_TRUE(controller->GetLastViewedChallenge(DAILY, "71")->IsEmpty())
        << "the controller's record is not the defaults' object";

    int ftues = 0;
    simple._onFtue.AddListener([&] { ++ftues; });
    simple.Initialize(mission, popup);
    EXPECT_EQ(ftues, 1);
    EXPECT_EQ(simple.played, std::vector<std::string>{"progress"})
        << "the flow goes on to the progress without waiting for the first-view effects";
    EXPECT_EQ(TextAt("Panel/ChallengeNumber"), "Challenge 1 of 3");
    EXPECT_EQ(TextAt("Panel/Accumulated"), "0 of 10");
    EXPECT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].clip, simple._openPopupSfx) << "the opening sound, once";
}

TEST_F(SimpleMissionTemplateTest, TheShownStateAndItsTextsFollowTheLastSeenRecord) {
    const auto mission = Load(ThreeChallenges(3, 4));
    ASSERT_NE(mission, nullptr);
    // The record is at order 2 with 1 step while the mission is at order 3 with 4. The values
    // below tell which of the two was used.
    controller->SaveLastVisibleMissionState(2, 1, DAILY);
    TestSimpleMissionTemplateView& simple = Open();
    EXPECT_EQ(simple.CurrentShownChallengeNumber, 2);
    EXPECT_EQ(simple.CurrentShownProgress, 1);
    EXPECT_EQ(simple.CurrentAccumulatedProgress, 4) << "3 steps of the first challenge, plus 1";
    EXPECT_EQ(simple.CurrentShownThreshold, 2);
    EXPECT_EQ(TextAt("Panel/ChallengeNumber"), "Challenge 2 of 3");
    EXPECT_EQ(TextAt("Panel/Accumulated"), "4 of 10");
    EXPECT_EQ(TextAt("Panel/Hidden/Steps"), "1/2")
        << "a widget on an inactive child is initialised too, in the default format";
    for (const auto& populated : goods.populated)
        EXPECT_NE(populated.container, &At("Panel/Hidden/Reward").Transform())
            << "a mission widget on an inactive child is not refreshed";
    EXPECT_TRUE(At("Panel/FinalPreview").ActiveSelf()) << "a challenge before the last one";
    // While the mission is unfinished, the animator gets the shown order and progress unchanged.
    EXPECT_EQ(AnimatorAt("Panel/Path").GetInteger("Order"), 2);
    EXPECT_EQ(AnimatorAt("Panel/Path").GetInteger("Progress"), 1);
}

TEST_F(SimpleMissionTemplateTest, TheLastChallengeAtItsTargetMovesTheAnimatorsPastTheMission) {
    const auto mission = Load(ThreeChallenges(3, 5));
    ASSERT_NE(mission, nullptr);
    controller->SaveLastVisibleMissionState(3, 5, DAILY);
    TestSimpleMissionTemplateView& simple = Open();
    // The two animators name their parameters differently: Order and Progress on one, Stage and
    // Step on the other. With the last challenge at its target the order sent is 3 + 1 = 4, while
    // the progress stays at 5.
    for (const char* path : {"Panel/Path", "Panel/Stars"}) {
        const bool stars = std::string(path) == "Panel/Stars";
        EXPECT_EQ(AnimatorAt(path).GetInteger(stars ? "Stage" : "Order"), 4) << path;
        EXPECT_EQ(AnimatorAt(path).GetInteger(stars ? "Step" : "Progress"), 5) << path;
    }
    EXPECT_FALSE(At("Panel/FinalPreview").ActiveSelf()) << "the last challenge is shown";
    StepFor(engine::Seconds(0.5));
    EXPECT_TRUE(At("Panel/Path/Dot3/Lit").ActiveSelf()) << "every dot lit past the last challenge";

    // The wait ends with the longest of the animators' delays.
    auto wait = simple.TriggerAdditionalAnimatorState(1, 0, false);
    // The two checks bracket the wait, still running at 0.4 s and over by 0.6 s. The parameter is
    // already set well before the wait ends.
    StepFor(engine::Seconds(0.4));
    EXPECT_FALSE(wait.Completed());
    EXPECT_EQ(AnimatorAt("Panel/Stars").GetInteger("Stage"), 1);
    StepFor(engine::Seconds(0.2));
    EXPECT_TRUE(wait.Completed());
}

TEST_F(SimpleMissionTemplateTest, EachFlowReplacesTheCancellationWhichDisablingCancels) {
    ASSERT_NE(Load(ThreeChallenges(1, 1)), nullptr);
    TestSimpleMissionTemplateView& simple = Open();
    // Kept as a copy, because the next flow gives the view a new token and the old one must still
    // report its cancellation.
    const engine::CancellationToken first = simple.FlowToken();
    ASSERT_TRUE(first.CanBeCanceled());
    EXPECT_FALSE(first.IsCancellationRequested());
    auto again = simple.PlayFlows();
    EXPECT_TRUE(first.IsCancellationRequested()) << "a new flow cancels the running one";
    const engine::CancellationToken second = simple.FlowToken();
    EXPECT_FALSE(second.IsCancellationRequested());
    // Disabling cancels the running flow without starting another.
    simple.GameObject().SetActive(false);
    EXPECT_TRUE(second.IsCancellationRequested());

    // _onFtue without listeners: the first-view step completes at once.
    SimpleMissionTemplateView& bare = Make();
    EXPECT_TRUE(bare.PlayFtueAnimation().Completed());
}

TEST_F(SimpleMissionTemplateTest, TheInfoButtonsPlayTheirTriggersOnTheMainAnimator) {
    ASSERT_NE(Load(ThreeChallenges(1, 1)), nullptr);
    TestSimpleMissionTemplateView& simple = Open();
    Step();
    // Drops the opening sound, so the one entry expected below is the info button's.
    sounds.played.clear();
    simple.OnOpenInfoButtonClicked();
    StepFor(engine::Seconds(0.1));
    EXPECT_TRUE(At("Panel/InfoPanel").ActiveSelf()) << "\"infoEntry\"";
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0].clip, simple._infoEntryAudioClip);
    simple.OnCloseInfoButtonClicked();
    StepFor(engine::Seconds(0.5));
    EXPECT_FALSE(At("Panel/InfoPanel").ActiveSelf()) << "\"infoExit\"";

    // Without a main animator the trigger wait ends at once.
    simple._animator = {};
    EXPECT_TRUE(simple.TriggerAnimationAndAwait("infoEntry").Completed());
}

TEST_F(SimpleMissionTemplateTest, TraceLinesNameTheCachedFileWhenTheCallerGivesNone) {
    // Trace lines are logged at Debug level and would be left out at Info. TearDown puts the level
    // back.
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    TestSimpleMissionTemplateView& simple = Make();
    struct Case {
        const char* file;
        const char* expected;
    };
    // An empty or all-blank file name falls back to the cached one, and any other is used as
    // given.
    for (const Case& c : {Case{"", "[SimpleMissionTemplateView:12] Member - message"},
                          Case{"  \t", "[SimpleMissionTemplateView:12] Member - message"},
                          Case{"Given", "[Given:12] Member - message"}}) {
        Logs().Clear();
        simple.TraceLog("message", c.file, "Member", 12);
        EXPECT_EQ(Logs().CountContaining(c.expected), 1u) << "file \"" << c.file << "\"";
    }
    // With the cached name changed, a trace line in the flow that still carried the old name would
    // be caught below.
    simple._cachedFileName = "Renamed";
    Logs().Clear();
    ASSERT_NE(Load(ThreeChallenges(1, 0)), nullptr);
    simple.Initialize(Model().GetMissionByType(DAILY), popup);
    // Matches "[File:line] Member - " with names made of letters, the file being the first group.
    // Log lines of another form are skipped.
    const std::regex trace(R"(\[([A-Za-z]+):[0-9]+\] [A-Za-z]+ - )");
    size_t traces = 0;
    for (const auto& line : Logs().Lines()) {
        std::smatch found;
        if (!std::regex_search(line.message, found, trace))
            continue;
        ++traces;
        EXPECT_EQ(found[1].str(), "Renamed") << line.message;
    }
    // Keeps the loop above from passing because it found no trace lines at all.
    EXPECT_GT(traces, 20u) << "the flow's trace lines";
    EXPECT_EQ(
        Logs().CountContaining("] Initialize - Initialize called with missionModel: not null"), 1u);
    EXPECT_EQ(Logs().CountContaining("Simple mission - Ftue event triggered"), 1u);
}

TEST_F(SimpleMissionTemplateTest, TheSimpleCountdownAlwaysCountsInClockForm) {
    auto& simple = host->AddComponent<SimpleMissionTimerView>();
    auto& plain = host->AddComponent<MissionTimerView>();
    // 50 hours are 2 days and 2 hours. The plain timer switches to days for this, while the simple
    // one lets the hours run past 24.
    const engine::Duration twoDays = std::chrono::hours(50);
    EXPECT_EQ(simple.GetTimerText(twoDays), "50:00:00");
    EXPECT_EQ(plain.GetTimerText(twoDays), "2d 2h");
}

}  // namespace simple_mission_template_tests
