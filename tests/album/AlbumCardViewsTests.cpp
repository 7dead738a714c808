// The album's small views from their shipped templates, over the sample
// album of the fake album server and its pictures: the card view with its
// keyed frame, label and stars, the set tile, and the pack slot.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "album/AlbumControllerFixture.h"
#include "album/model/QuarloAlbumModel.h"
#include "album/views/AlbumJokerSwapView.h"
#include "album/views/AlbumSetView.h"
#include "album/views/CardRarityStarView.h"
#include "album/views/QuarloAlbumCardView.h"
#include "album/views/QuarloAlbumPackView.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "ui/PopupView.h"

namespace {

using namespace std::chrono_literals;
using Card = std::shared_ptr<QuarloAlbumCardModel>;
using Joker = std::shared_ptr<GoodCollectiblePack>;

// The catalogue key a sprite was loaded under ("" for none): its file's stem.
std::string KeyOf(const std::shared_ptr<const engine::Sprite>& sprite) {
    // A null sprite gives "" instead of being dereferenced, so an image left empty shows up as a
    // failed key comparison.
    return sprite ? sprite->File().stem().string() : "";
}

// Builds a joker that covers cards up to maxRarity. The pack id and the second constructor
// argument follow from it, so jokers of different reach differ: MakeJoker(5) uses 905,
// MakeJoker(6) uses 906.
Joker MakeJoker(int32_t maxRarity) {
    auto joker = std::make_shared<GoodCollectiblePack>(1, 900 + maxRarity);
    joker->MaxRarity = maxRarity;
    joker->PackId = 900 + maxRarity;
    joker->IsJoker = true;
    return joker;
}

// A set of cards given as (rarity, counter) pairs, ids from 1.
std::shared_ptr<QuarloAlbumSetModel> MakeSet(const std::vector<std::pair<int32_t, int32_t>>& cards,
                                             AlbumItemState state = AlbumItemState::InProgress,
                                             int32_t clientAssetIndex = 2) {
    // Fills the cards in the order given, so position i holds id i + 1. None is marked new; a test
    // that needs the mark sets it afterwards. The default clientAssetIndex of 2 counts from 1 and
    // stands for the second set icon.
    QuarloAlbumSetModel::Cards models;
    int32_t id = 1;
    for (const auto& [rarity, counter] : cards) {
        models.push_back(std::make_shared<QuarloAlbumCardModel>(id, "Card " + std::to_string(id),
                                                                rarity, counter, false));
        ++id;
    }
    return std::make_shared<QuarloAlbumSetModel>(500, 1, clientAssetIndex, "Test Set", state,
                                                 QuarloGoodsList(), std::move(models));
}

// Shared steps for the view tests: load the sample album, make a view from its template, and wait
// for a card's sprites. The helpers that return a value use EXPECT, since gtest's ASSERT macros
// need a void function; callers therefore check the returned pointers themselves.
class AlbumCardViewsTest : public AlbumControllerFixture {
protected:
    // The controller with the sample album's data and pictures.
    QuarloCollectiblesController& Loaded() {
        QuarloCollectiblesController& controller = Controller();
        EXPECT_EQ(Await(controller.SendGetAlbumDataCommand(FakeAlbumServer::SAMPLE_ALBUM_ID,
                                                           QuarloPopupAddMode::AddToQueueEnd)),
                  ResponseStatus::Success);
        return controller;
    }
    // Makes the template without a parent and returns its T component, or nullptr when nothing was
    // made. The object stays until a test destroys it, as the first test does after each case.
    template <typename T>
    T* Make(const char* key) {
        engine::GameObject* made = engine::Instantiate(key, nullptr);
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }
    // A card view set up for card, once its loads have ended.
    QuarloAlbumCardView* ShowCard(const Card& card, const std::shared_ptr<QuarloAlbumSetModel>& set,
                                  const Joker& joker,
                                  std::shared_ptr<const engine::Sprite> art = nullptr) {
        auto* view = Make<QuarloAlbumCardView>("Album/CardView");
        if (view == nullptr)
            return nullptr;
        // Init finishes over later frames, so the frames are pumped until its task ends, for 10
        // seconds at most. On a timeout the expectation fails but the view is still returned, and
        // the caller's own checks run on it.
        auto init = view->Init(std::move(art), card, set, joker);
        EXPECT_TRUE(PumpUntil([&] { return init.Completed(); }, 10s));
        return view;
    }
    // Inactive stars are included, so a star that was merely hidden would still raise the count
    // the tests compare.
    static std::vector<CardRarityStarView*> Stars(const QuarloAlbumCardView& view) {
        return view.cardRarityHolder->GetComponentsInChildren<CardRarityStarView>(
            engine::IncludeInactive::Yes);
    }
};

// Goes through the looks of one card by rarity, counter, new mark and joker. Rarity 6 has its own
// frame, label and star and shows a single star; the lower rarities share the regular pictures and
// show as many stars as their rarity.
TEST_F(AlbumCardViewsTest, ACardShowsItsKeyedFrameLabelStarsOwnedLookAndSwapButton) {
    QuarloCollectiblesController& controller = Loaded();
    const auto set = controller.GetCurrentAlbum()->GetSets()[1];
    // The art list counts from 0 and card ids from 1, so entry 12 is the picture of card 13, the
    // id each case uses.
    const auto art = AlbumSpriteHolder::Instance().CardArtList[12];
    ASSERT_NE(art, nullptr);
    struct Case {
        const char* what;
        int32_t rarity;
        int32_t counter;
        bool isNew;
        int32_t jokerMaxRarity;  // 0: no joker
        const char* frame;
        const char* label;
        const char* star;
        size_t stars;
        bool swap;
    };
    // The swap button needs a card not owned and a joker that reaches its rarity, the limit
    // included: rarity 4 with joker 4 shows it, rarity 5 with joker 4 does not, and an owned
    // rarity 2 card does not although the joker would reach it.
    const std::vector<Case> cases = {
        {"an ace", 6, 1, false, 0, "CardAceFrame", "CardAceLabel", "StarRarity_6", 1, false},
        // No "StarRarity_3": the default star.
        {"rarity 3, new", 3, 2, true, 0, "CardRegularFrame", "CardRegularLabel", "StarRarity", 3,
         false},
        {"rarity 3 missing", 3, 0, false, 0, "CardRegularFrame", "CardRegularLabel", "StarRarity",
         3, false},
        {"missing, within the joker", 4, 0, false, 4, "CardRegularFrame", "CardRegularLabel",
         "StarRarity", 4, true},
        {"missing, past the joker", 5, 0, false, 4, "CardRegularFrame", "CardRegularLabel",
         "StarRarity", 5, false},
        {"owned, with a joker", 2, 1, false, 4, "CardRegularFrame", "CardRegularLabel",
         "StarRarity", 2, false},
        {"an ace missing, joker 6", 6, 0, false, 6, "CardAceFrame", "CardAceLabel", "StarRarity_6",
         1, true},
    };
    for (const Case& c : cases) {
        const auto card =
            std::make_shared<QuarloAlbumCardModel>(13, "Card 13", c.rarity, c.counter, c.isNew);
        // A maximum of 0 becomes a null joker, which is how a card is shown outside a swap.
        const Joker joker = c.jokerMaxRarity > 0 ? MakeJoker(c.jokerMaxRarity) : nullptr;
        QuarloAlbumCardView* view = ShowCard(card, set, joker, art);
        ASSERT_NE(view, nullptr) << c.what;
        // Grey means not owned and depends on the counter alone; it must agree on the picture, the
        // frame, the label and each star.
        const bool grey = c.counter == 0;
        EXPECT_EQ(view->cardImage->Sprite(), art) << c.what;
        EXPECT_EQ(view->cardName->GetText(), "Card 13") << c.what;
        EXPECT_EQ(view->isCardNewLabel->ActiveSelf(), c.isNew) << c.what;
        EXPECT_EQ(KeyOf(view->cardFrame->Sprite()), c.frame) << c.what;
        EXPECT_EQ(KeyOf(view->cardLabel->Sprite()), c.label) << c.what;
        for (const engine::Image* image :
             {view->cardImage.Get(), view->cardFrame.Get(), view->cardLabel.Get()})
            EXPECT_EQ(image->GreyScale(), grey) << c.what;
        const auto stars = Stars(*view);
        // The count is asserted before the loop, because with no stars the loop would check
        // nothing and pass.
        ASSERT_EQ(stars.size(), c.stars) << c.what;
        for (const CardRarityStarView* star : stars) {
            EXPECT_EQ(KeyOf(star->starImage->Sprite()), c.star) << c.what;
            EXPECT_EQ(star->starImage->GreyScale(), grey) << c.what;
        }
        // The swap object's visibility and its button's interactable state are separate, so both
        // are compared.
        EXPECT_EQ(view->cardJokerSwap->GameObject().ActiveSelf(), c.swap) << c.what;
        EXPECT_EQ(view->cardJokerSwapButton->Interactable(), c.swap) << c.what;
        engine::Destroy(&view->GameObject());
    }
    // Counted over all the cases together. No Warn line also means that falling back from the
    // absent "StarRarity_3" to the default star is an ordinary path that is not logged.
    EXPECT_EQ(ErrorLines(), 0u);
    EXPECT_EQ(WarnLines(), 0u);
}

// Follows the swap from the tap to the overlay. The card has rarity 5 and the joker reaches
// exactly 5, so the button is there to be clicked.
TEST_F(AlbumCardViewsTest, TheSwapButtonOpensTheSwapOverlayWithTheCardItsSetAndTheJoker) {
    QuarloCollectiblesController& controller = Loaded();
    const auto set = controller.GetCurrentAlbum()->GetSets()[1];
    const Card missing = set->GetSetsCards()[8];  // card 19, rarity 5, not owned
    // Guards the sample data: were this card owned, the view would offer no swap and the click
    // below would have nothing to open.
    ASSERT_EQ(missing->Counter(), 0);
    const Joker joker = MakeJoker(5);
    const auto art = AlbumSpriteHolder::Instance().CardArt(*set, *missing);
    QuarloAlbumCardView* view = ShowCard(missing, set, joker, art);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->cardJokerSwapButton->Click());
    ASSERT_TRUE(PumpUntil([&] { return TopPopup() == "JokerSwapOverlay"; }, 10s));
    // Reading the front of the queue relies on the wait above, which ended with the overlay as the
    // top popup.
    auto* overlay = popups->Queue().front()->GetComponent<AlbumJokerSwapView>();
    ASSERT_NE(overlay, nullptr);
    // Being the top popup does not mean the overlay is filled. Its card and the joker's picture
    // are waited for together, since the checks below read both.
    ASSERT_TRUE(PumpUntil(
        [&] { return overlay->cardView->CardModel() != nullptr && overlay->jokerImage->Sprite(); },
        10s));
    // The card it was handed, grey and without a swap button; the joker's
    // picture by its rarity.
    EXPECT_EQ(overlay->cardNameTitle->GetText(), "Card 19");
    // Compares the pointers: the overlay works on the same card model, not on an equal copy.
    EXPECT_EQ(overlay->cardView->CardModel(), missing);
    EXPECT_EQ(overlay->cardView->cardImage->Sprite(), art);
    EXPECT_TRUE(overlay->cardView->cardImage->GreyScale());
    // The overlay's inner card view gets no joker, which is why its swap button stays hidden even
    // though the card is missing and within the joker's reach.
    EXPECT_EQ(overlay->cardView->JokerCard(), nullptr);
    EXPECT_FALSE(overlay->cardView->cardJokerSwap->GameObject().ActiveSelf());
    EXPECT_EQ(KeyOf(overlay->jokerImage->Sprite()), "Joker_5");
    EXPECT_EQ(ErrorLines(), 0u);
}

