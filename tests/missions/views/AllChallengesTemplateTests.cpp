// The all-challenges mission template through the platform: the authored
// template on the global canvas, initialised as the in-app-message mission
// popup does, the real mission controller and model over the fake game
// server on loopback (every claim a real "claimChallengePrize" request), the
// missions goods adapter, the platform adapter's haptics on the recording
// backend, and the tween and every wait on the manual clock. Snapshot:
// build/mission-all-challenges.png (the bar across its dividers).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/AllChallengesChallengeDivider.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/ScrollingProgressView.h"
#include "missions/views/SimpleMissionAllChallengesTemplateView.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/adapter/QuarloPlatformMissionsGoodsGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeMissionsServer.h"

#include "../MissionJson.h"

namespace all_challenges_template_tests {

using json = engine::Json;
using namespace std::chrono_literals;

constexpr int32_t PETS = 20;  // a mission type without a claim popup of its own

// The least a popup can be for the view: it has a root object but no content, and closing it does
// nothing.
struct HostPopup : engine::Component, IQuarloPopupRef {
    void Close() override {}
    void AddContent(engine::GameObject*) override {}
    engine::GameObject* Content() const override { return nullptr; }
    engine::GameObject* RootObject() const override { return &GameObject(); }
};

// The missions goods adapter, noting each claim's trails.
struct TrailGoods : QuarloPlatformMissionsGoodsGameAdapter {
    std::vector<std::string> trails;
    void OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform* parent,
                        std::function<void()> callback, bool playAnimation) override {
        // The note is taken before the claim is forwarded and names the object the goods start
        // from. The suffix keeps the animation flag, so "Divider3 plain" means a claim at the
        // third divider without flying goods.
        trails.push_back(parent != nullptr
                             ? parent->GameObject().Name() + (playAnimation ? " trails" : " plain")
                             : std::string("nowhere"));
        // The real adapter still does the work and receives the callback, which this override must
        // not run itself.
        QuarloPlatformMissionsGoodsGameAdapter::OnGoodsClaimed(goods, parent, std::move(callback),
                                                               playAnimation);
    }
};

// Progress stands before steps: {"I", 1, 5} is 1 of 5. The status is the letter the server sends.
struct ChallengeSpec {
    const char* status;
    int32_t progress;
    int32_t steps;
};

// A mission "81" of the type with these challenges, the one at activeOrder
// in play.
json MissionOf(std::vector<ChallengeSpec> challenges, int32_t activeOrder) {
    json list = json::array();
    // Orders follow the position in the list, starting at 1.
    int32_t order = 1;
    for (const ChallengeSpec& step : challenges) {
        json challenge = MissionJson::Challenge(order, 1, step.status, {step.steps});
        challenge["uCPs"] = step.progress;
        // The reward differs by order, 100, 200 and 300 coins, so no two challenges of a mission
        // carry the same goods.
        challenge["gLt"] = json::array({MissionJson::Coins(100 * order)});
        list.push_back(std::move(challenge));
        ++order;
    }
    json mission = MissionJson::Mission("81", PETS, std::move(list));
    mission["cCId"] = activeOrder;
    return mission;
}

