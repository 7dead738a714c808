/*
 * Checks the grand prize text that the lava view makes from a goods list: "Gems" when there is no
 * list or no prize good, otherwise the prize's amount, shortened once it is large.
 */
#include <gtest/gtest.h>

#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodFake.h"
#include "missions/views/lava/LavaMissionView.h"
#include "support/EngineFixture.h"

class LavaGrandPrizeTextTest : public EngineFixture {};

TEST_F(LavaGrandPrizeTextTest, MissingListOrPrizeGoodShowsGemsWithItsOwnError) {
    ExpectErrors({"goodsList is null when trying to get grand prize text",
                  "No grandPrize was configured, showing error text instead."});
    EXPECT_EQ(LavaMissionView::GetGrandPrizeText(nullptr), "Gems");
    EXPECT_TRUE(Logs().Contains("goodsList is null when trying to get grand prize text"));

    // The winners' number is a fake good too, but not the prize.
    QuarloGoodsList goods;
    // A list that exists but holds only id 143 gets past the null case, so this call reaches the
    // second error with the same text.
    goods.AddGood(GoodFake(10, 143));
    EXPECT_EQ(LavaMissionView::GetGrandPrizeText(&goods), "Gems");
    EXPECT_TRUE(Logs().Contains("No grandPrize was configured, showing error text instead."));
}

TEST_F(LavaGrandPrizeTextTest, PrizeIsAbbreviatedFromOneHundredThousand) {
    struct Case {
        int64_t amount;
        const char* shown;
    };
    // 99999 sits one below the limit and keeps its digits; 1250000 shows that the second decimal
    // is not rounded up.
    for (const Case& c : {Case{250000, "250K"}, Case{99999, "99,999"}, Case{1250000, "1.2M"}}) {
        QuarloGoodsList goods;
        goods.AddGood(GoodFake(10, 143));
        goods.AddGood(GoodFake(c.amount, 152));
        goods.AddGood(GoodFake(7, 152));  // only the first of the id counts
        EXPECT_EQ(LavaMissionView::GetGrandPrizeText(&goods), c.shown) << c.amount;
    }
}
