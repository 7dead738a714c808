// The special-card factory, the table placement request, the behaviours'
// effect loading and last-card rules, and the two lucky-draw behaviours, on
// the two Gondel seats of a match whose table's placement controller records
// what it is asked to place.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "cardgame/services/CameraService.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "gondel/GondelSeatsMatchFixture.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/messages/GondelStartGameCommandDTO.h"
#include "gondel/rules/specialcards/GondelChangeColorSpecialCard.h"
#include "gondel/rules/specialcards/GondelChangeColorSpecialCardOpponent.h"
#include "gondel/rules/specialcards/GondelKingOpponentSpecialCard.h"
#include "gondel/rules/specialcards/GondelKingPlusSpecialCard.h"
#include "gondel/rules/specialcards/GondelKingSpecialCard.h"
#include "gondel/rules/specialcards/GondelLuckyDrawSpecialCard.h"
#include "gondel/rules/specialcards/GondelLuckyDrawSpecialCardOpponent.h"
#include "gondel/rules/specialcards/GondelPlusFourSpecialCard.h"
#include "gondel/rules/specialcards/GondelPlusOpponentSpecialCard.h"
#include "gondel/rules/specialcards/GondelPlusSpecialCard.h"
#include "gondel/rules/specialcards/GondelPlusTwoChangeColorSpecialCard.h"
#include "gondel/rules/specialcards/GondelPlusTwoChangeColorSpecialCardOpponent.h"
#include "gondel/rules/specialcards/GondelPlusTwoSpecialCard.h"
#include "gondel/rules/specialcards/GondelPlusTwoSpecialCardOpponent.h"
#include "gondel/rules/specialcards/GondelSpecialCardTypeFactory.h"
#include "gondel/rules/specialcards/GondelSpecialCardWithMvp.h"

namespace {

using ::testing::ElementsAre;

// Keeps every placement request; its placements never finish, so a caller
// that awaited one would hang.
class HoldingPlacementController : public RecordingPlacementController {
public:
    // Records the request and hands back a task from one shared source that nothing completes. The
    // callback parameter is left unnamed and is not called, so code that relies on it would see no
    // sign of a finished placement.
    engine::Task<void> PlaceObjectOnTable(const std::any& obj, IPlayer* player,
                                          bool newCardPlaceOnTable,
                                          std::function<void()>) override {
        // The pointer form of any_cast gives null for another payload type instead of throwing, so
        // a request that carries something else leaves no entry and shows up as a wrong size of
        // placed.
        if (const auto* data = std::any_cast<CardTablePlacementData>(&obj))
            placed.push_back({*data, player, newCardPlaceOnTable});
        return never.Task();
    }
    // Holds the request by value, since the std::any is only lent for the call, while player stays
    // a plain pointer that tests compare by identity.
    struct Placed {
        CardTablePlacementData data;
        IPlayer* player;
        bool newCard;
    };
    std::vector<Placed> placed;
    // One source serves every call. Completing it would finish all placements handed out so far,
    // and the tests could no longer tell a behaviour that awaits its placement from one that does
    // not.
    engine::TaskCompletionSource<void> never;
};

// An effect behaviour of a given key, to drive the base's loading.
class KeyedEffectCard : public GondelSpecialCardWithMvp {
public:
    explicit KeyedEffectCard(std::string key) : m_key(std::move(key)) {}
    bool IsPendingCommand() const override { return false; }
    // Despite its name it sets nothing: it returns the key under which the base looks up the
    // effect to load.
    std::string SetKeyedAssetKey() override { return m_key; }
    // Opens the base's protected reference to the tests. It reads null before a load, after a
    // failed one and once Reconnect has taken the effect away.
    SpecialCardPresenter* Presenter() const { return _specialCardPresenter.Get(); }

private:
    std::string m_key;
};

class SpecialCardBehaviourTest : public GondelSeatsMatchFixture {
protected:
    void SetUp() override {
        GondelSeatsMatchFixture::SetUp();
        // A fatal failure in the base's SetUp ends only that function, so without this check the
        // seats would be loaded on a match that was not fully built.
        if (HasFatalFailure())
            return;
        LoadSeats();
        // The controller is a component of the table's own object, and the table's reference is
        // pointed at it, so what a behaviour asks the table to place ends up in placement->placed.
        placement = &viewDirector->TableObject()->AddComponent<HoldingPlacementController>();
        viewDirector->Table()->_TableObjectPlacementController =
            engine::Ref<TableObjectPlacementController>(placement);
    }

