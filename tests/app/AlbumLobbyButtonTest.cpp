// The album in the whole app against the fake album server: the Lobby's
// "Albums" tab shows the album button; a tap opens "AlbumPopup" over the
// sample album with its completed set's "CompletedScreen" on top; collecting
// claims the prize and sets the top bar's coins. Under it the album's main
// screen shows its header, prize box and the six set tiles; a tile opens its
// set display with its ten cards, the arrows move between the sets, "X" goes
// back to the grid and then closes the album; the info and gifts screens open
// from the main screen and close back to it. Taps go through the pointer;
// offscreen snapshots go to build/album-completed-screen.png,
// build/album-main.png and build/album-set-display.png for a look. The
// second test takes the jokers and packs road: a joker tile puts the album
// into joker-pick mode, a missing card's swap opens "JokerSwapOverlay" whose
// Accept sends "useJoker", and a pack slot sends "openPack" and deals the
// drawn cards (build/album-jokers.png, build/album-joker-swap.png,
// build/album-pack-opening.png).
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "album/controller/QuarloCollectiblesController.h"
#include "album/views/AlbumButtonView.h"
#include "album/views/AlbumCompletedScreenView.h"
#include "album/views/AlbumInfoScreenView.h"
#include "album/views/AlbumJokerSwapView.h"
#include "album/views/AlbumJokersScreenView.h"
#include "album/views/AlbumMainScreenView.h"
#include "album/views/AlbumMainView.h"
#include "album/views/AlbumPacksScreenView.h"
#include "album/views/AlbumScreenView.h"
#include "album/views/AlbumSetDisplayView.h"
#include "album/views/AlbumSetView.h"
#include "album/views/CardRarityStarView.h"
#include "album/views/QuarloAlbumCardView.h"
#include "album/views/QuarloAlbumJokerView.h"
#include "album/views/QuarloAlbumPackView.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/tabs/TabsButtonView.h"
#include "lobby/tabs/TabsPanelView.h"
#include "support/UiTestHelpers.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using namespace std::chrono_literals;

class AlbumLobbyButtonTest : public AppStartupFixture {
protected:
    static engine::GameObject* Child(engine::GameObject& root, const std::string& path) {
        engine::Transform* found = root.Transform().FindByPath(path);
        return found != nullptr ? &found->GameObject() : nullptr;
    }
    static std::string TopPopup() {
        QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
        return popups != nullptr && popups->ShownPopups() ? popups->GetTopPopupName() : "";
    }
    void Snapshot(engine::SdlRenderer* renderer, const char* name) {
        if (renderer == nullptr)
            return;
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name));
    }
    // The album opened from the Lobby's "Albums" tab, its completed set's
    // prize collected; its popup view.
    AlbumMainView* OpenAlbumFromLobby() {
        TabsPanelView* panel = TabsPanelView::Instance();
        if (panel == nullptr || panel->TabButtons().size() < 2u)
            return nullptr;
        StepFor(engine::Seconds(1));
        finger.Click(panel->TabButtons()[1]->GameObject());
        StepFor(engine::Seconds(1));
        const auto buttons = engine::FindObjectsOfType<AlbumButtonView>();
        if (buttons.size() != 1u ||
            !PumpForGameTime([&] { return buttons.front()->AlbumAvailable(); }, 40s))
            return nullptr;
        finger.Click(buttons.front()->GameObject());
        if (!PumpForGameTime([] { return TopPopup() == AlbumMainView::COMPLETED_SCREEN_KEY; }, 40s))
            return nullptr;
        const auto albums = engine::FindObjectsOfType<AlbumMainView>();
        if (albums.size() != 1u || albums.front()->CompletedScreenView() == nullptr)
            return nullptr;
        StepFor(engine::Seconds(1));
        finger.Click(albums.front()->CompletedScreenView()->collectButton->GameObject());
        if (!PumpForGameTime([] { return TopPopup() == "AlbumPopup"; }, 40s))
            return nullptr;
        return albums.front();
    }
};