// Two views load the same card and one is destroyed halfway. The other shows that the loads
// themselves still finish and that losing one view does not disturb its neighbour.
TEST_F(AlbumCardViewsTest, ACardDestroyedWhileItsSpritesLoadIsNeverTouchedAgain) {
    QuarloCollectiblesController& controller = Loaded();
    const auto set = controller.GetCurrentAlbum()->GetSets()[0];
    const Card card = set->GetSetsCards()[0];
    auto* gone = Make<QuarloAlbumCardView>("Album/CardView");
    auto* kept = Make<QuarloAlbumCardView>("Album/CardView");
    ASSERT_NE(gone, nullptr);
    ASSERT_NE(kept, nullptr);
    auto goneInit = gone->Init(nullptr, card, set, nullptr);
    auto keptInit = kept->Init(nullptr, card, set, nullptr);
    // The destruction must fall inside the load. Had the task already ended here, the rest of the
    // test would prove nothing about it.
    ASSERT_FALSE(goneInit.Completed()) << "the keyed loads take frames";
    engine::Destroy(&gone->GameObject());
    // A cancelled task counts as completed too, so waiting for both ends; IsCanceled then tells
    // the destroyed view's outcome from a normal finish.
    ASSERT_TRUE(PumpUntil([&] { return keptInit.Completed() && goneInit.Completed(); }, 10s));
    EXPECT_TRUE(goneInit.IsCanceled());
    EXPECT_EQ(Stars(*kept).size(), 1u);
    EXPECT_EQ(ErrorLines(), 0u);
}

