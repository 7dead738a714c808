#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/boosters/BoosterStepsFixture.h"
#include "cardgame/cards/PlayCard.h"
#include "cardgame/messages/BoosterBarStatusCommand.h"
#include "cardgame/messages/InGameBoosterStatusCommand.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/ActivateBoosterCommandDTO.h"
#include "cardgame/records/BoosterActivationType.h"
#include "cardgame/records/GondelHand.h"
#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/CanvasGroup.h"
#include "gondel/flow/steps/GondelPlayerInGameBoosterGameStep.h"
#include "gondel/flow/steps/GondelPlayerSuperCubeBoosterGameStep.h"
#include "gondel/rules/messages/GondelFtueStatusCommand.h"
#include "gondel/rules/phases/GondelTurnFixture.h"
#include "gondel/rules/players/GondelPlayer.h"

// The recording bar that also makes the swap in the client's hand as the
// game's bar does once "B2" is answered: the replaced card leaves the hand
// and the activated booster card joins it, playable as the answer says. A
// whole match needs it, since the server swaps its copy of the hand too.
class SwappingBoosterBar : public RecordingBoosterBar {
public:
    void SetGameDataInMvp(IGameDataProvider* dataProvider,
                          PlayerSuperCubeBoosterGameStep* parentStep) override {
        provider = dataProvider;
        RecordingBoosterBar::SetGameDataInMvp(dataProvider, parentStep);
    }
    engine::Task<void> ShowBoosterChosen(std::shared_ptr<ActivateBoosterCommandDTO> dto) override {
        co_await RecordingBoosterBar::ShowBoosterChosen(dto);
        GondelPlayer* client = Client();
        if (client == nullptr)
            co_return;
        const ::ActivateBoosterData& swap = dto->ActivateBoosterData;
        for (BaseCardPresenter* card : client->GetAllCardsFromPlayer()) {
            if (card->Card() != nullptr && card->Card()->ToString() == swap.ReplacedCard) {
                client->UseTableObject(*card->Card());
                engine::Destroy(&card->GameObject());
                break;
            }
        }
        // Sorted once the card is there, as the game's bar sorts the hand
        // once its card has moved in.
        co_await Given(*client, swap.ActivatedBooster);
        client->RevealPlayerDeck(true, true, false);
        client->EnablePlayableDeck(std::any(swap.PlayableCards));
        client->RevealPlayerDeck(false, true, true);
    }

    // The booster thrown straight onto the table, as the game's bar throws
    // it: a card of its own, played at once.
    engine::Task<void> ThrowCardStraightAwayRequested(std::string activatedBooster) override {
        co_await RecordingBoosterBar::ThrowCardStraightAwayRequested(activatedBooster);
        GondelPlayer* client = Client();
        if (client == nullptr)
            co_return;
        BaseCardPresenter* card = co_await Given(*client, activatedBooster);
        card->SetCardInteraction(true);
        card->ForceSwipe();
        card->OnCardMoved();
        card->SetCardInteraction(false);
    }

    IGameDataProvider* provider = nullptr;

private:
    GondelPlayer* Client() const {
        IPlayerDirector* players = provider != nullptr ? provider->PlayerDirector() : nullptr;
        return dynamic_cast<GondelPlayer*>(players != nullptr ? players->GetClientPlayer()
                                                              : nullptr);
    }
    // The seat makes the card from its template: the card once it is in
    // the hand.
    static engine::Task<BaseCardPresenter*> Given(GondelPlayer& client, std::string text) {
        const std::vector<BaseCardPresenter*> before = client.GetAllCardsFromPlayer();
        client.ReceiveTableObject(GondelHand::GetCardFromValue(text));
        BaseCardPresenter* given = nullptr;
        const auto arrived = [&] {
            for (BaseCardPresenter* card : client.GetAllCardsFromPlayer())
                if (card->Card() != nullptr && card->Card()->ToString() == text &&
                    std::find(before.begin(), before.end(), card) == before.end())
                    given = card;
            return given != nullptr;
        };
        if (!co_await engine::WaitUntil(arrived, {}, engine::Seconds(5)))
            throw std::runtime_error("the card " + text + " did not come into the hand");
        co_return given;
    }
};