    // The match's record with a phase model of that many phases (none for
    // fewer than 2).
    void SetPhases(int32_t numberOfPhases, int32_t clientPhase = 1, int32_t opponentPhase = 1) {
        // Builds a new record from the current one rather than changing it in place. With fewer
        // than 2 phases PhaseDataModel is null, which is why the updates below are guarded.
        auto game =
            std::make_shared<GondelStartGameCommandDTO>(*provider->GameData(), 300, numberOfPhases);
        if (game->PhaseDataModel) {
            game->PhaseDataModel->UpdateClientPhases(clientPhase);
            game->PhaseDataModel->UpdateOpponentPhases(opponentPhase);
        }
        // The behaviours reach the record through the provider, so the new one has to be set there
        // before a last-card rule is asked.
        provider->SetGameData(game);
    }

    // The same position goes to the base command and to the game's own part, so the two cannot
    // disagree. An empty list of cards gives a record that has played-card data but no last card.
    static std::shared_ptr<GondelPlayCardCommandDTO> Played(const std::vector<Card>& cards,
                                                            int32_t position = 0) {
        GondelPlayCardData data;
        data.PlayedCardData = cards;
        return std::make_shared<GondelPlayCardCommandDTO>(PlayCardCommandDTO(777, 0, position),
                                                          position, data, false, std::nullopt);
    }

    // The class of a made behaviour.
    static std::type_index TypeOf(const std::shared_ptr<GondelSpecialCard>& card) {
        // On a reference to a polymorphic class typeid gives the class of the object itself,
        // whereas on the shared_ptr it would give the pointer's type. The card must not be null,
        // so callers check that first.
        const GondelSpecialCard& made = *card;
        return typeid(made);
    }

    // Makes the behaviour directly, without the factory, and fills in its container by hand. The
    // seat and card are passed on as given, so a test can pick any class for either seat.
    template <typename T>
    std::shared_ptr<T> Behaviour(IPlayer& seat, BaseCardPresenter* card) {
        auto behaviour = std::make_shared<T>();
        behaviour->DataContainer =
            SpecialCardDataContainer(provider.get(), nullptr, &seat, card, -1);
        return behaviour;
    }

    // Keeps the order in which the device recorded the haptics, as ElementsAre compares order as
    // well as content.
    std::vector<device::HapticKind> Haptics() {
        std::vector<device::HapticKind> kinds;
        for (const auto& entry : device.Haptics().Entries())
            kinds.push_back(entry.kind);
        return kinds;
    }

    // Counts presenters below the canvas rather than asking a behaviour, so an effect that its
    // behaviour has lost track of is still found.
    std::size_t EffectsOnCanvas() {
        return DefaultCanvas().GameObject().GetComponentsInChildren<SpecialCardPresenter>().size();
    }

