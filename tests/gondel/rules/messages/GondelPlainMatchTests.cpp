// A whole plain-card match against the loopback peer's script, from the
// find-game request "L1" to the end of the game "G5": the game's matchmaking
// step (its table and user through its hook, as the game root gives them)
// and start-game step, the real seats, table, draw pile, cards, turn
// arrows, hint controller and Gondel turn, the real command manager with its
// lock timers, input from the pointer, and the game's round step with its
// deal, phase step, momentum flow, pre-end-game step and end of round
// driving the turn over the script's two rounds of three phases. Beside the match:
// the deal's booster table, the reconnect deal, the animations' timings on
// the engine's clock, the end of a round, and bad input. Snapshots of the
// deal in flight, of the first discard, of the client's first turn and of
// the opponent's first play are written to build/.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/endgame/EndGameMetaWithUIPhase.h"
#include "cardgame/messages/EndGameCommand.h"
#include "cardgame/messages/EndRoundCommand.h"
#include "cardgame/messages/ReconnectCommand.h"
#include "cardgame/messages/StartRoundCommand.h"
#include "cardgame/records/EndRoundCommandDTO.h"
#include "cardgame/records/MomentumState.h"
#include "cardgame/records/StartRoundCommandDTO.h"
#include "cardgame/table/EndRound.h"
#include "cardgame/table/RoundFixture.h"
#include "cardgame/table/TableObjectPlacementController.h"
#include "engine/core/Destroy.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gondel/FeltSnapshot.h"
#include "gondel/flow/cards/GondelDealCards.h"
#include "gondel/flow/cards/GondelDealCardsData.h"
#include "gondel/flow/cards/IBoosterCardsDealView.h"
#include "gondel/flow/endgame/GondelEndGameDeclarationPhase.h"
#include "gondel/flow/endgame/GondelEndGameStep.h"
#include "gondel/flow/endgame/GondelPreEndGameStep.h"
#include "gondel/flow/endgame/GondelUniqueLevelsPhase.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/match/GondelEndRound.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/flow/match/GondelPhase.h"
#include "gondel/flow/match/GondelRound.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/flow/match/PlainMatchParts.h"
#include "gondel/flow/steps/GondelBoosterStepsFixture.h"
#include "gondel/flow/steps/GondelMatchmakingStep.h"
#include "gondel/flow/steps/GondelStartGameStep.h"
#include "gondel/presentation/DiscardAnimation.h"
#include "gondel/presentation/GondelDealAnimation.h"
#include "gondel/presentation/ShuffleAnimation.h"
#include "gondel/presentation/screens/GondelEndGameView.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "gondel/presentation/table/GondelTurnIndicatorView.h"
#include "gondel/rules/messages/BattlePassEndGameCommandDTO.h"
#include "gondel/rules/messages/EndMatchCommand.h"
#include "gondel/rules/messages/EndRoundCommandGondelExtension.h"
#include "gondel/rules/messages/GondelEndRoundCommandDTO.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/messages/GondelStartPhaseCommand.h"
#include "gondel/rules/messages/GondelStartRoundCommandDTO.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "gondel/rules/messages/StartGameCommandGondelExtension.h"
#include "gondel/rules/messages/StartRoundCommandGondelExtension.h"
#include "gondel/rules/phases/GondelTurnFixture.h"
#include "gondel/rules/phases/MomentumModel.h"
#include "gondel/rules/phases/PhaseDataModel.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "lobby/model/LobbyModels.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/analytics/QuarloPellixAdManager.h"
#include "platform/analytics/QuarloPellixVarnetController.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QuarloModels.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/fake_server/FakeTurnMessages.h"
#include "support/fake_server/PlainCardMatchScript.h"
#include "ui/RegisterUiBaseTypes.h"

namespace {

using namespace std::chrono_literals;

// A record the round does not know.
struct NotARound : DTO {};

// What the test booster-deal view saw: the cards it was given, and before
// each card it handed over, the client's hand.
struct BoosterDealLog {
    std::vector<std::string> cards;
    std::vector<std::vector<std::string>> handBeforeEach;
};

// The booster-deal view of the test: it hands the cards over one per 0.2 s
// of game time through the deal's callback.
class RecordingBoosterDealView : public engine::Component, public IBoosterCardsDealView {
public:
    // The view is created from a template, so a test cannot hand it a log directly. The fixture
    // points this class-wide pointer at its own log in SetUp and sets it to null in TearDown. With
    // no log the cards are still handed over, only nothing is recorded.
    static BoosterDealLog*& Log() {
        static BoosterDealLog* log = nullptr;
        return log;
    }

    engine::Task<void> InitBoosterCardsDeal(IPlayer* clientPlayer, std::vector<Card> boosterCards,
                                            std::function<void()> onCardArrivedToHand) override {
        return Run(&RecordingBoosterDealView::Deal, this, clientPlayer, std::move(boosterCards),
                   std::move(onCardArrivedToHand));
    }

private:
    // The cards and the callback are taken by value because this is a coroutine: its frame keeps
    // its own copies, which stay valid across the delays after the caller has returned.
    engine::Task<void> Deal(IPlayer* clientPlayer, std::vector<Card> cards,
                            std::function<void()> arrived) {
        BoosterDealLog* log = Log();
        // The whole list is recorded before the first delay, so the log shows what the deal passed
        // in even if the hand-over is cut short.
        for (const Card& card : cards)
            if (log != nullptr)
                log->cards.push_back(card.ToString());
        // The hand is read after the delay but before `arrived`, because that callback adds the
        // card. With two booster cards and five regular ones, the log holds a hand of five and
        // then a hand of six.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            co_await engine::Delay(200ms);
            if (log != nullptr)
                log->handBeforeEach.push_back(Texts(clientPlayer));
            arrived();
        }
    }
    // A seat that is not a GondelPlayer gives an empty list, and a card without a value gives "".
    // The result is sorted, so it has to be compared with a sorted list.
    static std::vector<std::string> Texts(IPlayer* seat) {
        std::vector<std::string> texts;
        if (auto* gondel = dynamic_cast<GondelPlayer*>(seat))
            for (BaseCardPresenter* card : gondel->GetAllCardsFromPlayer())
                texts.push_back(card->Card() != nullptr ? card->Card()->ToString() : "");
        std::sort(texts.begin(), texts.end());
        return texts;
    }
};

// Template keys are shared by the whole process, so the test's own templates carry the name of the
// fixture as a prefix to keep them apart from the shipped ones.
constexpr const char* kBoosterDealWithView = "GondelPlainMatchTest.BoosterDealWithView";
constexpr const char* kSlowDeal = "GondelPlainMatchTest.SlowDeal";
// The number of cards one deal adds to the draw pile. It is handed to the round when it is built,
// and the tests expect the pile to grow by exactly this much.
constexpr int32_t kDrawDeckSize = 6;