// Tests about progress made since the last visit follow a fixed order: Load the old state, Seen to
// record what the player saw of it, Load the new state, then Open. Without a Seen the view treats
// the mission as viewed for the first time.
class AllChallengesTemplateTest : public GoodsFlowFixture {
protected:
    // The view types are registered before any template is instantiated, and the controller must
    // have its content containers before it is asked for missions.
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterMissionsViewTypes(engine::Types::Global());
        FetchShared();
        QuarloAdapter& adapter = Adapter();
        // One adapter fills nearly every role. The goods slot takes the recording adapter instead,
        // which is how claims end up in its trails.
        controller = QuarloMissionController::Initialize(&adapter, &adapter, &adapter, &adapter,
                                                         &adapter, &adapter, &goods, &adapter,
                                                         peer.BaseUrl(), &adapter, nullptr, true);
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(Await(controller->GetContentContainers()));
        host = engine::GameObject::Create("Host", nullptr, true);
        popup = &host->AddComponent<HostPopup>();
        // Cleared last, so the haptic counts in the tests begin after the set-up.
        device.Haptics().Clear();
    }
    void TearDown() override {
        // The host goes first and a frame is run while the base fixture is still up, so its
        // destruction is not left to the base teardown.
        engine::Destroy(host);
        Step();
        GoodsFlowFixture::TearDown();
    }

    // Replaces the server's missions and fetches them through the controller, as the game would.
    // The result is null when no mission of the type arrived, so most tests assert on it.
    std::shared_ptr<QuarloMissionModel> Load(json mission) {
        missions.SetMissions(json::array({std::move(mission)}));
        Await(controller->GetData(std::nullopt));
        return QuarloMissionsModel::Instance().GetMissionByType(PETS);
    }
    // The player last saw this challenge and progress while the challenges
    // were as loaded now.
    void Seen(int32_t order, int32_t progress) {
        controller->SaveLastVisibleMissionState(order, progress, PETS);
    }
    // The authored template on the canvas, bound as the message popup binds
    // it (active or not), with the story of its events.
    SimpleMissionAllChallengesTemplateView& Open(bool active = true) {
        engine::GameObject* made =
            engine::Instantiate("Missions/AllChallengesMissionTemplate", &canvas->Transform());
        EXPECT_NE(made, nullptr);
        // Set before Initialize, because a view bound while inactive starts no flow and leaves the
        // ticks to the test.
        made->SetActive(active);
        view = made->GetComponent<SimpleMissionAllChallengesTemplateView>();
        EXPECT_NE(view, nullptr);
        // Makes a listener that holds its own copy of the text, since it runs long after this call
        // has returned.
        auto note = [this](std::string what) { return [this, what] { story.push_back(what); }; };
        // The shown number has already moved on when this event is raised, so the target just
        // reached is one less: 2 is shown once the first target is passed.
        view->_onChallengeThresholdReached.AddListener([this] {
            story.push_back("target " + std::to_string(view->CurrentShownChallengeNumber - 1));
        });
        view->_onFlowStart.AddListener(note("start"));
        view->_onFlowEnd.AddListener(note("end"));
        view->_onLastChallengeStarted.AddListener(note("last"));
        view->_onLastChallengeThresholdReached.AddListener(note("mission done"));
        // Binding comes after the listeners, as it can start the flow at once and "start" would
        // otherwise be missed.
        view->Initialize(QuarloMissionsModel::Instance().GetMissionByType(PETS), popup);
        return *view;
    }
    bool Ended() const { return std::find(story.begin(), story.end(), "end") != story.end(); }
    // Claims are separate requests, so the orders are sorted and tests compare which challenges
    // were claimed, not which request came first. A repeated claim still shows as a duplicate.
    std::vector<int32_t> ClaimedOrders() const {
        std::vector<int32_t> orders;
        for (const auto& body : missions.Received(FakeMissionsServer::CLAIM))
            orders.push_back(body["oId"].get<int32_t>());
        std::sort(orders.begin(), orders.end());
        return orders;
    }
    // Only preset haptics of the given kind count; other recorded operations are skipped.
    size_t Haptics(device::HapticKind kind) const {
        size_t count = 0;
        for (const auto& entry : device.Haptics().Entries())
            count += entry.op == RecordingHaptics::Op::Preset && entry.kind == kind ? 1 : 0;
        return count;
    }
    engine::GameObject& At(const std::string& path) const {
        engine::Transform* found = view->Transform().FindByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GameObject();
    }
    float Bar() const { return At("Panel/Bar").GetComponent<engine::Slider>()->Value(); }
    // Sorts a copy, for the same reason as the claimed orders: the answers may come back in a
    // different sequence.
    std::vector<std::string> SortedTrails() const {
        std::vector<std::string> sorted = goods.trails;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    // Adds the mission endpoints to the fixture's fake server and records the requests it
    // receives.
    FakeMissionsServer missions{server};
    // The controller is given this object's address in SetUp, so it has to live until teardown is
    // done; being a member ensures that.
    TrailGoods goods;
    // The view's events in the order they were raised. Tests compare the whole list, which also
    // rules out extra or repeated events.
    std::vector<std::string> story;
    QuarloMissionController* controller = nullptr;
    engine::GameObject* host = nullptr;
    HostPopup* popup = nullptr;
    SimpleMissionAllChallengesTemplateView* view = nullptr;
};

