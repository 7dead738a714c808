/*
 * Exercises the goods list through adding with and without stacking, merging, comparing, copying,
 * sorting, typed lookup, clearing and text output. Tests typically build goods as locals, gather
 * them with ListOf, act on the list and compare it through Entries, which flattens the goods into
 * strings in list order. That comparison pins the order of the goods as well as their content.
 * Fields outside the code, quantity and id, such as a bag's rarity or a loot box's rewards, are
 * read from the goods themselves.
 */
#include "goods/QuarloGoodsList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "goods/kinds/GoodBag.h"
#include "goods/kinds/GoodBooster.h"
#include "goods/kinds/GoodBoosterAlt.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodCoinsExtensions.h"
#include "goods/kinds/GoodEnergy.h"
#include "goods/kinds/GoodGem.h"
#include "goods/kinds/GoodGemAlt.h"
#include "goods/kinds/GoodLootBox.h"
#include "goods/kinds/GoodTicket.h"
#include "support/EngineFixture.h"

namespace {

class QuarloGoodsListTest : public EngineFixture {};

// Takes pointers so that one call can mix kinds; an initializer list of base values would slice
// them. Goods are added without stacking, so two coins of the same id stay two entries, which
// several tests below depend on.
QuarloGoodsList ListOf(std::initializer_list<const QuarloGood*> goods) {
    QuarloGoodsList list;
    for (const QuarloGood* good : goods)
        list.AddGood(good);
    return list;
}

// "C:100:0" per entry, so a failure shows the whole list.
std::vector<std::string> Entries(const QuarloGoodsList& list) {
    // Two bags that differ only in rarity give the same string here, so a test about such a field
    // has to read it from the good.
    std::vector<std::string> entries;
    for (const auto& good : list.Goods)
        entries.push_back(std::string(good->TypeCode()) + ":" + std::to_string(good->Quantity) +
                          ":" + std::to_string(good->ID));
    return entries;
}

TEST_F(QuarloGoodsListTest, AddingStacksOnlyWhenAskedAndOnlyOnTheSameId) {
    const GoodCoins coins(100, 0);
    QuarloGoodsList plain;
    plain.AddGood(coins);
    plain.AddGood(coins);
    EXPECT_EQ(Entries(plain), (std::vector<std::string>{"C:100:0", "C:100:0"}));

    // The first add finds an empty list and appends. The second finds coins of id 0 and raises
    // that entry from 100 to 200 in place.
    QuarloGoodsList stacked;
    stacked.AddGood(coins, true);
    stacked.AddGood(coins, true);
    EXPECT_EQ(Entries(stacked), (std::vector<std::string>{"C:200:0"}));

    // Coins of id 3 are another thing to stack on: a second entry.
    stacked.AddGood(GoodCoins(5, 3), true);
    EXPECT_EQ(Entries(stacked), (std::vector<std::string>{"C:200:0", "C:5:3"}));
}

TEST_F(QuarloGoodsListTest, AddingKeepsACopyNotTheCallersObject) {
    GoodCoins coins(100, 0);
    QuarloGoodsList list;
    list.AddGood(coins);
    // Changed after the add on purpose: a list that had kept a reference to coins would now report
    // 1 instead of 100.
    coins.Quantity = 1;
    EXPECT_EQ(list.Goods[0]->Quantity, 100);
    EXPECT_NE(list.Goods[0].get(), &coins);
}

TEST_F(QuarloGoodsListTest, StackingOnlyConsidersGoodsOfTheGivenKind) {
    QuarloGoodsList list;
    list.AddGood(GoodBoosterAlt(1, 7));
    // The "BR" entry is not a GoodGem, so stacking with T = GoodGem finds
    // nothing and appends; with T = GoodBooster it is a candidate, but its
    // code differs from "BX", so it does not stack either.
    list.AddGood<GoodBooster>(GoodBooster(2, 7), true);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"BR:1:7", "BX:2:7"}));
    // A "BX" entry with id 7 now exists, so 2 + 3 gives 5 there, and the "BR" entry ahead of it is
    // passed over.
    list.AddGood<GoodBooster>(GoodBooster(3, 7), true);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"BR:1:7", "BX:5:7"}));
    // The template argument picks the candidates, not the class of the good passed in. No entry is
    // a GoodGem, so the 4 boosters are appended even though a "BX" entry with id 7 is present.
    list.AddGood<GoodGem>(GoodBooster(4, 7), true);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"BR:1:7", "BX:5:7", "BX:4:7"}));
}

