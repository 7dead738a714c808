// The album popup's jokers screen, the joker swap overlay and the packs
// screen, opened by the controller over the fake album server's sample album
// (no set completed at first), on the engine's manual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "album/AlbumControllerFixture.h"
#include "album/model/QuarloAlbumCardModel.h"
#include "album/model/QuarloAlbumModel.h"
#include "album/model/QuarloAlbumSetModel.h"
#include "album/views/AlbumJokerSwapView.h"
#include "album/views/AlbumJokersScreenView.h"
#include "album/views/AlbumMainScreenView.h"
#include "album/views/AlbumPacksScreenView.h"
#include "album/views/AlbumSetDisplayView.h"
#include "album/views/AlbumSetView.h"
#include "album/views/CardRarityStarView.h"
#include "album/views/QuarloAlbumCardView.h"
#include "album/views/QuarloAlbumJokerView.h"
#include "album/views/QuarloAlbumPackView.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Destroy.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Image.h"
#include "goods/GoodsClock.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

using namespace std::chrono_literals;
using json = engine::Json;
using Joker = std::shared_ptr<GoodCollectiblePack>;

// The finer step is for waiting on views as they fill; ten milliseconds is the grid on which the
// timed sequences below are measured.
constexpr engine::Duration kMs = engine::Milliseconds(1);
constexpr engine::Duration kTenMs = engine::Milliseconds(10);

// One pack as the album data lists it. The joker flag travels as 1 or 0, and the default expiry of
// seven days, 604800 seconds, lies far beyond the time a test runs.
json PackJson(int packId, int maxRarity, bool joker, int64_t expirySeconds = 7 * 24 * 3600) {
    return {{"mRy", maxRarity},
            {"pId", packId},
            {"nCb", 0},
            {"iJr", joker ? 1 : 0},
            {"eSs", expirySeconds}};
}

// Compares pictures by file name without folder or extension; a missing sprite gives an empty
// string, so a failed check prints something readable.
std::string SpriteKey(const std::shared_ptr<const engine::Sprite>& sprite) {
    return sprite ? sprite->File().stem().string() : "";
}

// Looks at the object's own flag, not at its parents, and treats an unset reference as hidden.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveSelf();
}

// Asks the click protection which state the code wants for the button. Interactable can also be
// off for a moment after a click, so it cannot tell the two apart by itself.
bool Wanted(const engine::Ref<engine::Button>& button) {
    return ButtonUtils::GetButtonDoubleClickProtection(*button).ButtonEnabled();
}

// Collects the views under a holder in hierarchy order, hidden ones included. Views whose
// destruction has been requested are left out: they can still be found for a while, and counting
// them would make the timed checks late.
template <typename View>
std::vector<View*> Live(const engine::Ref<engine::GameObject>& holder) {
    std::vector<View*> views;
    for (View* view : holder->GetComponentsInChildren<View>(engine::IncludeInactive::Yes))
        if (!view->GameObject().IsDestroyRequested())
            views.push_back(view);
    return views;
}

