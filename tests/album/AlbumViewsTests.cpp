// The album popup's screens and completed screens, the gift items and the
// lobby's album button, from the shipped templates with the real popups
// manager, against the fake album server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "album/AlbumControllerFixture.h"
#include "album/model/QuarloAlbumModel.h"
#include "album/views/AlbumButtonView.h"
#include "album/views/AlbumCompletedScreenView.h"
#include "album/views/AlbumGiftItemView.h"
#include "album/views/AlbumInfoScreenView.h"
#include "album/views/AlbumScreenView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "platform/common/DateUtils.h"

namespace {

using json = engine::Json;

// The sample's album data with the sets numbered in `completed` complete.
json DataWithCompletedSets(std::vector<int> completed) {
    // Each set's "sTe" is overwritten, so the states in the sample itself never reach a test. The
    // numbers are matched against "oId", not the "sId" that claims send: {1, 3} gives "C" to sets
    // 1 and 3 and "I" to the rest, and an empty list leaves no set complete.
    json data = FakeAlbumServer::SampleAlbumData();
    for (json& set : data["cSDa"]) {
        const int number = set["oId"].get<int>();
        set["sTe"] =
            std::find(completed.begin(), completed.end(), number) != completed.end() ? "C" : "I";
    }
    return data;
}

// Adds to the controller fixture the step that opens the album and two lookups that give false or
// null instead of failing when a screen or popup isn't there. The tests therefore assert on the
// pointers themselves before they use them.
class AlbumViewsTest : public AlbumControllerFixture {
protected:
    // The album opened over the server's data; its view.
    AlbumMainView* Open(const json& data) {
        // The answer has to be in place before ShowAlbum runs, because that call is what makes the
        // controller ask the server for the data.
        album.SetAnswer(FakeAlbumServer::GET_DATA, data);
        QuarloCollectiblesController& controller = Controller();
        Await(controller.ShowAlbum(QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers));
        Settle();
        return Album();
    }
    // A null screen counts as not active, so EXPECT_FALSE(Active(...)) alone would also pass for a
    // screen that doesn't exist.
    static bool Active(const AlbumScreenView* screen) {
        return screen != nullptr && screen->GameObject().ActiveSelf();
    }
    AlbumCompletedScreenView* TopCompleted() const {
        // front() must not be called on an empty queue, so the count is checked first. Null
        // therefore means either that no popup is shown or that the front one isn't a completed
        // screen.
        if (!popups->ShownPopups())
            return nullptr;
        return popups->Queue().front()->GetComponent<AlbumCompletedScreenView>();
    }
};

TEST_F(AlbumViewsTest, EachScreenShowsOverMainAndClosingItComesBackToMain) {
    AlbumMainView* view = Open(DataWithCompletedSets({}));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TopPopup(), "AlbumPopup") << "nothing completed, nothing over the album";
    AlbumScreenView* main = view->Screen(AlbumScreens::Main);
    ASSERT_TRUE(Active(main));
    for (AlbumScreens type : {AlbumScreens::Info, AlbumScreens::Jokers, AlbumScreens::Gifts,
                              AlbumScreens::Packs, AlbumScreens::Archive}) {
        AlbumScreenView* screen = view->Screen(type);
        // Checked before Active is used, since a missing screen would otherwise pass the next line
        // as merely hidden.
        ASSERT_NE(screen, nullptr) << static_cast<int>(type);
        EXPECT_FALSE(Active(screen));
        view->MainScreenViewButtonClicked(type);
        EXPECT_TRUE(Active(screen));
        // Main stays active underneath the opened screen. Closing that screen uncovers Main and
        // doesn't have to show it again.
        EXPECT_TRUE(Active(main));
        ASSERT_TRUE(screen->closeButton);
        screen->closeButton->Click();
        EXPECT_FALSE(Active(screen));
        EXPECT_TRUE(Active(main));
    }
    // Hiding Main itself navigates nowhere.
    main->HideScreen();
    EXPECT_FALSE(Active(main));
    for (AlbumScreens type : {AlbumScreens::Info, AlbumScreens::Gifts, AlbumScreens::Archive})
        EXPECT_FALSE(Active(view->Screen(type)));
    EXPECT_EQ(ErrorLines(), 0u);
    // The first letter is left off so that the text matches both "Album screen" and "album
    // screen".
    EXPECT_TRUE(LinesWith("lbum screen").empty());
}