TEST_F(AllChallengesTemplateTest, EachTargetOnTheWayClaimsItsChallengeAndTheLastOneEndsTheMission) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    // The state the player last saw, with nothing done. The second load completes all three
    // challenges, so the bar has the whole way to run.
    ASSERT_NE(Load(MissionOf({{"I", 0, 3}, {"L", 0, 2}, {"L", 0, 5}}, 1)), nullptr);
    Seen(1, 0);
    ASSERT_NE(Load(MissionOf({{"C", 3, 3}, {"C", 2, 2}, {"C", 5, 5}}, 3)), nullptr);
    SimpleMissionAllChallengesTemplateView& all = Open();
    // Running sums of the step counts: 3, then 3 + 2 = 5, then 5 + 5 = 10. Each divider shows its
    // own sum as its target.
    EXPECT_EQ(all._challengeAccumulatedThresholds, (std::vector<int32_t>{3, 5, 10}));
    EXPECT_EQ(At("Panel/Bar/Divider2/Target").GetComponent<engine::Text>()->GetText(), "5");
    // The picture is optional: without a renderer the run goes on and the checks below still hold.
    if (renderer != nullptr) {
        ASSERT_TRUE(StepUntil([&] { return Bar() >= 0.5f; }, engine::Seconds(3)));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "mission-all-challenges.png"));
    }
    ASSERT_TRUE(PumpUntil([&] { return Ended(); }, 20s));
    EXPECT_EQ(story, (std::vector<std::string>{"start", "target 1", "target 2", "last", "target 3",
                                               "mission done", "end"}));
    EXPECT_EQ(ClaimedOrders(), (std::vector<int32_t>{1, 2, 3}));
    // The flow can end before the last claim has been answered, so the trails are waited for
    // separately.
    ASSERT_TRUE(PumpUntil([&] { return goods.trails.size() == 3; }, 10s));
    // The final challenge is claimed without the goods animation, unlike the two on the way.
    EXPECT_EQ(SortedTrails(),
              (std::vector<std::string>{"Divider1 trails", "Divider2 trails", "Divider3 plain"}));
    StepFor(engine::Seconds(1));
    EXPECT_EQ(Haptics(device::HapticKind::LightImpact), 1u) << "the last challenge's start";
    EXPECT_EQ(Haptics(device::HapticKind::MediumImpact), 4u) << "three targets and the final one";
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    // The counter shows steps summed over the whole mission, not those of the last challenge.
    EXPECT_EQ(At("Panel/Progress/Counter").GetComponent<engine::Text>()->GetText(), "10");
    EXPECT_TRUE(At("Panel/MissionComplete").ActiveSelf()) << "wired to the mission's last step";
    EXPECT_EQ(TopMessage(), nullptr) << "no claim was refused";
}