TEST_F(AlbumLobbyButtonTest, TheAlbumsTabsButtonOpensTheAlbumAndItsScreensCloseBackToIt) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    Boot();
    ASSERT_TRUE(ReachLobby());
    TabsPanelView* panel = TabsPanelView::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->TabButtons().size(), 2u);
    StepFor(engine::Seconds(1));
    ASSERT_EQ(TopPopup(), "");
    finger.Click(panel->TabButtons()[1]->GameObject());
    StepFor(engine::Seconds(1));
    ASSERT_EQ(panel->CurrentTabIndex(), 1);
    const auto buttons = engine::FindObjectsOfType<AlbumButtonView>();
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(PumpForGameTime([&] { return buttons.front()->AlbumAvailable(); }, 40s));
    // The list was asked for the signed-in user, once.
    const auto lists = album.Received(FakeAlbumServer::GET_LIST);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(lists[0].contains("uId"));

    finger.Click(buttons.front()->GameObject());
    ASSERT_TRUE(
        PumpForGameTime([] { return TopPopup() == AlbumMainView::COMPLETED_SCREEN_KEY; }, 40s));
    ASSERT_EQ(album.Received(FakeAlbumServer::GET_DATA).size(), 1u);
    EXPECT_EQ(album.Received(FakeAlbumServer::GET_DATA)[0].value("aId", 0),
              FakeAlbumServer::SAMPLE_ALBUM_ID);
    const auto albums = engine::FindObjectsOfType<AlbumMainView>();
    ASSERT_EQ(albums.size(), 1u);
    AlbumMainView& albumView = *albums.front();
    AlbumCompletedScreenView* completed = albumView.CompletedScreenView();
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->title->GetText(), AlbumCompletedScreenView::SET_TITLE_TEXT);
    EXPECT_EQ(completed->prizeValueText->GetText(), "<sprite=0> 1,000");
    Snapshot(renderer, "album-completed-screen.png");

    // Collect: the claim goes, the coins follow "cBe", the screen closes.
    finger.Click(completed->collectButton->GameObject());
    ASSERT_TRUE(PumpForGameTime([] { return TopPopup() == "AlbumPopup"; }, 40s));
    ASSERT_EQ(album.Received(FakeAlbumServer::CLAIM_SET).size(), 1u);
    EXPECT_EQ(album.Received(FakeAlbumServer::CLAIM_SET)[0].value("sId", 0), 101);
    StepFor(engine::Seconds(1));
    // The set's 1,000 coins on the balance the game server keeps.
    EXPECT_EQ(TopBar("Coins"), "11,000");

    // The main screen: header, prize box and the grid of the six sets.
    auto* main = dynamic_cast<AlbumMainScreenView*>(albumView.Screen(AlbumScreens::Main));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->albumTitleText->GetText(), "Sample Album");
    EXPECT_TRUE(main->topPanelHolder->ActiveSelf());
    EXPECT_EQ(main->prizesBoxTitle->GetText(), "Total Prizes");
    ASSERT_EQ(main->AlbumSetViews().size(), 6u);
    EXPECT_TRUE(main->AlbumSetViews()[0]->completedIcon->ActiveSelf());
    EXPECT_EQ(main->AlbumSetViews()[2]->progressBarText->GetText(), "6/10");
    Snapshot(renderer, "album-main.png");

    // A tile: its set display with its ten cards, stars loaded.
    AlbumSpecificSetDisplayView* display = main->SetDisplay();
    ASSERT_NE(display, nullptr);
    const auto sets = QuarloCollectiblesController::Instance().GetCurrentAlbum()->GetSets();
    finger.Click(main->AlbumSetViews()[1]->GameObject());
    StepFor(engine::Seconds(0.5));
    ASSERT_TRUE(display->GameObject().ActiveSelf());
    EXPECT_FALSE(main->mainScreen->ActiveSelf());
    EXPECT_EQ(display->SetModel(), sets[1]);
    EXPECT_EQ(display->setTitleText->GetText(), "Set 2");
    EXPECT_EQ(main->prizesBoxTitle->GetText(), "Set's Prize");
    const auto cards = display->cardsHolder->GetComponentsInChildren<QuarloAlbumCardView>();
    ASSERT_EQ(cards.size(), 10u);
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return cards.back()
                       ->cardRarityHolder->GetComponentsInChildren<CardRarityStarView>()
                       .size() == 1;
        },
        40s));
    EXPECT_TRUE(cards.back()->cardImage->GreyScale()) << "card 20 is missing";
    EXPECT_FALSE(cards.front()->cardImage->GreyScale());
    Snapshot(renderer, "album-set-display.png");

    // The arrows: on to set 3, back to set 2; back again to set 1, which has
    // no left arrow.
    const auto arrow = [&](bool right) {
        StepFor(engine::Seconds(2));  // past the last tap's click protection
        finger.Click(right ? *display->rightArrow : *display->leftArrow);
        StepFor(engine::Seconds(0.5));
    };
    arrow(true);
    EXPECT_EQ(display->SetModel(), sets[2]);
    EXPECT_EQ(display->setTitleText->GetText(), "Set 3");
    arrow(false);
    arrow(false);
    EXPECT_EQ(display->SetModel(), sets[0]);
    EXPECT_FALSE(display->leftArrow->ActiveSelf());
    EXPECT_TRUE(display->rightArrow->ActiveSelf());

    // "X" goes back to the grid.
    ASSERT_TRUE(main->closeButton);
    finger.Click(main->closeButton->GameObject());
    StepFor(engine::Seconds(0.5));
    EXPECT_FALSE(display->GameObject().ActiveSelf());
    EXPECT_TRUE(main->mainScreen->ActiveSelf());
    EXPECT_EQ(main->prizesBoxTitle->GetText(), "Total Prizes");
    EXPECT_EQ(TopPopup(), "AlbumPopup");

    // Info and gifts over the album, each closing back to Main.
    for (const auto& [button, screenType] : {std::pair{"InfoButton", AlbumScreens::Info},
                                             std::pair{"GiftsButton", AlbumScreens::Gifts}}) {
        engine::GameObject* open =
            Child(main->GameObject(), std::string("TopPanel/Buttons/") + button);
        ASSERT_NE(open, nullptr) << button;
        StepFor(engine::Seconds(2));
        finger.Click(*open);
        StepFor(engine::Seconds(0.5));
        AlbumScreenView* screen = albumView.Screen(screenType);
        ASSERT_NE(screen, nullptr) << button;
        EXPECT_TRUE(screen->GameObject().ActiveSelf()) << button;
        EXPECT_TRUE(main->GameObject().ActiveSelf()) << button;
        finger.Click(screen->closeButton->GameObject());
        StepFor(engine::Seconds(0.5));
        EXPECT_FALSE(screen->GameObject().ActiveSelf()) << button;
        EXPECT_TRUE(main->GameObject().ActiveSelf()) << button;
    }

    // "X" on the grid closes the album.
    StepFor(engine::Seconds(2));
    finger.Click(main->closeButton->GameObject());
    ASSERT_TRUE(PumpForGameTime([] { return TopPopup().empty(); }, 40s));
    for (const auto& line : Logs().Lines())
        if (line.message.find("lbum") != std::string::npos)
            EXPECT_TRUE(line.type == engine::LogType::Log) << line.message;
}

