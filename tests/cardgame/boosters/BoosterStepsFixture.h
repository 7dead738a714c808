#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/boosters/IPlayerInGameBoosterPresenter.h"
#include "cardgame/boosters/IPlayerSuperCubePresenter.h"
#include "cardgame/boosters/PlayerInGameBoosterGameStep.h"
#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/HintController.h"
#include "cardgame/messages/MatchMessageFixture.h"
#include "cardgame/messages/StartTurnCommand.h"
#include "cardgame/records/ActivateBoosterCommandDTO.h"
#include "cardgame/services/StartOfPlayFixture.h"
#include "cardgame/table/TablePresenter.h"
#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tasks/Waits.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"

// What the booster panels and bars of a test did, in order, as short lines
// ("locked", "play LD4", ...). One list for every double, so that a test sees
// the order across the panel, the bar and the events it records itself.
inline std::vector<std::string>& BoosterCalls() {
    static std::vector<std::string> calls;
    return calls;
}

// "LD4:2:3,LFR:0:0": card, view status and stock of each booster.
inline std::string DescribeBoosters(const std::shared_ptr<InGameBoostersData>& data) {
    if (!data)
        return "<none>";
    std::string text;
    for (const InGameBoosterData& booster : data->Boosters)
        text += (text.empty() ? "" : ",") + booster.Card + ":" +
                std::to_string(static_cast<int>(booster.BoosterViewStatus)) + ":" +
                std::to_string(booster.Balance);
    return text;
}

// A seat that records what the booster steps ask of it.
class BoosterSeat : public Player {
public:
    void ReceiveTableObject(const Card& card) override {
        BoosterCalls().push_back(Who() + " receives '" + card.ToString() + "'");
    }
    void EnablePlayableDeck(const std::any& context) override {
        const auto* turn = std::any_cast<std::shared_ptr<StartTurnCommandDTO>>(&context);
        BoosterCalls().push_back(Who() + " deck enabled" +
                                 (turn != nullptr && *turn ? " for the turn" : ""));
    }
    void DisablePlayableDeck() override { BoosterCalls().push_back(Who() + " deck disabled"); }

private:
    std::string Who() const { return IsClient() ? "client" : "opponent"; }
};

// The game's booster panel as the step drives it: it records its calls. Its
// play of a booster card takes one frame.
class RecordingBoosterPanel : public engine::Component, public IPlayerInGameBoosterPresenter {
public:
    void SetGameDataInMvp(IGameDataProvider* dataProvider) override {
        BoosterCalls().push_back(
            "shows " +
            DescribeBoosters(dataProvider ? dataProvider->InGameBoostersData() : nullptr));
    }
    void UpdateBoosterData(std::shared_ptr<InGameBoostersData> boostersData) override {
        BoosterCalls().push_back("update " + DescribeBoosters(boostersData));
    }
    void SetButtonLockState(bool isButtonAvailable) override {
        BoosterCalls().push_back(isButtonAvailable ? "available" : "locked");
    }
    void AddedInGameBoostersGoods(const QuarloGoodsList& goods) override {
        BoosterCalls().push_back("goods " + GoodsText(goods));
    }
    engine::Task<void> PlayBoosterCard(std::string activatedBooster) override {
        BoosterCalls().push_back("play " + activatedBooster);
        co_await engine::NextFrame();
        BoosterCalls().push_back("played");
    }
    void Clear() override { BoosterCalls().push_back("clear"); }
    void Reconnect(std::shared_ptr<InGameBoostersData> data) override {
        BoosterCalls().push_back("reconnect " + DescribeBoosters(data));
    }
    engine::Task<void> RunBoosterHintAnimation(std::string boosterID, int32_t times,
                                               ::HintController* /*hintController*/,
                                               engine::CancellationToken /*token*/) override {
        BoosterCalls().push_back("hint " + boosterID + " x" + std::to_string(times));
        co_return;
    }
};