// SetUp builds the whole stack: the script on the loopback peer, the commands, the steps before
// the round and the round itself. The test then drives it in order: FindGameAndStart, then
// StartRound or DealRound. The helpers use ASSERT, which only leaves the helper, so callers wrap
// them in ASSERT_NO_FATAL_FAILURE to stop the test as well.
class GondelPlainMatchTest : public TableSnapshot<GondelTurnFixture>, protected plain_match::Parts {
protected:
    void SetUp() override {
        TableSnapshot<GondelTurnFixture>::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function. Without this check
        // the code below would go on with a table that was not built.
        if (HasFatalFailure())
            return;
        // Only the snapshots read a frame, and each draws its picture whole:
        // the thousands of frames of a match between them are not rasterised.
        if (renderer != nullptr)
            renderer->SetDrawOnDemand(true);
        // Code templates are process-wide; the first test registers it.
        if (!engine::Templates::IsRegistered(kBoosterDealWithView))
            engine::Templates::Register(kBoosterDealWithView, [] {
                auto deal = engine::GameObject::CreateDetached("Booster deal", true);
                deal->AddComponent<RecordingBoosterDealView>();
                return deal;
            });
        // The log is connected before any deal can create the booster view, which looks the
        // pointer up when its deal starts.
        RecordingBoosterDealView::Log() = &boosterLog;
        AsShippedTable(*viewDirector->Table());
        StartScript(kUserId);
        // The token comes from StartScript. The find-game request carries it, and the match test
        // later compares the request with it, so an empty one would make that check meaningless.
        ASSERT_FALSE(token.empty());
        match->Install(socketPeer);
        Register<StartRoundCommandGondelExtension>("G2");
        Register<EndRoundCommandGondelExtension>("G4");
        Register<EndMatchCommand>("F2");
        ASSERT_TRUE(ShowTurnArrows(*turn, DefaultCanvas().Transform()));
        // The game root has a pre-game controller, as for a player whose
        // level allows the pre-game.
        GondelDealCards::HasPreGameController() = [] { return true; };
        BuildStepsBeforeTheRound(provider.get());
        matchmaking->_oppFoundMatchmakingClip = engine::ClipInfo{"MatchMakingOpponentFound", 2.0f};
        // The framework's round drives the turn from here on: it stores each
        // "G3" and starts it, ends the round at "G4" and the step at "G5".
        // The deal and the end of round are the match template's.
        starts = {};
        BuildRound(provider.get(), draw->GameObject(), *turn, kBoosterDealWithView, kDrawDeckSize);
        Register<GondelStartPhaseCommand>("S2");
        // The subscriptions are kept in a member because they are scoped: dropping the handle ends
        // them. Their lambdas write to the fixture, so TearDown clears the list while the fixture
        // is still whole.
        subscriptions.push_back(EndMatchCommand::EndMatchReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO>) { ++matchEndsReceived; }));
        // The time is read from the engine's monotonic clock as the command raises its event. The
        // match test subtracts these times to measure the pause between the rounds in game time,
        // not in real time.
        subscriptions.push_back(
            EndRoundCommand::EndRoundReceivedFromServer().AddScoped([this](std::shared_ptr<DTO>) {
                ++endRoundsArrived;
                endRoundTimes.push_back(Clock().Monotonic());
            }));
        subscriptions.push_back(StartRoundCommand::OnCommandReceived().AddScoped(
            [this](std::shared_ptr<DTO>) { roundStartTimes.push_back(Clock().Monotonic()); }));
    }
    // The game's command reads "G1".
    void RegisterStartGameCommand() override { Register<StartGameCommandGondelExtension>("G1"); }
    // The order matters. The class-wide hooks, subscriptions and log pointer go first, since they
    // refer to this fixture. The peer is stopped before the base takes the table down, and the
    // script installed on it is released last.
    void TearDown() override {
        TearDownEndGame();
        subscriptions.clear();
        RecordingBoosterDealView::Log() = nullptr;
        socketPeer.Stop();
        TableSnapshot<GondelTurnFixture>::TearDown();
        match.reset();
    }
    // The steps before the round, each run to its end.
    void FindGameAndStart() {
        // Each step is started and pumped until its task completes, because the next one needs its
        // result: the start-game step needs the match that was found, and the round step needs the
        // "G2" record. That is why the helper ends by checking Dealt. The opponent's seat and deck
        // are then shown by hand.
        const engine::Task<void> found = matchmaking->StartStep(provider.get());
        ASSERT_TRUE(PumpForGameTime([&] { return found.Completed(); }, 10s));
        const engine::Task<void> started = startGame->StartStep(provider.get());
        ASSERT_TRUE(PumpForGameTime([&] { return started.Completed(); }, 5s));
        ASSERT_NE(Dealt(), nullptr);
        Opponent().ShowPlayerObject(true, false);
        Opponent().SetDeckVisibility(true);
    }
    // The round step starts the round that the start of the game kept.
    void StartRound() { roundStep = round->StartStep(provider.get()); }
    // The round dealt, its first discard placed, the Game queue released.
    void DealRound() {
        // Both conditions are needed. The release line says that the queue goes on, while the
        // second check waits until the first discard really lies on the table. The release count
        // must be exactly one, so this helper fits only the first round of a test.
        StartRound();
        ASSERT_TRUE(PumpForGameTime([&] { return RoundStarts() == 1 && TopPlaced(); }, 20s));
    }
    // The Game queue released by the start of a round, so far.
    std::size_t RoundStarts() {
        // Counts log lines over the whole test, not since the last call. A test with two rounds
        // therefore expects two, and one that looks at a later part takes a mark and uses
        // LinesSince.
        return Logs().CountContaining("releasing queue: Game by: StartRound");
    }
    // Compares the discard shown on the table with the one the script holds on its side, so it
    // turns false while a played card is still on its way.
    bool TopPlaced() { return table->GetFirstDiscardCard() == match->Top(); }
    // The script's answer to the client's "G8", as the game's command reads it.
    void AskReconnect(std::shared_ptr<GondelReconnectCommandDTO>& answer) {
        // The subscription lives as long as this function, which covers the wait below. An answer
        // that is not Gondel's record casts to null, so the wait goes on and fails at its time
        // limit instead of giving the test a wrong record.
        auto received =
            ReconnectCommand::OnCommandReceived().AddScoped([&](std::shared_ptr<DTO> record) {
                answer = std::dynamic_pointer_cast<GondelReconnectCommandDTO>(record);
            });
        socket->SendReconnectCommand(std::to_string(PlainCardMatchScript::kGameId));
        ASSERT_TRUE(PumpForGameTime([&] { return answer != nullptr; }, 10s));
    }

    // Null before the "G2" has been kept, and also when the kept record is not Gondel's own type,
    // which some of the bad-input tests bring about on purpose.
    std::shared_ptr<GondelStartRoundCommandDTO> Dealt() const {
        return std::dynamic_pointer_cast<GondelStartRoundCommandDTO>(provider->RoundData());
    }
    // Reads the record without a null check, so it may be called only after FindGameAndStart has
    // succeeded. The cards come in the order of the record, which the booster tests rely on for
    // their indices.
    std::vector<std::string> G2Hand() const {
        std::vector<std::string> hand;
        for (const Card& card : Dealt()->Hand.Cards)
            hand.push_back(card.ToString());
        return hand;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> texts) {
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    // The client's hand (with a drawn card waiting for Play or Keep), the
    // opponent's count and the discard top are the server's.
    bool InStep() {
        // A drawn card waiting for Play or Keep has left the pile but is not in the hand yet,
        // while the server already counts it. With R5 and R7 in hand and B7 waiting, the script's
        // hand holds all three, so the waiting card is added before comparing. The opponent's
        // cards are face down and only their number can be compared.
        std::vector<std::string> mine = HandTexts(Client());
        if (DrawAndPlayView* view = WaitingDrawAndPlay())
            for (const auto& card : view->IdleCards())
                if (card && card->Card() != nullptr)
                    mine.push_back(card->Card()->ToString());
        std::vector<std::string> theirs = match->Hand(PlainCardMatchScript::kClientSeat);
        return Sorted(mine) == Sorted(theirs) &&
               HandTexts(Opponent()).size() ==
                   match->Hand(PlainCardMatchScript::kOpponentSeat).size() &&
               TopPlaced();
    }
    // The client may move: its turn's play is open and nothing animates.
    bool ClientMayMove() {
        // The record can name the client before its turn has really begun, so the running turn and
        // its player are checked as well. InStep comes last because it is the most work and is
        // skipped as soon as an earlier condition fails. A missing turn record makes the whole
        // answer false.
        auto current =
            std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(provider->CurrentTurnData());
        return current && current->CurrentPlayingPosition == PlainCardMatchScript::kClientSeat &&
               Turn::IsPlaying() && turn->CurrentPlayingPlayer() == &Client() &&
               !GondelPlayCard::IsCardsAnimating && !ConsumeCard::IsAnimating() && InStep();
    }
    // The view object can exist without offering a choice. It counts as waiting only when its play
    // button is visible with all its parents, so a hidden view is reported as null.
    DrawAndPlayView* WaitingDrawAndPlay() {
        DrawAndPlayView* view = draw->DrawAndPlayViewInstance();
        return view != nullptr && view->_playButton &&
                       view->_playButton->GameObject().ActiveInHierarchy()
                   ? view
                   : nullptr;
    }
    engine::GameObject* WinButton() {
        engine::GameObject* button = Part(Client(), "Client/WinButton");
        return button != nullptr && button->ActiveInHierarchy() ? button : nullptr;
    }
    // The table adds cards at the end of its list, so the last one is the top of the discard pile.
    // An empty table gives null.
    BaseCardPresenter* TopCard() const {
        return table->Cards().empty() ? nullptr : table->Cards().back().Get();
    }
    // The dark backgrounds under the seats' parent.
    int BackgroundsLeft() const {
        // A background whose destruction has been requested can still be a child of the seats'
        // parent until the frame is over. It is left out, so the count covers the backgrounds that
        // are meant to stay.
        engine::Transform* seats = viewDirector->GetPlayerPosition()->Parent();
        int left = 0;
        for (engine::Transform* child : seats->Children())
            left += child->GameObject().Name() == "EndRoundDarkBackground" &&
                            !child->GameObject().IsDestroyRequested()
                        ? 1
                        : 0;
        return left;
    }
    // The dark background lies over the table's felt and under both seats,
    // so that it shows.
    bool BackgroundBehindTheSeats() const {
        // Siblings are drawn in order, a later one over an earlier one. With "BG" at 0, the
        // background at 1 and the seats at 2 and 3 the answer is true; at 4 the background would
        // cover the seats and the answer is false. The index -1 stands for a background that was
        // not found and makes the answer false.
        engine::RectTransform* client = viewDirector->GetPlayerPosition();
        engine::RectTransform* opponent = viewDirector->GetOtherPlayerPosition(0);
        engine::Transform* seats = client->Parent();
        int background = -1, felt = -1;
        for (int i = 0; i < seats->ChildCount(); ++i) {
            const engine::GameObject& child = seats->GetChild(i)->GameObject();
            if (child.Name() == "EndRoundDarkBackground" && !child.IsDestroyRequested())
                background = i;
            if (child.Name() == "BG")
                felt = i;
        }
        return background >= 0 && background > felt && background < client->SiblingIndex() &&
               (opponent == nullptr || background < opponent->SiblingIndex());
    }
    // The round points each seat shows are the last "G4"'s, and one seat
    // (the round's winner) has some.
    bool RoundPointsShownMatch() {
        // Both seats must have a record and must show their number. A sum of zero is refused,
        // because labels that still read "0" would otherwise pass as a result: points of 35 and 0
        // are accepted, 0 and 0 are not.
        auto record = std::dynamic_pointer_cast<GondelEndRoundCommandDTO>(provider->EndRoundData());
        if (!record || record->RoundScoreData.size() != 2)
            return false;
        int32_t total = 0;
        for (const GondelRoundScoreData& score : record->RoundScoreData) {
            const bool client = score.Position == PlainCardMatchScript::kClientSeat;
            engine::GameObject* points = Part(
                client ? static_cast<Player&>(Client()) : Opponent(),
                client ? "Client/PointsBadge/RoundPoints" : "Opponent/PointsBadge/RoundPoints");
            engine::Text* text = points != nullptr ? points->GetComponent<engine::Text>() : nullptr;
            if (text == nullptr || text->GetText() != std::to_string(score.RoundPoints))
                return false;
            total += score.RoundPoints;
        }
        return total > 0;
    }
    // Whether the card shows its face (its back is hidden).
    static bool FaceUp(const BaseCardPresenter& card) {
        // A card without the expected back object counts as not face up, so a changed path in the
        // card's template makes the checks fail rather than pass.
        engine::Transform* back = card.Transform().FindByPath("CardView/Holder/Card_Back");
        return back != nullptr && !back->GameObject().ActiveSelf();
    }

    std::vector<engine::ScopedSubscription> subscriptions;
    // The running round step. It is a member because it spans the whole match: StartRound sets it,
    // the loops of the tests watch it, and it completes once the last round is over.
    engine::Task<void> roundStep;
    int matchEndsReceived = 0;
    int endRoundsArrived = 0;
    // The game time at which each "G4" and each "G2" reached their commands.
    std::vector<engine::Duration> endRoundTimes, roundStartTimes;
    BoosterDealLog boosterLog;

    // The end-game step after the round as the match template sets it up
    // (the Gondel declaration, the unique levels and the last panel for
    // every result), beside what the game root gives it: the in-app-message
    // controller on the fake game server, the goods and UI widgets, the
    // publisher SDK, and the screen's credit and trail hooks.
    void BuildEndGameStep() {
        // The widget and view types are registered before the end-game screen is created from its
        // template further on, since the template needs them to build its parts.
        RegisterWidgetTypes(engine::Types::Global());
        RegisterGoodsViewTypes(engine::Types::Global());
        RegisterUiBaseTypes(engine::Types::Global());
        QuarloGoodsViewManager::Initialize(nullptr, &goodsContainers);
        auto ims = std::make_shared<QuarloPlatformIMSController>(nullptr, nullptr, nullptr, nullptr,
                                                                 nullptr, restPeer.BaseUrl());
        ASSERT_TRUE(QO::C().Hold<QuarloPlatformIMSController>(ims));
        // Starts from the configuration already in use, if there is one, and changes only the
        // analytics provider and the environments. Replacing all of it would drop what the base
        // fixture has set up.
        QuarloConfig config = QO::Config() != nullptr ? *QO::Config() : QuarloConfig();
        config.analytics.providersList.emplace_back(QuarloPellixVarnetController::PROVIDER_NAME,
                                                    std::vector<std::string>{"Game"});
        // The only environment points at the local fake server, so the end-of-match report is sent
        // there and the test can read its body.
        ServerEnvironment prod("Prod", {ServerDetails("Game", restPeer.BaseUrl())}, false, true,
                               "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        // The game root's table and unique-level set-up.
        GondelTableController::SelectedTableId() = std::to_string(PlainCardMatchScript::kTableId);
        UniqueLevelController::Instance().Init();
        // The analytics start only after the configuration above is stored, because that is where
        // the provider was added.
        const engine::Task<void> sdk = QO::C().Pellix().InitAnalytics();
        ASSERT_TRUE(StepUntil([&] { return sdk.Completed(); }, engine::Seconds(2)));
        GondelEndGameView::AccumulateAwardedGoods = [](const QuarloGoodsList*, bool) {};
        GondelEndGameView::ShouldShowAntTrail = [](engine::Component&) { return false; };
        engine::GameObject* object = engine::GameObject::Create("EndGame");
        endGameStep = &object->AddComponent<GondelEndGameStep>();
        endGameStep->_endGame = engine::AssetRef<engine::Template>("GondelEndGameScreen");
        endGameStep->_betsEndGameAsset =
            engine::AssetRef<engine::Template>("GondelEndGameScreenBets");
        auto& declaration = engine::GameObject::Create("Declaration", &object->Transform())
                                ->AddComponent<GondelEndGameDeclarationPhase>();
        auto& levels = engine::GameObject::Create("UniqueLevels", &object->Transform())
                           ->AddComponent<GondelUniqueLevelsPhase>();
        auto& last = engine::GameObject::Create("LastPanel", &object->Transform())
                         ->AddComponent<EndGameMetaWithUIPhase>();
        // Win and loss run the same three phases in the same order: the declaration, the unique
        // levels, then the last panel. Both entries refer to the same phase objects. The lists
        // must be filled before InitStep below is called.
        for (EndGameResultType result : {EndGameResultType::Win, EndGameResultType::Lose})
            endGameStep->_endGameResultsToEndGamePhases[result] = {
                engine::Ref<EndGamePhase>(&declaration), engine::Ref<EndGamePhase>(&levels),
                engine::Ref<EndGamePhase>(&last)};
        endGameStep->InitStep(provider.get());
    }
    // Runs after every test of the fixture, also those that did not build the end-game step. What
    // it resets belongs to the classes and would otherwise reach the next test in the process.
    void TearDownEndGame() {
        GondelTableController::SelectedTableId().clear();
        GondelEndGameView::AccumulateAwardedGoods = nullptr;
        GondelEndGameView::ShouldShowAntTrail = nullptr;
    }

    CatalogueContentContainerAdapter goodsContainers;
    GondelEndGameStep* endGameStep = nullptr;
};

TEST_F(GondelPlainMatchTest, APlainCardMatchRunsFromTheFindGameToTheEndOfTheGame) {
    // The match's "F2" says the player levelled up.
    match->SetEndMatchLevelData({{"xp", 10}, {"xTd", 100}, {"lel", 2}});
    ASSERT_NO_FATAL_FAILURE(BuildEndGameStep());
    ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
    EXPECT_EQ(socketPeer.Received("L1"),
              std::vector<std::string>{"L1{" + std::to_string(kUserId) + "," + token + ",7,{}}"});
    // Read before the round starts, because the deal itself adds the cards that the later check
    // counts.
    const int pileBefore = OnPile();
    StartRound();
    // The pairs fly once the shuffle is over; the third pair is on its way.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            GondelDealAnimation* flying = deal->DealAnimation();
            return flying != nullptr && flying->LiveCardCount() == 10;
        },
        10s));
    StepFor(320ms);
    if (renderer != nullptr)
        Snapshot("gondel-deal-cards-in-flight.png");
    ASSERT_TRUE(PumpForGameTime([&] { return RoundStarts() == 1 && TopPlaced(); }, 20s));
    EXPECT_EQ(Sorted(HandTexts(Client())), Sorted(G2Hand()));
    // The opponent's cards have no value on the client, so each reads as "". The check therefore
    // covers their number and also that no value has been given away.
    EXPECT_EQ(HandTexts(Opponent()), std::vector<std::string>(G2Hand().size(), ""));
    EXPECT_EQ(OnPile(), pileBefore + kDrawDeckSize);
    BaseCardPresenter* top = TopCard();
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(FaceUp(*top));
    EXPECT_EQ(deal->DealAnimation()->LiveCardCount(), 0u) << "the picture cards are gone";
    StepFor(600ms);
    if (renderer != nullptr)
        Snapshot("gondel-deal-first-discard.png");

    // Keeping this pointer lets the end of the test prove that round 2 came with a record of its
    // own, with a later start time, and was not round 1's record used again.
    const auto firstRound = Dealt();
    ASSERT_NE(firstRound, nullptr);
    EXPECT_GT(firstRound->RoundStartTime, 0.0f) << "the round stamped its start";
    // From round 1's "G4" to round 2's "G2": when each came, and whether,
    // late in the pause, the round's result was still on screen (the dark
    // background behind the seats, each seat's points of the round) with
    // no card of round 2 in the client's hand.
    bool resultShownLate = false, dealtEarly = false;
    // Acts only in the pause: exactly one "G4" has come, and the only "G2" so far is the first
    // round's. It also lets the first 2.5 seconds pass, so a result that is shown briefly and then
    // removed does not count. Both flags stay set once raised, so one bad moment is enough for
    // `dealtEarly`.
    auto watchPause = [&] {
        if (endRoundTimes.size() != 1 || roundStartTimes.size() != 1)
            return;
        if (Clock().Monotonic() - endRoundTimes.front() < 2500ms)
            return;
        dealtEarly = dealtEarly || !HandTexts(Client()).empty();
        if (BackgroundsLeft() == 1 && BackgroundBehindTheSeats() && RoundPointsShownMatch()) {
            if (renderer != nullptr && !resultShownLate)
                Snapshot("gondel-round-result.png");
            resultShownLate = true;
        }
    };
    bool flightShot = false, starShot = false, betweenShot = false;
    // What a player sees of the phases and rounds, once each.
    auto shoot = [&] {
        // The pause is watched even without a renderer. Only the pictures below depend on one, so
        // this call must stay ahead of the early return.
        watchPause();
        if (renderer == nullptr)
            return;
        if (!flightShot && phase->AnimatingCardCount() > 0) {
            flightShot = true;
            Snapshot("gondel-phase-new-hand-in-flight.png");
        }
        if (!starShot && Logs().CountContaining("new phase animation ended") > 0) {
            starShot = true;
            Snapshot("gondel-phase-star-landed.png");
        }
        if (!betweenShot && endRoundsArrived == 1 && BackgroundsLeft() == 1) {
            betweenShot = true;
            Snapshot("gondel-phase-between-rounds.png");
        }
    };
    int drags = 0, plays = 0, keeps = 0, wins = 0;
    // The limit of 400 moves ends a match that would never finish. The loop then falls through to
    // the check that the round step has completed, and the test fails there instead of hanging.
    for (int move = 0; move < 400 && !roundStep.Completed(); ++move) {
        SCOPED_TRACE("move " + std::to_string(move));
        // Counted before waiting for the turn, because a turn with nothing to play sends its "S3"
        // by itself, possibly while the pump below is still running. A count taken later could
        // already include that draw, and the wait for one more would time out.
        const std::size_t drawsBefore = socketPeer.Received("S3").size();
        ASSERT_TRUE(PumpForGameTime(
            [&] {
                shoot();
                return roundStep.Completed() ||
                       (ClientMayMove() &&
                        (WaitingDrawAndPlay() != nullptr || WinButton() != nullptr ||
                         !HandTexts(Client()).empty()));
            },
            120s))
            << "the client never got its turn back";
        if (roundStep.Completed())
            break;
        StepFor(1s);
        // A turn with nothing to play draws by itself, and the peer's state
        // moves before its answer reaches the client.
        ASSERT_TRUE(PumpForGameTime(
            [&] {
                watchPause();
                return InStep();
            },
            5s))
            << "both hands and the discard top match the server's";
        if (renderer != nullptr && move == 0)
            Snapshot("gondel-match-first-turn.png");
        if (renderer != nullptr && move == 1)
            Snapshot("gondel-match-after-opponent-turn.png");
        // A drawn card comes first, since the turn waits for that decision. The first one is
        // played, the second is kept because `plays` is 1 and `keeps` is 0, and from the third on
        // they are played again. One match thus covers both buttons.
        if (DrawAndPlayView* view = WaitingDrawAndPlay()) {
            const bool keep = plays == 1 && keeps == 0;
            pointer.Click(keep ? view->_KeepButton->GameObject() : view->_playButton->GameObject());
            ++(keep ? keeps : plays);
        } else if (engine::GameObject* button = WinButton()) {
            pointer.Click(*button);
            ++wins;
        } else {
            // The pump above has already checked through ClientMayMove that this record is present
            // and of Gondel's type, so it is used here without another check.
            auto current =
                std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(provider->CurrentTurnData());
            if (current->PlayableCards.IsEmpty()) {
                // Nothing to play: the turn has drawn by itself.
                ASSERT_TRUE(PumpForGameTime(
                    [&] { return socketPeer.Received("S3").size() > drawsBefore; }, 5s));
            } else {
                BaseCardPresenter* card =
                    CardOf(Client(), current->PlayableCards.Cards.front().ToString());
                ASSERT_NE(card, nullptr);
                ReleaseAt(*card, 0.6f);
                ++drags;
            }
        }
        // Waits until the move has taken effect: the client can no longer move, or a drawn card
        // asks for a decision. Without this the next pass would still see the old turn as open and
        // move twice in it.
        ASSERT_TRUE(PumpForGameTime(
            [&] {
                watchPause();
                return roundStep.Completed() ||
                       (!ClientMayMove() || WaitingDrawAndPlay() != nullptr);
            },
            10s));
    }
    // The round step can complete before the "F2" message has been read, so both are waited for.
    // This is also where a match that used up its moves fails.
    ASSERT_TRUE(
        PumpForGameTime([&] { return roundStep.Completed() && matchEndsReceived == 1; }, 10s));
    ASSERT_NE(provider->EndGameData(), nullptr);
    EXPECT_TRUE(match->Ended());
    EXPECT_EQ(endRoundsArrived, PlainCardMatchScript::kRounds);
    // Round 2 came only after the pause that round 1's end gave, and the
    // result stayed on screen through it.
    ASSERT_EQ(endRoundTimes.size(), 2u);
    ASSERT_EQ(roundStartTimes.size(), 2u) << "the first round's and the second's";
    // The pause is measured from the arrival of round 1's "G4" to the arrival of round 2's "G2".
    // Index 1 is the second round's start; index 0 is the start of the match.
    EXPECT_GE(roundStartTimes[1] - endRoundTimes[0],
              engine::Duration(std::chrono::seconds(PlainCardMatchScript::kStartRoundTime)));
    EXPECT_TRUE(resultShownLate) << "the background and the seats' round points";
    EXPECT_FALSE(dealtEarly) << "a card of round 2 came during the pause";
    // Each end of a round laid its background behind the seats and took
    // it away again before the Game queue went on.
    EXPECT_EQ(Logs().CountContaining("releasing queue: Game by: EndRound"),
              static_cast<std::size_t>(PlainCardMatchScript::kRounds));
    EXPECT_EQ(BackgroundsLeft(), 0);
    // Every round released its "G2" once, after its deal; the second one
    // stamped its own start time.
    EXPECT_EQ(RoundStarts(), static_cast<std::size_t>(PlainCardMatchScript::kRounds));
    ASSERT_NE(Dealt(), firstRound);
    EXPECT_GT(Dealt()->RoundStartTime, firstRound->RoundStartTime);
    // Every new phase went on to the other seat: each released the queue once.
    const std::size_t phaseStarts = match->PhaseStarts().size();
    EXPECT_GE(phaseStarts, 2u);
    // A phase start releases the queue only when the turn passes to the other seat. When the same
    // seat plays on, an extra turn begins and no release is written, as the table of phase cases
    // below shows, so the equality depends on how this script plays.
    EXPECT_EQ(Logs().CountContaining("releasing queue: Game by: OnStartPhaseReceived"),
              phaseStarts);
    EXPECT_EQ(Logs().CountContaining("releasing queue: Game by: EndGameReceived"), 1u);
    // "G5" took the overlay away once the last phase had animated.
    EXPECT_TRUE(PumpForGameTime([&] { return phase->PhasesObject() == nullptr; }, 5s));
    EXPECT_GE(drags, 1);
    EXPECT_GE(plays + keeps, 1) << "a drawn playable card was played or kept (win presses: " << wins
                                << ")";
    // Each lock has to be released by the step that holds it. A match can still reach its end when
    // a lock merely runs out, so the log is checked as well.
    EXPECT_EQ(Logs().CountContaining("Lock release timer executed"), 0u)
        << "no lock ran into its time-out";
    EXPECT_EQ(Reports(), 0u);
    // The token was sent to the server in the "L1" request. No log line of the whole match may
    // contain it.
    EXPECT_EQ(Logs().CountContaining(token), 0u);

    // The match ends in the end-game step: the socket closes, the end of the
    // match is reported, and the screen declares the result then shows its
    // last panel.
    const bool won = provider->EndGameData()->GameWinners.WinnersPos() ==
                     std::vector<int32_t>{PlainCardMatchScript::kClientSeat};
    // Who wins depends on how the match was played, so the expected result is taken from the "G5"
    // record instead of being fixed in the test. Only a list holding just the client's seat counts
    // as a win.
    const engine::Task<void> endGame = endGameStep->StartStep(provider.get());
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return Logs().CountContaining(
                       "stating end game phase: "
                       "GondelEndGameDeclarationPhase") == 1;
        },
        20s));
    EXPECT_EQ(Logs().CountContaining("EndGameStart"), 1u);
    ASSERT_TRUE(PumpForGameTime([&] { return endGame.Completed(); }, 20s));
    endGame.Result();
    // The screen after the declaration: the payout and the buttons.
    StepFor(600ms);
    if (renderer != nullptr && won)
        Snapshot("end-game.png");
    // The result type decides which list of phases runs. The list must be empty afterwards, which
    // shows that every phase was taken and finished.
    EXPECT_EQ(endGameStep->PlayerEndGameResultType(),
              won ? EndGameResultType::Win : EndGameResultType::Lose);
    EXPECT_TRUE(endGameStep->EndGamePhases().empty());
    EXPECT_TRUE(socketPeer.WaitForClientClose(2s));
    const auto bodies = server.Received("ims");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].value("tId", 0), PlainCardMatchScript::kTableId) << bodies[0].dump();
    ASSERT_TRUE(bodies[0].contains("aVe") && bodies[0]["aVe"].contains("gLt"));
    EXPECT_EQ(bodies[0]["aVe"]["gLt"].size(), 1u) << "the experience good is left out";
    EXPECT_TRUE(bodies[0].value("iLp", false)) << "the level-up of the script's \"F2\"";
    // No level-up phase is set yet: nothing was inserted, and the
    // declaration left the buttons enabled.
    EXPECT_EQ(Logs().CountContaining("No level-up phase is set"), 1u);
    GondelEndGameView* screen = endGameStep->EndGameMvp()->GetComponent<GondelEndGameView>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_backToLobbyButton->Interactable());
    std::size_t gameEnds = 0;
    for (const FakeDevice::AnalyticsEvent& event : device.AnalyticsEvents())
        gameEnds += event.name == "end game" ? 1 : 0;
    EXPECT_EQ(gameEnds, 2u) << "the step's and the framework's";
    EXPECT_EQ(Sent("Game:EndGame"), 2u);
    // Two events report the end of the game, but the player's statistics must count the match only
    // once.
    EXPECT_EQ(QO::M().User()->Stats()->TotalGamesPlayed, 1);
}

