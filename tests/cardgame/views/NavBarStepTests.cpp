// The nav-bar step in a match: the bar built from its template under the
// table's default canvas, the resign flow through the platform adapter's
// popups manager and the real quit question, pressed with a finger, and the
// round and game messages and "G7" on the loopback game-server socket.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "NavBarFixture.h"
#include "cardgame/messages/MatchMessageGuard.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Destroy.h"
#include "engine/core/Find.h"
#include "engine/core/WorldScoped.h"
#include "platform/contract/IPopupGameAdapter.h"

namespace {

class NavBarStepTest : public NavBarFixture {
protected:
    void SetUp() override {
        NavBarFixture::SetUp();
        if (HasFatalFailure())
            return;
        marker = std::make_shared<sockettest::RecordingCommand>(QueueTypes::None, markerRuns);
        QuarloSocketServerCommandManager::Instance().RegisterCommand("ZZ", marker);
        quitSeen =
            InitNavBarGameStep::QuitRequested().AddScoped([this] { order.push_back("quit"); });
        InitNavBarGameStep::QuitMatchDataLog() = [this](IGameDataProvider* logged) {
            order.push_back("log");
            loggedRecords.push_back(logged);
        };
    }
    void TearDown() override {
        quitSeen = {};
        NavBarFixture::TearDown();
    }

    // Sends the frames and a None-queue marker, and steps until the marker
    // ran: every frame before it has been handled or queued.
    void DeliverAll(const std::vector<std::string>& frames) {
        const std::size_t before = markerRuns.size();
        for (const auto& frame : frames)
            ASSERT_TRUE(socketPeer.Send(frame));
        ASSERT_TRUE(socketPeer.Send("ZZ{}"));
        ASSERT_TRUE(
            PumpUntil([&] { return markerRuns.size() > before; }, std::chrono::seconds(10)));
    }
    static void ReleaseGameQueue() {
        QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game, "test");
    }
    void PressResign(const InitNavBarGameStep& step) {
        engine::GameObject* resign = InBar(step, "Resign");
        ASSERT_NE(resign, nullptr);
        finger.Click(*resign);
    }
    void Press(const std::string& child) {
        BaseQuestionPopupView* question = Question();
        ASSERT_NE(question, nullptr);
        engine::Transform* button = question->Transform().FindByPath(child);
        ASSERT_NE(button, nullptr);
        finger.Click(button->GameObject());
        Settle();
    }
    static engine::ClipPlayer& Clips(const InitNavBarGameStep& step) {
        return *step.NavBarObject()->GetComponent<engine::ClipPlayer>();
    }

    GameDataProvider record{nullptr, nullptr, nullptr, nullptr};
    std::vector<std::string> markerRuns;
    std::shared_ptr<sockettest::RecordingCommand> marker;
    std::vector<std::string> order;
    std::vector<IGameDataProvider*> loggedRecords;
    engine::ScopedSubscription quitSeen;
};

