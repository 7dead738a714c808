// The race popup built from the content host's race popup bundle (the
// leaderboard form), opened through the race controller and its view
// manager against the race server, with the last-seen states of the
// key-value store and the game time on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "race/QuarloRaceController.h"
#include "race/model/RaceContentContainer.h"
#include "race/model/RaceMetaParams.h"
#include "race/model/RacePlanModel.h"
#include "race/views/RacePopupView.h"
#include "race/views/RaceRewardViews.h"
#include "race/views/RegisterRaceViewTypes.h"
#include "support/GoodsJson.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/ImsGameAdapterStub.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeRaceServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace race_popup_tests {

using namespace std::chrono_literals;
using Json = engine::Json;

// The manual clock starts here in every test, and race ends are given as offsets from it, in
// seconds.
constexpr int64_t NOW = 1'800'000'000;
constexpr int RACE_ID = FakeRaceServer::DEFAULT_RACE_ID;

// Swallows comms errors, so a refused claim raises no error popup here and shows only in the log.
class QuietComms : public ICommsGameAdapter {
public:
    void OnCommsError(const std::string&) override {}
    void OnCommsError(const std::string&, ResponseStatus) override {}
};

// The path is a plain member because it is known only once the fake server has its address; until
// SetUp fills it in, it is nullopt.
class CdnGeneralAdapter : public NullGeneralAdapter {
public:
    std::optional<std::string> GetCdnBasePath() override { return cdn; }
    std::optional<std::string> cdn;
};

// Records what is played. Both overloads write the same "play <name>" form, so a count does not
// depend on whether the caller passed a clip or a name; a null clip is logged as "?".
class Sounds : public ISoundsGameAdapter {
public:
    void PlayAudioClip(std::shared_ptr<engine::AudioClip> clip, bool) override {
        calls.push_back("play " + (clip ? clip->Name() : std::string("?")));
    }
    void PlayAudioClip(const std::string& name, bool) override { calls.push_back("play " + name); }
    void StopAudioClip(std::shared_ptr<engine::AudioClip>) override {}
    void StopAudioClip(const std::string&) override {}
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    std::vector<std::string> calls;
};

// The race's content container with an empty avatar.
class ContentAdapter : public IContentContainerGameAdapter {
public:
    using IContentContainerGameAdapter::GetContentContainer;
    // Answers before it returns, so callers get the container within the same call and no frame
    // has to pass.
    void GetContentContainer(const QuarloContentContainerKind&,
                             ContentContainerFetched callback) override {
        if (!callback)
            return;
        auto container = std::make_shared<RaceContentContainer>();
        container->ParticipantAvatar = std::make_shared<engine::Template>(
            "TestAvatar", [] { return engine::GameObject::CreateDetached("TestAvatar", true); });
        callback(container);
    }
};

// Keeps the event id and the delete flag in one string, so "45 keep" means id 45 with deleteAfter
// false.
class Ims : public ImsGameAdapterStub {
public:
    void TriggerIMSEvent(const std::string& id, bool deleteAfter) override {
        events.push_back(id + (deleteAfter ? " delete" : " keep"));
    }
    std::vector<std::string> events;
};

// Stands in for the overlay around a popup's content. Close only writes to the log and destroys
// nothing, so a test has to destroy the view itself. The name is copied at construction because
// the content may be gone by the time it is wanted.
class Popup : public IQuarloPopupRef {
public:
    Popup(engine::GameObject* content, std::vector<std::string>* log)
        : m_content(content), m_name(content->Name()), m_log(log) {}
    void Close() override { m_log->push_back("Close " + m_name); }
    void AddContent(engine::GameObject*) override {}
    engine::GameObject* Content() const override { return m_content; }
    engine::GameObject* RootObject() const override { return m_content; }

private:
    engine::GameObject* m_content;
    std::string m_name;
    std::vector<std::string>* m_log;
};

// The balance is the progress in points, the position the placement counted from 1.
struct Racer {
    int balance;
    int position;
};

