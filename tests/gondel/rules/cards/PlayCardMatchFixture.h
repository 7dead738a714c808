#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "cardgame/services/InputService.h"
#include "cardgame/table/ITurn.h"
#include "engine/core/Screen.h"
#include "engine/tasks/Waits.h"
#include "gondel/rules/cards/GondelOpponentPlayCardHandler.h"
#include "gondel/rules/cards/GondelPlayCard.h"
#include "gondel/rules/cards/GondelPlayerPlayCardHandler.h"
#include "gondel/rules/messages/DrawMatchFixture.h"
#include "gondel/rules/messages/GondelPlayCardCommand.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/specialcards/GondelSpecialCard.h"
#include "platform/socket/QuarloSocketServerCommandManager.h"

// The match's turn as far as the play sees it.
class CountingTurn : public ITurn {
public:
    void CardPlayed() override { ++played; }
    int played = 0;
};

// What a special-card behaviour registered by a test does: its choice waits
// until the test makes it, its effect after the answer may fail.
struct ScriptedCardState {
    bool pending = false;
    bool skipThrow = false;
    bool chosen = false;
    bool failPre = false;
    bool failPost = false;
    bool resetsAccumulated = false;
    std::string usage = "B";
    int posts = 0;
    int lastCardBehaviours = 0;
    int reconnects = 0;
};

class ScriptedSpecialCard : public GondelSpecialCard {
public:
    explicit ScriptedSpecialCard(std::shared_ptr<ScriptedCardState> state)
        : m_state(std::move(state)) {}
    engine::Task<void> ActivateCardFunctionPreCommand() override {
        std::shared_ptr<ScriptedCardState> state = m_state;
        engine::Task<bool> choice = engine::WaitUntil([state] { return state->chosen; });
        co_await choice;
        if (state->failPre)
            throw std::runtime_error("the choice broke");
        CardUsageData = state->usage;
    }
    engine::Task<void> ActivateCardFunctionPostCommand() override {
        ++m_state->posts;
        DataContainer.ResetsAccumulated = m_state->resetsAccumulated;
        if (m_state->failPost)
            throw std::runtime_error("the effect broke");
        co_return;
    }
    void Reconnect() override { ++m_state->reconnects; }
    void LastCardSpecialBehaviorPostThrow() override { ++m_state->lastCardBehaviours; }
    bool IsPendingCommand() const override { return m_state->pending; }
    bool ShouldSkipThrow() const override { return m_state->skipThrow; }

private:
    std::shared_ptr<ScriptedCardState> m_state;
};

// A turn's play in a match: the seats, table, draw pile and draw component
// of DrawMatchFixture, "S1" read by the real Gondel command, the loopback
// peer answering the client's "S1" as the match script does, and the
// Gondel play-card step driven the way the turn drives it. The screen is
// 1080 x 1920 and the back camera maps a world unit to a pixel.
class PlayCardMatchFixture : public DrawMatchFixture {
protected:
    // A special card of the test: "BX" (code "X"; "OX" for the opponent).
    static constexpr const char* kSpecial = "BX";

    void SetUp() override {
        DrawMatchFixture::SetUp();
        if (HasFatalFailure())
            return;
        Register<GondelPlayCardCommand>("S1");
        // A hand card hears its release through the table's global
        // pointer-up, which only a registered input service raises.
        ServiceProvider* services = ServiceProvider::Instance();
        ASSERT_NE(services, nullptr);
        auto& input = services->GameObject().AddComponent<InputService>();
        input.Register();
        services->InputService = engine::Ref<InputService>(&input);
        step = std::make_unique<GondelPlayCard>();
        step->InitPlayCard();
        auto* mine = dynamic_cast<GondelPlayerPlayCardHandler*>(step->PlayerCardHandler());
        auto* theirs = dynamic_cast<GondelOpponentPlayCardHandler*>(step->OpponentCardHandler());
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(theirs, nullptr);
        mine->SpecialCardFactory().Init();
        theirs->SpecialCardFactory().Init();
        mine->SpecialCardFactory().RegisterCardType(
            "X", [this] { return std::make_shared<ScriptedSpecialCard>(special); });
        theirs->SpecialCardFactory().RegisterCardType(
            "OX", [this] { return std::make_shared<ScriptedSpecialCard>(special); });
    }
    void TearDown() override {
        step.reset();
        DrawMatchFixture::TearDown();
    }