// A long frame can carry the bar past several targets at once. Each one crossed must still raise
// its event and send its claim, in order.
TEST_F(AllChallengesTemplateTest, ATickThatJumpsOverTargetsClaimsEveryOneOfThem) {
    ASSERT_NE(Load(MissionOf({{"I", 2, 3}, {"L", 0, 2}, {"L", 0, 5}}, 1)), nullptr);
    Seen(1, 2);
    ASSERT_NE(Load(MissionOf({{"C", 3, 3}, {"C", 2, 2}, {"I", 1, 5}}, 3)), nullptr);
    // Bound while hidden: no flow of its own, only the ticks below.
    SimpleMissionAllChallengesTemplateView& all = Open(false);
    // Each challenge takes an equal share of the bar, whatever its step count. Here 2 of 3 steps
    // in the first gives (2/3) / 3, about 0.22, and 1 of 5 in the third gives (2 + 1/5) / 3, about
    // 0.73.
    const float start = all.GetNormalizedPosition(1, 2);
    const float end = all.GetNormalizedPosition(3, 1);
    EXPECT_EQ(all.OnProgressTick(start, end, 0.0f, 2, false), 2) << "no step further";
    // The fourth argument is the step total reached by the previous tick and the result is the new
    // one, 3 + 2 + 1 = 6. The targets at 3 and 5 lie between 2 and 6, so both are claimed in this
    // single call.
    EXPECT_EQ(all.OnProgressTick(start, end, 1.0f, 2, false), 6);
    EXPECT_EQ(story, (std::vector<std::string>{"target 1", "target 2", "last"}));
    // Feeding the last result back in is what prevents repeats: no target lies between 6 and 6.
    EXPECT_EQ(all.OnProgressTick(start, end, 1.0f, 6, false), 6) << "nothing new";
    ASSERT_TRUE(PumpUntil([&] { return goods.trails.size() == 2; }, 10s));
    EXPECT_EQ(ClaimedOrders(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(SortedTrails(), (std::vector<std::string>{"Divider1 trails", "Divider2 trails"}));
}

// Nothing was saved as seen, so the flow runs over the challenges already completed. The third
// stands at 1 of 5, which is why the story has no "mission done".
TEST_F(AllChallengesTemplateTest, AFirstViewClaimsEachCompletedChallengeOnce) {
    ASSERT_NE(Load(MissionOf({{"C", 3, 3}, {"C", 2, 2}, {"I", 1, 5}}, 3)), nullptr);
    Open();
    ASSERT_TRUE(PumpUntil([&] { return Ended(); }, 20s));
    // Extra time after the end, so that a second claim for the same challenge would have been sent
    // and counted.
    StepFor(engine::Seconds(2));
    EXPECT_EQ(story, (std::vector<std::string>{"start", "target 1", "target 2", "last", "end"}));
    EXPECT_EQ(ClaimedOrders(), (std::vector<int32_t>{1, 2})) << "two claims in all";
    EXPECT_EQ(TopMessage(), nullptr) << "no failure popup after the successes";
}

TEST_F(AllChallengesTemplateTest, ASingleChallengeMissionNeverStartsALastChallenge) {
    // The authored template has three dividers: the two without a challenge say so.
    ExpectErrors({"Cannot update challenge divider view."});
    // The only challenge is also the final one: its target ends the mission and is claimed plain,
    // but no "last" event or light haptic comes before it.
    ASSERT_NE(Load(MissionOf({{"I", 0, 4}}, 1)), nullptr);
    Seen(1, 0);
    ASSERT_NE(Load(MissionOf({{"C", 4, 4}}, 1)), nullptr);
    Open();
    ASSERT_TRUE(PumpUntil([&] { return Ended(); }, 20s));
    EXPECT_EQ(story, (std::vector<std::string>{"start", "target 1", "mission done", "end"}));
    ASSERT_TRUE(PumpUntil([&] { return goods.trails.size() == 1; }, 10s));
    EXPECT_EQ(goods.trails, std::vector<std::string>{"Divider1 plain"});
    StepFor(engine::Seconds(1));
    EXPECT_EQ(Haptics(device::HapticKind::LightImpact), 0u);
}

// There is no second load, so the saved state equals the current one and the bar has nowhere to
// go. Claims for completed challenges must not depend on the animation.
TEST_F(AllChallengesTemplateTest, AnUnchangedMissionRunsNoTweenButClaimsWhatWasLeft) {
    ASSERT_NE(Load(MissionOf({{"C", 3, 3}, {"I", 1, 2}, {"L", 0, 5}}, 2)), nullptr);
    Seen(2, 1);  // the first challenge was left Completed: its claim had failed
    SimpleMissionAllChallengesTemplateView& all = Open();
    ASSERT_TRUE(PumpUntil([&] { return goods.trails.size() == 1; }, 10s));
    // Long enough for a tween to have raised its events if one had been started.
    StepFor(engine::Seconds(3));
    EXPECT_TRUE(story.empty()) << "no progress animation";
    EXPECT_EQ(ClaimedOrders(), std::vector<int32_t>{1});
    EXPECT_EQ(goods.trails, std::vector<std::string>{"Divider1 trails"});
    // One full share plus half of the second, (1 + 1/2) / 3 = 0.5.
    EXPECT_FLOAT_EQ(Bar(), all.GetNormalizedPosition(2, 1)) << "where the player left it";
}

TEST_F(AllChallengesTemplateTest, ClosingDuringTheRunStopsTheBarAndItsClaims) {
    ASSERT_NE(Load(MissionOf({{"I", 0, 3}, {"L", 0, 2}, {"L", 0, 5}}, 1)), nullptr);
    Seen(1, 0);
    ASSERT_NE(Load(MissionOf({{"C", 3, 3}, {"C", 2, 2}, {"I", 1, 5}}, 3)), nullptr);
    SimpleMissionAllChallengesTemplateView& all = Open();
    // Closes the view early in the run: past 0.1, so the tween is known to be moving, but short of
    // the first target at one third.
    ASSERT_TRUE(StepUntil([&] { return Bar() >= 0.1f; }, engine::Seconds(3)));
    all.GameObject().SetActive(false);
    const float stopped = Bar();
    EXPECT_LT(stopped, 1.0f / 3.0f) << "before the first target";
    // Enough time for a tween that was still alive to pass the two completed targets and claim
    // them.
    StepFor(engine::Seconds(4));
    EXPECT_FLOAT_EQ(Bar(), stopped) << "the bar stays where it was closed";
    EXPECT_TRUE(ClaimedOrders().empty()) << "no target reached after closing";
    EXPECT_EQ(story, std::vector<std::string>{"start"});
}

// A challenge of 0 steps keeps its third of the bar but adds nothing to the sums, so turning a
// position into steps must not divide by its step count.
TEST_F(AllChallengesTemplateTest, AChallengeOfNoStepsIsAnEmptyShare) {
    ExpectErrors({"has no step count at challenge"});
    ASSERT_NE(Load(MissionOf({{"A", 0, 0}, {"C", 3, 3}, {"I", 1, 2}}, 3)), nullptr);
    SimpleMissionAllChallengesTemplateView& all = Open(false);
    EXPECT_EQ(all._challengeAccumulatedThresholds, (std::vector<int32_t>{0, 3, 5}));
    const float start = all.GetNormalizedPosition(1, 0);
    const float end = all.GetNormalizedPosition(2, 3);
    EXPECT_FLOAT_EQ(start, 0.0f);
    EXPECT_FLOAT_EQ(end, 2.0f / 3.0f);
    // Half of 2/3 is 1/3, exactly where the empty share ends, so the total is still 0.
    EXPECT_EQ(all.OnProgressTick(start, end, 0.5f, 0, false), 0) << "no division by nothing";
    // Three quarters of 2/3 is 0.5, the middle of the second share. Half of 3 steps is 1.5, which
    // is cut to 1.
    EXPECT_EQ(all.OnProgressTick(start, end, 0.75f, 0, false), 1);
    EXPECT_EQ(all.OnProgressTick(start, end, 1.0f, 1, false), 3);
    // The label is derived from the shown number, which is 2 at this moment, so it reads "target
    // 1" although the claim below is for order 2.
    EXPECT_EQ(story, (std::vector<std::string>{"target 1", "last"}))
        << "the second challenge's target; the empty one was passed at the start";
    ASSERT_TRUE(PumpUntil([&] { return goods.trails.size() == 1; }, 10s));
    EXPECT_EQ(ClaimedOrders(), std::vector<int32_t>{2});
}

TEST_F(AllChallengesTemplateTest, ADividerRebuildsItsGoodsOnlyWhenTheyChange) {
    const std::shared_ptr<QuarloMissionModel> mission =
        Load(MissionOf({{"I", 1, 3}, {"L", 0, 2}, {"L", 0, 5}}, 1));
    ASSERT_NE(mission, nullptr);
    Open(false);
    AllChallengesChallengeDivider* divider =
        At("Panel/Bar/Divider2").GetComponent<AllChallengesChallengeDivider>();
    engine::Transform& shown = *divider->goodsView;
    ASSERT_TRUE(PumpUntil([&] { return shown.ChildCount() >= 1; }, 5s));
    // The object's address serves as its identity: the same address after an update means the view
    // was kept.
    engine::GameObject* first = &shown.GetChild(0)->GameObject();
    // The index is zero-based, so 1 means the second challenge and belongs to Divider2.
    divider->UpdateView(mission, 1);
    Step();
    ASSERT_GE(shown.ChildCount(), 1);
    EXPECT_EQ(&shown.GetChild(0)->GameObject(), first) << "the same goods: the same views";
    EXPECT_EQ(At("Panel/Bar/Divider2/Target").GetComponent<engine::Text>()->GetText(), "5");

    // Both the goods and the step count change, so the target has to move too: 3 + 4 = 7.
    json changed = MissionOf({{"I", 1, 3}, {"L", 0, 4}, {"L", 0, 5}}, 1);
    changed["chs"][1]["gLt"] = json::array({MissionJson::Coins(999)});
    const std::shared_ptr<QuarloMissionModel> other = Load(changed);
    divider->UpdateView(other, 1);
    // New goods views do not appear at once, so the test waits until the first child is a
    // different object.
    ASSERT_TRUE(PumpUntil(
        [&] { return shown.ChildCount() >= 1 && &shown.GetChild(0)->GameObject() != first; }, 5s));
    EXPECT_EQ(At("Panel/Bar/Divider2/Target").GetComponent<engine::Text>()->GetText(), "7");
    // Looks through the remaining children as well, in case the old view was left behind after the
    // new ones.
    bool rebuilt = true;
    for (int i = 0; i < shown.ChildCount(); ++i)
        rebuilt = rebuilt && &shown.GetChild(i)->GameObject() != first;
    EXPECT_TRUE(rebuilt) << "new goods: new views";

    ExpectErrors({"Cannot update challenge divider view."});
    // A null mission and an index past the last challenge are each logged once and leave the
    // divider as it was, still showing 7.
    divider->UpdateView(nullptr, 1);
    divider->UpdateView(other, 7);
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 2u);
    EXPECT_EQ(At("Panel/Bar/Divider2/Target").GetComponent<engine::Text>()->GetText(), "7");
}

}  // namespace all_challenges_template_tests