// One deal of the booster table: the symbols picked from the "G2" hand,
// whether the game root has a pre-game controller, the booster-deal
// template, and the hand's indices the booster cards are (in symbol order).
struct DealCase {
    const char* name;
    // A function and not a list, because the hand is known only after the script has dealt it. The
    // table can then name cards by their place in that hand.
    std::function<std::vector<std::string>(const std::vector<std::string>& hand)> symbols;
    bool preGame;
    const char* boosterTemplate;
    std::function<std::vector<std::size_t>(const std::vector<std::string>& hand)> boosters;
    // How many of the selected symbols found no card. A symbol chosen twice counts here when the
    // hand holds its card only once.
    std::size_t notFoundLines;
};

// The index of a card that the hand holds once.
std::size_t SingleCard(const std::vector<std::string>& hand) {
    // Counts each card over the whole hand and returns the first with a count of one: R5, R5, B2
    // gives 2. If every card occurs more than once the result is 0, which then is not a single
    // card, so the case using it needs a hand with at least one such card.
    for (std::size_t i = 0; i < hand.size(); ++i)
        if (std::count(hand.begin(), hand.end(), hand[i]) == 1)
            return i;
    return 0;
}

class GondelDealTableTest : public GondelPlainMatchTest,
                            public ::testing::WithParamInterface<DealCase> {};

TEST_P(GondelDealTableTest, TheClientsHandEndsHoldingExactlyTheCardsOfTheRound) {
    const DealCase& row = GetParam();
    // Compared as strings, because comparing two character pointers would compare addresses. The
    // error is announced only for the row whose template lacks the view, so it still counts as
    // unexpected in the others.
    if (row.boosterTemplate != std::string(kBoosterDealWithView))
        ExpectErrors({"has no IBoosterCardsDealView"});
    ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
    const std::vector<std::string> hand = G2Hand();
    ASSERT_EQ(hand.size(), 7u);
    // The symbols, the hook and the template are all set after the game has started and before the
    // round is dealt, which is when the deal reads them.
    provider->SetCommandBoostersSelectedSymbol(row.symbols(hand));
    if (!row.preGame)
        GondelDealCards::HasPreGameController() = nullptr;
    deal->_dealBoosterCardsReference = engine::AssetRef<engine::Template>(row.boosterTemplate);
    std::vector<std::string> boosters;
    std::vector<std::string> regular;
    const std::vector<std::size_t> taken = row.boosters(hand);
    for (std::size_t i : taken)
        boosters.push_back(hand[i]);
    // The rest of the hand in its original order. With cards 5 and 6 taken, this holds cards 0 to
    // 4. When no card counts as a booster card it is the whole hand.
    for (std::size_t i = 0; i < hand.size(); ++i)
        if (std::find(taken.begin(), taken.end(), i) == taken.end())
            regular.push_back(hand[i]);
    std::optional<engine::Vector3> landed;
    engine::RectTransform* target = viewDirector->GetPlayedObjectTargetPosition(&Client());
    ASSERT_NE(target, nullptr);
    // Keeps the position of the first card placed on the table, which is the first discard. It is
    // read at that moment, because the check is about where the card landed and not where it lies
    // later.
    subscriptions.push_back(TableObjectPlacementController::OnTableObjectPlacement().AddScoped(
        [&](BaseCardPresenter* card, bool) {
            if (!landed && card != nullptr && card->Rect() != nullptr)
                landed = card->Rect()->Position();
        }));
    const int pileBefore = OnPile();
    const std::size_t mark = Logs().Lines().size();

    ASSERT_NO_FATAL_FAILURE(DealRound());

    EXPECT_EQ(Sorted(HandTexts(Client())), Sorted(hand));
    // GetPlayerHand writes the cards in the order they were received, each followed by "|", as in
    // "R5|R7|". The sorted comparison above cannot see the order, so this one checks that the
    // booster cards came last.
    std::string received;
    for (const std::vector<std::string>* part : {&regular, &boosters})
        for (const std::string& card : *part)
            received += card + "|";
    EXPECT_EQ(Client().GetPlayerHand(), received)
        << "the regular cards in hand order, then the booster cards";
    EXPECT_EQ(HandTexts(Opponent()), std::vector<std::string>(hand.size(), ""));
    EXPECT_EQ(OnPile(), pileBefore + kDrawDeckSize);
    EXPECT_EQ(LinesSince(mark, "Booster card not found in player hand"), row.notFoundLines);
    const bool viewDeals = row.boosterTemplate == std::string(kBoosterDealWithView);
    EXPECT_EQ(boosterLog.cards, viewDeals ? boosters : std::vector<std::string>{});
    if (viewDeals && !boosters.empty()) {
        // The regular cards were all in the hand before the first booster
        // card arrived; each arrival added the next one.
        ASSERT_EQ(boosterLog.handBeforeEach.size(), boosters.size());
        // Builds up the expected hand step by step. With cards 5 and 6 as booster cards, the first
        // entry must be the five regular cards and the second those five and card 5.
        std::vector<std::string> held = regular;
        for (std::size_t i = 0; i < boosters.size(); ++i) {
            EXPECT_EQ(boosterLog.handBeforeEach[i], Sorted(held)) << "before booster card " << i;
            held.push_back(boosters[i]);
        }
    }
    EXPECT_EQ(deal->DealBoosterCardsObject(), nullptr) << "the booster-deal object is gone";
    ASSERT_TRUE(landed.has_value());
    EXPECT_NEAR(landed->x, target->Position().x, 1.0f);
    EXPECT_NEAR(landed->y, target->Position().y, 1.0f);
    ASSERT_NE(TopCard(), nullptr);
    EXPECT_EQ(TopCard()->Card()->ToString(), match->Top());
    EXPECT_TRUE(FaceUp(*TopCard()));
}

// In each row the client ends up with the full hand; the rows differ in the way the cards get
// there. The number at the end of a row is how often the line about a missing booster card must
// appear.
INSTANTIATE_TEST_SUITE_P(
    Deals, GondelDealTableTest,
    ::testing::Values(
        DealCase{"LastTwoCardsMatchTwoSymbols",
                 [](const std::vector<std::string>& h) {
                     return std::vector<std::string>{h[5], h[6]};
                 },
                 true, kBoosterDealWithView,
                 [](const std::vector<std::string>&) {
                     return std::vector<std::size_t>{5, 6};
                 },
                 0},
        DealCase{"TheFirstCardIsABoosterCard",
                 [](const std::vector<std::string>& h) { return std::vector<std::string>{h[0]}; },
                 true, kBoosterDealWithView,
                 [](const std::vector<std::string>&) { return std::vector<std::size_t>{0}; }, 0},
        DealCase{"ASymbolTwiceWithOneMatchingCard",
                 [](const std::vector<std::string>& h) {
                     // The first symbol takes the only matching card, so the second finds none
                     // left and writes the line. A search that did not mark cards as taken would
                     // deal the same card twice.
                     return std::vector<std::string>{h[SingleCard(h)], h[SingleCard(h)]};
                 },
                 true, kBoosterDealWithView,
                 [](const std::vector<std::string>& h) {
                     return std::vector<std::size_t>{SingleCard(h)};
                 },
                 1},
        DealCase{"ASymbolNotInTheHand",
                 [](const std::vector<std::string>&) { return std::vector<std::string>{"Z9"}; },
                 true, kBoosterDealWithView,
                 [](const std::vector<std::string>&) { return std::vector<std::size_t>{}; }, 1},
        DealCase{"NoPreGameController",
                 [](const std::vector<std::string>& h) {
                     // Symbols are selected, but without the pre-game controller they are not
                     // looked at: every card is dealt as a regular one and no line about a missing
                     // card is written.
                     return std::vector<std::string>{h[5], h[6]};
                 },
                 false, kBoosterDealWithView,
                 [](const std::vector<std::string>&) { return std::vector<std::size_t>{}; }, 0},
        DealCase{"ABoosterDealTemplateWithoutTheView",
                 [](const std::vector<std::string>& h) {
                     // The template named here exists and loads, but it holds no booster-deal
                     // view. Cards 5 and 6 must still reach the hand after the regular ones, only
                     // without the view's animation, so the view's log stays empty.
                     return std::vector<std::string>{h[5], h[6]};
                 },
                 true, "GondelEndRoundDarkBackground",
                 [](const std::vector<std::string>&) {
                     return std::vector<std::size_t>{5, 6};
                 },
                 0}),
    [](const ::testing::TestParamInfo<DealCase>& info) { return std::string(info.param.name); });

