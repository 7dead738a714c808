// The Gondel seats of a match, built by the framework's player director from
// a "G1": the client's hand under its anchor, cards received and used, the
// playable cards, the reveal of the hand, and a seat without a Gondel
// presenter.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/records/GondelHand.h"
#include "engine/core/Destroy.h"
#include "engine/core/Templates.h"
#include "gondel/GondelSeatsMatchFixture.h"
#include "gondel/presentation/table/GondelCardView.h"
#include "gondel/presentation/table/GondelPlayerView.h"
#include "gondel/rules/messages/GondelStartTurnCommandDTO.h"

namespace {

using ::testing::ElementsAre;

// Loading the seats is left to each test, because the last one needs a seat that was never built
// by the director and the first one listens during the load.
class GondelPlayerTest : public GondelSeatsMatchFixture {
protected:
    static std::vector<std::string> Texts(const std::vector<BaseCardPresenter*>& cards) {
        std::vector<std::string> texts;
        for (BaseCardPresenter* card : cards)
            texts.push_back(card->Card()->ToString());
        return texts;
    }
    // Follows presenter, view and deck without a check, so it works only for seats that have a
    // Gondel presenter.
    static CardDeck& HandOf(GondelPlayer& seat) {
        return *seat.GondelPresenter()->GondelView()->Deck();
    }
    static bool IsTinted(const BaseCardPresenter& card) {
        const engine::Image* tint = card.View.Get()->_tint.Get();
        return tint != nullptr && tint->GameObject().ActiveSelf();
    }
};

TEST_F(GondelPlayerTest, TheClientsHandGoesUnderItsAnchorOnlyForTheFirstSeat) {
    int raised = 0;
    // Subscribed before LoadSeats because the event is raised while the seats are built;
    // afterwards it would be too late to count it.
    engine::ScopedSubscription sibling =
        GondelPlayer::OnClientDeckSiblingChanged().AddScoped([&] { ++raised; });
    engine::RectTransform* anchor = nullptr;
    // The callback hands over the table during the load, which is how the test gets the anchor to
    // compare with.
    LoadSeats([&](TablePresenter& table) { anchor = table._playerDeckRect.Get(); });
    ASSERT_NE(anchor, nullptr);
    // Two seats are built but only the client's deck moves under the anchor, hence one event and
    // not two.
    EXPECT_EQ(raised, 1);
    GondelPlayer& client = Client();
    GondelPlayer& opponent = Opponent();
    EXPECT_TRUE(client.IsClient());
    EXPECT_FALSE(opponent.IsClient());
    ASSERT_NE(client.GondelPresenter(), nullptr);
    ASSERT_NE(opponent.GondelPresenter(), nullptr);
    EXPECT_EQ(client.GetDeckRect()->Parent(), anchor);
    EXPECT_EQ(anchor->Parent()->GetChild(anchor->Parent()->ChildCount() - 1), anchor);
    EXPECT_NE(opponent.GetDeckRect()->Parent(), anchor);
    // Both hands start hidden; the seats never show the play marker.
    EXPECT_FALSE(HandOf(client).IsVisibleDeck());
    EXPECT_FALSE(HandOf(opponent).IsVisibleDeck());
    EXPECT_FALSE(client._shouldShowPlayGO);
    EXPECT_EQ(HandOf(client).DeckType(), CardDeckType::Client);
    EXPECT_EQ(HandOf(opponent).DeckType(), CardDeckType::Opponent);
}

TEST_F(GondelPlayerTest, ReceivedCardsReachTheHandAndTheModel) {
    LoadSeats();
    GondelPlayer& client = Client();
    DealTo(client, {"Y5", "Y5", "R2"});
    // The separator follows each card, the last one too, so three cards end in "|".
    EXPECT_EQ(client.GetPlayerHand(), "Y5|Y5|R2|");
    const std::vector<Card> kinds = client.GetAllCardTypesFromPlayer();
    // The kinds are the distinct cards in order of first appearance, so the second Y5 adds nothing
    // and three cards give two kinds.
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0].ToString(), "Y5");
    EXPECT_EQ(kinds[1].ToString(), "R2");

    // A card presenter that arrives from the table.
    engine::GameObject* drawn = engine::Instantiate("GondelCard", &DefaultCanvas().Transform());
    auto* presenter = drawn->GetComponent<GondelCardPresenter>();
    // Card takes the number first and the colour second, while ToString writes the colour first:
    // "3" and "B" read as B3. The presenter gets its card here, before the seat receives it, and
    // the hand's text then shows that card.
    presenter->InitView(Card("3", "B"));
    client.ReceiveTableObject(static_cast<BaseCardPresenter*>(presenter));
    EXPECT_EQ(client.GetPlayerHand(), "Y5|Y5|R2|B3|");
    EXPECT_THAT(Texts(client.GetAllCardsFromPlayer()), ElementsAre("Y5", "Y5", "R2", "B3"));
    // Compared by address: the seat keeps the presenter it was given and does not make another.
    EXPECT_EQ(client.GetLastObject(), presenter);
}

