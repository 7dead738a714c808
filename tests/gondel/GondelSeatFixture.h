#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cardgame/records/Card.h"
#include "cardgame/records/UserData.h"
#include "cardgame/services/TimerService.h"
#include "engine/core/Templates.h"
#include "gondel/flow/cards/GondelDeckFixture.h"
#include "gondel/presentation/table/GondelPlayerPresenter.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "gondel/rules/players/GondelPlayerModel.h"
#include "platform/socket/CompositeParam.h"

// Gondel seats from the shipped seat template ("GondelPlayerSeat") on the
// Default canvas, on a table with its task and timer services, cards from
// the shipped card template loaded by key as the seat loads them.
class GondelSeatFixture : public GondelDeckFixture {
protected:
    void SetUp() override {
        GondelDeckFixture::SetUp();
        ServiceProvider* provider = ServiceProvider::Instance();
        timers = &provider->GameObject().AddComponent<TimerService>();
        provider->TimerService = engine::Ref<TimerService>(timers);
    }

    // The user of a seat as the start-game record gives it.
    static UserData User(const std::string& nick, int32_t position) {
        CompositeParam composite;
        composite.AddValueParam(std::to_string(1000 + position));
        composite.AddValueParam(position);
        composite.AddValueParam(1);
        composite.AddValueParam("(\"gEr\": \"M\"~ \"id\": 12)");
        composite.AddValueParam(nick);
        for (int i = 0; i < 5; ++i)
            composite.AddValueParam(10);
        return UserData(&composite);
    }

    // A seat of that side at (x, y) from the canvas's centre, set up for its
    // user as the load-players step does.
    GondelPlayerPresenter& MakeSeat(bool isClient, engine::Vector2 at = {0, 0},
                                    const std::string& nick = "Me", int32_t position = 1) {
        engine::GameObject* object =
            engine::Instantiate("GondelPlayerSeat", &DefaultCanvas().Transform());
        EXPECT_NE(object, nullptr);
        object->RectTransformOrNull()->SetAnchoredPosition(at);
        auto* presenter = object->GetComponent<GondelPlayerPresenter>();
        EXPECT_NE(presenter, nullptr);
        presenter->SetupAvatar(User(nick, position), isClient, true);
        Step();
        return *presenter;
    }

    static GondelPlayerView& SeatView(const GondelPlayerPresenter& seat) {
        return *seat.GondelView();
    }
    static GondelCardDeck& HandOf(const GondelPlayerPresenter& seat) {
        return *dynamic_cast<GondelCardDeck*>(seat.GondelView()->Deck());
    }

    // Hands the cards ("R7"; "" for a blank card) to the seat in one frame,
    // as the Gondel player hands a dealt card to the view and the model.
    static void Deal(GondelPlayerPresenter& seat, const std::vector<std::string>& cards) {
        for (const std::string& text : cards) {
            const Card card = GondelHand::GetCardFromValue(text);
            seat.UpdatePlayerView(std::any(card));
            seat.UpdatePlayerModel(std::any(card));
        }
    }
    // Steps until the hand holds count cards, a second of frames at most.
    void AwaitHand(GondelPlayerPresenter& seat, int32_t count) {
        StepUntil([&] { return HandOf(seat).GetCardAmountInDeck() == count; }, engine::Seconds(1));
        EXPECT_EQ(HandOf(seat).GetCardAmountInDeck(), count);
    }
    // A dealt hand, its cards arrived.
    void DealAndAwait(GondelPlayerPresenter& seat, const std::vector<std::string>& cards) {
        const int32_t before = HandOf(seat).GetCardAmountInDeck();
        Deal(seat, cards);
        AwaitHand(seat, before + static_cast<int32_t>(cards.size()));
    }

    // The cards' texts in the deck's store order.
    static std::vector<std::string> StoreOrder(const GondelPlayerPresenter& seat) {
        std::vector<std::string> texts;
        for (BaseCardPresenter* card : seat.GetAllCards())
            texts.push_back(card->Card() != nullptr ? card->Card()->ToString() : "?");
        return texts;
    }
    static GondelCardPresenter& CardOf(const GondelPlayerPresenter& seat, const std::string& text) {
        for (BaseCardPresenter* card : seat.GetAllCards())
            if (card->Card() != nullptr && card->Card()->ToString() == text)
                return *dynamic_cast<GondelCardPresenter*>(card);
        ADD_FAILURE() << "no " << text << " in the hand";
        return *dynamic_cast<GondelCardPresenter*>(seat.GetAllCards().front());
    }
    static bool IsTinted(const BaseCardPresenter& card) {
        const engine::Image* tint = card.View.Get()->_tint.Get();
        return tint != nullptr && tint->GameObject().ActiveSelf();
    }

    TimerService* timers = nullptr;
};
