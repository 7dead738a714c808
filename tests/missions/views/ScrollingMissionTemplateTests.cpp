// The authored scrolling mission template on the engine's UI tree, headless,
// initialised as the in-app-message mission popup does: missions from the
// mission controller over the fake game server on loopback (claims as real
// "claimChallengePrize" requests), the last seen records in the key-value
// store, the layout engine placing the path, and every hold, pause, scroll
// and animator wait on the manual clock.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "missions/model/MissionMetaParams.h"
#include "missions/views/ParallaxScrollElementView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/ScrollingChallengeView.h"
#include "missions/views/ScrollingMissionView.h"
#include "missions/views/ScrollingProgressView.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/UiTestHelpers.h"

#include "../MissionControllerFixture.h"

namespace scrolling_mission_template_tests {

using json = engine::Json;
using MissionJson::Challenge;
using MissionJson::Coins;
using MissionJson::Mission;

// Serves as the mission's type in the JSON, as the key for finding the model again and as part of
// its record's key.
constexpr int32_t DAILY = 1;
constexpr int32_t PETS = 20;  // no claim popup of its own
// The step of the manual clock in the timed waits. An event is noticed only at the end of a frame,
// so measured times can be off by a frame, and the timing checks allow 0.03 or 0.04 s.
constexpr auto FRAME = engine::Milliseconds(10);

// Stands in for the popup that hosts the template. It is a component, so it lives on the host
// object and goes with it. Content is null, since the tests place the template straight under the
// host.
struct HostPopup : engine::Component, IQuarloPopupRef {
    int closes = 0;
    void Close() override { ++closes; }
    void AddContent(engine::GameObject*) override {}
    engine::GameObject* Content() const override { return nullptr; }
    engine::GameObject* RootObject() const override { return &GameObject(); }
};

// Also records the container each claim's goods fly from.
struct ContainerGoods : RecordingGoodsAdapter {
    // Holds one entry per claim in call order, so index 0 here goes with index 0 of claims. The
    // transforms are not owned and are good only while the template exists.
    std::vector<engine::Transform*> claimContainers;
    void OnGoodsClaimed(const QuarloGoodsList& goods, engine::Transform* parent,
                        std::function<void()> callback, bool playAnimation) override {
        // Recorded before the base call, so a test that waits for claims to fill can read the
        // container as soon as it does.
        claimContainers.push_back(parent);
        RecordingGoodsAdapter::OnGoodsClaimed(goods, parent, std::move(callback), playAnimation);
    }
};

// The reward grows with the order: challenge 2 pays 100 * 2 = 200 coins, the amount the claim
// tests let the server grant. The step count goes in as a list of one number.
json ChallengeAt(int32_t order, const std::string& status, int32_t progress, int32_t steps) {
    json challenge = Challenge(order, 1, status, {steps});
    challenge["uCPs"] = progress;
    challenge["gLt"] = json::array({Coins(100 * order)});
    return challenge;
}

// Five challenges of 3, 2, 4, 2 and 5 steps; the statuses and the progress
// of the one in play (activeOrder) as given.
json Path(const std::string& id, int32_t type, const std::vector<std::string>& statuses,
          int32_t activeOrder, int32_t activeProgress) {
    // Each of the five challenges takes an equal fifth of the path, whatever its step count. Order
    // 3 at progress 1 therefore sits at 2/5 + (1/4)/5 = 0.45, the position several tests expect.
    // Counted in steps, the same place is 3 + 2 + 1 = 6, which is the counter's text there.
    const int32_t steps[] = {3, 2, 4, 2, 5};
    json list = json::array();
    // Five entries of statuses are read without a bounds check, so callers must pass at least that
    // many.
    for (int32_t i = 0; i < 5; ++i) {
        const std::string& status = statuses[static_cast<size_t>(i)];
        // Completed and awarded challenges carry their full step count, the others 0. With {"C",
        // "C", "I", "L", "L"}, order 3 and progress 1, the challenges end up at 3, 2, 1, 0 and 0.
        int32_t progress = status == "C" || status == "A" ? steps[i] : 0;
        // Applied after the status rule, so the challenge in play gets the caller's progress
        // whatever its status is.
        if (i + 1 == activeOrder)
            progress = activeProgress;
        list.push_back(ChallengeAt(i + 1, status, progress, steps[i]));
    }
    json mission = Mission(id, type, list);
    // Names the challenge in play by its order, which counts from 1, and not by its place in the
    // list.
    mission["cCId"] = activeOrder;
    return mission;
}

// Tests share one sequence: Load puts a mission on the fake server and has the controller fetch
// it, StoreSeen may write what the player saw last, Open instantiates the template and starts its
// flow, and the clock is then stepped while scroll, slider, counter, log and animators are read.
// The record picks the flow: without one the first-view animation runs, with an older place the
// progress animation, with the current place neither. Load has to come first, because StoreSeen
// and Open look the mission up by type.
class ScrollingMissionTemplateTest : public MissionControllerFixture {
protected:
    void SetUp() override {
        MissionControllerFixture::SetUp();
        // The authored template is built from these view types and from the asset folder set
        // below, so both must be in place before a test calls Open.
        RegisterMissionsViewTypes(engine::Types::Global());
        RegisterGoodsViewTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        MakeController();
        ui = MakeUi();
        // A popup area of 1920 by 1080 under the canvas gives the layout engine real sizes for
        // placing the path.
        host = &MakeRect(ui.canvasObject->Transform(), "Popup", engine::Rect{0, 0, 1920, 1080})
                    .GameObject();
        popup = &host->AddComponent<HostPopup>();
    }
    void TearDown() override {
        // The popup's tree goes first and gets a frame of its own while the base fixture is still
        // up.
        engine::Destroy(host);
        Step();
        MissionControllerFixture::TearDown();
    }
    // Also called in the middle of a test to drop what the previous controller held in memory, so
    // that records are read from the store again. Mission data has to be fetched again afterwards.
    // A failed ASSERT leaves only this function, and the test itself goes on.
    void MakeController() {
        controller = QuarloMissionController::Initialize(&general, &popups, nullptr, &sounds,
                                                         &catalogue, nullptr, &goods, nullptr,
                                                         peer.BaseUrl(), nullptr, &config, true);
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(Await(controller->GetContentContainers()));
    }