// Redraws one tile through sets and jokers. A joker that can do nothing for the set greys the
// tile; one that can take the last missing card shows the complete-set mark; the insufficient mark
// appears when cards are missing but all lie past the joker.
TEST_F(AlbumCardViewsTest, ASetTileShowsItsProgressAndWhatTheJokerCanDoForIt) {
    // The loaded controller is not called again, but loading it supplies the current album and the
    // pictures that the tile draws from.
    QuarloCollectiblesController& controller = Loaded();
    const AlbumSpriteHolder& sprites = AlbumSpriteHolder::Instance();
    using Pairs = std::vector<std::pair<int32_t, int32_t>>;
    // Nine owned, the one missing card of rarity 3.
    Pairs nineOfTen;
    // Integer division spreads the rarities over the ten cards as 1, 1, 2, 2, 3, 4, 4, 5, 5, 6.
    // Position 4 gives 1 + 24 / 10 = 3, the card left out.
    for (int32_t i = 0; i < 10; ++i)
        nineOfTen.emplace_back(1 + i * 6 / 10, i == 4 ? 0 : 1);
    // Eight owned; the two missing are aces.
    Pairs onlyAcesMissing = nineOfTen;
    // Position 4 becomes owned, while positions 8 and 9 turn into missing aces: 8 of 10 owned, and
    // nothing that a joker of 5 can take.
    onlyAcesMissing[4].second = 1;
    onlyAcesMissing[8] = {6, 0};
    onlyAcesMissing[9] = {6, 0};
    Pairs fourOfTen;
    // The first four are owned, leaving rarities 3, 4, 4, 5, 5 and 6 missing. A joker of 6 reaches
    // them all but cannot complete the set alone, so neither joker mark shows.
    for (int32_t i = 0; i < 10; ++i)
        fourOfTen.emplace_back(1 + i * 6 / 10, i < 4 ? 1 : 0);
    // The parentheses select the count constructor: ten owned cards of rarity 3.
    Pairs all(10, {3, 1});
    struct Case {
        const char* what;
        Pairs cards;
        AlbumItemState state;
        int32_t jokerMaxRarity;
        bool grey;
        bool completeSet;
        bool insufficient;
        bool progress;
        bool completed;
        std::string progressText;
        float fill;
    };
    // A set that is awarded or completed shows the completed icon in place of the progress bar, so
    // its text and fill are not compared. The set without cards must give a fill of 0, as a 0 / 0
    // result would not compare equal.
    const std::vector<Case> cases = {
        {"9 of 10, joker completes it", nineOfTen, AlbumItemState::InProgress, 5, false, true,
         false, true, false, "9/10", 0.9f},
        {"only aces missing, joker 5", onlyAcesMissing, AlbumItemState::InProgress, 5, true, false,
         true, true, false, "8/10", 0.8f},
        {"awarded, joker 5", all, AlbumItemState::Awarded, 5, true, false, false, false, true, "",
         0},
        {"4 of 10, no joker", fourOfTen, AlbumItemState::InProgress, 0, false, false, false, true,
         false, "4/10", 0.4f},
        {"4 of 10, joker 6", fourOfTen, AlbumItemState::InProgress, 6, false, false, false, true,
         false, "4/10", 0.4f},
        {"no cards", {}, AlbumItemState::InProgress, 0, false, false, false, true, false, "0/0", 0},
        {"completed, no joker", all, AlbumItemState::Completed, 0, false, false, false, false, true,
         "", 0},
    };
    AlbumSetView* tile = Make<AlbumSetView>("Album/SetView");
    ASSERT_NE(tile, nullptr);
    // One tile redrawn case after case, as the main screen redraws its tiles.
    for (const Case& c : cases) {
        // Since the tile is reused, anything a draw fails to reset leaks into the next case. The
        // awarded case leaves it grey with a joker, and the one after it expects neither.
        const auto set = MakeSet(c.cards, c.state);
        tile->SetSetModel(set);
        const Joker joker = c.jokerMaxRarity > 0 ? MakeJoker(c.jokerMaxRarity) : nullptr;
        tile->UpdateView(false, joker);
        // MakeSet's default index 2 counts from 1, the sprite list from 0, hence entry 1.
        EXPECT_EQ(tile->setImage->Sprite(), sprites.SetIconSpriteList[1]) << c.what;
        EXPECT_EQ(tile->setImage->GreyScale(), c.grey) << c.what;
        EXPECT_EQ(tile->completeSetIndication->ActiveSelf(), c.completeSet) << c.what;
        EXPECT_EQ(tile->insufficientRarityIndication->ActiveSelf(), c.insufficient) << c.what;
        EXPECT_EQ(tile->progressBarContainer->ActiveSelf(), c.progress) << c.what;
        EXPECT_EQ(tile->completedIcon->ActiveSelf(), c.completed) << c.what;
        EXPECT_FALSE(tile->newIcon->ActiveSelf()) << c.what;
        EXPECT_EQ(tile->JokerCardModel(), joker) << c.what;
        if (c.progress) {
            EXPECT_EQ(tile->progressBarText->GetText(), c.progressText) << c.what;
            EXPECT_FLOAT_EQ(tile->fillImage->FillAmount(), c.fill) << c.what;
        }
    }

    // A new card shows the new mark, which a lock hides.
    const auto fresh = MakeSet(fourOfTen);
    // The mark is set on an owned card through the model the tile shares, before the tile is
    // drawn.
    fresh->GetSetsCards()[0]->SetIsNew(true);
    tile->SetSetModel(fresh);
    tile->UpdateView(false, nullptr);
    EXPECT_TRUE(tile->newIcon->ActiveSelf());
    // The first argument is the lock. It greys the picture and hides the progress bar as well as
    // the new mark, while the set itself is unchanged.
    tile->UpdateView(true, nullptr);
    EXPECT_FALSE(tile->newIcon->ActiveSelf());
    EXPECT_TRUE(tile->setImage->GreyScale());
    EXPECT_FALSE(tile->progressBarContainer->ActiveSelf());
    EXPECT_EQ(ErrorLines(), 0u);
    // Has to be checked before the next part, which provokes Warn lines on purpose.
    EXPECT_EQ(WarnLines(), 0u);

    // A set whose pictures lie past the album's six: no icon, a Warn line.
    for (int32_t index : {7, 0}) {
        // The valid indices are 1 to 6, so 7 and 0 are the nearest ones outside at either end. The
        // progress text must still be drawn, as a missing icon does not stop the rest of the tile.
        tile->SetSetModel(MakeSet(fourOfTen, AlbumItemState::InProgress, index));
        tile->UpdateView(false, nullptr);
        EXPECT_EQ(tile->setImage->Sprite(), nullptr) << index;
        EXPECT_EQ(tile->progressBarText->GetText(), "4/10") << index;
    }
    // One line for each of the two draws.
    EXPECT_EQ(LinesWith("outside the album's 6 sets").size(), 2u);
    EXPECT_EQ(ErrorLines(), 0u);
    (void)controller;
}