TEST_F(AlbumViewsTest, TheInfoPagesTurnByTheArrowsAndReopenAtThePageLastShown) {
    AlbumMainView* view = Open(DataWithCompletedSets({}));
    ASSERT_NE(view, nullptr);
    auto* info = dynamic_cast<AlbumInfoScreenView*>(view->Screen(AlbumScreens::Info));
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->infoScreens.size(), 3u);
    // Five flags in a fixed order: the three pages, then the previous arrow, then the next arrow.
    // {true, false, false, false, true} is the first page with only the next arrow showing.
    const auto shown = [&] {
        std::vector<bool> pages;
        for (const auto& page : info->infoScreens)
            pages.push_back(page->ActiveSelf());
        pages.push_back(info->prevButton->ActiveSelf());
        pages.push_back(info->nextButton->ActiveSelf());
        return pages;
    };
    view->ShowScreen(AlbumScreens::Info);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, true}));
    info->nextButton->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true, true}));
    // Closing keeps the page index. The second page, reached by one click on the arrow, must be
    // the one that comes up again, with both arrows.
    info->CloseButtonPressed();
    view->ShowScreen(AlbumScreens::Info);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true, true}));
    // True turns forward. The index is 1 here, so the first call reaches 2, the last of three
    // pages, and the second has nowhere to go.
    info->Button_ArrowClicked(true);
    info->Button_ArrowClicked(true);  // past the last page: stays
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true, false}));
    EXPECT_EQ(info->CurrScreenIndex(), 2);

    // A single page shows neither arrow.
    info->CloseButtonPressed();
    // The index is still 2 from above, which is outside a list of one page. The two backward turns
    // that follow are what it takes to get from 2 to 0 before the screen is shown again. The shown
    // lambda would now return three flags, so the arrows are read directly.
    info->infoScreens.resize(1);
    info->Button_ArrowClicked(false);
    info->Button_ArrowClicked(false);
    view->ShowScreen(AlbumScreens::Info);
    EXPECT_FALSE(info->prevButton->ActiveSelf());
    EXPECT_FALSE(info->nextButton->ActiveSelf());
}

TEST_F(AlbumViewsTest, CompletedEntriesShowOneAtATimeWithTheirArtTextsAndPrize) {
    // Sets 1 and 3 are not neighbours on purpose of the icon check: the second entry shown must
    // use icon index 2, its set number less one, and not index 1, its place in the queue.
    AlbumMainView* view = Open(DataWithCompletedSets({1, 3}));
    ASSERT_NE(view, nullptr);
    const AlbumSpriteHolder& sprites = AlbumSpriteHolder::Instance();
    ASSERT_EQ(sprites.SetIconSpriteList.size(), 6u);
    // The first set's screen is up; the third waits.
    AlbumCompletedScreenView* first = TopCompleted();
    ASSERT_NE(first, nullptr);
    // Two sets are complete and one of them is already on screen, so one entry is left waiting.
    EXPECT_EQ(view->QueuedCompletedEntries(), 1u);
    EXPECT_EQ(first->title->GetText(), "Set Complete");
    EXPECT_EQ(first->itemIcon->Sprite(), sprites.SetIconSpriteList[0]);
    first->CloseButtonPressed();
    first->CloseButtonPressed();  // a second press shows nothing more
    Settle();
    AlbumCompletedScreenView* third = TopCompleted();
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, first);
    // The third set's entry left the queue when its screen came up, so nothing is waiting behind
    // it.
    EXPECT_EQ(view->QueuedCompletedEntries(), 0u);
    EXPECT_EQ(third->title->GetText(), "Set Complete");
    EXPECT_EQ(third->prizeTitleText->GetText(), "Set Prize");
    EXPECT_EQ(third->prizeValueText->GetText(), "<sprite=0> 3,000");
    EXPECT_EQ(third->itemIcon->Sprite(), sprites.SetIconSpriteList[2]);

    // The album: its title art, its texts; thousands separated.
    third->Init(0, FakeAlbumServer::SAMPLE_ALBUM_ID, false, 25000);
    // The same open screen has been initialised again, so the title, prize texts and icon left
    // from set 3 must all have been replaced.
    EXPECT_EQ(third->title->GetText(), "Album Complete");
    EXPECT_EQ(third->prizeTitleText->GetText(), "Album Prize");
    EXPECT_EQ(third->prizeValueText->GetText(), "<sprite=0> 25,000");
    EXPECT_EQ(third->itemIcon->Sprite(), sprites.AlbumTitleSprite);
    third->CloseButtonPressed();
    Settle();
    EXPECT_EQ(TopPopup(), "AlbumPopup");
    // With the queue empty a check shows nothing.
    view->CheckForCompletedPopups();
    Settle();
    EXPECT_EQ(TopPopup(), "AlbumPopup");
}