// Opens the real album popup over chosen packs and reaches its screens through that popup.
// OpenWith has to come first, as the helpers for screens, tiles and slots use the popup it stores.
// Packs are changed in the controller's current model, and a screen picks such a change up when it
// is shown or initialised again.
class AlbumJokersAndPacksTest : public AlbumControllerFixture {
protected:
    // The album opened over data (the sample's, nothing completed, with these
    // packs); its main screen.
    AlbumMainScreenView* OpenWith(const json& packs, json data = NothingCompleted()) {
        // Replaces the sample's packs; data is a copy, so the sample itself is untouched.
        data["cPDa"] = packs;
        popup = OpenAlbum(data);
        // Null both when no album opened and when the main screen has another type, so tests
        // assert on the result before using it.
        return popup != nullptr
                   ? dynamic_cast<AlbumMainScreenView*>(popup->Screen(AlbumScreens::Main))
                   : nullptr;
    }
    std::shared_ptr<QuarloAlbumModel> Current() {
        return QuarloCollectiblesController::Instance().GetCurrentAlbum();
    }
    // Null once the pack has been spent. ExpireIn dereferences the result, so it may be given only
    // packs the album still holds.
    Joker PackOf(int packId) {
        for (const auto& pack : Current()->GetPacks())
            if (pack->PackId == packId)
                return pack;
        return nullptr;
    }
    // Expiries counted from this very moment, so the tiles start from round
    // figures.
    void ExpireIn(int packId, engine::Duration left) {
        // Changes the model only, so it has to run before the jokers screen is opened for the
        // tiles to count from the new time.
        PackOf(packId)->PackExpirationDateTime =
            GoodsClock::Now() +
            std::chrono::duration_cast<std::chrono::system_clock::duration>(left);
    }
    AlbumJokersScreenView* Jokers() {
        return dynamic_cast<AlbumJokersScreenView*>(popup->Screen(AlbumScreens::Jokers));
    }
    AlbumPacksScreenView* Packs() {
        return dynamic_cast<AlbumPacksScreenView*>(popup->Screen(AlbumScreens::Packs));
    }
    // Ordered by rarity from 4 to 6, so the tile of rarity r is at index r - 4.
    std::vector<QuarloAlbumJokerView*> Tiles() {
        return Live<QuarloAlbumJokerView>(Jokers()->jokersHolder);
    }
    // Ordered by rarity from 1, so the slot of rarity r is at index r - 1.
    std::vector<QuarloAlbumPackView*> Slots() {
        return Live<QuarloAlbumPackView>(Packs()->packsHolder);
    }
    static std::vector<CardRarityStarView*> Stars(const QuarloAlbumJokerView& tile) {
        return Live<CardRarityStarView>(tile.jokerRarityStarsHolder);
    }
    // Frames of 1 ms until every tile has its stars (its Init has ended).
    bool TilesReady() {
        return PumpUntil(
            [&] {
                const auto tiles = Tiles();
                // The size is tested first, which keeps the indexing valid. Rarities 4 and 5 show
                // that many stars, while rarity 6 shows a single star with a picture of its own.
                return tiles.size() == 3u && Stars(*tiles[0]).size() == 4u &&
                       Stars(*tiles[1]).size() == 5u && Stars(*tiles[2]).size() == 1u;
            },
            10s, kMs);
    }
    // A hidden counter reads as an empty string, which keeps it apart from a visible "0".
    std::string CountOf(const QuarloAlbumPackView& slot) {
        return Shown(slot.packCounter) ? slot.packCounterText->GetText() : "";
    }
    std::vector<std::string> Counts() {
        std::vector<std::string> counts;
        for (const QuarloAlbumPackView* slot : Slots())
            counts.push_back(CountOf(*slot));
        return counts;
    }
    // Searches the whole queue, so a popup lying beneath another one is found too.
    bool InQueue(const std::string& name) const {
        for (engine::GameObject* shown : popups->Queue())
            if (shown->Name() == name)
                return true;
        return false;
    }

    // Not owned: it points into the popup opened last and must not be used after that popup has
    // closed.
    AlbumMainView* popup = nullptr;
};