// The game's booster bar as the step drives it: it records its calls, and
// the test raises its two events.
class RecordingBoosterBar : public engine::Component, public IPlayerSuperCubePresenter {
public:
    void SetGameDataInMvp(IGameDataProvider* /*dataProvider*/,
                          PlayerSuperCubeBoosterGameStep* parentStep) override {
        BoosterCalls().push_back(parentStep != nullptr ? "bar set up" : "bar without step");
    }
    void NewBoosterDataArrived(std::shared_ptr<BoosterBarStatusCommandDTO> dto) override {
        const bool full = dto && dto->BarStatusData;
        BoosterCalls().push_back(full ? "bar data stage " +
                                            std::to_string(dto->BarStatusData->CurrentStage)
                                      : "bar data none");
    }
    void SetButtonLockState(bool isButtonAvailable) override {
        BoosterCalls().push_back(isButtonAvailable ? "bar available" : "bar locked");
    }
    engine::Task<void> ShowBoosterChosen(std::shared_ptr<ActivateBoosterCommandDTO> dto) override {
        // The balance the player sees when the chosen card appears.
        BoosterCalls().push_back("chosen " + dto->ActivateBoosterData.ActivatedBooster + " gems " +
                                 std::to_string(QO::M().User()->GetBalance("G")));
        co_return;
    }
    engine::Task<void> ThrowCardStraightAwayRequested(std::string activatedBooster) override {
        BoosterCalls().push_back("throw " + activatedBooster);
        co_return;
    }
    void CancelSelectionClicked() override { BoosterCalls().push_back("cancel selection"); }
    // As the game's bar does, it destroys its object.
    void Clear() override {
        BoosterCalls().push_back("bar clear");
        engine::Destroy(&GameObject());
    }
    engine::Event<BaseCardPresenter*>& OnBoosterChosen() override { return chosen; }
    engine::Event<bool>& OnOverlayOpenClosedRequested() override { return overlay; }
    void OverlayRequested() override { BoosterCalls().push_back("overlay opened"); }
    void Reconnect(bool isClientPlayerTurn, bool isBoosterPlayable) override {
        BoosterCalls().push_back(std::string("bar reconnect turn ") +
                                 (isClientPlayerTurn ? "client" : "opponent") + " playable " +
                                 (isBoosterPlayable ? "true" : "false"));
    }
    void FtueRequested(std::shared_ptr<engine::Template> ftueTemplate) override {
        BoosterCalls().push_back("tutorial " + (ftueTemplate ? ftueTemplate->Key() : "<none>"));
    }

    engine::Event<BaseCardPresenter*> chosen;
    engine::Event<bool> overlay;
};

// The game's super-cube step as far as the base needs it: opening the
// overlay raises the class-wide overlay event.
class TestSuperCubeStep : public PlayerSuperCubeBoosterGameStep {
public:
    void SubscribeToLockUnlockEvents() override { ++lockSubscriptions; }
    void BoostersPlayRequested(bool wasOverlayOpened) override {
        OnBoostersOverlayOpenedClosed().Invoke(wasOverlayOpened);
    }
    engine::Task<void> PresenterAttached() { return _gettingPresenterCompletionSource->Task(); }
    int lockSubscriptions = 0;
};

// The game's hint controller as far as the booster step needs it: it keeps
// the step and counts the restarts.
class KeepingHintController : public HintController {
public:
    bool SetBoosterGameStep(PlayerInGameBoosterGameStep* step) override {
        kept = step;
        return true;
    }
    void RestartHintsAfterBoosterClick() override { ++restarts; }
    PlayerInGameBoosterGameStep* kept = nullptr;
    int restarts = 0;
};

// The booster steps in a match against the loopback peer: the seats, the
// table (its "Boosters" anchor is the booster container) and the socket of
// StartOfPlayFixture, "G3" read by the real command and the booster
// messages by the commands the table's socket service registers. The peer
// answers the booster requests as the game server does:
// - "B5{LD4}": kPlayed (or the reply set in b5Answer);
// - "B2{R5}": "B2{777,0,1,{LDA,R5,B7|LDA},-1,{}}" (or b2Answer);
// - "B3": b3Answer, the client's play by default.
// The templates: "BoosterTest/Panel" (a RecordingBoosterPanel),
// "BoosterTest/BarePanel" (none), "BoosterTest/Bar" (a RecordingBoosterBar).
class BoosterStepsFixture : public StartOfPlayFixture {
protected:
    static constexpr const char* kPanel = "BoosterTest/Panel";
    static constexpr const char* kBarePanel = "BoosterTest/BarePanel";
    static constexpr const char* kBar = "BoosterTest/Bar";
    static constexpr const char* kBoosterSeat = "BoosterTest/Seat";
    static constexpr const char* kStatus = "B4{777,1,{{LD4,2,5,10,3,{}},{LFR,0,1,10,0,{}}}}";
    static constexpr const char* kAllHidden = "B4{777,1,{{LD4,0,5,10,3,{}},{LFR,0,1,10,0,{}}}}";
    static constexpr const char* kPlayed = "B5{777,0,1,{LD4,,R5|B7},2,120,{{G,120}}}";
    static constexpr const char* kBarStatus = "B1{777,1,40,3,2,1,,2,3600,1,100,{}}";
    static constexpr const char* kClientTurn = "G3{777,2,1,1700000000123,R5|B7,120,0,{7,7},0,,}";
    static constexpr const char* kOpponentTurn = "G3{777,2,0,1700000000456,,120,0,{7,7},0,,}";
    static constexpr const char* kEndOfGame = "G5{777,N,{1},{[],[]},{5,9}}";

