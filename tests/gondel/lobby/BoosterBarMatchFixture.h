#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <string>
#include <vector>

#include "BoosterBarFixture.h"
#include "cardgame/BoosterActivationType.h"
#include "cardgame/IPlayer.h"
#include "gondel/GondelTurnFixture.h"
#include "gondel/lobby/RegisterGondelLobbyTypes.h"
#include "gondel/lobby/boosters/PlayerSuperCubePresenter.h"
#include "gondel/lobby/boosters/PlayerSuperCubeView.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

// The framework's booster-bar step as the game's step answers the bar: a
// request to use it throws in throw mode ("B3") or opens the overlay with
// the hand clickable; a close gives every gesture back.
class MatchBarStep : public PlayerSuperCubeBoosterGameStep {
public:
    void SubscribeToLockUnlockEvents() override {}
    void BoostersPlayRequested(bool wasOverlayOpened) override {
        IPlayer* client = _gameDataProvider->PlayerDirector()->GetClientPlayer();
        if (!wasOverlayOpened) {
            client->SetCardsAvailableGestures(static_cast<AvailableCardGesturesFlag>(
                static_cast<int32_t>(AvailableCardGesturesFlag::Click) |
                static_cast<int32_t>(AvailableCardGesturesFlag::Drag) |
                static_cast<int32_t>(AvailableCardGesturesFlag::Highlight)));
            return;
        }
        const auto record = _gameDataProvider->BoosterBarData();
        if (record && record->BarStatusData &&
            record->BarStatusData->BoosterType == BoosterActivationType::Throw) {
            CallPlayCardBoosterCommand(client);
            return;
        }
        if (auto* bar = dynamic_cast<PlayerSuperCubePresenter*>(Presenter()))
            bar->OverlayRequested();
        client->SetCardsAvailableGestures(AvailableCardGesturesFlag::Click);
        client->EnablePlayableDeck(std::any());
        client->RevealPlayerDeck(false, true, true);
    }
};

// The booster bar from the shipped template in a Gondel match against the
// loopback peer (GondelTurnFixture: the real seats, hand, draw pile, turn
// and play-card handling, the client holding R5 B7 G2 Y4 B1 R9 G6): the
// framework's step (MatchBarStep) makes the bar on the table's booster
// area from the first "B1" the peer sends. The peer answers "B2" with b2Answer
// and "B3" with b3Answer (none while empty).
class BoosterBarMatchFixture : public GondelTurnFixture {
protected:
    static constexpr const char* kOverlayStatus = "B1{777,1,2,3,3,1,LDA,2,0,0,100,{}}";
    static constexpr const char* kThrowStatus = "B1{777,1,2,3,3,1,LDA,2,0,1,100,{}}";
    static constexpr const char* kSwapped = "B2{777,0,1,{LDA,R5,B7|LDA},-1,{}}";
    static constexpr const char* kThrown = "B3{777,0,1,{LDA,,},-1,{}}";

    void SetUp() override {
        GondelTurnFixture::SetUp();
        if (HasFatalFailure())
            return;
        RegisterGondelLobbyTypes(engine::Types::Global());
        ASSERT_NO_FATAL_FAILURE(DealHands());
        socketPeer.OnCode("B2", [this](const std::string&) -> std::vector<std::string> {
            if (b2Answer.empty())
                return {};
            return {b2Answer};
        });
        socketPeer.OnCode("B3", [this](const std::string&) -> std::vector<std::string> {
            if (b3Answer.empty())
                return {};
            return {b3Answer};
        });
        barStep = &engine::GameObject::Create("SuperCube")->AddComponent<MatchBarStep>();
        barStep->_gameBoosters = engine::AssetRef<engine::Template>("PlayerSuperCube");
        barStep->InitStep(provider.get());
    }
    void TearDown() override {
        socketPeer.Stop();
        GondelTurnFixture::TearDown();
    }

    // The peer's status; the bar made from the first one.
    void Status(const std::string& frame) {
        Deliver(frame);
        ASSERT_TRUE(PumpUntil([&] { return Bar() != nullptr; }, std::chrono::seconds(5)));
        StepFor(engine::Seconds(1.5));
        bar = Bar();
        view = bar->View.Get();
        ASSERT_NE(view, nullptr);
        if (triggers == nullptr) {
            triggers = &bar->GameObject().AddComponent<StateLog>();
            triggers->animator = view->_animator;
            triggers->names = {"Button_Clicked",         "Remove_Cancel",
                               "Overlay_ReceiveBooster", "Overlay_Close_Update_Elements",
                               "Overlay_Canceled",       "Overlay_Close"};
        }
    }
    PlayerSuperCubePresenter* Bar() {
        return dynamic_cast<PlayerSuperCubePresenter*>(barStep->Presenter());
    }
    // The client's turn with those playable cards; the bar available.
    void ClientTurnWith(const std::string& playable) {
        SendGame(FakeTurnMessages::Frame(ClientTurn(playable)));
        StepFrames(3);
        bar->SetButtonLockState(true);
    }
    // The bar's button pressed as a player presses it.
    void PressBar() {
        ASSERT_TRUE(view->_buttonView->_activeButton->Click());
        StepFor(engine::Seconds(0.5));
    }
    // A tap on the card.
    void Tap(BaseCardPresenter& card) {
        const engine::Vector2 at = PointerInjector::ScreenCenterOf(card.GameObject());
        pointer.Down(at);
        Step();
        pointer.Up(at);
        Step();
    }
    std::vector<std::string> HandTexts() {
        std::vector<std::string> texts;
        for (BaseCardPresenter* card : Client().GetAllCardsFromPlayer())
            texts.push_back(card->Card() != nullptr ? card->Card()->ToString() : "?");
        return texts;
    }
    std::vector<std::string> Playable() {
        std::vector<std::string> texts;
        for (BaseCardPresenter* card : Client().GetAllCardsFromPlayer())
            if (card->IsInteractable())
                texts.push_back(card->Card()->ToString());
        return texts;
    }

    MatchBarStep* barStep = nullptr;
    PlayerSuperCubePresenter* bar = nullptr;
    PlayerSuperCubeView* view = nullptr;
    StateLog* triggers = nullptr;
    std::string b2Answer = kSwapped;
    std::string b3Answer = kThrown;
};