    std::shared_ptr<QuarloMissionModel> Load(json mission) {
        // Read before the next line moves the mission away.
        const int32_t type = mission["mTe"].get<int32_t>();
        // The served list is replaced as a whole, so loading the same id again supersedes the
        // earlier mission. The tests check the returned model for null before going on.
        missions.SetMissions(json::array({std::move(mission)}));
        Await(controller->GetData(std::nullopt));
        return Model().GetMissionByType(type);
    }
    // The record as the device holds it, read by a fresh controller.
    void StoreSeen(int32_t type, int32_t order, int32_t progress,
                   std::map<int32_t, ChallengeStatus> statuses) {
        // Needs a loaded mission, because its id is part of the key. The record is written
        // straight to the store, past the controller, which is why the controller is rebuilt
        // afterwards: the old one could still hold a record of its own.
        const auto mission = Model().GetMissionByType(type);
        MissionMetaParams seen;
        seen.LastVisibleOrder = order;
        seen.LastVisibleProgress = progress;
        seen.LastChallengeStatuses = std::move(statuses);
        engine::Prefs::Store().SetString(controller->MetaKey(mission->MissionId(), type),
                                         seen.ToJson());
        MakeController();
        Await(controller->GetData(std::nullopt));
    }
    std::optional<MissionMetaParams> Stored(int32_t type) {
        // Reads the store and not the controller, so it shows what would outlive the running game.
        // A missing key gives nullopt, which keeps a mission that was never seen apart from one
        // seen at order 1 and progress 0.
        const auto mission = Model().GetMissionByType(type);
        const std::string key = controller->MetaKey(mission->MissionId(), type);
        if (!engine::Prefs::Store().HasKey(key))
            return std::nullopt;
        return MissionMetaParams::FromJson(engine::Prefs::Store().GetString(key));
    }
    // The authored template under the host; configure runs before the
    // popup's Initialize.
    ScrollingMissionView& Open(int32_t type,
                               const std::function<void(ScrollingMissionView&)>& configure = {}) {
        // The checks here are EXPECT because gtest's ASSERT cannot be used in a function that
        // returns a value. The helpers that read view describe the template opened last.
        engine::GameObject* made =
            engine::Instantiate("Missions/ScrollingMissionTemplate", &host->Transform());
        EXPECT_NE(made, nullptr);
        view = made->GetComponent<ScrollingMissionView>();
        EXPECT_NE(view, nullptr);
        if (configure)
            configure(*view);
        // This starts the flow, so delays, eases and directions must be set by now. The blocker
        // can already be on when Open returns.
        view->Initialize(Model().GetMissionByType(type), popup);
        return *view;
    }
    // The index counts from 0 while orders count from 1: At(2) is the challenge of order 3.
    ScrollingChallengeView& At(int i) const {
        ScrollingChallengeView* challenge = view->challengeViews[static_cast<size_t>(i)].Get();
        EXPECT_NE(challenge, nullptr) << i;
        return *challenge;
    }
    // In the template's own direction, 0 is the first challenge and 1 the far end of the path.
    float Scroll() const { return view->scrollRect->VerticalNormalizedPosition(); }
    float SliderValue() const { return view->progressView->progressSlider->Value(); }
    std::string Counter() const { return view->progressView->accumulatedProgress->GetText(); }
    static bool InState(const ScrollingChallengeView& challenge, const char* state) {
        return challenge.animator->GetCurrentStateInfo(0).IsName(state);
    }
    // Counts over the whole test so far. The log is not cleared between openings, so tests that
    // open several templates compare with an earlier count.
    size_t Lines(const char* text) { return Logs().CountContaining(text); }
    size_t Claims() const { return missions.Received(FakeMissionsServer::CLAIM).size(); }
    // Steps in small frames until pred holds; the game time it took.
    double SecondsUntil(const std::function<bool()>& pred, double limit = 10) {
        // The condition is tested before the first frame, so one that already holds costs 0.
        // Reaching the limit does not fail the test here: the time spent is returned and the
        // caller judges it.
        double elapsed = 0;
        while (!pred() && elapsed < limit) {
            Step(FRAME);
            elapsed += engine::ToSeconds(FRAME);
        }
        return elapsed;
    }
    // The flow's end: the blocker let go of the pointer.
    bool FlowEnded() const { return !view->IsInputBlocked(); }