TEST_F(AlbumJokersAndPacksTest, EachJokerTileShowsItsJokersAndCountsDownInRealTime) {
    // Two jokers and an ordinary pack of rarity 5, plus an ordinary pack of 4. Only the tile of
    // rarity 5 may be ready: counting ordinary packs would give it 3 and would light up the tile
    // of 4.
    AlbumMainScreenView* main =
        OpenWith(json::array({PackJson(601, 5, true), PackJson(602, 5, true),
                              PackJson(603, 5, false), PackJson(604, 4, false)}));
    ASSERT_NE(main, nullptr);
    // The joker listed second expires first, so a tile that simply took the first one would show
    // 03:00:00.
    ExpireIn(601, 3h);
    ExpireIn(602, 90min);
    ASSERT_TRUE(main->jokerButton->Click());
    ASSERT_TRUE(Jokers()->GameObject().ActiveSelf());
    ASSERT_TRUE(TilesReady());
    const auto tiles = Tiles();

    struct Case {
        int rarity;
        bool ready;
        std::string count, star;
    };
    for (const Case& c : std::vector<Case>{{4, false, "", "StarRarity"},
                                           {5, true, "2", "StarRarity"},
                                           {6, false, "", "StarRarity_6"}}) {
        const QuarloAlbumJokerView& tile = *tiles[c.rarity - 4];
        EXPECT_EQ(SpriteKey(tile.jokerImage->Sprite()), "Joker_" + std::to_string(c.rarity));
        EXPECT_EQ(tile.jokerButton->Interactable(), c.ready) << c.rarity;
        EXPECT_EQ(Shown(tile.jokerCounter), c.ready) << c.rarity;
        EXPECT_EQ(Shown(tile.jokerExpiredTimer), c.ready) << c.rarity;
        // The text is read only on a ready tile, since the counter is hidden on the others.
        if (c.ready)
            EXPECT_EQ(tile.jokerCounterText->GetText(), c.count);
        for (const CardRarityStarView* star : Stars(tile)) {
            EXPECT_EQ(SpriteKey(star->starImage->Sprite()), c.star) << c.rarity;
            // A tile without jokers keeps its stars but shows them grey.
            EXPECT_EQ(star->starImage->GreyScale(), !c.ready) << c.rarity;
        }
    }
    // The soonest of the two jokers; the ordinary pack is no joker.
    QuarloAlbumJokerView& five = *tiles[1];
    EXPECT_EQ(five.jokerExpiredTimerText->GetText(), "01:30:00");

    // Game time stopped: the countdown follows the real clock.
    SetTimeScale(0);
    StepFor(engine::Seconds(10), kTenMs);
    // 90 minutes are 5400 seconds, less the ten just stepped; half a second is allowed for the
    // frames in between.
    EXPECT_NEAR(engine::ToSeconds(five.JokerExpiredTime()), 5390, 0.5);
    // Fractions are cut off, so a hair under 5390 seconds already reads 01:29:49.
    const std::string after = five.jokerExpiredTimerText->GetText();
    EXPECT_TRUE(after == "01:29:50" || after == "01:29:49") << after;
    SetTimeScale(1);

    // Shown again with a joker about to expire: it writes until the span
    // turns negative, then never again.
    Jokers()->CloseButtonPressed();
    // Lets the joker button's click protection run out, or the next click would not be accepted.
    StepFor(engine::Seconds(2));
    ExpireIn(602, 250ms);
    ASSERT_TRUE(main->jokerButton->Click());
    // Waits for the span to pass zero, the point after which the tile stops writing.
    ASSERT_TRUE(
        PumpUntil([&] { return five.JokerExpiredTime() < engine::Duration::zero(); }, 10s, kTenMs));
    EXPECT_EQ(five.jokerExpiredTimerText->GetText(), "00:00:00");
    // A text the countdown could not produce: if it is still there a second later, nothing has
    // written since.
    five.jokerExpiredTimerText->SetText("untouched");
    StepFor(engine::Seconds(1), kTenMs);
    EXPECT_EQ(five.jokerExpiredTimerText->GetText(), "untouched");
    EXPECT_EQ(ErrorLines(), 0u);
    EXPECT_EQ(WarnLines(), 0u);
}

TEST(AlbumJokerTimerTextTest, TheTimerLeavesOutWholeDays) {
    struct Case {
        engine::Duration span;
        const char* text;
    };
    // 26 hours, 3 minutes and 4 seconds give 02:03:04, as the full day is dropped. 59.9 seconds
    // give 59, as fractions are cut and not rounded.
    for (const Case& c : std::vector<Case>{{0s, "00:00:00"},
                                           {1h + 30min, "01:30:00"},
                                           {24h + 2h + 3min + 4s, "02:03:04"},
                                           {23h + 59min + 59s + 900ms, "23:59:59"}})
        EXPECT_EQ(QuarloAlbumJokerView::TimerText(c.span), c.text);
}