TEST_F(GondelPlainMatchTest, AReconnectPlacesTheHandsWithoutAnimationAfterTenFrames) {
    ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
    ASSERT_NO_FATAL_FAILURE(DealRound());
    // The link drops while a deal and a first discard are under way.
    const engine::Task<void> flying = deal->VisualDealCards(&Client(), &Opponent());
    const engine::Task<void> discarding = deal->DoFirstDiscard();
    // Waits until the shuffle has cards on screen and the discard has its card, so that the
    // reconnect really interrupts both. Starting it earlier would leave nothing to remove.
    ASSERT_TRUE(StepUntil(
        [&] {
            GondelDealAnimation* animation = deal->DealAnimation();
            return animation != nullptr && animation->Shuffle() != nullptr &&
                   animation->Shuffle()->LiveCardCount() > 0 &&
                   deal->FirstDiscardAnimation() != nullptr &&
                   deal->FirstDiscardAnimation()->FlownCard() != nullptr;
        },
        2s));
    GondelDealAnimation* running = deal->DealAnimation();
    // A tracked reference, so the test can see that the flying card has been destroyed. A plain
    // pointer could not be asked after that.
    engine::Ref<engine::GameObject> flown(deal->FirstDiscardAnimation()->FlownCard());
    // The seats are rebuilt from the reconnect answer.
    const engine::Task<void> reset = director->ResetPlayersEndRound();
    ASSERT_TRUE(StepUntil([&] { return reset.Completed(); }, 5s));
    ASSERT_TRUE(HandTexts(Client()).empty());
    ASSERT_TRUE(HandTexts(Opponent()).empty());
    std::shared_ptr<GondelReconnectCommandDTO> answer;
    subscriptions.push_back(
        ReconnectCommand::OnCommandReceived().AddScoped([&](std::shared_ptr<DTO> record) {
            answer = std::dynamic_pointer_cast<GondelReconnectCommandDTO>(record);
        }));
    socket->SendReconnectCommand(std::to_string(PlainCardMatchScript::kGameId));
    ASSERT_TRUE(PumpForGameTime([&] { return answer != nullptr; }, 10s));
    const engine::Task<void> rebuilt = startGame->Reconnect(answer);
    ASSERT_TRUE(StepUntil([&] { return rebuilt.Completed(); }, 1s));
    // The opponent's count is the answer's, not the round's hand size.
    answer->OpponentHandSize = 4;
    // Taken after the first round was dealt, so the check below sees only the cards that the
    // immediate deal adds.
    const int pileBefore = OnPile();

    const engine::Task<void> immediate = deal->ImmediateDeal(provider.get(), answer);
    // Checked without a frame in between: the running animation must be killed in the call itself,
    // before the deal starts to wait. Otherwise old cards would still be flying while the hands
    // are being placed.
    EXPECT_EQ(running->LiveCardCount(), 0u) << "the running deal is killed";
    EXPECT_EQ(running->Shuffle()->LiveCardCount(), 0u);
    int frames = 0;
    // Counts the frames until the deal is done, with 30 as a limit for one that never ends. Ten
    // frames are expected, and one more is allowed because the task may complete in the frame
    // after.
    while (!immediate.Completed() && frames < 30) {
        Step();
        ++frames;
    }
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 11);
    EXPECT_EQ(Sorted(HandTexts(Client())), Sorted(match->Hand(PlainCardMatchScript::kClientSeat)));
    EXPECT_EQ(HandTexts(Opponent()), std::vector<std::string>(4, ""));
    EXPECT_EQ(OnPile(), pileBefore + kDrawDeckSize);
    EXPECT_FALSE(flown) << "the first discard's card is gone";
    EXPECT_EQ(deal->DealAnimation(), running) << "no new deal animation";
    // Long enough for the rest of the old deal to have run. Its task must complete and not stay
    // open, but it may no longer create cards.
    StepFor(3s);
    EXPECT_EQ(running->LiveCardCount(), 0u) << "the killed deal deals nothing afterwards";
    EXPECT_TRUE(flying.Completed());
    EXPECT_TRUE(discarding.Completed());

    // An answer without a hand deals nothing.
    auto empty = std::make_shared<GondelReconnectCommandDTO>(*answer);
    // A copy of the answer whose hand is empty. The deal must complete at once, without its ten
    // frames, and leave the cards already placed as they are. An empty hand here means that there
    // is nothing to deal, not that the seats should be emptied.
    empty->Hand = GondelHand();
    const engine::Task<void> none = deal->ImmediateDeal(provider.get(), empty);
    EXPECT_TRUE(none.Completed());
    EXPECT_EQ(HandTexts(Opponent()).size(), 4u);
    EXPECT_EQ(HandTexts(Client()).size(), match->Hand(PlainCardMatchScript::kClientSeat).size());
}

// The animations on the engine's clock, frame by frame of 10 ms.
class GondelDealTimingTest : public GondelPlainMatchTest {
protected:
    static constexpr engine::Duration kTick = std::chrono::milliseconds(10);

    template <typename T>
    T& Make(const char* key) {
        engine::GameObject* object = engine::Instantiate(key, viewDirector->GetTableRect());
        EXPECT_NE(object, nullptr) << key;
        T* component = object != nullptr ? object->GetComponentInChildren<T>() : nullptr;
        EXPECT_NE(component, nullptr) << key;
        return *component;
    }
    // Game milliseconds until the task completes, in frames of 10 ms.
    int64_t MillisecondsUntil(const engine::Task<void>& task, int64_t limit = 5000) {
        // Counts whole frames, so the result is a multiple of 10 and a task that is already
        // complete gives 0. A task that does not end gives the limit, which then fails the
        // caller's comparison instead of blocking the test.
        int64_t elapsed = 0;
        while (!task.Completed() && elapsed < limit) {
            Step(kTick);
            elapsed += 10;
        }
        return elapsed;
    }
};

TEST_F(GondelDealTimingTest, FivePairsFlyATenthOfASecondApartAndTheDealEndsASecondAfterTheShuffle) {
    auto& animation = Make<GondelDealAnimation>("GondelDealCards");
    animation.cardsToDeal = 5;
    animation.delayBetweenCards = 0.1f;
    animation._cardAnimLenght = 0.4f;
    animation._o_cardAnimLenght = 0.4f;
    animation._cardScaleAnimLenghtOffset = 0.1f;
    const engine::Task<void> dealt =
        animation.DealAllCards(Client().GetDeckRect(), Opponent().GetDeckRect(),
                               viewDirector->GetConsumableObjectDeckRect());
    int64_t now = 0;
    std::optional<int64_t> shuffleEnd;
    std::vector<engine::Vector3> startPositions;
    std::vector<std::optional<int64_t>> moved;
    while (!dealt.Completed() && now < 5000) {
        Step(kTick);
        now += 10;
        const auto& cards = animation.CardObjects();
        // The picture cards appear in the frame in which the shuffle ends, so that frame is the
        // zero point for the flights. Their positions are kept, and the frame is skipped because
        // movement can be seen only from the next one on.
        if (!shuffleEnd && !cards.empty()) {
            shuffleEnd = now;
            for (const auto& card : cards)
                startPositions.push_back(card->Transform().Position());
            moved.assign(cards.size(), std::nullopt);
            continue;
        }
        // A card counts as moved in the first frame in which it is more than 0.01 from its start.
        // The reference is tested first, since a card may be gone while the others still fly.
        for (std::size_t i = 0; shuffleEnd && i < cards.size(); ++i)
            if (!moved[i] && cards[i] &&
                (cards[i]->Transform().Position() - startPositions[i]).Magnitude() > 0.01f)
                moved[i] = now - *shuffleEnd;
    }
    ASSERT_TRUE(shuffleEnd.has_value());
    EXPECT_NEAR(static_cast<double>(*shuffleEnd),
                ShuffleAnimation::ShuffleWaitMilliseconds(animation.Shuffle()->GetShuffleLength()),
                20);
    ASSERT_EQ(moved.size(), 10u);
    for (std::size_t i = 0; i < moved.size(); ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        ASSERT_TRUE(moved[i].has_value());
        // Cards go in pairs, and the integer division gives both cards of a pair the same time:
        // cards 0 and 1 at 100 ms, 2 and 3 at 200 ms, 8 and 9 at 500 ms. The first pair also waits
        // one delay.
        const double pairStart = 100.0 * static_cast<double>(i / 2 + 1);
        EXPECT_NEAR(static_cast<double>(*moved[i]), pairStart, 20);
    }
    EXPECT_NEAR(static_cast<double>(now - *shuffleEnd), 1000, 20);
    EXPECT_EQ(animation.LiveCardCount(), 0u);
    EXPECT_EQ(animation.Shuffle()->LiveCardCount(), 0u);
}

TEST_F(GondelDealTimingTest, TheShuffleWaitsItsLengthCutToWholeSeconds) {
    struct Row {
        float cardAnimLenght;
        float delayBetweenCards;
        int32_t cardsToDeal;
        int64_t waitMs;
    };
    // The wait drops the fraction of a second: a length between two and three seconds waits 2000
    // ms, and a single card of 0.45 s without a delay waits nothing at all. Anything timed to
    // follow the shuffle has to use this cut value and not the full length.
    for (const Row& row :
         {Row{0.5f, 0.1f, 20, 2000}, Row{0.4f, 0.1f, 11, 1000}, Row{0.45f, 0.0f, 1, 0}}) {
        auto& shuffle = Make<ShuffleAnimation>("GondelShuffle");
        shuffle.cardAnimLenght = row.cardAnimLenght;
        shuffle.delayBetweenCards = row.delayBetweenCards;
        shuffle.cardsToDeal = row.cardsToDeal;
        SCOPED_TRACE("length " + std::to_string(shuffle.GetShuffleLength()));
        const engine::Task<void> shuffled =
            shuffle.ShuffleCards(viewDirector->GetConsumableObjectDeckRect());
        // All cards exist as soon as the call returns, before any frame has run. This holds even
        // for the row whose wait is zero.
        EXPECT_EQ(shuffle.LiveCardCount(), static_cast<std::size_t>(row.cardsToDeal));
        EXPECT_NEAR(static_cast<double>(MillisecondsUntil(shuffled)),
                    static_cast<double>(row.waitMs), 20);
        // The wait can end while cards are still on screen. They are removed here, before the next
        // row makes its own shuffle.
        shuffle.ResetShuffle();
    }
}

TEST_F(GondelDealTimingTest, TheFirstDiscardShowsItsFaceAtTheMidpointOfItsFlip) {
    auto& discard = Make<DiscardAnimation>("GondelFirstDiscard");
    discard.cardAnimLenght = 0.5f;
    discard.cardFlipDelay = 0.1f;
    const engine::Task<BaseCardPresenter*> flight = discard.DiscardCardAnimation(
        viewDirector->GetConsumableObjectDeckRect(),
        viewDirector->GetPlayedObjectTargetPosition(&Client()), GondelHand::GetCardFromValue("R5"));
    // The card is created in the call itself, so it can be fetched before the first frame and
    // followed from the start of its flight.
    engine::GameObject* card = discard.FlownCard();
    ASSERT_NE(card, nullptr);
    BaseCardPresenter* presenter = card->GetComponentInChildren<BaseCardPresenter>();
    ASSERT_NE(presenter, nullptr);
    int64_t now = 0;
    std::optional<int64_t> faceUp;
    float edgeOn = 0;
    while (!flight.Completed() && now < 2000) {
        Step(kTick);
        now += 10;
        // Keeps the largest angle seen. A maximum of 90 degrees shows that the card turns only
        // until it is edge-on and then comes back with its face shown; turning straight on to 180
        // would show the face mirrored.
        edgeOn = std::max(edgeOn, presenter->Rect()->LocalEulerAngles().y);
        if (!faceUp && FaceUp(*presenter))
            faceUp = now;
    }
    // The flip starts after 0.1 s and turns edge-on over half of the rest.
    ASSERT_TRUE(faceUp.has_value());
    // The flip has 500 - 100 = 400 ms, half of which is 200 ms. After the delay of 100 ms the face
    // therefore appears at 300 ms. The task itself ends at 600 ms.
    EXPECT_NEAR(static_cast<double>(*faceUp), 300, 20);
    EXPECT_NEAR(edgeOn, 90.0f, 1.0f);
    EXPECT_NEAR(static_cast<double>(now), 600, 20);
    EXPECT_EQ(flight.Result(), presenter);
    EXPECT_EQ(presenter->Card()->ToString(), "R5");
}

TEST_F(GondelDealTimingTest,
       TheClassWideDealTweenFollowsTheLastDealMadeAndForcesTheOpponentsTween) {
    auto& animation = Make<GondelDealAnimation>("GondelDealCards");
    // A later deal template with slower opponent flights.
    if (!engine::Templates::IsRegistered(kSlowDeal))
        engine::Templates::Register(kSlowDeal, [] {
            auto slow = engine::GameObject::CreateDetached("Slow deal", true);
            slow->AddComponent<GondelDealAnimation>()._o_cardAnimLenght = 0.75f;
            return slow;
        });
    // The returned component is not used. Creating it is the point: the class-wide settings now
    // come from this slow deal, although `animation` was made first and still exists.
    Make<GondelDealAnimation>(kSlowDeal);
    struct Row {
        bool isPlayerCard;
        bool forceTween;
        bool instanceForm;
        bool tween;
    };
    // A player's card gets a tween in both forms. An opponent's card gets one only from the static
    // form with the force flag, so a caller that relies on the tween for an opponent has to ask
    // for it or handle an invalid one.
    for (const Row& row : {Row{false, true, false, true}, Row{false, false, false, false},
                           Row{true, false, false, true}, Row{false, false, true, false},
                           Row{true, false, true, true}}) {
        SCOPED_TRACE(std::string(row.isPlayerCard ? "player" : "opponent") +
                     (row.forceTween ? " forced" : "") + (row.instanceForm ? " instance" : ""));
        engine::GameObject* card =
            engine::Instantiate("GondelDealPictureCard", viewDirector->GetTableRect());
        auto* rect = card->RectTransformOrNull();
        const engine::Tween tween =
            row.instanceForm
                ? animation.CardDealAnimation(row.isPlayerCard, Opponent().GetDeckRect(), 0, rect)
                : GondelDealAnimation::StaticCardDealAnimation(
                      row.isPlayerCard, Opponent().GetDeckRect(), 0, rect, row.forceTween);
        EXPECT_EQ(tween.IsValid(), row.tween);
        // The 750 ms are the 0.75 s of the slow template. The first deal's own setting would give
        // another duration, so this shows which of the two deals the static form reads.
        if (tween.IsValid() && !row.isPlayerCard) {
            EXPECT_EQ(tween.GetDuration(), std::chrono::milliseconds(750))
                << "the class-wide settings are the last deal's";
        }
        engine::Destroy(card);
    }
}