// A progress answer: the player first; three rewards unless told.
Json Progress(const std::string& status, std::vector<Racer> racers, int64_t endSec,
              int rewards = 3) {
    Json answer = FakeRaceServer::DefaultProgress();
    answer["raceClientStateMark"] = status;
    answer["raceEndDateSec"] = endSec;
    Json participants = Json::array();
    // Four names, so a test may pass at most four racers.
    const char* names[] = {"Player", "Rival One", "Rival Two", "Rival Three"};
    for (size_t i = 0; i < racers.size(); ++i)
        participants.push_back(FakeRaceServer::Participant(names[i], static_cast<int>(i) + 1, "m",
                                                           racers[i].balance, racers[i].position));
    answer["raceCompetitorsDataParam"] = participants;
    // Prizes fall with the place: three rewards give 300, 200 and 100 coins. Each prize is itself
    // a list of goods, hence the inner array.
    Json prizes = Json::array();
    for (int i = 0; i < rewards; ++i)
        prizes.push_back(Json::array({goods_json::Coins(100 * (rewards - i))}));
    answer["racePrizes"] = prizes;
    // The order matters, since the model takes the paths by position: lobby button, join popup,
    // race popup.
    answer["bundleAssets"] = Json::array(
        {"race/lobby_button.tar.gz", "race/join_popup.tar.gz", "race/race_popup.tar.gz"});
    return answer;
}

class RacePopupViewTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        Clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(NOW)));
        // The widget and view types must be known to the engine before a bundle is built into
        // objects, or the popup's components could not be created by type.
        RegisterWidgetTypes(engine::Types::Global());
        RegisterRaceViewTypes(engine::Types::Global());
        peer.ServeFolder("/cdn", engine::ProgramFolder() / "peer" / "cdn");
        general.cdn = peer.BaseUrl() + "/cdn";
        ui = MakeUi();
        popups.makeOverlay = [this](engine::GameObject* content) -> IQuarloPopupRef* {
            // On a canvas, so that the popup can be seen in snapshots.
            content->Transform().SetParent(&ui.canvasObject->Transform(), engine::KeepWorld::No);
            // Held by unique_ptr, so the raw pointer handed out stays valid when the vector grows
            // with later popups.
            shown.push_back(std::make_unique<Popup>(content, &log));
            log.push_back("Show " + content->Name());
            return shown.back().get();
        };
        // The controller is a single shared instance, so each test sets it up anew with its own
        // fakes; otherwise it would keep pointers to the adapters of a finished test.
        QuarloRaceController::Initialize(&general, &content, &sounds, &goods, &haptics, &popups,
                                         &comms, peer.BaseUrl(), &ims);
        controller = QuarloRaceController::Instance();
    }

    // Loads the race as the server answers it.
    void Load(const Json& progress) {
        // The answer has to be set before the requests go out, and the plan fetched before the
        // progress, because the progress is filled into the plan's model.
        race.SetAnswer(FakeRaceServer::GET_PROGRESS, progress);
        Await(controller->GetRacePlan());
        Await(controller->GetPlanProgress());
    }

    // Usable only after Load, which brings in the plan at index 0.
    RaceModel& Model() { return controller->GetPlanByIndex(0)->RaceModel(); }

    // Opens the loaded race's popup and lets its opening animation end.
    RacePopupView* Open() {
        // The number of overlays tells whether this call opened one; without the check, a refused
        // opening would return the previous popup's view.
        const size_t before = shown.size();
        Await(controller->OpenFeaturePopup(Model(),
                                           QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers));
        if (shown.size() == before)
            return nullptr;
        auto* view = shown.back()->Content()->GetComponentInChildren<RacePopupView>();
        // Eight seconds of game time in 50 ms frames, enough for the longest opening a test waits
        // for. The clock moves along, so countdown checks must allow for it.
        StepFor(8s, 50ms);
        return view;
    }

    // Destroys the open popup the way closing its overlay does.
    void Destroy(RacePopupView* view) {
        // The step after it gives the engine a frame to finish the destruction, so that the caller
        // reads the store only after the view has written its last state.
        engine::Destroy(&view->GameObject());
        Step();
    }

    // Plays the part of an earlier viewing. The popup compares this state with the model when it
    // opens, and that decides what it animates, so call it before Open.
    void Store(int progress, int placement, RaceStatus status,
               std::vector<RaceParticipantMetaParams> seen) {
        controller->SaveLastVisibleRaceState(RACE_ID, progress, placement, status, seen);
    }
    RaceMetaParams Stored() { return controller->GetLastViewedRaceState(RACE_ID); }

    // Looks at the parents too: a view that is switched on under an inactive parent counts as not
    // shown.
    static bool Active(engine::Component* view) { return view->GameObject().ActiveInHierarchy(); }
    static engine::Button* ButtonOf(RacePopupView& view, const char* path) {
        return view.Transform().FindDeepChild(path)->GameObject().GetComponent<engine::Button>();
    }

    UiRoot ui;
    CdnGeneralAdapter general;
    ContentAdapter content;
    Sounds sounds;
    RecordingHapticsAdapter haptics;
    RecordingGoodsAdapter goods;
    RecordingPopupAdapter popups;
    QuietComms comms;
    Ims ims;
    // Adds the race commands to the base fixture's server, which as a base class member exists
    // before this one.
    FakeRaceServer race{server};
    QuarloRaceController* controller = nullptr;
    // Never emptied during a test; the last entry is the popup opened most recently.
    std::vector<std::unique_ptr<Popup>> shown;
    std::vector<std::string> log;
};

