/*
 * Checks the kinds of goods that carry fields or rules of their own, such as vouchers, packs, card
 * deck skins and bags. JSON text is parsed into a list, goods are fetched by class, and their
 * fields, names, text, order and written JSON are compared. Equals and EqualsType are tested side
 * by side, since they accept different differences and the second governs stacking. Expiry times
 * are compared exactly with GoodsClock::Now() plus an offset, which needs the clock to give the
 * same reading throughout a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "goods/GoodsClock.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/kinds/GoodAdditionalCoins.h"
#include "goods/kinds/GoodBag.h"
#include "goods/kinds/GoodBingoBooster.h"
#include "goods/kinds/GoodCardDeckSkin.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "goods/kinds/GoodVoucher.h"
#include "support/EngineFixture.h"

namespace {

using json = engine::Json;
using std::chrono::seconds;

class GoodKindsTest : public EngineFixture {
protected:
    QuarloGoodsList Parse(const char* array) {
        return QuarloGoodsJsonParser::ParseGoodsList(json::parse(array));
    }
    // 100 years of 365.25 days: 31,557,600 seconds times 100. The value does not fit in 32 bits.
    static constexpr seconds kHundredYears{3'155'760'000};
};

TEST_F(GoodKindsTest, VoucherIdExpiryAndFilterFromJson) {
    // Read before parsing and used as the base for all four expiry checks, so the parser has to
    // see the same time.
    const auto now = GoodsClock::Now();
    const QuarloGoodsList list = Parse(R"([
        {"gTe":"V","id":5,"vId":9,"quy":1,"tLt":3600,"vae":250,"vTe":"C"},
        {"gTe":"V","id":5,"quy":1,"tLt":0},
        {"gTe":"V","id":5,"quy":1},
        {"gTe":"V","id":5,"quy":1,"tLt":1e300}
    ])");
    const auto vouchers = list.GetGoodsOfType<GoodVoucher>();
    ASSERT_EQ(vouchers.size(), 4u);
    // vId takes precedence over id when both are given; the next voucher has no vId and keeps id
    // 5.
    EXPECT_EQ(vouchers[0]->ID, 9);
    EXPECT_EQ(vouchers[0]->EntryCost, 250);
    EXPECT_EQ(vouchers[0]->VoucherType, "C");
    EXPECT_EQ(vouchers[0]->ExpiryDateTime, now + seconds(3600));
    EXPECT_EQ(vouchers[1]->ID, 5);
    // A lifetime of 0 means the same as a missing one: the hundred-year limit, not a voucher that
    // has already run out.
    EXPECT_EQ(vouchers[1]->ExpiryDateTime, now + kHundredYears);
    EXPECT_EQ(vouchers[2]->ExpiryDateTime, now + kHundredYears);
    // 1e300 fits no integer type, and converting such a double is undefined behaviour, so it has
    // to be limited before it becomes a duration.
    EXPECT_EQ(vouchers[3]->ExpiryDateTime, now + kHundredYears);  // cut, not overflowed
    EXPECT_TRUE(vouchers[2]->TableFilterData.Equals(TableFilterData()));
}

TEST_F(GoodKindsTest, VoucherEqualityToleratesALaterOtherExpiryButStackingNeedsTheSame) {
    const auto t = GoodsClock::Now();
    const TableFilterData filter(0, 100, false, "solo", {"classic"}, {});
    const GoodVoucher a(1, 4, 100, "P", t, filter);
    const GoodVoucher halfSecond(1, 4, 100, "P", t + std::chrono::milliseconds(500), filter);
    const GoodVoucher hourLater(1, 4, 100, "P", t + std::chrono::hours(1), filter);
    // Equals is not symmetric about the expiry. Half a second is accepted in both directions; an
    // hour is accepted when the other voucher expires later and refused when it expires earlier.
    // Swapping the operands can change the answer.
    EXPECT_TRUE(a.Equals(halfSecond));
    EXPECT_TRUE(halfSecond.Equals(a));
    // Stacking demands the exact expiry, so even half a second keeps two vouchers apart.
    EXPECT_FALSE(a.EqualsType(halfSecond));
    EXPECT_TRUE(a.Equals(hourLater));
    EXPECT_FALSE(hourLater.Equals(a));

    // Differs from the first filter in the variants alone, so that field by itself must break
    // equality.
    const GoodVoucher otherFilter(1, 4, 100, "P", t,
                                  TableFilterData(0, 100, false, "solo", {}, {}));
    EXPECT_FALSE(a.Equals(otherFilter));
    EXPECT_FALSE(a.Equals(GoodVoucher(1, 4, 200, "P", t, filter)));
    EXPECT_FALSE(a.Equals(GoodCoins(1, 4)));
    // The quantity, 7 against 1, plays no part in EqualsType; otherwise stacking could only join
    // equal amounts.
    EXPECT_TRUE(a.EqualsType(GoodVoucher(7, 4, 100, "P", t, filter)));
}

TEST_F(GoodKindsTest, VoucherAndFilterText) {
    const GoodVoucher v(1, 4, 100, "P", GoodsClock::Now(),
                        TableFilterData(1, 2, true, "solo", {"party", "classic"}, {}));
    const std::string text = v.ToString();
    // rfind with position 0 tests for a prefix. The text after "ExpirateTime=" depends on the
    // clock, so the parts before and after it are checked separately.
    EXPECT_EQ(text.rfind("C=voucher Q=1 ID=4 EntryCost=100 ExpirateTime=", 0), 0u) << text;
    // The variants were given as party, classic but print in sorted order, as they are kept in a
    // set.
    EXPECT_NE(text.find(" VoucherType=P MinBuyIn=1 MaxBuyIn=2 IsSpecialOnly=True GameModeType=solo "
                        "Variants={classic,party} SubVariants={}"),
              std::string::npos)
        << text;
}

TEST_F(GoodKindsTest, CardDeckSkinFromJson) {
    // The names and addresses carry extra quote characters inside the JSON strings, and these are
    // stripped at both ends even when unbalanced: two in front and one behind still leave b/royal.
    const QuarloGoodsList list = Parse(R"([
        {"gTe":"CD","id":3,"quy":7,"cDNe":"\"Royal\"","cDASs":{"bue":"\"\"b/royal\"","iny":"i"}},
        {"gTe":"CD","id":3,"cDNe":"Second"},
        {"gTe":"CD","id":4}
    ])");
    const auto skins = list.GetGoodsOfType<GoodCardDeckSkin>();
    // For a repeated id the first skin wins, so "Royal" stays and "Second" is gone.
    ASSERT_EQ(skins.size(), 2u);  // the second skin of id 3 is dropped
    EXPECT_EQ(skins[0]->Name, "Royal");
    // The 7 given as quy is not taken over, and further down the quantity is not written back
    // either.
    EXPECT_EQ(skins[0]->Quantity, 1);
    EXPECT_EQ(skins[0]->BundleAddress, "b/royal");
    EXPECT_EQ(skins[0]->InventoryViewAddr, "i");
    EXPECT_EQ(skins[0]->GoodsViewAddr, "");
    EXPECT_FALSE(skins[0]->IsSelected);
    EXPECT_EQ(skins[1]->ID, 4);
    EXPECT_EQ(skins[1]->Name, "");
    const json written = *QuarloGoodsJsonParser::ParseGood(*skins[0]);
    EXPECT_FALSE(written.contains("quy"));
    EXPECT_FALSE(written.contains("iSd"));
}

TEST_F(GoodKindsTest, CollectiblePackFromJson) {
    const QuarloGoodsList list = Parse(R"([
        {"gTe":"K","id":0,"quy":1,"cMRy":4,"iJr":1},
        {"gTe":"K","id":12,"quy":1,"cMRy":3,"iBo":1,"iJr":true}
    ])");
    const auto packs = list.GetGoodsOfType<GoodCollectiblePack>();
    ASSERT_EQ(packs.size(), 2u);
    // The album is not in the JSON but follows from the id: 0 gives album 0, and 12 gives album 1.
    // The flag iJr is accepted both as 1 and as true.
    EXPECT_EQ(packs[0]->AlbumId, 0);
    EXPECT_EQ(packs[0]->GoodName(), "packJoker4");
    EXPECT_EQ(packs[1]->AlbumId, 1);
    EXPECT_EQ(packs[1]->PackId, 12);
    EXPECT_TRUE(packs[1]->IsBingo);
    // The pack is bingo and joker at once, and the joker name wins. The digit is the maximum
    // rarity, so a plain pack without one is "pack0".
    EXPECT_EQ(packs[1]->GoodName(), "packJoker3");
    EXPECT_EQ(GoodCollectiblePack(1, 1).GoodName(), "pack0");
    EXPECT_EQ(packs[1]->ToString(),
              "C=packJoker3 Q=1 ID=12 PackID=12 AlbumID=1 MaxRarity=3 IsJoker=True");
}

TEST_F(GoodKindsTest, PackEqualityAndCopyLeaveTheExpiryOut) {
    GoodCollectiblePack pack(1, 5, 5, 1, 3, 4, 1, 0, false, 0);
    pack.SetPackExpiration(60);
    ASSERT_TRUE(pack.PackExpirationDateTime.has_value());
    EXPECT_EQ(*pack.PackExpirationDateTime, GoodsClock::Now() + seconds(60));
    const auto copy = pack.DeepCopy();
    // DeepCopy drops the expiry, yet the copy equals the pack, which shows that Equals does not
    // look at it.
    EXPECT_FALSE(static_cast<GoodCollectiblePack&>(*copy).PackExpirationDateTime.has_value());
    EXPECT_TRUE(copy->Equals(pack));
    // Only the joker flag is changed, and that is enough to break equality and to prevent
    // stacking.
    GoodCollectiblePack joker = pack;
    joker.IsJoker = true;
    EXPECT_FALSE(joker.Equals(pack));
    EXPECT_FALSE(joker.EqualsType(pack));
}

TEST_F(GoodKindsTest, PacksSortByMaxRarityVouchersByEntryCostDescending) {
    QuarloGoodsList list;
    // The pack with the lower id has the higher rarity, so a sort by id would put the packs the
    // other way round. Packs and vouchers are also interleaved, to show that the code is compared
    // before the fields of a kind.
    list.AddGood(GoodCollectiblePack(1, 1, 1, 1, 0, 5, 0, 0, false, 0));
    list.AddGood(GoodVoucher(1, 0, 100, "", GoodsClock::Now(), {}));
    list.AddGood(GoodCollectiblePack(1, 9, 9, 1, 0, 2, 0, 0, false, 0));
    list.AddGood(GoodVoucher(1, 0, 500, "", GoodsClock::Now(), {}));
    std::sort(list.Goods.begin(), list.Goods.end(),
              [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
    const auto packs = list.GetGoodsOfType<GoodCollectiblePack>();
    const auto vouchers = list.GetGoodsOfType<GoodVoucher>();
    EXPECT_EQ(packs[0]->MaxRarity, 2);
    EXPECT_EQ(packs[1]->MaxRarity, 5);
    EXPECT_EQ(vouchers[0]->EntryCost, 500);
    EXPECT_EQ(vouchers[1]->EntryCost, 100);
    EXPECT_EQ(list.Goods[0]->TypeCode(), "K");  // "K" < "V"
}

TEST_F(GoodKindsTest, AdditionalCoinsSumTheirAmounts) {
    const QuarloGoodsList list = Parse(R"([
        {"gTe":"AC","id":0,"eDa":{"oc":100,"ac":50}},
        {"gTe":"AC","id":0},
        {"gTe":"AC","id":0,"eDa":{"ac":7}}
    ])");
    const auto coins = list.GetGoodsOfType<GoodAdditionalCoins>();
    ASSERT_EQ(coins.size(), 3u);
    // The amount is the sum of both parts, 100 + 50. A missing part, or a missing eDa, counts as
    // 0.
    EXPECT_EQ(coins[0]->Quantity, 150);
    EXPECT_EQ(coins[1]->Quantity, 0);
    EXPECT_EQ(coins[2]->Quantity, 7);
    // The split is not remembered: the whole 150 is written as oc with ac at 0, which reads back
    // to the same sum.
    EXPECT_EQ(*QuarloGoodsJsonParser::ParseGood(*coins[0]),
              json::parse(R"({"gTe":"AC","id":0,"eDa":{"oc":150,"ac":0}})"));
}

TEST_F(GoodKindsTest, BagEqualityNeedsTheSameRarity) {
    const GoodBag a(3, 17, 2), b(3, 17, 3);
    EXPECT_FALSE(a.Equals(b));
    EXPECT_FALSE(a.EqualsType(b));
    EXPECT_TRUE(a.EqualsType(GoodBag(9, 17, 2)));
    QuarloGoodsList list;
    list.AddGood(a);
    // Same id and rarity, so 3 + 1 gives 4. The next bag shares the id but has rarity 3 and
    // becomes an entry of its own.
    list.AddGood(GoodBag(1, 17, 2), true);
    list.AddGood(b, true);
    ASSERT_EQ(list.Goods.size(), 2u);
    EXPECT_EQ(list.Goods[0]->Quantity, 4);
    const json written = *QuarloGoodsJsonParser::ParseGood(a);
    EXPECT_EQ(written, json::parse(R"({"gTe":"CT","id":17,"quy":3,"ter":2})"));
}

TEST_F(GoodKindsTest, OwnKindsWriteOnlyTheirOwnGoods) {
    const GoodCoins coins(1, 0);
    // A default-made good acts as the writer here. Given a good of another kind it returns an
    // empty optional instead of writing coins under its own code.
    EXPECT_FALSE(GoodBag().ParseFromGood(coins).has_value());
    EXPECT_FALSE(GoodVoucher().ParseFromGood(coins).has_value());
    EXPECT_FALSE(GoodCollectiblePack().ParseFromGood(coins).has_value());
    EXPECT_FALSE(GoodCardDeckSkin().ParseFromGood(coins).has_value());
    EXPECT_FALSE(GoodAdditionalCoins().ParseFromGood(coins).has_value());
}

TEST_F(GoodKindsTest, BingoBoosterNamesById) {
    EXPECT_EQ(GoodBingoBooster(1, 1).GoodName(), "booster_blockBreaker");
    EXPECT_EQ(GoodBingoBooster(1, 2).GoodName(), "booster_magnet");
    EXPECT_EQ(GoodBingoBooster(1, 3).GoodName(), "booster_joker");
    // Ids 1 to 3 have names; an id past them does not fall back to one of those.
    EXPECT_EQ(GoodBingoBooster(1, 4).GoodName(), "");
}

}  // namespace
