// The revive offer of a lost match as the round holds it: "GF" and "GG"
// between the real commands and the loopback peer's script, the popup that
// experiment 8 of the login chooses through the real popups manager, the
// player's choices and the server's answers, the in-app-message event of a
// choice, and the offer kept across a reconnect, a rewarded video and a shop
// purchase on the simulated store and the fake purchase server.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RevivePopupFixture.h"
#include "ReviveShop.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/services/SocketCommunicationService.h"
#include "cardgame/steps/GameStep.h"
#include "engine/core/Destroy.h"
#include "engine/tasks/Forget.h"
#include "gondel/flow/endgame/GondelPreEndGameStep.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "support/TestZones.h"
#include "support/fake_server/FakeMatchScript.h"
#include "support/fake_server/FakePurchaseServer.h"
#include "support/fake_server/FakeTurnMessages.h"

namespace {

using json = engine::Json;
using namespace std::chrono_literals;

// The round as far as the revive offer sees it: it holds the component,
// passes the start of a reconnect on, and, as the match does, answers the
// table socket's call to rejoin with "G8" and runs the component's
// reconnect when the answer arrives.
class RoundStandIn : public GameStep {
public:
    void Hold(IGameDataProvider* match, SocketCommunicationService* tableSocket) {
        socket = tableSocket;
        preEndGame = &GameObject().AddComponent<GondelPreEndGameStep>();
        preEndGame->Init(this, match);
        SocketCommunicationService::SocketRequestReconnect().Resubscribe(this,
                                                                         &RoundStandIn::Rejoin);
        ReconnectCommand::OnCommandReceived().Resubscribe(this, &RoundStandIn::Rejoined);
        if (QuarloBackgroundController* background = QuarloBackgroundController::Instance())
            background->OnBackFromBackground.Resubscribe(this, &RoundStandIn::Returned);
    }
    // Every return from the background rejoins: a live socket at once, one
    // found down once it is connected again (its return asks).
    void Returned(bool /*timedOut*/, engine::Duration /*timeAway*/) {
        if (IsReconnecting())
            return;
        if (socket->IsConnected())
            Rejoin(FakeMatchScript::kGameId);
        else
            engine::Forget(socket->Connect(), "RoundStandIn.Connect");
    }
    void SetReconnecting(bool isReconnecting) override {
        GameStep::SetReconnecting(isReconnecting);
        if (isReconnecting && preEndGame != nullptr)
            preEndGame->StartReconnecting();
    }
    void Rejoin(int32_t gameId) {
        SetReconnecting(true);
        socket->SendReconnectCommand(std::to_string(gameId));
    }
    void Rejoined(std::shared_ptr<DTO> /*record*/) {
        engine::Forget(Run(&RoundStandIn::RejoinedBody, this), "RoundStandIn.Rejoined");
    }

    GondelPreEndGameStep* preEndGame = nullptr;
    SocketCommunicationService* socket = nullptr;
    int reconnectsDone = 0;

private:
    engine::Task<void> RejoinedBody() {
        co_await preEndGame->OnReconnect();
        SetReconnecting(false);
        ++reconnectsDone;
    }
};

// A match record that counts the revive models it is given.
class CountingMatch : public GameDataProvider {
public:
    CountingMatch() : GameDataProvider(nullptr, nullptr, nullptr, nullptr) {}
    void SetReviveModel(std::shared_ptr<::ReviveModel> value) override {
        ++reviveModels;
        GameDataProvider::SetReviveModel(std::move(value));
    }
    int reviveModels = 0;
};

class PreEndGameTest : public RevivePopupFixture {
protected:
    void SetUp() override {
        RevivePopupFixture::SetUp();
        if (HasFatalFailure())
            return;
        experiments =
            &engine::GameObject::Create("Experiments")->AddComponent<QuarloExperimentController>();
        script = std::make_unique<FakeMatchScript>(ME, QuarloRestClient::LoginToken().value_or(""));
        script->Install(socketPeer);
        auto counting = std::make_unique<CountingMatch>();
        counting->SetGameData(StartRecord(3));
        counted = counting.get();
        match = std::move(counting);
        ImsEvent();
        triggered = QO::C().IMS().OnEventTriggered.AddScoped(
            [this](const std::string& id) { events.push_back(id); });
        BeforeRound();
        if (HasFatalFailure())
            return;
        round = &engine::GameObject::Create("Round")->AddComponent<RoundStandIn>();
        round->Hold(match.get(), socket);
        User().SetBalance("G", 50);
        StepFrames(2);
    }
    void TearDown() override {
        triggered = {};
        RevivePopupFixture::TearDown();
    }