    HoldingPlacementController* placement = nullptr;
    GondelSpecialCardTypeFactory factory;
};

// The seat passed is the client's in every case, so here the code alone picks the class: "OLD"
// gives the opponent's lucky draw even for Client(). Choosing by seat is the work of
// TryGetSpecialCard, tested further down.
TEST_F(SpecialCardBehaviourTest, TheFactoryGivesEachRegisteredCodeItsClassForItsSeat) {
    struct Case {
        std::string code;
        // An empty type marks a code the factory must refuse. "D4" and "KP" are registered without
        // an opponent form, so "OD4" and "OKP" are refused although they follow the pattern of the
        // other codes.
        std::optional<std::type_index> type;
    };
    const std::vector<Case> cases = {
        {"LD", typeid(GondelLuckyDrawSpecialCard)},
        {"OLD", typeid(GondelLuckyDrawSpecialCardOpponent)},
        {"D2", typeid(GondelPlusTwoSpecialCard)},
        {"OD2", typeid(GondelPlusTwoSpecialCardOpponent)},
        {"D4", typeid(GondelPlusFourSpecialCard)},
        {"P1", typeid(GondelPlusSpecialCard)},
        {"OP1", typeid(GondelPlusOpponentSpecialCard)},
        {"K", typeid(GondelKingSpecialCard)},
        {"OK", typeid(GondelKingOpponentSpecialCard)},
        {"KP", typeid(GondelKingPlusSpecialCard)},
        {"C", typeid(GondelChangeColorSpecialCard)},
        {"OC", typeid(GondelChangeColorSpecialCardOpponent)},
        {"D2C", typeid(GondelPlusTwoChangeColorSpecialCard)},
        {"OD2C", typeid(GondelPlusTwoChangeColorSpecialCardOpponent)},
        {"XX", std::nullopt},
        {"OD4", std::nullopt},
        {"OKP", std::nullopt},
        {"R5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new factory for each case keeps a lookup from leaning on tables that an earlier case
        // has filled.
        GondelSpecialCardTypeFactory fresh;
        EXPECT_EQ(fresh.IsIdOfSpecialCard(c.code), c.type.has_value());
        std::shared_ptr<GondelSpecialCard> made =
            fresh.TryGetCardByValue(c.code, &Client(), provider.get(), nullptr, 4, nullptr);
        // Both directions are checked at once: a registered code must give a behaviour and an
        // unregistered one must give null.
        ASSERT_EQ(made != nullptr, c.type.has_value());
        if (made) {
            EXPECT_EQ(TypeOf(made), *c.type);
            EXPECT_EQ(made->DataContainer.Player, &Client());
            EXPECT_EQ(made->DataContainer.GameDataProvider, provider.get());
            EXPECT_EQ(made->DataContainer.accumulatedDraw, 4);
            EXPECT_EQ(made->CardUsageData, "");
        }
    }
    // A lookup on a factory never set up registered both tables first.
    GondelSpecialCardTypeFactory lookedUp;
    EXPECT_TRUE(lookedUp.IsIdOfSpecialCard("OLD"));
    // The lookup above asked for an opponent's code, yet the client's "LD" must be there too.
    EXPECT_EQ(lookedUp.cardCreators.count("LD"), 1u);

    // An unknown code gives null and a log line instead of an exception. The count of one also
    // shows that TryGetCardByValue, called with "XX" in the loop above, does not log this line.
    EXPECT_EQ(factory.CreateSpecialCard("XX", {}), nullptr);
    EXPECT_EQ(LinesWith("Cant find special card of id XX"), 1u);
    const char* created =
        "Creating new Gondel Special Card from value :LD of type GondelLuckyDrawSpecialCard";
    // The loop above has already made an "LD" behaviour and may have logged the same text, so the
    // check is for a growth of one and not for a total.
    const std::size_t before = LinesWith(created);
    EXPECT_NE(factory.CreateSpecialCard("LD", {}), nullptr);
    EXPECT_EQ(LinesWith(created), before + 1);
}

// Only the last card of the record decides. A 4 followed by LD counts as special, while LD
// followed by a 4 does not, and a record with no cards or without the game's played-card data
// gives false.
TEST_F(SpecialCardBehaviourTest, ARecordIsASpecialCardByItsLastCardForTheSeat) {
    const auto luckyDraw = Played({Card("4", "R"), Card("LD", "B")});
    EXPECT_TRUE(factory.IsIdOfSpecialCard(*luckyDraw, Client()));
    EXPECT_TRUE(factory.IsIdOfSpecialCard(*luckyDraw, Opponent()));
    EXPECT_FALSE(factory.IsIdOfSpecialCard(*Played({Card("LD", "B"), Card("4", "R")}), Client()));
    EXPECT_FALSE(factory.IsIdOfSpecialCard(*Played({}), Client()));
    EXPECT_FALSE(factory.IsIdOfSpecialCard(PlayCardCommandDTO(777, 0, 0), Client()));
}

// Covers both sources of the card's value: the client's card is known and needs no record, while
// the opponent's face-down card takes its value from the last card of the record.
TEST_F(SpecialCardBehaviourTest, TryGetSpecialCardReadsThePlayedCardOrTheRecord) {
    DealTo(Client(), {"BLD", "R5"});
    DealTo(Opponent(), {"", ""});
    BaseCardPresenter* clientLuckyDraw = Client().GetAllCardsFromPlayer()[0];
    BaseCardPresenter* faceDown = Opponent().GetAllCardsFromPlayer()[0];

    // The text "BLD" is colour B followed by value LD, so the value alone is looked up. The "R5"
    // card next to it gives null by the same path.
    auto mine = factory.TryGetSpecialCard(clientLuckyDraw, &Client(), provider.get(), -1, nullptr);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(TypeOf(mine), std::type_index(typeid(GondelLuckyDrawSpecialCard)));
    EXPECT_EQ(mine->DataContainer.Card.Get(), clientLuckyDraw);
    EXPECT_EQ(factory.TryGetSpecialCard(Client().GetAllCardsFromPlayer()[1], &Client(),
                                        provider.get(), -1, nullptr),
              nullptr);

    // Not the game's record: no played-card data.
    EXPECT_EQ(factory.TryGetSpecialCard(faceDown, &Opponent(), provider.get(), -1,
                                        std::make_shared<PlayCardCommandDTO>(777, 0, 0)),
              nullptr);
    // A record of the game with no cards gives null and logs the line below. The count of one also
    // shows that the plain command before it was turned away without that line.
    EXPECT_EQ(factory.TryGetSpecialCard(faceDown, &Opponent(), provider.get(), -1, Played({})),
              nullptr);
    EXPECT_EQ(LinesWith("Played Card Data Returned Bad Last Card"), 1u);

    const auto record = Played({Card("LD", "G")});
    // The record holds the plain code "LD", but for the opponent's seat the factory returns the
    // class registered under "OLD". Callers therefore pass the code as played and let the seat
    // choose.
    auto theirs = factory.TryGetSpecialCard(faceDown, &Opponent(), provider.get(), 2, record);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(TypeOf(theirs), std::type_index(typeid(GondelLuckyDrawSpecialCardOpponent)));
    // The call also changes the card it is given: the face-down presenter now carries the record's
    // last card, colour first, so LD in G reads "GLD".
    EXPECT_EQ(faceDown->Card()->ToString(), "GLD");
    EXPECT_EQ(theirs->DataContainer.PlayCardCommandDto, record);
    EXPECT_EQ(theirs->DataContainer.accumulatedDraw, 2);
}

// The cases fix an order of precedence. A last card gives "LastCard" whatever the gesture;
// otherwise a drag gives "RegularThrow" even for a special card; a tapped special card gives its
// own id; and an ordinary card gives "ExcitedThrow" only when it is tapped or forced onto another
// colour.
TEST_F(SpecialCardBehaviourTest, TheThrowIdFollowsTheGestureTheCardsAndTheLastCard) {
    DealTo(Client(), {"R5"});
    BaseCardPresenter* red = Client().GetAllCardsFromPlayer()[0];
    const Card blue("7", "B");
    const Card redLast("2", "R");
    struct Case {
        const char* name;
        CardGestureType gesture;
        bool isSpecial;
        // A pointer, so that a case can have no last card at all. With nothing to compare colours
        // with, the throw stays regular.
        const Card* last;
        bool isLastCard;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"tapped onto another colour", CardGestureType::TapOrSwipe, false, &blue, false,
         "ExcitedThrow"},
        {"forced onto another colour", CardGestureType::ForcePlay, false, &blue, false,
         "ExcitedThrow"},
        {"dragged", CardGestureType::Drag, false, &blue, false, "RegularThrow"},
        {"no gesture", CardGestureType::None, false, &blue, false, "RegularThrow"},
        {"tapped onto its colour", CardGestureType::TapOrSwipe, false, &redLast, false,
         "RegularThrow"},
        {"no last card", CardGestureType::TapOrSwipe, false, nullptr, false, "RegularThrow"},
        {"a special card tapped", CardGestureType::TapOrSwipe, true, &blue, false, "D2"},
        {"a special card dragged", CardGestureType::Drag, true, &blue, false, "RegularThrow"},
        {"last card tapped", CardGestureType::TapOrSwipe, false, &blue, true, "LastCard"},
        {"last card dragged", CardGestureType::Drag, true, &blue, true, "LastCard"},
        {"last card forced", CardGestureType::ForcePlay, true, nullptr, true, "LastCard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The card thrown is always R5, so blue's B differs from its colour and redLast's R
        // matches it. The remaining arguments are the same in each case and must come through
        // unchanged, whichever throw id is worked out.
        CardTablePlacementData data("D2", red, c.last, c.gesture, c.isSpecial, 3, true, {{"k", 1}},
                                    c.isLastCard, true, true);
        EXPECT_EQ(data.CardThrowId, c.expected);
        EXPECT_EQ(data.AccumulatedDraw, 3);
        EXPECT_TRUE(data.ShouldRotate && data.ShouldMitigateCardPile && data.ShouldSkipThrow);
        EXPECT_EQ(data.CardPresenter.Get(), red);
        EXPECT_EQ(data.AdditionalParams.size(), 1u);
    }
    // The shorter constructor takes no gesture, and with false for both of its bool arguments it
    // leaves all three flags false.
    CardTablePlacementData plain("", red, 0, false, {}, false);
    EXPECT_EQ(plain.CardThrowId, "");
    EXPECT_FALSE(plain.ShouldSkipThrow || plain.ShouldRotate || plain.ShouldMitigateCardPile);
}

// IsPhaseLastCard follows the empty hand alone, while IsGameLastCard also needs the seat's own
// phase to have reached the number of phases. With 3 phases, phase 2 gives false and phases 3 and
// 4 give true. Without a phase model the empty hand is enough.
TEST_F(SpecialCardBehaviourTest, TheGamesLastCardNeedsAnEmptyHandInTheLastPhase) {
    struct Case {
        const char* name;
        bool client;
        bool emptyHand;
        int32_t phases;
        int32_t clientPhase;
        int32_t opponentPhase;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"no phases, empty hand", true, true, 1, 1, 1, true},
        {"no phases, a card left", true, false, 1, 1, 1, false},
        {"an earlier phase", true, true, 3, 2, 3, false},
        {"the last phase", true, true, 3, 3, 1, true},
        {"every phase done", true, true, 3, 4, 1, true},
        {"the opponent's phase counts", false, true, 3, 3, 2, false},
        {"the opponent in its last phase", false, true, 3, 1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GondelPlayer& seat = c.client ? Client() : Opponent();
        // The seats live through the whole loop, so each case starts from the hand the previous
        // one left. A card is dealt only into an empty hand, and the loop below plays cards until
        // none is left.
        if (!c.emptyHand && seat.IsDeckEmpty())
            DealTo(seat, {"R5"});
        while (c.emptyHand && !seat.IsDeckEmpty())
            seat.UseTableObject();
        SetPhases(c.phases, c.clientPhase, c.opponentPhase);
        KeyedEffectCard card("KingSpecialCard");
        card.DataContainer = SpecialCardDataContainer(provider.get(), nullptr, &seat, nullptr, -1);
        // The phases have no say in this rule, so it is compared with the hand and not with the
        // expected value of the case.
        EXPECT_EQ(card.IsPhaseLastCard(), c.emptyHand);
        EXPECT_EQ(card.IsGameLastCard(), c.expected);
    }
}

// The pre-command step loads the effect and the post-command step must find it already there,
// hence one presenter on the canvas and not two. Reconnect then removes it, and the frames stepped
// after it give the removal time to take effect.
TEST_F(SpecialCardBehaviourTest, TheEffectLoadsOnceUnderTheDefaultCanvas) {
    auto card = std::make_shared<KeyedEffectCard>("KingSpecialCard");
    Finish(card->ActivateCardFunctionPreCommand());
    ASSERT_NE(card->Presenter(), nullptr);
    // Compares addresses, so the effect must hang directly under the canvas and not under one of
    // its children.
    EXPECT_EQ(card->Presenter()->GameObject().Transform().Parent(), &DefaultCanvas().Transform());
    Finish(card->ActivateCardFunctionPostCommand());
    EXPECT_EQ(EffectsOnCanvas(), 1u);
    card->Reconnect();
    StepFrames(2);
    EXPECT_EQ(card->Presenter(), nullptr);
    EXPECT_EQ(EffectsOnCanvas(), 0u);
}

// The behaviour remembers that it has tried, not only that it succeeded. Both steps are run again
// after the key has been registered, and neither an effect nor a second log line may appear.
TEST_F(SpecialCardBehaviourTest, AFailedLoadIsNotTriedAgain) {
    auto card = std::make_shared<KeyedEffectCard>("LateEffect");
    Finish(card->ActivateCardFunctionPreCommand());
    EXPECT_EQ(card->Presenter(), nullptr);
    EXPECT_EQ(LinesWith("Special Card MVP or canvas rect transform are null"), 1u);
    // The key exists now; the behaviour does not load it again.
    engine::Assets::Register<engine::Template>(
        "LateEffect", std::make_shared<engine::Template>("LateEffect", [] {
            // The template is complete, presenter included, so a second load would succeed and be
            // caught by the checks below. A bare object here could fail for another reason and
            // hide the retry.
            auto root = engine::GameObject::CreateDetached("LateEffect", true);
            root->AddComponent<SpecialCardPresenter>();
            return root;
        }));
    Finish(card->ActivateCardFunctionPostCommand());
    Finish(card->ActivateCardFunctionPreCommand());
    EXPECT_EQ(card->Presenter(), nullptr);
    EXPECT_EQ(EffectsOnCanvas(), 0u);
    EXPECT_EQ(LinesWith("Special Card MVP or canvas rect transform are null"), 1u);
}

TEST_F(SpecialCardBehaviourTest, ABadEffectOrNoCanvasCreatesNothing) {
    // This template can be loaded but lacks a SpecialCardPresenter, so the failure comes after the
    // asset has been found and not in the lookup.
    engine::Assets::Register<engine::Template>(
        "BareEffect", std::make_shared<engine::Template>("BareEffect", [] {
            return engine::GameObject::CreateDetached("BareEffect", true);
        }));
    struct Case {
        const char* key;
        bool withCanvas;
        const char* line;
    };
    for (const Case& c : {Case{"NoSuchEffect", true, "Special Card MVP or canvas rect"},
                          Case{"BareEffect", true, "has no SpecialCardPresenter"},
                          Case{"KingSpecialCard", false, "default canvas null"}}) {
        SCOPED_TRACE(c.key);
        ServiceProvider& table = *ServiceProvider::Instance();
        // The service table is shared, so the camera service is kept aside and put back once Init
        // has finished. It has to stay empty until then, or the case without a canvas would find
        // one.
        engine::Ref<CameraService> kept = table.CameraService;
        if (!c.withCanvas)
            table.CameraService = {};
        auto card = std::make_shared<KeyedEffectCard>(c.key);
        // Init reports failure through its result and not by throwing. The task is held in a
        // variable because the result is read after it has finished.
        engine::Task<bool> init = card->Init();
        Finish(init);
        table.CameraService = kept;
        EXPECT_FALSE(init.Result());
        EXPECT_EQ(card->Presenter(), nullptr);
        EXPECT_EQ(LinesWith(c.line), 1u);
        // Gives a rejected copy time to be destroyed before the canvas is searched for leftovers
        // of "BareEffect".
        StepFrames(2);
        EXPECT_EQ(DefaultCanvas().Transform().FindChild("BareEffect"), nullptr);
        EXPECT_EQ(EffectsOnCanvas(), 0u);
    }
}

// The first throw happens with the card still in the hand, so it does not end the game, and both
// clip and haptic are expected. The second comes after the hand has been emptied and must add
// neither.
TEST_F(SpecialCardBehaviourTest, TheClientsLuckyDrawSoundsAndBuzzesUnlessItEndsTheGame) {
    DealTo(Client(), {"BLD"});
    BaseCardPresenter* card = Client().GetAllCardsFromPlayer()[0];
    auto behaviour = Behaviour<GondelLuckyDrawSpecialCard>(Client(), card);
    EXPECT_FALSE(behaviour->IsPendingCommand());
    EXPECT_FALSE(behaviour->ShouldSkipThrow());
    // The step completes at once and the clip and the haptic are read some frames later, so a
    // caller is not held up by them.
    engine::Task<void> pre = behaviour->ActivateCardFunctionPreCommand();
    EXPECT_TRUE(pre.Completed());
    StepFrames(3);
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("LuckDrawThrow"));
    EXPECT_THAT(Haptics(), ElementsAre(device::HapticKind::Selection));
    EXPECT_TRUE(behaviour->ActivateCardFunctionPostCommand().Completed());
    EXPECT_EQ(EffectsOnCanvas(), 0u);

    // Thrown as the game's last card: the match ends with it.
    Client().UseTableObject();
    // The counts below are totals over both throws: staying at 1 means that this second call added
    // nothing.
    ASSERT_TRUE(behaviour->ActivateCardFunctionPreCommand().Completed());
    StepFrames(3);
    EXPECT_EQ(audio->PlayedClips().size(), 1u);
    EXPECT_EQ(Haptics().size(), 1u);
}

// Two cards are dealt and one is taken, so the hand is not empty and this throw does not end the
// game.
TEST_F(SpecialCardBehaviourTest, TheOpponentsLuckyDrawRevealsAndPlacesItsCard) {
    DealTo(Opponent(), {"", ""});
    BaseCardPresenter* card = Opponent().UseTableObject();
    ASSERT_NE(card, nullptr);
    // Gives the presenter its face before the behaviour runs, standing in for what
    // TryGetSpecialCard does with a record.
    card->InitView(Card("LD", "Y"));
    auto behaviour = Behaviour<GondelLuckyDrawSpecialCardOpponent>(Opponent(), card);
    // Set to true beforehand, so that the check for false after the step shows the behaviour
    // clearing it and not merely a default.
    behaviour->DataContainer.ResetsAccumulated = true;

    engine::Task<void> post = behaviour->ActivateCardFunctionPostCommand();
    // The placement's task stays open for good, so a completed step shows that the behaviour
    // starts the placement without awaiting it.
    EXPECT_TRUE(post.Completed());
    EXPECT_FALSE(behaviour->DataContainer.ResetsAccumulated);
    StepFrames(3);
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("OpponentLuckDrawThrow"));
    EXPECT_TRUE(Haptics().empty());
    ASSERT_EQ(placement->placed.size(), 1u);
    const auto& placed = placement->placed[0];
    EXPECT_EQ(placed.data.CardPresenter.Get(), card);
    // The request asks for a draw of 0, in keeping with the lucky draw adding nothing to an
    // accumulated draw.
    EXPECT_EQ(placed.data.AccumulatedDraw, 0);
    EXPECT_EQ(placed.data.CardThrowId, "");
    EXPECT_TRUE(placed.data.ShouldRotate);
    EXPECT_TRUE(placed.data.ShouldMitigateCardPile);
    EXPECT_FALSE(placed.data.ShouldSkipThrow);
    EXPECT_EQ(placed.player, &Opponent());
    EXPECT_TRUE(placed.newCard);
    // With the back image inactive, the opponent's card is shown by its face when it goes to the
    // table.
    EXPECT_FALSE(card->View->_backImage->GameObject().ActiveSelf());

    // On the opponent's class the pre-command step sounds the clip of the client's lucky draw, so
    // the two steps can be told apart by their clips.
    EXPECT_TRUE(behaviour->ActivateCardFunctionPreCommand().Completed());
    StepFrames(3);
    EXPECT_THAT(audio->PlayedClips(), ElementsAre("OpponentLuckDrawThrow", "LuckDrawThrow"));
}

}  // namespace