TEST_F(AlbumLobbyButtonTest, AJokerBuysAMissingCardAndAPackIsOpenedAndDealt) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    Boot();
    ASSERT_TRUE(ReachLobby());
    AlbumMainView* albumView = OpenAlbumFromLobby();
    ASSERT_NE(albumView, nullptr);
    auto* main = dynamic_cast<AlbumMainScreenView*>(albumView->Screen(AlbumScreens::Main));
    auto* jokers = dynamic_cast<AlbumJokersScreenView*>(albumView->Screen(AlbumScreens::Jokers));
    auto* packs = dynamic_cast<AlbumPacksScreenView*>(albumView->Screen(AlbumScreens::Packs));
    ASSERT_TRUE(main != nullptr && jokers != nullptr && packs != nullptr);

    // The jokers screen: two of max rarity 5, the first expiring in 3 h; one
    // of 6 in a day and 2 h; none of 4.
    StepFor(engine::Seconds(2));
    finger.Click(*Child(main->GameObject(), "TopPanel/Buttons/JokersButton"));
    ASSERT_TRUE(PumpForGameTime([&] { return jokers->GameObject().ActiveSelf(); }, 40s));
    const auto tiles = jokers->jokersHolder->GetComponentsInChildren<QuarloAlbumJokerView>();
    ASSERT_EQ(tiles.size(), 3u);
    ASSERT_TRUE(PumpForGameTime([&] { return tiles[1]->jokerExpiredTimer->ActiveSelf(); }, 40s));
    EXPECT_FALSE(tiles[0]->jokerCounter->ActiveSelf());
    EXPECT_EQ(tiles[1]->jokerCounterText->GetText(), "2");
    EXPECT_EQ(tiles[2]->jokerCounterText->GetText(), "1");
    EXPECT_EQ(tiles[1]->jokerExpiredTimerText->GetText().substr(0, 3), "02:");
    EXPECT_EQ(tiles[2]->jokerExpiredTimerText->GetText().substr(0, 3), "01:");
    Snapshot(renderer, "album-jokers.png");

    // A tile: joker-pick mode; set 2's missing card 19 (rarity 5) can be
    // bought.
    finger.Click(tiles[1]->GameObject());
    StepFor(engine::Seconds(0.5));
    EXPECT_FALSE(jokers->GameObject().ActiveSelf());
    ASSERT_TRUE(main->JokerViewIsOn());
    finger.Click(main->AlbumSetViews()[1]->GameObject());
    StepFor(engine::Seconds(0.5));
    const auto cards =
        main->SetDisplay()->cardsHolder->GetComponentsInChildren<QuarloAlbumCardView>();
    ASSERT_EQ(cards.size(), 10u);
    ASSERT_TRUE(cards[8]->cardJokerSwapButton->Interactable());
    EXPECT_FALSE(cards[9]->cardJokerSwapButton->Interactable()) << "an ace is beyond the joker";
    finger.Click(cards[8]->cardJokerSwapButton->GameObject());
    ASSERT_TRUE(PumpForGameTime([] { return TopPopup() == "JokerSwapOverlay"; }, 40s));
    const auto overlays = engine::FindObjectsOfType<AlbumJokerSwapView>();
    ASSERT_EQ(overlays.size(), 1u);
    StepFor(engine::Seconds(1));
    EXPECT_EQ(overlays.front()->cardNameTitle->GetText(), "Card 19");
    Snapshot(renderer, "album-joker-swap.png");
    finger.Click(overlays.front()->acceptButton->GameObject());
    ASSERT_TRUE(PumpForGameTime([] { return TopPopup() == "AlbumPopup"; }, 40s)) << TopPopup();
    const auto uses = album.Received(FakeAlbumServer::USE_JOKER);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].value("cId", 0), 19);
    EXPECT_EQ(uses[0].value("sId", 0), 102);
    EXPECT_EQ(uses[0].value("jId", 0), 502);
    EXPECT_FALSE(main->JokerViewIsOn());

    // The packs screen: one of each max rarity now; the first slot's pack
    // opens and its two cards are dealt.
    StepFor(engine::Seconds(2));
    finger.Click(*Child(main->GameObject(), "TopPanel/Buttons/PacksButton"));
    ASSERT_TRUE(PumpForGameTime([&] { return packs->GameObject().ActiveSelf(); }, 40s));
    const auto slots = packs->packsHolder->GetComponentsInChildren<QuarloAlbumPackView>();
    ASSERT_EQ(slots.size(), 6u);
    for (const QuarloAlbumPackView* slot : slots)
        EXPECT_EQ(slot->packCounterText->GetText(), "1");
    StepFor(engine::Seconds(1));
    finger.Click(slots[0]->GameObject());
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return !packs->cardsContainer->GetComponentsInChildren<QuarloAlbumCardView>().empty();
        },
        40s));
    const auto opens = album.Received(FakeAlbumServer::OPEN_PACK);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].value("pId", 0), 505);
    Snapshot(renderer, "album-pack-opening.png");
    EXPECT_EQ(packs->cardsContainer->GetComponentsInChildren<QuarloAlbumCardView>().size(), 2u);
    ASSERT_TRUE(PumpForGameTime([&] { return !packs->OpenPackAnimationRunning(); }, 40s));
    EXPECT_FALSE(slots[0]->packCounter->ActiveSelf());
    finger.Click(packs->closeButton->GameObject());
    StepFor(engine::Seconds(0.5));
    EXPECT_FALSE(packs->GameObject().ActiveSelf());
    for (const auto& line : Logs().Lines())
        if (line.message.find("lbum") != std::string::npos ||
            line.message.find("oker") != std::string::npos ||
            line.message.find("ack") != std::string::npos)
            EXPECT_NE(line.type, engine::LogType::Warning) << line.message;
}

}  // namespace