TEST_F(AlbumViewsTest, CollectClaimsOnceClosesTheScreenAndBringsUpTheNextEntry) {
    AlbumMainView* view = Open(DataWithCompletedSets({1, 2}));
    ASSERT_NE(view, nullptr);
    // True once the popup queue and the album view agree on which completed screen is up. The null
    // check is needed because two null pointers would also compare equal.
    const auto shownAndReady = [&] {
        return TopCompleted() != nullptr && view->CompletedScreenView() == TopCompleted();
    };
    ASSERT_TRUE(PumpUntil(shownAndReady, std::chrono::seconds(10)));
    AlbumCompletedScreenView* first = TopCompleted();
    // Kept so that the refused claim can be shown to leave the balance as it was.
    const int64_t coins = QO::M().User()->GetCoins();

    // A refused claim leaves the screen open with its button off, also once
    // the click protection is over: a second tap claims nothing more.
    album.Refuse(FakeAlbumServer::CLAIM_SET);
    first->collectButton->Click();
    // The button goes off within the click itself, before any answer from the server has been
    // waited for.
    EXPECT_FALSE(first->collectButton->Interactable());
    ASSERT_TRUE(
        PumpUntil([&] { return Sent(FakeAlbumServer::CLAIM_SET) == 1; }, std::chrono::seconds(10)));
    StepFor(engine::Seconds(2));
    Settle();
    ASSERT_EQ(TopCompleted(), first);
    EXPECT_FALSE(first->collectButton->Interactable());
    first->collectButton->Click();
    // Gives a wrongly sent second claim the chance to go out before the requests are counted.
    Settle();
    EXPECT_EQ(Sent(FakeAlbumServer::CLAIM_SET), 1u);
    EXPECT_EQ(QO::M().User()->GetCoins(), coins);

    // Closing it brings up the second set; its claim closes it and sets the
    // coins.
    first->CloseButtonPressed();
    // The comparison with first is needed because the wait could otherwise end at once on the
    // screen that is just being closed.
    ASSERT_TRUE(PumpUntil([&] { return shownAndReady() && TopCompleted() != first; },
                          std::chrono::seconds(10)));
    AlbumCompletedScreenView* second = TopCompleted();
    EXPECT_EQ(second->itemIcon->Sprite(), AlbumSpriteHolder::Instance().SetIconSpriteList[1]);
    // "cBe" is the new balance, not an amount to add: the user must end up with exactly 4321
    // coins, whatever was there before.
    album.SetAnswer(FakeAlbumServer::CLAIM_SET, {{"cBe", 4321}});
    second->collectButton->Click();
    ASSERT_TRUE(PumpUntil([&] { return TopPopup() == "AlbumPopup"; }, std::chrono::seconds(10)));
    // The count includes the refused claim, so the request for the second set is the one at index
    // 1. Asserting the size first keeps that index in range.
    ASSERT_EQ(Sent(FakeAlbumServer::CLAIM_SET), 2u);
    EXPECT_EQ(album.Received(FakeAlbumServer::CLAIM_SET)[1].value("sId", 0), 102);
    EXPECT_EQ(QO::M().User()->GetCoins(), 4321);
    // The claim must also move the set in the controller's own album from complete to awarded,
    // beyond closing the screen.
    EXPECT_EQ(QuarloCollectiblesController::Instance().GetCurrentAlbum()->GetSets()[1]->State(),
              AlbumItemState::Awarded);
}