TEST_F(NavBarStepTest, DecliningKeepsPlayingAndAcceptingQuitsOnceThroughTheServer) {
    InitNavBarGameStep* step = StartStep(&record);
    ASSERT_NE(step, nullptr);
    ASSERT_NE(step->NavBarObject(), nullptr);
    EXPECT_EQ(step->NavBarObject()->Transform().Parent(), &ui.canvas->Transform());

    // Two presses before the question shows open one question.
    PressResign(*step);
    ASSERT_EQ(popups->ShownPopups(), 0) << "the question is still on its way";
    step->GetNavBarPresenter()->ResignButtonPressed();
    Settle();
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<BaseQuestionPopupView>().size(), 1u);
    EXPECT_EQ(ChildText(*Question(), "Title"), "Are you sure?");
    EXPECT_EQ(ChildText(*Question(), "Message"), "Quitting will result in a loss.");
    // The accepting button quits and loses the match: it says so.
    EXPECT_EQ(ChildText(*Question(), "AcceptLabel"), "Quit");
    EXPECT_EQ(ChildText(*Question(), "DeclineLabel"), "Play on!");

    Press("Decline");
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_EQ(sent, std::vector<std::string>{"Rec:Game:ResignButton"});
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(FlushClient());
    EXPECT_TRUE(Received("G7").empty());

    // The button is armed again. While the question is up, the table ends a
    // round (which locks the Game queue) and a second end of round waits.
    PressResign(*step);
    Settle();
    ASSERT_NE(Question(), nullptr);
    DeliverAll({kEndOfRound, kEndOfRound});
    EXPECT_EQ(endRounds, 1) << "the second waits behind the lock";

    const std::size_t warningsBefore = Logs().Count(engine::LogType::Warning);
    // The game's question walks its screens first: the press that finds no
    // screen left accepts.
    for (int press = 0; press < 4 && Question() != nullptr; ++press)
        Press("Accept");
    EXPECT_EQ(Question(), nullptr) << "accepted";
    EXPECT_EQ(order, (std::vector<std::string>{"log", "quit"}));
    EXPECT_EQ(loggedRecords, std::vector<IGameDataProvider*>{&record});
    ASSERT_TRUE(PumpUntil([&] { return !Received("G7").empty(); }, std::chrono::seconds(5)));
    EXPECT_EQ(Received("G7"), std::vector<std::string>{"G7"}) << "no parameters";
    // The server's answer leaves the leaving to the client, quietly.
    ASSERT_TRUE(
        PumpUntil([&] { return CountLines("code=G7, params=0") == 1; }, std::chrono::seconds(5)));
    Settle();
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), warningsBefore);
    EXPECT_EQ(CountLines("by: QuitMatch"), 1u);
    // The waiting end of round was dropped, and the Game queue runs the next
    // message at once.
    EXPECT_EQ(endRounds, 1);
    DeliverAll({kEndOfRound});
    EXPECT_EQ(endRounds, 2);
    EXPECT_EQ(sent, std::vector<std::string>{"Rec:Game:ResignButton"}) << "accept sends no event";

    // The match is being left: the button stays disarmed.
    ReleaseGameQueue();
    step->GetNavBarPresenter()->ResignButtonPressed();
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(NavBarStepTest, AQuestionThatGoesWithoutAnAnswerOrNeverShowsArmsTheButtonAgain) {
    struct Case {
        const char* what;
        std::function<void()> before;
        std::function<void()> after;
        std::function<void()> restore;
        bool shows;
    };
    const std::vector<Case> cases = {
        {"its close control", {}, [this] { Press("Close"); }, {}, true},
        {"another flow removes every popup",
         {},
         [this] {
             Adapter().RemoveAllPopups();
             Settle();
         },
         {},
         true},
        {"no popup adapter",
         [] { IPopupGameAdapter::SetHost(nullptr); },
         {},
         [this] { IPopupGameAdapter::SetHost(&Adapter()); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InitNavBarGameStep* step = StartStep(&record);
        ASSERT_NE(step, nullptr);
        if (c.before)
            c.before();
        PressResign(*step);
        Settle();
        EXPECT_EQ(Question() != nullptr, c.shows);
        if (c.after)
            c.after();
        if (c.restore)
            c.restore();
        ASSERT_EQ(popups->ShownPopups(), 0);

        PressResign(*step);
        Settle();
        EXPECT_NE(Question(), nullptr) << "the next press asks again";
        Adapter().RemoveAllPopups();
        engine::Destroy(&step->GameObject());
        Settle();
    }
    EXPECT_TRUE(order.empty()) << "nobody quit";
    EXPECT_TRUE(sent.empty()) << "nobody declined";
    EXPECT_EQ(CountLines("Quit question not shown: no popup adapter"), 1u);
}

TEST_F(NavBarStepTest, AQuestionAskedWhileTheDeclinedOneClosesKeepsTheButtonDisarmed) {
    InitNavBarGameStep* step = StartStep(&record);
    ASSERT_NE(step, nullptr);
    PressResign(*step);
    Settle();
    engine::Ref<BaseQuestionPopupView> first(Question());
    ASSERT_TRUE(first);
    // Declined, the first question is still closing when the button (armed
    // by the decline) is pressed again.
    first->DeclinePressed();
    step->GetNavBarPresenter()->ResignButtonPressed();
    Settle();
    ASSERT_NE(Question(), nullptr);
    EXPECT_FALSE(first) << "the first one is gone";
    EXPECT_EQ(popups->ShownPopups(), 1);

    // The first question's end did not arm the button under the second.
    step->GetNavBarPresenter()->ResignButtonPressed();
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 1);
    EXPECT_EQ(engine::FindObjectsOfType<BaseQuestionPopupView>().size(), 1u);
}

TEST_F(NavBarStepTest, TheRoundClosesTheBarAndTheFirstEndOfGameRemovesIt) {
    InitNavBarGameStep* step = StartStep(&record);
    ASSERT_NE(step, nullptr);
    NavBarPresenter* presenter = step->GetNavBarPresenter();
    ASSERT_NE(presenter, nullptr);
    EXPECT_FALSE(presenter->IsNavBarOpen());

    // A closed bar stays closed and plays nothing.
    DeliverAll({kEndOfRound});
    EXPECT_EQ(endRounds, 1);
    EXPECT_FALSE(presenter->IsNavBarOpen());
    EXPECT_FALSE(Clips(*step).IsPlaying());
    ReleaseGameQueue();

    finger.Click(*InBar(*step, "Toggle"));
    EXPECT_TRUE(presenter->IsNavBarOpen());
    EXPECT_TRUE(Clips(*step).IsPlaying("NavBarOpen"));
    Settle();
    DeliverAll({kEndOfRound});
    EXPECT_FALSE(presenter->IsNavBarOpen());
    EXPECT_TRUE(Clips(*step).IsPlaying("NavBarClose"));
    ReleaseGameQueue();

    DeliverAll({kEndOfGame});
    EXPECT_EQ(endGames, 1);
    Step();
    EXPECT_EQ(step->NavBarObject(), nullptr);
    EXPECT_EQ(step->GetNavBarPresenter(), nullptr);
    ReleaseGameQueue();

    // Its handler dropped itself: a bar built afterwards outlives the next
    // end of game.
    engine::Task<void> again = step->StartStep(&record);
    ASSERT_TRUE(PumpUntil([&] { return again.Completed(); }, std::chrono::seconds(5)));
    ASSERT_NE(step->NavBarObject(), nullptr);
    // The next end of game is another match's: the last one is forgotten.
    engine::WorldScoped<MatchMessageGuard>::Set(nullptr);
    DeliverAll({kEndOfGame});
    EXPECT_EQ(endGames, 2);
    Step();
    EXPECT_NE(step->NavBarObject(), nullptr);
}

TEST_F(NavBarStepTest, AStartDuringAReconnectBuildsTheBarAndTheReconnectLeavesIt) {
    auto& step = engine::GameObject::Create("NavBarStep")->AddComponent<InitNavBarGameStep>();
    step._gameNavBar = engine::AssetRef<engine::Template>(kBarKey);
    step.SetReconnecting(true);
    step.InitStep(&record);
    engine::Task<void> start = step.StartStep(&record);
    ASSERT_TRUE(PumpUntil([&] { return start.Completed(); }, std::chrono::seconds(5)));
    Settle();
    engine::GameObject* bar = step.NavBarObject();
    ASSERT_NE(bar, nullptr);
    finger.Click(*InBar(step, "Toggle"));
    Settle();
    ASSERT_TRUE(step.GetNavBarPresenter()->IsNavBarOpen());

    engine::Task<void> reconnect = step.Reconnect(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return reconnect.Completed(); }, std::chrono::seconds(5)));
    step.SetReconnecting(false);
    Settle();
    EXPECT_EQ(step.NavBarObject(), bar);
    EXPECT_TRUE(step.GetNavBarPresenter()->IsNavBarOpen());
    EXPECT_EQ(engine::FindObjectsOfType<NavBarPresenter>().size(), 1u);
}