// The templates of the framework's recording doubles of the booster bar
// and row, and the tutorial's, for the Gondel booster steps; registered
// once per process (code templates are process-wide).
struct GondelBoosterDoubles {
    static constexpr const char* kBar = "GondelBoosterTest/Bar";
    static constexpr const char* kSwappingBar = "GondelBoosterTest/SwappingBar";
    static constexpr const char* kRow = "GondelBoosterTest/Row";
    static constexpr const char* kTutorial = "GondelBoosterTest/Tutorial";

    static void Register() {
        auto add = [](const char* key, auto build) {
            engine::Assets::Register<engine::Template>(
                key, std::make_shared<engine::Template>(key, build));
        };
        add(kBar, [] {
            auto root = engine::GameObject::CreateDetached("Bar", true);
            root->AddComponent<RecordingBoosterBar>();
            return root;
        });
        add(kSwappingBar, [] {
            auto root = engine::GameObject::CreateDetached("Bar", true);
            root->AddComponent<SwappingBoosterBar>();
            return root;
        });
        add(kRow, [] {
            auto root = engine::GameObject::CreateDetached("Row", true);
            root->AddComponent<RecordingBoosterPanel>();
            return root;
        });
        add(kTutorial, [] { return engine::GameObject::CreateDetached("Tutorial", true); });
    }
};

// The two Gondel booster steps in a match: the Gondel seats, table, draw
// pile and turn of GondelTurnFixture, "FT" read by the real command and the
// booster messages by the commands of the table's socket service, against
// the loopback peer. The bar and the row are the framework's recording
// doubles (RecordingBoosterBar, RecordingBoosterPanel: their calls land in
// BoosterCalls()), instantiated from kBar and kRow under the table's
// booster area; kTutorial is the tutorial's template.
class GondelBoosterStepsFixture : public GondelTurnFixture {
protected:
    static constexpr const char* kBar = GondelBoosterDoubles::kBar;
    static constexpr const char* kRow = GondelBoosterDoubles::kRow;
    static constexpr const char* kTutorial = GondelBoosterDoubles::kTutorial;
    static constexpr const char* kOverlayBar = "B1{777,1,40,3,3,1,,2,0,0,100,{}}";
    static constexpr const char* kThrowBar = "B1{777,1,39,3,3,0,LDA,2,0,1,100,{}}";
    static constexpr const char* kRowStatus = "B4{777,1,{{LD4,2,5,10,3,{}},{LFR,0,1,10,0,{}}}}";

    void SetUp() override {
        GondelTurnFixture::SetUp();
        if (HasFatalFailure())
            return;
        BoosterCalls().clear();
        GondelBoosterDoubles::Register();
        Register<GondelFtueStatusCommand>("FT");
    }
    void TearDown() override {
        BoosterCalls().clear();
        GondelTurnFixture::TearDown();
    }