TEST_F(GondelDealTimingTest, AKillDuringTheShuffleRemovesTheShuffleAndEveryDealtCard) {
    auto& animation = Make<GondelDealAnimation>("GondelDealCards");
    const engine::Task<void> dealt =
        animation.DealAllCards(Client().GetDeckRect(), Opponent().GetDeckRect(),
                               viewDirector->GetConsumableObjectDeckRect());
    // Stops inside the shuffle, before a card has been dealt. The two checks that follow make sure
    // that there is something to kill.
    StepFor(300ms, kTick);
    ASSERT_NE(animation.Shuffle(), nullptr);
    ASSERT_GT(animation.Shuffle()->LiveCardCount(), 0u);
    animation.KillAnimationsOnReconnect();
    EXPECT_EQ(animation.Shuffle()->LiveCardCount(), 0u);
    EXPECT_EQ(animation.LiveCardCount(), 0u);
    // Keeps the highest count over all frames. A card that was dealt and removed again before the
    // end would not show in a single check after the loop.
    std::size_t dealtAfterKill = 0;
    for (int64_t now = 0; !dealt.Completed() && now < 5000; now += 10) {
        Step(kTick);
        dealtAfterKill = std::max(dealtAfterKill, animation.LiveCardCount());
    }
    EXPECT_TRUE(dealt.Completed());
    EXPECT_EQ(dealtAfterKill, 0u) << "no card is dealt after the kill";
}

// One end of a round: the record, the background's asset, the wait after
// the reset, and the line it writes.
struct EndRoundCase {
    const char* name;
    // A function, so each test builds its own record while it runs, not when the table of cases is
    // set up.
    std::function<std::shared_ptr<DTO>()> record;
    const char* background;
    int64_t waitMs;
    const char* line;
};

// A record the end of a round does not know.
struct NotAnEndOfRound : DTO {};

// The list of scores is empty because these cases look only at the reset, the background and the
// wait. A test that compares the seats' points needs one entry for each seat.
std::shared_ptr<DTO> GondelEndOfRound(int32_t startRoundTime) {
    return std::make_shared<GondelEndRoundCommandDTO>(
        EndRoundCommandDTO(PlainCardMatchScript::kGameId, startRoundTime),
        std::vector<GondelRoundScoreData>{});
}

class GondelEndRoundTableTest : public GondelPlainMatchTest,
                                public ::testing::WithParamInterface<EndRoundCase> {};

TEST_P(GondelEndRoundTableTest, TheTableAndSeatsAreResetThenTheNextRoundWaits) {
    const EndRoundCase& row = GetParam();
    // Both lines are announced for every case, which only allows them. Whether the case really
    // writes its line, and only once, is checked at the end.
    ExpectErrors({"Dark screen is null", "GondelEndRound is null"});
    ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
    ASSERT_NO_FATAL_FAILURE(DealRound());
    endRound->_endRoundObject = engine::AssetRef<engine::Template>(row.background);
    const bool withBackground = row.background == std::string("GondelEndRoundDarkBackground");
    const std::size_t mark = Logs().Lines().size();
    // The counter covers the whole log, so the check at the end asks for one more than this. The
    // queue must be released exactly once even for a record that the step does not know, because
    // the messages behind it would otherwise stay stuck.
    const std::size_t releases = Logs().CountContaining("releasing queue: Game by: EndRound");

    const engine::Task<void> ended = round->EndRound(row.record());
    std::optional<int64_t> resetAt;
    int64_t now = 0;
    bool backgroundBehindSeats = false;
    while (!ended.Completed() && now < 10000) {
        Step(std::chrono::milliseconds(10));
        now += 10;
        // The first frame in which both hands and the table are empty. The wait is measured from
        // here, since the time the reset itself takes is not part of the pause.
        if (!resetAt && HandTexts(Client()).empty() && HandTexts(Opponent()).empty() &&
            table->Cards().empty())
            resetAt = now;
        if (BackgroundsLeft() == 1 && BackgroundBehindTheSeats())
            backgroundBehindSeats = true;
    }
    ASSERT_TRUE(ended.Completed());
    ASSERT_TRUE(resetAt.has_value()) << "the table and the seats were reset";
    // Three frames of tolerance: the reset is noticed only at the end of a frame, and so is the
    // completion of the task.
    EXPECT_NEAR(static_cast<double>(now - *resetAt), static_cast<double>(row.waitMs), 30);
    EXPECT_EQ(backgroundBehindSeats, withBackground);
    Step();
    EXPECT_EQ(BackgroundsLeft(), 0) << "the background is gone";
    EXPECT_EQ(Logs().CountContaining("releasing queue: Game by: EndRound"), releases + 1);
    if (row.line != nullptr) {
        EXPECT_EQ(LinesSince(mark, row.line), 1u) << row.line;
    }
    EXPECT_EQ(LinesSince(mark, "Cant load darkbackground asset"), withBackground ? 0u : 1u);
}

// The wait is the record's start time in seconds, so 3 gives 3000 ms. Zero falls back to 500 ms,
// and so does a record of an unknown kind. The framework's own record writes the "is null" line,
// but its 3 seconds are still used.
INSTANTIATE_TEST_SUITE_P(
    EndsOfRound, GondelEndRoundTableTest,
    ::testing::Values(
        EndRoundCase{"ThreeSeconds", [] { return GondelEndOfRound(3); },
                     "GondelEndRoundDarkBackground", 3000, nullptr},
        EndRoundCase{"NoStartRoundTime", [] { return GondelEndOfRound(0); },
                     "GondelEndRoundDarkBackground", 500, nullptr},
        EndRoundCase{"NoBackground", [] { return GondelEndOfRound(3); },
                     "GondelPlainMatchTest.NoBackground", 3000, "Dark screen is null"},
        EndRoundCase{
            "TheFrameworksRecord",
            [] { return std::make_shared<EndRoundCommandDTO>(PlainCardMatchScript::kGameId, 3); },
            "GondelEndRoundDarkBackground", 3000, "GondelEndRound is null"},
        EndRoundCase{"ARecordOfAnotherKind", [] { return std::make_shared<NotAnEndOfRound>(); },
                     "GondelEndRoundDarkBackground", 500, "GondelEndRound is null"}),
    [](const ::testing::TestParamInfo<EndRoundCase>& info) {
        return std::string(info.param.name);
    });

// Bad input to the deal: the change made before the deal, the line it
// writes, and whether the client still gets the round's hand.
struct BadDealCase {
    const char* name;
    // Receives both the deal and the provider, so a row can break either a template reference or
    // the round's record.
    std::function<void(GondelDealCards& deal, GameDataProvider& provider)> change;
    bool otherContext;
    const char* line;
    bool handDealt;
};

class GondelBadDealTest : public GondelPlainMatchTest,
                          public ::testing::WithParamInterface<BadDealCase> {};

TEST_P(GondelBadDealTest, TheNamedLineIsWrittenAndTheRoundGoesOn) {
    const BadDealCase& row = GetParam();
    ExpectErrors({row.line, "No gondel deal card data available"});
    ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
    // Read before the change below, because a row may replace the round's record by one without a
    // hand.
    const std::vector<std::string> hand = G2Hand();
    row.change(*deal, *provider);
    const std::size_t mark = Logs().Lines().size();
    // The deal takes its context as std::any, so a value of the wrong type compiles and shows up
    // only when the deal unpacks it. The number 42 serves as such a value.
    const std::any context =
        row.otherContext ? std::any(42) : std::any(GondelDealCardsData(provider.get()));
    const engine::Task<void> dealt = deal->StartDealCards(context, false);
    ASSERT_TRUE(StepUntil([&] { return dealt.Completed(); }, 10s));
    const engine::Task<void> discarded = deal->DoFirstDiscard();
    ASSERT_TRUE(StepUntil([&] { return discarded.Completed(); }, 5s));
    EXPECT_GE(LinesSince(mark, row.line), 1u);
    EXPECT_EQ(Sorted(HandTexts(Client())),
              row.handDealt ? Sorted(hand) : std::vector<std::string>{});
    // The round goes on: its start releases the Game queue and the client's
    // first turn begins.
    if (row.handDealt) {
        StartRound();
        ASSERT_TRUE(PumpForGameTime([&] { return RoundStarts() == 1; }, 20s));
        EXPECT_TRUE(
            PumpForGameTime([&] { return turn->CurrentPlayingPlayer() == &Client(); }, 10s));
    }
}

// The first three rows take away the data of the deal: without a hand or a usable context the
// client gets no cards. The last four only break a template, which costs the animation or a
// picture, but the client's hand must still arrive complete.
INSTANTIATE_TEST_SUITE_P(
    BadInput, GondelBadDealTest,
    ::testing::Values(
        BadDealCase{"ARoundWithoutAHand",
                    [](GondelDealCards&, GameDataProvider& provider) {
                        provider.SetRoundData(std::make_shared<GondelStartRoundCommandDTO>(
                            StartRoundCommandDTO(PlainCardMatchScript::kGameId, 1, 0), "", ""));
                    },
                    false, "No player hand in round data", false},
        BadDealCase{"TheFrameworksRoundRecord",
                    [](GondelDealCards&, GameDataProvider& provider) {
                        // The framework's round record has no Gondel hand. The deal treats it like
                        // a Gondel record with an empty hand and writes the same line.
                        provider.SetRoundData(std::make_shared<StartRoundCommandDTO>(
                            PlainCardMatchScript::kGameId, 1, 0));
                    },
                    false, "No player hand in round data", false},
        BadDealCase{"AContextOfAnotherType", [](GondelDealCards&, GameDataProvider&) {}, true,
                    "No gondel deal card data available", false},
        BadDealCase{"ADealTemplateWithoutItsAnimation",
                    [](GondelDealCards& deal, GameDataProvider&) {
                        deal._dealCardsReference =
                            engine::AssetRef<engine::Template>("GondelEndRoundDarkBackground");
                    },
                    false, "Template GondelEndRoundDarkBackground has no GondelDealAnimation",
                    true},
        BadDealCase{"ADealTemplateThatDoesNotLoad",
                    [](GondelDealCards& deal, GameDataProvider&) {
                        deal._dealCardsReference =
                            engine::AssetRef<engine::Template>("GondelPlainMatchTest.NoDeal");
                    },
                    false, "Couldn't Animate Card", true},
        BadDealCase{"ADrawPileCardWithoutAPresenter",
                    [](GondelDealCards& deal, GameDataProvider&) {
                        // This template is a picture card: it loads and can be shown, but it has
                        // no presenter. The draw pile needs the presenter, while the hands do not
                        // depend on it.
                        deal._deckCardReference =
                            engine::AssetRef<engine::Template>("GondelDealPictureCard");
                    },
                    false, "Template GondelDealPictureCard has no GondelCardPresenter", true},
        BadDealCase{"AFirstDiscardWithoutItsAnimation",
                    [](GondelDealCards& deal, GameDataProvider&) {
                        deal._firstDiscardReferrence =
                            engine::AssetRef<engine::Template>("GondelEndRoundDarkBackground");
                    },
                    false, "Cant find discard animation component", true}),
    [](const ::testing::TestParamInfo<BadDealCase>& info) { return std::string(info.param.name); });

// The phase step on its own, beside the script's first round: its overlay
// made, its handlers subscribed, the round's "G2" kept but not dealt, and
// every start of a turn kept as the current turn (as the round does), the
// script's first one (the client's, number 1) already in.
class GondelPhaseTest : public GondelPlainMatchTest {
protected:
    void SetUp() override {
        GondelPlainMatchTest::SetUp();
        if (HasFatalFailure())
            return;
        // Subscribed before the game is started, so the script's first turn cannot be missed. The
        // record is stored in the provider here because no round step is running that would do it.
        subscriptions.push_back(StartTurnCommand::StartTurnReceivedFromServer().AddScoped(
            [this](std::shared_ptr<DTO> record) {
                auto turnRecord = std::dynamic_pointer_cast<StartTurnCommandDTO>(record);
                provider->SetCurrentTurnData(turnRecord);
                turns.push_back(std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(turnRecord));
            }));
        subscriptions.push_back(
            GondelPlayCard::NoCardsForExtraPlay().AddScoped([this] { ++noCardsRaised; }));
        subscriptions.push_back(
            GondelPhase::OnCardsPlayableAfterNewPhase().AddScoped([this] { ++playableRaised; }));
        ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
        // The overlay has to exist before the handlers are registered, since a phase message
        // handled earlier would have nothing to draw on.
        const engine::Task<void> initialised = phase->InitStep(provider.get());
        ASSERT_TRUE(StepUntil([&] { return initialised.Completed(); }, 5s));
        ASSERT_NE(phase->PhasesPresenter(), nullptr) << "the overlay is up";
        phase->RegisterEvents();
        // The "G2" record holds the Game queue until someone releases it. The round normally does
        // that after its deal; here it is done by hand, and only then does the first "G3" come
        // through.
        ReleaseGameQueue();
        ASSERT_TRUE(PumpForGameTime([&] { return turns.size() == 1; }, 10s));
        ASSERT_NE(turns.front(), nullptr);
    }
    // The phase model belongs to the start-of-game record, so both sides' phases are read from one
    // shared object. The result is null when the stored record is not Gondel's.
    std::shared_ptr<PhaseDataModel> Phases() const {
        auto game = std::dynamic_pointer_cast<GondelStartGameCommandDTO>(provider->GameData());
        return game ? game->PhaseDataModel : nullptr;
    }
    std::size_t PhaseReleases() {
        return Logs().CountContaining("releasing queue: Game by: OnStartPhaseReceived");
    }

    // Holds the turns from the server and also the extra turn that a phase starts itself, because
    // both are raised through the same event. The script's first turn is always at index 0.
    std::vector<std::shared_ptr<GondelStartTurnCommandDTO>> turns;
    int noCardsRaised = 0;
    int playableRaised = 0;
};

// One "S2" during the client's first turn: the seat that completes its
// phase and the seat to play next, whose turn the current record is, the
// "S2" playable cards, a lucky draw of the last play, a card left in the
// advancing seat's hand, a new turn arriving while the cards fly; then
// whether the same seat plays on, and what the client's deck became:
// "enabled:<cards>", "disabled", "lucky" or "" (an opponent's phase).
struct PhaseCase {
    const char* name;
    int32_t position;
    int32_t nextPosition;
    int32_t turnPosition;
    const char* playable;
    bool luckyDraw;
    bool handLeft;
    bool turnChanges;
    bool extraTurn;
    // The expected state of the client's deck. The part after "enabled:" is the exact text of the
    // cards that the log must show.
    const char* deck;
};