TEST_F(GondelPlayerTest, UsingACardTakesItFromTheHandAndTheModel) {
    LoadSeats();
    GondelPlayer& client = Client();
    DealTo(client, {"Y5", "Y5", "R2"});
    // A card the hand does not hold: null, both left as they were.
    EXPECT_EQ(client.UseTableObject(Card("9", "G")), nullptr);
    EXPECT_EQ(client.GetPlayerHand(), "Y5|Y5|R2|");
    EXPECT_EQ(client.GetAllCardsFromPlayer().size(), 3u);

    // With two equal cards in the hand, one use takes one of them and keeps the order of the rest.
    BaseCardPresenter* used = client.UseTableObject(Card("5", "Y"));
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->Card()->ToString(), "Y5");
    EXPECT_EQ(client.GetPlayerHand(), "Y5|R2|");
    EXPECT_THAT(Texts(client.GetAllCardsFromPlayer()), ElementsAre("Y5", "R2"));

    GondelPlayer& opponent = Opponent();
    // The opponent's cards are dealt without a face. UseTableObject without a card then takes one
    // of them, as there is nothing to ask for by name.
    DealTo(opponent, {"", ""});
    BaseCardPresenter* next = opponent.UseTableObject();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(opponent.GetAllCardsFromPlayer().size(), 1u);
    // One card with an empty text and its separator; an empty hand would give "" instead.
    EXPECT_EQ(opponent.GetPlayerHand(), "|");
    EXPECT_TRUE(opponent.IsLastObject());
}

