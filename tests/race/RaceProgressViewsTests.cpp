// The race popup's progress views and their participant views, built from
// the two test bundles of the content host's folder (the leaderboard and
// the lanes), fed by the race controller with the answers of the race
// server and the last-seen states of the key-value store.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "platform/contract/QuarloFeatureUserData.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "race/QuarloRaceController.h"
#include "race/model/RaceContentContainer.h"
#include "race/model/RacePlanModel.h"
#include "race/views/ContestPanelView.h"
#include "race/views/ContestProgressView.h"
#include "race/views/ParticipantLaneView.h"
#include "race/views/RaceProgressView.h"
#include "race/views/RegisterRaceViewTypes.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeRaceServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace race_progress_tests {

using namespace std::chrono_literals;
using Json = engine::Json;

// The clock is set to this second in SetUp, and Race puts the last entry and the end of the race
// one day (86,400 s) after it, so the race is still open in these tests.
constexpr int64_t NOW = 1'800'000'000;
constexpr int RACE_ID = FakeRaceServer::DEFAULT_RACE_ID;
// The bundles' rank places and lane marks (make_bundles.py).
const std::vector<float> RANK_Y = {200, 100, 0, -100, -200};
// The marks lie 700 units apart, so with a threshold of 10 one point of progress moves a racer by
// 70 units: progress 5 stands at -290 + 350 = 60.
constexpr float START_X = -290;
constexpr float FINISH_X = 410;

// Swallows both error reports. The controller needs a comms adapter, and these tests judge the
// views rather than the reports.
class QuietComms : public ICommsGameAdapter {
public:
    void OnCommsError(const std::string&) override {}
    void OnCommsError(const std::string&, ResponseStatus) override {}
};

// Records how the host game is asked to dress avatars.
class AvatarAdapter : public NullGeneralAdapter {
public:
    // The fixed word "player" goes into the same list as the competitors' avatar keys, so one
    // ordered comparison shows who was dressed, with what and in which order.
    void InitializePlayerAvatar(engine::GameObject*) override { calls.push_back("player"); }
    void InitializeAvatar(engine::GameObject*, const std::string& avatarData) override {
        calls.push_back(avatarData);
    }
    // The player's panel takes its name from here and not from the race answer. A test that wants
    // another name sets nickname before it initialises the view.
    QuarloFeatureUserData GetUserData() override {
        QuarloFeatureUserData data;
        data.Nickname = nickname;
        return data;
    }
    std::vector<std::string> calls;
    std::string nickname = "Me";
};

// The race's content container with a one-object avatar template, or none.
class ContentAdapter : public IContentContainerGameAdapter {
public:
    using IContentContainerGameAdapter::GetContentContainer;
    // Answers before it returns, so a view has its container, or the null that stands for none,
    // while its own call is still running. The present flag is read at each call and may be
    // switched by a test after SetUp.
    void GetContentContainer(const QuarloContentContainerKind&,
                             ContentContainerFetched callback) override {
        if (!callback)
            return;
        if (!present) {
            callback(nullptr);
            return;
        }
        auto container = std::make_shared<RaceContentContainer>();
        // The template holds a function and not a finished object: each run of it builds a new
        // detached avatar, so panels do not share one.
        container->ParticipantAvatar = std::make_shared<engine::Template>("TestAvatar", [] {
            // A face that fills the view's avatar holder.
            auto avatar = engine::GameObject::CreateDetached("TestAvatar", true);
            // Anchors exist on a RectTransform but not on a plain transform, hence the checked
            // cast. With another transform the avatar keeps its default layout.
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&avatar->Transform())) {
                rect->SetAnchorMin({0, 0});
                rect->SetAnchorMax({1, 1});
                rect->SetSizeDelta({-8, -8});
            }
            avatar->AddComponent<engine::Image>().SetColor(engine::Color(0.55f, 0.8f, 1.0f, 1.0f));
            return avatar;
        });
        callback(container);
    }
    bool present = true;
};

// Writes each call as a verb and a clip name, such as "loop RacerMove" or "stop RacerMove", so
// that tests can compare order, looping and clip in one list. A null clip is written as "?" and is
// not dereferenced.
class Sounds : public ISoundsGameAdapter {
public:
    void PlayAudioClip(std::shared_ptr<engine::AudioClip> clip, bool loop) override {
        calls.push_back(std::string(loop ? "loop " : "play ") + (clip ? clip->Name() : "?"));
    }
    // This overload drops the loop flag: a looped clip started by name is recorded as "play",
    // unlike one started through its clip object.
    void PlayAudioClip(const std::string& name, bool) override { calls.push_back("play " + name); }
    void StopAudioClip(std::shared_ptr<engine::AudioClip> clip) override {
        calls.push_back("stop " + (clip ? clip->Name() : std::string("?")));
    }
    void StopAudioClip(const std::string& name) override { calls.push_back("stop " + name); }
    std::vector<std::string> calls;
};