TEST_F(NavBarStepTest, AMissingTemplateLeavesTheMatchWithoutABar) {
    ExpectErrors({"NavBarTest/Missing"});
    InitNavBarGameStep* step = StartStep(&record, "NavBarTest/Missing");
    ASSERT_NE(step, nullptr) << "the start completes";
    EXPECT_EQ(step->NavBarObject(), nullptr);
    EXPECT_EQ(CountLines("_navBarGo is null"), 1u);
    EXPECT_EQ(CountLines("The nav bar template NavBarTest/Missing came back empty"), 1u);
    EXPECT_TRUE(engine::FindObjectsOfType<NavBarPresenter>().empty());
    // The round's messages find no bar to close.
    DeliverAll({kEndOfRound});
    EXPECT_EQ(endRounds, 1);
}

TEST_F(NavBarStepTest, DisablingTheStepsObjectRemovesTheBarAndItsSubscriptions) {
    InitNavBarGameStep* step = StartStep(&record);
    ASSERT_NE(step, nullptr);
    ASSERT_NE(step->NavBarObject(), nullptr);
    step->GameObject().SetActive(false);
    Step();
    EXPECT_EQ(step->NavBarObject(), nullptr);
    EXPECT_TRUE(engine::FindObjectsOfType<NavBarPresenter>().empty());

    // Enabled and started again without a new init, its bar no longer hears
    // the round's and the game's ends.
    step->GameObject().SetActive(true);
    engine::Task<void> again = step->StartStep(&record);
    ASSERT_TRUE(PumpUntil([&] { return again.Completed(); }, std::chrono::seconds(5)));
    Settle();
    finger.Click(*InBar(*step, "Toggle"));
    Settle();
    ASSERT_TRUE(step->GetNavBarPresenter()->IsNavBarOpen());
    DeliverAll({kEndOfRound});
    EXPECT_EQ(endRounds, 1);
    EXPECT_TRUE(step->GetNavBarPresenter()->IsNavBarOpen());
    ReleaseGameQueue();
    DeliverAll({kEndOfGame});
    Step();
    EXPECT_NE(step->NavBarObject(), nullptr);
}

}  // namespace