TEST_F(QuarloGoodsListTest, StackingSaturatesInsteadOfOverflowing) {
    QuarloGoodsList list;
    // One below the maximum plus 10 leaves the int64_t range, and signed overflow is undefined
    // behaviour in C++. The stacked quantity has to stop at the maximum; a wrapped sum would turn
    // a huge amount negative.
    list.AddGood(GoodCoins(std::numeric_limits<int64_t>::max() - 1, 0));
    list.AddGood(GoodCoins(10, 0), true);
    EXPECT_EQ(list.Goods[0]->Quantity, std::numeric_limits<int64_t>::max());
}

TEST_F(QuarloGoodsListTest, AddingNullLogsAndAddsNothing) {
    ExpectErrors({"Cannot add null to QuarloGoodsList"});
    QuarloGoodsList list;
    // Null is reported through the log rather than by an exception, and no null entry is left for
    // code that walks Goods and dereferences it.
    list.AddGood(nullptr);
    EXPECT_TRUE(list.Goods.empty());
    EXPECT_TRUE(Logs().Contains("Cannot add null to QuarloGoodsList"));
}

TEST_F(QuarloGoodsListTest, AccumulatingStacksByDefault) {
    const GoodCoins c100(100, 0), c50(50, 0);
    const GoodGem g5(5, 0);
    const QuarloGoodsList added = ListOf({&c100, &g5});

    // Coins find a partner and become 50 + 100 = 150; the gems have none and are appended. With
    // false, as below, the coins stay apart and the added goods follow in their own order.
    QuarloGoodsList stacked = ListOf({&c50});
    stacked.AccumulateGoods(added);
    EXPECT_EQ(Entries(stacked), (std::vector<std::string>{"C:150:0", "G:5:0"}));

    QuarloGoodsList appended = ListOf({&c50});
    appended.AccumulateGoods(added, false);
    EXPECT_EQ(Entries(appended), (std::vector<std::string>{"C:50:0", "C:100:0", "G:5:0"}));
}

TEST_F(QuarloGoodsListTest, AListCanBeAccumulatedIntoItself) {
    const GoodCoins c(10, 0);
    const GoodGem g(1, 0);
    QuarloGoodsList list = ListOf({&c, &g});
    // Source and target are the same container, so it grows while it is being read. Each original
    // good must be taken once, giving four entries from two, and growth must not upset the
    // reading.
    list.AccumulateGoods(list, false);
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"C:10:0", "G:1:0", "C:10:0", "G:1:0"}));
    QuarloGoodsList doubled = ListOf({&c, &g});
    // With stacking each good meets itself: 10 becomes 20, 1 becomes 2, and the list stays at two
    // entries.
    doubled.AccumulateGoods(doubled);
    EXPECT_EQ(Entries(doubled), (std::vector<std::string>{"C:20:0", "G:2:0"}));
}

TEST_F(QuarloGoodsListTest, CurrencyEqualityIgnoresIdsButStackingDoesNot) {
    const GoodCoins a(10, 0), b(10, 3);
    EXPECT_TRUE(a.Equals(b));
    // EqualsType does compare the id, which is why coins of id 0 and id 3 are equal in amount and
    // still end up as separate entries when stacked.
    EXPECT_FALSE(a.EqualsType(b));
    const GoodGemAlt e(10, 0);
    EXPECT_TRUE(e.Equals(GoodGemAlt(10, 9)));  // the base's currency equality
    EXPECT_FALSE(e.Equals(GoodGem(10, 0)));    // another code
    const GoodTicket t(10, 0);
    EXPECT_FALSE(t.Equals(GoodTicket(10, 3)));  // not a currency: the id counts
}

