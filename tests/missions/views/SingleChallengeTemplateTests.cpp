// The single-challenge mission template through the platform: the authored
// template on the global canvas, initialised as the in-app-message mission
// popup does, the real mission controller and model over the fake game
// server on loopback (every claim a real "claimChallengePrize" request, a
// refused one answered by the platform's failure popup), the missions goods
// adapter, the platform adapter's haptics on the recording backend, and every
// fill and animator wait on the manual clock. Snapshot:
// build/mission-single-challenge.png (the template mid-fill).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/ChallengeProgressBar.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/SimpleMissionSingleChallengeTemplateView.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeMissionsServer.h"

#include "../MissionJson.h"

namespace single_challenge_template_tests {

using json = engine::Json;
using namespace std::chrono_literals;

constexpr int32_t PETS = 20;  // a mission type without a claim popup of its own

// A host for the template's popup reference: Close only counts and destroys nothing, so the
// template stays on the canvas however often it asks to be closed.
struct HostPopup : engine::Component, IQuarloPopupRef {
    int closes = 0;
    void Close() override { ++closes; }
    void AddContent(engine::GameObject*) override {}
    engine::GameObject* Content() const override { return nullptr; }
    engine::GameObject* RootObject() const override { return &GameObject(); }
};

// The missions goods adapter, noting each claim's trails in the story.
struct StoryGoods : QuarloPlatformMissionsGoodsGameAdapter {
    // Null means nothing is recorded. SetUp points it at the fixture's story, so goods entries and
    // view events share one ordered list.
    std::vector<std::string>* story = nullptr;
    void OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform* parent,
                        std::function<void()> callback, bool playAnimation) override {
        // Noted before the real adapter runs, so the entry comes ahead of whatever the callback
        // sets off, such as "new 2".
        if (story != nullptr)
            story->push_back(playAnimation ? "goods with trails" : "goods without trails");
        QuarloPlatformMissionsGoodsGameAdapter::OnGoodsClaimed(goods, parent, std::move(callback),
                                                               playAnimation);
    }
};

// One challenge as a test writes it. Status is the server's letter: in these tests a passed "C"
// challenge leads to a claim request, while an "A" one is animated without a claim. Status and
// progress are independent, so a test has to keep them consistent itself.
struct ChallengeSpec {
    const char* status;
    int32_t progress;
    int32_t steps;
};

// A mission "81" of the type with these challenges, the one at activeOrder
// in play.
json MissionOf(std::vector<ChallengeSpec> challenges, int32_t activeOrder) {
    // A challenge's order is its place in the list, counted from 1; activeOrder uses the same
    // numbering.
    json list = json::array();
    int32_t order = 1;
    for (const ChallengeSpec& step : challenges) {
        json challenge = MissionJson::Challenge(order, 1, step.status, {step.steps});
        challenge["uCPs"] = step.progress;
        // The reward grows with the order (100 coins for the first, 200 for the second), so no two
        // challenges of a mission carry the same amount.
        challenge["gLt"] = json::array({MissionJson::Coins(100 * order)});
        list.push_back(std::move(challenge));
        ++order;
    }
    json mission = MissionJson::Mission("81", PETS, std::move(list));
    // Not checked against the list: order 9 in a mission of two gives a mission without an active
    // challenge, which one test below relies on.
    mission["cCId"] = activeOrder;
    return mission;
}

// The server's progress record of mission 81's first challenge.
json Record(int32_t progress) {
    json record = MissionJson::Progress(81, 1, progress, "I");
    // The same type as in MissionOf, so the record agrees with the mission it updates.
    record["mTe"] = PETS;
    return record;
}