// With an album loaded, this set and joker would give a grey tile with the insufficient mark,
// because only an ace is missing and the joker stops at 5. Without one, the progress is still
// drawn, but the joker is not even stored.
TEST_F(AlbumCardViewsTest, WithoutACurrentAlbumATileStopsBeforeTheJokerPart) {
    // The empty album list is put in place before the controller is first asked for, so that it
    // has no album to make current.
    album.SetAnswer(FakeAlbumServer::GET_LIST, {{"aALt", engine::Json::array()}});
    QuarloCollectiblesController& controller = Controller();
    ASSERT_EQ(controller.GetCurrentAlbum(), nullptr);
    AlbumSetView* tile = Make<AlbumSetView>("Album/SetView");
    ASSERT_NE(tile, nullptr);
    const std::vector<std::pair<int32_t, int32_t>> acesMissing = {{1, 1}, {6, 0}};
    tile->SetSetModel(MakeSet(acesMissing));
    tile->UpdateView(false, MakeJoker(5));
    EXPECT_EQ(tile->JokerCardModel(), nullptr);
    EXPECT_FALSE(tile->setImage->GreyScale());
    EXPECT_FALSE(tile->insufficientRarityIndication->ActiveSelf());
    EXPECT_FALSE(tile->completeSetIndication->ActiveSelf());
    EXPECT_TRUE(tile->progressBarContainer->ActiveSelf());
    EXPECT_EQ(tile->progressBarText->GetText(), "1/2");
}