class GondelPhaseTableTest : public GondelPhaseTest,
                             public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(GondelPhaseTableTest, TheNewPhaseAnimatesThenDecidesTheDeckAndTheQueue) {
    const PhaseCase& row = GetParam();
    const int32_t client = PlainCardMatchScript::kClientSeat;
    const bool clientAdvances = row.position == client;
    GondelPlayer& seat = clientAdvances ? Client() : Opponent();
    auto current = turns.front();
    // Changes the record in place. The provider holds the same object, so the phase step sees the
    // new seat without another message.
    current->CurrentPlayingPosition = row.turnPosition;
    if (row.luckyDraw) {
        // Stores a last play with a lucky draw in it. The phase step looks at this record when it
        // decides about the deck, so the play must be in the provider before the "S2" arrives.
        GondelPlayCardData played;
        played.LuckyDraw = std::make_shared<GondelHand>(GondelHand::GetCardFromValue("Y2"));
        provider->SetLastPlayCardData(std::make_shared<GondelPlayCardCommandDTO>(
            PlayCardCommandDTO(PlainCardMatchScript::kGameId, 0, row.position), client, played,
            false, std::nullopt));
    }
    if (row.handLeft) {
        ASSERT_NO_FATAL_FAILURE(DealTo(seat, {clientAdvances ? "B3" : ""}));
    }
    // The baselines are taken after the extra card has been dealt and before the message is sent,
    // so they leave out the preparation and include all that the phase does.
    const std::size_t handBefore = HandTexts(seat).size();
    const std::size_t reportsBefore = Reports();
    const std::size_t mark = Logs().Lines().size();
    // The new hand is readable only for the client. For the opponent it is empty and the number of
    // cards alone says how many to deal, as a real message would not show the other side's cards.
    FakeTurnMessages::StartPhase start;
    start.gameId = PlainCardMatchScript::kGameId;
    start.phaseNumber = 2;
    start.position = row.position;
    start.numberOfCards = 2;
    start.newHand = clientAdvances ? "R1|G7" : "";
    start.playableCards = row.playable;
    start.nextPlayingPosition = row.nextPosition;

    SendGame(FakeTurnMessages::Frame(start));
    std::size_t flying = 0;
    const bool decided = StepUntil(
        [&] {
            // The predicate runs frame by frame, so it keeps the highest number of flying cards,
            // which is back at zero by the end. It also swaps in the new turn once the cards are
            // in the air. After that the provider no longer holds `current`, so the swap happens
            // only once.
            flying = std::max(flying, phase->AnimatingCardCount());
            if (row.turnChanges && flying > 0 && provider->CurrentTurnData() == current)
                provider->SetCurrentTurnData(std::make_shared<GondelStartTurnCommandDTO>(
                    PlainCardMatchScript::kGameId, 2, client, NowMs(), "G7", 100, 0, false, nullptr,
                    std::nullopt, BoosterNames{}));
            return LinesSince(mark, "new phase animation ended") == 1;
        },
        10s);
    ASSERT_TRUE(decided) << "the new phase ran to its end";
    StepFor(100ms);

    EXPECT_EQ(clientAdvances ? Phases()->ClientPhase() : Phases()->OpponentPhase(), 2)
        << "the advancing side gained its star";
    EXPECT_EQ(Phases()->LastAdvancingPlayer.Get(), &seat);
    if (row.handLeft) {
        // The server may start a phase while the seat still shows a card. Dealing on top of it
        // would leave too many cards, so the deal is skipped, but the star and the decision about
        // the deck still follow.
        EXPECT_EQ(flying, 0u) << "a hand that is not empty gets no flying cards";
        EXPECT_EQ(HandTexts(seat).size(), handBefore);
    } else {
        EXPECT_EQ(flying, 2u);
        const std::vector<std::string> dealt =
            clientAdvances ? std::vector<std::string>{"G7", "R1"} : std::vector<std::string>(2, "");
        EXPECT_EQ(Sorted(HandTexts(seat)), dealt);
    }
    EXPECT_EQ(phase->AnimatingCardCount(), 0u);
    if (row.extraTurn) {
        // The extra turn takes its playable cards from the "S2" and resets the accumulated draw,
        // but keeps the turn number, since the server has not started a new turn. The queue is not
        // released by the phase here; that is left to the turn.
        ASSERT_EQ(turns.size(), 2u) << "the extra turn starts as if its G3 had arrived";
        EXPECT_EQ(turns.back()->PlayableCards.ToString(), row.playable);
        EXPECT_EQ(turns.back()->AccumulatedDraw, 0);
        EXPECT_EQ(turns.back()->TurnNumber, current->TurnNumber);
        EXPECT_EQ(PhaseReleases(), 0u);
    } else {
        EXPECT_EQ(turns.size(), 1u);
        EXPECT_EQ(LinesSince(mark, "releasing queue: Game by: OnStartPhaseReceived"), 1u);
    }
    const std::string deck = row.deck;
    EXPECT_EQ(noCardsRaised, deck == "disabled" ? 1 : 0);
    // Raised once when the client's deck is opened, for a lucky draw of the client, and for a
    // lucky draw of the opponent. It is not raised for a disabled deck or an ordinary phase of the
    // opponent.
    EXPECT_EQ(playableRaised, deck.rfind("enabled:", 0) == 0 || deck == "lucky" ||
                                      (!clientAdvances && row.luckyDraw)
                                  ? 1
                                  : 0);
    // The prefix is eight characters long, so "enabled:R1|G7" leaves "R1|G7" to look for in the
    // log.
    if (deck.rfind("enabled:", 0) == 0) {
        EXPECT_EQ(LinesSince(mark, "Enable Playable Deck Called with hand " + deck.substr(8)), 1u);
    }
    if (!clientAdvances && row.luckyDraw) {
        // The report leaves through the engine's HTTP client: pump until it is out.
        EXPECT_TRUE(PumpForGameTime([&] { return Reports() > reportsBefore; }, 5s));
        const auto reports = restPeer.Requests("/saveLog");
        ASSERT_GT(reports.size(), reportsBefore);
        EXPECT_NE(reports.back().body.find("Opponent LuckDraw After Phase"), std::string::npos);
    } else {
        EXPECT_EQ(Reports(), reportsBefore);
    }
}

// The client sits at seat 1 and the opponent at seat 0. The first three numbers are the advancing
// seat, the next seat and the seat of the current turn. The extra turn comes when the first two
// are equal. In "TheClientOutOfTurn" the last one is 0, so the deck is disabled even though R1
// could be played.
INSTANTIATE_TEST_SUITE_P(
    NewPhases, GondelPhaseTableTest,
    ::testing::Values(
        PhaseCase{"TheClientPlaysOn", 1, 1, 1, "R1", false, false, false, true, "enabled:R1"},
        PhaseCase{"TheClientThenTheOpponent", 1, 0, 1, "R1|G7", false, false, false, false,
                  "enabled:R1|G7"},
        PhaseCase{"TheClientOutOfTurn", 1, 0, 0, "R1", false, false, false, false, "disabled"},
        PhaseCase{"TheClientWithNothingToPlay", 1, 0, 1, "", false, false, false, false,
                  "disabled"},
        PhaseCase{"TheClientsLuckyDraw", 1, 0, 1, "R1", true, false, false, false, "lucky"},
        PhaseCase{"ATurnChangedInFlight", 1, 0, 1, "R1", false, false, true, false, "enabled:G7"},
        PhaseCase{"TheClientsHandNotEmpty", 1, 0, 1, "R1", false, true, false, false, "enabled:R1"},
        PhaseCase{"TheOpponentAtSeatZero", 0, 1, 0, "", false, false, false, false, ""},
        PhaseCase{"TheOpponentsLuckyDraw", 0, 1, 0, "", true, false, false, false, ""},
        PhaseCase{"TheOpponentsHandNotEmpty", 0, 1, 0, "", false, true, false, false, ""}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) { return std::string(info.param.name); });

TEST_F(GondelPhaseTest, AReconnectDuringTheFlightDestroysTheCardsAndReleasesNothing) {
    std::shared_ptr<GondelReconnectCommandDTO> answer;
    // The answer is fetched before the phase starts, because asking for it takes game time, in
    // which the short flight of the cards could already be over.
    ASSERT_NO_FATAL_FAILURE(AskReconnect(answer));
    FakeTurnMessages::StartPhase start;
    start.gameId = PlainCardMatchScript::kGameId;
    start.position = PlainCardMatchScript::kClientSeat;
    start.numberOfCards = 2;
    start.newHand = "R1|G7";
    start.playableCards = "R1";
    // The client is also next to play, so without the reconnect an extra turn would start after
    // the flight. That gives the later check for a single turn its meaning.
    start.nextPlayingPosition = PlainCardMatchScript::kClientSeat;
    const std::size_t mark = Logs().Lines().size();
    SendGame(FakeTurnMessages::Frame(start));
    ASSERT_TRUE(StepUntil([&] { return phase->AnimatingCardCount() == 2; }, 10s));
    ASSERT_TRUE(phase->IsCardsSequenceActive());
    // A copy of the references, because the phase step empties its own list on the reconnect. The
    // copies turn false once the cards are destroyed, which takes one more frame.
    const std::vector<engine::Ref<BaseCardPresenter>> flying = phase->AnimatingCards();

    phase->Reconnect(answer);
    // Checked right after the call: the flight must stop at once, so that the rebuilt hands and
    // the old cards are not on the table together.
    EXPECT_EQ(phase->AnimatingCardCount(), 0u);
    EXPECT_FALSE(phase->IsCardsSequenceActive());
    Step();
    for (const auto& card : flying)
        EXPECT_FALSE(card) << "a flying card is gone";
    // Runs well past the end of the stopped flight. The cancelled animation must write its own
    // line once and must not go on to the decision about the deck.
    StepFor(3s);
    EXPECT_EQ(LinesSince(mark, "new phase animation operation canceled"), 1u);
    EXPECT_EQ(LinesSince(mark, "new phase animation ended"), 0u);
    EXPECT_EQ(PhaseReleases(), 0u) << "the reconnect's own play releases the queue";
    EXPECT_EQ(turns.size(), 1u) << "no extra turn";
    EXPECT_NE(phase->PhasesPresenter(), nullptr) << "the stars are redrawn, not removed";
}

// The end of the game "G5": its end type, whether a reconnect came first,
// and whether the round's last phase ("G4") animates before it; then
// whether the overlay is gone right after "G5", and at the end.
struct EndOfGameCase {
    const char* name;
    const char* endType;
    bool reconnectFirst;
    bool endRoundAfter;
    bool goneAtOnce;
};

class GondelPhaseEndOfGameTest : public GondelPhaseTest,
                                 public ::testing::WithParamInterface<EndOfGameCase> {};

TEST_P(GondelPhaseEndOfGameTest, TheOverlayGoesWhenTheLastPhaseIsDoneOrAtOnce) {
    const EndOfGameCase& row = GetParam();
    if (row.reconnectFirst)
        phase->Reconnect(nullptr);
    const std::string endGame = "G5{" + std::to_string(PlainCardMatchScript::kGameId) + "," +
                                row.endType +
                                ",{1},{[(\"gTe\": \"C\"~ \"id\": 0~ \"quy\": 100)],[]},{1,1}}";
    SendGame(endGame);
    StepFor(100ms);
    // An early removal is right only when no last phase is to come. After a normal end the overlay
    // must still be there, since the round's stars have not been animated.
    EXPECT_EQ(phase->PhasesObject() == nullptr, row.goneAtOnce);
    if (row.endRoundAfter) {
        // The round's last phases, animating after "G5" arrived.
        auto record = std::make_shared<GondelEndRoundCommandDTO>(
            EndRoundCommandDTO(PlainCardMatchScript::kGameId, 1),
            std::vector<GondelRoundScoreData>{});
        GondelRoundScoreData client;
        // The phase in the score is the one played in the round. If it was completed the side
        // moves on by one: 3 becomes 4 for the client, while the opponent's 2 stays, because its
        // phase was not completed.
        client.Position = PlainCardMatchScript::kClientSeat;
        client.CurrentPhase = 3;
        client.PhaseCompleted = true;
        GondelRoundScoreData opponent;
        opponent.Position = PlainCardMatchScript::kOpponentSeat;
        opponent.CurrentPhase = 2;
        record->RoundScoreData = {client, opponent};
        phase->EndRoundArrived(record);
        EXPECT_TRUE(StepUntil([&] { return phase->PhasesObject() == nullptr; }, 10s));
        EXPECT_EQ(Phases()->ClientPhase(), 4) << "G4 sets each side's phase";
        EXPECT_EQ(Phases()->OpponentPhase(), 2);
        EXPECT_EQ(Phases()->LastAdvancingPlayer.Get(), &Client());
    }
    StepFor(100ms);
    EXPECT_EQ(phase->PhasesObject(), nullptr);
}

// Each round waits for its own last phase: a round's last phase still
// animating when the next round starts does not let the next round's "G5"
// clear the stars before that round's last phase.
TEST_F(GondelPhaseTest, ALastPhaseEndingAfterTheNextRoundStartedLeavesThatRoundWaiting) {
    // Builds an end of round in which the client completes the given phase and the opponent stays
    // on its first, so a last phase has something to animate.
    auto endOfRound = [](int32_t clientPhase) {
        auto record = std::make_shared<GondelEndRoundCommandDTO>(
            EndRoundCommandDTO(PlainCardMatchScript::kGameId, 1),
            std::vector<GondelRoundScoreData>{});
        GondelRoundScoreData client;
        client.Position = PlainCardMatchScript::kClientSeat;
        client.CurrentPhase = clientPhase;
        client.PhaseCompleted = true;
        GondelRoundScoreData opponent;
        opponent.Position = PlainCardMatchScript::kOpponentSeat;
        opponent.CurrentPhase = 1;
        record->RoundScoreData = {client, opponent};
        return record;
    };
    // One frame is enough to start the animation but not to finish it. The second round is then
    // initialised on top of it, which is the overlap this test needs.
    phase->EndRoundArrived(endOfRound(1));
    Step();
    const engine::Task<void> nextRound = phase->InitStep(provider.get());
    ASSERT_TRUE(StepUntil([&] { return nextRound.Completed(); }, 5s));
    StepFor(5s);  // the first round's last phase ends inside the second round
    SendGame("G5{" + std::to_string(PlainCardMatchScript::kGameId) +
             ",N,{1},{[(\"gTe\": \"C\"~ \"id\": 0~ \"quy\": 100)],[]},{1,1}}");
    // The overlay must survive this "G5". If the late end of the first round's animation had been
    // counted for the second round, the stars would be gone here, before their last phase.
    StepFor(500ms);
    EXPECT_NE(phase->PhasesObject(), nullptr) << "the second round's last phase is still to come";
    phase->EndRoundArrived(endOfRound(2));
    EXPECT_TRUE(StepUntil([&] { return phase->PhasesObject() == nullptr; }, 10s));
}

// A resignation has no last phase to wait for, and after a reconnect none is expected either, so
// both remove the overlay at once. Only the normal end waits for the phase from "G4".
INSTANTIATE_TEST_SUITE_P(EndsOfGame, GondelPhaseEndOfGameTest,
                         ::testing::Values(EndOfGameCase{"AResignation", "Q", false, false, true},
                                           EndOfGameCase{"AfterAReconnect", "N", true, false, true},
                                           EndOfGameCase{"AfterTheLastPhase", "N", false, true,
                                                         false}),
                         [](const ::testing::TestParamInfo<EndOfGameCase>& info) {
                             return std::string(info.param.name);
                         });

// Keeps the name of each analytics event sent on the channel.
class ChannelNames : public AnalyticsProvider {
public:
    ChannelNames(std::string channel, std::vector<std::string>& sent)
        : AnalyticsProvider(std::vector<std::string>{channel}), m_sent(sent) {}
    void SendEvent(const AnalyticsEvent* analyticsEvent, bool /*log*/) override {
        if (analyticsEvent != nullptr)
            m_sent.push_back(analyticsEvent->Name);
    }
    std::string ProviderName() const override { return "ChannelNames"; }

private:
    std::vector<std::string>& m_sent;
};