TEST_F(AlbumJokersAndPacksTest, ATileTappedAfterTwoOpeningsPicksTheFirstJokerOfTheCurrentList) {
    AlbumMainScreenView* main = OpenWith(
        json::array({PackJson(601, 5, true), PackJson(602, 5, true), PackJson(603, 4, true)}));
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->jokerButton->Click());
    ASSERT_TRUE(TilesReady());
    EXPECT_EQ(Tiles()[1]->jokerCounterText->GetText(), "2");
    Jokers()->CloseButtonPressed();
    EXPECT_TRUE(main->GameObject().ActiveSelf());

    // The first joker spent meanwhile: the second opening binds the tile to
    // what is left.
    Current()->RemovePack(PackOf(601).get());
    // The joker button was clicked a moment ago and has to leave its click protection before it is
    // used again.
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(main->jokerButton->Click());
    // The count falls from 2 to 1 only when the tile has been bound afresh, so the tap below
    // cannot hit the old binding.
    ASSERT_TRUE(PumpUntil([&] { return Tiles()[1]->jokerCounterText->GetText() == "1"; }, 10s));
    const Joker current = PackOf(602);
    ASSERT_TRUE(Tiles()[1]->jokerButton->Click());
    Settle(5);
    // Picking a joker closes the jokers screen and puts the main screen into joker-pick mode.
    EXPECT_FALSE(Jokers()->GameObject().ActiveSelf());
    EXPECT_TRUE(main->JokerViewIsOn());
    // The very same pack object is expected in each set view, not merely one of equal rarity. Had
    // the tile kept its first binding, this would be the spent joker 601.
    for (const auto& tile : main->AlbumSetViews())
        EXPECT_EQ(tile->JokerCardModel(), current);
    EXPECT_EQ(WarnLines(), 0u);
}

TEST_F(AlbumJokersAndPacksTest, AJokerOfMaxRarityFourReachesOnlyMissingCardsUpToRarityFour) {
    AlbumMainScreenView* main = OpenWith(json::array({PackJson(603, 4, true)}));
    ASSERT_NE(main, nullptr);
    ExpireIn(603, 24h + 2h);
    ASSERT_TRUE(main->jokerButton->Click());
    ASSERT_TRUE(TilesReady());
    // One day and two hours are left, and the day is not shown.
    EXPECT_EQ(Tiles()[0]->jokerExpiredTimerText->GetText(), "02:00:00");
    ASSERT_TRUE(Tiles()[0]->jokerButton->Click());
    Settle(5);
    ASSERT_TRUE(main->JokerViewIsOn());

    // Set 5 owns cards 41 and 42; 43 to 50 are missing, of rarities 2 to 6.
    ASSERT_TRUE(main->AlbumSetViews()[4]->button->Click());
    const auto set = Current()->GetSets()[4];
    // The set's ten cards fill in over several frames; checking sooner would skip those still to
    // come.
    ASSERT_TRUE(PumpUntil(
        [&] { return Live<QuarloAlbumCardView>(main->SetDisplay()->cardsHolder).size() == 10u; },
        10s));
    for (const QuarloAlbumCardView* card :
         Live<QuarloAlbumCardView>(main->SetDisplay()->cardsHolder)) {
        // Both conditions matter: cards 41 and 42 are owned and stay off whatever their rarity,
        // and missing cards of rarity 5 or 6 are beyond this joker.
        const bool pickable = card->CardModel()->Counter() == 0 && card->CardModel()->Rarity() <= 4;
        EXPECT_EQ(card->cardJokerSwapButton->Interactable(), pickable)
            << card->CardModel()->CardName();
    }
}

TEST_F(AlbumJokersAndPacksTest, AMissingTileOrSlotIsSkippedWithAWarning) {
    AlbumMainScreenView* main =
        OpenWith(json::array({PackJson(602, 5, true), PackJson(604, 6, false)}));
    ASSERT_NE(main, nullptr);
    // Index 2 is the tile of rarity 6, and index 5 on the next line is the slot of rarity 6. The
    // others keep their places, so the helpers' indexes still hold.
    engine::Destroy(&Jokers()->jokersHolder->Transform().Children()[2]->GameObject());
    engine::Destroy(&Packs()->packsHolder->Transform().Children()[5]->GameObject());
    // Destruction takes effect with the frame, so Init must not run before it.
    Step();
    Jokers()->Init();
    Packs()->Init();
    ASSERT_TRUE(PumpUntil([&] { return Stars(*Tiles()[1]).size() == 5u; }, 10s, kMs));
    EXPECT_EQ(Tiles()[1]->jokerCounterText->GetText(), "1");
    // Five slots are left. The joker counts in the slot of 5, while pack 604 of rarity 6 has no
    // slot and appears nowhere.
    EXPECT_EQ(Counts(), (std::vector<std::string>{"", "", "", "", "1"}));
    // One warning for the missing tile and one for the missing slot.
    EXPECT_EQ(WarnLines(), 2u);
    EXPECT_EQ(ErrorLines(), 0u);
}

