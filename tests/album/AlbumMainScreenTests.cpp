// The album's main screen in the album popup the controller opens over the
// fake album server's sample album (six sets of ten cards, set 1 completed):
// the header, the prize box, the grid of set tiles, the set display with its
// cards and arrows, joker-pick mode and the close button's way back.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "album/AlbumControllerFixture.h"
#include "album/model/QuarloAlbumModel.h"
#include "album/views/AlbumMainScreenView.h"
#include "album/views/AlbumSetDisplayView.h"
#include "album/views/AlbumSetView.h"
#include "album/views/QuarloAlbumCardView.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "goods/kinds/GoodCollectiblePack.h"

namespace {

using namespace std::chrono_literals;
using json = engine::Json;

// Drives the main screen through its buttons and its own methods, then reads the outcome from the
// view's fields. Views are held as raw pointers, so a test stops using them once the close that
// takes the popup down has been pressed.
class AlbumMainScreenTest : public AlbumControllerFixture {
protected:
    // The album opened over the server's data; its main screen.
    AlbumMainScreenView* Open(const json& data = NothingCompleted()) {
        // Keeps the popup in the fixture member as well, since some tests need its other screens.
        // The result is null when no album opened or when the Main screen is not an
        // AlbumMainScreenView, so each test asserts on it before the first use.
        AlbumMainView* view = OpenAlbum(data);
        popup = view;
        return view != nullptr
                   ? dynamic_cast<AlbumMainScreenView*>(view->Screen(AlbumScreens::Main))
                   : nullptr;
    }
    // Asks the controller on each call instead of caching, so a test that changes the model
    // through it works on the same album the controller holds.
    std::shared_ptr<QuarloAlbumModel> Current() {
        return QuarloCollectiblesController::Instance().GetCurrentAlbum();
    }
    // A null reference counts as not shown, so false can mean either an inactive object or an
    // unset field.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
    // (top panel, grid, set display) as shown.
    static std::vector<bool> Pages(const AlbumMainScreenView& main) {
        // Four combinations matter below: {true, true, false} is the plain grid, {true, false,
        // true} a set display, {false, true, false} the joker grid and {false, false, true} a set
        // opened in joker-pick mode. The top panel is therefore what tells joker mode from the
        // plain one.
        return {Shown(main.topPanelHolder), Shown(main.mainScreen), Shown(main.specificSetView)};
    }
    // Builds a joker by hand, without the server. MaxRarity is the one value the tests vary: it
    // decides which missing cards the joker reaches and which title art is looked up.
    static std::shared_ptr<GoodCollectiblePack> Joker(int32_t maxRarity) {
        auto joker = std::make_shared<GoodCollectiblePack>(1, 502);
        joker->MaxRarity = maxRarity;
        joker->PackId = 502;
        joker->IsJoker = true;
        return joker;
    }
    // The card views under the set display, not counting those on their way
    // out.
    static std::vector<QuarloAlbumCardView*> Cards(const AlbumMainScreenView& main) {
        // Order counts: callers compare entry i with card i of the set model. Views already marked
        // for destruction can still hang under the holder after a rebuild, and counting them would
        // break the checks for exactly ten cards.
        std::vector<QuarloAlbumCardView*> cards;
        for (QuarloAlbumCardView* card :
             main.SetDisplay()->cardsHolder->GetComponentsInChildren<QuarloAlbumCardView>())
            if (!card->GameObject().IsDestroyRequested())
                cards.push_back(card);
        return cards;
    }
    // The assertion on an unset button ends only this helper, not the calling test. The settling
    // steps after the click let the screen react before the caller checks it.
    void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        StepFor(engine::Seconds(2));  // past any click protection
        EXPECT_TRUE(button->Click());
        Settle(5);
    }
    // The same button does different things by state: from a set display it returns to the grid,
    // from the joker grid to the plain grid, and from the plain grid it closes the popup.
    void CloseMain(AlbumMainScreenView& main) { Press(main.closeButton); }

    // Null until Open has run, so a test calls Open first.
    AlbumMainView* popup = nullptr;
};