TEST_F(AlbumViewsTest, GiftsAreLockedByStarsOrCoolDownWithTheAlbumsTint) {
    engine::GameObject* popup = engine::Instantiate("AlbumPopup", nullptr);
    ASSERT_NE(popup, nullptr);
    // Inactive children are included because the popup's gifts screen is hidden until it is
    // opened, and this test never opens it.
    const auto gifts =
        popup->GetComponentsInChildren<AlbumGiftItemView>(engine::IncludeInactive::Yes);
    ASSERT_FALSE(gifts.empty());
    AlbumGiftItemView& gift = *gifts.front();
    struct Case {
        int32_t albumId;
        int32_t stars;
        int64_t cooldownFromNow;
        bool locked;
        float tint;
    };
    // Read once, so that the cool-down offsets of all the cases count from the same moment.
    const int64_t now = DateUtils::UnixTimestamp();
    // The threshold is 50 stars. 40 is too few, while exactly 50 is enough once the cool-down
    // ended 10 seconds ago. 50 stars with an hour still to run is locked again. Album 12 repeats
    // the first case to show that its locked tint is 0.5 instead of 0.4.
    for (const Case& c : std::vector<Case>{{1, 40, -10, true, 0.4f},
                                           {1, 50, -10, false, 1.0f},
                                           {1, 50, 3600, true, 0.4f},
                                           {12, 40, -10, true, 0.5f}}) {
        QuarloAlbumModel::ListFields fields;
        fields.Id = c.albumId;
        auto model = std::make_shared<QuarloAlbumModel>(fields);
        model->SetDisposedStars(c.stars);
        model->SetStarsThreshold(50);
        model->SetCooldownEndDate(now + c.cooldownFromNow);
        model->SetGiftLevel(3);
        // One gift view is used for all the cases, so Init must also undo the state before it: the
        // second case has to lift the lock and the dark tint set by the first.
        gift.Init(model, 3);
        const std::string what = std::to_string(c.albumId) + "/" + std::to_string(c.stars);
        for (const auto* image : {&gift.topImage, &gift.bottomImage, &gift.podiumImage}) {
            // The tint darkens the colour only; alpha stays at 1, so a locked gift is never
            // see-through.
            EXPECT_FLOAT_EQ((*image)->Color().r, c.tint) << what;
            EXPECT_FLOAT_EQ((*image)->Color().a, 1.0f) << what;
        }
        EXPECT_EQ(gift.btn->Interactable(), !c.locked) << what;
        EXPECT_EQ(gift.lockImg->ActiveSelf(), c.locked) << what;
        // The last part of both art keys follows the album: "3" for album 1 and "2" for album 12,
        // locked or not.
        const std::string n = c.albumId == 1 ? "3" : "2";
        EXPECT_EQ(gift.CoverArtKey(), "gift_cover_3_" + n) << what;
        EXPECT_EQ(gift.GiftArtKey(), "gift_3_" + n) << what;
    }
    engine::Destroy(popup);
}