// The swap overlay for card 20 of set 2 (rarity 6, the set's last missing
// card) with a joker of max rarity 6.
class AlbumJokerSwapTest : public AlbumJokersAndPacksTest {
protected:
    void SetUp() override {
        AlbumJokersAndPacksTest::SetUp();
        // A failed ASSERT leaves just the function it stands in, so the base set-up can fail and
        // still return here.
        if (HasFatalFailure())
            return;
        json data = NothingCompleted();
        // Second set, ninth card: card 19 becomes owned, which leaves card 20 as the only one
        // missing.
        data["cSDa"][1]["cDa"][8]["cOr"] = 1;
        main = OpenWith(json::array({PackJson(701, 6, true)}), data);
        ASSERT_NE(main, nullptr);
        set = Current()->GetSets()[1];
        card = set->GetSetsCards()[9];
        ASSERT_EQ(card->Counter(), 0);
        joker = PackOf(701);
        // Enters joker-pick mode directly, without going through the jokers screen and its tiles.
        popup->SetUseJokerView(joker);
        Settle(5);
        ASSERT_TRUE(main->JokerViewIsOn());
        // Starts the swap as a tap on the card would, with the card's picture, its models and the
        // chosen joker.
        Await(QuarloCollectiblesController::Instance().JokerSwapCardClicked(
            AlbumSpriteHolder::Instance().CardArt(*set, *card), card, set, joker));
        ASSERT_TRUE(PumpUntil(
            [&] {
                // Looked up again in each frame, because the overlay may join the queue before it
                // is filled. The wait ends when it shows this card and is on top.
                overlay = Overlay();
                return overlay != nullptr && overlay->cardView->CardModel() == card &&
                       TopPopup() == "JokerSwapOverlay";
            },
            10s));
        StepFor(engine::Seconds(2));  // past the opening animation
    }
    // Null once the overlay has left the queue, so tests ask this again and do not rely on the
    // stored pointer after a close.
    AlbumJokerSwapView* Overlay() const {
        for (engine::GameObject* shown : popups->Queue())
            if (auto* view = shown->GetComponent<AlbumJokerSwapView>())
                return view;
        return nullptr;
    }
    // The last drawn card of set 2 completes it.
    static json Completing() {
        // Set 102 reports "C" while the album stays at "I", so the set's completed screen is due
        // but not the album's.
        return {{"nDs", 14},
                {"cCs", 32},
                {"aSe", "I"},
                {"ssLt", json::array({{{"sId", 102}, {"sts", "C"}}})},
                {"ddLt", json::array({{{"oId", 2}, {"cId", 20}, {"sId", 102}, {"new", 1}}})}};
    }

    AlbumMainScreenView* main = nullptr;
    std::shared_ptr<QuarloAlbumSetModel> set;
    std::shared_ptr<QuarloAlbumCardModel> card;
    Joker joker;
    // Valid only while the overlay is open; after it has closed the pointer must not be
    // dereferenced.
    AlbumJokerSwapView* overlay = nullptr;
};

TEST_F(AlbumJokerSwapTest, ARefusedTradeKeepsTheOverlayOpenWithAGreyCard) {
    album.Refuse(FakeAlbumServer::USE_JOKER);
    ASSERT_TRUE(overlay->acceptButton->Click());
    // The error popup marks the end of the failed trade; what follows is checked once it is on
    // top.
    ASSERT_TRUE(PumpUntil(
        [&] { return TopMessage() == QuarloCollectiblesController::ALBUM_ERROR_TEXT; }, 10s));
    Settle(5);
    // The same object as before: the overlay was neither closed nor opened a second time.
    EXPECT_EQ(Overlay(), overlay);
    EXPECT_FALSE(overlay->IsClosing());
    // The card gains its colour only with an accepted trade, so grey shows that the refusal
    // changed nothing on screen.
    EXPECT_TRUE(overlay->cardView->cardImage->GreyScale());
    EXPECT_EQ(card->Counter(), 0);
    // The player may try again.
    EXPECT_TRUE(Wanted(overlay->acceptButton));
    EXPECT_EQ(Sent(FakeAlbumServer::USE_JOKER), 1u);
}