// One participant of a race answer. The id is not given here because Race numbers the racers by
// their place in the list; the gender matters only as a part of the avatar key.
struct Racer {
    std::string name;
    int progress;
    int placement;
    std::string gender = "f";
};

// Holds the adapters, the fake race server and the canvas for one test. The usual order is Seen
// (if there is a last visit), Race, then Initialize on a view, because the view reads both the
// stored state and the model when it is initialised.
class RaceProgressViewsTest : public FakeServerFixture {
protected:
    // The base fixture comes first, since the clock and the peer used below belong to it. The
    // widget and view types are registered before any test instantiates a bundle template that is
    // made of them.
    void SetUp() override {
        FakeServerFixture::SetUp();
        Clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(NOW)));
        RegisterWidgetTypes(engine::Types::Global());
        RegisterRaceViewTypes(engine::Types::Global());
        ui = MakeUi();
        // The controller gets the addresses of the fixture's members, not copies. That is why a
        // test can change content.present or general.nickname later and still affect the views.
        QuarloRaceController::Initialize(&general, &content, &sounds, &goods, &haptics, &popups,
                                         &comms, peer.BaseUrl(), nullptr);
        controller = QuarloRaceController::Instance();
    }

    // The race model of the server's answer: the player first, three
    // rewarded placements.
    RaceModel& Race(const std::vector<Racer>& racers, int threshold = 10) {
        // Ids count from 1 in list order, so the first racer, the player, has id 1 and the fifth
        // has id 5. The avatar keys expected further down end in these ids.
        Json participants = Json::array();
        int id = 1;
        for (const Racer& r : racers)
            participants.push_back(
                FakeRaceServer::Participant(r.name, id++, r.gender, r.progress, r.placement));
        // Starts from the default answer and replaces just the end date, threshold and
        // participants. The race id stays the default one, which is the id Seen stores under.
        Json progress = FakeRaceServer::DefaultProgress();
        progress["raceEndDateSec"] = NOW + 86'400;
        progress["raceThreshold"] = threshold;
        progress["raceCompetitorsDataParam"] = participants;
        race.SetAnswer(FakeRaceServer::GET_PLANS,
                       {{"plns", Json::array({{{"racePlanId", FakeRaceServer::DEFAULT_PLAN_ID},
                                               {"lastEntryDateSec", NOW + 86'400},
                                               {"raceEndDateSec", NOW + 86'400}}})}});
        race.SetAnswer(FakeRaceServer::GET_PROGRESS, progress);
        // The plan list is fetched before the progress, because the progress belongs to a plan and
        // GetPlanByIndex(0) needs one to return. Both answers are already set by then.
        Await(controller->GetRacePlan());
        Await(controller->GetPlanProgress());
        // A reference into the controller's plan, not a copy, so it is valid no longer than that
        // plan.
        return controller->GetPlanByIndex(0)->RaceModel();
    }

    // What the player saw last: the player's progress and placement, and
    // one entry per participant.
    void Seen(int progress, int placement, std::vector<RaceParticipantMetaParams> entries) {
        // Each entry is a progress and a placement, in the same order as the racers given to Race,
        // so the first entry is the player's. A later call for the same race replaces the earlier
        // state.
        controller->SaveLastVisibleRaceState(RACE_ID, progress, placement, RaceStatus::InProgress,
                                             std::move(entries));
    }

    // Loads a bundle, puts the named template under the test canvas and returns the wanted
    // component. A bundle that does not load, a missing key or a missing component gives null, so
    // callers check with ASSERT_NE before they use the view.
    template <typename View>
    View* Instantiate(const char* bundle, const char* key) {
        engine::BundleResult loaded = engine::Bundles::LoadFromFile(
            engine::ProgramFolder() / "peer" / "cdn" / "race" / bundle);
        // EXPECT and not ASSERT: gtest's fatal assertions return without a value and cannot be
        // used in a function that returns one. The early return below does their work.
        EXPECT_TRUE(loaded.Succeeded()) << loaded.ErrorMessage;
        if (!loaded.Succeeded())
            return nullptr;
        auto tpl = loaded.AssetBundle->Load<engine::Template>(key);
        engine::GameObject* made = tpl ? tpl->Instantiate(&ui.canvasObject->Transform()) : nullptr;
        return made != nullptr ? made->GetComponent<View>() : nullptr;
    }
    ContestProgressView* Leaderboard() {
        return Instantiate<ContestProgressView>("progress_leaderboard.tar.gz", "ContestProgress");
    }
    RaceProgressView* Lanes() {
        return Instantiate<RaceProgressView>("progress_lanes.tar.gz", "RaceProgress");
    }

    // The rank place each shown panel stands at (1-based), in panel order.
    static std::vector<int> Ranks(const ContestProgressView& view) {
        // The index in the result is the panel and the value is its place: {2, 1, 3} means that
        // panel 0 stands second. Hidden panels add no entry, so the result can be shorter than the
        // panel list.
        std::vector<int> ranks;
        for (const auto& panel : view._contestPanelsViews) {
            if (!panel->GameObject().ActiveSelf())
                continue;
            const float y = panel->_contestObjectTransform->AnchoredPosition().y;
            // Half a unit of tolerance absorbs rounding but is far below the 100 units between
            // places: a y of 99.8 counts as rank 2.
            const auto at = std::find_if(RANK_Y.begin(), RANK_Y.end(),
                                         [y](float r) { return std::abs(r - y) < 0.5f; });
            // A panel between two places, as in the middle of a slide, gives 0, which no expected
            // list contains.
            ranks.push_back(at == RANK_Y.end() ? 0 : static_cast<int>(at - RANK_Y.begin()) + 1);
        }
        return ranks;
    }
    static float RacerX(const ParticipantLaneView& lane) {
        return lane._raceObjectTransform->AnchoredPosition().x;
    }
    static bool InState(engine::Animator& animator, int layer, const char* state) {
        return animator.GetCurrentStateInfo(layer).IsName(state);
    }

    // Steps the whole limit in 10 ms frames, 1000 of them for the default 10 s, and then tells
    // whether the task has ended. It does not stop when the task does, so checks after it see a
    // settled view.
    template <typename T>
    bool AwaitView(engine::Task<T> task, engine::Duration limit = 10s) {
        const int steps = StepFor(limit, 10ms);
        (void)steps;
        return task.Completed();
    }

    UiRoot ui;
    AvatarAdapter general;
    ContentAdapter content;
    Sounds sounds;
    RecordingHapticsAdapter haptics;
    RecordingGoodsAdapter goods;
    RecordingPopupAdapter popups;
    QuietComms comms;
    // Built on the base fixture's server, which exists before this member because base classes are
    // constructed first.
    FakeRaceServer race{server};
    QuarloRaceController* controller = nullptr;
};

// Two ties, at placements 2 and 3, so an ordering by placement alone does not settle the places.
// With no last-seen state and five panels, the order within a tie has to come from the list.
const std::vector<Racer> kFive = {
    {"Me", 4, 2}, {"Ann", 7, 1}, {"Bea", 4, 2}, {"Cid", 2, 3}, {"Dan", 2, 3}};

// --- leaderboard ------------------------------------------------------------

TEST_F(RaceProgressViewsTest, EqualPlacementsKeepTheModelsOrderWithThePlayerFirst) {
    ContestProgressView* view = Leaderboard();
    ASSERT_NE(view, nullptr);
    view->Initialize(Race(kFive));
    StepFor(200ms);
    // Ann 1; Me and Bea share 2 (the player first); Cid and Dan share 3.
    EXPECT_EQ(Ranks(*view), (std::vector<int>{2, 1, 3, 4, 5}));
}

// The stored state says the player was third, while the new race puts them first. The view opens
// with just the player moved back to rank 3 and Ann and Bea one place up, then slides to the
// current order.
TEST_F(RaceProgressViewsTest, ThePlayerLastSeenAtRank3OpensThereThenSlidesToTheCurrentOrder) {
    ContestProgressView* view = Leaderboard();
    ASSERT_NE(view, nullptr);
    Seen(3, 3, {{3, 3}, {2, 1}, {2, 2}, {1, 4}, {1, 5}});
    RaceModel& model =
        Race({{"Me", 9, 1}, {"Ann", 7, 2}, {"Bea", 5, 3}, {"Cid", 2, 4}, {"Dan", 1, 5}});
    view->Initialize(model);
    StepFor(200ms);
    // Current order Me, Ann, Bea, Cid, Dan with the player taken to rank 3.
    EXPECT_EQ(Ranks(*view), (std::vector<int>{3, 1, 2, 4, 5}));

    // The two flags are lost and won, in that order; here the race has no outcome yet.
    auto progress = view->AnimateAllParticipantsProgress(false, false);
    StepFor(200ms);
    EXPECT_FALSE(progress.Completed()) << "the panels slide, they do not jump";
    ASSERT_TRUE(AwaitView(progress));
    EXPECT_EQ(Ranks(*view), (std::vector<int>{1, 2, 3, 4, 5}));
    // Panel 0 belongs to the player wherever it stands. Sliding changes its position, not its
    // index, so the new score and placement are read from the same panel.
    auto* player = view->_contestPanelsViews[0].Get();
    EXPECT_EQ(player->_scoreText->GetText(), "9");
    EXPECT_EQ(player->_placementText->GetText(), "1");
}

// Checks the opening order without a stored state, and then the timing, sound and haptic of each
// join. The player joins after a fixed 0.3 s and each competitor after a random delay.
TEST_F(RaceProgressViewsTest, ARaceNeverSeenIsOrderedByPlacementAndOnlyJoinsAtItsDelays) {
    ContestProgressView* view = Leaderboard();
    ASSERT_NE(view, nullptr);
    view->Initialize(
        Race({{"Me", 3, 4}, {"Ann", 7, 1}, {"Bea", 5, 2}, {"Cid", 4, 3}, {"Dan", 1, 5}}));
    StepFor(200ms);
    EXPECT_EQ(Ranks(*view), (std::vector<int>{4, 1, 2, 3, 5}));

    // The competitors' delays are the seeded generator's draws, in panel order.
    engine::Random::Seed(77);
    // The first entry is the player's fixed delay; the four draws after it copy the view's own.
    // The generator is then seeded again with the same number, so the view must draw once per
    // competitor from the same range. An extra draw in the view would shift the later values.
    std::vector<double> expected = {0.3};
    for (int i = 0; i < 4; ++i)
        expected.push_back(engine::Random::Range(view->_minParticipantLoadingTime,
                                                 view->_maxParticipantLoadingTime));
    engine::Random::Seed(77);
    haptics.impacts.clear();
    sounds.calls.clear();
    auto joining = view->AnimateAllParticipantsJoining(false);
    std::vector<double> joined;
    // At most 300 frames of 10 ms, or 3 s. A new haptic impact marks a join and gets the time of
    // its frame: one first seen after frame 45 is noted as 0.45. The inner loop catches several
    // joins in one frame.
    for (int frame = 1; frame <= 300 && joined.size() < 5; ++frame) {
        Step(10ms);
        while (joined.size() < haptics.impacts.size())
            joined.push_back(frame * 0.01);
    }
    ASSERT_EQ(joined.size(), 5u);
    // The impacts were noted in time order but the delays were drawn in panel order, so they must
    // be sorted before they can be paired. The tolerance of 0.025 s is two and a half frames.
    std::sort(expected.begin(), expected.end());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(joined[i], expected[i], 0.025) << i;
    EXPECT_EQ(std::count(sounds.calls.begin(), sounds.calls.end(), "play PlayerJoin"), 1);
    EXPECT_EQ(std::count(sounds.calls.begin(), sounds.calls.end(), "play ParticipantJoin"), 4);
    ASSERT_TRUE(AwaitView(joining));
    // The medals of the current placements entered: Ann, Bea and Cid.
    std::vector<bool> medals;
    for (const auto& panel : view->_contestPanelsViews)
        medals.push_back(panel->_placementMedalContainer->ActiveSelf());
    EXPECT_EQ(medals, (std::vector<bool>{false, true, true, true, false}));
    // With three rewarded placements the fourth has no medal, so the player's panel shows the
    // number 4 instead.
    EXPECT_TRUE(view->_contestPanelsViews[0]->_placementText->GameObject().ActiveSelf());
    EXPECT_EQ(view->_contestPanelsViews[0]->_placementText->GetText(), "4");
}

// Three participants leave the last two of five panels hidden. The joining goes through the panels
// in order and ends at the first hidden one, so the step that brings in the medals is not reached.
TEST_F(RaceProgressViewsTest, MorePanelsThanParticipantsHidesTheRestAndJoiningStopsThere) {
    ContestProgressView* view = Leaderboard();
    ASSERT_NE(view, nullptr);
    view->Initialize(Race({{"Me", 3, 2}, {"Ann", 7, 1}, {"Bea", 1, 3}}));
    StepFor(200ms);
    std::vector<bool> shown;
    for (const auto& panel : view->_contestPanelsViews)
        shown.push_back(panel->GameObject().ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(Ranks(*view), (std::vector<int>{2, 1, 3}));

    // Completed is read before another frame runs, so the task must have ended inside the call
    // itself.
    auto joining = view->AnimateAllParticipantsJoining(false);
    EXPECT_TRUE(joining.Completed()) << "the first hidden panel ends the joining at once";
    StepFor(3s);
    // No medal entered: no panel's medal layer ever left its idle state for
    // the entry, and the medal step would have run on every panel.
    for (const auto& panel : view->_contestPanelsViews)
        EXPECT_FALSE(InState(*panel->_animator, 1, "MedalIn"));
}

TEST_F(RaceProgressViewsTest, StoredRanksAndParticipantCountsOutsideTheViewsAreKeptInside) {
    // Expected ranks are per panel. Stored rank 9 is held to 5, so the player stands last and the
    // others fill 1 to 4: {5, 1, 2, 3, 4}. Stored rank 0 is raised to 1. Seven participants on
    // five panels show the first five and log one warning.
    struct Case {
        const char* what;
        int storedRank;
        std::vector<Racer> racers;
        std::vector<int> ranks;
        bool warns;
    };
    const std::vector<Case> cases = {
        {"a stored rank of 9 among 5 stands last", 9, kFive, {5, 1, 2, 3, 4}, false},
        {"a stored rank of 0 stands first", 0, kFive, {1, 2, 3, 4, 5}, false},
        {"seven participants show on five panels",
         2,
         {{"Me", 4, 2},
          {"Ann", 7, 1},
          {"Bea", 4, 3},
          {"Cid", 2, 4},
          {"Dan", 2, 5},
          {"Eve", 1, 6},
          {"Fay", 0, 7}},
         {2, 1, 3, 4, 5},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContestProgressView* view = Leaderboard();
        ASSERT_NE(view, nullptr);
        // Just the player's entry is stored although the race has five or seven participants, so
        // the view must also manage with a list shorter than the race.
        Seen(4, c.storedRank, {{4, c.storedRank}});
        // The log runs on through the cases, so the warnings are counted as a difference.
        const std::size_t warnsBefore = Logs().Count(engine::LogType::Warning);
        view->Initialize(Race(c.racers));
        StepFor(200ms);
        EXPECT_EQ(Ranks(*view), c.ranks);
        EXPECT_EQ(Logs().Count(engine::LogType::Warning) - warnsBefore, c.warns ? 1u : 0u);
        EXPECT_EQ(view->ParticipantsCount(), 5);
        view->GameObject().Transform().Root().GameObject().SetActive(false);
        // Every pass loads the bundle anew, so it is unloaded at the end. Taking the front of the
        // loaded list relies on no other bundle being loaded before it.
        engine::Bundles::Loaded().front()->Unload(true);
    }
}

// --- lanes ------------------------------------------------------------------

TEST_F(RaceProgressViewsTest, ALaneStandsAtItsShareOfTheThresholdBetweenTheMarks) {
    // The expected x is the start plus 700 times progress over threshold, with the share held to
    // at most 1: 5 of 10 gives 60, and 25 of 10 gives 410, not 1460. A threshold of 0 has no share
    // to compute and leaves the racer at the start.
    struct Case {
        const char* what;
        int threshold;
        int progress;
        float x;
    };
    const std::vector<Case> cases = {
        {"at the threshold: the finish", 10, 10, FINISH_X},
        {"above the threshold: the finish", 10, 25, FINISH_X},
        {"0: the start", 10, 0, START_X},
        {"half the threshold: half way", 10, 5, (START_X + FINISH_X) / 2},
        {"a threshold of 0: the start", 0, 3, START_X},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceProgressView* view = Lanes();
        ASSERT_NE(view, nullptr);
        view->Initialize(Race({{"Me", c.progress, 1}, {"Ann", 0, 2}}, c.threshold));
        // Read without stepping a frame, so Initialize itself has to place the racer.
        EXPECT_NEAR(RacerX(*view->_laneViews[0]), c.x, 0.01f);
        // The points show the progress as it is: 25 stays "25" although the racer is held at the
        // finish.
        EXPECT_EQ(view->_laneViews[0]->_playerProgressPoints->GetText(),
                  std::to_string(c.progress));
        // Two participants fill the first two lanes; the third must be hidden.
        EXPECT_FALSE(view->_laneViews[2]->GameObject().ActiveSelf());
        view->GameObject().SetActive(false);
        engine::Bundles::Loaded().front()->Unload(true);
    }
}

// The player goes from 2 to 8 points, from x = -150 to x = 270, while Ann stays at 6 (130) and Bea
// at 4 (-10). The stored progress sets where the lanes open, and the model sets where the run
// ends.
TEST_F(RaceProgressViewsTest, RacersRunFromTheLastSeenProgressAndAStillOneDoesNotMove) {
    RaceProgressView* view = Lanes();
    ASSERT_NE(view, nullptr);
    Seen(2, 2, {{2, 2}, {6, 1}, {4, 3}});
    view->Initialize(Race({{"Me", 8, 1}, {"Ann", 6, 2}, {"Bea", 4, 3}}));
    const float step = (FINISH_X - START_X) / 10;
    EXPECT_NEAR(RacerX(*view->_laneViews[0]), START_X + 2 * step, 0.01f);
    EXPECT_NEAR(RacerX(*view->_laneViews[1]), START_X + 6 * step, 0.01f);
    // Cleared after Initialize, so the list compared at the end holds the sounds of the run alone.
    sounds.calls.clear();
    auto progress = view->AnimateAllParticipantsProgress(false, false);
    // After the entry (0.3 s) and the start (0.15 s) steps the racer runs.
    StepFor(650ms);
    // 650 ms is 0.2 s into the run, after the 0.45 s of the two steps before it. The position must
    // lie strictly between the two ends, which rules out both a jump and a racer that has not
    // left.
    const float midway = RacerX(*view->_laneViews[0]);
    EXPECT_GT(midway, START_X + 2 * step);
    EXPECT_LT(midway, START_X + 8 * step);
    ASSERT_TRUE(AwaitView(progress));
    EXPECT_NEAR(RacerX(*view->_laneViews[0]), START_X + 8 * step, 0.01f);
    EXPECT_NEAR(RacerX(*view->_laneViews[1]), START_X + 6 * step, 0.01f);
    EXPECT_NEAR(RacerX(*view->_laneViews[2]), START_X + 4 * step, 0.01f);
    EXPECT_EQ(view->_laneViews[0]->_playerProgressPoints->GetText(), "8");
    // Only the player's racer ran, with its clip looped and then stopped.
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"loop RacerMove", "stop RacerMove"}));
}

// The racers are the same in each case, so the sound and haptic can differ only through the lost
// and won flags. Me with 10 and Ann with 12 finish and Bea with 4 does not, hence two entries in
// each non-empty list.
TEST_F(RaceProgressViewsTest, EveryFinishGivesTheOutcomesSoundAndHaptic) {
    struct Case {
        const char* what;
        bool lost;
        bool won;
        std::vector<std::string> sounds;
        std::vector<std::string> impacts;
    };
    // Two participants reach the threshold of 10 (the player and Ann).
    const std::vector<Case> cases = {
        {"won", false, true, {"play PlayerWin", "play PlayerWin"}, {"Medium", "Medium"}},
        {"lost", true, false, {}, {"Medium", "Medium"}},
        {"neither", false, false, {}, {"Light", "Light"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaceProgressView* view = Lanes();
        ASSERT_NE(view, nullptr);
        view->Initialize(Race({{"Me", 10, 1}, {"Ann", 12, 2}, {"Bea", 4, 3}}));
        sounds.calls.clear();
        haptics.impacts.clear();
        ASSERT_TRUE(AwaitView(view->AnimateAllParticipantsProgress(c.lost, c.won)));
        EXPECT_EQ(sounds.calls, c.sounds);
        EXPECT_EQ(haptics.impacts, c.impacts);
        view->GameObject().SetActive(false);
        engine::Bundles::Loaded().front()->Unload(true);
    }
}

// Compares the last-seen placements with the current ones: Me goes from 2 to 1, Ann from 1 to 2,
// and Bea stays at 3. The medals of the first two lanes must leave and come back, and Bea's must
// stay still.
TEST_F(RaceProgressViewsTest, MedalsChangeOnlyOnLanesWhosePlacementChanged) {
    RaceProgressView* view = Lanes();
    ASSERT_NE(view, nullptr);
    const RaceMetaParams seen = [] {
        RaceMetaParams m;
        m.PlayerLastVisibleProgress = 2;
        m.PlayerLastVisiblePlacement = 2;
        m.LastSawParticipantsMetaParams = {{2, 2}, {6, 1}, {4, 3}};
        return m;
    }();
    Seen(2, 2, seen.LastSawParticipantsMetaParams);
    view->Initialize(Race({{"Me", 8, 1}, {"Ann", 6, 2}, {"Bea", 4, 3}}));
    StepFor(200ms);
    haptics.impacts.clear();
    auto change = view->AnimatePlacementMedalsChange(true, seen);
    // Two short frames are enough to start the exit, and few enough to catch the medal layer while
    // it is still in that state.
    Step(10ms);
    Step(10ms);
    std::vector<bool> exiting;
    for (std::size_t i = 0; i < 3; ++i)
        exiting.push_back(InState(*view->_laneViews[i]->_animator, 1, "MedalOut"));
    EXPECT_EQ(exiting, (std::vector<bool>{true, true, false}));
    ASSERT_TRUE(AwaitView(change));
    // One impact for the whole change, although two medals were swapped.
    EXPECT_EQ(haptics.impacts, (std::vector<std::string>{"Light"}));
    // The medal sprites follow the current placements.
    EXPECT_EQ(view->_laneViews[0]->_placementMedalImage->Sprite(), view->_placementMedalIcons[0]);
    // Icons are indexed by placement minus one, so Ann in second place shows icon 1.
    EXPECT_EQ(view->_laneViews[1]->_placementMedalImage->Sprite(), view->_placementMedalIcons[1]);
}

// --- participants -----------------------------------------------------------

TEST_F(RaceProgressViewsTest, APanelShowsAMedalOnlyForARewardedPlacementWithAnIcon) {
    // A medal needs a placement from 1 up to both the number of rewarded placements and the number
    // of icons. So 4 fails against three rewards, and 3 fails when there are just two icons.
    struct Case {
        int placement;
        std::size_t icons;
        bool medal;
    };
    // Three rewarded placements.
    const std::vector<Case> cases = {{1, 3, true},  {3, 3, true},   {4, 3, false},
                                     {0, 3, false}, {-1, 3, false}, {3, 2, false}};
    ContestProgressView* view = Leaderboard();
    ASSERT_NE(view, nullptr);
    RaceModel& model = Race(kFive);
    ContestPanelView* panel = view->_contestPanelsViews[1].Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "placement " << c.placement << ", icons " << c.icons);
        // Copies the first icons of the view's list. The count must not exceed the size of that
        // list, or the range would run past its end.
        ParticipantPanelView::Sprites icons(
            view->_placementMedalIcons.begin(),
            view->_placementMedalIcons.begin() + static_cast<std::ptrdiff_t>(c.icons));
        // A copy, so the changed placement does not reach the model and the next case starts from
        // the same participant.
        RaceParticipantModel participant = model.RaceParticipants[1];
        participant.Placement = c.placement;
        panel->Initialize(participant, 10, icons, 3, std::nullopt);
        StepFor(100ms);
        EXPECT_EQ(panel->_placementMedalContainer->ActiveSelf(), c.medal);
        EXPECT_EQ(panel->_placementText->GameObject().ActiveSelf(), !c.medal);
        // The checks are repeated after the entry animation, because playing it must not bring up
        // a medal for a placement that has none.
        ASSERT_TRUE(AwaitView(panel->AnimateMedalEnter(c.placement), 2s));
        EXPECT_EQ(panel->_placementMedalContainer->ActiveSelf(), c.medal);
        EXPECT_EQ(panel->_placementText->GameObject().ActiveSelf(), !c.medal);
    }
}

// Names of up to five UTF-16 units are shown whole and longer ones are cut to three and given
// dots: "Alice" stays and "Alexis" becomes "Ale...". Three faces are six units; the cut would fall
// inside the second, so one face is left. Markup counts as ordinary characters.
TEST_F(RaceProgressViewsTest, NamesAreShortenedOnWholeCharactersAndShownAsTyped) {
    struct Case {
        std::string name;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"Alice", "Alice"},
        {"Alexis", "Ale..."},
        {"", ""},
        {"Наталья", "Нат..."},
        // Each face is two UTF-16 units: the third unit would halve one.
        {"\U0001F600\U0001F600\U0001F600", "\U0001F600..."},
        {"<b>Bob</b>", "<b>..."},
        {"<sprite=0>", "<sp..."},
    };
    ContestProgressView* view = Leaderboard();
    ASSERT_NE(view, nullptr);
    std::vector<Racer> racers = {{"Me", 1, 1}};
    for (const Case& c : cases)
        racers.push_back({c.name, 0, 2});
    // The view has five panels, so the player and the first four names go into the race. The other
    // names are checked through GetAvatarTextFormat alone, which the loop below calls for all of
    // them.
    racers.resize(5);
    view->Initialize(Race(racers));
    StepFor(200ms);
    ContestPanelView* panel = view->_contestPanelsViews[0].Get();
    for (const Case& c : cases) {
        EXPECT_EQ(panel->GetAvatarTextFormat(c.name), c.shown) << c.name;
    }
    // A competitor's markup reaches the text with rich text off.
    ContestPanelView* bob = view->_contestPanelsViews[1].Get();
    RaceParticipantModel named = bob->Participant();
    named.Name = "<b>Bob</b>";
    // The limit is raised so that the ten characters of the marked-up name reach the text uncut;
    // otherwise just "<b>..." could be checked.
    bob->_maxAvatarNameChars = 20;
    bob->Initialize(named, 10, view->_placementMedalIcons, 3, std::nullopt);
    StepFor(100ms);
    EXPECT_EQ(bob->_playerName->GetText(), "<b>Bob</b>");
    EXPECT_FALSE(bob->_playerName->RichText());
    // And so does the player's own nickname.
    EXPECT_EQ(panel->_playerName->GetText(), "Me");
    EXPECT_FALSE(panel->_playerName->RichText());
}

// The host must be asked once per panel, with a key of the form Avatar, letter, id. Ann's "f" and
// id 2 give "Avatar_f_2" and Dan gets "Avatar_M_5". Bea's path-like letter and Cid's empty one do
// not fit the form and become "Avatar_F_1".
TEST_F(RaceProgressViewsTest, AvatarsAreDressedByTheHostOnceWithCheckedKeys) {
    ContestProgressView* view = Leaderboard();
    ASSERT_NE(view, nullptr);
    general.nickname = "Myself";
    RaceModel& model = Race({{"Me", 4, 2, "m"},
                             {"Ann", 7, 1, "f"},
                             {"Bea", 4, 3, "../../x"},
                             {"Cid", 2, 4, ""},
                             {"Dan", 2, 5, "M"}});
    view->Initialize(model);
    StepFor(200ms);
    // The player's own avatar; the competitors' keys as the server makes
    // them, any other as the default avatar.
    EXPECT_EQ(general.calls, (std::vector<std::string>{"player", "Avatar_f_2", "Avatar_F_1",
                                                       "Avatar_F_1", "Avatar_M_5"}));
    // The host's "Myself" is shown, not the "Me" of the race answer, and it is shortened like any
    // other name.
    EXPECT_EQ(view->_contestPanelsViews[0]->_playerName->GetText(), "Mys...");
    // Opening again initialises again: the avatar is replaced, not added.
    view->Initialize(model);
    StepFor(200ms);
    for (const auto& panel : view->_contestPanelsViews) {
        EXPECT_EQ(panel->_flatAvatarContainer->ChildCount(), 1);
        // The panel's own pointer must follow the replacement and name the one child that is left,
        // not the avatar it replaced.
        EXPECT_EQ(panel->Avatar(), &panel->_flatAvatarContainer->GetChild(0)->GameObject());
    }
}

// The host answers the request for the container with null. The panels must then stay without
// avatar and name, and the host must not be asked to dress anything.
TEST_F(RaceProgressViewsTest, WithoutAContentContainerThereIsNoAvatarAndNoName) {
    content.present = false;
    ContestProgressView* view = Leaderboard();
    ASSERT_NE(view, nullptr);
    ExpectErrors({"Unable to get RaceContentContainer"});
    view->Initialize(Race(kFive));
    StepFor(200ms);
    for (const auto& panel : view->_contestPanelsViews) {
        EXPECT_EQ(panel->_flatAvatarContainer->ChildCount(), 0);
        EXPECT_EQ(panel->_playerName->GetText(), "");
    }
    EXPECT_TRUE(general.calls.empty());
}

// Destroys the view 0.2 s into the joining, before the player's join at 0.3 s, so the task still
// has work waiting for an object that is gone.
TEST_F(RaceProgressViewsTest, AViewDestroyedWhileJoiningIsNeverTouchedAgain) {
    ContestProgressView* view = Leaderboard();
    ASSERT_NE(view, nullptr);
    view->Initialize(Race(kFive));
    StepFor(100ms);
    auto joining = view->AnimateAllParticipantsJoining(false);
    StepFor(200ms);
    engine::Destroy(&view->GameObject());
    // Cleared after the view is destroyed, so an impact found later can come only from a join that
    // went on without its view. The 3 s that follow are the time the joining test allows for five
    // joins.
    haptics.impacts.clear();
    StepFor(3s);
    EXPECT_TRUE(haptics.impacts.empty());
}

// --- what a player sees -------------------------------------------------------

TEST_F(RaceProgressViewsTest, SnapshotsOfTheLeaderboardAndTheLanes) {
    // May be null. The animations are still awaited and checked then, and just the pictures are
    // left out.
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    const std::vector<Racer> racers = {
        {"Me", 6, 2}, {"Annabel", 9, 1}, {"Bea", 5, 3}, {"Cid", 3, 4}, {"Dan", 1, 5}};
    // The stored state equals the current race, so the leaderboard picture shows the order it
    // opened with.
    Seen(6, 2, {{6, 2}, {9, 1}, {5, 3}, {3, 4}, {1, 5}});
    ContestProgressView* board = Leaderboard();
    ASSERT_NE(board, nullptr);
    board->Initialize(Race(racers));
    ASSERT_TRUE(AwaitView(board->AnimateAllParticipantsProgress(false, false)));
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "race-leaderboard.png"));
    // Both views hang under the same canvas, so the leaderboard is hidden to keep it out of the
    // lanes' picture.
    board->GameObject().SetActive(false);

    // Replaces the state stored above. Now the player runs from 2 to 6 and changes places with
    // Bea, so the lanes have both a run and a medal change to play.
    Seen(2, 3, {{2, 3}, {5, 1}, {3, 2}, {1, 4}, {0, 5}});
    RaceProgressView* lanes = Lanes();
    ASSERT_NE(lanes, nullptr);
    lanes->Initialize(Race(racers));
    ASSERT_TRUE(AwaitView(lanes->AnimateAllParticipantsProgress(false, false)));
    ASSERT_TRUE(AwaitView(
        lanes->AnimatePlacementMedalsChange(true, controller->GetLastViewedRaceState(RACE_ID))));
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "race-lanes.png"));
}

}  // namespace race_progress_tests