    // What the app has made before a match's round begins.
    virtual void BeforeRound() {}
    // The in-app-message event of a revive choice, with nothing to show.
    static void ImsEvent() {
        QO::C().IMS().UpdateModel(json::parse(R"({"evs": {"26": {"des": []}}})"), false);
    }
    // Signs in again with these experiments ("ab"; null: none).
    void LogIn(json ab) {
        server.EditLogin([&](json& login) { login["ab"] = ab.is_null() ? json::array() : ab; });
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }
    // The server's offer; waits until its popup shows.
    ReviveFlowView* Offer() {
        Deliver(FakeMatchScript::PreEndGame());
        EXPECT_TRUE(PumpUntil([&] { return popups->ShownPopups() == 1; }, 5s));
        StepFrames(3);
        return popups->ShownPopups() > 0 ? popups->Queue().front()->GetComponent<ReviveFlowView>()
                                         : nullptr;
    }
    // The recorded lines that contain text.
    std::vector<std::string> LinesWith(const std::string& text) {
        std::vector<std::string> found;
        for (const auto& line : Logs().Lines())
            if (line.message.find(text) != std::string::npos)
                found.push_back(line.message);
        return found;
    }
    std::size_t Released(const std::string& reason) {
        return CountLines("releasing queue: Game by: " + reason);
    }
    // Every "GG" the client sent, once what it sent so far has arrived and
    // the answers to it were handled.
    std::vector<std::string> Sent() {
        FlushClient(*socket);
        return socketPeer.Received("GG");
    }
    // Closes what shows and steps until the popups are gone.
    void ClearScreen() {
        popups->RemoveAllPopups();
        StepFrames(3);
    }
    // The match's game, so that the table socket asks to rejoin it after a
    // lost connection.
    void StartGame() {
        FakeTurnMessages::StartGame start;
        start.phases = 3;
        start.users = Users({Player(ME, "M", 2), Player(1002, "F", 3)});
        Deliver(FakeTurnMessages::Frame(start));
        ReleaseGameQueue();
    }

    QuarloExperimentController* experiments = nullptr;
    std::unique_ptr<FakeMatchScript> script;
    CountingMatch* counted = nullptr;
    RoundStandIn* round = nullptr;
    std::vector<std::string> events;
    engine::ScopedSubscription triggered;
};

}  // namespace

TEST_F(PreEndGameTest, ExperimentEightChoosesThePopupAndItsDarkening) {
    struct Case {
        std::optional<const char*> value;
        const char* key;
        bool logged;
    };
    const Case cases[] = {
        {std::nullopt, "RevivePopup", false}, {"abc", "RevivePopup", false},
        {"-1", "RevivePopup", false},         {"0", "RevivePopup", true},
        {"2", "RevivePopup", true},           {"1", "RevivePopupV2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("absent"));
        LogIn(c.value ? json::array({json{{"id", 8}, {"vVe", *c.value}}}) : json());
        const std::size_t lines = LinesWith("Revive AB Testing- ExperimentData:").size();
        ReviveFlowView* view = Offer();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GameObject().Name(), c.key);
        EXPECT_EQ(view->Darken(), std::string(c.key) == "RevivePopup");
        EXPECT_TRUE(view->Block());
        EXPECT_FALSE(view->CloseOnClickOutsideView());
        const auto debug = LinesWith("Revive AB Testing- ExperimentData:");
        ASSERT_EQ(debug.size(), lines + (c.logged ? 1 : 0));
        if (c.logged) {
            EXPECT_NE(
                debug.back().find(std::string("ExperimentData:") + *c.value + " abTestingId:8"),
                std::string::npos)
                << debug.back();
        }
        ClearScreen();
    }
    // Without the experiments controller the value counts as absent.
    engine::Destroy(&experiments->GameObject());
    StepFrames(2);
    ReviveFlowView* view = Offer();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GameObject().Name(), "RevivePopup");
}

TEST_F(PreEndGameTest, AnOfferMakesOneModelAndOnePopupHoweverOftenTheRoundRegistered) {
    ExpectErrors({"Corrupt command Arrived"});
    round->preEndGame->Register();
    round->preEndGame->Register();
    ReviveFlowView* view = Offer();
    ASSERT_NE(view, nullptr);
    StepFrames(5);
    EXPECT_EQ(popups->ShownPopups(), 1);
    EXPECT_EQ(counted->reviveModels, 1);
    EXPECT_EQ(Released("PreEndGameReceivedFromServer"), 1u);
    const std::shared_ptr<ReviveModel> model = match->ReviveModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->OpponentExtraMoves, 3);
    EXPECT_EQ(model->ReviveUserAttempts, 0);
    EXPECT_EQ(GoodsText(model->GoodsListReviveOfferCost), "G40;");
    EXPECT_EQ(TextOf(*view, "Buttons/One/Pay/Price"), "Play On! <sprite=2>40")
        << "the popup reads the new model";

    // Giving up goes out once, with the in-app-message event; the server's
    // refusal finds no popup and only releases the queue.
    Press(*view, "Close");
    StepFor(engine::Seconds(1));
    Press(*view, "Close");
    ASSERT_TRUE(Closes());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GG{1,-1}"}));
    EXPECT_EQ(events, (std::vector<std::string>{"26"}));
    EXPECT_EQ(QO::C().IMS().Model().GetEvent("26"), nullptr) << "deleted after it ran";
    EXPECT_EQ(Released("BadReviveReceivedFromServer"), 1u);
    EXPECT_EQ(popups->ShownPopups(), 0);
}