TEST_F(AlbumJokerSwapTest, AnAcceptedTradeColoursTheCardPlaysTheSwapAndShowsTheCompletedSet) {
    album.SetAnswer(FakeAlbumServer::USE_JOKER, Completing());
    ASSERT_TRUE(overlay->acceptButton->Click());
    // The colour marks the start of the swap animation. Small steps put the time counted below
    // within about ten milliseconds of it.
    ASSERT_TRUE(PumpUntil([&] { return !overlay->cardView->cardImage->GreyScale(); }, 10s, kTenMs));
    const auto bodies = album.Received(FakeAlbumServer::USE_JOKER);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].value("cId", 0), 20);
    EXPECT_EQ(bodies[0].value("sId", 0), 102);
    EXPECT_EQ(bodies[0].value("jId", 0), 701);
    EXPECT_EQ(card->Counter(), 1);
    // The controller's refresh has already left joker-pick mode.
    EXPECT_FALSE(main->JokerViewIsOn());

    // "JokerSwap" lasts 0.6 s: the overlay waits it out, then the completed
    // set is shown and the overlay closes.
    StepFor(engine::Milliseconds(500), kTenMs);
    EXPECT_FALSE(overlay->IsClosing());
    EXPECT_FALSE(InQueue(AlbumMainView::COMPLETED_SCREEN_KEY));
    // 500 and 200 milliseconds make 700, just past the 600 of the animation; the first check at
    // 500 falls safely before its end.
    StepFor(engine::Milliseconds(200), kTenMs);
    EXPECT_TRUE(overlay->IsClosing());
    Settle();
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(TopPopup(), AlbumMainView::COMPLETED_SCREEN_KEY);
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(AlbumJokerSwapTest, DeclineClosesTheOverlayAndSendsNothing) {
    ASSERT_TRUE(overlay->declineButton->Click());
    Settle();
    EXPECT_EQ(Overlay(), nullptr);
    // Closing must not cost the joker: the command is not sent, and the card stays missing.
    EXPECT_EQ(Sent(FakeAlbumServer::USE_JOKER), 0u);
    EXPECT_EQ(card->Counter(), 0);
}

TEST_F(AlbumJokerSwapTest, AcceptStaysOffUntilTheAnswerSoASecondTapSpendsNoSecondJoker) {
    album.SetAnswer(FakeAlbumServer::USE_JOKER, Completing());
    // Holds the answer back so that the second Accept falls while the first request is still open.
    server.DelayAnswers(FakeAlbumServer::USE_JOKER, 300, FakeAlbumServer::PREFIX);
    ASSERT_TRUE(overlay->acceptButton->Click());
    // A second tap, as one past the click protection would make it.
    Step();
    // Calls the handler itself, since the button would swallow a second click.
    engine::Forget(overlay->AcceptButtonPressed(), "second Accept");
    Step();
    EXPECT_FALSE(Wanted(overlay->acceptButton));
    StepFor(engine::Seconds(2));  // the click protection has ended
    // With the click protection over, the button can be off only because the overlay itself keeps
    // it off.
    EXPECT_FALSE(overlay->acceptButton->Interactable());
    ASSERT_TRUE(PumpUntil([&] { return Overlay() == nullptr; }, 10s));
    EXPECT_EQ(Sent(FakeAlbumServer::USE_JOKER), 1u);
    // One joker, one card: a second trade would have raised the counter to 2.
    EXPECT_EQ(card->Counter(), 1);
}