// A test loads a mission, usually stores what the player last saw, opens the template, and then
// compares the story, the claims the server received and the state saved afterwards. Load must
// come before Open, because Open takes the model from the missions singleton.
class SingleChallengeTemplateTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        // The view types have to be known before Open instantiates the authored template.
        RegisterMissionsViewTypes(engine::Types::Global());
        FetchShared();
        goods.story = &story;
        QuarloAdapter& adapter = Adapter();
        // The platform adapter fills nearly every role; the goods role goes to the recording
        // adapter, which is how claims reach the story.
        controller = QuarloMissionController::Initialize(&adapter, &adapter, &adapter, &adapter,
                                                         &adapter, &adapter, &goods, &adapter,
                                                         peer.BaseUrl(), &adapter, nullptr, true);
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(Await(controller->GetContentContainers()));
        host = engine::GameObject::Create("Host", nullptr, true);
        popup = &host->AddComponent<HostPopup>();
        // Presets played during the set-up are dropped, so the haptic counts cover the test alone.
        device.Haptics().Clear();
    }
    void TearDown() override {
        engine::Destroy(host);
        Step();
        // The level is set through a static call and the trace test lowers it to Debug; putting it
        // back here keeps that out of the tests that follow.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        GoodsFlowFixture::TearDown();
    }

    // Replaces the server's missions with this single one and fetches it through the controller.
    // Callers check the result for null before they open the template.
    std::shared_ptr<QuarloMissionModel> Load(json mission) {
        missions.SetMissions(json::array({std::move(mission)}));
        Await(controller->GetData(std::nullopt));
        return QuarloMissionsModel::Instance().GetMissionByType(PETS);
    }
    // Stores where the player left off. It has to run before Open: with Seen(1, 2) and five steps,
    // the bar stands at 2/5 as soon as the template is initialised.
    void Seen(int32_t order, int32_t progress) {
        controller->SaveLastVisibleMissionState(order, progress, PETS);
    }
    // Dereferenced without a check, so a state for mission "81" must already be stored, by Seen or
    // by the template itself.
    MissionMetaParams Stored() const { return *controller->GetLastViewedChallenge(PETS, "81"); }
    // The authored template on the canvas, bound as the message popup binds
    // it, with the story of its events.
    SimpleMissionSingleChallengeTemplateView& Open() {
        engine::GameObject* made =
            engine::Instantiate("Missions/SingleChallengeMissionTemplate", &canvas->Transform());
        EXPECT_NE(made, nullptr);
        view = made->GetComponent<SimpleMissionSingleChallengeTemplateView>();
        EXPECT_NE(view, nullptr);
        // Listening begins before Initialize, so that a flow it starts cannot fire "start"
        // unheard.
        Listen();
        view->Initialize(QuarloMissionsModel::Instance().GetMissionByType(PETS), popup);
        return *view;
    }
    void Listen() {
        // The returned listener holds its own copy of the word, so it stays valid after Listen has
        // returned.
        auto note = [this](std::string what) { return [this, what] { story.push_back(what); }; };
        // Reads the view at the moment of the event: challenge 2 reaching its third step is noted
        // as "2:3".
        view->_onChallengeProgressIncrement.AddListener([this] {
            story.push_back(std::to_string(view->CurrentShownChallengeNumber) + ":" +
                            std::to_string(view->CurrentShownProgress));
        });
        view->_onChallengeThresholdReached.AddListener(note("target"));
        view->_onNewChallengeStarted.AddListener([this] {
            story.push_back("new " + std::to_string(view->CurrentShownChallengeNumber));
        });
        view->_onFlowStart.AddListener(note("start"));
        view->_onFlowEnd.AddListener(note("end"));
        view->_onLastChallengeStarted.AddListener(note("last"));
        view->_onLastChallengeThresholdReached.AddListener(note("mission done"));
    }
    // Looks through the whole story, so an "end" left from an earlier flow counts as well. Clear
    // the story before playing a second flow, or the wait is over at once.
    bool Ended() const { return std::find(story.begin(), story.end(), "end") != story.end(); }
    // Plays until the flow ends (the claims' answers included).
    void PlayToTheEnd() {
        // A timeout ends only this helper; the calling test goes on to its own expectations.
        ASSERT_TRUE(PumpUntil([&] { return Ended(); }, 20s));
    }
    // Taken from the request bodies at the server, in the order received. Clearing the story does
    // not reset it, so it covers all openings within a test.
    std::vector<int32_t> ClaimedOrders() const {
        std::vector<int32_t> orders;
        for (const auto& body : missions.Received(FakeMissionsServer::CLAIM))
            orders.push_back(body["oId"].get<int32_t>());
        return orders;
    }
    size_t Haptics(device::HapticKind kind) const {
        size_t count = 0;
        // The condition binds tighter than the conditional operator, so an entry adds 1 only if it
        // is a preset and of the asked kind.
        for (const auto& entry : device.Haptics().Entries())
            count += entry.op == RecordingHaptics::Op::Preset && entry.kind == kind ? 1 : 0;
        return count;
    }
    engine::GameObject& At(const std::string& path) const {
        engine::Transform* found = view->Transform().FindByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GameObject();
    }
    std::string TextAt(const std::string& path) const {
        return At(path).GetComponent<engine::Text>()->GetText();
    }
    // The filled share from 0 to 1: 1 step of 4 reads 0.25.
    float Bar() const { return view->_progressBar->progressBar->Value(); }

    FakeMissionsServer missions{server};
    StoryGoods goods;
    std::vector<std::string> story;
    QuarloMissionController* controller = nullptr;
    engine::GameObject* host = nullptr;
    HostPopup* popup = nullptr;
    // The template opened last. Bar, At and TextAt read through it, so after a second Open they
    // describe the new one.
    SimpleMissionSingleChallengeTemplateView* view = nullptr;
};

