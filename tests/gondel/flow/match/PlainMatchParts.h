#pragma once

// What the whole plain-card match tests of both rooms (gondel_tests and
// gondel_lobby_tests) build the same way: the loopback peer's match script,
// which reads the engine's wall clock through a mirror the peer's thread can
// read; the match flow's steps before the round; and the round as the match
// template builds it (deal, end of round, phases, momentum, pre-end-game).
// A fixture derives from it beside its engine fixture and registers the
// round's commands itself.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "cardgame/cards/DealCards.h"
#include "cardgame/table/EndRound.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/MomentumFlow.h"
#include "cardgame/table/Turn.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "gondel/flow/cards/GondelDealCards.h"
#include "gondel/flow/endgame/GondelPreEndGameStep.h"
#include "gondel/flow/match/GondelEndRound.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/flow/match/GondelPhase.h"
#include "gondel/flow/match/GondelRound.h"
#include "gondel/flow/steps/GondelMatchmakingStep.h"
#include "gondel/flow/steps/GondelStartGameStep.h"
#include "gondel/presentation/table/GondelTurnIndicatorView.h"
#include "gondel/rules/phases/GondelTurn.h"
#include "lobby/model/LobbyModels.h"
#include "platform/locator/QO.h"
#include "platform/rest/QuarloRestClient.h"
#include "support/fake_server/PlainCardMatchScript.h"

namespace plain_match {

// Mirrors the engine's wall clock for the peer's thread, once per frame.
class ClockMirror : public engine::Component {
public:
    std::atomic<int64_t>* out = nullptr;

protected:
    void Update() override {
        if (out != nullptr)
            *out = engine::Clock::UnixMillis();
    }
};

struct Parts {
    // The script for the signed-in user and its login token; its turn times
    // come from the engine's clock. The fixture installs it on its peer.
    void StartScript(int64_t userId) {
        token = QuarloRestClient::LoginToken().value_or("");
        clockMs = engine::Clock::UnixMillis();
        engine::GameObject::Create("Clock")->AddComponent<ClockMirror>().out = &clockMs;
        match = std::make_unique<PlainCardMatchScript>(userId, token, PlainCardMatchScript::kSeed,
                                                       [this] { return clockMs.load(); });
    }

    // The match template's turn arrows on the turn.
    static bool ShowTurnArrows(GondelTurn& turn, engine::Transform& canvas) {
        auto* arrows = engine::Instantiate("GondelTurnIndicator", &canvas);
        if (arrows == nullptr)
            return false;
        turn._turnIndicatorView = engine::Ref<GondelTurnIndicatorView>(
            arrows->GetComponentInChildren<GondelTurnIndicatorView>());
        return true;
    }

    // The steps before the round on a new "Flow" object: the matchmaking
    // asks for the script's table for the signed-in user, the start of the
    // game keeps "G2".
    void BuildStepsBeforeTheRound(IGameDataProvider* provider) {
        GondelMatchmakingStep::PlayerAndTableData() = [] {
            auto table = std::make_shared<LobbyTableModel>();
            table->TableId = PlainCardMatchScript::kTableId;
            return GondelMatchmakingStep::PlayerAndTable{table, QO::M().User()};
        };
        flow = engine::GameObject::Create("Flow");
        matchmaking = &flow->AddComponent<GondelMatchmakingStep>();
        startGame = &flow->AddComponent<GondelStartGameStep>();
        matchmaking->InitStep(provider);
        startGame->InitStep(provider);
    }

    // The round on roundObject as the match template builds it, with the
    // named booster-deal template and a draw pile of drawDeckSize cards.
    void BuildRound(IGameDataProvider* provider, engine::GameObject& roundObject, Turn& turn,
                    const std::string& boosterDeal, int32_t drawDeckSize) {
        deal = &roundObject.AddComponent<GondelDealCards>();
        deal->_dealCardsReference = engine::AssetRef<engine::Template>("GondelDealCards");
        deal->_deckCardReference = engine::AssetRef<engine::Template>("GondelDrawPileCard");
        deal->_drawDeckSize = drawDeckSize;
        deal->_firstDiscardReferrence = engine::AssetRef<engine::Template>("GondelFirstDiscard");
        deal->_dealBoosterCardsReference = engine::AssetRef<engine::Template>(boosterDeal);
        endRound = &roundObject.AddComponent<GondelEndRound>();
        endRound->_endRoundObject =
            engine::AssetRef<engine::Template>("GondelEndRoundDarkBackground");
        phase = &roundObject.AddComponent<GondelPhase>();
        phase->_phasesOverlayTemplate = engine::AssetRef<engine::Template>("GondelPhasesOverlay");
        momentum = &roundObject.AddComponent<GondelMomentumFlow>();
        preEndGame = &roundObject.AddComponent<GondelPreEndGameStep>();
        round = &roundObject.AddComponent<GondelRound>();
        round->_dealCards = engine::Ref<DealCards>(deal);
        round->_phase = engine::Ref<GondelPhase>(phase);
        round->_momentumFlow = engine::Ref<MomentumFlow>(momentum);
        round->_preEndGame = engine::Ref<GondelPreEndGameStep>(preEndGame);
        round->_turn = engine::Ref<::Turn>(&turn);
        round->_endRound = engine::Ref<EndRound>(endRound);
        round->InitStep(provider);
    }

    std::string token;
    std::atomic<int64_t> clockMs{0};
    std::unique_ptr<PlainCardMatchScript> match;
    engine::GameObject* flow = nullptr;
    GondelMatchmakingStep* matchmaking = nullptr;
    GondelStartGameStep* startGame = nullptr;
    GondelDealCards* deal = nullptr;
    GondelEndRound* endRound = nullptr;
    GondelPhase* phase = nullptr;
    GondelMomentumFlow* momentum = nullptr;
    GondelPreEndGameStep* preEndGame = nullptr;
    GondelRound* round = nullptr;
};

}  // namespace plain_match