    RecordingPopupAdapter popups;
    ContainerGoods goods;
    QuarloMissionController* controller = nullptr;
    UiRoot ui;
    engine::GameObject* host = nullptr;
    HostPopup* popup = nullptr;
    // Owned by the host's tree, not by the fixture. It is null until Open, and once a test
    // destroys its template it must not be used before the next Open.
    ScrollingMissionView* view = nullptr;
};

TEST_F(ScrollingMissionTemplateTest,
       TheFirstViewHoldsTheFarEndPausesScrollsToTheStartThenProgress) {
    // Order 1 stands at 1 of 3 steps and nothing is stored, so the first view plays and the
    // progress animation has one step to show after it.
    ASSERT_NE(Load(Path("81", DAILY, {"I", "L", "L", "L", "L"}, 1, 1)), nullptr);
    ScrollingMissionView& scrolling = Open(DAILY);
    ASSERT_EQ(scrolling.challengeViews.size(), 5u);
    EXPECT_TRUE(scrolling.IsInputBlocked()) << "the player cannot scroll while the flow plays";
    EXPECT_EQ(At(4).GameObject().Name(), "ScrollingFinalChallengeView") << "the last one's own";
    EXPECT_EQ(At(3).GameObject().Name(), "ScrollingChallengeView");

    // The checks fall at 1.45, 1.55, 1.95, 3.25 and 4.55 s. The flow changes phase at 1.5 s (end
    // of hold), 2.0 s (end of pause) and 4.5 s (end of scroll), so each check lies just beside a
    // change or in the middle of the scroll. Changing one duration in the template moves the later
    // checks too.
    StepFor(engine::Seconds(1.45), FRAME);
    EXPECT_NEAR(Scroll(), 1.0f, 1e-3f) << "held at the far end";
    EXPECT_EQ(Lines("Done repositioning"), 0u);
    StepFor(engine::Seconds(0.1), FRAME);
    EXPECT_EQ(Lines("Done repositioning"), 1u) << "the hold lasts 1.5 s";
    StepFor(engine::Seconds(0.4), FRAME);
    EXPECT_NEAR(Scroll(), 1.0f, 1e-3f) << "the pause of 0.5 s";
    StepFor(engine::Seconds(1.3), FRAME);
    EXPECT_LT(Scroll(), 0.9f);
    EXPECT_GT(Scroll(), 0.1f) << "half way through the 2.5 s scroll";
    EXPECT_EQ(Lines("Playing Progress animation"), 0u);
    StepFor(engine::Seconds(1.3), FRAME);
    EXPECT_NEAR(Scroll(), 0.0f, 1e-3f) << "back at the start";
    EXPECT_EQ(Lines("Playing Progress animation"), 1u) << "the progress follows at once";
    EXPECT_TRUE(scrolling.IsInputBlocked());

    ASSERT_LT(SecondsUntil([&] { return FlowEnded(); }), 10);
    ASSERT_TRUE(Stored(DAILY).has_value());
    EXPECT_EQ(Stored(DAILY)->LastVisibleOrder, 1);
    EXPECT_EQ(Stored(DAILY)->LastVisibleProgress, 1);
    EXPECT_EQ(Counter(), "1");
    EXPECT_EQ(Lines("Done playing flows"), 1u);
}

TEST_F(ScrollingMissionTemplateTest, TheFirstViewsHoldAndPauseFollowTheDelayBeforeTheScroll) {
    // The expected numbers fit one rule: the hold is the delay less 0.5 s but at least 0.5 s, and
    // the pause is whatever the delay has left. A delay of 2.0 gives 1.5 and 0.5, and 0.8 gives
    // 0.5 and 0.3. Delays of 0.5 and 0.3 both give a hold of 0.5 and no pause, so with 0.3 the
    // scroll starts later than the delay alone would say.
    struct Case {
        float delay;
        double hold;
        double scrollStarts;  // hold and pause
    };
    for (const Case& c :
         {Case{2.0f, 1.5, 2.0}, Case{0.8f, 0.5, 0.8}, Case{0.5f, 0.5, 0.5}, Case{0.3f, 0.5, 0.5}}) {
        SCOPED_TRACE(c.delay);
        ASSERT_NE(Load(Path("82", DAILY, {"I", "L", "L", "L", "L"}, 1, 0)), nullptr);
        // Taken before opening, because the lines of the earlier cases are still in the log.
        const size_t repositioned = Lines("Done repositioning");
        ScrollingMissionView& scrolling = Open(DAILY, [&](ScrollingMissionView& v) {
            v.ftueDelayBeforeScroll = c.delay;
            v.ftueEase = engine::Ease::Linear;  // leaves 1 on its first frame
        });
        const double hold =
            SecondsUntil([&] { return Lines("Done repositioning") > repositioned; });
        EXPECT_NEAR(hold, c.hold, 0.03);
        // A linear scroll of 2.5 s moves 0.004 in a 10 ms frame, which crosses 0.999 at once. An
        // ease with a slow start would make the scroll seem to begin later.
        const double scroll = hold + SecondsUntil([&] { return Scroll() < 0.999f; });
        EXPECT_NEAR(scroll, c.scrollStarts, 0.04);
        ASSERT_LT(SecondsUntil([&] { return FlowEnded(); }), 10);
        EXPECT_EQ(Stored(DAILY)->LastVisibleOrder, 1) << "order 1 at 0: no progress to play";
        EXPECT_EQ(Lines("Playing Progress animation"), 0u);
        // The cases share mission id 82, so the stored record and the controller that knows it
        // both have to go, or the next case would not be a first view.
        engine::Destroy(&scrolling.GameObject());
        engine::Prefs::Store().DeleteKey(controller->MetaKey("82", DAILY));
        MakeController();
        Step();
    }
}

TEST_F(ScrollingMissionTemplateTest, TheProgressScrollsFromTheLastSeenPlaceAndLightsTheChallenges) {
    // Two challenges are completed and the third is one step in, while the record still says order
    // 1 at 0. The flow has to travel from 0 to 0.45 and pass six steps on the way.
    ASSERT_NE(Load(Path("83", DAILY, {"C", "C", "I", "L", "L"}, 3, 1)), nullptr);
    StoreSeen(DAILY, 1, 0,
              {{1, ChallengeStatus::Active},
               {2, ChallengeStatus::Locked},
               {3, ChallengeStatus::Locked},
               {4, ChallengeStatus::Locked},
               {5, ChallengeStatus::Locked}});
    Open(DAILY);
    EXPECT_EQ(SliderValue(), 0.0f) << "the slider starts where the player last looked";
    EXPECT_EQ(At(2).challengeAccumulatedTarget->GetText(), "9") << "3 + 2 + 4";
    EXPECT_EQ(At(2).dividersHolder->ChildCount(), 4) << "a divider per step";
    EXPECT_TRUE(At(0).IsClaimButtonShown()) << "in play when last seen, Completed now";
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(At(i).IsClaimButtonShown()) << i << " is shown once the scroll reaches it";
    const double hold = SecondsUntil([&] { return Lines("Done repositioning") > 0; });
    EXPECT_NEAR(hold, 0.5, 0.03);
    EXPECT_EQ(Lines("Playing FTUE animation"), 0u);
    EXPECT_EQ(Lines("Playing Progress animation"), 1u);
    // The pause after the hold lasts 0.5 s, so 0.45 s is still inside it.
    StepFor(engine::Seconds(0.45), FRAME);
    EXPECT_NEAR(Scroll(), 0.0f, 1e-3f) << "paused at the last seen position";
    EXPECT_EQ(SliderValue(), 0.0f);

    // The 3 s scroll from 0 to 0.45: the slider and the counter follow its
    // elapsed share, whatever its ease.
    StepFor(engine::Seconds(0.05 + 1.5), FRAME);
    // Half of 0.45 is 0.225. The first fifth of the path holds 3 steps, and the remaining 0.025 is
    // an eighth of the second fifth, or a quarter of a step there. Only whole steps count, so the
    // counter reads 3.
    EXPECT_NEAR(SliderValue(), 0.225f, 0.01f);
    EXPECT_EQ(Counter(), "3") << "half of the way: 3 of 6 steps";
    EXPECT_EQ(Lines("Progress incremented"), 3u) << "one line per new whole step";
    EXPECT_FALSE(InState(At(2), "active")) << "the third lights up at 5";
    StepFor(engine::Seconds(1.6), FRAME);
    EXPECT_NEAR(SliderValue(), 0.45f, 1e-4f);
    EXPECT_EQ(Counter(), "6");
    EXPECT_EQ(Lines("Progress incremented"), 6u);
    // The new place is in the store once the scroll is over, and this is checked before the test
    // waits for the flow to end.
    ASSERT_TRUE(Stored(DAILY).has_value());
    EXPECT_EQ(Stored(DAILY)->LastVisibleOrder, 3);
    ASSERT_LT(SecondsUntil([&] { return FlowEnded(); }), 2);
    EXPECT_NEAR(Scroll(), 0.45f, 1e-3f) << "rests at the current position";

    // Gives the animators a second to come to rest, since the state names are compared exactly.
    StepFor(engine::Seconds(1), FRAME);
    EXPECT_TRUE(InState(At(0), "ReadyToClaim"));
    EXPECT_TRUE(At(0).IsClaimButtonShown());
    EXPECT_TRUE(InState(At(1), "ReadyToClaim"));
    EXPECT_TRUE(At(1).IsClaimButtonShown());
    EXPECT_TRUE(InState(At(2), "active"));
    EXPECT_FALSE(At(2).IsClaimButtonShown()) << "in play, short of its target";
    EXPECT_TRUE(InState(At(3), "locked"));
    EXPECT_EQ(Lines("Progress incremented"), 6u) << "the current data adds no step";
}

TEST_F(ScrollingMissionTemplateTest, TheFlowRestsAtThePositionOrItsMirrorByDirection) {
    // Up and Right rest at the position itself, 0.45. Down and Left rest at its mirror, 1 - 0.45 =
    // 0.55.
    struct Case {
        ScrollDirection direction;
        float rest;
    };
    for (const Case& c :
         {Case{ScrollDirection::Up, 0.45f}, Case{ScrollDirection::Down, 0.55f},
          Case{ScrollDirection::Left, 0.55f}, Case{ScrollDirection::Right, 0.45f}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        ASSERT_NE(Load(Path("84", DAILY, {"C", "C", "I", "L", "L"}, 3, 1)), nullptr);
        // The seen place equals the current one, so no progress is played and only the resting
        // position is tested.
        StoreSeen(DAILY, 3, 1, {});
        const bool vertical =
            c.direction == ScrollDirection::Up || c.direction == ScrollDirection::Down;
        ScrollingMissionView& scrolling = Open(DAILY, [&](ScrollingMissionView& v) {
            v.scrollDirection = c.direction;
            // The same template serves both axes here. It needs horizontal scrolling and wide
            // content, or the horizontal position would have no range to move in.
            v.scrollRect->SetHorizontal(true);
            v.scrollRect->Content()->SetSizeDelta({3000, 0});
        });
        ASSERT_LT(SecondsUntil([&] { return FlowEnded(); }), 3);
        const float rest = vertical ? scrolling.scrollRect->VerticalNormalizedPosition()
                                    : scrolling.scrollRect->HorizontalNormalizedPosition();
        EXPECT_NEAR(rest, c.rest, 1e-3f);
        engine::Destroy(&scrolling.GameObject());
        Step();
    }
}

TEST_F(ScrollingMissionTemplateTest,
       ClosingDuringTheProgressSavesNothingAndTheNextOpeningReplaysIt) {
    ASSERT_NE(Load(Path("85", DAILY, {"C", "C", "I", "L", "L"}, 3, 1)), nullptr);
    StoreSeen(DAILY, 1, 0, {{1, ChallengeStatus::Active}});
    ScrollingMissionView& scrolling = Open(DAILY);
    // Two seconds cover 0.5 s of hold, 0.5 s of pause and 1 s of the 3 s scroll, so the template
    // is disabled while the scroll is moving.
    StepFor(engine::Seconds(2), FRAME);
    ASSERT_TRUE(scrolling.IsInputBlocked());
    scrolling.GameObject().SetActive(false);
    // Longer than the rest of the flow needs, so a flow that went on while disabled would have
    // saved its place by now.
    StepFor(engine::Seconds(6), FRAME);
    ASSERT_TRUE(Stored(DAILY).has_value());
    EXPECT_EQ(Stored(DAILY)->LastVisibleOrder, 1) << "unchanged";
    EXPECT_EQ(Stored(DAILY)->LastVisibleProgress, 0);
    EXPECT_FALSE(scrolling.IsInputBlocked()) << "the cancelled flow let go of the pointer";
    EXPECT_EQ(controller->GetLastViewedChallenge(DAILY, "85")->LastVisibleOrder, 1)
        << "nor is the record in memory moved";

    // Enabling the object is enough to start the flow again; Initialize is not called a second
    // time.
    scrolling.GameObject().SetActive(true);
    EXPECT_TRUE(scrolling.IsInputBlocked());
    ASSERT_LT(SecondsUntil([&] { return FlowEnded(); }), 10);
    EXPECT_EQ(Lines("Playing Progress animation"), 2u) << "played again from the same place";
    EXPECT_EQ(Stored(DAILY)->LastVisibleOrder, 3);
    EXPECT_EQ(Counter(), "6");
}

TEST_F(ScrollingMissionTemplateTest, ClosingAFirstViewDuringItsProgressLeavesItNeverSeen) {
    ASSERT_NE(Load(Path("89", DAILY, {"I", "L", "L", "L", "L"}, 1, 2)), nullptr);
    ScrollingMissionView& scrolling = Open(DAILY);
    // Waits out the whole first view, about 4.5 s, to land in the progress that follows it.
    ASSERT_LT(SecondsUntil([&] { return Lines("Playing Progress animation") == 1; }), 10);
    StepFor(engine::Seconds(1), FRAME);
    scrolling.GameObject().SetActive(false);
    Step(FRAME);
    // The record must be absent, not merely at order 1 and 0, because its absence is what makes
    // the next opening a first view.
    EXPECT_FALSE(Stored(DAILY).has_value());
    EXPECT_TRUE(controller->GetLastViewedChallenge(DAILY, "89")->IsEmpty())
        << "the progress starts from the first challenge without marking it seen";

    scrolling.GameObject().SetActive(true);
    ASSERT_LT(SecondsUntil([&] { return FlowEnded(); }), 15);
    EXPECT_EQ(Lines("Playing FTUE animation"), 2u) << "the first view plays again";
    EXPECT_EQ(Stored(DAILY)->LastVisibleProgress, 2);
}

TEST_F(ScrollingMissionTemplateTest, MissingDataRestsThePathAtTheStartWithAnErrorLine) {
    ExpectErrors({"no active challenge to scroll to", "has no step count at challenge",
                  "has no target numbers"});
    // No challenge of the order in play; a challenge in play without steps.
    json noActive = Path("92", DAILY, {"C", "C", "L", "L", "L"}, 3, 0);
    // No challenge of the five has order 9, so the search for the one in play comes back with
    // nothing.
    noActive["cCId"] = 9;
    json noSteps = Path("92", DAILY, {"I", "L", "L", "L", "L"}, 1, 0);
    // Without a step count there is nothing to divide the progress by, so the challenge's place
    // within its share cannot be worked out.
    noSteps["chs"][0]["thd"] = json::array();
    struct Case {
        json mission;
        const char* error;
    };
    for (const Case& c : {Case{noActive, "no active challenge to scroll to"},
                          Case{noSteps, "has no step count at challenge"}}) {
        SCOPED_TRACE(c.error);
        ASSERT_NE(Load(c.mission), nullptr);
        // With a record in place the first view does not play, so the flow goes to its resting
        // position without that animation.
        StoreSeen(DAILY, 1, 0, {});
        // Counted after loading, so that only lines logged by the opening itself make the number
        // grow.
        const size_t before = Logs().CountContaining(c.error);
        ScrollingMissionView& scrolling = Open(DAILY);
        ASSERT_LT(SecondsUntil([&] { return FlowEnded(); }), 5);
        EXPECT_GT(Logs().CountContaining(c.error), before);
        EXPECT_NEAR(Scroll(), 0.0f, 1e-3f) << "at the start";
        engine::Destroy(&scrolling.GameObject());
        Step();
    }
}

// A template whose first-view animation fails.
struct FailingScrollingMissionView : ScrollingMissionView {
    // The flow awaits this in place of the real first-view animation, which is chosen because the
    // mission has no record.
    engine::Task<void> PlayFtueAnimation() override { return Fail(); }
    static engine::Task<void> Fail() {
        // Waiting a frame lets Initialize return first, so the exception is thrown inside the
        // running flow and not while the test is still in that call.
        co_await engine::NextFrame();
        throw std::runtime_error("the first view broke");
    }
};

TEST_F(ScrollingMissionTemplateTest, AFlowThatFailsLetsGoOfTheBlocker) {
    ExpectErrors({"the first view broke"});
    ASSERT_NE(Load(Path("86", DAILY, {"I", "L", "L", "L", "L"}, 1, 1)), nullptr);
    // A bare component and not the authored template: the blocker is the one part set, as it is
    // what the test watches. The fixture's view stays null, so helpers such as FlowEnded cannot be
    // used here.
    auto& failing = host->AddComponent<FailingScrollingMissionView>();
    failing.scrollInteractionBlocker = &MakeImage(host->Transform(), "Blocker", {0, 0, 10, 10});
    failing.Initialize(Model().GetMissionByType(DAILY), popup);
    EXPECT_TRUE(failing.IsInputBlocked());
    StepFor(engine::Seconds(1), FRAME);
    EXPECT_EQ(Logs().CountContaining("the first view broke"), 1u);
    EXPECT_FALSE(failing.IsInputBlocked()) << "the player can scroll and claim";
    EXPECT_FALSE(Stored(DAILY).has_value()) << "a failed flow saves nothing";
}

TEST_F(ScrollingMissionTemplateTest, OnlyTheCompletedChallengeOffersAClaimWhichCreditsAndSaves) {
    // The result may be null, and then the test runs on without taking the snapshot.
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    ASSERT_NE(Load(Path("87", PETS, {"A", "C", "I", "L", "L"}, 3, 1)), nullptr);
    StoreSeen(PETS, 3, 1,
              {{1, ChallengeStatus::Awarded},
               {2, ChallengeStatus::Completed},
               {3, ChallengeStatus::Active},
               {4, ChallengeStatus::Locked},
               {5, ChallengeStatus::Locked}});
    missions.SetClaim(json::array({Coins(200)}));
    Open(PETS);
    ASSERT_LT(SecondsUntil([&] { return FlowEnded(); }), 3) << "nothing new: no animation";
    // The one word matches both the first-view line and the progress line.
    EXPECT_EQ(Lines("Playing"), 0u);
    StepFor(engine::Seconds(0.5), FRAME);
    EXPECT_TRUE(InState(At(0), "Claimed"));
    EXPECT_TRUE(InState(At(1), "ReadyToClaim"));
    EXPECT_TRUE(InState(At(2), "active"));
    EXPECT_TRUE(InState(At(4), "locked"));
    EXPECT_FALSE(At(0).IsClaimButtonShown()) << "already paid";
    EXPECT_TRUE(At(1).IsClaimButtonShown());
    EXPECT_FALSE(At(2).IsClaimButtonShown()) << "in play, short of its target";
    EXPECT_EQ(Counter(), "6");
    if (renderer != nullptr) {
        Step(FRAME);
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "mission-scrolling.png"));
    }