// The player last saw step 2 of challenge 1 while the mission has moved on to challenge 3. The
// fill therefore covers steps 3 to 5, all of challenge 2 from zero, and then the single step of
// challenge 3.
TEST_F(SingleChallengeTemplateTest, PassedChallengesFillAndAreClaimedOneByOneBeforeTheCurrentOne) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    ASSERT_NE(Load(MissionOf({{"C", 5, 5}, {"C", 3, 3}, {"I", 1, 4}, {"L", 0, 2}}, 3)), nullptr);
    Seen(1, 2);
    SimpleMissionSingleChallengeTemplateView& single = Open();
    EXPECT_EQ(TextAt("Panel/ChallengeNumber"), "Challenge 1 of 4");
    EXPECT_FLOAT_EQ(Bar(), 2.0f / 5.0f) << "shown at once where the player left it";
    // Without an offscreen renderer only the picture is skipped. The wait for 0.7 falls between
    // step 3 (0.6) and step 4 (0.8), so the first bar is still moving when the snapshot is taken.
    if (renderer != nullptr) {
        ASSERT_TRUE(StepUntil([&] { return Bar() >= 0.7f; }, engine::Seconds(3)));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "mission-single-challenge.png"));
    }
    PlayToTheEnd();
    EXPECT_EQ(story,
              (std::vector<std::string>{"start", "1:3", "1:4", "1:5", "target", "goods with trails",
                                        "new 2", "2:1", "2:2", "2:3", "target", "goods with trails",
                                        "new 3", "3:1", "end"}));
    EXPECT_EQ(ClaimedOrders(), (std::vector<int32_t>{1, 2}));
    // One medium impact for each target reached, challenges 1 and 2.
    EXPECT_EQ(Haptics(device::HapticKind::MediumImpact), 2u);
    EXPECT_EQ(Haptics(device::HapticKind::LightImpact), 0u);
    EXPECT_EQ(single.CurrentShownChallengeNumber, 3);
    EXPECT_FLOAT_EQ(Bar(), 1.0f / 4.0f);
    EXPECT_EQ(TextAt("Panel/ChallengeNumber"), "Challenge 3 of 4") << "wired to the new challenge";
    EXPECT_EQ(TextAt("Panel/Challenge/Card/Steps"), "1 of 4 steps") << "wired to each step";
    EXPECT_TRUE(single.DidFinishFlows());
    EXPECT_EQ(Stored().LastVisibleOrder, 3);
    EXPECT_EQ(Stored().LastVisibleProgress, 1);
    // Deactivating the template is how these tests close it.
    single.GameObject().SetActive(false);
    EXPECT_EQ(Stored().LastVisibleProgress, 1) << "a finished flow: closing saves nothing more";
}