TEST_F(AlbumMainScreenTest, TheScreenOpensOnTheHeaderThePrizeBoxAndOneTilePerSet) {
    AlbumMainScreenView* main = Open();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(TopPopup(), "AlbumPopup");
    const AlbumSpriteHolder& sprites = AlbumSpriteHolder::Instance();
    EXPECT_EQ(main->albumTitleImage->Sprite(), sprites.AlbumTitleSprite);
    EXPECT_EQ(main->albumTitleText->GetText(), "Sample Album");
    EXPECT_EQ(popup->mainAlbumBg->Sprite(), sprites.AlbumBgSprite);
    EXPECT_EQ(main->prizesBoxBg->Sprite(), sprites.AlbumPrizesBoxBgSprite);
    ASSERT_EQ(main->prizesInnerBoxBg.size(), 3u);
    for (const auto& inner : main->prizesInnerBoxBg)
        EXPECT_EQ(inner->Sprite(), sprites.AlbumPrizesBoxInnerBgSprite);
    EXPECT_EQ(Pages(*main), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(main->JokerViewIsOn());
    // Nothing awarded yet: the one total of album and set prizes.
    EXPECT_TRUE(Shown(main->prizesOneBalance));
    EXPECT_FALSE(Shown(main->prizesTwoBalances));
    EXPECT_EQ(main->prizesBoxTitle->GetText(), "Total Prizes");
    EXPECT_EQ(main->prizesOneBalanceValue->GetText(), "<sprite=0>71K");

    // The tiles in set order under the grid, each drawn for its set: set n
    // owns 12 - 2n of its ten cards.
    const auto sets = Current()->GetSets();
    // A fatal check, because the loop below indexes the tiles by set position.
    ASSERT_EQ(main->AlbumSetViews().size(), 6u);
    // Counts the children of the holder too, so a stray object beside the six tiles would be
    // noticed.
    EXPECT_EQ(main->setViewsHolder->Transform().Children().size(), 6u);
    for (size_t i = 0; i < sets.size(); ++i) {
        const AlbumSetView* tile = main->AlbumSetViews()[i].Get();
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->SetModel(), sets[i]);
        EXPECT_EQ(tile->setImage->Sprite(), sprites.SetIconSpriteList[i]);
        // Worked through: tile 0 expects 10/10, tile 1 expects 8/10 and tile 5 expects 0/10.
        EXPECT_EQ(tile->progressBarText->GetText(),
                  std::to_string(std::min<int>(10, 12 - 2 * (static_cast<int>(i) + 1))) + "/10");
        // Outside joker-pick mode no tile is grey, not even the one for the set with no cards.
        EXPECT_FALSE(tile->setImage->GreyScale());
    }
    EXPECT_EQ(ErrorLines(), 0u);
    EXPECT_EQ(WarnLines(), 0u);
}