// The advert after the client's new phase, while the opponent is in turn:
// an "IA2" banner or none, the wall-clock time that passes before the
// client's turn comes (none: "G5" comes instead), whether an advert is
// there; then the "Interstitial" events, and whether the turn was paused and
// resumed around an advert.
struct PlainInterstitialCase {
    const char* name;
    bool banner;
    // The time in milliseconds on the wall clock until the client's turn comes. Without a value
    // the turn does not come, and the end of the game breaks off the wait.
    std::optional<int64_t> waitMs;
    bool advert;
    std::vector<std::string> events;
    bool paused;
};

class GondelInterstitialTest : public GondelPhaseTest,
                               public ::testing::WithParamInterface<PlainInterstitialCase> {};

TEST_P(GondelInterstitialTest, TheAdvertWaitsForTheClientsTurnAndCountsItsTime) {
    const PlainInterstitialCase& row = GetParam();
    std::vector<std::string> events;
    QO::C().Analytics().AddProvider(std::make_shared<ChannelNames>("Interstitial", events));
    QuarloIMSController ims;
    // The banner is found by its location, so it must be registered at the one the phase step asks
    // for. Without it the step reports that there is no banner and does not wait for the client's
    // turn.
    if (row.banner) {
        IMSInteractionZone::Fields zone;
        zone.id = "ia2";
        zone.location = GondelPhase::INTERSTITIAL_ZONE_LOCATION;
        ims.Model().AddBannerByLocation(std::make_shared<IMSInteractionZone>(zone));
    }
    device.SetInterstitial(row.advert, row.advert);
    ASSERT_TRUE(QO::C().HoldAds(std::make_shared<QuarloPellixAdManager>()));
    std::vector<std::pair<bool, int32_t>> pauses;
    subscriptions.push_back(Turn::onPlayerTurnPauseRequested().AddScoped(
        [&](bool pause, int32_t adType) { pauses.emplace_back(pause, adType); }));
    // The opponent is made the player in turn, by changing the shared record. The advert may run
    // only when the client's turn comes, so this is what makes the step wait.
    turns.front()->CurrentPlayingPosition = PlainCardMatchScript::kOpponentSeat;
    FakeTurnMessages::StartPhase start;
    start.gameId = PlainCardMatchScript::kGameId;
    start.position = PlainCardMatchScript::kClientSeat;
    start.numberOfCards = 2;
    start.newHand = "R1|G7";
    start.playableCards = "R1";
    start.nextPlayingPosition = PlainCardMatchScript::kOpponentSeat;
    const std::size_t mark = Logs().Lines().size();
    SendGame(FakeTurnMessages::Frame(start));
    ASSERT_TRUE(StepUntil([&] { return LinesSince(mark, "new phase animation ended") == 1; }, 10s));
    if (row.banner) {
        ASSERT_TRUE(
            StepUntil([&] { return LinesSince(mark, "waiting for client turn") == 1; }, 1s));
    }
    if (row.waitMs) {
        // No frame time passes from here: only the wall clock moves.
        AdvanceWallClock(std::chrono::milliseconds(*row.waitMs));
        // A copy with the client's seat is stored as a new current turn. The first record stays
        // with the opponent, so the change comes from the provider as it would with a new "G3".
        auto clientTurn = std::make_shared<GondelStartTurnCommandDTO>(*turns.front());
        clientTurn->CurrentPlayingPosition = PlainCardMatchScript::kClientSeat;
        provider->SetCurrentTurnData(clientTurn);
    } else {
        phase->EndGameArrived(std::make_shared<EndGameCommandDTO>());
    }
    // Frames of zero length let the waiting code notice the change without adding any time. With
    // ordinary frames the case of exactly five seconds would end up slightly above the limit.
    for (int frame = 0; frame < 20; ++frame)
        Step(engine::Duration::zero());
    StepFor(1s);

    EXPECT_EQ(events, row.events);
    using Pauses = std::vector<std::pair<bool, int32_t>>;
    // A pause must always be followed by its resume, in this order and with the same type. This
    // includes the case without an available advert, since a turn left paused would not go on.
    const Pauses expected = row.paused ? Pauses{{true, 1}, {false, 1}} : Pauses{};
    EXPECT_EQ(pauses, expected) << "paused, then resumed around the advert";
    // Showing an advert and counting it as played are separate. With 5000 ms the call is made, but
    // the event says that the advert was not played.
    EXPECT_EQ(device.Called("PublisherSdk.ShowInterstitial()"), row.paused && row.advert);
    EXPECT_EQ(LinesSince(mark, "did interstitial run?"), row.paused ? 1u : 0u);
}

// The time must be above five seconds for the advert to count as played: 5100 ms does, exactly
// 5000 ms does not.
INSTANTIATE_TEST_SUITE_P(
    Adverts, GondelInterstitialTest,
    ::testing::Values(
        PlainInterstitialCase{"NoBanner", false, 6000, true, {"IA2:Endgame:No_banner"}, false},
        PlainInterstitialCase{"MoreThanFiveSeconds",
                              true,
                              5100,
                              true,
                              {"IA2:Endgame:Has_banner", "IA2:Endgame:Ad_played"},
                              true},
        PlainInterstitialCase{"ExactlyFiveSeconds",
                              true,
                              5000,
                              true,
                              {"IA2:Endgame:Has_banner", "IA2:Endgame:Ad_not_played"},
                              true},
        PlainInterstitialCase{"NoAdvertAvailable",
                              true,
                              100,
                              false,
                              {"IA2:Endgame:Has_banner", "IA2:Endgame:Ad_not_played"},
                              true},
        PlainInterstitialCase{"TheGameEndsWhileItWaits",
                              true,
                              std::nullopt,
                              true,
                              {"IA2:Endgame:Has_banner"},
                              false}),
    [](const ::testing::TestParamInfo<PlainInterstitialCase>& info) {
        return std::string(info.param.name);
    });

// The start of a round: a start time already stamped, and the gate opened
// (as "G5" or the step's end would) while the phase step initialises.
struct RoundStartCase {
    const char* name;
    // Zero means that the round has no start time yet and must set one. Any other value must be
    // kept, so that a round that is started again does not lose its real start.
    float stampedStart;
    bool releaseDuringInit;
};

class GondelRoundStartTest : public GondelPlainMatchTest,
                             public ::testing::WithParamInterface<RoundStartCase> {};