// The packs screen with two packs of max rarity 3 (803, 804), one of 1 and
// two jokers and a pack of 5.
class AlbumPacksTest : public AlbumJokersAndPacksTest {
protected:
    void SetUp() override {
        AlbumJokersAndPacksTest::SetUp();
        if (HasFatalFailure())
            return;
        // By rarity this makes one pack in slot 1, two in slot 3 and three in slot 5, where 805
        // and 806 are jokers. Slots 2, 4 and 6 stay empty.
        main = OpenWith(
            json::array({PackJson(801, 1, false), PackJson(803, 3, false), PackJson(804, 3, false),
                         PackJson(805, 5, true), PackJson(806, 5, true), PackJson(807, 5, false)}));
        ASSERT_NE(main, nullptr);
        ASSERT_TRUE(main->packsButton->Click());
        ASSERT_TRUE(Packs()->GameObject().ActiveSelf());
        // Waits out the opening of the screen and the click protection before a test taps a slot.
        StepFor(engine::Seconds(2));
    }
    // Four cards of set 2, whose two missing ones (19 and 20) complete it.
    static json FourCards(int firstCard = 19) {
        // The first card is a parameter so that a test can put in an id the album does not have.
        json drawn = json::array();
        // Cards 11 and 12 are repeats and carry "new" 0; ids from 19 up carry 1.
        for (int id : {firstCard, 20, 11, 12})
            drawn.push_back({{"oId", 2}, {"cId", id}, {"sId", 102}, {"new", id >= 19 ? 1 : 0}});
        return {{"nDs", 14},
                {"cCs", 32},
                {"aSe", "I"},
                {"ssLt", json::array({{{"sId", 102}, {"sts", "C"}}})},
                {"ddLt", std::move(drawn)}};
    }
    // Cards already asked to be destroyed do not count, so the number falls at the moment a card
    // is taken away.
    size_t Dealt() { return Live<QuarloAlbumCardView>(Packs()->cardsContainer).size(); }
    // Takes the rarity, not the index. The ASSERT ends this helper only, so the test goes on after
    // a failed click.
    void Tap(int rarity) { ASSERT_TRUE(Slots()[rarity - 1]->packButton->Click()); }

    AlbumMainScreenView* main = nullptr;
};

TEST_F(AlbumPacksTest, EachSlotCountsItsPacksJokersIncluded) {
    EXPECT_EQ(Counts(), (std::vector<std::string>{"1", "", "2", "", "3", ""}));
    // An empty slot shows no number and cannot be tapped.
    EXPECT_FALSE(Slots()[1]->packButton->Interactable());
    EXPECT_TRUE(Slots()[2]->packButton->Interactable());
    EXPECT_EQ(WarnLines(), 0u);
}