    // The booster-bar step of the match, initialised on the record, with
    // the bar's and the tutorial's templates.
    GondelPlayerSuperCubeBoosterGameStep& BarStep(IGameDataProvider* record) {
        auto& made = engine::GameObject::Create("SuperCubeBoosters")
                         ->AddComponent<GondelPlayerSuperCubeBoosterGameStep>();
        made._gameBoosters = engine::AssetRef<engine::Template>(kBar);
        made._boostersFtueViewAssetRef = engine::AssetRef<engine::Template>(kTutorial);
        made.InitStep(record);
        return made;
    }
    GondelPlayerSuperCubeBoosterGameStep& BarStep() { return BarStep(provider.get()); }
    // The step with its bar made by kBar's "B1" and started.
    GondelPlayerSuperCubeBoosterGameStep& StartedBarStep(const char* status = kOverlayBar) {
        GondelPlayerSuperCubeBoosterGameStep& made = BarStep();
        Deliver(status);
        EXPECT_TRUE(
            PumpUntil([&] { return made.Presenter() != nullptr; }, std::chrono::seconds(5)));
        Finish(made.StartStep(provider.get()));
        BoosterCalls().clear();
        return made;
    }
    // The in-game booster step of the match, initialised.
    GondelPlayerInGameBoosterGameStep& RowStep() {
        auto& made = engine::GameObject::Create("InGameBoosters")
                         ->AddComponent<GondelPlayerInGameBoosterGameStep>();
        made._inGameBoostersViewAssetRef = engine::AssetRef<engine::Template>(kRow);
        made.InitStep(provider.get());
        return made;
    }
    // The step with its row made by kRowStatus.
    GondelPlayerInGameBoosterGameStep& RowStepWithRow() {
        GondelPlayerInGameBoosterGameStep& made = RowStep();
        Deliver(kRowStatus);
        EXPECT_TRUE(
            PumpUntil([&] { return made.Presenter() != nullptr; }, std::chrono::seconds(5)));
        BoosterCalls().clear();
        return made;
    }

    static RecordingBoosterBar& Bar(GondelPlayerSuperCubeBoosterGameStep& step) {
        return *dynamic_cast<RecordingBoosterBar*>(step.Presenter());
    }
    // The bar's button pressed (true) or the overlay closed (false), as the
    // bar asks for it.
    void Ask(GondelPlayerSuperCubeBoosterGameStep& step, bool open) {
        Bar(step).overlay.Invoke(open);
        Step();
    }

    // The alpha of the seat's side, as the player sees it fade.
    static float SeatAlpha(GondelPlayer& seat) {
        PlayerPresenter* presenter = seat.Presenter();
        PlayerView* view = presenter != nullptr ? presenter->View.Get() : nullptr;
        engine::GameObject* side = view == nullptr
                                       ? nullptr
                                       : (view->IsClient() ? view->_clientPlayerObject.Get()
                                                           : view->_opponantPlayerObject.Get());
        engine::CanvasGroup* group =
            side != nullptr
                ? side->GetComponentInChildren<engine::CanvasGroup>(engine::IncludeInactive::Yes)
                : nullptr;
        return group != nullptr ? group->Alpha() : -1.0f;
    }
    // The gestures every card of the seat allows (None for an empty hand,
    // -1 when the cards disagree).
    static int32_t HandGestures(GondelPlayer& seat) {
        int32_t flags = -2;
        for (BaseCardPresenter* card : seat.GetAllCardsFromPlayer()) {
            BaseCardView* view = card->View.Get();
            const int32_t own =
                view != nullptr ? static_cast<int32_t>(view->AvailableBaseCardGesturesFlag) : -1;
            flags = flags == -2 ? own : (flags == own ? flags : -1);
        }
        return flags == -2 ? 0 : flags;
    }
    // How many of the seat's cards take a play.
    static int InteractableCards(GondelPlayer& seat) {
        int n = 0;
        for (BaseCardPresenter* card : seat.GetAllCardsFromPlayer())
            n += card->IsInteractable() ? 1 : 0;
        return n;
    }
    // The client's turn record with that owed draw and bar permission.
    void GondelTurnRecord(int accumulatedDraw, bool isBoosterPlayable) {
        provider->SetCurrentTurnData(std::make_shared<GondelStartTurnCommandDTO>(
            777, 1, 1, FakeMatchScript::kStartMs, "R5|B7", 120, accumulatedDraw, isBoosterPlayable,
            nullptr, std::nullopt, BoosterNames{}));
    }

    static constexpr int32_t kAllGestures = 7;
    static constexpr int32_t kClickOnly = 1;
};
