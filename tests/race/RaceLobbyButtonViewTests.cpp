/*
 * Checks the lobby button of a race: which panels it shows, how its bar and medal move from the
 * last seen state to the current one, and how its timers behave. MakeButton assembles the object
 * tree by hand, Load brings the controller's model up to date, and Show initializes a view on that
 * model and runs a frame. The button first draws the state stored for its race, if there is one;
 * PlayFeatureLobbyFlow then brings it to the model's state and stores that as seen. Time passes by
 * stepping, so fills, countdowns and refresh waits are checked against known durations.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "race/QuarloRaceController.h"
#include "race/model/RacePlanModel.h"
#include "race/views/RaceLobbyButtonView.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/fake_server/FakeRaceServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace race_button_tests {

using namespace std::chrono_literals;
using Json = engine::Json;

constexpr int64_t NOW = 1'800'000'000;
// Stored states are addressed by race id together with this context, so reads and writes here must
// both pass it.
constexpr const char* CONTEXT = RaceLobbyButtonView::META_PARAMS_LOBBY_BUTTON_CONTEXT;

class QuietComms : public ICommsGameAdapter {
public:
    void OnCommsError(const std::string&) override {}
    void OnCommsError(const std::string&, ResponseStatus) override {}
};

// A progress answer of race 101: the player first, then two rivals; three
// rewarded placements.
Json Progress(const std::string& status, int playerProgress, int playerPlace,
              int64_t end = NOW + 3600, int threshold = 60) {
    Json prizes = Json::array();
    for (int i = 0; i < 3; ++i)
        prizes.push_back(Json::array({{{"gTe", "C"}, {"id", 1}, {"quy", 100}}}));
    return {
        {"gameEventMark", FakeRaceServer::DEFAULT_RACE_ID},
        {"raceClientStateMark", status},
        {"raceEndDateSec", end},
        {"raceThreshold", threshold},
        {"raceCompetitorsDataParam",
         Json::array({FakeRaceServer::Participant("Player", 1, "m", playerProgress, playerPlace),
                      FakeRaceServer::Participant("Rival", 2, "f", 50, 1)})},
        {"racePrizes", prizes}};
}

// A button as its bundle lays it out, without an animator: the panels, the
// radial bar, the medal with three sprites and the timer.
struct ButtonObjects {
    // These pointers are not owned by the struct. Nothing may be read through them once the root
    // has been destroyed.
    engine::GameObject* root = nullptr;
    RaceLobbyButtonView* view = nullptr;
    engine::GameObject* join = nullptr;
    engine::GameObject* progress = nullptr;
    engine::GameObject* placement = nullptr;
    engine::GameObject* claim = nullptr;
    engine::GameObject* ended = nullptr;
    engine::GameObject* notification = nullptr;
    engine::Image* bar = nullptr;
    engine::Image* medal = nullptr;
    engine::Text* timer = nullptr;
    std::vector<std::shared_ptr<const engine::Sprite>> medals;

    // The active panels by name, in a fixed order.
    std::string Panels() const {
        // The order comes from the list below, not from when a panel was switched on, so a whole
        // layout can be compared as one string: placement, claim and notification active gives
        // "placement claim notification".
        std::string shown;
        for (auto* panel : {join, progress, placement, claim, ended, notification})
            if (panel->ActiveSelf())
                shown += (shown.empty() ? "" : " ") + panel->Name();
        return shown;
    }
};

ButtonObjects MakeButton() {
    ButtonObjects b;
    b.root = engine::GameObject::Create("RaceButton", nullptr, true);
    b.root->AddComponent<engine::Image>();
    b.root->AddComponent<engine::Button>();
    const auto panel = [&](const char* name) {
        engine::GameObject* child = engine::GameObject::Create(name, &b.root->Transform(), true);
        // Starts every panel hidden, so a panel found active later was switched on by the view.
        child->SetActive(false);
        return child;
    };
    b.join = panel("join");
    b.progress = panel("progress");
    b.placement = panel("placement");
    b.claim = panel("claim");
    b.ended = panel("ended");
    b.notification = panel("notification");
    b.bar = &engine::GameObject::Create("Bar", &b.progress->Transform(), true)
                 ->AddComponent<engine::Image>();
    b.medal = &engine::GameObject::Create("Medal", &b.placement->Transform(), true)
                   ->AddComponent<engine::Image>();
    b.timer = &engine::GameObject::Create("Timer", &b.root->Transform(), true)
                   ->AddComponent<engine::Text>();
    // The index is the placement minus one: place 3 shows medals[2]. The sprites share a path but
    // are separate objects, so comparing pointers tells them apart.
    for (int i = 0; i < 3; ++i)
        b.medals.push_back(std::make_shared<engine::Sprite>(std::filesystem::path("medal.png"),
                                                            engine::Vector2{0.5f, 0.5f},
                                                            std::array<float, 4>{}, 100.0f));
    RaceLobbyButtonView& view = b.root->AddComponent<RaceLobbyButtonView>();
    view._joinPanelContainer = b.join;
    view._progressPanelContainer = b.progress;
    view._placementPanelContainer = b.placement;
    view._claimPanelContainer = b.claim;
    view._endedPanelContainer = b.ended;
    view._notificationPanel = b.notification;
    view._radialProgressBar = b.bar;
    view._placementImage = b.medal;
    view._timerText = b.timer;
    view._placesSprites = b.medals;
    b.view = &view;
    return b;
}

class RaceLobbyButtonViewTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        Clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(NOW)));
        QuarloRaceController::Initialize(&general, nullptr, &sounds, &goods, &haptics, &popups,
                                         &comms, peer.BaseUrl(), nullptr);
        controller = QuarloRaceController::Instance();
        ASSERT_NE(controller, nullptr);
        SetPlan(NOW + 7200);
    }

    // Changes only what the server will answer. The controller learns of it at the next Load,
    // because Refresh does not fetch plans.
    void SetPlan(int64_t lastEntry) {
        race.SetAnswer(FakeRaceServer::GET_PLANS,
                       {{"plns", Json::array({{{"racePlanId", FakeRaceServer::DEFAULT_PLAN_ID},
                                               {"lastEntryDateSec", lastEntry},
                                               {"raceEndDateSec", NOW + 7200}}})}});
    }

    void Load(const Json& progress) {
        race.SetAnswer(FakeRaceServer::GET_PROGRESS, progress);
        Await(controller->GetRacePlan());
        Await(controller->GetPlanProgress());
    }
    // Updates the existing plan without fetching the plans again, so a button already shown can be
    // watched as it reacts to new progress.
    void Refresh(const Json& progress) {
        race.SetAnswer(FakeRaceServer::GET_PROGRESS, progress);
        Await(controller->GetPlanProgress());
    }

    RaceModel& Model() { return controller->GetPlanByIndex(0)->RaceModel(); }
    RaceMetaParams Stored() {
        return controller->GetLastViewedRaceState(FakeRaceServer::DEFAULT_RACE_ID, CONTEXT);
    }
    void Store(int progress, int placement, RaceStatus status) {
        controller->SaveLastVisibleRaceState(FakeRaceServer::DEFAULT_RACE_ID, progress, placement,
                                             status, {{progress, placement}, {50, 1}}, CONTEXT);
    }
    // The button shown and its first frame run.
    ButtonObjects Show() {
        ButtonObjects b = MakeButton();
        b.view->InitializeView(Model());
        Step();
        return b;
    }

    NullGeneralAdapter general;
    RecordingSoundsAdapter sounds;
    RecordingHapticsAdapter haptics;
    RecordingGoodsAdapter goods;
    RecordingPopupAdapter popups;
    QuietComms comms;
    FakeRaceServer race{server};
    QuarloRaceController* controller = nullptr;
};

TEST_F(RaceLobbyButtonViewTest, AStoredStateIsShownFirstAndTheFlowAnimatesToTheCurrentOne) {
    Load(Progress("I", 30, 2));
    // Has to precede Show, since the view picks its first picture while it is being initialized.
    // Progress 12 of 60 fills 0.2 of the bar and place 3 selects the third medal; the flow then
    // moves to 30 of 60, which is 0.5, and the second medal.
    Store(12, 3, RaceStatus::InProgress);
    ButtonObjects b = Show();
    // What the player saw last, drawn at once, and nothing stored.
    EXPECT_EQ(b.Panels(), "progress placement");
    EXPECT_FLOAT_EQ(b.bar->FillAmount(), 12.0f / 60.0f);
    EXPECT_EQ(b.medal->Sprite(), b.medals[2]);
    EXPECT_EQ(Stored().PlayerLastVisibleProgress, 12);

    auto flow = controller->PlayFeatureLobbyFlow();
    Await(flow);
    EXPECT_FLOAT_EQ(b.bar->FillAmount(), 0.5f);
    EXPECT_EQ(b.medal->Sprite(), b.medals[1]);
    const RaceMetaParams stored = Stored();
    EXPECT_EQ(stored.PlayerLastVisibleProgress, 30);
    EXPECT_EQ(stored.PlayerLastVisiblePlacement, 2);
    EXPECT_EQ(stored.LastRaceStatus, RaceStatus::InProgress);
    EXPECT_EQ(stored.LastSawParticipantsMetaParams,
              (std::vector<RaceParticipantMetaParams>{{30, 2}, {50, 1}}));
}

TEST_F(RaceLobbyButtonViewTest, WithoutAStoredStateTheCurrentOneIsShownAndTheFlowStoresIt) {
    Load(Progress("I", 30, 2));
    ButtonObjects b = Show();
    EXPECT_EQ(b.Panels(), "progress placement");
    EXPECT_TRUE(Stored().IsEmpty());
    // Taken before the flow so that the comparison afterwards shows that the flow works from the
    // loaded model and sends no progress request.
    const int gets = static_cast<int>(race.Received(FakeRaceServer::GET_PROGRESS).size());
    auto flow = controller->PlayFeatureLobbyFlow();
    Await(flow);
    EXPECT_EQ(Stored().PlayerLastVisibleProgress, 30);
    EXPECT_EQ(static_cast<int>(race.Received(FakeRaceServer::GET_PROGRESS).size()), gets);
}

TEST_F(RaceLobbyButtonViewTest, PanelsFollowTheShownStatus) {
    struct Row {
        const char* status;
        const char* panels;
    };
    const std::vector<Row> rows = {
        {"P", "join"},
        {"I", "progress placement"},
        {"C", "placement claim notification"},
        {"E", "ended notification"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        Load(Progress(row.status, 30, 2));
        ButtonObjects b = Show();
        EXPECT_EQ(b.Panels(), row.panels);
        // Removes the button and lets a frame pass, so the previous row's view does not take part
        // in the next one.
        engine::Destroy(b.root);
        Step();
    }
}

TEST_F(RaceLobbyButtonViewTest, AClaimResetThenARunningRaceSwitchesFromJoinToProgress) {
    Load(Progress("I", 30, 2));
    ButtonObjects b = Show();
    // Stores the reset state although the model is still in progress. The flow therefore starts
    // from the join state and has to change panels, not just move the bar.
    b.view->OnRaceClaimed();
    const RaceMetaParams reset = Stored();
    EXPECT_EQ(reset.PlayerLastVisibleProgress, -1);
    EXPECT_EQ(reset.PlayerLastVisiblePlacement, -1);
    EXPECT_EQ(reset.LastRaceStatus, RaceStatus::PendingOrUnassigned);
    EXPECT_TRUE(reset.LastSawParticipantsMetaParams.empty());

    auto flow = controller->PlayFeatureLobbyFlow();
    Await(flow);
    EXPECT_EQ(b.Panels(), "progress placement");
    EXPECT_EQ(Stored().LastRaceStatus, RaceStatus::InProgress);
}

TEST_F(RaceLobbyButtonViewTest, TheFillTakesItsShareOfASecondAtSpeed360) {
    Load(Progress("I", 0, 2));
    ButtonObjects b = Show();
    // Makes 0 the state already shown and stored. The refresh that follows then starts the fill by
    // itself, without another flow.
    auto flow = controller->PlayFeatureLobbyFlow();
    Await(flow);
    ASSERT_FLOAT_EQ(b.bar->FillAmount(), 0.0f);
    // 30 of 60: half the bar, in half a second.
    Refresh(Progress("I", 30, 2));
    // The first check falls halfway through the half second and the second at 550 ms, just past
    // its end, so neither depends on the exact frame in which the fill finishes.
    StepFor(250ms);
    EXPECT_GT(b.bar->FillAmount(), 0.0f);
    EXPECT_LT(b.bar->FillAmount(), 0.5f);
    StepFor(300ms);
    EXPECT_FLOAT_EQ(b.bar->FillAmount(), 0.5f);
}

TEST_F(RaceLobbyButtonViewTest, AThresholdOf0DrawsTheBarEmpty) {
    // Progress 30 over a threshold of 0 has no usable ratio, so the fill must come out as 0 rather
    // than as the result of a division by zero.
    Load(Progress("I", 30, 2, NOW + 3600, 0));
    ButtonObjects b = Show();
    StepFrames(3);
    EXPECT_FLOAT_EQ(b.bar->FillAmount(), 0.0f);
}

TEST_F(RaceLobbyButtonViewTest, APlacementWithoutAMedalHidesIt) {
    // With three sprites only places 1 to 3 have a medal: 4 lies past the last one and 0 before
    // the first.
    for (int placement : {4, 0}) {
        SCOPED_TRACE(placement);
        Load(Progress("I", 30, placement));
        ButtonObjects b = Show();
        EXPECT_FALSE(b.placement->ActiveSelf());
        EXPECT_TRUE(b.progress->ActiveSelf());
        engine::Destroy(b.root);
        Step();
    }
}

TEST_F(RaceLobbyButtonViewTest, ARaceWithoutParticipantsShowsItsPanelsWithoutProgress) {
    Json progress = Progress("I", 30, 2);
    // With an empty list there is no player to take progress or placement from, so the placement
    // panel stays hidden and the bar stays at 0.
    progress["raceCompetitorsDataParam"] = Json::array();
    Load(progress);
    ButtonObjects b = Show();
    StepFrames(3);
    EXPECT_EQ(b.Panels(), "progress");
    EXPECT_FLOAT_EQ(b.bar->FillAmount(), 0.0f);
}

TEST_F(RaceLobbyButtonViewTest, TheCountdownEndsAndRefreshesSpacedWhileTheServerLags) {
    Load(Progress("I", 30, 2, NOW + 3));
    ButtonObjects b = Show();
    // A second view on the same model: the counts below must rise by one, not two, when both
    // countdowns end.
    ButtonObjects second = Show();
    const auto gets = [&] {
        return static_cast<int>(race.Received(FakeRaceServer::GET_PROGRESS).size());
    };
    const int before = gets();
    EXPECT_EQ(b.timer->GetText(), "00:03");
    // The end: "ENDED" and one refresh for both buttons.
    ASSERT_TRUE(PumpUntil([&] { return gets() == before + 1; }, 5s));
    EXPECT_EQ(b.timer->GetText(), RaceLobbyButtonView::TIMER_ENDED_TEXT);
    // Then one after 5 s, 15 s and 60 s.
    for (int wait : {5, 15, 60}) {
        SCOPED_TRACE(wait);
        const int now = gets();
        // Stops half a second short of the wait and expects no request, then allows 2 s for
        // exactly one. For the 15 s wait, it must arrive between 14.5 s and 16.5 s.
        StepFor(std::chrono::seconds(wait) - 500ms);
        EXPECT_EQ(gets(), now) << "no refresh before the wait";
        ASSERT_TRUE(PumpUntil([&] { return gets() == now + 1; }, 2s));
    }
    // The refresh that brings Completed shows the claim panel and ends the runs.
    race.SetAnswer(FakeRaceServer::GET_PROGRESS, Progress("C", 60, 1, NOW + 3));
    const int now = gets();
    // The wait does not grow beyond 60 s, so 65 s is enough for the next refresh.
    ASSERT_TRUE(PumpUntil([&] { return gets() == now + 1; }, 65s));
    ASSERT_TRUE(PumpUntil([&] { return b.claim->ActiveSelf(); }, 5s));
    EXPECT_TRUE(second.claim->ActiveSelf());
    // Longer than the longest wait of 60 s, so an unchanged count shows that refreshing has
    // stopped for both buttons.
    StepFor(70s);
    EXPECT_EQ(gets(), now + 1);
}

TEST_F(RaceLobbyButtonViewTest, TheButtonHidesAtTheLastEntryTimeWhateverItsStatus) {
    SetPlan(NOW + 2);
    // The race is completed and its reward still waits to be claimed, yet the plan's last entry
    // time alone decides whether the button stays visible.
    Load(Progress("C", 60, 1));
    ButtonObjects b = Show();
    EXPECT_TRUE(b.root->ActiveSelf());
    StepFor(2100ms);
    EXPECT_FALSE(b.root->ActiveSelf());
}

TEST_F(RaceLobbyButtonViewTest, ALastEntryTime40DaysAwayKeepsTheButtonShown) {
    // 40 days are 3,456,000,000 ms, more than the 2,147,483,647 a signed 32-bit integer can hold.
    // A delay kept in such a type would wrap and could hide the button at once.
    SetPlan(NOW + 40LL * 24 * 3600);
    Load(Progress("I", 30, 2, NOW + 41LL * 24 * 3600));
    ButtonObjects b = Show();
    StepFor(3s, 1s);
    EXPECT_TRUE(b.root->ActiveSelf());
}

TEST_F(RaceLobbyButtonViewTest, AButtonDestroyedDuringItsFillOrCountdownIsLeftAlone) {
    Load(Progress("I", 0, 2, NOW + 2));
    ButtonObjects b = Show();
    auto first = controller->PlayFeatureLobbyFlow();
    Await(first);
    // Starts a fill of half a second. Destroying the button 100 ms later interrupts it, and the 3
    // s stepped afterwards also pass the end of the countdown at NOW + 2.
    Refresh(Progress("I", 30, 2, NOW + 2));
    StepFor(100ms);
    engine::Destroy(b.root);
    StepFor(3s);
    // Its flow task is gone: a flow ends at once and stores nothing more.
    const RaceMetaParams stored = Stored();
    auto flow = controller->PlayFeatureLobbyFlow();
    // Complete without a single step, because no button is left in the flow to wait for.
    EXPECT_TRUE(flow.Completed());
    EXPECT_EQ(Stored(), stored);
}

}  // namespace race_button_tests