TEST_F(GondelPlayerTest, ThePlayableDeckFollowsTheContext) {
    struct Case {
        const char* name;
        std::function<std::any()> context;
        // The others tinted, unless every card is enabled (frozen ones too).
        std::vector<std::string> interactable;
        const char* line;
    };
    // A std::any gives its value back only as the exact type that was stored. The record is
    // therefore put in as a shared pointer to the base StartTurnCommandDTO; stored as a pointer to
    // the Gondel type, it would not be found by a cast to the base pointer.
    auto turn = [](const char* playable) {
        auto record = std::make_shared<GondelStartTurnCommandDTO>(
            StartTurnCommandDTO(777, 3, 1, 1700000000123));
        record->PlayableCards = GondelHand(playable);
        return std::any(std::shared_ptr<StartTurnCommandDTO>(record));
    };
    // Order matters: B3 is frozen from the start and R2 from the last row on, and the test thaws
    // neither. Without a context even the frozen B3 is enabled, while the hand R2|B3 names two
    // frozen cards and enables none.
    const Case cases[] = {
        {"no context",
         [] { return std::any(); },
         {"Y5", "R2", "G7", "B3"},
         "Enable Playable Deck Called empty"},
        {"a turn record",
         [&] { return turn("R2"); },
         {"R2"},
         "Enable Playable Deck Called with turn dto"},
        {"a hand",
         [] { return std::any(GondelHand("G7|Y5")); },
         {"Y5", "G7"},
         "Enable Playable Deck Called with hand G7|Y5"},
        {"a hand naming a frozen card",
         [] { return std::any(GondelHand("R2|B3")); },
         {},
         "Enable Playable Deck Called with hand R2|B3"},
    };
    LoadSeats();
    GondelPlayer& client = Client();
    DealTo(client, {"Y5", "R2", "G7", "B3"});
    BaseCardPresenter* blue = client.GetAllCardsFromPlayer()[3];
    dynamic_cast<GondelCardPresenter*>(blue)->FreezeCardView()->FreezeCard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Logs().Clear();
        // Starts the row from a disabled hand; otherwise a card enabled by the row before could
        // pass as enabled by this one.
        client.DisablePlayableDeck();
        // R2 can be frozen only now, since the turn-record row expects it to be playable.
        if (std::string(c.name) == "a hand naming a frozen card")
            dynamic_cast<GondelCardPresenter*>(client.GetAllCardsFromPlayer()[1])
                ->FreezeCardView()
                ->FreezeCard();
        client.EnablePlayableDeck(c.context());
        EXPECT_EQ(CountLines(c.line), 1u);
        const bool all = c.interactable.size() == 4;
        for (BaseCardPresenter* card : client.GetAllCardsFromPlayer()) {
            const std::string text = card->Card()->ToString();
            SCOPED_TRACE(text);
            const bool expected = std::find(c.interactable.begin(), c.interactable.end(), text) !=
                                  c.interactable.end();
            EXPECT_EQ(card->IsInteractable(), expected);
            EXPECT_EQ(IsTinted(*card), !expected && !all);
        }
    }
    // The log is cleared at the start of each row, so this counts the last row's call and not all
    // four.
    EXPECT_EQ(CountLines("Disable Playable Deck Called for client"), 1u);
}

TEST_F(GondelPlayerTest, TheRevealShowsTheClientsHandOnly) {
    LoadSeats();
    GondelPlayer& client = Client();
    GondelPlayer& opponent = Opponent();
    // An empty client hand is shown and the reveal ends.
    engine::Task<void> empty = client.AnimateCardReveal();
    Finish(empty);
    // Hands start hidden, so a visible deck here is the work of the reveal, even with no card to
    // animate.
    EXPECT_TRUE(HandOf(client).IsVisibleDeck());
    // The opponent's hand stays as it is.
    DealTo(opponent, {"", ""});
    Finish(opponent.AnimateCardReveal());
    EXPECT_FALSE(HandOf(opponent).IsVisibleDeck());
    // Every client card plays its reveal at once; the reveal ends with the
    // last one's.
    DealTo(client, {"Y5", "R2", "G7"});
    engine::Task<void> reveal = client.AnimateCardReveal();
    // Looked at before Finish is called: all three animations must already be playing, so a reveal
    // that went card by card would fail on the second.
    EXPECT_FALSE(reveal.Completed());
    for (BaseCardPresenter* card : client.GetAllCardsFromPlayer()) {
        auto* gondel = dynamic_cast<GondelCardPresenter*>(card);
        EXPECT_TRUE(gondel->_animation->IsPlaying(gondel->_cardRevealAnim.name));
    }
    Finish(reveal);
    for (BaseCardPresenter* card : opponent.GetAllCardsFromPlayer()) {
        auto* gondel = dynamic_cast<GondelCardPresenter*>(card);
        EXPECT_FALSE(gondel->_animation->IsPlaying(gondel->_cardRevealAnim.name));
    }
}

TEST_F(GondelPlayerTest, TheSortedPlaceOfNoCardIsTwoZeroVectors) {
    LoadSeats();
    // Null is an accepted argument; a seat without a presenter gives this same answer in the last
    // test.
    EXPECT_EQ(Client().GetObjectSortedPosition(nullptr),
              (std::pair<engine::Vector3, engine::Vector3>{}));
}

