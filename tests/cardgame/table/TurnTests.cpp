/*
 * Tests a turn without a round around it: the banner that opens each round, the handlers a turn
 * holds, and the pausing of the client's turn timer. The round number comes from the provider's
 * record and the starting player from the turn record, so a test sets the round before it shows a
 * banner. Pause requests are made through a static call and reach the turn by an event, so tests
 * that expect a request to go out start a turn first. Some answers come from a socket peer, others
 * are delivered directly as message text. The last test repeats the banner with objects loaded
 * from data files.
 */
#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/cards/DealCards.h"
#include "cardgame/messages/PauseGameTimerCommand.h"
#include "cardgame/messages/PlayerStatusCommand.h"
#include "cardgame/messages/ResumeGameTimerCommand.h"
#include "cardgame/messages/ReviveCommand.h"
#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/StartOfPlayFixture.h"
#include "cardgame/services/TimerService.h"
#include "cardgame/steps/StartGameStep.h"

namespace {

// Adds one turn with a banner template to the shared fixture. The turn is initialised but not
// started, so each test decides when its handlers are subscribed.
class TurnTest : public StartOfPlayFixture {
protected:
    void SetUp() override {
        StartOfPlayFixture::SetUp();
        // A fatal assertion in the base set-up leaves only that function. Without this check the
        // code below would go on with a provider that may not exist.
        if (HasFatalFailure())
            return;
        turn = &engine::GameObject::Create("Turn")->AddComponent<TestTurn>();
        turn->startRoundAsset = engine::AssetRef<engine::Template>(kBanner);
        turn->InitTurn(provider.get());
    }

    // The position picks the seat: 1 is the client and gives "YOU START", 0 is the opponent and
    // gives "OPPONENT START".
    static std::shared_ptr<StartTurnCommandDTO> TurnOf(int32_t position) {
        return std::make_shared<StartTurnCommandDTO>(777, 1, position, 0);
    }
    // std::any matches only the exact type it was given, so the pointer is cast to the interface
    // before it is wrapped. The any holds a bare pointer and does not keep the provider alive.
    std::any Record() { return std::any(static_cast<IGameDataProvider*>(provider.get())); }
    // Replaces only the round's record. The turn still remembers that its first turn is over until
    // ResetTurn is called.
    void NewRound(int32_t number) {
        provider->SetRoundData(std::make_shared<StartRoundCommandDTO>(777, number, 0));
    }
    // Counts every clip played so far in the test, so the figure rises from 1 to 2 with a second
    // banner rather than starting again.
    std::size_t RoundSounds() const {
        std::size_t n = 0;
        for (const auto& clip : audio->PlayedClips())
            n += clip == "RoundStartSoundEffect" ? 1 : 0;
        return n;
    }

    // The client's turn timer running on its seat.
    const TimerModel* ClientTimer() {
        auto* seat = dynamic_cast<Player*>(Client());
        // Looked up by id on each call, so a check sees the timer's present state; the result is
        // null when no such timer is found.
        return timers->FindTimer(seat->Presenter()->TimerId());
    }
    // The timer is looked up after one frame. The assertion ends only this helper, not the test
    // that calls it.
    void StartClientTimer() {
        dynamic_cast<Player*>(Client())->Presenter()->PlayerTurnStart(true, 20, 300, 20);
        StepFrames(1);
        ASSERT_NE(ClientTimer(), nullptr);
    }

    TestTurn* turn = nullptr;
};

TEST_F(TurnTest, TheBannerShowsOnTheFirstTurnOfEachRoundForItsDelay) {
    NewRound(3);
    engine::Task<void> shown = turn->ShowBanner(Record(), TurnOf(0));
    StepFrames(1);
    engine::GameObject* banner = turn->RoundNumberObject();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->Transform().Parent(),
              &cameras->GetCanvas(RenderModeType::Default)->Transform());
    EXPECT_EQ(BannerText(banner, "Round"), "ROUND 3");
    EXPECT_EQ(BannerText(banner, "Lead"), "OPPONENT START");
    // The first turn is used up as soon as the banner is showing, not when it closes.
    EXPECT_FALSE(turn->IsFirstTurn());

    // One frame plus 1,850 ms stays under the 1,900 ms delay; the further 100 ms below passes it,
    // and one more frame lets the task finish.
    StepFor(engine::Milliseconds(1850));
    EXPECT_EQ(RoundSounds(), 1u);
    EXPECT_EQ(Running("Delay 1900"), std::vector<TaskType>{TaskType::Delay});
    EXPECT_NE(turn->RoundNumberObject(), nullptr) << "still up before 1,900 ms";
    StepFor(engine::Milliseconds(100));
    StepFrames(1);
    EXPECT_TRUE(shown.Completed());
    EXPECT_EQ(turn->RoundNumberObject(), nullptr);