    ScrollingChallengeView& completed = At(1);
    // The answer comes over a socket, after the click has returned. The button has to be disabled
    // at once, or a second click in the meantime could send a second claim.
    completed.claimButton->Click();
    EXPECT_FALSE(completed.claimButton->Interactable()) << "while the claim is out";
    // The limit is in real time, because the server's answer does not follow the manual clock.
    // Settling before the counts gives a second request or credit the chance to show up.
    ASSERT_TRUE(PumpUntil([&] { return !goods.claims.empty(); }, std::chrono::seconds(5)));
    Settle();
    EXPECT_EQ(Claims(), 1u);
    // The mission id travels as a string and the challenge as the number of its order, so At(1) is
    // sent as 2.
    const std::string body = missions.Received(FakeMissionsServer::CLAIM)[0].dump();
    EXPECT_NE(body.find("\"mId\":\"87\""), std::string::npos) << body;
    EXPECT_NE(body.find("\"oId\":2"), std::string::npos) << body;
    ASSERT_EQ(goods.claims.size(), 1u) << "credited once";
    EXPECT_TRUE(goods.claims[0].playAnimation);
    EXPECT_EQ(goods.claimContainers[0], completed.goodsView.Get()) << "from its reward";
    Step(FRAME);
    EXPECT_TRUE(InState(completed, ScrollingChallengeView::AWARDED_STATE_NAME));
    EXPECT_FALSE(completed.IsClaimButtonShown());
    EXPECT_TRUE(completed.claimButton->Interactable());
    ASSERT_TRUE(Stored(PETS).has_value());
    // The map is keyed by order, so 2 is the challenge just claimed.
    EXPECT_EQ(Stored(PETS)->LastChallengeStatuses[2], ChallengeStatus::Awarded) << "saved";
}

