// The album controller against the fake album server: the list after each
// login, the album popup and its error popups, openings, joker uses and
// claims, as the server receives them and as the popups show them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "album/AlbumControllerFixture.h"
#include "album/model/QuarloAlbumCardModel.h"
#include "album/model/QuarloAlbumModel.h"
#include "album/model/QuarloAlbumSetModel.h"
#include "album/views/AlbumCompletedScreenView.h"
#include "album/views/AlbumScreenView.h"
#include "engine/core/Destroy.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

using json = engine::Json;
using Entry = AlbumCompletedEntry;

// A view that only records what the controller hands it.
class RecordingAlbumView : public engine::Component, public IAlbumMainView {
public:
    engine::Component& ViewComponent() override { return *this; }
    void InitData() override { ++inits; }
    // Entries are kept in the order of the calls, so comparing the vector also checks the order in
    // which sets and album are queued.
    void AddCompletedPopup(Entry entry) override { entries.push_back(entry); }
    // Finishes without suspending, so a claim that awaits the view is not held up by any animation
    // here.
    engine::Task<void> OnPrizeClaimed() override {
        ++claims;
        co_return;
    }
    std::vector<Entry> entries;
    int inits = 0;
    int claims = 0;
};

// Lets tests call the controller without the album popup: the data comes from the fake server, and
// the recorder stands where the view would be. Openings can be built by hand and passed straight
// to the controller, which gives combinations of states and cards that the sample's answers do not
// hold.
class AlbumControllerTest : public AlbumControllerFixture {
protected:
    // The controller with the sample album's data loaded and a recording view.
    QuarloCollectiblesController& Loaded() {
        // Controller() waits for the album list first; the data request below is for an album of
        // that list.
        QuarloCollectiblesController& controller = Controller();
        EXPECT_EQ(Await(controller.SendGetAlbumDataCommand(FakeAlbumServer::SAMPLE_ALBUM_ID,
                                                           QuarloPopupAddMode::AddToQueueEnd)),
                  ResponseStatus::Success);
        holder = engine::GameObject::Create("AlbumViewHolder");
        // The holder object owns the recorder, so this raw pointer is good only until the holder
        // is destroyed.
        recorder = &holder->AddComponent<RecordingAlbumView>();
        // Attached after the data has loaded, so the recorder holds nothing but what the test
        // itself sets off.
        controller.SetAlbumView(recorder);
        return controller;
    }
    // Searches the current album, which must exist. An unknown id gives null, which callers here
    // do not check.
    std::shared_ptr<QuarloAlbumSetModel> Set(int32_t id) {
        for (const auto& set :
             QuarloCollectiblesController::Instance().GetCurrentAlbum()->GetSets())
            if (set->ID() == id)
                return set;
        return nullptr;
    }
    // The set must exist, as it is dereferenced at once; a card missing from it gives null.
    std::shared_ptr<QuarloAlbumCardModel> Card(int32_t setId, int32_t cardId) {
        for (const auto& card : Set(setId)->GetSetsCards())
            if (card->ID() == cardId)
                return card;
        return nullptr;
    }
    // Builds the model of a pack opening without any request. The pairs in cards are set first,
    // card second, while the drawing data takes the card first: {102, 19} becomes card 19 of set
    // 102. Repeated pairs stay separate drawings, which is how a test draws two copies.
    static QuarloCollectiblesOpenPackModel Opening(
        std::vector<std::pair<int32_t, std::string>> states, std::string albumState,
        std::vector<std::pair<int32_t, int32_t>> cards, int32_t packId = 501) {
        QuarloCollectiblesOpenPackModel::SetStates setStates;
        for (auto& [id, letter] : states)
            setStates.push_back(std::make_shared<QuarloCollectiblesSetState>(id, letter));
        QuarloCollectiblesOpenPackModel::Drawings drawings;
        for (auto [setId, cardId] : cards)
            drawings.push_back(
                std::make_shared<QuarloCollectiblesDrawingData>(cardId, setId, 0, true));
        return QuarloCollectiblesOpenPackModel(
            drawings, setStates, FakeAlbumServer::SAMPLE_ALBUM_ID, packId, 0, 0, albumState);
    }