TEST_F(AlbumViewsTest, TheLobbyButtonPlaysComingSoonUntilTheListHoldsAnAlbum) {
    // Before the list arrives: the label's animation, no album.
    engine::GameObject* tab = engine::Instantiate("Lobby/Tabs/AlbumsContent", nullptr);
    ASSERT_NE(tab, nullptr);
    AlbumButtonView* button = tab->GetComponentInChildren<AlbumButtonView>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->_comingSoonLabel);
    EXPECT_FALSE(button->_comingSoonLabel->ActiveSelf());
    auto* label = button->_comingSoonLabel->GetComponent<engine::Animator>();
    ASSERT_NE(label, nullptr);
    button->button->Click();
    EXPECT_TRUE(label->GetTriggerSet(AlbumButtonView::COMING_SOON_TRIGGER));

    // The list holds an album: a tap opens it.
    ASSERT_TRUE(PumpUntil([&] { return button->AlbumAvailable(); }, std::chrono::seconds(10)));
    EXPECT_FALSE(button->_comingSoonLabel->ActiveSelf());
    StepFor(engine::Seconds(2));  // past the first tap's click protection
    button->button->Click();
    ASSERT_TRUE(PumpUntil([&] { return Album() != nullptr; }, std::chrono::seconds(10)));
    // One request in all, so the earlier tap, made before the list arrived, asked for no album
    // data.
    EXPECT_EQ(Sent(FakeAlbumServer::GET_DATA), 1u);
    // The open album has to go, or the later wait for Album() would succeed without the rebuilt
    // button having done anything.
    popups->RemoveAllPopups();
    Settle();

    // A button made after the list arrived (the lobby rebuilt after a match)
    // knows at once.
    engine::Destroy(tab);
    Settle(2);
    engine::GameObject* rebuilt = engine::Instantiate("Lobby/Tabs/AlbumsContent", nullptr);
    AlbumButtonView* again = rebuilt->GetComponentInChildren<AlbumButtonView>();
    ASSERT_NE(again, nullptr);
    // Nothing is pumped between making the button and this check, so it can't be waiting for a
    // fresh answer.
    EXPECT_TRUE(again->AlbumAvailable());
    again->button->Click();
    ASSERT_TRUE(PumpUntil([&] { return Album() != nullptr; }, std::chrono::seconds(10)))
        << Sent(FakeAlbumServer::GET_DATA) << " " << TopPopup() << " " << popups->ShownPopups();
    // Each opening fetches the album data again, while the list is still the one fetched for the
    // first button.
    EXPECT_EQ(Sent(FakeAlbumServer::GET_DATA), 2u);
    EXPECT_EQ(Sent(FakeAlbumServer::GET_LIST), 1u);
    engine::Destroy(rebuilt);
}

TEST_F(AlbumViewsTest, AnEmptyOrFailedListShowsTheComingSoonLabel) {
    for (bool refuse : {false, true}) {
        if (refuse)
            album.Refuse(FakeAlbumServer::GET_LIST);
        else
            album.SetAnswer(FakeAlbumServer::GET_LIST, {{"aALt", json::array()}});
        engine::GameObject* tab = engine::Instantiate("Lobby/Tabs/AlbumsContent", nullptr);
        AlbumButtonView* button = tab->GetComponentInChildren<AlbumButtonView>();
        ASSERT_NE(button, nullptr);
        if (refuse)  // a new login fetches again for the same, still empty, model
            ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
        // The label comes up without a tap, as soon as the outcome of the list is known.
        ASSERT_TRUE(PumpUntil([&] { return button->_comingSoonLabel->ActiveSelf(); },
                              std::chrono::seconds(10)))
            << refuse;
        EXPECT_FALSE(button->AlbumAvailable());
        button->button->Click();
        Settle();
        EXPECT_EQ(Album(), nullptr);
        // The count runs over both passes, so neither the empty list nor the refused one may let a
        // tap ask for album data.
        EXPECT_EQ(Sent(FakeAlbumServer::GET_DATA), 0u);
        engine::Destroy(tab);
        Settle(2);
    }
}

}  // namespace