TEST_P(GondelRoundStartTest, TheRoundDealsAndReleasesUnlessItsGateOpened) {
    const RoundStartCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
    Dealt()->RoundStartTime = row.stampedStart;
    // A selected symbol is left in the provider, so the test can see that a round which is torn
    // down during its start also clears the selection.
    const std::vector<std::string> symbols{"R5"};
    provider->SetCommandBoostersSelectedSymbol(symbols);
    StartRound();
    if (row.releaseDuringInit) {
        // The overlay takes a frame or more: the gate opens meanwhile.
        ASSERT_FALSE(roundStep.Completed());
        round->SetRelease(true);
    }
    // Accepts either outcome, a round that was dealt or a step that ended early, so that both
    // kinds of rows can share one wait. The checks below decide which one was right.
    const bool settled = PumpForGameTime(
        [&] { return roundStep.Completed() || (RoundStarts() == 1 && TopPlaced()); }, 20s);
    ASSERT_TRUE(settled);
    // Gives a round that should have stopped the time to deal or release by mistake.
    StepFor(500ms);
    if (row.stampedStart != 0.0f) {
        EXPECT_EQ(Dealt()->RoundStartTime, row.stampedStart) << "a stamped start is kept";
    } else {
        EXPECT_GT(Dealt()->RoundStartTime, 0.0f);
    }
    if (row.releaseDuringInit) {
        EXPECT_EQ(RoundStarts(), 0u) << "a torn-down round releases nothing";
        EXPECT_TRUE(HandTexts(Client()).empty()) << "and deals nothing";
        EXPECT_TRUE(provider->CommandBoostersSelectedSymbol().empty());
        EXPECT_TRUE(roundStep.Completed());
    } else {
        EXPECT_EQ(RoundStarts(), 1u);
        EXPECT_EQ(Sorted(HandTexts(Client())), Sorted(G2Hand()));
        EXPECT_NE(phase->PhasesPresenter(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(RoundStarts, GondelRoundStartTest,
                         ::testing::Values(RoundStartCase{"AFreshRound", 0.0f, false},
                                           RoundStartCase{"AStampedStart", 42.5f, false},
                                           RoundStartCase{"TheGateOpensDuringThePhaseStep", 0.0f,
                                                          true}),
                         [](const ::testing::TestParamInfo<RoundStartCase>& info) {
                             return std::string(info.param.name);
                         });

// The momentum of a round's start: whether the game root has a pre-game
// controller (the hook set) and its momentum model's state; then whether the
// momentum view plays and whether the client's momentum cards are kept.
struct MomentumCase {
    const char* name;
    bool preGame;
    MomentumState state;
    bool flowPlays;
};

class GondelRoundMomentumTest : public GondelPlainMatchTest,
                                public ::testing::WithParamInterface<MomentumCase> {};

TEST_P(GondelRoundMomentumTest, OnlyARoundInMomentumPlaysTheFlowElseTheCardsGo) {
    const MomentumCase& row = GetParam();
    auto model = std::make_shared<MomentumModel>();
    model->InitModel(row.state, 0, 3, 5, false);
    // The hook belongs to the class. It is cleared here as well as at the end, because a failed
    // ASSERT in between would skip the last line and leave the model to the next case.
    GondelMomentumFlow::PreGameMomentumModel() = nullptr;
    if (row.preGame)
        GondelMomentumFlow::PreGameMomentumModel() = [model] { return model; };
    momentum->_inGameMomentumReference = engine::AssetRef<engine::Template>("MomentumInGameView");
    ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
    GondelPlayerPresenter* presenter = Client().GondelPresenter();
    GondelPlayerView* view = presenter != nullptr ? presenter->GondelView() : nullptr;
    ASSERT_NE(view, nullptr);
    // The reference is taken before the deal, while the cards surely exist. It turns false when
    // the flow removes them, which the view's own field could not show as clearly.
    const engine::Ref<engine::GameObject> cards = view->_momentumClientCardsObject;
    ASSERT_TRUE(cards) << "the seat has its momentum cards";

    ASSERT_NO_FATAL_FAILURE(DealRound());
    // One more frame, so that an object whose destruction was requested at the end of the deal is
    // really gone.
    Step();
    EXPECT_EQ(momentum->MomentumInGameView() != nullptr, row.flowPlays);
    EXPECT_EQ(static_cast<bool>(cards), row.flowPlays) << "the client's momentum cards";
    GondelMomentumFlow::PreGameMomentumModel() = nullptr;
}

// Only the state A together with the pre-game hook plays the flow. The last row has the right
// state but no hook, so the model is not reached and the cards are removed.
INSTANTIATE_TEST_SUITE_P(
    Momentum, GondelRoundMomentumTest,
    ::testing::Values(MomentumCase{"InMomentum", true, MomentumState::A, true},
                      MomentumCase{"AnotherState", true, MomentumState::I, false},
                      MomentumCase{"NoPreGameController", false, MomentumState::A, false}),
    [](const ::testing::TestParamInfo<MomentumCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(GondelPlainMatchTest, AMidRoundReconnectRebuildsTheRoundWithoutAnyRelease) {
    ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
    ASSERT_NO_FATAL_FAILURE(DealRound());
    ASSERT_TRUE(PumpForGameTime([&] { return ClientMayMove(); }, 20s));
    std::shared_ptr<GondelReconnectCommandDTO> answer;
    ASSERT_NO_FATAL_FAILURE(AskReconnect(answer));
    ASSERT_NE(answer->PhaseDataModel, nullptr);
    const std::size_t mark = Logs().Lines().size();
    // The seats are emptied first, because the rebuilt round places the complete hands from the
    // answer. Cards left over from before would be counted twice.
    const engine::Task<void> reset = director->ResetPlayersEndRound();
    ASSERT_TRUE(StepUntil([&] { return reset.Completed(); }, 5s));

    // The flag stays set over the whole rebuild. While it is set, a round start does not deal; it
    // completes at once and only releases the queue for its "G2".
    round->SetReconnecting(true);
    const engine::Task<void> rebuilt = round->Reconnect(answer);
    ASSERT_TRUE(PumpForGameTime([&] { return rebuilt.Completed(); }, 10s));
    // A round start during the reconnect only lets its "G2" go on.
    const engine::Task<void> during = round->StartRound(std::any(provider.get()));
    EXPECT_TRUE(during.Completed());
    EXPECT_EQ(LinesSince(mark, "releasing queue: Game by: StartRound"), 1u);
    round->SetReconnecting(false);
    StepFor(1s);

    EXPECT_EQ(Sorted(HandTexts(Client())), Sorted(match->Hand(PlainCardMatchScript::kClientSeat)));
    EXPECT_EQ(HandTexts(Opponent()).size(),
              match->Hand(PlainCardMatchScript::kOpponentSeat).size());
    EXPECT_TRUE(deal->DealAnimation() == nullptr || deal->DealAnimation()->LiveCardCount() == 0)
        << "nothing is dealt with animation";
    EXPECT_NE(phase->PhasesPresenter(), nullptr) << "the stars are rebuilt, not removed";
    // The player in turn comes from the answer. The turn must run again without a new "G3", since
    // the server sent that one before the link dropped.
    EXPECT_EQ(turn->CurrentPlayingPlayer(), &Client());
    // The turn's own play goes on; the round released only that "G2".
    EXPECT_EQ(LinesSince(mark, "releasing queue: Game by: StartRound"), 1u);
    // The queue is released by whatever plays on after the reconnect. An additional release from
    // the round or the phase would let later messages through too early.
    EXPECT_EQ(LinesSince(mark, "releasing queue: Game by: EndRound"), 0u);
    EXPECT_EQ(LinesSince(mark, "releasing queue: Game by: OnStartPhaseReceived"), 0u);
}

// A reconnect answer in the pre-end-game state offers the revive again once
// the round is rebuilt; one in the playing state does not. (This table has
// no popups manager, so the offer ends in the revive flow's Info line.)
TEST_F(GondelPlainMatchTest, AReconnectBeforeTheEndOfTheGameOffersTheReviveAgain) {
    ExpectErrors({"Couldn't instantiate revive object"});
    ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
    ASSERT_NO_FATAL_FAILURE(DealRound());
    ASSERT_TRUE(PumpForGameTime([&] { return ClientMayMove(); }, 20s));
    struct Row {
        int32_t gameState;
        std::size_t offers;
    };
    // Both answers are given in the same match, first the playing state 0 and then the
    // pre-end-game state 2. The mark is set anew for each, so the offer of the second does not
    // count for the first.
    for (const Row row : {Row{0, 0}, Row{2, 1}}) {
        SCOPED_TRACE("game state " + std::to_string(row.gameState));
        match->SetReconnectGameState(row.gameState);
        std::shared_ptr<GondelReconnectCommandDTO> answer;
        ASSERT_NO_FATAL_FAILURE(AskReconnect(answer));
        const std::size_t mark = Logs().Lines().size();
        round->SetReconnecting(true);
        const engine::Task<void> rebuilt = round->Reconnect(answer);
        ASSERT_TRUE(PumpForGameTime([&] { return rebuilt.Completed(); }, 10s));
        round->SetReconnecting(false);
        // The offer follows the rebuild and does not belong to its task, so it needs some more
        // time to show up in the log.
        StepFor(1s);
        EXPECT_EQ(LinesSince(mark, "Failed to create ReviveFlowView, cant show revive flow"),
                  row.offers);
        EXPECT_EQ(LinesSince(mark, "releasing queue: Game by: EndRound"), 0u);
    }
}

TEST_F(GondelPlainMatchTest, TheBattlePassEndOfGameRecordGoesToTheRootOrIsDropped) {
    std::vector<std::shared_ptr<BattlePassEndGameCommandDTO>> taken;
    auto record =
        std::make_shared<BattlePassEndGameCommandDTO>(kUserId, "A", 10, 2, 20, 5, 0, "L", 0, 0);
    GondelRound::BattlePassEndGameData() = [&](std::shared_ptr<BattlePassEndGameCommandDTO> r) {
        taken.push_back(std::move(r));
    };
    // The first call carries the right record and is passed on. The second carries a record of
    // another kind, which must not reach the hook, so one entry is expected in the list.
    round->BattlePassEndGameCommandArrived(record);
    round->BattlePassEndGameCommandArrived(std::make_shared<NotARound>());
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken.front(), record);
    // Without a hook there is nobody to take the record. The round must drop it with a line in the
    // log, since calling an empty function would throw.
    GondelRound::BattlePassEndGameData() = nullptr;
    const std::size_t mark = Logs().Lines().size();
    round->BattlePassEndGameCommandArrived(record);
    EXPECT_EQ(LinesSince(mark, "battle-pass end-of-game record; dropped"), 1u);
    EXPECT_EQ(taken.size(), 1u);
}

// The whole match with the match template's two booster steps beside the
// round, the script's booster frames switched on or off; the bar and the row
// are the framework's recording doubles, the bar making the swap in the
// client's hand as the server makes it in its copy.
class GondelBoosterMatchTest : public GondelPlainMatchTest {
protected:
    void SetUp() override {
        GondelPlainMatchTest::SetUp();
        if (HasFatalFailure())
            return;
        // The doubles write their calls to one list for the whole process. It is emptied before
        // and after each test, so that the exact counts do not depend on what ran earlier.
        BoosterCalls().clear();
        // The doubles' templates are registered before the references below are used, because the
        // steps load them by name.
        GondelBoosterDoubles::Register();
        Register<GondelFtueStatusCommand>("FT");
        engine::GameObject* boosters = engine::GameObject::Create("Boosters");
        rowStep = &boosters->AddComponent<GondelPlayerInGameBoosterGameStep>();
        rowStep->_inGameBoostersViewAssetRef =
            engine::AssetRef<engine::Template>(GondelBoosterDoubles::kRow);
        barStep = &boosters->AddComponent<GondelPlayerSuperCubeBoosterGameStep>();
        barStep->_gameBoosters =
            engine::AssetRef<engine::Template>(GondelBoosterDoubles::kSwappingBar);
        barStep->_boostersFtueViewAssetRef =
            engine::AssetRef<engine::Template>(GondelBoosterDoubles::kTutorial);
        rowStep->InitStep(provider.get());
        barStep->InitStep(provider.get());
        barStatuses = Record(BoosterBarStatusCommand::OnBoosterBarStatusArrived());
        rowStatuses = Record(InGameBoosterStatusCommand::OnCommandReceived());
        tutorials = Record(GondelFtueStatusCommand::OnGondelFTUEStatusCommandArrived());
    }
    // The recorders are removed before the base takes down the table, so that no event reaches
    // them while it is being cleared.
    void TearDown() override {
        barStatuses.reset();
        rowStatuses.reset();
        tutorials.reset();
        BoosterCalls().clear();
        GondelPlainMatchTest::TearDown();
    }

    // The steps before the round, the bar step's start, the deal, then the
    // client's moves until the end of the game; `beforeMove` runs at each of
    // the client's turns before its move (and makes the move itself when it
    // sets `movedBeforeMove`), `afterMove` once the move left.
    void PlayMatch(const std::function<void()>& beforeMove,
                   const std::function<void()>& afterMove) {
        ASSERT_NO_FATAL_FAILURE(FindGameAndStart());
        // The bar step starts after the game is known and before the cards are dealt, which is its
        // place in the match template. Its task is run to the end before the deal begins.
        Finish(barStep->StartStep(provider.get()));
        ASSERT_NO_FATAL_FAILURE(DealRound());
        for (int move = 0; move < 400 && !roundStep.Completed(); ++move) {
            SCOPED_TRACE("move " + std::to_string(move));
            const std::size_t drawsBefore = socketPeer.Received("S3").size();
            ASSERT_TRUE(PumpForGameTime(
                [&] {
                    return roundStep.Completed() ||
                           (ClientMayMove() &&
                            (WaitingDrawAndPlay() != nullptr || WinButton() != nullptr ||
                             !HandTexts(Client()).empty()));
                },
                120s));
            if (roundStep.Completed())
                break;
            StepFor(1s);
            ASSERT_TRUE(PumpForGameTime([&] { return InStep(); }, 5s));
            // Cleared for every turn, because the hook sets it only when it has made the move. A
            // value left from an earlier turn would make the loop skip a move and wait for
            // nothing.
            movedBeforeMove = false;
            if (beforeMove) {
                ASSERT_NO_FATAL_FAILURE(beforeMove());
            }
            // Read after the hook, since picking a booster card changes the playable cards of the
            // turn. The move below must choose from the list as it is now.
            auto current =
                std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(provider->CurrentTurnData());
            if (movedBeforeMove) {
                // The hook made the turn's move.
            } else if (DrawAndPlayView* view = WaitingDrawAndPlay()) {
                pointer.Click(view->_playButton->GameObject());
            } else if (engine::GameObject* button = WinButton()) {
                pointer.Click(*button);
            } else if (current->PlayableCards.IsEmpty()) {
                ASSERT_TRUE(PumpForGameTime(
                    [&] { return socketPeer.Received("S3").size() > drawsBefore; }, 5s));
            } else {
                BaseCardPresenter* card =
                    CardOf(Client(), current->PlayableCards.Cards.front().ToString());
                ASSERT_NE(card, nullptr);
                ReleaseAt(*card, 0.6f);
            }
            ASSERT_TRUE(PumpForGameTime(
                [&] {
                    return roundStep.Completed() ||
                           (!ClientMayMove() || WaitingDrawAndPlay() != nullptr);
                },
                10s));
            if (afterMove) {
                ASSERT_NO_FATAL_FAILURE(afterMove());
            }
        }
        // The same end as in the match without booster steps: the round step is done, "F2" has
        // come, both rounds ended and no lock ran out. The booster steps must not change any of
        // it.
        ASSERT_TRUE(
            PumpForGameTime([&] { return roundStep.Completed() && matchEndsReceived == 1; }, 10s));
        ASSERT_NE(provider->EndGameData(), nullptr);
        EXPECT_TRUE(match->Ended());
        EXPECT_EQ(endRoundsArrived, PlainCardMatchScript::kRounds);
        EXPECT_EQ(Logs().CountContaining("Lock release timer executed"), 0u);
    }

    // Null as long as the step has no presenter or when it is of another type. The hooks of the
    // test use this to leave a turn alone.
    RecordingBoosterBar* Bar() const {
        return dynamic_cast<RecordingBoosterBar*>(barStep->Presenter());
    }
    // With no data for the bar this also answers Overlay, so the value alone does not prove that a
    // bar exists. The pick therefore checks the bar itself first.
    BoosterActivationType BarType() const {
        const auto bar = provider->BoosterBarData();
        return bar && bar->BarStatusData ? bar->BarStatusData->BoosterType
                                         : BoosterActivationType::Overlay;
    }
    static std::size_t Shown(const std::string& call) {
        return static_cast<std::size_t>(
            std::count(BoosterCalls().begin(), BoosterCalls().end(), call));
    }
    // Counts by prefix, for calls whose text goes on with details that the test does not know
    // beforehand.
    static std::size_t ShownStarting(const std::string& prefix) {
        std::size_t n = 0;
        for (const std::string& call : BoosterCalls())
            n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }

    GondelPlayerInGameBoosterGameStep* rowStep = nullptr;
    GondelPlayerSuperCubeBoosterGameStep* barStep = nullptr;
    bool movedBeforeMove = false;
    std::unique_ptr<Recorder> barStatuses;
    std::unique_ptr<Recorder> rowStatuses;
    std::unique_ptr<Recorder> tutorials;
};

TEST_F(GondelBoosterMatchTest, WithTheBoosterFramesAMatchPicksOnceThrowsOnceAndStillEnds) {
    // Both switches are set before the game is found, so the script can send the booster frames
    // from the start.
    match->SetInGameBoosterFrames(true);
    match->SetBoosterBarFrames(true);
    bool picked = false;
    bool thrown = false;
    // At a turn with a playable card and a few cards: the player presses the
    // bar, picks the hand's first card and the bar closes its overlay.
    const auto pick = [&] {
        RecordingBoosterBar* bar = Bar();
        auto current =
            std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(provider->CurrentTurnData());
        if (picked || bar == nullptr || BarType() != BoosterActivationType::Overlay ||
            current->PlayableCards.IsEmpty() || HandTexts(Client()).size() < 3 ||
            WaitingDrawAndPlay() != nullptr || WinButton() != nullptr)
            return;
        // Marked before anything else, so a pick that fails halfway is not tried again in a later
        // turn.
        picked = true;
        bar->overlay.Invoke(true);
        Step();
        EXPECT_EQ(Shown("overlay opened"), 1u);
        // The text is copied before the choice is made, because the swap takes this card out of
        // the hand and its presenter can no longer be asked afterwards.
        BaseCardPresenter* card = Client().GetAllCardsFromPlayer().front();
        const std::string text = card->Card()->ToString();
        bar->chosen.Invoke(card);
        bar->overlay.Invoke(false);
        ASSERT_TRUE(PumpForGameTime([&] { return ShownStarting("chosen LDA") == 1; }, 10s));
        EXPECT_EQ(socketPeer.Received("B2"), std::vector<std::string>{"B2{" + text + "}"});
        // The seat across comes back before the move.
        StepFor(1400ms);
        // The same turn record has been extended: the booster card was added at the end of its
        // playable cards. The ordinary move takes the first one, so it may still play another
        // card.
        EXPECT_EQ(current->PlayableCards.Cards.back().ToString(),
                  PlainCardMatchScript::kBarBooster);
        ASSERT_TRUE(PumpForGameTime([&] { return BarType() == BoosterActivationType::Throw; }, 5s));
        const std::vector<std::string> hand = HandTexts(Client());
        EXPECT_EQ(std::count(hand.begin(), hand.end(), PlainCardMatchScript::kBarBooster), 1)
            << "the booster card took the picked card's place";
        // The booster card has come into the hand before the move.
        ASSERT_TRUE(PumpForGameTime([&] { return ClientMayMove(); }, 5s));
    };
    // Once the booster card it picked was played, at a turn whose "G3" lets
    // the bar throw (the button opens only then), the player presses the bar
    // that now throws: the thrown booster is the turn's move.
    const auto throwBooster = [&] {
        RecordingBoosterBar* bar = Bar();
        auto current =
            std::dynamic_pointer_cast<GondelStartTurnCommandDTO>(provider->CurrentTurnData());
        const std::vector<std::string> hand = HandTexts(Client());
        // The throw waits until the picked booster card has left the hand. This also keeps it out
        // of the turn of the pick, in which that card has just arrived.
        if (!picked || thrown || bar == nullptr || BarType() != BoosterActivationType::Throw ||
            !current->IsBoosterPlayable || WaitingDrawAndPlay() != nullptr ||
            WinButton() != nullptr ||
            std::count(hand.begin(), hand.end(), PlainCardMatchScript::kBarBooster) != 0)
            return;
        thrown = true;
        // The counts from before the throw show that it caused one more play and no draw, so the
        // turn has had exactly one move.
        const std::size_t playsBefore = socketPeer.Received("S1").size();
        const std::size_t drawsBefore = socketPeer.Received("S3").size();
        bar->overlay.Invoke(true);
        ASSERT_TRUE(PumpForGameTime([&] { return Shown("throw LDA") == 1; }, 10s));
        ASSERT_TRUE(
            PumpForGameTime([&] { return socketPeer.Received("S1").size() > playsBefore; }, 10s));
        EXPECT_EQ(socketPeer.Received("S1").back().rfind(
                      "S1{{" + std::string(PlainCardMatchScript::kBarBooster), 0),
                  0u)
            << socketPeer.Received("S1").back();
        EXPECT_EQ(socketPeer.Received("S3").size(), drawsBefore) << "one move in the turn";
        // Tells the loop that the turn is used up. Without it the loop would drag a card as well
        // and send a second play in the same turn.
        movedBeforeMove = true;
    };
    // The pick runs before the throw in each turn. Each of them returns at once when its
    // conditions do not hold, so most turns go on with the ordinary move.
    ASSERT_NO_FATAL_FAILURE(PlayMatch(
        [&] {
            ASSERT_NO_FATAL_FAILURE(pick());
            ASSERT_NO_FATAL_FAILURE(throwBooster());
        },
        {}));

    EXPECT_TRUE(picked);
    EXPECT_TRUE(thrown);
    EXPECT_EQ(socketPeer.Received("B3"), std::vector<std::string>{"B3"});
    EXPECT_EQ(Logs().CountContaining("releasing queue: Game by: RequestBoosterPlayV2FromServer"),
              1u);
    EXPECT_EQ(Shown("throw LDA"), 1u) << "no second throw";
    EXPECT_EQ(Shown("tutorial " + std::string(GondelBoosterDoubles::kTutorial)), 1u);
    EXPECT_EQ(Shown("shows LD4:2:3,LFR:0:0"), 1u) << "the row from the script's B4";
    // The bar's status arrives twice, first for the overlay and then for the throw after the pick.
    // A third one would mean that the bar was offered again.
    EXPECT_EQ(barStatuses->records.size(), 2u) << "the overlay bar and the throw bar";
    EXPECT_EQ(rowStatuses->records.size(), 1u);
    EXPECT_EQ(tutorials->records.size(), 1u);
    // "G5" cleared both.
    EXPECT_EQ(Shown("bar clear"), 1u);
    EXPECT_EQ(Shown("clear"), 1u);
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(GondelBoosterMatchTest, WithoutTheBoosterFramesNoBoosterMessageComesThroughAWholeMatch) {
    // Empty functions, so each turn is played with the ordinary move only. The two steps are still
    // present and must stay without a presenter when the script sends no booster frames.
    ASSERT_NO_FATAL_FAILURE(PlayMatch({}, {}));
    EXPECT_TRUE(barStatuses->records.empty());
    EXPECT_TRUE(rowStatuses->records.empty());
    EXPECT_TRUE(tutorials->records.empty());
    EXPECT_EQ(barStep->Presenter(), nullptr);
    EXPECT_EQ(rowStep->Presenter(), nullptr);
    EXPECT_TRUE(BoosterCalls().empty());
    // The client must not send any booster request of its own either, so the codes are checked on
    // the side of the peer.
    for (const char* code : {"B2", "B3", "B5"})
        EXPECT_TRUE(socketPeer.Received(code).empty()) << code;
}

}  // namespace