// Here the completed challenge is itself the active one, and its goods come without trails;
// challenges already passed by the active one get trails. The next challenge is shown but not
// filled, so "new 2" is followed by "end" with no "last" between them, although it is the final
// challenge.
TEST_F(SingleChallengeTemplateTest, AChallengeReachingItsTargetIsClaimedAndTheNextOneShownAtZero) {
    ASSERT_NE(Load(MissionOf({{"C", 3, 3}, {"L", 0, 2}}, 1)), nullptr);
    Seen(1, 1);
    SimpleMissionSingleChallengeTemplateView& single = Open();
    PlayToTheEnd();
    EXPECT_EQ(story, (std::vector<std::string>{"start", "1:2", "1:3", "target",
                                               "goods without trails", "new 2", "end"}));
    EXPECT_EQ(ClaimedOrders(), std::vector<int32_t>{1});
    EXPECT_EQ(Haptics(device::HapticKind::MediumImpact), 1u);
    EXPECT_EQ(single.CurrentShownChallengeNumber, 2);
    EXPECT_EQ(single.CurrentShownProgress, 0);
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
    // The animator's order is one beyond the completed challenge: 1 + 1 here, and 3 when the
    // second one completes.
    EXPECT_EQ(single._additionalAnimators[0]._animator->GetInteger("Order"), 2)
        << "past the completed challenge";
    EXPECT_EQ(Stored().LastVisibleOrder, 2) << "the model's active challenge after the claim";
    EXPECT_EQ(Stored().LastVisibleProgress, 0);
}

// The active challenge is the final one from the outset, so "last" comes before its first step. No
// "new" entry follows the claim because there is nothing to move on to.
TEST_F(SingleChallengeTemplateTest, TheLastChallengeReachingItsTargetCompletesTheMissionAndStays) {
    ASSERT_NE(Load(MissionOf({{"A", 2, 2}, {"C", 2, 2}}, 2)), nullptr);
    Seen(2, 0);
    SimpleMissionSingleChallengeTemplateView& single = Open();
    PlayToTheEnd();
    EXPECT_EQ(story, (std::vector<std::string>{"start", "last", "2:1", "2:2", "target",
                                               "mission done", "goods without trails", "end"}));
    // The light impact belongs to this run that ends the mission; the first test, which stops at
    // challenge 3 of 4, expects none.
    EXPECT_EQ(Haptics(device::HapticKind::LightImpact), 1u);
    EXPECT_EQ(Haptics(device::HapticKind::MediumImpact), 1u);
    EXPECT_EQ(single.CurrentShownChallengeNumber, 2) << "it stays shown";
    EXPECT_EQ(single.CurrentShownProgress, 2);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(single._additionalAnimators[0]._animator->GetInteger("Order"), 3);
    EXPECT_TRUE(At("Panel/MissionComplete").ActiveSelf()) << "wired to the mission's last step";
    // Pumped for rather than checked at once, since the overlay may appear some frames after the
    // flow's end.
    EXPECT_TRUE(PumpUntil([&] { return At("FinalClaim").ActiveSelf(); }, 5s))
        << "every challenge awarded: the final claim overlay";
}

// The "A" challenge still fills from 1 to 3 and reaches its target, but no goods entry stands
// between "target" and "new 2".
TEST_F(SingleChallengeTemplateTest, APassedChallengeAlreadyAwardedIsAnimatedButNotClaimed) {
    ASSERT_NE(Load(MissionOf({{"A", 3, 3}, {"I", 1, 3}}, 2)), nullptr);
    Seen(1, 1);
    Open();
    PlayToTheEnd();
    EXPECT_EQ(story, (std::vector<std::string>{"start", "1:2", "1:3", "target", "new 2", "last",
                                               "2:1", "end"}));
    EXPECT_TRUE(ClaimedOrders().empty());
}

// With zero steps the share would be 0/0, which is NaN in floating point and would fail the
// comparison with 0. The target is reached without a single progress entry, and the claim still
// follows.
TEST_F(SingleChallengeTemplateTest, AChallengeOfNoStepsPassesAsAnEmptyShare) {
    ASSERT_NE(Load(MissionOf({{"C", 0, 0}, {"I", 1, 3}}, 2)), nullptr);
    Seen(1, 0);
    SimpleMissionSingleChallengeTemplateView& single = Open();
    EXPECT_FLOAT_EQ(Bar(), 0.0f) << "an empty bar, no division by nothing";
    PlayToTheEnd();
    EXPECT_EQ(story, (std::vector<std::string>{"start", "target", "goods with trails", "new 2",
                                               "last", "2:1", "end"}));
    EXPECT_EQ(single.CurrentShownChallengeNumber, 2);
    EXPECT_FLOAT_EQ(Bar(), 1.0f / 3.0f);
}

