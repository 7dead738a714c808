#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <string>
#include <vector>

#include "BoosterBarFixture.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/records/BoosterActivationType.h"
#include "gondel/flow/steps/GondelPlayerSuperCubeBoosterGameStep.h"
#include "gondel/lobby/RegisterGondelLobbyTypes.h"
#include "gondel/lobby/boosters/PlayerSuperCubePresenter.h"
#include "gondel/lobby/boosters/PlayerSuperCubeView.h"
#include "gondel/rules/messages/GondelFtueStatusCommand.h"
#include "gondel/rules/phases/GondelTurnFixture.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"
#include "platform/widgets/RegisterWidgetTypes.h"

// The booster bar from the shipped template in a Gondel match against the
// loopback peer (GondelTurnFixture: the real seats, hand, draw pile, turn
// and play-card handling, the client holding R5 B7 G2 Y4 B1 R9 G6): the
// game's booster-bar step makes the bar on the table's booster area from the
// first "B1" the peer sends, with the shipped tutorial for "FT". The peer answers "B2" with
// b2Answer and "B3" with b3Answer (none while empty).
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
        // The hand and the bar where the shipped table has them.
        viewDirector->Table()->_playerDeckRect->SetAnchoredPosition({0, -400});
        viewDirector->Table()->_boostersPosition->SetAnchoredPosition({400, -560});
        RegisterWidgetTypes(engine::Types::Global());
        RegisterGoodsViewTypes(engine::Types::Global());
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
        Register<GondelFtueStatusCommand>("FT");
        // The table's darkening service on the shipped darkening screen.
        ServiceProvider* services = ServiceProvider::Instance();
        ASSERT_NE(services, nullptr);
        auto& darkening = services->GameObject().AddComponent<DarkeningService>();
        darkening._darkeningBackgroundAssetReference =
            engine::AssetRef<engine::Template>("DarkeningBackground");
        services->DarkenService = engine::Ref<DarkeningService>(&darkening);
        barStep = &engine::GameObject::Create("SuperCubeBoosters")
                       ->AddComponent<GondelPlayerSuperCubeBoosterGameStep>();
        barStep->_gameBoosters = engine::AssetRef<engine::Template>("PlayerSuperCube");
        barStep->_boostersFtueViewAssetRef = engine::AssetRef<engine::Template>("BoostersFtue");
        barStep->InitStep(provider.get());
    }
    void TearDown() override {
        socketPeer.Stop();
        GondelTurnFixture::TearDown();
    }

    // The peer's status; the bar made from the first one, the step started.
    void Status(const std::string& frame) {
        const bool first = Bar() == nullptr;
        Deliver(frame);
        ASSERT_TRUE(PumpUntil([&] { return Bar() != nullptr; }, std::chrono::seconds(5)));
        if (first)
            Finish(barStep->StartStep(provider.get()));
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
    // The bar's button pressed as a player presses it, within a frame.
    void PressBar() {
        ASSERT_TRUE(view->_buttonView->_activeButton->Interactable());
        InFrame::During([this] { Step(); }, [this] { view->_buttonView->_activeButton->Click(); });
        StepFor(engine::Seconds(0.5));
    }
    // The card's view takes a click within a frame, as a tap that ends on it
    // gives it (the hand's cards overlap, so the test does not aim a finger).
    void Tap(BaseCardPresenter& card) {
        const engine::Ref<BaseCardPresenter> target(&card);
        InFrame::During([this] { Step(); },
                        [target] {
                            if (target)
                                target->View->CardClicked();
                        });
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

    GondelPlayerSuperCubeBoosterGameStep* barStep = nullptr;
    PlayerSuperCubePresenter* bar = nullptr;
    PlayerSuperCubeView* view = nullptr;
    StateLog* triggers = nullptr;
    std::string b2Answer = kSwapped;
    std::string b3Answer = kThrown;
};