TEST_F(RacePopupViewTest, AFirstOpeningJoinsOnlyAndStoresWhatItShowed) {
    Load(Progress("I", {{3, 2}, {5, 1}, {1, 3}}, NOW + 86'400));
    RacePopupView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_missionText->GetText(), "Reach 10 points");
    // Only the start is compared, since the opening has used up some seconds: a day less 8 s is
    // 23:59:52.
    EXPECT_EQ(view->_timerText->GetText().rfind("23:59:5", 0), 0u) << view->_timerText->GetText();
    // Player progress 3 and placement 2 first, then one pair for each participant in the server's
    // order, the player included.
    const RaceMetaParams expected{3, 2, RaceStatus::InProgress, {{3, 2}, {5, 1}, {1, 3}}};
    EXPECT_EQ(Stored(), expected);
    EXPECT_FALSE(Active(view->_raceLostView.Get()));
    EXPECT_EQ(sounds.Count("play PlayerWin"), 0);
    Destroy(view);

    // The next opening has nothing to move and stores the same.
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Stored(), expected);
    EXPECT_FALSE(Active(view->_raceLostView.Get()));
}

TEST_F(RacePopupViewTest, ARaceFirstOpenedAfterItsEndShowsTheEndOnlyAtTheNextOpening) {
    Load(Progress("C", {{10, 1}, {5, 2}, {1, 3}}, NOW - 10));
    RacePopupView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(sounds.Count("play PlayerWin"), 0);
    // This stored status is what makes the second opening go straight to the completed screen.
    EXPECT_EQ(Stored().LastRaceStatus, RaceStatus::Completed);
    Destroy(view);
    view = Open();
    ASSERT_NE(view, nullptr);
    // At once: the completed row, no transition.
    EXPECT_EQ(sounds.Count("play PlayerWin"), 0);
    EXPECT_FALSE(Active(view->_raceLostView.Get()));
    // Container 0 belongs to first place, which is the player's own, so it stays open for the
    // claim.
    EXPECT_FALSE(view->_placementRewardsView->_rewardContainers[0]->IsClaimed());
}

// A race the server completed after the popup stored it running: the
// progress, the competitors' rewards, then the win transition or the lose
// screen, by the controller's rules.
TEST_F(RacePopupViewTest, ACompletedRaceAfterAStoredRunningOneEndsByTheRules) {
    // May be null where no such renderer is available; then only the snapshot is left out and the
    // rules are still checked.
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1280, 720);
    struct Case {
        const char* name;
        std::vector<Racer> racers;
        int64_t endSec;
        int rewards;
        bool win;
    };
    // Placement against the number of rewards decides, not the points. Second place with 8 of 10
    // points wins because there are three rewards; third place loses because there are two.
    const std::vector<Case> cases = {
        {"first at the threshold", {{10, 1}, {5, 2}, {1, 3}}, NOW - 10, 3, true},
        // The device's clock is behind the server's end: still the win.
        {"second with the clock behind", {{8, 2}, {10, 1}, {1, 3}}, NOW + 1000, 3, true},
        {"third of two rewards", {{1, 3}, {10, 1}, {10, 2}}, NOW - 10, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sounds.calls.clear();
        // Each case starts from a race last seen running; the step from a stored InProgress to a
        // model that is Completed is what sets off the ending.
        Store(1, 2, RaceStatus::InProgress, {{1, 2}, {1, 1}, {1, 3}});
        Load(Progress("C", c.racers, c.endSec, c.rewards));
        RacePopupView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(sounds.Count("play PlayerWin"), c.win ? 1 : 0);
        EXPECT_EQ(Active(view->_raceLostView.Get()), !c.win);
        if (c.win) {
            EXPECT_EQ(Stored().LastRaceStatus, RaceStatus::Completed);
            Destroy(view);
            // The completed screen at once, no second transition.
            view = Open();
            ASSERT_NE(view, nullptr);
            // Still one in total: the sounds were not cleared between the two openings, so a
            // second transition would give 2.
            EXPECT_EQ(sounds.Count("play PlayerWin"), 1);
            EXPECT_FALSE(Active(view->_raceLostView.Get()));
        } else {
            // The lose screen also gives up the race in the model itself, and the same status is
            // stored, so the ended race is not shown as current again.
            EXPECT_EQ(Model().RaceStatus, RaceStatus::PendingOrUnassigned);
            EXPECT_EQ(Stored().LastRaceStatus, RaceStatus::PendingOrUnassigned);
            EXPECT_EQ(view->_raceLostView->_loseText->GetText(), "You finished 3rd");
            if (renderer != nullptr)
                EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                               "race-lost-view.png"));
        }
        Destroy(view);
    }
}

