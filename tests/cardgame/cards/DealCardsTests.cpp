/*
 * Exercises the dealing tools of DealCards through TestDeal, which exposes them and notes how
 * StartDealCards was called. A card goes from a hand through PassSingleCardToPlayer to the
 * listener, which writes down the seat and the card's text. CreateCard is a task that has to be
 * finished before its result is read. The expected texts rest on the fixture's seats: the client
 * at position 1 and the opponent at 0.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/cards/DealCards.h"
#include "cardgame/cards/ICardDealerListener.h"
#include "cardgame/services/StartOfPlayFixture.h"

namespace {

// Records every card it is handed, as "seat position:card".
class RecordingDealerListener : public ICardDealerListener {
public:
    void ReceiveCard(const Card& card, IPlayer* player) override {
        // The card handed over for the opponent has an empty text, so it is recorded as "0:" with
        // nothing after the colon.
        received.push_back(std::to_string(player->GetPosition()) + ":" + card.ToString());
    }
    std::vector<std::string> received;
};

// The game's deal in miniature: it deals through the base's tools, and
// records what the base asked of it.
class TestDeal : public DealCards {
public:
    engine::Task<void> StartDealCards(const std::any& context, bool fromReconnect) override {
        // has_value tells whether the any holds something, not whether a pointer inside it is
        // null.
        dealt.push_back(std::string(context.has_value() ? "record" : "none") +
                        (fromReconnect ? " reconnect" : ""));
        co_return;
    }
    void Listen(ICardDealerListener* listener) { _cardDealerListener = listener; }
    void Pass(IPlayer* player, std::vector<Card>& hand) { PassSingleCardToPlayer(player, hand); }
    engine::Task<engine::GameObject*> Make() { return CreateCard(Card("7", "R"), 0); }

    std::vector<std::string> dealt;
};

class DealCardsTest : public StartOfPlayFixture {
protected:
    // A key that names no template is accepted here; that is how a test brings about a failed
    // load.
    TestDeal& MakeDeal(const std::string& cardKey = kCard) {
        auto& deal = engine::GameObject::Create("Deal")->AddComponent<TestDeal>();
        deal._cardAsset = engine::AssetRef<engine::Template>(cardKey);
        deal.Listen(&listener);
        return deal;
    }
    static std::vector<std::string> Texts(const std::vector<Card>& hand) {
        std::vector<std::string> texts;
        for (const Card& card : hand)
            texts.push_back(card.ToString());
        return texts;
    }

    RecordingDealerListener listener;
};

TEST_F(DealCardsTest, TheClientTakesItsFirstCardAndTheOpponentsListIsNotRead) {
    ExpectErrors({"No card left to deal to the client"});
    TestDeal& deal = MakeDeal();
    std::vector<Card> mine{Card("5", "R"), Card("7", "B"), Card("2", "G")};
    std::vector<Card> theirs{Card("9", "Y"), Card("1", "R")};

    // The client's cards leave from the front of the hand: R5, then B7, with G2 left over. The
    // opponent's turn in between removes nothing from the list.
    deal.Pass(Client(), mine);
    deal.Pass(Opponent(), theirs);
    deal.Pass(Client(), mine);
    EXPECT_EQ(Texts(mine), (std::vector<std::string>{"G2"}));
    EXPECT_EQ(Texts(theirs), (std::vector<std::string>{"Y9", "R1"}));
    EXPECT_EQ(listener.received, (std::vector<std::string>{"1:R5", "0:", "1:B7"}));

    // An empty hand for the client deals nothing.
    std::vector<Card> empty;
    // G2 goes out as the fourth card received. The pass from the empty hand adds the logged error
    // and no card.
    deal.Pass(Client(), mine);
    deal.Pass(Client(), empty);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(listener.received.size(), 4u);
    EXPECT_EQ(CountLines("No card left to deal to the client"), 1u);

    // Without a listener the card is dropped, but still taken from the hand.
    deal.Listen(nullptr);
    std::vector<Card> more{Card("3", "B")};
    deal.Pass(Client(), more);
    EXPECT_TRUE(more.empty());
    EXPECT_EQ(listener.received.size(), 4u);
}

TEST_F(DealCardsTest, ACardObjectComesFromTheTemplateUnderTheBackCanvasOrNotAtAll) {
    struct Case {
        const char* name;
        std::string key;
        bool made;
    };
    const Case cases[] = {{"the card template", kCard, true},
                          {"a template that does not load", "DealTest/NoSuchCard", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted before the card is made, so that the comparison below measures this case alone:
        // no new line when the template loads, one when it does not.
        const std::size_t lines = CountLines("Cqnt load card");
        TestDeal& deal = MakeDeal(c.key);
        engine::Task<engine::GameObject*> made = deal.Make();
        // Runs the task to its end; Result is read after that, and is null for the template that
        // does not load.
        Finish(made);
        engine::GameObject* card = made.Result();
        EXPECT_EQ(card != nullptr, c.made);
        if (card != nullptr) {
            EXPECT_EQ(card->Transform().Parent(),
                      &cameras->GetCanvas(RenderModeType::Back)->Transform());
        }
        EXPECT_EQ(CountLines("Cqnt load card"), lines + (c.made ? 0 : 1));
    }
}

TEST_F(DealCardsTest, TheImmediateDealIsTheDealFromAReconnect) {
    TestDeal& deal = MakeDeal();
    // The null second argument still reaches StartDealCards as an any with a value, hence
    // "record", and ImmediateDeal supplies the reconnect flag itself.
    Finish(deal.ImmediateDeal(provider.get(), nullptr));
    EXPECT_EQ(deal.dealt, std::vector<std::string>{"record reconnect"});

    // Used without a subclass, the base hands back tasks that are already completed, so a caller
    // awaiting them is not held up.
    auto& plain = engine::GameObject::Create("PlainDeal")->AddComponent<DealCards>();
    EXPECT_TRUE(plain.StartDealCards(std::any()).Completed());
    EXPECT_TRUE(plain.DoFirstDiscard().Completed());
    plain.DestroyDealCards();
}

}  // namespace