    void SetUp() override {
        StartOfPlayFixture::SetUp();
        if (HasFatalFailure())
            return;
        BoosterCalls().clear();
        Register<StartTurnCommand>("G3");
        RegisterTemplates();
        // The seats again, recording.
        director->DestroyPlayers();
        director->_player = kBoosterSeat;
        Finish(director->SetupPlayers(provider.get()));
        ASSERT_NE(dynamic_cast<BoosterSeat*>(Client()), nullptr);
        socketPeer.OnCode(
            "B5", [this](const std::string&) -> std::vector<std::string> { return {b5Answer}; });
        socketPeer.OnCode(
            "B2", [this](const std::string&) -> std::vector<std::string> { return {b2Answer}; });
        socketPeer.OnCode(
            "B3", [this](const std::string&) -> std::vector<std::string> { return {b3Answer}; });
    }
    void TearDown() override {
        // The peer's handlers read the answers until the peer stops.
        socketPeer.Stop();
        StartOfPlayFixture::TearDown();
    }

    // A match record with the hint controller (may be null), for the steps.
    // The earlier record stays alive for the steps that kept it.
    void UseHints(::HintController* hints) {
        retired.push_back(std::move(provider));
        provider = std::make_unique<GameDataProvider>(director, viewDirector, nullptr, hints);
    }

    // The in-game booster step of the match, initialised.
    PlayerInGameBoosterGameStep& InGameStep(const char* panel = kPanel) {
        auto& made = engine::GameObject::Create("InGameBoosters")
                         ->AddComponent<PlayerInGameBoosterGameStep>();
        made._inGameBoostersViewAssetRef = engine::AssetRef<engine::Template>(panel);
        made.InitStep(provider.get());
        return made;
    }
    TestSuperCubeStep& SuperCubeStep() {
        auto& made = engine::GameObject::Create("SuperCube")->AddComponent<TestSuperCubeStep>();
        made._gameBoosters = engine::AssetRef<engine::Template>(kBar);
        made.InitStep(provider.get());
        return made;
    }

    // Sends a Game-queue message and lets the queue run it; the handler
    // releases the queue itself.
    void DeliverGame(const std::string& frame) {
        ReleaseGameQueue();
        Deliver(frame);
        StepFrames(3);
    }
    // Hides the table's booster container, as a table view that has not yet
    // provided it.
    void HideBoostersContainer() {
        hiddenContainer = viewDirector->Table()->_boostersPosition;
        viewDirector->Table()->_boostersPosition = {};
    }
    void ShowBoostersContainer() { viewDirector->Table()->_boostersPosition = hiddenContainer; }
    engine::Transform* Container() {
        engine::RectTransform* rect = viewDirector->GetBoostersRect();
        return rect;
    }
    // The booster panels and bars now under the container.
    int ObjectsUnderContainer() {
        engine::Transform* container = Container();
        return container != nullptr ? container->ChildCount() : 0;
    }
    std::size_t Calls(const std::string& call) const {
        std::size_t n = 0;
        for (const auto& line : BoosterCalls())
            n += line == call ? 1 : 0;
        return n;
    }
    std::size_t Released(const std::string& by) {
        return CountLines("releasing queue: Game by: " + by);
    }

    std::string b5Answer = kPlayed;
    std::string b2Answer = "B2{777,0,1,{LDA,R5,B7|LDA},-1,{}}";
    std::string b3Answer = "B3{777,0,1,{LDA,,},-1,{}}";
    engine::Ref<engine::RectTransform> hiddenContainer;
    std::vector<std::unique_ptr<GameDataProvider>> retired;

private:
    void RegisterTemplates() {
        auto add = [](const char* key, auto build) {
            engine::Assets::Register<engine::Template>(
                key, std::make_shared<engine::Template>(key, build));
        };
        add(kPanel, [] {
            auto root = engine::GameObject::CreateDetached("Panel", true);
            root->AddComponent<RecordingBoosterPanel>();
            return root;
        });
        engine::Templates::Register(kBoosterSeat, [] {
            auto object = engine::GameObject::CreateDetached("BoosterSeat", true);
            object->AddComponent<BoosterSeat>()._playerAsset =
                engine::AssetRef<engine::Template>("SeatsTest/SeatView");
            return object;
        });
        add(kBarePanel, [] { return engine::GameObject::CreateDetached("BarePanel", true); });
        add(kBar, [] {
            auto root = engine::GameObject::CreateDetached("Bar", true);
            root->AddComponent<RecordingBoosterBar>();
            return root;
        });
    }
};