TEST_F(AlbumPacksTest, APackOfFourIsDealtHeldAndTakenAwayOnTheClock) {
    album.SetAnswer(FakeAlbumServer::OPEN_PACK, FourCards());
    Tap(3);
    ASSERT_TRUE(Packs()->OpenPackAnimationRunning());
    // The first card is the zero point of the timing below, which leaves out the time the server
    // took to answer.
    ASSERT_TRUE(PumpUntil([&] { return Dealt() == 1u; }, 10s, kTenMs));
    const auto bodies = album.Received(FakeAlbumServer::OPEN_PACK);
    ASSERT_EQ(bodies.size(), 1u);
    // Of the two packs of rarity 3, 803 and 804, the first in the list is spent.
    EXPECT_EQ(bodies[0].value("pId", 0), 803);

    // Every change of the cards shown, in ms since the first card came.
    std::vector<std::pair<int, size_t>> changes;
    // -1 means still running; if the sequence has not ended after 4000 milliseconds, the check of
    // 3600 fails instead of the loop going on for good.
    int ended = -1;
    size_t shown = 1;
    for (int t = 10; t <= 4000 && ended < 0; t += 10) {
        Step(kTenMs);
        // Only changes are noted, so the list holds one entry per card that comes or goes.
        if (Dealt() != shown) {
            shown = Dealt();
            changes.emplace_back(t, shown);
        }
        if (!Packs()->OpenPackAnimationRunning())
            ended = t;
        // All four cards lie on the table from 1500 to 3000, so this moment is well inside the
        // sequence.
        if (t == 2000) {
            // Ignored mid-sequence: another tap and the close button.
            engine::Forget(Packs()->OpenPackClicked(3, Slots()[2]), "second tap");
            Packs()->CloseButtonPressed();
            EXPECT_TRUE(Packs()->GameObject().ActiveSelf());
        }
    }
    // Cards come 500 milliseconds apart, the last at 1500. They are held for another 1500, then
    // leave every 150: 3000, 3150, 3300, 3450.
    EXPECT_EQ(changes,
              (std::vector<std::pair<int, size_t>>{
                  {500, 2}, {1000, 3}, {1500, 4}, {3000, 3}, {3150, 2}, {3300, 1}, {3450, 0}}));
    // The screen turns idle one more step of 150 after the last card has gone.
    EXPECT_EQ(ended, 3600);
    Settle();
    // The tap made at 2000 was dropped before any request, so the second pack of rarity 3 is still
    // there.
    EXPECT_EQ(Sent(FakeAlbumServer::OPEN_PACK), 1u);
    EXPECT_TRUE(InQueue(AlbumMainView::COMPLETED_SCREEN_KEY));
    EXPECT_EQ(Counts(), (std::vector<std::string>{"1", "", "1", "", "3", ""}));
    // The same call that was ignored during the sequence closes the screen now that it is idle.
    Packs()->CloseButtonPressed();
    EXPECT_FALSE(Packs()->GameObject().ActiveSelf());
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(AlbumPacksTest, ARefusedOpeningPlaysNothingAndTheNextTapIsAccepted) {
    album.Refuse(FakeAlbumServer::OPEN_PACK);
    Tap(3);
    ASSERT_TRUE(PumpUntil(
        [&] { return TopMessage() == QuarloCollectiblesController::ALBUM_ERROR_TEXT; }, 10s));
    // A refused opening has to leave the screen idle, as a running flag left behind would block
    // the next tap and the close button.
    EXPECT_FALSE(Packs()->OpenPackAnimationRunning());
    EXPECT_EQ(Dealt(), 0u);
    EXPECT_EQ(Counts(), (std::vector<std::string>{"1", "", "2", "", "3", ""}));

    album.SetAnswer(FakeAlbumServer::OPEN_PACK, FourCards());
    // Calls the handler directly, since the slot's button was clicked a moment ago and may still
    // be protected.
    engine::Forget(Packs()->OpenPackClicked(3, Slots()[2]), "next tap");
    ASSERT_TRUE(PumpUntil([&] { return Dealt() == 1u; }, 10s, kTenMs));
    EXPECT_EQ(Sent(FakeAlbumServer::OPEN_PACK), 2u);
}

TEST_F(AlbumPacksTest, ADrawnCardTheAlbumLacksIsSkippedAndTheScreenBecomesIdle) {
    // Card 999 takes the place of 19, so the first drawing is unknown and the three after it can
    // be dealt.
    album.SetAnswer(FakeAlbumServer::OPEN_PACK, FourCards(999));
    Tap(3);
    ASSERT_TRUE(PumpUntil([&] { return Dealt() == 1u; }, 10s, kTenMs));
    // The skipped card must not stall the sequence; it has to run to its end with the cards that
    // remain.
    ASSERT_TRUE(PumpUntil([&] { return !Packs()->OpenPackAnimationRunning(); }, 10s, kTenMs));
    EXPECT_EQ(Dealt(), 0u);
    Packs()->CloseButtonPressed();
    EXPECT_FALSE(Packs()->GameObject().ActiveSelf());
    // The controller's line and the screen's.
    EXPECT_EQ(WarnLines(), 2u);
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(AlbumPacksTest, AnAlbumClosedWhileATileCountsDownAndAPackIsDealtIsNeverTouched) {
    // SetUp opened the packs screen, but the countdown has to be started first, so the test goes
    // by way of the jokers screen and comes back.
    Packs()->CloseButtonPressed();
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(main->jokerButton->Click());
    ASSERT_TRUE(TilesReady());
    // Only the screen is hidden here; its tiles live on with the popup, and their countdown with
    // them.
    Jokers()->CloseButtonPressed();
    StepFor(engine::Seconds(2));
    ASSERT_TRUE(main->packsButton->Click());
    album.SetAnswer(FakeAlbumServer::OPEN_PACK, FourCards());
    Tap(3);
    ASSERT_TRUE(PumpUntil([&] { return Dealt() == 1u; }, 10s, kTenMs));
    // Closes the whole album, which works even while a pack is dealt, unlike the close button of
    // the packs screen.
    popup->CloseButtonPressed();
    ASSERT_TRUE(PumpUntil([&] { return Album() == nullptr; }, 10s));
    // The countdown and the sequence had steps left.
    StepFor(engine::Seconds(5), kTenMs);
    EXPECT_EQ(ErrorLines(), 0u);
}

}  // namespace