TEST_F(SingleChallengeTemplateTest, ClosingDuringTheSecondFillResumesThereAtTheNextOpening) {
    // Many steps: a frame of the fill moves the bar by several of them.
    ASSERT_NE(Load(MissionOf({{"C", 3, 3}, {"C", 600, 600}, {"I", 0, 3}}, 3)), nullptr);
    Seen(1, 0);
    SimpleMissionSingleChallengeTemplateView& first = Open();
    // Waits until the second fill is at least halfway, so closing interrupts it with its claim
    // still to come.
    ASSERT_TRUE(PumpUntil(
        [&] { return first.CurrentShownChallengeNumber == 2 && first.CurrentShownProgress >= 300; },
        20s));
    // The exact step depends on the frame times, so it is read from the bar before closing and not
    // written as a fixed number.
    const int32_t reached = view->_progressBar->lastShownProgress;
    first.GameObject().SetActive(false);
    EXPECT_EQ(Stored().LastVisibleOrder, 2);
    EXPECT_EQ(Stored().LastVisibleProgress, reached)
        << "what the bar showed, not a count of frames";
    const size_t claimsBefore = ClaimedOrders().size();
    // Gives a fill that had survived the closing time to overwrite the saved progress or to send
    // the second claim.
    StepFor(engine::Seconds(2));
    EXPECT_EQ(Stored().LastVisibleProgress, reached) << "the closed template's fill is over";
    EXPECT_EQ(ClaimedOrders(), std::vector<int32_t>{1});
    EXPECT_EQ(claimsBefore, 1u);

    engine::Destroy(&first.GameObject());
    story.clear();
    SimpleMissionSingleChallengeTemplateView& second = Open();
    EXPECT_EQ(second.CurrentShownChallengeNumber, 2);
    EXPECT_EQ(second.CurrentShownProgress, reached);
    EXPECT_FLOAT_EQ(Bar(), static_cast<float>(reached) / 600.0f);
    PlayToTheEnd();
    // The server's list spans both openings, so a repeated claim of challenge 1 would show as a
    // second 1.
    EXPECT_EQ(ClaimedOrders(), (std::vector<int32_t>{1, 2})) << "the first challenge once";
    EXPECT_EQ(second.CurrentShownChallengeNumber, 3);
}

// The template first fills towards 9, then the server reports 4. What counts as last seen is still
// 0, as the interrupted flow saved nothing, so the new flow plays steps 1 to 4.
TEST_F(SingleChallengeTemplateTest, AProgressMergeWhileOpenRestartsFromTheLastSeenStatus) {
    ASSERT_NE(Load(MissionOf({{"I", 9, 10}, {"L", 0, 3}}, 1)), nullptr);
    Seen(1, 0);
    SimpleMissionSingleChallengeTemplateView& single = Open();
    ASSERT_TRUE(StepUntil([&] { return single.CurrentShownProgress >= 2; }, engine::Seconds(3)));
    missions.SetProgress(json::array({Record(4)}));
    story.clear();
    auto pull = controller->PullMissionProgress({81});
    // Short frames: the answer comes while the first fill still runs.
    ASSERT_TRUE(PumpUntil([&] { return pull.Completed(); }, 10s, engine::Milliseconds(1)));
    PlayToTheEnd();
    EXPECT_EQ(story, (std::vector<std::string>{"start", "1:1", "1:2", "1:3", "1:4", "end"}))
        << "from the last seen 0 again, the earlier fill stopped";
    EXPECT_EQ(Stored().LastVisibleProgress, 4);

    missions.SetProgress(json::array({Record(6)}));
    // Without this the previous "end" would satisfy PlayToTheEnd immediately. The flow before it
    // saved 4, so only steps 5 and 6 play now.
    story.clear();
    auto again = controller->PullMissionProgress({81});
    ASSERT_TRUE(PumpUntil([&] { return again.Completed(); }, 10s));
    PlayToTheEnd();
    EXPECT_EQ(story, (std::vector<std::string>{"start", "1:5", "1:6", "end"}));
}