    // The second turn of the round shows nothing.
    engine::Task<void> second = turn->ShowBanner(Record(), TurnOf(1));
    StepFrames(2);
    EXPECT_TRUE(second.Completed());
    EXPECT_EQ(turn->RoundNumberObject(), nullptr);
    EXPECT_EQ(RoundSounds(), 1u);

    // The next round shows it again, started by the client this time.
    turn->ResetTurn();
    NewRound(4);
    // The 4 in the text comes from the provider's new record, while position 1 in the turn record
    // chooses the line about who starts.
    engine::Task<void> next = turn->ShowBanner(Record(), TurnOf(1));
    StepFrames(1);
    EXPECT_EQ(BannerText(turn->RoundNumberObject(), "Round"), "ROUND 4");
    EXPECT_EQ(BannerText(turn->RoundNumberObject(), "Lead"), "YOU START");
    Finish(next);
    EXPECT_EQ(RoundSounds(), 2u);
}

TEST_F(TurnTest, ABannerWithoutItsViewStaysUntilTheRoundOrTheTurnEnds) {
    // The two calls that have to remove a banner which no timed view will close.
    const std::vector<std::pair<const char*, std::function<void(Turn&)>>> ends = {
        {"SetEndRound", [](Turn& t) { t.SetEndRound(); }},
        {"DestroyTurn", [](Turn& t) { t.DestroyTurn(); }},
    };
    turn->startRoundAsset = engine::AssetRef<engine::Template>(kPlainBanner);
    NewRound(1);
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        // The previous pass used up the first turn, and without a reset no banner would appear in
        // this one.
        turn->ResetTurn();
        const std::size_t lines = CountLines("roundNumberView does not contain StartRoundView");
        engine::Task<void> shown = turn->ShowBanner(Record(), TurnOf(1));
        StepFrames(2);
        // Without the view there is no delay to wait for, so the task ends within two frames and
        // leaves the object standing.
        EXPECT_TRUE(shown.Completed());
        EXPECT_EQ(CountLines("roundNumberView does not contain StartRoundView"), lines + 1);
        // Well past the usual 1.9 seconds, so a banner still present here is not waiting for a
        // timer.
        StepFor(engine::Seconds(3));
        engine::GameObject* banner = turn->RoundNumberObject();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(BannerText(banner, "Round"), "") << "nothing fills it";
        end(*turn);
        StepFrames(1);
        EXPECT_EQ(turn->RoundNumberObject(), nullptr);
    }
    // The sound belongs to the view, so a banner without one stays silent in both passes.
    EXPECT_EQ(RoundSounds(), 0u);
}

TEST_F(TurnTest, TheBannerViewIgnoresAnotherContextAndItsTypedSlots) {
    auto& view = engine::GameObject::Create("View")->AddComponent<StartRoundView>();
    auto& round = engine::GameObject::Create("Round")->AddComponent<engine::Text>();
    auto& lead = engine::GameObject::Create("Lead")->AddComponent<engine::Text>();
    round.SetText("before");
    lead.SetText("before");
    view.roundText = engine::Ref<engine::Text>(&round);
    view.leadText = engine::Ref<engine::Text>(&lead);
    NewRound(3);
    // An empty context, a number and a text: none holds the provider, so InitView must return
    // without touching the texts or playing the sound.
    for (const std::any& context : {std::any(), std::any(42), std::any(std::string("record"))}) {
        view.InitView(context, TurnOf(0));
        StepFrames(3);
    }
    EXPECT_EQ(round.GetText(), "before");
    EXPECT_EQ(lead.GetText(), "before");
    EXPECT_EQ(RoundSounds(), 0u);
    // These two throw even for a valid record; the view is filled through InitView, which also
    // takes the turn record.
    EXPECT_THROW(view.InitializeView(Record()), std::logic_error);
    EXPECT_THROW(view.UpdateView(Record()), std::logic_error);

    // The record as its own class reads the same as through its interface.
    view.InitView(std::any(provider.get()), TurnOf(0));
    EXPECT_EQ(round.GetText(), "ROUND 3");
    EXPECT_EQ(lead.GetText(), "OPPONENT START");
}

