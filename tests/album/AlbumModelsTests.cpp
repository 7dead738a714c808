// The album's model tree: the current album, the cards left by rarity, the
// prize coins, the joker filter and the copies handed out.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "album/model/QuarloCollectiblesModel.h"
#include "album/model/QuarloCollectiblesOpenPackModel.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodGem.h"

namespace {

// Only the id and the state are set. The album has received no data, so its set list is absent
// until Fill is called.
std::shared_ptr<QuarloAlbumModel> Album(int32_t id,
                                        AlbumItemState state = AlbumItemState::InProgress) {
    QuarloAlbumModel::ListFields fields;
    fields.Id = id;
    fields.State = state;
    return std::make_shared<QuarloAlbumModel>(fields);
}

// An empty coins value leaves the coin good out of the list altogether, which is not the same as a
// prize of 0 coins. Gems go in first, so in a mixed prize the coins are not the first good and
// have to be found by their kind.
QuarloGoodsList Prize(std::optional<int64_t> coins, int64_t gems = 0) {
    QuarloGoodsList list;
    if (gems > 0)
        list.AddGood(GoodGem(gems, 1));
    if (coins)
        list.AddGood(GoodCoins(*coins, 1));
    return list;
}

// Cards of the given rarities; counters as given (0 = not owned).
QuarloAlbumSetModel::Cards Cards(const std::vector<std::pair<int32_t, int32_t>>& rarityCounter) {
    QuarloAlbumSetModel::Cards cards;
    // Card ids run from 1 in the order of the list, so the card at index 9 has id 10.
    int32_t id = 1;
    for (const auto& [rarity, counter] : rarityCounter)
        cards.push_back(std::make_shared<QuarloAlbumCardModel>(id++, "c", rarity, counter, false));
    return cards;
}

// The one id fills the first three constructor arguments, so a test can address a set by the same
// number everywhere.
std::shared_ptr<QuarloAlbumSetModel> Set(int32_t id, AlbumItemState state, QuarloGoodsList prize,
                                         QuarloAlbumSetModel::Cards cards = {}) {
    return std::make_shared<QuarloAlbumSetModel>(id, id, id, "set", state, std::move(prize),
                                                 std::move(cards));
}

// Fields not named here keep their default values, since the joker tests depend on the maximum
// rarity and the joker flag alone.
std::shared_ptr<GoodCollectiblePack> Pack(int32_t packId, int32_t maxRarity, bool joker) {
    auto pack = std::make_shared<GoodCollectiblePack>();
    pack->PackId = packId;
    pack->MaxRarity = maxRarity;
    pack->IsJoker = joker;
    return pack;
}

// Gives the album its packs, sets, state and prize in one call. Of the fixed numbers, 3 and 20 are
// the pair that GetGiftsCount is expected to return. The lists are moved in, but their elements
// are shared pointers, so a test that kept a pointer to a set or pack sees the album's changes to
// it.
void Fill(QuarloAlbumModel& album, QuarloAlbumModel::Sets sets, AlbumItemState state,
          QuarloGoodsList albumGoods, QuarloAlbumModel::Packs packs = {}) {
    album.UpdateAlbumData(std::move(packs), std::move(sets), state, 3, 20, 0, 1, 2, 3, 4, {}, {},
                          std::move(albumGoods));
}

// Ids of 0 and below are ordinary ids here: {0, -2} yields index 0, and in {-5, 1, 0} the 1 wins
// at index 1. A search that started from a best id of 0 would get the first of these wrong.
TEST(AlbumModelsTest, TheCurrentAlbumHasTheHighestIdAndTheLastAmongEqualOnes) {
    struct Case {
        std::vector<int32_t> ids;
        size_t current;
    };
    for (const Case& c :
         std::vector<Case>{{{3, 7, 7}, 2}, {{0, -2}, 0}, {{7, 3}, 0}, {{1}, 0}, {{-5, 1, 0}, 1}}) {
        QuarloCollectiblesModel::Albums albums;
        for (int32_t id : c.ids)
            albums.push_back(Album(id));
        const QuarloCollectiblesModel model(std::nullopt, albums, std::nullopt);
        // Shared pointers compare by address, so for {3, 7, 7} this tells the second 7 at index 2
        // from the first one at index 1, although both albums have the same id.
        EXPECT_EQ(model.GetCurrentAlbum(false), albums[c.current]) << testing::PrintToString(c.ids);
        // The model was built without a reactivation list, and asking for its current album gives
        // null rather than falling back to the active list.
        EXPECT_EQ(model.GetCurrentAlbum(true), nullptr);
    }
    EXPECT_EQ(QuarloCollectiblesModel().GetCurrentAlbum(false), nullptr);
}

TEST(AlbumModelsTest, AlbumsAreFoundByIdInTheChosenListOnly) {
    const auto active = Album(4);
    const auto reactivated = Album(9);
    const QuarloCollectiblesModel withoutReactivation(std::nullopt, {active}, std::nullopt);
    EXPECT_EQ(withoutReactivation.GetAlbum(4, false), active);
    // The flag picks one list and the other is not searched: id 4 exists, but only among the
    // active albums.
    EXPECT_EQ(withoutReactivation.GetAlbum(4, true), nullptr);
    EXPECT_EQ(withoutReactivation.GetAlbum(9, false), nullptr);
    EXPECT_EQ(withoutReactivation.GetNumOfAlbums(true), 0);

    // Two active albums share id 4. The lookup returns the first of them, while the current album
    // is the last among equal ids.
    const QuarloCollectiblesModel both(std::nullopt, {active, Album(4)},
                                       QuarloCollectiblesModel::Albums{reactivated});
    EXPECT_EQ(both.GetAlbum(4, false), active);
    EXPECT_EQ(both.GetAlbum(9, true), reactivated);
    EXPECT_EQ(both.GetNumOfAlbums(false), 2);
    EXPECT_EQ(both.GetNumOfAlbums(true), 1);

    const QuarloCollectiblesModel empty;
    EXPECT_EQ(empty.GetNumOfAlbums(false), 0);
    // A default model holds lists that are present but empty, whereas one built with std::nullopt
    // has no list at all. Both report 0 albums.
    ASSERT_TRUE(empty.ReactivationAlbums().has_value());
    ASSERT_TRUE(empty.LobbyConfigsList().has_value());
}

TEST(AlbumModelsTest, CardsLeftCountOnlyMissingCardsOfTheAskedRarities) {
    // Rarities 1 to 6 missing once each, and one owned card of each.
    auto cards =
        Cards({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {1, 5}, {2, 1}, {3, 9}, {4, 1}});
    const auto set = Set(1, AlbumItemState::InProgress, {}, cards);
    // The bound is exclusive: under 4 means the missing cards of rarity 1, 2 and 3, which makes 3.
    // Under 1 therefore gives 0.
    EXPECT_EQ(set->CardsLeftUnderRarity(4), 3);
    EXPECT_EQ(set->CardsLeftUnderRarity(7), 6);
    EXPECT_EQ(set->CardsLeftUnderRarity(2), 1);
    EXPECT_EQ(set->CardsLeftUnderRarity(1), 0);
    EXPECT_EQ(set->CardsLeftUnderRarity(-3), 0);
    EXPECT_EQ(set->CardsLeftWithRarity(4), 1);
    // Counts distinct owned cards, not copies. The counters 5, 1, 9 and 1 add up to 16, yet the
    // result is 4.
    EXPECT_EQ(set->SetCounter(), 4);
    EXPECT_EQ(set->CardsLeft(), 6);

    // Once the set is awarded, both counts by rarity drop to 0 although no card has changed.
    // CardsLeft does not look at the state and stays at 6.
    set->UpdateSetState(AlbumItemState::Awarded);
    for (int32_t rarity = 1; rarity <= 6; ++rarity)
        EXPECT_EQ(set->CardsLeftWithRarity(rarity), 0) << rarity;
    EXPECT_EQ(set->CardsLeftUnderRarity(7), 0);
    // Owning is a counter above 0, whatever its size.
    EXPECT_EQ(set->CardsLeft(), 6);
}

TEST(AlbumModelsTest, SevenOfTenOwnedLeavesThreeWhateverTheCounters) {
    // Seven counters are above 0 and three are 0. The 100 counts as one owned card, like the 1
    // beside it.
    const auto set = Set(
        1, AlbumItemState::InProgress, {},
        Cards({{1, 1}, {1, 2}, {2, 7}, {2, 100}, {3, 1}, {3, 3}, {4, 1}, {4, 0}, {5, 0}, {6, 0}}));
    EXPECT_EQ(set->SetCounter(), 7);
    EXPECT_EQ(set->CardsLeft(), 3);
    EXPECT_FALSE(set->HasNewCard());
    // The list is a copy but its cards are shared, so the flag reaches the set. This card has
    // counter 0, which shows that the new flag is read independently of owning the card.
    set->GetSetsCards()[9]->SetIsNew(true);
    EXPECT_TRUE(set->HasNewCard());
}

TEST(AlbumModelsTest, PrizeCoinsSplitIntoAwardedAndRemainingByState) {
    auto album = Album(1);
    const auto awarded = Set(1, AlbumItemState::Awarded, Prize(1000));
    const auto completed = Set(2, AlbumItemState::Completed, Prize(2000));
    const auto running = Set(3, AlbumItemState::InProgress, Prize(4000, 5));
    const auto noCoins = Set(4, AlbumItemState::Awarded, Prize(std::nullopt, 50));
    // The album's own 10000 follow the album's state and the set prizes follow the state of their
    // set. Completed is not yet awarded, so 2000, 4000 and 10000 all remain. The awarded set
    // without coins adds nothing, and gems are not counted as coins.
    Fill(*album, {awarded, completed, running, noCoins}, AlbumItemState::Completed, Prize(10000));
    EXPECT_EQ(album->AwardedCoins(), 1000);
    EXPECT_EQ(album->RemainingCoins(), 2000 + 4000 + 10000);

    // Awarding set 2 moves its 2000 from the remaining to the awarded side: 1000 + 2000 = 3000,
    // and 16000 - 2000 = 14000.
    album->UpdateSetState(AlbumItemState::Awarded, 2);
    EXPECT_EQ(completed->State(), AlbumItemState::Awarded);
    EXPECT_EQ(album->AwardedCoins(), 3000);
    EXPECT_EQ(album->RemainingCoins(), 14000);

    // Now the album's 10000 move as well, giving 13000 awarded. Only the 4000 of the running set
    // are left, because awarding the album does not award its sets.
    album->UpdateAlbumState(AlbumItemState::Awarded);
    EXPECT_EQ(album->AwardedCoins(), 13000);
    EXPECT_EQ(album->RemainingCoins(), 4000);

    // An unknown set changes no state, and the totals stay whole.
    album->UpdateSetState(AlbumItemState::InProgress, 99);
    EXPECT_EQ(album->AwardedCoins() + album->RemainingCoins(), 17000);
    EXPECT_EQ(album->GetGiftsCount(), std::make_pair(3, 20));
}

TEST(AlbumModelsTest, JokersByRarityTakeExactMaxRarityJokersInPackOrder) {
    auto album = Album(1);
    const auto joker5 = Pack(1, 5, true);
    const auto joker6 = Pack(2, 6, true);
    const auto pack5 = Pack(3, 5, false);
    const auto joker5b = Pack(4, 5, true);
    const auto joker4 = Pack(5, 4, true);
    Fill(*album, {}, AlbumItemState::InProgress, {}, {joker5, joker6, pack5, joker5b, joker4});
    // A joker matches on its exact maximum rarity, so the joker of 6 does not serve for 5, and the
    // pack of 5 is left out for not being a joker. The two matches keep their order in the pack
    // list.
    EXPECT_EQ(album->GetJokersPacksByRarity(5), (QuarloAlbumModel::Packs{joker5, joker5b}));
    EXPECT_EQ(album->GetJokersPacksByRarity(6), (QuarloAlbumModel::Packs{joker6}));
    EXPECT_TRUE(album->GetJokersPacksByRarity(3).empty());

    album->RemovePack(joker5.get());
    // Removing a pack that is already gone, or one the album never held, changes nothing. The raw
    // pointer stays valid after the first removal because the test still owns the pack.
    album->RemovePack(joker5.get());
    const GoodCollectiblePack stranger;
    album->RemovePack(&stranger);
    EXPECT_EQ(album->GetPacks(), (QuarloAlbumModel::Packs{joker6, pack5, joker5b, joker4}));
}

TEST(AlbumModelsTest, CopiesShareTheirElementsButNotTheirLists) {
    auto album = Album(1);
    // Before any data the set list is absent, but GetSets still returns an empty list, so callers
    // can loop over it without a check.
    EXPECT_FALSE(album->SetsList().has_value());
    EXPECT_TRUE(album->GetSets().empty());
    const auto set = Set(1, AlbumItemState::InProgress, {}, Cards({{1, 0}, {2, 0}}));
    Fill(*album, {set}, AlbumItemState::InProgress, {}, {Pack(1, 4, false), Pack(2, 5, true)});

    auto sets = album->GetSets();
    sets.clear();
    EXPECT_EQ(album->GetSets().size(), 1u);
    auto packs = album->GetPacks();
    std::reverse(packs.begin(), packs.end());
    EXPECT_EQ(album->GetPacks().front()->PackId, 1);

    auto cards = album->GetSets().front()->GetSetsCards();
    // The card is shared with the set, so its new counter of 2 raises the set's count of owned
    // cards from 0 to 1. Dropping the last card afterwards shortens only the local copy.
    cards.front()->SetCounter(2);
    cards.pop_back();
    EXPECT_EQ(set->GetSetsCards().size(), 2u);
    EXPECT_EQ(set->SetCounter(), 1);

    QuarloCollectiblesOpenPackModel opening({}, {}, 1, 2, 3, 4, "I");
    opening.AddDrawingData(std::make_shared<QuarloCollectiblesDrawingData>(17, 102, 2, true));
    opening.AddCollectibleSetState(std::make_shared<QuarloCollectiblesSetState>(102, "C"));
    auto drawn = opening.GetCollectibleDrawingsDataCopy();
    // Changes the shared drawing itself, so the next copy shows it as no longer new. Clearing the
    // local list leaves the opening's own entry in place.
    drawn.front()->IsNew = false;
    drawn.clear();
    ASSERT_EQ(opening.GetCollectibleDrawingsDataCopy().size(), 1u);
    EXPECT_FALSE(opening.GetCollectibleDrawingsDataCopy().front()->IsNew);
    EXPECT_EQ(opening.GetSetStates().front()->SetState, "C");
}

}  // namespace