    // The match has that many phases, the client and the opponent in those.
    void Phases(int number, int clientPhase, int opponentPhase = 1) {
        auto game = std::make_shared<GondelStartGameCommandDTO>(*provider->GameData(), 60, number);
        game->PhaseDataModel->UpdateClientPhases(clientPhase);
        game->PhaseDataModel->UpdateOpponentPhases(opponentPhase);
        provider->SetGameData(game);
    }

    // Starts the turn's play of the seat with that record.
    void StartPlay(GondelPlayer& seat, const std::string& playable, int accumulatedDraw = 0,
                   std::optional<std::string> boosterPlayed = std::nullopt) {
        turnDto = std::make_shared<GondelStartTurnCommandDTO>(
            777, 1, seat.GetPosition(), FakeMatchScript::kStartMs, playable, 120, accumulatedDraw,
            false, nullptr, boosterPlayed, BoosterNames{});
        provider->SetCurrentTurnData(turnDto);
        play = step->StartPlayCardLogic(&seat, provider.get(), turnDto, &turn);
        Step();
    }
    // True once the turn's play has completed.
    // The play waits on the peer's answer, so this waits in real time too.
    bool PlayEnds(engine::Duration within = engine::Seconds(5)) {
        return PumpUntil([&] { return play.Completed(); }, std::max(within, kAnswerWait));
    }

    // Deals the cards as the match's deal leaves a hand: the client's face
    // up and spread along its seat.
    void DealTo(GondelPlayer& seat, const std::vector<std::string>& cards) {
        DrawMatchFixture::DealTo(seat, cards);
        if (!seat.IsClient())
            return;
        seat.ShowPlayerObject(true, false);
        seat.SetDeckVisibility(true);
        engine::Task<void> reveal = seat.AnimateCardReveal();
        ASSERT_TRUE(StepUntil([&] { return reveal.Completed(); }, engine::Seconds(5)));
        seat.RevealPlayerDeck(true, true, false);
        Step();
    }

    BaseCardPresenter* CardOf(GondelPlayer& seat, const std::string& text) {
        for (BaseCardPresenter* card : seat.GetAllCardsFromPlayer())
            if (card->Card() != nullptr && card->Card()->ToString() == text)
                return card;
        return nullptr;
    }
    // A finger presses the card, slides straight up to that height of the
    // screen (a fraction from the bottom), holds there past the click time
    // (by default until the card has caught up), and lifts.
    void ReleaseAt(BaseCardPresenter& card, float fraction,
                   engine::Duration hold = engine::Milliseconds(800)) {
        const engine::Vector2 from = PointerInjector::ScreenCenterOf(card.GameObject());
        const engine::Vector2 to{from.x, static_cast<float>(engine::Screen::Height()) * fraction};
        pointer.Down(from);
        Step();
        pointer.Move(to);
        Step();
        StepFor(hold);
        pointer.Up(to);
        Step();
    }
    // A quick flick of the card upward, over within the click time.
    void Swipe(BaseCardPresenter& card) {
        const engine::Vector2 from = PointerInjector::ScreenCenterOf(card.GameObject());
        pointer.Swipe(from, from + engine::Vector2{0, 60}, 2);
    }
    static void MoveTo(BaseCardPresenter& card, float fraction) {
        const engine::Vector3 at = card.Transform().Position();
        card.Transform().SetPosition(
            {at.x, static_cast<float>(engine::Screen::Height()) * fraction, at.z});
    }

    // Waits until the peer holds that many "S1" frames.
    void AwaitPlay(std::size_t count) { AwaitRequest("S1", count); }
    std::vector<std::string> Plays() const { return socketPeer.Received("S1"); }
    void FlushClient() { MatchMessages::FlushClient(*socket); }
    // The peer sends the frames; steps until they were handled.
    void Answer(const std::string& frame) { DeliverAll({frame}); }
    void ReleaseGameQueue() {
        QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game, "test");
    }
    std::size_t QueueReleasesBy(const std::string& reason) {
        return CountLines("releasing queue: Game by: " + reason);
    }

    std::shared_ptr<ScriptedCardState> special = std::make_shared<ScriptedCardState>();
    std::unique_ptr<GondelPlayCard> step;
    CountingTurn turn;
    std::shared_ptr<GondelStartTurnCommandDTO> turnDto;
    engine::Task<void> play;
};