TEST_F(PreEndGameTest, ARefusedRevivePutsItsTextOnTheOpenPopupAndReleasesTheQueueOnce) {
    // The command logs every refusal as a corrupt command.
    ExpectErrors({"Corrupt command Arrived"});
    struct Case {
        const char* answer;
        const char* text;
    };
    const Case cases[] = {
        {"GG{1,777,0,1,40}", "Insufficient Funds,Please Try Again"},
        {"GG{2}", "Server Error,Please Try Again"},
        {"GG{3}", ""},
    };
    ReviveFlowView* view = Offer();
    ASSERT_NE(view, nullptr);
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        script->SetReviveAnswer(c.answer);
        const std::size_t released = Released("BadReviveReceivedFromServer");
        User().SetBalance("G", 50);
        Press(*view, "Buttons/One/Pay");
        const std::vector<std::string> requests = Sent();
        ASSERT_EQ(requests.size(), ++sent);
        EXPECT_EQ(requests.back(), "GG{0,1}");
        EXPECT_TRUE(Shown(*view, "SomethingWrong"));
        EXPECT_EQ(TextOf(*view, "SomethingWrong/Text"), c.text);
        EXPECT_EQ(Released("BadReviveReceivedFromServer"), released + 1);
        EXPECT_EQ(popups->ShownPopups(), 1) << "open for another choice";
        EXPECT_TRUE(Interactable(*view, "Buttons/One/Pay"));
    }
    EXPECT_EQ(User().GemsBalance(), 50) << "the last refusal carried no balance";
    EXPECT_EQ(events, (std::vector<std::string>{"26"})) << "the event was deleted";
}

TEST_F(PreEndGameTest, AReconnectWhileTheVideoShowsOpensNoPopupAndTheVideoRevivesAfterIt) {
    StartGame();
    VideoZone();
    ImsEvent();
    device.SetRewarded(true, device::RewardedResult{true, 60});
    // The full-screen video takes the app away; its return rejoins.
    std::optional<bool> showingAtReconnect;
    device.SetRewardedPlayback([this] {
        GoToBackground();
        ReturnFromBackground();
    });
    ReviveFlowView* view = Offer();
    ASSERT_NE(view, nullptr);
    engine::ScopedSubscription rejoined = ReconnectCommand::OnCommandReceived().AddScoped(
        [&](std::shared_ptr<DTO>) { showingAtReconnect = ReviveFlowView::ShowingRv(); });
    Press(*view, "Buttons/Two/Video");
    ASSERT_TRUE(PumpUntil([&] { return round->reconnectsDone == 1; }, 10s));
    EXPECT_EQ(showingAtReconnect, std::optional<bool>(true));
    ASSERT_TRUE(PumpUntil([&] { return socketPeer.Received("GG").size() == 1; }, 5s));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GG{0,0}"}));
    EXPECT_EQ(events, (std::vector<std::string>{"26"}));
    EXPECT_EQ(User().GemsBalance(), 10) << "the accepted answer's balance";
    StepFrames(5);
    EXPECT_EQ(popups->ShownPopups(), 0) << "the reconnect offered nothing again";
    EXPECT_FALSE(ReviveFlowView::ShowingRv());
}

TEST_F(PreEndGameTest, APopupThatCannotBeMadeOffersNothing) {
    ExpectErrors({"Couldn't instantiate revive object"});
    engine::Destroy(popups);
    StepFrames(2);
    popups = nullptr;
    Deliver(FakeMatchScript::PreEndGame());
    StepFrames(5);
    EXPECT_EQ(CountLines("Couldn't instantiate revive object"), 1u);
    EXPECT_EQ(CountLines("Failed to create ReviveFlowView, cant show revive flow"), 1u);
    EXPECT_EQ(Released("PreEndGameReceivedFromServer"), 1u);
    EXPECT_NE(match->ReviveModel(), nullptr);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(events.empty());
}

