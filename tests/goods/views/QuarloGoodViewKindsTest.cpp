// What each kind of good view shows: its text form, its visibility rule,
// its picture and its error lines.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GoodsViewsFixture.h"
#include "goods/kinds/GoodAdsRemoval.h"
#include "goods/kinds/GoodBag.h"
#include "goods/kinds/GoodBooster.h"
#include "goods/kinds/GoodBoosterTimeLimited.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "goods/kinds/GoodFake.h"
#include "goods/kinds/GoodGem.h"
#include "goods/kinds/GoodGemAlt.h"
#include "goods/kinds/GoodMissionItem.h"
#include "goods/kinds/GoodTicket.h"
#include "goods/kinds/GoodVoucher.h"
#include "goods/views/QuarloGenericMultiIconGoodView.h"
#include "goods/views/QuarloGoodAdsRemovalView.h"
#include "goods/views/QuarloGoodBagView.h"
#include "goods/views/QuarloGoodBoosterTimeLimitedView.h"
#include "goods/views/QuarloGoodBoosterView.h"
#include "goods/views/QuarloGoodCoinsView.h"
#include "goods/views/QuarloGoodCollectiblePackView.h"
#include "goods/views/QuarloGoodFakeView.h"
#include "goods/views/QuarloGoodGemsView.h"
#include "goods/views/QuarloGoodMissionItemView.h"
#include "goods/views/QuarloGoodTicketView.h"
#include "goods/views/QuarloGoodVoucherView.h"

namespace {

// Sets only the icon flag and leaves the other settings at their defaults. The flag matters beyond
// the picture, since the coins text is written differently with and without an icon.
std::shared_ptr<QuarloGoodViewConfig> Icon(bool showIcon) {
    return std::make_shared<QuarloGoodViewConfig>(showIcon);
}

// Each call returns a new object with identical content. The tests compare pointers, so two
// sprites made here count as different pictures.
std::shared_ptr<engine::Sprite> MakeSprite() {
    return std::make_shared<engine::Sprite>("placeholder.png", engine::Vector2{0.5f, 0.5f},
                                            std::array<float, 4>{}, 100.0f);
}

// The default cost has four digits, so the value text has to show a thousands separator: "2,500".
GoodVoucher Voucher(int64_t quantity, std::string type, int32_t entryCost = 2500) {
    GoodVoucher voucher;
    voucher.Quantity = quantity;
    voucher.VoucherType = std::move(type);
    voucher.EntryCost = entryCost;
    return voucher;
}

// The quantity stays at 1; only the rarity and the joker flag vary, as these decide the picture.
GoodCollectiblePack Pack(int32_t maxRarity, bool joker = false) {
    GoodCollectiblePack pack(1, 7);
    pack.MaxRarity = maxRarity;
    pack.IsJoker = joker;
    return pack;
}

class QuarloGoodViewKindsTest : public GoodsViewsFixture {
protected:
    // The text a view of type T with text field `field` shows for good.
    template <typename T, typename F>
    std::string TextOf(F T::*field, const QuarloGood& good,
                       std::shared_ptr<QuarloGoodViewConfig> config) {
        // A new view for each call, without an animator, so no case inherits text or state from
        // the one before.
        T& view = MakeView<T>(false);
        // The text field has to be in place before Init, which writes the text or hides it.
        view.*field = AddText(view, "Text");
        view.Init(good, std::move(config));
        return Shown(view.*field);
    }
};

}  // namespace