// Covers a slot with no packs and one with three, then a second setup of the same slot. Init's
// task is complete on return here, so no frames need pumping.
TEST_F(AlbumCardViewsTest, APackSlotCountsItsPacksAndOpensOneOnlyWhenItHasAny) {
    QuarloAlbumPackView* slot = Make<QuarloAlbumPackView>("Album/PackView");
    ASSERT_NE(slot, nullptr);
    std::vector<std::pair<int32_t, QuarloAlbumPackView*>> opened;
    const auto onOpen = [&](int32_t rarity, QuarloAlbumPackView* which) {
        opened.emplace_back(rarity, which);
    };
    const std::vector<std::shared_ptr<GoodCollectiblePack>> none;
    // A null list and an empty one must behave alike. The cast gives both entries the same pointer
    // type, without which the braced list would have no single type to deduce.
    for (const auto* packs : {static_cast<decltype(&none)>(nullptr), &none}) {
        EXPECT_TRUE(slot->Init(4, packs, onOpen).Completed());
        EXPECT_FALSE(slot->packButton->Interactable());
        EXPECT_FALSE(slot->packCounter->ActiveSelf());
        // The click is refused. The count of one further down confirms that neither refused click
        // reached the callback.
        EXPECT_FALSE(slot->packButton->Click());
    }
    const std::vector<std::shared_ptr<GoodCollectiblePack>> three = {
        std::make_shared<GoodCollectiblePack>(1, 1), std::make_shared<GoodCollectiblePack>(1, 2),
        std::make_shared<GoodCollectiblePack>(1, 3)};
    EXPECT_TRUE(slot->Init(5, &three, onOpen).Completed());
    EXPECT_TRUE(slot->packButton->Interactable());
    EXPECT_TRUE(slot->packCounter->ActiveSelf());
    EXPECT_EQ(slot->packCounterText->GetText(), "3");
    EXPECT_TRUE(slot->packButton->Click());
    ASSERT_EQ(opened.size(), 1u);
    // The callback gets the rarity of the latest setup, 5 rather than the earlier 4, together with
    // the slot that was tapped.
    EXPECT_EQ(opened[0], std::make_pair(5, slot));
    // Set up again, the slot keeps one action.
    StepFor(engine::Seconds(2));
    EXPECT_TRUE(slot->Init(6, &three, onOpen).Completed());
    EXPECT_TRUE(slot->packButton->Click());
    // Two entries for two accepted clicks. Had the second setup added its action to the first,
    // this click alone would have added two and made three.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].first, 6);
}