TEST_F(ScrollingMissionTemplateTest, AFailedClaimPlaysClaimFailedAndTheButtonClaimsAgain) {
    // One refused claim accounts for both lines. The index in the second is the challenge's order,
    // and type 20 is PETS.
    ExpectErrors({"Failed getting claimed goods for mission 88",
                  "Failed to claim reward from ScrollingChallengeView, mission id: 88, mission "
                  "type: 20, challenge index: 2"});
    ASSERT_NE(Load(Path("88", PETS, {"A", "C", "I", "L", "L"}, 3, 1)), nullptr);
    StoreSeen(PETS, 3, 1, {{1, ChallengeStatus::Awarded}, {2, ChallengeStatus::Completed}});
    missions.Refuse(FakeMissionsServer::CLAIM, 3);
    popups.choices = {RecordingPopupAdapter::Choice::Close};
    Open(PETS);
    ASSERT_LT(SecondsUntil([&] { return FlowEnded(); }), 3);
    ScrollingChallengeView& completed = At(1);
    completed.claimButton->Click();
    ASSERT_TRUE(PumpUntil(
        [&] {
            return Logs().CountContaining("Failed to claim reward from ScrollingChallengeView") ==
                   1;
        },
        std::chrono::seconds(5)));
    Step(FRAME);
    EXPECT_TRUE(InState(completed, "ClaimFailed"));
    EXPECT_TRUE(completed.IsClaimButtonShown());
    EXPECT_TRUE(completed.claimButton->Interactable());
    EXPECT_TRUE(goods.claims.empty());

    // From here the server grants the claim, so the retry goes through on the same button without
    // opening the template again.
    missions.SetClaim(json::array({Coins(200)}));
    StepFor(engine::Seconds(2), FRAME);  // past the button's own protection
    completed.claimButton->Click();
    ASSERT_TRUE(PumpUntil([&] { return !goods.claims.empty(); }, std::chrono::seconds(5)));
    // The refused request counts as well: one refused, one granted.
    EXPECT_EQ(Claims(), 2u);
}