TEST_F(QuarloGoodsListTest, ListEqualityIsPositional) {
    const GoodCoins c(10, 0);
    const GoodGem g(1, 0);
    const QuarloGoodsList cg = ListOf({&c, &g});
    // The same two goods in swapped order: both the full and the type comparison go position by
    // position, so neither accepts this list.
    const QuarloGoodsList gc = ListOf({&g, &c});
    EXPECT_FALSE(cg.Equals(&gc));
    EXPECT_TRUE(cg.Equals(&cg));
    EXPECT_FALSE(cg.Equals(nullptr));
    const QuarloGoodsList empty1, empty2;
    EXPECT_TRUE(empty1.Equals(&empty2));
    // The left side has no goods to walk, so only a comparison of the lengths can tell these two
    // lists apart.
    EXPECT_FALSE(empty1.Equals(&cg));

    const GoodCoins other(99, 0);
    // Coins of 99 instead of 10 at the same position: Equals fails on the quantity, while
    // EqualsTypeByOrderList looks only at the types and passes.
    const QuarloGoodsList cgMore = ListOf({&other, &g});
    EXPECT_FALSE(cg.Equals(&cgMore));
    EXPECT_TRUE(cg.EqualsTypeByOrderList(&cgMore));
    EXPECT_FALSE(cg.EqualsTypeByOrderList(&gc));
    EXPECT_TRUE(empty1.EqualsTypeByOrderList(&empty2));
    EXPECT_FALSE(cg.EqualsTypeByOrderList(nullptr));
}

TEST_F(QuarloGoodsListTest, CopiesShareNoState) {
    const GoodCoins c(10, 0);
    const GoodBag bag(1, 4, 2);
    QuarloGoodsList source = ListOf({&c, &bag});
    source.MGAP = true;
    source.PurchaseMission = true;

    QuarloGoodsList deep = source.DeepCopy();
    EXPECT_TRUE(deep.Equals(&source));
    EXPECT_FALSE(deep.MGAP);  // DeepCopy copies the goods only
    EXPECT_FALSE(deep.PurchaseMission);

    QuarloGoodsList copied = source;  // a value copy keeps the flags too
    EXPECT_TRUE(copied.MGAP);
    EXPECT_TRUE(copied.PurchaseMission);
    QuarloGoodsList assigned;
    assigned = source;
    EXPECT_TRUE(assigned.Equals(&source));

    // Every copy is altered at three depths: a quantity, a field only a bag has, and the number of
    // entries. The rarity is written before pop_back because that call removes the bag. The cast
    // relies on ListOf having put the bag second.
    for (QuarloGoodsList* copy : {&deep, &copied, &assigned}) {
        ASSERT_EQ(copy->Goods.size(), 2u);
        EXPECT_NE(copy->Goods[0].get(), source.Goods[0].get());
        copy->Goods[0]->Quantity = 999;
        static_cast<GoodBag&>(*copy->Goods[1]).Rarity = 9;
        copy->Goods.pop_back();
    }
    EXPECT_EQ(Entries(source), (std::vector<std::string>{"C:10:0", "CT:1:4"}));
    // Checked apart from Entries, which does not show the rarity; a bag shared with a copy would
    // read 9 here.
    EXPECT_EQ(static_cast<GoodBag&>(*source.Goods[1]).Rarity, 2);
}

TEST_F(QuarloGoodsListTest, ALootBoxCopyHasItsOwnRewards) {
    const GoodGem gems(5, 0);
    GoodLootBox box(1, 3, ListOf({&gems}));
    QuarloGoodsList list;
    list.AddGood(box);
    // Points at the list's own copy of the box, so raising the reward to 50 through it must leave
    // the 5 in the caller's box alone.
    auto* held = list.GetGood<GoodLootBox>();
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->PossibleRewards.has_value());
    held->PossibleRewards->Goods[0]->Quantity = 50;
    EXPECT_EQ(box.PossibleRewards->Goods[0]->Quantity, 5);

    // Copying the list has to copy the nested reward list too, or clearing the rewards of the held
    // box would empty this one as well.
    const QuarloGoodsList copy = list;
    held->PossibleRewards->Goods.clear();
    EXPECT_EQ(copy.GetGood<GoodLootBox>()->PossibleRewards->Goods.size(), 1u);

    // A box built without rewards keeps an unset optional when copied; it does not turn into a box
    // with an empty reward list.
    const auto none = GoodLootBox(1, 3).DeepCopy();
    EXPECT_FALSE(static_cast<GoodLootBox&>(*none).PossibleRewards.has_value());
}