TEST_F(RacePopupViewTest, AtTheThresholdWhileRunningThereIsNoTransition) {
    Store(1, 2, RaceStatus::InProgress, {{1, 2}, {1, 1}, {1, 3}});
    // The same points as a winning case, but the server still says running. The transition waits
    // for the Completed status and not for the threshold.
    Load(Progress("I", {{10, 1}, {5, 2}, {1, 3}}, NOW + 86'400));
    RacePopupView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(sounds.Count("play PlayerWin"), 0);
    EXPECT_EQ(Stored().PlayerLastVisibleProgress, 10);
}

TEST_F(RacePopupViewTest, TheCountdownTextAndItsEnd) {
    Load(Progress("I", {{3, 2}, {5, 1}, {1, 3}}, NOW + 86'400));
    RacePopupView* view = Open();
    ASSERT_NE(view, nullptr);
    // Up to and including 48 hours the text is a clock; above that it turns to days and hours.
    // Exactly 72 hours drops the zero hours, and below one hour the hour part goes.
    EXPECT_EQ(view->GetTimerText(48h), "48:00:00");
    EXPECT_EQ(view->GetTimerText(48h + 5h), "2d 5h");
    EXPECT_EQ(view->GetTimerText(72h), "3d");
    EXPECT_EQ(view->GetTimerText(59min + 59s), "59:59");
    Destroy(view);

    // At the end of a race the server no longer runs: "ENDED", no refresh.
    Store(3, 2, RaceStatus::Completed, {{3, 2}, {5, 1}, {1, 3}});
    Load(Progress("C", {{3, 2}, {5, 1}, {1, 3}}, NOW - 1));
    // Counted after Load, which asks for the progress itself, so that only requests made by the
    // popup can change the number.
    const size_t asked = race.Received(FakeRaceServer::GET_PROGRESS).size();
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_timerText->GetText(), "ENDED");
    EXPECT_EQ(race.Received(FakeRaceServer::GET_PROGRESS).size(), asked);
    Destroy(view);

    // At the end of a running race: one refresh at the server.
    Load(Progress("I", {{3, 2}, {5, 1}, {1, 3}}, NOW + 2));
    const size_t before = race.Received(FakeRaceServer::GET_PROGRESS).size();
    view = Open();
    ASSERT_NE(view, nullptr);
    // The request travels over a real connection, so the test waits for it to arrive. The extra
    // second after it gives a repeated refresh time to show, so the count below means one and no
    // more.
    ASSERT_TRUE(
        PumpUntil([&] { return race.Received(FakeRaceServer::GET_PROGRESS).size() > before; }, 5s));
    StepFor(1s);
    EXPECT_EQ(view->_timerText->GetText(), "ENDED");
    EXPECT_EQ(race.Received(FakeRaceServer::GET_PROGRESS).size(), before + 1);
}

TEST_F(RacePopupViewTest, SkippingOrDestroyingTheTransitionStoresTheState) {
    for (bool skip : {true, false}) {
        SCOPED_TRACE(skip ? "skip" : "destroy");
        Store(1, 2, RaceStatus::InProgress, {{1, 2}, {1, 1}, {1, 3}});
        Load(Progress("C", {{10, 1}, {5, 2}, {1, 3}}, NOW - 10));
        // Opened by hand because Open would step 8 s and run past the end of the transition.
        Await(controller->OpenFeaturePopup(Model(),
                                           QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers));
        ASSERT_FALSE(shown.empty());
        auto* view = shown.back()->Content()->GetComponentInChildren<RacePopupView>();
        ASSERT_NE(view, nullptr);
        // Well into the 2 s transition.
        StepFor(1200ms, 50ms);
        // The sound shows that the transition has begun, while the store still holds the old
        // status: the new one is written only when the transition ends, is skipped or is cut off.
        ASSERT_EQ(sounds.Count("play PlayerWin"), 1);
        ASSERT_EQ(Stored().LastRaceStatus, RaceStatus::InProgress);
        if (skip) {
            view->SkipTransitionAnimation();
            StepFor(200ms, 50ms);
            EXPECT_EQ(Stored().LastRaceStatus, RaceStatus::Completed);
        }
        Destroy(view);
        // In the destroy pass nothing has stored the result so far, so the write must come from
        // the view's destruction. Otherwise a popup closed early would replay its ending at the
        // next opening.
        EXPECT_EQ(Stored().LastRaceStatus, RaceStatus::Completed);
        sounds.calls.clear();
    }
}

TEST_F(RacePopupViewTest, AClaimResetsTheStateShowsTheClaimViewAndReportsAWin) {
    struct Case {
        const char* name;
        std::vector<Racer> racers;
        bool claimable;
        std::vector<std::string> events;
    };
    // Two things are needed for the event: the claim goes through and the player has won. With 3
    // points the goods are still claimed but no event is sent, and a refused claim sends none even
    // at 10 points.
    const std::vector<Case> cases = {
        {"won", {{10, 1}, {5, 2}, {1, 3}}, true, {"45 keep"}},
        {"not won", {{3, 2}, {10, 1}, {1, 3}}, true, {}},
        {"refused", {{10, 1}, {5, 2}, {1, 3}}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ims.events.clear();
        // Seen running, so that the opening runs to its end.
        Store(10, 1, RaceStatus::InProgress, {{10, 1}, {5, 2}, {1, 3}});
        Load(Progress("I", c.racers, NOW + 86'400));
        if (c.claimable)
            race.SetClaimable(Json::array({goods_json::Coins(300)}));
        RacePopupView* view = Open();
        ASSERT_NE(view, nullptr);
        // Taken after the opening, which stores a state of its own; a refused claim must leave
        // exactly this one behind.
        const RaceMetaParams before = Stored();
        // The count grows from case to case, so the wait below looks for one request more than
        // before the click.
        const size_t collects = race.Received(FakeRaceServer::COLLECT).size();
        ButtonOf(*view, "ClaimButton")->Click();
        ASSERT_TRUE(PumpForGameTime(
            [&] { return race.Received(FakeRaceServer::COLLECT).size() > collects; }, 20s));
        // The claim's animation starts when the answer is in: a loaded
        // machine may answer after many frames.
        if (c.claimable)
            ASSERT_TRUE(PumpForGameTime([&] { return Stored().IsEmpty(); }, 20s));
        StepFor(3s, 50ms);
        EXPECT_EQ(ims.events, c.events);
        EXPECT_EQ(Active(view->_rewardsClaimView.Get()), c.claimable);
        if (c.claimable) {
            // Reset to the empty state (then stored again as the popup goes).
            EXPECT_TRUE(Stored().IsEmpty());
        } else {
            EXPECT_EQ(Stored(), before);
        }
        Destroy(view);
    }
    // The logged error of the refused case is expected; the other cases should add none.
    ExpectErrors({"no race to collect"});
}

TEST_F(RacePopupViewTest, TheRewardsRowAsLastSeenAndAtTheEnd) {
    // Two competitors were past the threshold when last seen, the player third.
    Store(3, 3, RaceStatus::InProgress, {{3, 3}, {10, 1}, {10, 2}});
    Load(Progress("I", {{3, 3}, {10, 1}, {10, 2}}, NOW + 86'400));
    RacePopupView* view = Open();
    ASSERT_NE(view, nullptr);
    auto& row = *view->_placementRewardsView;
    // The first two places are gone to the competitors who already have 10 points; only the third,
    // the player's, is still to be had.
    EXPECT_TRUE(row._rewardContainers[0]->IsClaimed());
    EXPECT_TRUE(row._rewardContainers[1]->IsClaimed());
    EXPECT_FALSE(row._rewardContainers[2]->IsClaimed());

    // The player second with one winner ahead, at the end.
    Load(Progress("C", {{8, 2}, {10, 1}, {1, 3}}, NOW - 10));
    // Called directly on the open popup, after Load has put the completed race into the same
    // model. The one competitor ahead takes the first reward, and the player's second stays open.
    row.SetViewForCompletedStatus(Model());
    EXPECT_TRUE(row._rewardContainers[0]->IsClaimed());
    EXPECT_FALSE(row._rewardContainers[1]->IsClaimed());
    EXPECT_FALSE(row._rewardContainers[2]->IsClaimed());
    // A claimed container hides its goods instead of only marking them.
    EXPECT_FALSE(row._rewardContainers[0]->_rewardsContainer->GameObject().ActiveSelf());

    // A placement below 1 addresses no container and no chest.
    sounds.calls.clear();
    Await(row.AnimateClaimRewardsAtPlacement(0, true));
    EXPECT_EQ(sounds.calls, std::vector<std::string>{});
    // The placement counts from 1 and picks both the sound and the container: 3 plays "Chest3" and
    // claims the container at index 2.
    Await(row.AnimateClaimRewardsAtPlacement(3, true));
    EXPECT_EQ(sounds.calls, std::vector<std::string>{"play Chest3"});
    EXPECT_TRUE(row._rewardContainers[2]->IsClaimed());
    Destroy(view);

    // More rewards than containers: a warning, the rest left out.
    Load(Progress("I", {{3, 3}, {10, 1}, {10, 2}}, NOW + 86'400, 4));
    view = Open();
    ASSERT_NE(view, nullptr);
    // The fourth reward has no container to go to; the popup must still open, with the first three
    // shown.
    EXPECT_TRUE(Logged("Race has 4 placement rewards but only 3 reward containers"));
}

TEST(RaceResultViews, FormatPlace) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
        {13, "13th"}, {20, "20th"}, {21, "21th"}, {22, "22th"}, {23, "23th"}};
    for (const auto& [place, text] : cases)
        EXPECT_EQ(RaceLostView::FormatPlace(place), text) << place;
}

// The value is put in only where the text holds a plain {0} and no other slot. Anything else comes
// back unchanged with a warning, so a bad text in a bundle shows up as it is and does not stop the
// popup.
TEST_F(RacePopupViewTest, ABundleTextWithoutASingleSlotIsKept) {
    EXPECT_EQ(FormatRaceText("Reach {0} points", "10", "mission text"), "Reach 10 points");
    EXPECT_EQ(FormatRaceText("Reach the goal", "10", "mission text"), "Reach the goal");
    EXPECT_EQ(FormatRaceText("Reach {0:D2}", "10", "mission text"), "Reach {0:D2}");
    EXPECT_EQ(FormatRaceText("{1} {0}", "10", "mission text"), "{1} {0}");
    // Three of the four texts above give a warning; the one that was filled does not.
    EXPECT_EQ(LinesWith("has no single {0} slot").size(), 3u);
}

TEST_F(RacePopupViewTest, TheLoseViewJoinsWhileThePlanTakesEntriesAndTheClaimViewReopens) {
    for (bool joinable : {true, false}) {
        SCOPED_TRACE(joinable ? "joinable" : "past the last entry");
        // The plan's last entry time alone separates the two passes: an hour ahead, or 5 s gone.
        // The race's own end has no part in it.
        race.SetAnswer(FakeRaceServer::GET_PLANS,
                       {{"plns", Json::array({{{"racePlanId", FakeRaceServer::DEFAULT_PLAN_ID},
                                               {"lastEntryDateSec", NOW + (joinable ? 3600 : -5)},
                                               {"raceEndDateSec", NOW + 86'400}}})}});
        // Seen as completed before, yet the lose screen still appears: unlike a win, a lost race
        // is shown again, here as third place with two rewards.
        Store(1, 3, RaceStatus::Completed, {{1, 3}, {10, 1}, {10, 2}});
        Load(Progress("C", {{1, 3}, {10, 1}, {10, 2}}, NOW - 10, 2));
        RacePopupView* view = Open();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(Active(view->_raceLostView.Get()));
        EXPECT_EQ(view->_raceLostView->_joinRaceButton->GameObject().ActiveSelf(), joinable);

        // The claim view's close reopens the race only when it can be joined.
        log.clear();
        RaceRewardsClaimView& claim = *view->_rewardsClaimView;
        claim.Initialize(QuarloGoodsList{}, 3, joinable, RACE_ID, Model());
        claim.ClosePopup();
        StepFor(2s, 50ms);
        const bool reopened = std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.rfind("Show ", 0) == 0;
        });
        EXPECT_EQ(reopened, joinable);
        // The old popup is asked to close in both passes, whether or not the race opens again. As
        // the fake overlay only logs this, the view is still there to destroy.
        EXPECT_NE(std::find(log.begin(), log.end(), "Close RacePopup"), log.end());
        Destroy(view);
    }
}

}  // namespace race_popup_tests