TEST_F(SingleChallengeTemplateTest, AFailedClaimStopsTheAnimationAtThatChallenge) {
    ExpectErrors({"Failed getting claimed goods", "claimChallengePrize", "Comms error"});
    ASSERT_NE(Load(MissionOf({{"C", 3, 3}, {"I", 1, 3}}, 2)), nullptr);
    Seen(1, 0);
    // Set before opening, because the flow sends its claim by itself once the target is reached.
    missions.Refuse(FakeMissionsServer::CLAIM);
    SimpleMissionSingleChallengeTemplateView& single = Open();
    ASSERT_TRUE(PumpUntil([&] { return TopMessage() != nullptr; }, 10s))
        << "the controller's failure popup";
    StepFor(engine::Seconds(1));
    // The template lies over the popups' layer here: pressed directly.
    TopMessage()->closeButton->GetComponent<engine::Button>()->Click();
    // The saved state changes twice in this test: to challenge 2 once the popup is dismissed, and
    // back to challenge 1 at step 3 when the unfinished template is closed.
    ASSERT_TRUE(PumpUntil([&] { return Stored().LastVisibleOrder == 2; }, 10s))
        << "the base flow saves the model's active challenge";
    StepFor(engine::Seconds(2));
    EXPECT_EQ(story, (std::vector<std::string>{"start", "1:1", "1:2", "1:3", "target"}))
        << "no next challenge and no flow end";
    EXPECT_EQ(single.CurrentShownChallengeNumber, 1);
    EXPECT_FALSE(single.DidFinishFlows());
    single.GameObject().SetActive(false);
    EXPECT_EQ(Stored().LastVisibleOrder, 1) << "the shown state, since no flow finished";
    EXPECT_EQ(Stored().LastVisibleProgress, 3);
}

// Two ways for a challenge to be missing from a mission of two: active order 9, and last seen
// order 7. Either one must log the error and leave both the story and the claims empty.
TEST_F(SingleChallengeTemplateTest, MissingChallengesAreReportedAndNothingPlays) {
    ExpectErrors({SimpleMissionSingleChallengeTemplateView::NO_CHALLENGE_ERROR});
    struct Case {
        const char* name;
        int32_t activeOrder;
        int32_t seenOrder;
    };
    for (const Case& c : {Case{"no active challenge", 9, 1}, Case{"seen past the mission", 2, 7}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture; an error left from the first would otherwise satisfy the
        // count in the second.
        Logs().Clear();
        story.clear();
        ASSERT_NE(Load(MissionOf({{"A", 3, 3}, {"I", 1, 3}}, c.activeOrder)), nullptr);
        Seen(c.seenOrder, 0);
        SimpleMissionSingleChallengeTemplateView& single = Open();
        // Time enough for a wrongly started flow to leave a trace in the story.
        StepFor(engine::Seconds(3));
        EXPECT_GE(Logs().Count(engine::LogType::Error), 1u);
        EXPECT_TRUE(story.empty()) << "nothing animated";
        EXPECT_TRUE(ClaimedOrders().empty());
        engine::Destroy(&single.GameObject());
        Step();
    }
}

TEST_F(SingleChallengeTemplateTest, ItsOwnTraceLinesNameItWhileTheInheritedOnesKeepTheBase) {
    // Must precede Open, or the debug lines written during Initialize would be filtered out.
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    // No last seen state is stored here, and the expected trace shows the template starting at
    // challenge 1 with progress 0.
    ASSERT_NE(Load(MissionOf({{"I", 1, 3}}, 1)), nullptr);
    Open();
    // Lines holding the text under the file's name.
    auto under = [this](const char* file, const char* text) {
        size_t count = 0;
        // Each matching line adds 1, as a bool converts to 0 or 1. The opening bracket and the
        // colon pin the whole file name, and the texts start with "] " so that they match right
        // after the line's bracketed prefix.
        for (const auto& line : Logs().Lines())
            count += line.message.find(std::string("[") + file + ":") != std::string::npos &&
                     line.message.find(text) != std::string::npos;
        return count;
    };
    for (const char* own : {"] Initialize - Initializing with missionModel: not null",
                            "] Initialize - Calling base.Initialize",
                            "] SetView - Setting view for challenge 1 with progress 0",
                            "] SetView - Setting animator trigger: active",
                            "] InitializeViews - Finished initializing views"})
        EXPECT_EQ(under("SimpleMissionSingleChallengeTemplateView", own), 1u) << own;
    // These come from code in the base class and so carry its file name, even though the object is
    // the derived template.
    for (const char* inherited :
         {"] Initialize - Initialize called with missionModel: not null",
          "] InitializeAllViewComponents - Initializing component: ChallengeThresholdTextView",
          "] PlayFlows - PlayFlows finished"})
        EXPECT_EQ(under("SimpleMissionTemplateView", inherited), 1u) << inherited;
}

}  // namespace single_challenge_template_tests