TEST_F(TurnTest, EachHandlerIsHeldOnceAcrossTurnsDestroysAndReconnects) {
    // A handler list and a way to count it. The function reads the list at the time of the call,
    // so one table serves before and after each change.
    struct Hold {
        const char* name;
        std::function<std::size_t()> count;
    };
    const std::vector<Hold> holds = {
        {"status", [] { return PlayerStatusCommand::PlayerStatusReceivedFromServer().Count(); }},
        {"pause", [] { return PauseGameTimerCommand::OnPauseGameTimerCommandArrived().Count(); }},
        {"resume",
         [] { return ResumeGameTimerCommand::OnResumeGameTimerCommandArrived().Count(); }},
        {"revive", [] { return ReviveCommand::ReviveReceivedFromServer().Count(); }},
        {"quit", [] { return InitNavBarGameStep::QuitRequested().Count(); }},
        {"pause request", [] { return Turn::onPlayerTurnPauseRequested().Count(); }},
    };
    // The counts follow the order of the table above: status, pause, resume, revive, quit, pause
    // request.
    auto counts = [&] {
        std::vector<std::size_t> n;
        for (const Hold& hold : holds)
            n.push_back(hold.count());
        return n;
    };
    using V = std::vector<std::size_t>;
    // Starting three times must leave one handler on each event; plain subscribing at every start
    // would leave three.
    for (int i = 0; i < 3; ++i)
        Finish(turn->StartTurn(TurnOf(1)));
    EXPECT_EQ(counts(), (V{1, 1, 1, 1, 1, 1}));
    turn->DestroyTurn();
    EXPECT_EQ(counts(), (V{0, 1, 1, 1, 0, 0})) << "pause, resume and revive stay";
    // After the destroy, reconnecting has to restore status, quit and pause request without
    // doubling the three that stayed, and doing it twice must change nothing more.
    for (int i = 0; i < 2; ++i)
        Finish(turn->Reconnect(nullptr));
    EXPECT_EQ(counts(), (V{1, 1, 1, 1, 1, 1}));

    // The quit confirmation ends the turn.
    turn->Play(Client());
    // Goes through the event rather than calling the turn, so it works only because reconnecting
    // has subscribed the quit handler again.
    InitNavBarGameStep::QuitRequested().Invoke();
    EXPECT_EQ(turn->CurrentPlayingPlayer(), nullptr);
    EXPECT_FALSE(Turn::IsPlaying());
    EXPECT_GE(CountLines("IsPlaying False 1"), 1u);
}

TEST_F(TurnTest, ThePauseOfTheClientsTurnGoesOverTheWireAndWaitsForItsConfirmation) {
    StartClientTimer();
    turn->Play(Client());
    // Started three times so that a doubled handler would show up as more than one "GD" on the
    // wire.
    for (int i = 0; i < 3; ++i)
        Finish(turn->StartTurn(TurnOf(1)));

    engine::Task<void> paused = Turn::TogglePlayerTurnPause(true, 1);
    // The request alone pauses nothing. The task stays open until the server's answer arrives, and
    // the timer is paused by then.
    EXPECT_FALSE(paused.Completed());
    ASSERT_TRUE(PumpUntil([&] { return paused.Completed(); }, std::chrono::seconds(5)));
    EXPECT_EQ(Received("GD"), std::vector<std::string>{"GD{1}"});
    EXPECT_TRUE(ClientTimer()->Paused);

    // The number given by the caller travels in the message: 4 here becomes "GE{4}", as 1 became
    // "GD{1}" above.
    engine::Task<void> resumed = Turn::TogglePlayerTurnPause(false, 4);
    ASSERT_TRUE(PumpUntil([&] { return resumed.Completed(); }, std::chrono::seconds(5)));
    EXPECT_EQ(Received("GE"), std::vector<std::string>{"GE{4}"});
    EXPECT_FALSE(ClientTimer()->Paused);
    // Gives a late second request the chance to arrive before the count is checked again.
    FlushClient();
    EXPECT_EQ(Received("GE").size(), 1u) << "one resume, one request";
}