TEST_F(AlbumMainScreenTest, TheAlbumPrizeBoxShowsWhatIsWonAndWhatRemains) {
    AlbumMainScreenView* main = Open();
    ASSERT_NE(main, nullptr);
    const auto albumModel = Current();
    struct Case {
        const char* what;
        AlbumItemState state;
        int64_t awarded;
        int64_t remaining;
        bool two;
        std::vector<std::string> texts;  // box title, then the values shown
    };
    // Only an album in progress with coins already awarded splits the box in two. The second case
    // awards 1,500 and leaves 20,000, yet still expects 71K, so the single total is not the sum of
    // these two amounts.
    const std::vector<Case> cases = {
        {"awarded",
         AlbumItemState::Awarded,
         71000,
         0,
         false,
         {"You've Won It All", "<sprite=0>71K"}},
        {"awarded with coins left",
         AlbumItemState::Awarded,
         1500,
         20000,
         false,
         {"You've Won It All", "<sprite=0>71K"}},
        {"part collected",
         AlbumItemState::InProgress,
         1500,
         20000,
         true,
         {"Total Prizes", "Complete To Win", "<sprite=0>20K", "Already Collected",
          "<sprite=0>1,500"}},
        {"nothing collected",
         AlbumItemState::InProgress,
         0,
         20000,
         false,
         {"Total Prizes", "<sprite=0>71K"}},
        {"completed, all collected",
         AlbumItemState::Completed,
         71000,
         0,
         false,
         {"Total Prizes", "<sprite=0>71K"}},
    };
    for (const Case& c : cases) {
        // The cases share one model, so all three values are set each time; otherwise a case would
        // inherit amounts from the one before it.
        albumModel->SetState(c.state);
        albumModel->SetAwardedCoins(c.awarded);
        albumModel->SetRemainingCoins(c.remaining);
        main->UpdateAlbumPrizesBoxView();
        EXPECT_EQ(Shown(main->prizesTwoBalances), c.two) << c.what;
        EXPECT_EQ(Shown(main->prizesOneBalance), !c.two) << c.what;
        // Collected in the order of the expected list, so one comparison covers wording and
        // amounts: five entries for the split box, two for the single one.
        std::vector<std::string> texts = {main->prizesBoxTitle->GetText()};
        if (c.two)
            for (const auto* text :
                 {&main->prizesTwoBalanceTitleLeftPrize, &main->prizesTwoBalanceValueLeftPrize,
                  &main->prizesTwoBalanceTitleAlreadyCollected,
                  &main->prizesTwoBalanceValueAlreadyCollected})
                texts.push_back((*text)->GetText());
        else
            texts.push_back(main->prizesOneBalanceValue->GetText());
        EXPECT_EQ(texts, c.texts) << c.what;
    }
}