TEST_F(ScrollingMissionTemplateTest, EveryWholeStepOfThePathReadsBackAsItsOwnCount) {
    // Seven even challenges meet single precision at the shares' edges; a
    // challenge of 5000 steps inside its share.
    for (const std::vector<int32_t>& steps :
         {std::vector<int32_t>{5, 5, 5, 5, 5, 5, 5}, std::vector<int32_t>{3, 2, 5000}}) {
        SCOPED_TRACE(steps.size());
        json list = json::array();
        for (size_t i = 0; i < steps.size(); ++i)
            list.push_back(
                ChallengeAt(static_cast<int32_t>(i + 1), i == 0 ? "I" : "L", 0, steps[i]));
        ASSERT_NE(Load(Mission("90", DAILY, list)), nullptr);
        StoreSeen(DAILY, 1, 0, {});
        ScrollingMissionView& scrolling = Open(DAILY);
        // Runs on across challenges, from 0 to 34 in the first path and from 0 to 5004 in the
        // second. In the second, order 2 at progress 1 sits at 1/3 + (1/2)/3 = 0.5 and must read
        // back as 3 + 1 = 4.
        int32_t expected = 0;
        std::vector<std::string> wrong;
        for (size_t i = 0; i < steps.size(); ++i) {
            // Stops before the full count, because that is the same place as the next challenge at
            // 0: order 1 at 5 of 5 and order 2 at 0 are both 1/7 of the way.
            for (int32_t progress = 0; progress < steps[i]; ++progress, ++expected) {
                const float position =
                    scrolling.GetNormalizedPosition(static_cast<int32_t>(i + 1), progress);
                // Called directly with no frame stepped in between, so the opening's own flow does
                // not interfere. A position rounded to just below a whole step would read one too
                // low, and in the path with 5000 steps one step is only 1/15000 of the way.
                const int32_t reached =
                    scrolling.OnProgressAnimationUpdate(0, position, 1, INT32_MAX, false);
                if (reached != expected || Counter() != std::to_string(expected))
                    wrong.push_back(std::to_string(expected) + " read " + std::to_string(reached));
            }
        }
        // The message is built only if the check fails, so front() is not called on an empty list.
        EXPECT_TRUE(wrong.empty()) << wrong.size() << " steps, the first: " << wrong.front();
        engine::Destroy(&scrolling.GameObject());
        Step();
    }
}