TEST_F(QuarloGoodsListTest, SortingByCompareTo) {
    const GoodGem g(1, 0);
    const GoodCoins c(1, 0);
    const GoodEnergy eg(1, 0);
    const GoodBooster b7(1, 7), b2(1, 2);
    QuarloGoodsList list = ListOf({&g, &b7, &c, &eg, &b2});
    // The type code decides first, then the id, so booster 2 precedes booster 7. The test is "< 0"
    // because std::sort needs a strict order: with "<= 0" equal goods would each count as smaller
    // than the other.
    std::sort(list.Goods.begin(), list.Goods.end(),
              [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
    EXPECT_EQ(Entries(list),
              (std::vector<std::string>{"BX:1:2", "BX:1:7", "C:1:0", "EG:1:0", "G:1:0"}));
    // A good ranks after null, so comparing with a null pointer gives a result instead of a crash.
    EXPECT_EQ(c.CompareTo(nullptr), 1);
    EXPECT_EQ(c.CompareTo(&c), 0);
}

TEST_F(QuarloGoodsListTest, ExactClassAndCodeLookups) {
    const GoodGemAlt e(4, 0);
    const GoodBoosterAlt br(1, 2);
    const GoodBooster bx(1, 3);
    QuarloGoodsList list = ListOf({&e, &br, &bx});
    // Without a code the class must match exactly, so the "E" good is not found as a GoodGem. With
    // the code given, it is enough that the good can be treated as the requested class.
    EXPECT_EQ(list.GetGood<GoodGem>(), nullptr);
    ASSERT_NE(list.GetGood<GoodGem>("E"), nullptr);
    EXPECT_EQ(list.GetGood<GoodGem>("E")->Quantity, 4);
    EXPECT_EQ(list.GetGood<GoodCoins>("E"), nullptr);  // the first "E" good is not coins
    EXPECT_EQ(list.GetGood<GoodGemAlt>(), list.Goods[0].get());

    // The same rule for several goods: the plain lookup finds only the "BX" booster, while asking
    // for code "BR" accepts the derived kind.
    const auto boosters = list.GetGoodsOfType<GoodBooster>();
    ASSERT_EQ(boosters.size(), 1u);
    EXPECT_EQ(boosters[0]->ID, 3);
    EXPECT_EQ(list.GetGoodsOfType<GoodBooster>("BR").size(), 1u);
    EXPECT_TRUE(list.GetGoodsOfType<GoodCoins>("BR").empty());

    // A good taken out is the list's own.
    list.GetGood<GoodBooster>()->Quantity = 8;
    EXPECT_EQ(list.Goods[2]->Quantity, 8);
}

TEST_F(QuarloGoodsListTest, ClearingAKindKeepsTheOrderOfTheRest) {
    const GoodCoins c1(1, 0), c2(2, 0);
    const GoodGem g(1, 0);
    const GoodEnergy eg(3, 0);
    // The two coins are separate entries with a gem between them, so clearing must go on past the
    // first match and close the gaps without swapping the rest.
    QuarloGoodsList list = ListOf({&c1, &g, &c2, &eg});
    list.ClearGoodsOfType("C");
    EXPECT_EQ(Entries(list), (std::vector<std::string>{"G:1:0", "EG:3:0"}));
}

TEST_F(QuarloGoodsListTest, CoinsValueIsTheFirstCoinsQuantity) {
    const GoodGem g(1, 0);
    const GoodCoins c1(30, 0), c2(40, 0);
    // No coins gives 0. With entries of 30 and 40 the answer is 30, the first one, and not the sum
    // of 70.
    EXPECT_EQ(GoodCoinsExtensions::GetGoodsCoinsValue(ListOf({&g})), 0);
    EXPECT_EQ(GoodCoinsExtensions::GetGoodsCoinsValue(ListOf({&g, &c1, &c2})), 30);
}

TEST_F(QuarloGoodsListTest, Text) {
    const GoodCoins c(100, 0);
    const GoodBag bag(2, 5, 3);
    EXPECT_EQ(ListOf({&c}).ToString(), "{C=coins Q=100 ID=0}\n");
    // Each good gets its own braces and a newline, the last one included, and a kind with more
    // fields appends them after the common three.
    EXPECT_EQ(ListOf({&c, &bag}).ToString(), "{C=coins Q=100 ID=0}\n{C=bag Q=2 ID=5 Rarity=3}\n");
    EXPECT_EQ(QuarloGoodsList().ToString(), "");
}

}  // namespace
