#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gondel/GondelSeatsMatchFixture.h"
#include "gondel/presentation/table/GondelTableObjectPlacementController.h"
#include "gondel/rules/cards/DrawCard.h"
#include "gondel/rules/cards/DrawPileFixture.h"
#include "gondel/rules/cards/GondelConsumeCard.h"
#include "gondel/rules/messages/GondelDrawCardCommand.h"
#include "gondel/rules/messages/GondelEndTurnCommand.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"
#include "support/fake_server/FakeMatchScript.h"

// Drawing in a match: the Gondel seats (GondelSeatsMatchFixture) on the
// shipped Gondel table with its draw pile, the match's draw component set
// up, the draw result "S3" read by the real command, and the loopback peer
// answering the client's "S3" and "S4" as the match script does.
class DrawMatchFixture : public GondelSeatsMatchFixture {
protected:
    // The real time a wait on the loopback peer's answer may take on a
    // loaded machine.
    static constexpr engine::Duration kAnswerWait = engine::Seconds(10);

    void SetUp() override {
        GondelSeatsMatchFixture::SetUp();
        if (HasFatalFailure())
            return;
        script.Install(socketPeer);
        Register<GondelDrawCardCommand>("S3");
        Register<GondelEndTurnCommand>("S4");
        ASSERT_NO_FATAL_FAILURE(LoadSeats({}, "GondelTable"));
        const TableParts parts = PartsOf(*viewDirector);
        table = parts.table;
        pile = parts.pile;
        ASSERT_NE(table, nullptr);
        ASSERT_NE(pile, nullptr);
        pile->MitigateDeckSize();
        draw = &engine::GameObject::Create("Turn")->AddComponent<DrawCard>();
        draw->Setup(provider.get());
        Turn(0);
        Step();
    }

    // The client's turn with that owed draw and no playable card.
    void Turn(int accumulatedDraw) {
        provider->SetCurrentTurnData(std::make_shared<GondelStartTurnCommandDTO>(
            777, 1, 1, FakeMatchScript::kStartMs, "", 120, accumulatedDraw, false, nullptr,
            std::nullopt, BoosterNames{}));
    }

    // The client asks for a draw; the peer's answer arrives and is handled.
    void ClientDraws(int count, const std::string& cards, bool playable) {
        script.SetDrawAnswer(count, cards, playable);
        draw->SetCanDraw(true);
        ASSERT_TRUE(draw->DrawCardRequest(&Client(), false));
        AwaitRequest("S3", ++drawRequests);
    }
    // Waits until the peer holds `count` frames of that code.
    void AwaitRequest(const std::string& code, std::size_t count) {
        ASSERT_TRUE(PumpUntil([&] { return socketPeer.Received(code).size() >= count; },
                              std::chrono::seconds(10)))
            << code;
    }
    // True once the draw handling has released the Game queue `times` times.
    bool GameQueueReleased(std::size_t times = 1) {
        StepUntil([&] { return CountLines("releasing queue: Game by: DrawCardReceived") >= times; },
                  engine::Seconds(3));
        return CountLines("releasing queue: Game by: DrawCardReceived") == times;
    }
    // The texts of the seat's cards, in store order ("" for a blank card).
    static std::vector<std::string> HandTexts(GondelPlayer& seat) {
        std::vector<std::string> texts;
        for (BaseCardPresenter* card : seat.GetAllCardsFromPlayer())
            texts.push_back(card->Card() != nullptr ? card->Card()->ToString() : "");
        return texts;
    }
    int OnPile() const { return pile->_cardDeck->GetCardAmountInDeck(); }

    FakeMatchScript script{kUserId, "token"};
    std::size_t drawRequests = 0;
    GondelTableObjectPlacementController* table = nullptr;
    GondelConsumeCard* pile = nullptr;
    DrawCard* draw = nullptr;
};