TEST_F(AlbumMainScreenTest, ATileOpensItsSetDisplayWhoseArrowsMoveBetweenTheSets) {
    AlbumMainScreenView* main = Open();
    ASSERT_NE(main, nullptr);
    const auto sets = Current()->GetSets();
    AlbumSpecificSetDisplayView* display = main->SetDisplay();
    ASSERT_NE(display, nullptr);

    // The first tile, tapped: its set's cards in set order with their art,
    // its prize, the right arrow only.
    Press(main->AlbumSetViews()[0]->button);
    EXPECT_EQ(Pages(*main), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(display->SetModel(), sets[0]);
    EXPECT_EQ(display->setTitleText->GetText(), "Set 1");
    EXPECT_EQ(display->setTitleImage->Sprite(),
              AlbumSpriteHolder::Instance().SetTitleSpriteList[0]);
    // The set display has no prize box of its own: the main screen's box switches from the album's
    // prizes to those of the open set.
    EXPECT_EQ(main->prizesBoxTitle->GetText(), "Set's Prize");
    EXPECT_EQ(main->prizesOneBalanceValue->GetText(), "<sprite=0>1,000");
    EXPECT_FALSE(Shown(display->leftArrow));
    EXPECT_TRUE(Shown(display->rightArrow));
    auto cards = Cards(*main);
    ASSERT_EQ(cards.size(), 10u);
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->CardModel(), sets[0]->GetSetsCards()[i]);
        EXPECT_EQ(cards[i]->cardImage->Sprite(),
                  AlbumSpriteHolder::Instance().CardArt(*sets[0], *sets[0]->GetSetsCards()[i]));
    }

    // Right, right at once: the second tap rebuilds the display while the
    // first set's and the second set's cards still load.
    const engine::Ref<engine::Button> right(display->rightArrow->GetComponent<engine::Button>());
    // Calls the handler directly because Press would step time and settle between the taps, giving
    // the first load a chance to finish.
    display->Button_SetNavigationClicked(true);
    display->Button_SetNavigationClicked(true);
    Settle(10);
    // Two steps from index 0 land on index 2. Ten cards, and the last one from this set, show that
    // the overtaken loads left none of their cards behind.
    EXPECT_EQ(display->SetModel(), sets[2]);
    cards = Cards(*main);
    ASSERT_EQ(cards.size(), 10u);
    EXPECT_EQ(cards[9]->CardModel(), sets[2]->GetSetsCards()[9]);
    EXPECT_TRUE(Shown(display->leftArrow));
    EXPECT_TRUE(Shown(display->rightArrow));
    EXPECT_EQ(main->prizesOneBalanceValue->GetText(), "<sprite=0>3,000");

    // On to the last set: no right arrow; back by the left one.
    for (int i = 0; i < 3; ++i)
        Press(right);
    // Three presses from index 2 reach index 5, the last of the six sets.
    EXPECT_EQ(display->SetModel(), sets[5]);
    EXPECT_FALSE(Shown(display->rightArrow));
    EXPECT_TRUE(Shown(display->leftArrow));
    Press(engine::Ref<engine::Button>(display->leftArrow->GetComponent<engine::Button>()));
    EXPECT_EQ(display->SetModel(), sets[4]);

    // The set queries.
    for (size_t i = 0; i < sets.size(); ++i) {
        EXPECT_EQ(main->GetSetIndex(sets[i]), static_cast<int32_t>(i));
        // The expected answer is true for indexes 0 to 4 and false for index 5, so a true result
        // means that another set follows.
        EXPECT_EQ(main->IsLastSet(sets[i]), i + 1 < sets.size()) << i;
        EXPECT_EQ(main->GetSetModel(sets[i]->ID()), sets[i]);
    }
    // Queries that find nothing answer with a value instead of failing: an unknown id gives null,
    // and a null set gives -1.
    EXPECT_EQ(main->GetSetModel(999), nullptr);
    EXPECT_EQ(main->GetSetIndex(nullptr), -1);

    // An awarded set titles its prize as collected.
    Current()->UpdateSetState(AlbumItemState::Awarded, sets[4]->ID());
    // The display already stands on this set; opening it again redraws the prize box from the
    // state just changed.
    main->OpenSetClicked(sets[4]->ID(), nullptr);
    EXPECT_EQ(main->prizesBoxTitle->GetText(), "Already Collected");
    EXPECT_EQ(main->prizesOneBalanceValue->GetText(), "<sprite=0>5,000");

    // Close: the grid and the album's prizes again; close again: the album.
    CloseMain(*main);
    EXPECT_EQ(Pages(*main), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(main->prizesBoxTitle->GetText(), "Total Prizes");
    EXPECT_EQ(TopPopup(), "AlbumPopup");
    CloseMain(*main);
    // Waits for the popup to leave the stack rather than checking at once, as closing may take
    // several frames.
    EXPECT_TRUE(PumpUntil([&] { return TopPopup().empty(); }, 10s));
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(AlbumMainScreenTest, InJokerPickModeCloseGoesToTheJokerGridThenThePlainGridThenOut) {
    AlbumMainScreenView* main = Open();
    ASSERT_NE(main, nullptr);
    const auto sets = Current()->GetSets();
    const auto joker = Joker(4);

    // From a set display, as the jokers screen hands a joker over.
    main->OpenSetClicked(sets[1]->ID(), nullptr);
    popup->MainScreenViewButtonClicked(AlbumScreens::Jokers);
    popup->SetUseJokerView(joker);
    // The joker view is built over several frames; the changed title is the signal that it has
    // arrived, so the checks below wait for it.
    ASSERT_TRUE(PumpUntil([&] { return main->albumTitleText->GetText() == "Pick A Card"; }, 10s));
    EXPECT_FALSE(popup->Screen(AlbumScreens::Jokers)->GameObject().ActiveSelf());
    EXPECT_TRUE(main->JokerViewIsOn());
    EXPECT_EQ(Pages(*main), (std::vector<bool>{false, true, false}));
    ASSERT_NE(main->albumTitleImage->Sprite(), nullptr);
    // The art is chosen by the joker's MaxRarity, here 4.
    EXPECT_EQ(main->albumTitleImage->Sprite()->File().stem(), "JokerTitle_4");
    // Set 2 lacks a 5 and a 6 only: too strong for the joker. Set 4 lacks a
    // 4 among others.
    EXPECT_TRUE(main->AlbumSetViews()[1]->setImage->GreyScale());
    EXPECT_TRUE(Shown(main->AlbumSetViews()[1]->insufficientRarityIndication));
    EXPECT_FALSE(main->AlbumSetViews()[3]->setImage->GreyScale());

    // A tile opens its set in joker-pick mode: the swap only on missing cards
    // the joker reaches.
    Press(main->AlbumSetViews()[3]->button);
    EXPECT_EQ(Pages(*main), (std::vector<bool>{false, false, true}));
    const auto cards = Cards(*main);
    ASSERT_EQ(cards.size(), 10u);
    for (QuarloAlbumCardView* card : cards) {
        const auto& model = *card->CardModel();
        EXPECT_EQ(card->JokerCard(), joker);
        // With a joker of 4, a missing card of rarity 4 can be swapped, a missing card of rarity 5
        // cannot, and an owned card cannot whatever its rarity.
        EXPECT_EQ(card->cardJokerSwapButton->Interactable(),
                  model.Counter() == 0 && model.Rarity() <= 4)
            << model.ID();
    }
    // The arrows keep the joker.
    Press(engine::Ref<engine::Button>(
        main->SetDisplay()->rightArrow->GetComponent<engine::Button>()));
    EXPECT_EQ(main->SetDisplay()->SetModel(), sets[4]);
    EXPECT_EQ(Cards(*main).front()->JokerCard(), joker);

    // The first close leaves the set but keeps the joker, so another set can still be picked for
    // it.
    CloseMain(*main);
    EXPECT_TRUE(main->JokerViewIsOn());
    EXPECT_EQ(Pages(*main), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(main->albumTitleText->GetText(), "Pick A Card");
    // The second close drops the joker: the header, its art and the tiles must all return to their
    // plain look, with no grey or mark left over.
    CloseMain(*main);
    EXPECT_FALSE(main->JokerViewIsOn());
    EXPECT_EQ(Pages(*main), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(main->albumTitleText->GetText(), "Sample Album");
    EXPECT_EQ(main->albumTitleImage->Sprite(), AlbumSpriteHolder::Instance().AlbumTitleSprite);
    EXPECT_FALSE(main->AlbumSetViews()[1]->setImage->GreyScale());
    EXPECT_FALSE(Shown(main->AlbumSetViews()[1]->insufficientRarityIndication));
    EXPECT_EQ(TopPopup(), "AlbumPopup");
    CloseMain(*main);
    EXPECT_TRUE(PumpUntil([&] { return TopPopup().empty(); }, 10s));

    EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(AlbumMainScreenTest, AJokerWithoutTitleArtLeavesTheHeaderImageEmpty) {
    AlbumMainScreenView* main = Open();
    ASSERT_NE(main, nullptr);
    // Called directly on the screen, without the jokers screen. The update runs over time, so the
    // returned operation is pumped to its end before any check.
    auto pick = main->UpdateJokerUseVIew(Joker(3));
    ASSERT_TRUE(PumpUntil([&] { return pick.Completed(); }, 10s));
    // The image is emptied rather than left on the album's title art, and the missing art logs
    // neither an error nor a warning.
    EXPECT_EQ(main->albumTitleImage->Sprite(), nullptr);
    EXPECT_EQ(main->albumTitleText->GetText(), "Pick A Card");
    EXPECT_EQ(Pages(*main), (std::vector<bool>{false, true, false}));
    // The joker also reaches the tiles, which need it to judge their own missing cards.
    EXPECT_EQ(main->AlbumSetViews()[0]->JokerCardModel()->MaxRarity, 3);
    EXPECT_EQ(ErrorLines(), 0u);
    EXPECT_EQ(WarnLines(), 0u);
}

TEST_F(AlbumMainScreenTest, AnOpeningRefreshesTheScreenBackToThePlainGrid) {
    AlbumMainScreenView* main = Open();
    ASSERT_NE(main, nullptr);
    const auto sets = Current()->GetSets();
    main->OpenSetClicked(sets[1]->ID(), nullptr);
    ASSERT_EQ(Pages(*main), (std::vector<bool>{true, false, true}));

    // The pack draws card 19, missing from set 2 until now.
    album.SetAnswer(FakeAlbumServer::OPEN_PACK,
                    {{"nDs", 14},
                     {"cCs", 31},
                     {"aSe", "I"},
                     {"ssLt", json::array({{{"sId", 102}, {"sts", "I"}}})},
                     {"ddLt", json::array({{{"oId", 2}, {"cId", 19}, {"sId", 102}, {"new", 1}}})}});
    ASSERT_NE(Await(QuarloCollectiblesController::Instance().SendOpenPackCommand(
                  FakeAlbumServer::SAMPLE_ALBUM_ID, 501)),
              nullptr);
    // No button was pressed since the set display was open, so the return to the grid comes from
    // the opening itself.
    EXPECT_EQ(Pages(*main), (std::vector<bool>{true, true, false}));
    const AlbumSetView* tile = main->AlbumSetViews()[1].Get();
    // Eight cards owned before, plus the drawn one. The new mark belongs to this tile alone, which
    // the check on its neighbour confirms.
    EXPECT_EQ(tile->progressBarText->GetText(), "9/10");
    EXPECT_TRUE(Shown(tile->newIcon));
    EXPECT_FALSE(Shown(main->AlbumSetViews()[2]->newIcon));

    // The new card shows its mark in the set display.
    Press(main->AlbumSetViews()[1]->button);
    const auto cards = Cards(*main);
    ASSERT_EQ(cards.size(), 10u);
    for (QuarloAlbumCardView* card : cards)
        EXPECT_EQ(Shown(card->isCardNewLabel), card->CardModel()->ID() == 19)
            << card->CardModel()->ID();
    // Nine of the ten cards are now owned: the ninth view has lost its grey, while the tenth is
    // still missing.
    EXPECT_FALSE(cards[8]->cardImage->GreyScale());
    EXPECT_TRUE(cards[9]->cardImage->GreyScale());

    // Closed, the screen hears no more refreshes.
    CloseMain(*main);
    CloseMain(*main);
    ASSERT_TRUE(PumpUntil([&] { return TopPopup().empty(); }, 10s));
    Settle(5);
    // Invoking the event after the close must reach no listener. A handler still registered would
    // run on a screen that is gone, and the zero count shows that the screen removed its own.
    QuarloCollectiblesController::Instance().UpdateAlbumMainScreenView.Invoke();
    EXPECT_EQ(QuarloCollectiblesController::Instance().UpdateAlbumMainScreenView.Count(), 0u);
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(AlbumMainScreenTest, TheNavigationButtonsShowTheirScreensOverTheMainScreen) {
    AlbumMainScreenView* main = Open();
    ASSERT_NE(main, nullptr);
    // Holds pointers to the screen's own button fields, paired with the screen each one should
    // open.
    const std::vector<std::pair<engine::Ref<engine::Button>*, AlbumScreens>> buttons = {
        {&main->infoButton, AlbumScreens::Info},
        {&main->jokerButton, AlbumScreens::Jokers},
        {&main->giftsButton, AlbumScreens::Gifts},
        {&main->packsButton, AlbumScreens::Packs},
        {&main->archiveButton, AlbumScreens::Archive}};
    for (const auto& [button, type] : buttons) {
        AlbumScreenView* screen = popup->Screen(type);
        ASSERT_NE(screen, nullptr);
        Press(*button);
        EXPECT_TRUE(screen->GameObject().ActiveSelf()) << static_cast<int>(type);
        // The main screen stays active beneath the opened one, so closing that one needs no
        // reopening and the next button can be pressed straight away.
        EXPECT_TRUE(main->GameObject().ActiveSelf());
        Press(screen->closeButton);
        EXPECT_FALSE(screen->GameObject().ActiveSelf());
    }
    // After all five round trips the album popup is still on top: closing an inner screen never
    // closed the popup itself.
    EXPECT_EQ(TopPopup(), "AlbumPopup");
}

}  // namespace
