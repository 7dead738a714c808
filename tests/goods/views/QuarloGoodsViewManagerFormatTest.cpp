// Quantity texts of the goods views manager and the view configuration's
// defaults.
#include <gtest/gtest.h>

#include <string>

#include "GoodsViewsFixture.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"

namespace {

// Adds no state of its own; it gives these tests their suite name on top of the shared fixture.
class QuarloGoodsViewManagerFormatTest : public GoodsViewsFixture {};

}  // namespace

// Both forms go through the same FormatGoodsView call; the second argument only decides whether
// the leading "x" is written, and leaving it out writes it.
TEST_F(QuarloGoodsViewManagerFormatTest, QuantitiesAreWholeUnderTenThousandAndCutAboveIt) {
    struct Case {
        int64_t number;
        const char* withX;
        const char* withoutX;
    };
    // 9999 and 10000 sit on either side of the switch to the short form. Digits are cut, not
    // rounded: 1250000 is 1.25M and shows 1.2M, and 999999 shows 999K instead of turning into
    // 1000K. A zero decimal is dropped, so 10000 reads 10K.
    const Case cases[] = {
        {0, "x0", "0"},
        {9999, "x9999", "9999"},
        {10000, "x10K", "10K"},
        {12345, "x12.3K", "12.3K"},
        {999999, "x999K", "999K"},
        {1250000, "x1.2M", "1.2M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(QuarloGoodsViewManager::FormatGoodsView(c.number), c.withX);
        EXPECT_EQ(QuarloGoodsViewManager::FormatGoodsView(c.number, false), c.withoutX);
    }
    // The view's forms differ from the platform default, which keeps its
    // separator.
    EXPECT_EQ(QuarloNumericFormattingExtensions::FormatAbbreviation(int64_t{9999}), "9,999");
}

TEST_F(QuarloGoodsViewManagerFormatTest, TimeLimitedQuantitiesAreMinutesAfterAnOptionalSpriteTag) {
    // The platform's short form of one and a half hours is its whole hours.
    EXPECT_EQ(QuarloGoodsViewManager::FormatGoodsViewTimeLimited(90), "1h");
    // The second argument becomes the sprite index in the tag, which stands directly before the
    // time with no space.
    EXPECT_EQ(QuarloGoodsViewManager::FormatGoodsViewTimeLimited(90, 2), "<sprite=2>1h");
    EXPECT_EQ(QuarloGoodsViewManager::FormatGoodsViewTimeLimited(45), "45m");
    // Server quantities beyond the nanosecond range (about 292 years) read as
    // that longest time instead of overflowing.
    const struct {
        // The limit comes from 64-bit nanoseconds: 153722867 minutes are 9223372020 seconds, just
        // under the maximum of about 9223372036, and one minute more would pass it. That time is
        // 106751 whole days and 85620 seconds, hence 23h.
        int64_t minutes;
        const char* shown;
    } rows[] = {
        {int64_t{153722867}, "106751d 23h"},  // the last whole minute that fits
        {int64_t{2147483647}, "106751d 23h"},
        {int64_t{1} << 40, "106751d 23h"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(QuarloGoodsViewManager::FormatGoodsViewTimeLimited(row.minutes), row.shown)
            << row.minutes;
    // The shared builder starts afresh every time.
    EXPECT_EQ(QuarloGoodsViewManager::FormatGoodsView(5), "x5");
    // These two calls follow the long texts above, so characters left over in the shared builder
    // would show up in front of them.
    EXPECT_EQ(QuarloGoodsViewManager::FormatGoodsViewTimeLimited(90), "1h");
}

TEST_F(QuarloGoodsViewManagerFormatTest, AConfigurationDefaultsToIconTextEntryAndNoIdle) {
    const QuarloGoodViewConfig defaults;
    EXPECT_TRUE(defaults.showIcon);
    EXPECT_FALSE(defaults.hideText);
    EXPECT_TRUE(defaults.playEnterAnimationOnShow);
    EXPECT_FALSE(defaults.playIdleAnimation);
    EXPECT_EQ(defaults.goodSize, GoodSize::Medium);
    EXPECT_EQ(defaults.entryDelayInSeconds, 0.0f);

    // The arguments are positional and several neighbours share a type. Each boolean gets the
    // opposite of its default and each name its own text, so two swapped parameters fail here.
    const QuarloGoodViewConfig delayed(false, true, GoodSize::Large, 0.25f, false, "In", "Loop",
                                       "End", "Pose", nullptr, nullptr, {}, {}, true);
    EXPECT_FALSE(delayed.showIcon);
    EXPECT_TRUE(delayed.playIdleAnimation);
    EXPECT_EQ(delayed.goodSize, GoodSize::Large);
    EXPECT_EQ(delayed.entryDelayInSeconds, 0.25f);
    EXPECT_FALSE(delayed.playEnterAnimationOnShow);
    EXPECT_EQ(delayed.triggerEntryOverride, "In");
    EXPECT_EQ(delayed.triggerIdleOverride, "Loop");
    EXPECT_EQ(delayed.triggerEndOverride, "End");
    EXPECT_EQ(delayed.statePreEntryOverride, "Pose");
    EXPECT_TRUE(delayed.hideText);
}

TEST_F(QuarloGoodsViewManagerFormatTest, SizesAreTheirLettersAndLogByName) {
    // The enumerators carry character codes, so changing one changes its numeric value wherever it
    // is cast.
    EXPECT_EQ(static_cast<int>(GoodSize::Medium), 'M');
    EXPECT_EQ(static_cast<int>(GoodSize::Small), 'S');
    EXPECT_EQ(static_cast<int>(GoodSize::Large), 'L');
    EXPECT_EQ(GoodSizeName(GoodSize::Small), "Small");
    EXPECT_EQ(GoodSizeName(GoodSize::Large), "Large");
    EXPECT_EQ(QuarloGoodsListEntryConfig().SequentialThreshold(), 5);
}

TEST_F(QuarloGoodsViewManagerFormatTest, TheTrailDefaultShowsIconAndTextWithoutAnimations) {
    const auto& trail = QuarloGoodsViewManager::DefaultSecondaryTrailConfig();
    ASSERT_NE(trail, nullptr);
    EXPECT_TRUE(trail->showIcon);
    EXPECT_FALSE(trail->hideText);
    EXPECT_FALSE(trail->playEnterAnimationOnShow);
    EXPECT_FALSE(trail->playIdleAnimation);
    EXPECT_EQ(trail->goodSize, GoodSize::Small);

    // The default has to be checked before this point: Initialize replaces it for the whole
    // manager, and the later call without a configuration does not bring the first one back.
    auto replaced = std::make_shared<QuarloGoodViewConfig>();
    QuarloGoodsViewManager::Initialize(nullptr, nullptr, nullptr, replaced);
    EXPECT_EQ(QuarloGoodsViewManager::DefaultSecondaryTrailConfig(), replaced);
    QuarloGoodsViewManager::Initialize(nullptr, nullptr);
    EXPECT_EQ(QuarloGoodsViewManager::DefaultSecondaryTrailConfig(), replaced)
        << "kept when none is given";
}
