// The Gondel end-game phases one at a time over the shipped end-game
// screen: the interstitial advert under its experiment (over the platform
// ad manager and the device's SDK), the last panel and its continue wait,
// the win call, the leaderboard and trail with the experience carried into
// the user, and the immediate declaration.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "GondelEndGamePhasesFixture.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "gondel/flow/endgame/GondelEndGameInterstitialsPhase.h"
#include "gondel/flow/endgame/GondelEndGameKelmoPhase.h"
#include "gondel/flow/endgame/GondelEndGameMetaWIthUIPhasePhase.h"
#include "gondel/flow/endgame/GondelEndGameUpdateElementsPhase.h"
#include "gondel/flow/endgame/GondelImmediateLastEndGamePhase.h"
#include "gondel/rules/players/GondelPlayer.h"
#include "platform/analytics/QuarloPellixAdManager.h"

namespace {

using namespace std::chrono_literals;
using R = EndGameResultType;
using Names = std::vector<std::string>;

// The advert's road: experiment 4's value (none: unassigned), the banner at
// "IA1", whether an ad manager exists, the wall time the advert holds the
// player, and a return past the session time-out during the advert or
// before the start.
struct InterstitialCase {
    // The name becomes the test's suffix in the instantiation below, so it must be unique there
    // and hold letters, digits or underscores.
    const char* name;
    std::optional<std::string> experiment;
    // Copied to the phase. It does not settle the outcome alone: both time-out cases set it and
    // still expect no move to the lobby.
    bool goToLobby;
    bool banner;
    bool adManager;
    // Used in the cases that show an advert; the others leave it at 0ms.
    std::chrono::milliseconds advertTime;
    bool timeoutDuringAdvert;
    bool timeoutBefore;
    // The expected "IA1:" events in the order they are sent; empty when the phase must stay
    // silent.
    Names events;
    bool lobby;
    // Whether the device must hold one open advert two frames after the start. It is false without
    // an ad manager even though the banner is there.
    bool advertShown;
};

class InterstitialsPhaseTest : public GondelEndGamePhasesFixture,
                               public ::testing::WithParamInterface<InterstitialCase> {};

// Sets the world up from the case, starts the phase, keeps the advert open while the wall clock
// moves, closes it and then compares events, lobby moves and log lines. Game time stands still
// throughout, so the length of the advert comes from the wall clock alone.
TEST_P(InterstitialsPhaseTest, TheExperimentTheBannerAndTheAdvertsTimeDecideTheEvents) {
    const InterstitialCase& c = GetParam();
    // Going to the lobby loads the shipped "Lobby" scene, whose lobby
    // components this test program does not register.
    if (c.lobby)
        ExpectErrors({"is not registered; skipped"});
    // Left empty for an unassigned experiment, which makes the login's "ab" an empty array.
    std::vector<std::pair<int, std::string>> experiments;
    if (c.experiment)
        experiments.emplace_back(GondelEndGameInterstitialsPhase::AB_TESTING_ID, *c.experiment);
    // An ASSERT inside a helper leaves just that helper. The wrapper makes a failed login end the
    // test here too.
    ASSERT_NO_FATAL_FAILURE(LogInWith(experiments));
    if (c.banner)
        AddBanner(GondelEndGameInterstitialsPhase::INTERSTITIAL_ZONE_LOCATION);
    // Holding keeps the advert open until the release further down, which gives the test a span in
    // which to move the clock or raise the time-out.
    if (c.adManager) {
        device.SetInterstitial(true, true);
        device.HoldInterstitials(true);
        ASSERT_TRUE(QO::C().HoldAds(std::make_shared<QuarloPellixAdManager>()));
    }
    GondelEndGamePresenter& screen = Load(R::Win);
    // Counts the requests to leave for the lobby. The subscription sits in a local so that it
    // lasts until the count is checked.
    int lobby = 0;
    auto leaving = EndGamePresenter::OnGoToLobbyClicked().AddScoped([&] { ++lobby; });
    auto& phase = MakePhase<GondelEndGameInterstitialsPhase>();
    // The experiment value that stands for showing adverts in this test: "1" matches it, while
    // "2", "-1" and "x" do not and lead to no event.
    phase._abTestingId = 1;
    phase._shouldGoToLobby = c.goToLobby;
    phase.SetTimeout(c.timeoutBefore);

    // The task is kept rather than awaited, because the phase has to stop in the middle while the
    // advert is open.
    engine::Task<void> started = StartOn(phase, &screen);
    StillFrames(2);
    if (c.advertShown) {
        ASSERT_EQ(device.HeldInterstitialCount(), 1);
        // The clock moves before the release, so the advert has lasted exactly this long when it
        // closes. 5100 ms gives Ad_played and 5000 ms gives Ad_not_played, so the limit of five
        // seconds is itself not enough.
        AdvanceWallClock(c.advertTime);
        // Raised while the advert is open. That case lasts 6000 ms, past the limit, and asks for
        // the lobby, yet it expects neither a played event nor the move.
        if (c.timeoutDuringAdvert)
            phase.SetTimeout(true);
        device.ReleaseInterstitials(false);
    } else {
        EXPECT_EQ(device.HeldInterstitialCount(), 0);
    }
    // Three frames without game time must be enough to finish, so a wait measured in game time
    // would show up here as a failure.
    StillFrames(3);
    ASSERT_TRUE(started.Completed());

    // The whole list is compared, so an extra event, a lost one or a changed order fails.
    EXPECT_EQ(EventsStartingWith("IA1:"), c.events);
    for (const AnalyticsEvent& event : events) {
        if (event.Name.rfind("IA1:", 0) == 0) {
            // The list must hold this one channel and no other; the step fixture's own recorder
            // listens on different channels and writes to the same vector.
            EXPECT_EQ(event.Channels, Names{"Interstitial"}) << event.Name;
        }
    }
    EXPECT_EQ(lobby, c.lobby ? 1 : 0);
    // Two events mean that the phase got as far as judging the advert. The line says False in the
    // 5100 ms case too, although the event there is Ad_played.
    EXPECT_EQ(Logs().CountContaining("did interstitial run? = False"),
              c.events.size() == 2 ? 1u : 0u);
    // The line is due even without an experiment value, so it is written before the value decides
    // anything. A time-out set before the start suppresses it.
    EXPECT_EQ(Logs().CountContaining("Start - Should try run interstitials by AB TESTING"),
              c.timeoutBefore ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Adverts, InterstitialsPhaseTest,
    ::testing::Values(
        InterstitialCase{
            "NoExperiment", std::nullopt, true, true, true, 0ms, false, false, {}, true, false},
        InterstitialCase{"NotANumber", "x", false, true, true, 0ms, false, false, {}, false, false},
        InterstitialCase{"Negative", "-1", true, true, true, 0ms, false, false, {}, true, false},
        InterstitialCase{
            "AnotherValue", "2", false, true, true, 0ms, false, false, {}, false, false},
        InterstitialCase{"MoreThanFiveSeconds",
                         "1",
                         true,
                         true,
                         true,
                         5100ms,
                         false,
                         false,
                         {"IA1:Endgame:Has_banner", "IA1:Endgame:Ad_played"},
                         true,
                         true},
        InterstitialCase{"ExactlyFiveSeconds",
                         "1",
                         false,
                         true,
                         true,
                         5000ms,
                         false,
                         false,
                         {"IA1:Endgame:Has_banner", "IA1:Endgame:Ad_not_played"},
                         false,
                         true},
        InterstitialCase{"NoBanner", "1", true, false, true, 0ms, false, false,
                         Names{"IA1:Endgame:No_banner"}, true, false},
        InterstitialCase{"TimeOutDuringTheAdvert", "1", true, true, true, 6000ms, true, false,
                         Names{"IA1:Endgame:Has_banner"}, false, true},
        InterstitialCase{
            "TimeOutBeforeTheStart", "1", true, true, true, 0ms, false, true, {}, false, false},
        InterstitialCase{"NoAdManager",
                         "1",
                         false,
                         true,
                         false,
                         0ms,
                         false,
                         false,
                         {"IA1:Endgame:Has_banner", "IA1:Endgame:Ad_not_played"},
                         false,
                         false}),
    [](const ::testing::TestParamInfo<InterstitialCase>& info) {
        return std::string(info.param.name);
    });

class MetaWithUIPhaseTest : public GondelEndGamePhasesFixture {};

// A level-up skips the event and the wait; a continue pressed before the
// wait lets the phase end right after the event; otherwise it waits.
TEST_F(MetaWithUIPhaseTest, TheLastPanelWaitsForContinueUnlessTheLevelUpDidIt) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // `waits` tells whether the phase must still be running when the limit is up, and `imsEvents`
    // how many new event lines the start must add to the log.
    struct Case {
        const char* name;
        bool levelUp;
        bool pressedEarlier;
        bool waits;
        std::size_t imsEvents;
    };
    for (const Case c :
         {Case{"level-up", true, false, false, 0}, Case{"pressed earlier", false, true, false, 1},
          Case{"waits", false, false, true, 1}}) {
        SCOPED_TRACE(c.name);
        SetEndGame(WinFrame());
        // The flag puts "lDa" into the end-match data; it is what tells the level-up case from the
        // other two.
        SetEndMatch(c.levelUp);
        GondelEndGamePresenter& screen = Load(R::Win);
        // Pressed before the phase even exists, so the press has to be remembered until the phase
        // starts.
        if (c.pressedEarlier)
            screen.ContinueButtonClicked();
        auto& phase = MakePhase<GondelEndGameMetaWIthUIPhasePhase>();
        // The log runs on over the three cases, so each one counts from its own starting point.
        const std::size_t triggered = Logs().CountContaining("Unknown IMS event: 2");
        engine::Task<void> started = StartOn(phase, &screen);
        // Finish tells whether the task ended within the limit, and the result must be the
        // opposite of `waits`. For "waits" it is false against true and the check holds; for
        // "level-up" it is true against false.
        EXPECT_TRUE(Finish(started, 10) != c.waits);
        // The source is there in the level-up case as well, which ends without a press.
        EXPECT_TRUE(phase._continueButtonCompletionSource.has_value());
        EXPECT_EQ(Logs().CountContaining("Unknown IMS event: 2") - triggered, c.imsEvents);
        if (c.waits) {
            // The press must release a phase that is already waiting, the reverse order of the
            // "pressed earlier" case.
            screen.ContinueButtonClicked();
            EXPECT_TRUE(Finish(started, 1));
        }
        // The screen goes and a frame passes before the next case loads its own.
        engine::Destroy(&screen.GameObject());
        Step();
    }
}

// The phase must end by itself with one logged error when its presenter is of another class. The
// missing completion source shows that it stopped before preparing the wait for continue.
TEST_F(MetaWithUIPhaseTest, AnotherPresenterClassLogsItsError) {
    ExpectErrors({"_endGamePresenter is not GondelEndGamePresenter"});
    class PlainPresenter : public EndGamePresenter {
    public:
        // Both tasks are complete from the start, so the presenter itself cannot hold the phase
        // up.
        engine::Task<void> ShowEndGameDeclaration() override { return engine::CompletedTask(); }
        engine::Task<void> ShowLastPanel(IGameDataProvider*) override {
            return engine::CompletedTask();
        }

    protected:
        void InitModel() override {}
    };
    auto& plain = engine::GameObject::Create("Plain")->AddComponent<PlainPresenter>();
    auto& phase = MakePhase<GondelEndGameMetaWIthUIPhasePhase>();
    engine::Task<void> started = StartOn(phase, &plain);
    EXPECT_TRUE(Finish(started, 1));
    EXPECT_FALSE(phase._continueButtonCompletionSource.has_value());
    EXPECT_EQ(Logs().CountContaining("_endGamePresenter is not GondelEndGamePresenter"), 1u);
}

// Two Gondel seats (without their views) at positions 0 and 1, or a seat
// of another kind, behind a director that records the hiding of the seats.
class KelmoSeats : public IPlayerDirector {
public:
    // The index is the position. The pointers are not owned: the test creates the seat objects and
    // destroys them.
    std::vector<IPlayer*> seats;
    // One entry for each call, so {false} means hidden once and never shown again.
    std::vector<bool> shown;
    engine::Task<void> SetupPlayers(IGameDataProvider*) override { co_return; }
    engine::Task<void> ResetPlayersEndRound() override { co_return; }
    void ReceiveTableObject(const Card&, IPlayer*) override {}
    // A position outside the list gives null instead of reading past the end.
    IPlayer* GetPlayerByPosition(int32_t position) override {
        return position >= 0 && position < static_cast<int32_t>(seats.size()) ? seats[position]
                                                                              : nullptr;
    }
    IPlayer* GetClientPlayer() override { return seats.size() > 1 ? seats[1] : nullptr; }
    int32_t GetNumberOfPlayers() override { return static_cast<int32_t>(seats.size()); }
    void DestroyPlayers() override {}
    void TogglePlayerStats(bool) override {}
    void ShowPlayersObject(bool show) override { shown.push_back(show); }
};

TEST_F(MetaWithUIPhaseTest, TheWinCallShowsTheKelmoStateAndHidesTheSeatsAfterIt) {
    ASSERT_NO_FATAL_FAILURE(LogIn());
    struct Case {
        const char* name;
        std::string winners;
        bool gondelSeats;
        bool shows;
    };
    for (const Case& c : {Case{"win", "1", true, true}, Case{"no winners", "", true, false},
                          Case{"not Gondel seats", "1", false, false}}) {
        SCOPED_TRACE(c.name);
        // The record points at this director and the phase at the record. Both are locals of the
        // loop body, so the phase is destroyed and a frame stepped before the body ends.
        KelmoSeats director;
        std::vector<engine::GameObject*> made;
        // EndGameSeat objects keep their default position 0 here; the director finds them by
        // index, not by asking them.
        for (int position = 0; position < 2; ++position) {
            engine::GameObject* object = engine::GameObject::Create("Seat");
            made.push_back(object);
            if (c.gondelSeats)
                director.seats.push_back(&object->AddComponent<GondelPlayer>());
            else
                director.seats.push_back(&object->AddComponent<EndGameSeat>());
        }
        // A record of its own, since the fixture's record is tied to the fixture's two seats.
        GameDataProvider match(&director, nullptr, awards, nullptr);
        match.SetEndGameData(reader.Read(WinFrame()));
        // The frame names seat 1 as winner in all three cases; the "no winners" case then replaces
        // that with empty data.
        if (c.winners.empty())
            match.EndGameData()->GameWinners = EndGameWinnersData();
        GondelEndGamePresenter& screen = Load(R::Win);
        // MakePhase would initialise the phase with the fixture's record, so the phase is built by
        // hand.
        auto& phase = engine::GameObject::Create("Kelmo")->AddComponent<GondelEndGameKelmoPhase>();
        phase.InitPhase(std::any(static_cast<IGameDataProvider*>(&match)));
        engine::Task<void> started = StartOn(phase, &screen);
        ASSERT_TRUE(Finish(started, 10));
        EXPECT_EQ(director.shown, c.shows ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_EQ(button->calls, c.shows ? Names{"Init"} : Names{});
        engine::Destroy(&screen.GameObject());
        engine::Destroy(&phase.GameObject());
        for (engine::GameObject* object : made)
            engine::Destroy(object);
        Step();
    }
}

// The trail and the experience carried into the user: XP in level 90 of
// 100 and the match's experience.
struct TrailCase {
    const char* name;
    int64_t xpInLevel;
    int64_t total;
    // The match's experience, put into the payout before the phase starts.
    int32_t obtained;
    // Changes when the sum stays below the level's total: 90 + 5 gives 95. When the sum reaches
    // the total the old value stays, as with 90 + 10.
    int64_t userXpAfter;
    // What is left in the payout for the level-up: 90 + 25 - 100 = 15.
    int32_t expAfter;
    bool moves;
};

class UpdateElementsPhaseTest : public GondelEndGamePhasesFixture,
                                public ::testing::WithParamInterface<TrailCase> {};

TEST_P(UpdateElementsPhaseTest, TheTrailMovesAndTheLeftoverStaysForTheLevelUp) {
    const TrailCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(LogIn());
    // The level's total comes before the XP in the level. Both are 64-bit integers, so swapping
    // them would compile.
    User().SetLevel(1, c.total, c.xpInLevel, false);
    SetEndGame(WinFrame());
    // Replaces the experience of 20 that the frame carries.
    record->EndGameData()->SpecificPhasePayoutData.Exp = c.obtained;
    record->EndGameData()->SpecificPhasePayoutData.Coins = 100;
    GondelEndGamePresenter& screen = Load(R::Win);
    auto& phase = MakePhase<GondelEndGameUpdateElementsPhase>();
    ASSERT_TRUE(Finish(StartOn(phase, &screen), 10));
    EXPECT_EQ(User().GetXPInLevel(), c.userXpAfter);
    EXPECT_EQ(record->EndGameData()->SpecificPhasePayoutData.Exp, c.expAfter);
    EXPECT_EQ(trailSteps.empty(), !c.moves);
}

// Kept in 64 bits so that kBig + 10 does not overflow; the 32-bit fields cast it back.
constexpr int64_t kBig = std::numeric_limits<int32_t>::max();

// The last row leaves 2147483647 + 2147483647 - 1 = 4294967293, which does not fit the payout's
// 32-bit field; the row expects the largest 32-bit value instead of a wrapped one.
INSTANTIATE_TEST_SUITE_P(
    Experience, UpdateElementsPhaseTest,
    ::testing::Values(TrailCase{"FiveWithinTheLevel", 90, 100, 5, 95, 0, true},
                      TrailCase{"TenToTheEnd", 90, 100, 10, 90, 0, true},
                      TrailCase{"TwentyFivePastTheEnd", 90, 100, 25, 90, 15, true},
                      TrailCase{"NoExperience", 90, 100, 0, 90, 0, false},
                      TrailCase{"NearTwoToTheThirtyOne", kBig - 5, kBig, 10, kBig - 5, 5, true},
                      TrailCase{"LargeWithinTheLevel", kBig - 20, kBig + 10, 20, kBig, 0, true},
                      TrailCase{"LeftoverBeyond32Bits", kBig, 1, static_cast<int32_t>(kBig), kBig,
                                static_cast<int32_t>(kBig), true}),
    [](const ::testing::TestParamInfo<TrailCase>& info) { return std::string(info.param.name); });

class ImmediateLastPhaseTest : public GondelEndGamePhasesFixture {};

// After a loss the rewarded-video list is empty; after a win it is the
// payout's video goods with the awarded tokens, unmultiplied even at a
// table of multiplier 3; the video button goes with the skipped animations.
TEST_F(ImmediateLastPhaseTest, TheDeclarationComesAtOnceWithTheMatchsGoods) {
    // The login comes first because the tokens are stored under the user's id.
    ASSERT_NO_FATAL_FAILURE(LogIn());
    StoreTokens();
    SelectTable(3);
    struct Case {
        const char* winners;
        R result;
        const char* credited;
    };
    for (const Case& c : {Case{"0", R::Lose, ""}, Case{"1", R::Win, "C100 MissionToken2"}}) {
        SCOPED_TRACE(c.credited);
        // Emptied for each case, so the single credit asserted below belongs to this one.
        credits.clear();
        SetEndGame(WinFrame("N", 4, 9, c.winners));
        // No step runs here to work out the result, so it is written into the record by hand.
        record->EndGameData()->PlayerEndGameResultType = c.result;
        // The step leaves the experience out of the video list.
        record->EndGameData()->PayoutDataFromServer().GoodsListForRv.ClearGoodsOfType("X");
        GondelEndGamePresenter& screen = Load(c.result);
        auto& phase = MakePhase<GondelImmediateLastEndGamePhase>();
        ASSERT_TRUE(Finish(StartOn(phase, &screen), 10));
        ASSERT_EQ(credits.size(), 1u);
        // Both cases carry the same 100 coins and the same stored tokens; the loss must still
        // credit an empty list.
        EXPECT_EQ(credits[0].goods, c.credited);
        EXPECT_EQ(Codes(awards->AwardedGoodsList()), "MissionToken2") << "the stored list stays";
        engine::Destroy(&screen.GameObject());
        engine::Destroy(&phase.GameObject());
        Step();
    }
}

}  // namespace