TEST_F(QuarloGoodViewKindsTest, EachKindWritesItsQuantityInItsOwnForm) {
    struct Case {
        const char* what;
        // A function and not a finished string, so the view is built inside the loop, under the
        // trace that names its case.
        std::function<std::string()> shown;
        std::string expected;
    };
    // The icon flag is a parameter because the form depends on it: 1500 reads "1500" beside an
    // icon and "1,500" without one, while 25000 reads "25K" both ways.
    auto coins = [this](int64_t q, bool icon) {
        return TextOf(&QuarloGoodCoinsView::coinsBalanceText, GoodCoins(q, 0), Icon(icon));
    };
    auto ticket = [this](int64_t q) {
        return TextOf(&QuarloGoodTicketView::quantityText, GoodTicket(q, 0), Icon(true));
    };
    auto bag = [this](int64_t q) {
        return TextOf(&QuarloGoodBagView::textAmount, GoodBag(q, 0, 1), Icon(true));
    };
    auto fake = [this](int64_t q) {
        return TextOf(&QuarloGoodFakeView::quantityText, GoodFake(q, 62), Icon(false));
    };
    auto pack = [this](int64_t q) {
        GoodCollectiblePack good(q, 1);
        return TextOf(&QuarloGoodCollectiblePackView::quantityText, good, Icon(false));
    };
    auto voucher = [this](int64_t q) {
        return TextOf(&QuarloGoodVoucherView::quantityText, Voucher(q, "C"), Icon(true));
    };
    // The pairs of 1 and 2 mark the edge of the visibility rule: a single item hides its quantity,
    // and 2 is the first one written, as "x2". Tickets and vouchers follow the same rule with 3.
    // Coins differ and show their number.
    const Case cases[] = {
        {"coins 1500 with icon", [&] { return coins(1500, true); }, "1500"},
        {"coins 1500 without icon", [&] { return coins(1500, false); }, "1,500"},
        {"coins 25000 with icon", [&] { return coins(25000, true); }, "25K"},
        {"coins 25000 without icon", [&] { return coins(25000, false); }, "25K"},
        {"bag of 1", [&] { return bag(1); }, "(hidden)"},
        {"bag of 2", [&] { return bag(2); }, "x2"},
        {"pack of 1", [&] { return pack(1); }, "(hidden)"},
        {"pack of 2", [&] { return pack(2); }, "x2"},
        {"fake good of 1", [&] { return fake(1); }, "(hidden)"},
        {"fake good of 2", [&] { return fake(2); }, "x2"},
        {"ticket of 1", [&] { return ticket(1); }, "(hidden)"},
        {"ticket of 3", [&] { return ticket(3); }, "x3"},
        {"voucher of 1", [&] { return voucher(1); }, "(hidden)"},
        {"voucher of 3", [&] { return voucher(3); }, "x3"},
        {"time-limited booster of 90 minutes, icon 2",
         [&] {
             auto& view = MakeView<QuarloGoodBoosterTimeLimitedView>(false);
             // Must be set before Init, which is why this case does not use TextOf. The expected
             // text comes from the manager's formatter with the same 90 and 2, so the case proves
             // that the view passes both values on, not what the format looks like.
             view.infinityIconIndex = 2;
             view.quantityText = AddText(view, "Text");
             view.Init(GoodBoosterTimeLimited(90, 3), Icon(true));
             return Shown(view.quantityText);
         },
         QuarloGoodsViewManager::FormatGoodsViewTimeLimited(90, 2)},
        {"ads removal of 60 minutes",
         [&] {
             return TextOf(&QuarloGoodAdsRemovalView::hoursText, GoodAdsRemoval(60, 0), Icon(true));
         },
         "1h"},
        // Beyond the nanosecond range the text holds at the longest time.
        {"ads removal of 2^31 - 1 minutes",
         [&] {
             // A signed 64-bit count of nanoseconds ends at about 153.7 million minutes, which is
             // 106751 days and 23 hours. This input is roughly fourteen times that, so a plain
             // conversion would overflow.
             return TextOf(&QuarloGoodAdsRemovalView::hoursText, GoodAdsRemoval(2147483647, 0),
                           Icon(true));
         },
         "106751d 23h"},
        {"ads removal of 2^40 minutes",
         [&] {
             // The 64-bit literal is needed, as shifting a 32-bit int by 40 is undefined. The
             // value no longer fits in 32 bits, so the case also shows that the minutes are not
             // cut down on the way.
             return TextOf(&QuarloGoodAdsRemovalView::hoursText,
                           GoodAdsRemoval(int64_t{1} << 40, 0), Icon(true));
         },
         "106751d 23h"},
        {"hidden coins text",
         [&] {
             auto config = Icon(true);
             // Overrides the quantity: the 5 would be written if this flag were not set.
             config->hideText = true;
             return TextOf(&QuarloGoodCoinsView::coinsBalanceText, GoodCoins(5, 0), config);
         },
         "(hidden)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.shown(), c.expected);
    }
}

TEST_F(QuarloGoodViewKindsTest, APartyVoucherHidesItsValueAndShowsItsOwnPicture) {
    // The two types run through the same checks with opposite results, each on a view of its own.
    for (const char* type : {"P", "C"}) {
        SCOPED_TRACE(type);
        auto& view = MakeView<QuarloGoodVoucherView>(false);
        view.quantityText = AddText(view, "Quantity");
        view.voucherValue = AddText(view, "Value");
        view.defaultVoucherImage = AddImage(view, "Default");
        view.partyVoucherImage = AddImage(view, "Party");
        view.Init(Voucher(1, type, 2500), Icon(true));
        const bool party = std::string(type) == "P";
        EXPECT_EQ(Shown(view.voucherValue), party ? "(hidden)" : "2,500");
        // The two pictures are switched in different ways: the default one through its component's
        // enabled flag, the party one through the active state of its game object. Checking both
        // in the same manner would miss one of them.
        EXPECT_EQ(view.defaultVoucherImage->IsEnabled(), !party);
        EXPECT_EQ(view.partyVoucherImage->GameObject().ActiveInHierarchy(), party);
    }
}

// Rarities come from the server: any value, negative included, either
// picks a sprite inside the list or clears the image with the error line.
TEST_F(QuarloGoodViewKindsTest, APackTakesTheSpriteOfItsRarityOrClearsItsImage) {
    // The constant end of the error line. The start contains the rarity and varies, so the full
    // line is put together again for each case further down.
    const std::string missing = "no correlating pack graphic was supplied to the QuarloGoodView";
    ExpectErrors({missing});
    std::vector<std::shared_ptr<const engine::Sprite>> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(MakeSprite());
    // The first four of the same five sprites, so the two lists differ only in length.
    const std::vector<std::shared_ptr<const engine::Sprite>> four(five.begin(), five.end() - 1);
    struct Case {
        const char* what;
        GoodCollectiblePack pack;
        const std::vector<std::shared_ptr<const engine::Sprite>>* sprites;
        int expected;  // sprite index, or -1: cleared with the error
    };
    // With five sprites, rarity 2 takes index 1 and its joker form takes index 4. With four
    // sprites both are refused, even though index 1 exists, so a list that is too short does not
    // give a partial match. Zero and negative rarities are refused at full length, joker or not.
    const Case cases[] = {
        {"rarity 2 of 5", Pack(2), &five, 1},
        {"joker rarity 2 of 5", Pack(2, true), &five, 4},
        {"rarity 2 of 4", Pack(2), &four, -1},
        {"joker rarity 2 of 4", Pack(2, true), &four, -1},
        {"rarity 0 of 5", Pack(0), &five, -1},
        {"joker rarity -3 of 5", Pack(-3, true), &five, -1},
        {"rarity -1 of 5", Pack(-1), &five, -1},
        {"rarity -7 of 5", Pack(-7), &five, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lines from an earlier case would otherwise satisfy the search for the error or spoil the
        // count of zero errors.
        Logs().Clear();
        auto& view = MakeView<QuarloGoodCollectiblePackView>(false);
        view.packImage = AddImage(view, "Pack");
        // The image starts with a sprite from outside the list, so a null afterwards shows that
        // Init cleared it, and a match shows that Init replaced it.
        view.packImage->SetSprite(MakeSprite());
        view.packSprites = *c.sprites;
        view.Init(c.pack, Icon(true));
        if (c.expected >= 0) {
            // The cast is valid because this branch excludes -1.
            EXPECT_EQ(view.packImage->Sprite(), (*c.sprites)[static_cast<size_t>(c.expected)]);
            EXPECT_EQ(Logs().Count(engine::LogType::Error), 0u);
        } else {
            EXPECT_EQ(view.packImage->Sprite(), nullptr);
            // The rarity is logged as it was given, sign included, so the joker case reads "rarity
            // -3 but ...".
            EXPECT_TRUE(Logs().Contains("Trying to show pack with rarity " +
                                        std::to_string(c.pack.MaxRarity) + " but " + missing));
        }
    }
}

TEST_F(QuarloGoodViewKindsTest, PicturesByIdTakeTheFirstMatchAndKeepTheImageOtherwise) {
    const auto first = MakeSprite(), second = MakeSprite(), original = MakeSprite();
    // Id 3 is listed twice with different sprites, which makes the first-match rule visible.
    const std::vector<SerializableGoodBoosterSprite> sprites = {
        {3, first}, {3, second}, {4, second}};
    // Id 3 has a match and 9 has none. Unlike the pack view, these views leave the image as it was
    // when nothing fits.
    for (int32_t id : {3, 9}) {
        SCOPED_TRACE(id);
        auto& booster = MakeView<QuarloGoodBoosterView>(false);
        booster.image = AddImage(booster, "Image");
        booster.image->SetSprite(original);
        booster.boosterSprites = sprites;
        booster.Init(GoodBooster(1, id), Icon(true));
        EXPECT_EQ(booster.image->Sprite(), id == 3 ? first : original);

        auto& item = MakeView<QuarloGoodMissionItemView>(false);
        item.image = AddImage(item, "Image");
        item.image->SetSprite(original);
        item.missionItemSprites = sprites;
        item.Init(GoodMissionItem(1, id), Icon(true));
        EXPECT_EQ(item.image->Sprite(), id == 3 ? first : original);
    }

    ExpectErrors({"Failed to load icon with id 9 for good type"});
    auto& multi = MakeView<QuarloGenericMultiIconGoodView>(false);
    // The keys and values are parallel lists: 3 at index 0 belongs to the sprite at index 0.
    // Rebuild has to follow once both are filled, and before Init looks up an id.
    multi._goodIcons.keyData = {3};
    multi._goodIcons.valueData = {first};
    multi._goodIcons.Rebuild();
    multi.Init(GoodCoins(1, 3), Icon(true));
    // This view is given no image by the test; the picture is read from the image component on its
    // icon holder.
    auto* icon = multi.iconHolder->GameObject().GetComponent<engine::Image>();
    EXPECT_EQ(icon->Sprite(), first);
    // The same view is given a second good, so what must survive is the picture from the previous
    // Init.
    multi.Init(GoodCoins(1, 9), Icon(true));
    EXPECT_EQ(icon->Sprite(), first) << "unchanged";
    EXPECT_TRUE(Logs().Contains("Failed to load icon with id 9 for good type coins"));
}

TEST_F(QuarloGoodViewKindsTest, AViewGivenAnotherKindLogsAndShowsOnlyItsBasePart) {
    ExpectErrors({"Good is not a bag", "Trying to show a pack view for a non-pack good.",
                  "QuarloGoodFakeView.Init: Good is not a fake good.",
                  "QuarloGoodVoucherView.Init: Good is not a voucher."});
    // The wrong good for each of the four views below, with a quantity above 1 so that a quantity
    // text would not be hidden.
    const GoodCoins coins(7, 0);
    // The text field is taken by reference, so the helper fills the view's own field before
    // calling Init.
    auto check = [&](QuarloGoodView& view, engine::Ref<engine::Text>& text, const char* line) {
        SCOPED_TRACE(line);
        text = AddText(view, "Text");
        // A marker that no good produces. If the kind's part ran by mistake, it would be
        // overwritten.
        text->SetText("template");
        Logs().Clear();
        // The icon is turned off so that the base part leaves something to see: the icon holder
        // must end up inactive even though the kind did not match.
        view.Init(coins, Icon(false));
        EXPECT_TRUE(Logs().Contains(line));
        EXPECT_EQ(text->GetText(), "template") << "the kind's part is skipped";
        EXPECT_EQ(view.GoodType(), "C") << "the base part is shown";
        EXPECT_FALSE(view.iconHolder->GameObject().ActiveInHierarchy());
    };
    auto& bag = MakeView<QuarloGoodBagView>(false);
    check(bag, bag.textAmount, "Good is not a bag");
    auto& pack = MakeView<QuarloGoodCollectiblePackView>(false);
    check(pack, pack.quantityText, "Trying to show a pack view for a non-pack good.");
    auto& fake = MakeView<QuarloGoodFakeView>(false);
    check(fake, fake.quantityText, "QuarloGoodFakeView.Init: Good is not a fake good.");
    auto& voucher = MakeView<QuarloGoodVoucherView>(false);
    check(voucher, voucher.quantityText, "QuarloGoodVoucherView.Init: Good is not a voucher.");
}

TEST_F(QuarloGoodViewKindsTest, GemsViewsAcceptBothGemCodes) {
    auto& gems = MakeView<QuarloGoodGemsView>(false);
    gems.Init(GoodGem(1, 0));
    // The view holds a single gem good, yet it answers to both codes, so the answer does not
    // depend on the good alone.
    EXPECT_TRUE(gems.IsOfGoodType("G"));
    EXPECT_TRUE(gems.IsOfGoodType("E"));
    EXPECT_FALSE(gems.IsOfGoodType("C"));
    auto& coins = MakeView<QuarloGoodCoinsView>(false);
    coins.Init(GoodCoins(1, 0));
    EXPECT_TRUE(coins.IsOfGoodType("C"));
    EXPECT_FALSE(coins.IsOfGoodType("c")) << "ordinal";
}