    engine::GameObject* holder = nullptr;
    RecordingAlbumView* recorder = nullptr;
};

TEST_F(AlbumControllerTest, TheListIsFetchedAfterLoginOncePerUserAndAgainForAnotherUser) {
    int loaded = 0;
    QuarloCollectiblesController& controller = QuarloCollectiblesController::Instance();
    // Subscribing after the controller is made is early enough: its request is already under way,
    // but the answer is handled only once the test pumps frames.
    auto sub = controller.OnAlbumsListLoaded.AddScoped([&] { ++loaded; });
    // Made after the login: the hook ran at once.
    ASSERT_TRUE(PumpUntil([&] { return loaded == 1; }, std::chrono::seconds(10)));
    ASSERT_EQ(Sent(FakeAlbumServer::GET_LIST), 1u);
    EXPECT_EQ(album.Received(FakeAlbumServer::GET_LIST)[0].value("uId", int64_t{0}), kUserId);
    ASSERT_NE(controller.GetCurrentAlbum(), nullptr);
    EXPECT_EQ(controller.GetCurrentAlbum()->Id(), FakeAlbumServer::SAMPLE_ALBUM_ID);

    // The same user again: nothing sent, nothing raised.
    ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    // Gives a request sent by mistake time to arrive; without these frames the unchanged counts
    // below would prove little.
    Settle();
    EXPECT_EQ(Sent(FakeAlbumServer::GET_LIST), 1u);
    EXPECT_EQ(loaded, 1);

    // Another user: the previous albums go, and the list is asked for anew.
    ASSERT_EQ(Await(controller.SendGetAlbumDataCommand(12, QuarloPopupAddMode::AddToQueueEnd)),
              ResponseStatus::Success);
    EXPECT_EQ(controller.LastOpenAlbumId(), 12);
    const int64_t other = kUserId + 7;
    // The server now answers logins with 5000000008, so the next login is another user's although
    // the call is the same.
    server.SetPlayer("uId", other);
    // Must be set before the login, because the login itself triggers the fetch of the list.
    album.SetAnswer(FakeAlbumServer::GET_LIST, {{"aALt", json::array()}});
    ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    ASSERT_TRUE(PumpUntil([&] { return loaded == 2; }, std::chrono::seconds(10)));
    ASSERT_EQ(Sent(FakeAlbumServer::GET_LIST), 2u);
    EXPECT_EQ(album.Received(FakeAlbumServer::GET_LIST)[1].value("uId", int64_t{0}), other);
    // The empty list leaves no current album, and the id 12 remembered from the first user is back
    // to 0.
    EXPECT_EQ(controller.GetCurrentAlbum(), nullptr);
    EXPECT_EQ(controller.LastOpenAlbumId(), 0);
}