// The shipped catalogue less one keyed sprite, "CardRegularLabel": the other
// assets through links to the shipped folders.
class AlbumCatalogueWithoutALabelTest : public AlbumCardViewsTest {
protected:
    // The catalogue key to drop. The test below expects exactly this image to stay empty.
    static constexpr const char* kLeftOut = "CardRegularLabel";

    // Builds a private assets folder whose entries link to the shipped ones, with its own edited
    // catalogue beside them. The shipped files are only read.
    std::filesystem::path AssetsFolder() override {
        namespace fs = std::filesystem;
        const fs::path dir = PersistentDir() / "assets-without-label";
        std::error_code error;
        fs::create_directories(dir, error);
        // The catalogue is not linked, because writing the edited one below would otherwise go
        // through the link into the shipped file.
        for (const auto& entry : fs::directory_iterator(ShippedAssets()))
            if (entry.path().filename() != "catalog.json")
                fs::create_symlink(entry.path(), dir / entry.path().filename(), error);
        engine::Json catalogue;
        {
            std::ifstream in(ShippedAssets() / "catalog.json");
            catalogue = engine::Json::parse(in);
        }
        engine::Json& entries = catalogue["entries"];
        const size_t before = entries.size();
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it->value("key", "") == kLeftOut) {
                // Erasing invalidates the iterator, so the loop has to stop here before its
                // increment.
                entries.erase(it);
                break;
            }
        // Unless exactly one entry went, no folder is returned, so the test cannot run against a
        // catalogue that still holds the label.
        if (entries.size() != before - 1)
            return {};
        // The temporary stream closes at the end of this statement, so the catalogue is fully
        // written before the folder is handed back.
        std::ofstream(dir / "catalog.json") << catalogue.dump();
        return dir;
    }
};