namespace {

// A purchase from the open offer, while the app goes to the background, the
// server drops the table socket and the match rejoins on the return.
class PreEndGamePurchaseTest : public PreEndGameTest {
protected:
    void SetUp() override {
        PreEndGameTest::SetUp();
        if (HasFatalFailure())
            return;
        StartGame();
        ASSERT_NE(Offer(), nullptr);
    }
    // The shop, with its purchasing controller made at start-up.
    void BeforeRound() override {
        server.Purchases().SetDocument(ShopDocument());
        auto& purchasing = QO::C().Purchasing();
        QO::C().IMS().Model().SetImsHost(peer.BaseUrl());
        QO::C().IMS().UpdateModel(ShopDocument(), false);
        auto& purchaser = static_cast<QuarloMobilePurchaser&>(purchasing.Purchaser());
        ASSERT_TRUE(PumpUntil([&] { return purchaser.IsStorePurchasingInitialized(); }, 5s));
    }
    // Starts buying the package; the store's completion is held at the
    // server until Complete.
    void BeginBuying(const std::string& package) {
        server.Purchases().ScriptNext(FakePurchaseServer::COMPLETE,
                                      FakePurchaseServer::Script::Hold());
        buying.emplace(QO::C().Purchasing().BuyPackage(package, {}, std::nullopt));
        ASSERT_TRUE(PumpUntil(
            [&] { return server.Purchases().Holding(FakePurchaseServer::COMPLETE); }, 10s));
    }
    void Complete() {
        server.Purchases().ReleaseHeld();
        ASSERT_TRUE(PumpUntil([&] { return buying->Completed(); }, 10s));
        StepFrames(5);
    }
    // The server drops the table socket.
    void LoseTheSocket() {
        socketPeer.CloseConnection();
        ASSERT_TRUE(PumpUntil([&] { return !socket->IsConnected(); }, 5s));
    }
    // The app leaves and comes back, which makes the match rejoin; waits
    // until the rejoin's answer was handled.
    void AwayAndBack() {
        const std::size_t requests = socketPeer.Received("G8").size();
        GoToBackground();
        ReturnFromBackground();
        ASSERT_TRUE(PumpUntil([&] { return socketPeer.Received("G8").size() > requests; }, 10s));
        FlushClient(*socket);
    }

    std::optional<engine::Task<QuarloPurchasingController::BuyResult>> buying;
};

}  // namespace

TEST_F(PreEndGamePurchaseTest, ARevivePurchaseEndedWhileTheSocketWasDownGoesOutOnceAfterTheRejoin) {
    BeginBuying("pack_revive");
    LoseTheSocket();
    Complete();
    EXPECT_TRUE(events.empty()) << "nothing can go out yet";
    EXPECT_TRUE(socketPeer.Received("GG").empty());
    AwayAndBack();
    ASSERT_TRUE(PumpUntil([&] { return round->reconnectsDone == 1; }, 10s));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GG{0,0}"}));
    EXPECT_EQ(events, (std::vector<std::string>{"26"}));
    StepFrames(5);
    EXPECT_EQ(popups->ShownPopups(), 0) << "no offer after a bought revive";
    EXPECT_EQ(User().GemsBalance(), 10);
}

TEST_F(PreEndGamePurchaseTest, ARejoinDuringAPurchaseWaitsForItsEndBeforeOfferingAgain) {
    struct Case {
        const char* package;
        std::vector<std::string> sent;
        int popups;
    };
    const Case cases[] = {
        {"pack_coins", {}, 1},
        {"pack_revive", {"GG{0,0}"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.package);
        const std::size_t before = socketPeer.Received("GG").size();
        const std::size_t eventsBefore = events.size();
        const int reconnects = round->reconnectsDone;
        BeginBuying(c.package);
        GoToBackground();
        LoseTheSocket();
        const std::size_t requests = socketPeer.Received("G8").size();
        ReturnFromBackground();
        ASSERT_TRUE(PumpUntil([&] { return socketPeer.Received("G8").size() > requests; }, 10s));
        FlushClient(*socket);
        StepFor(engine::Seconds(1));
        EXPECT_EQ(round->reconnectsDone, reconnects) << "the rejoin waits for the purchase";
        EXPECT_TRUE(PumpUntil([&] { return popups->ShownPopups() == 0; }, 5s));
        Complete();
        ASSERT_TRUE(PumpUntil([&] { return round->reconnectsDone == reconnects + 1; }, 10s));
        StepFrames(5);
        const std::vector<std::string> all = Sent();
        EXPECT_EQ(
            std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
            c.sent);
        EXPECT_EQ(events.size(), eventsBefore + c.sent.size());
        ASSERT_TRUE(PumpUntil([&] { return popups->ShownPopups() == c.popups; }, 5s));
        StepFrames(5);
        EXPECT_EQ(popups->ShownPopups(), c.popups);
        ImsEvent();
    }
}