TEST_F(ScrollingMissionTemplateTest, ParallaxFollowsTheContentAtItsRateAndWrapsWhenLooping) {
    // The backdrop moves by the content's offset times the modifier, and looping takes whole loop
    // distances off each axis. Without looping, -2500 * 0.5 = -1250. With a distance of 1080,
    // -2500 + 2 * 1080 = -340, and at modifier 2, -5000 + 4 * 1080 = -680. Vertically, 300 is
    // short of 1920 and stays, while 2000 - 1920 = 80. A distance of 0 keeps that axis still.
    struct Case {
        bool loop;
        float modifier;
        engine::Vector2 loopDistance;
        engine::Vector2 contentOffset;
        engine::Vector2 moved;
    };
    const Case cases[] = {
        {false, 0.5f, {1080, 1920}, {-2500, 300}, {-1250, 150}},
        {true, 1.0f, {1080, 1920}, {-2500, 300}, {-340, 300}},
        {true, 2.0f, {1080, 1920}, {-2500, 300}, {-680, 600}},
        {true, 1.0f, {0, 1920}, {-2500, 2000}, {0, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentOffset.x);
        ScrollFixture fixture = MakeScroll(*ui.rect);
        // Lets the content stay at any offset. Clamped or elastic movement would pull it back and
        // change the numbers.
        fixture.scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        engine::RectTransform& backdrop =
            MakeRect(fixture.scroll->Transform(), "Backdrop", engine::Rect{10, 20, 100, 100});
        auto& parallax = backdrop.GameObject().AddComponent<ParallaxScrollElementView>();
        parallax.loop = c.loop;
        parallax.modifier = c.modifier;
        parallax.positionDiffUntilLoop = c.loopDistance;
        parallax.referenceScrollRect = fixture.scroll;
        // Gives the view a frame to take its starting positions before the content moves. The
        // moves are measured from the backdrop's place after this frame.
        Step();
        const engine::Vector2 start = backdrop.AnchoredPosition();
        fixture.content->SetAnchoredPosition(c.contentOffset);
        Step();
        EXPECT_NEAR(backdrop.AnchoredPosition().x - start.x, c.moved.x, 1e-3f);
        EXPECT_NEAR(backdrop.AnchoredPosition().y - start.y, c.moved.y, 1e-3f);
        engine::Destroy(&fixture.scroll->GameObject());
        Step();
    }
}

}  // namespace scrolling_mission_template_tests