// One failed keyed load must not hold up the others: the frame, art, name and stars appear as
// usual, Init still ends, and nothing is logged as an error or a warning.
TEST_F(AlbumCatalogueWithoutALabelTest, AMissingKeyedSpriteLeavesOnlyItsImageEmpty) {
    QuarloCollectiblesController& controller = Loaded();
    const auto set = controller.GetCurrentAlbum()->GetSets()[1];
    const auto art = AlbumSpriteHolder::Instance().CardArtList[12];
    const auto card = std::make_shared<QuarloAlbumCardModel>(13, "Card 13", 3, 1, false);
    QuarloAlbumCardView* view = ShowCard(card, set, nullptr, art);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->cardLabel->Sprite(), nullptr);
    EXPECT_EQ(KeyOf(view->cardFrame->Sprite()), "CardRegularFrame");
    EXPECT_EQ(view->cardImage->Sprite(), art);
    EXPECT_EQ(view->cardName->GetText(), "Card 13");
    ASSERT_EQ(Stars(*view).size(), 3u);
    for (const CardRarityStarView* star : Stars(*view))
        EXPECT_EQ(KeyOf(star->starImage->Sprite()), "StarRarity");
    // The ace's label is still there.
    const auto ace = std::make_shared<QuarloAlbumCardModel>(14, "Card 14", 6, 1, false);
    // Rarity 6 uses a different label key, which shows that only the dropped entry is affected and
    // not labels in general.
    QuarloAlbumCardView* aceView = ShowCard(ace, set, nullptr, art);
    EXPECT_EQ(KeyOf(aceView->cardLabel->Sprite()), "CardAceLabel");
    EXPECT_EQ(ErrorLines(), 0u);
    EXPECT_EQ(WarnLines(), 0u);
}

}  // namespace