TEST_F(AlbumControllerTest, AFailedListStillRaisesTheEventAndLeavesTheModelEmpty) {
    // Set before the controller is made, since making it sends the request.
    album.Refuse(FakeAlbumServer::GET_LIST);
    int loaded = 0;
    QuarloCollectiblesController& controller = QuarloCollectiblesController::Instance();
    auto sub = controller.OnAlbumsListLoaded.AddScoped([&] { ++loaded; });
    ASSERT_TRUE(PumpUntil([&] { return loaded == 1; }, std::chrono::seconds(10)));
    // Arrived means that the fetch has ended, not that there are albums: the flag is set while the
    // model holds none.
    EXPECT_TRUE(controller.AlbumsListArrived());
    EXPECT_EQ(controller.CollectiblesModel().GetNumOfAlbums(false), 0);
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(AlbumControllerTest, AListThatCannotBeParsedAppliesNothingAndRaisesNothing) {
    ExpectErrors({"Album answer of"});
    // The id is text where a number is expected, so the answer comes back as a success but fails
    // in the parser.
    album.SetAnswer(FakeAlbumServer::GET_LIST, {{"aALt", json::array({{{"aId", "twelve"}}})}});
    int loaded = 0;
    QuarloCollectiblesController& controller = QuarloCollectiblesController::Instance();
    auto sub = controller.OnAlbumsListLoaded.AddScoped([&] { ++loaded; });
    // The event is not expected here, so the test waits for the request to reach the server and
    // then lets frames run for the answer to be handled.
    ASSERT_TRUE(
        PumpUntil([&] { return Sent(FakeAlbumServer::GET_LIST) == 1; }, std::chrono::seconds(10)));
    Settle();
    EXPECT_EQ(loaded, 0);
    // Unlike a refused list, which counts as arrived, an unreadable one leaves the flag unset.
    EXPECT_FALSE(controller.AlbumsListArrived());
    EXPECT_EQ(controller.CollectiblesModel().GetNumOfAlbums(false), 0);
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(LinesWith("lobby data arrived").empty());
}

TEST_F(AlbumControllerTest, WithoutAnAlbumTheErrorPopupShowsAndItsOkClosesIt) {
    album.SetAnswer(FakeAlbumServer::GET_LIST, {{"aALt", json::array()}});
    // An empty list still counts as arrived, so this wait ends even though there is no album.
    QuarloCollectiblesController& controller = Controller();
    Await(controller.ShowAlbum(QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers));
    Settle();
    EXPECT_EQ(TopMessage(), QuarloCollectiblesController::NO_ALBUM_TEXT);
    // With no current album there is no id to ask for, so the error is shown without a data
    // request.
    EXPECT_EQ(Sent(FakeAlbumServer::GET_DATA), 0u);
    auto* message = popups->Queue().front()->GetComponent<MessagePopupView>();
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(message->button);
    message->button->Click();
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
}

TEST_F(AlbumControllerTest, EachOpeningFetchesTheDataAndShowsTheAlbumWithItsCompletedSet) {
    QuarloCollectiblesController& controller = Controller();
    for (int opening = 1; opening <= 2; ++opening) {
        // A second opening while the data request runs shows nothing more.
        auto first = controller.ShowAlbum(QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers);
        auto second = controller.ShowAlbum(QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers);
        // The second call is awaited first, while the first may still be waiting for its data: it
        // has to end by itself without sending a request of its own.
        Await(second);
        Await(first);
        Settle();
        EXPECT_EQ(Sent(FakeAlbumServer::GET_DATA), static_cast<size_t>(opening));
        AlbumMainView* view = Album();
        ASSERT_NE(view, nullptr) << opening;
        EXPECT_EQ(popups->Queue().size(), 2u) << "one album and its completed screen";
        // The sample's first set is complete: its screen is shown at once.
        EXPECT_EQ(TopPopup(), AlbumMainView::COMPLETED_SCREEN_KEY);
        ASSERT_NE(view->Screen(AlbumScreens::Main), nullptr);
        EXPECT_TRUE(view->Screen(AlbumScreens::Main)->GameObject().ActiveSelf());
        // Checked on both passes: the icon list has to be rebuilt at each opening, since appending
        // would double its size on the second.
        EXPECT_EQ(AlbumSpriteHolder::Instance().SetIconSpriteList.size(),
                  static_cast<size_t>(FakeAlbumServer::SAMPLE_SETS));
        // Empties the queue so that the next pass again counts just its own two popups.
        popups->RemoveAllPopups();
        Settle();
    }
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(AlbumControllerTest, AFailedDataFetchShowsTheAlbumErrorAndNoAlbum) {
    // The list is fetched before the refusal is set up, so the failure is that of the data request
    // for a known album.
    QuarloCollectiblesController& controller = Controller();
    album.Refuse(FakeAlbumServer::GET_DATA);
    Await(controller.ShowAlbum(QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers));
    Settle();
    EXPECT_EQ(TopMessage(), QuarloCollectiblesController::ALBUM_ERROR_TEXT);
    EXPECT_EQ(Album(), nullptr);
    // A failed fetch does not count as an opening, so the remembered album id stays at 0.
    EXPECT_EQ(controller.LastOpenAlbumId(), 0);
}

TEST_F(AlbumControllerTest, AnOpeningMovesStatesCountersAndPacksAndQueuesSetsBeforeTheAlbum) {
    QuarloCollectiblesController& controller = Loaded();
    const auto albumModel = controller.GetCurrentAlbum();
    // Set 102 lacks cards 19 and 20 (place 8 and 9); card 11 is owned.
    const auto notOwned = Card(102, 19);
    // The card must start at 0, or two drawn copies would not end at the counter of 2 checked
    // below.
    ASSERT_EQ(notOwned->Counter(), 0);
    const size_t packs = albumModel->GetPacks().size();
    int updates = 0;
    auto sub = controller.UpdateAlbumMainScreenView.AddScoped([&] { ++updates; });

    // 101 is Completed: "C" keeps it so (its prize stays claimable); 102 in
    // progress reports "A" and becomes Completed; 103 reports "c", which is
    // no completion; the album completes.
    controller.OnPackOpened(Opening({{101, "C"}, {102, "A"}, {103, "c"}, {999, "A"}}, "C",
                                    {{102, 19}, {102, 19}, {102, 11}, {102, 77}, {555, 1}}));
    EXPECT_EQ(Set(101)->State(), AlbumItemState::Completed);
    EXPECT_EQ(Set(102)->State(), AlbumItemState::Completed);
    EXPECT_EQ(Set(103)->State(), AlbumItemState::InProgress);
    EXPECT_EQ(albumModel->State(), AlbumItemState::Completed);
    // Two copies of a card not owned: 2, and the second copy clears IsNew.
    EXPECT_EQ(notOwned->Counter(), 2);
    EXPECT_FALSE(notOwned->IsNew());
    // Card 11 was owned once, so a single copy takes it from 1 to 2 and it is not new.
    EXPECT_EQ(Card(102, 11)->Counter(), 2);
    EXPECT_FALSE(Card(102, 11)->IsNew());
    EXPECT_EQ(LinesWith("which the album lacks").size(), 2u);
    // The opening carries the default pack id 501, and just that one pack leaves the album.
    EXPECT_EQ(albumModel->GetPacks().size(), packs - 1);
    // One refresh for the whole opening, however many cards and states it brings.
    EXPECT_EQ(updates, 1);
    // Each entry is place, id, whether it is a set, and prize: {1, 101, true, 1000} is the first
    // set. The album uses place 0 and comes last. Set 101 is listed although it was complete
    // before, as its prize is still unclaimed; 103 and 999 are not listed.
    const std::vector<Entry> expected = {{1, 101, true, 1000},
                                         {2, 102, true, 2000},
                                         {0, FakeAlbumServer::SAMPLE_ALBUM_ID, false, 50000}};
    EXPECT_EQ(recorder->entries, expected);

    // One copy of a card not owned sets IsNew; an unknown pack removes none.
    controller.OnPackOpened(Opening({}, "I", {{102, 20}}, 4242));
    EXPECT_EQ(Card(102, 20)->Counter(), 1);
    EXPECT_TRUE(Card(102, 20)->IsNew());
    EXPECT_EQ(albumModel->GetPacks().size(), packs - 1);
    // The album's state follows the letter of the latest opening, so "I" takes it back from
    // Completed.
    EXPECT_EQ(albumModel->State(), AlbumItemState::InProgress);
}

TEST_F(AlbumControllerTest, AJokerUseRemovesItsOnePackAndASecondRequestMeanwhileIsRefused) {
    QuarloCollectiblesController& controller = Loaded();
    const auto albumModel = controller.GetCurrentAlbum();
    const size_t packs = albumModel->GetPacks().size();
    const auto has = [&](int32_t packId) {
        for (const auto& pack : albumModel->GetPacks())
            if (pack->PackId == packId)
                return true;
        return false;
    };
    ASSERT_TRUE(has(502));
    // Both calls are made before either is awaited, so the second meets the first still in flight.
    auto first = controller.SendJokerSwapConfirmCommand(19, 102, 502);
    auto second = controller.SendJokerSwapConfirmCommand(20, 102, 502);
    // The refused call ends with null straight from the controller; the count of one sent command
    // below shows that it did not reach the server.
    EXPECT_EQ(Await(second), nullptr);
    ASSERT_NE(Await(first), nullptr);
    ASSERT_EQ(Sent(FakeAlbumServer::USE_JOKER), 1u);
    // Card 19 tells the first request from the second, which asked for card 20.
    EXPECT_EQ(album.Received(FakeAlbumServer::USE_JOKER)[0].value("cId", 0), 19);
    ASSERT_EQ(albumModel->GetPacks().size(), packs - 1);
    EXPECT_FALSE(has(502));
    // Once it ended, the next one goes.
    EXPECT_NE(Await(controller.SendJokerSwapConfirmCommand(20, 102, 501)), nullptr);
    EXPECT_EQ(Sent(FakeAlbumServer::USE_JOKER), 2u);
    EXPECT_EQ(albumModel->GetPacks().size(), packs - 2);
    EXPECT_FALSE(has(501));
}

TEST_F(AlbumControllerTest, ClaimsSetTheCoinsMarkAwardedAndAFailedOneChangesNothing) {
    QuarloCollectiblesController& controller = Loaded();
    QuarloPlatformUserModel* user = QO::M().User();
    ASSERT_NE(user, nullptr);
    // A known balance that no answer here carries, so any change to it can be traced to a claim.
    user->SetCoins(5);
    int updates = 0;
    auto sub = controller.UpdateAlbumMainScreenView.AddScoped([&] { ++updates; });

    album.Refuse(FakeAlbumServer::CLAIM_SET);
    Await(controller.CollectCompletedSet(101));
    EXPECT_EQ(Set(101)->State(), AlbumItemState::Completed);
    EXPECT_EQ(user->GetCoins(), 5);
    EXPECT_EQ(recorder->claims, 0);
    // After the refused claim the set is still Completed, so this check offers it again with its
    // prize of 1000.
    controller.CheckForCompletedItems();
    EXPECT_EQ(recorder->entries, (std::vector<Entry>{{1, 101, true, 1000}}));

    // The answer carries the new balance, not the prize: the coins go from 5 to 777, not to 782.
    album.SetAnswer(FakeAlbumServer::CLAIM_SET, {{"cBe", 777}});
    Await(controller.CollectCompletedSet(101));
    EXPECT_EQ(Set(101)->State(), AlbumItemState::Awarded);
    EXPECT_EQ(user->GetCoins(), 777);
    EXPECT_EQ(recorder->claims, 1);
    // Still one after two claims, so the refused one raised no refresh.
    EXPECT_EQ(updates, 1);
    // The caller passed just the set id; the controller adds the id of the current album.
    EXPECT_EQ(album.Received(FakeAlbumServer::CLAIM_SET).back().value("aId", 0), 12);

    // The state is set by hand so that the album can be claimed while its sets are still open.
    controller.GetCurrentAlbum()->UpdateAlbumState(AlbumItemState::Completed);
    // Read from the server, because the user model holds the 777 scripted above, which the
    // server's own balance does not include. The album claim is not scripted and pays from that
    // balance.
    const int64_t balance = server.Login()["plr"].value("cBe", int64_t{0});
    Await(controller.CollectCompletedAlbum());
    EXPECT_EQ(controller.GetCurrentAlbum()->State(), AlbumItemState::Awarded);
    EXPECT_EQ(user->GetCoins(), balance + FakeAlbumServer::SAMPLE_ALBUM_PRIZE);
    EXPECT_EQ(recorder->claims, 2);

    // A claim that ends after the album popup is gone sets the coins only.
    album.SetAnswer(FakeAlbumServer::CLAIM_SET, {{"cBe", 999}});
    // Left unawaited, so that the view can be destroyed while the claim is still running.
    auto late = controller.CollectCompletedSet(102);
    engine::Destroy(holder);
    // The recorder went with its holder; clearing the pointer keeps it from being used again.
    recorder = nullptr;
    Await(late);
    EXPECT_EQ(user->GetCoins(), 999);
    // Nobody called SetAlbumView again: the controller has to notice by itself that its view is
    // gone.
    EXPECT_EQ(controller.AlbumView(), nullptr);
}

}  // namespace