TEST_F(GondelPlayerTest, TheEndOfTheRoundEmptiesAndHidesTheHand) {
    LoadSeats();
    GondelPlayer& client = Client();
    DealTo(client, {"Y5", "R2"});
    // Shown first because a hand starts hidden; without this the last check would hold even if
    // ResetPlayer hid nothing.
    client.SetDeckVisibility(true);
    Finish(client.ResetPlayer());
    EXPECT_TRUE(client.IsDeckEmpty());
    EXPECT_EQ(client.GetPlayerHand(), "");
    EXPECT_FALSE(HandOf(client).IsVisibleDeck());
}

// Every member on a seat whose presenter is not a Gondel one: its default
// answer, and its Error line where it has one.
TEST_F(GondelPlayerTest, ASeatWithoutAGondelPresenterAnswersItsDefaults) {
    // Five rows log an Error, but PlayerStartTurn and PointsPlayerUpdate share one text, so four
    // fragments cover them.
    ExpectErrors({"UseTableObject: the player presenter is null", "gondelPlayerPresenter is null",
                  "can't cast to GondelPlayerPresenter",
                  "EnablePlayableDeck GondelPlayerPresenter is null"});
    // Added to an empty object and never passed through LoadSeats, so the director has given it no
    // presenter.
    auto& seat = engine::GameObject::Create("Bare seat")->AddComponent<GondelPlayer>();
    struct Case {
        const char* name;
        // Members that return nothing give true here, so for them the row checks that the call
        // comes back and how many Errors it logs.
        std::function<bool()> answersDefault;
        const char* error;  // "" for none
    };
    auto turn = std::make_shared<GondelStartTurnCommandDTO>(StartTurnCommandDTO(7, 1, 0, 1));
    // False is the default for both IsLastObject and IsDeckEmpty, though the same seat has an
    // empty card list; false from IsDeckEmpty therefore does not prove that there are cards.
    const Case cases[] = {
        {"UseTableObject(card)", [&] { return seat.UseTableObject(Card("5", "Y")) == nullptr; },
         "UseTableObject: the player presenter is null"},
        {"UseTableObject()", [&] { return seat.UseTableObject() == nullptr; }, ""},
        {"ReceiveTableObject",
         [&] {
             seat.ReceiveTableObject(Card("5", "Y"));
             return true;
         },
         ""},
        {"RevealPlayerDeck",
         [&] {
             seat.RevealPlayerDeck(true, true, true);
             return true;
         },
         ""},
        {"DisablePlayableDeck",
         [&] {
             seat.DisablePlayableDeck();
             return true;
         },
         ""},
        {"EnableAllCardsInPlayableDeck",
         [&] {
             seat.EnableAllCardsInPlayableDeck();
             return true;
         },
         ""},
        {"EnablePlayableDeck(turn)",
         [&] {
             // The variable turn points to the Gondel type, so it is converted first: the any must
             // hold the base pointer type, as in the playable-deck test.
             seat.EnablePlayableDeck(std::any(std::shared_ptr<StartTurnCommandDTO>(turn)));
             return true;
         },
         "EnablePlayableDeck GondelPlayerPresenter is null"},
        {"EnablePlayableDeck(hand)",
         [&] {
             seat.EnablePlayableDeck(std::any(GondelHand("Y5")));
             return true;
         },
         ""},
        {"GetDeckRect", [&] { return seat.GetDeckRect() == nullptr; }, ""},
        {"PlayerStartTurn",
         [&] {
             seat.PlayerStartTurn(true, 20, 100, 20);
             return true;
         },
         "gondelPlayerPresenter is null"},
        {"PlayerEndTurn",
         [&] {
             // PlayerStartTurn logs an Error for the missing presenter and PlayerEndTurn does not,
             // so the log of such a seat shows the start of a turn alone.
             seat.PlayerEndTurn();
             return true;
         },
         ""},
        {"IsLastObject", [&] { return !seat.IsLastObject(); }, ""},
        {"IsDeckEmpty", [&] { return !seat.IsDeckEmpty(); }, ""},
        {"GetLastObject", [&] { return seat.GetLastObject() == nullptr; }, ""},
        {"GetFirstOrderedObject", [&] { return seat.GetFirstOrderedObject() == nullptr; }, ""},
        {"TogglePlayerStatsButton",
         [&] {
             seat.TogglePlayerStatsButton(true);
             return true;
         },
         "can't cast to GondelPlayerPresenter"},
        {"SyncOpponentHandSize",
         [&] {
             seat.SyncOpponentHandSize(3);
             return true;
         },
         ""},
        {"GetPlayerHand", [&] { return seat.GetPlayerHand().empty(); }, ""},
        {"GetAllCardsFromPlayer", [&] { return seat.GetAllCardsFromPlayer().empty(); }, ""},
        {"GetAllCardTypesFromPlayer", [&] { return seat.GetAllCardTypesFromPlayer().empty(); }, ""},
        {"GetAllCardsPresentersOfColorFromPlayer",
         [&] { return seat.GetAllCardsPresentersOfColorFromPlayer("R").empty(); }, ""},
        {"SetDeckVisibility",
         [&] {
             seat.SetDeckVisibility(true);
             return true;
         },
         ""},
        {"HighlightCards",
         [&] {
             seat.HighlightCards("R");
             return true;
         },
         ""},
        {"UnHighlightCards",
         [&] {
             seat.UnHighlightCards("");
             return true;
         },
         ""},
        {"FreezePlayer",
         [&] {
             seat.FreezePlayer(2);
             return true;
         },
         ""},
        {"UnfreezePlayer",
         [&] {
             seat.UnfreezePlayer();
             return true;
         },
         ""},
        {"ShowHidePlayerWinButton",
         [&] {
             seat.ShowHidePlayerWinButton(true);
             return true;
         },
         ""},
        {"ShowPlayerWin",
         [&] {
             seat.ShowPlayerWin(true);
             return true;
         },
         ""},
        {"ReportLastCard",
         [&] {
             seat.ReportLastCard();
             return true;
         },
         ""},
        {"PlayerSetGlobalTimer",
         [&] {
             seat.PlayerSetGlobalTimer(10, 20);
             return true;
         },
         ""},
        {"PlayerFinishGlobalTimer",
         [&] {
             seat.PlayerFinishGlobalTimer();
             return true;
         },
         ""},
        {"ClosePlayerTimers",
         [&] {
             seat.ClosePlayerTimers();
             return true;
         },
         ""},
        {"HandleMomentumCards",
         [&] {
             seat.HandleMomentumCards(true, false);
             return true;
         },
         ""},
        {"PlayShowCardsAnimation",
         [&] {
             seat.PlayShowCardsAnimation();
             return true;
         },
         ""},
        {"GetInitialDeckSpreadTime", [&] { return seat.GetInitialDeckSpreadTime() == 0.0f; }, ""},
        {"PointsPlayerUpdate",
         [&] {
             seat.PointsPlayerUpdate(true, 10);
             return true;
         },
         "gondelPlayerPresenter is null"},
        {"GetObjectSortedPosition",
         [&] {
             return seat.GetObjectSortedPosition(nullptr) ==
                    std::pair<engine::Vector3, engine::Vector3>{};
         },
         ""},
        {"AnimateCardReveal", [&] { return seat.AnimateCardReveal().Completed(); }, ""},
        {"ResetPlayer",
         [&] {
             // Held in a local so that Completed can be asked after Finish. AnimateCardReveal in
             // the row above has to be complete as soon as it returns.
             engine::Task<void> reset = seat.ResetPlayer();
             Finish(reset);
             return reset.Completed();
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row must see its own Errors alone, for the counts below are exact.
        Logs().Clear();
        EXPECT_TRUE(c.answersDefault());
        const std::size_t errors = Logs().Count(engine::LogType::Error);
        if (*c.error != '\0') {
            // Two checks, because one Error with another text and a second Error beside the right
            // one must both fail.
            EXPECT_EQ(errors, 1u);
            EXPECT_EQ(CountLines(c.error), 1u);
        } else {
            EXPECT_EQ(errors, 0u);
        }
    }
}

}  // namespace