TEST_F(TurnTest, APauseThatSendsNothingCompletesAtOnce) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // Three states in which the client has no running turn to pause, so there is no answer to wait
    // for and the task must be complete on return.
    const Case cases[] = {
        {"the opponent's turn", [&] { turn->Play(Opponent()); }},
        {"nobody playing", [&] { turn->Play(nullptr); }},
        {"a turn that ended",
         [&] {
             turn->Play(Client());
             turn->DestroyTurn();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        engine::Task<void> paused = Turn::TogglePlayerTurnPause(true, 1);
        EXPECT_TRUE(paused.Completed());
        // Brings back the handlers that a destroyed turn gave up, so a case does not pass its
        // state on to what follows.
        Finish(turn->Reconnect(nullptr));
    }
    FlushClient();
    EXPECT_TRUE(Received("GD").empty());
}

TEST_F(TurnTest, ARefusedPauseChangesNothingAndLaterRequestsOrTheEndFreeTheWaiter) {
    // The command's own line for a status it refuses.
    ExpectErrors({"Corrupt command Arrived"});
    // The peer answers with status 3, which the command refuses, whereas "GD{0,777}" in a later
    // test is accepted. It is set before the request so that the first answer is already the
    // refusal.
    AnswerPauseTimer(socketPeer, 3);
    StartClientTimer();
    turn->Play(Client());
    Finish(turn->StartTurn(TurnOf(1)));

    engine::Task<void> first = Turn::TogglePlayerTurnPause(true, 1);
    FlushClient();
    EXPECT_EQ(Received("GD").size(), 1u);
    StepFrames(3);
    EXPECT_FALSE(first.Completed()) << "a refusal confirms nothing";
    EXPECT_FALSE(ClientTimer()->Paused);

    // Only one waiter is kept. A new request completes the earlier task at once, before any frame,
    // so its caller is not left hanging.
    engine::Task<void> second = Turn::TogglePlayerTurnPause(true, 2);
    EXPECT_TRUE(first.Completed()) << "the replaced waiter is freed";
    EXPECT_FALSE(second.Completed());
    // Ending the turn frees the last waiter too, since an answer arriving later would find no turn
    // to confirm.
    turn->DestroyTurn();
    EXPECT_TRUE(second.Completed()) << "no confirmation reaches an ended turn";
    FlushClient();
    EXPECT_FALSE(ClientTimer()->Paused);
}

TEST_F(TurnTest, AConfirmationWithNobodyPlayingWaitsThreeSecondsForASeat) {
    struct Case {
        const char* name;
        engine::Duration seatAfter;
        bool paused;
    };
    // The cases lie on either side of the three-second limit: a seat after 2 s is still paused,
    // one after 3.2 s comes too late and its timer keeps running.
    const Case cases[] = {{"a seat after 2 s", engine::Seconds(2), true},
                          {"a seat after 3.2 s", engine::Milliseconds(3200), false}};
    Finish(turn->StartTurn(TurnOf(1)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartClientTimer();
        // Cleared after the timer has started, so there is a timer to pause but no player through
        // whom to reach it.
        turn->Play(nullptr);
        Deliver("GD{0,777}");
        // Both the inner wait and the task around it must be running, which shows that the
        // confirmation is held and not dropped at once.
        EXPECT_EQ(Running("WaitUntil(_currentPlayingPlayer != null)"),
                  std::vector<TaskType>{TaskType::Core});
        EXPECT_EQ(Running("OnPauseResumeCommandArrivedTask"),
                  std::vector<TaskType>{TaskType::Core});
        StepFor(c.seatAfter);
        turn->Play(Client());
        StepFrames(2);
        EXPECT_EQ(ClientTimer()->Paused, c.paused);
        // Ends this timer so that the next case begins with a fresh, unpaused one.
        dynamic_cast<Player*>(Client())->Presenter()->PlayerTurnEnded();
        StepFrames(2);
    }
}

}  // namespace

namespace {

// Reuses the turn built in code; the test below gives it the banner named by the authored turn.
class AuthoredTurnTest : public TurnTest {};

// The banner, the turn, the start-game step and the deal authored as data
// files (tests/fixtures/cardgame): every field they name is read.
TEST_F(AuthoredTurnTest, TheBannerAndTheTurnAuthoredAsDataWork) {
    const std::size_t warnings = Logs().Count(engine::LogType::Warning);
    engine::Assets::AddCatalogFile(std::filesystem::path(GONDEL_SOURCE_DIR) / "tests" / "fixtures" /
                                   "cardgame" / "catalog.json");
    engine::Task<std::shared_ptr<engine::Template>> loaded =
        KeyedAssetsUtils::LoadKeyedAssetReference(std::string("CardgameFixture/Turn"));
    // The result is read only after the load has finished, and the assertion keeps a failed load
    // from being instantiated.
    Finish(loaded);
    ASSERT_TRUE(loaded.Result());
    engine::GameObject* object = loaded.Result()->Instantiate(nullptr);
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->GetComponent<Turn>(), nullptr);
    EXPECT_EQ(object->GetComponent<Turn>()->startRoundAsset.Key(), "CardgameFixture/RoundBanner");
    ASSERT_NE(object->GetComponent<StartGameStep>(), nullptr);
    ASSERT_NE(object->GetComponent<DealCards>(), nullptr);
    EXPECT_EQ(object->GetComponent<DealCards>()->_cardAsset.Key(), "CardgameFixture/Card");

    // Only the key is carried over. The banner is shown by the fixture's turn, so the authored
    // data is checked with the same helpers as the templates built in code.
    turn->startRoundAsset =
        engine::AssetRef<engine::Template>(object->GetComponent<Turn>()->startRoundAsset.Key());
    NewRound(2);
    engine::Task<void> shown = turn->ShowBanner(Record(), TurnOf(1));
    StepFrames(2);
    EXPECT_EQ(BannerText(turn->RoundNumberObject(), "Round"), "ROUND 2");
    EXPECT_EQ(BannerText(turn->RoundNumberObject(), "Lead"), "YOU START");
    Finish(shown);
    EXPECT_EQ(turn->RoundNumberObject(), nullptr);
    // Covers the whole path, from reading the catalogue to closing the banner.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), warnings);
}

}  // namespace
