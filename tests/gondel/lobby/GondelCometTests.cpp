// The game's reward comets: the plan's lookups (screens, goods per screen,
// offsets per count, delays, sounds) and the comet view flying a good's
// items from its start point to a target under the canvas of
// LobbyPlatformFixture, stepped frame by frame, with the recording audio
// and haptics of the fake device and the world's seeded random numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LobbyPlatformFixture.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Image.h"
#include "gondel/lobby/comets/GondelCometGoodsConfigMap.h"
#include "gondel/lobby/comets/GondelCometView.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodEnergy.h"
#include "goods/kinds/GoodGem.h"
#include "support/RecordingHaptics.h"
#include "support/UiTestHelpers.h"

namespace {

// Screen 0 shows coins then energy, with offsets for three goods; screen 1
// shows gems, with none.
GondelCometGoodsConfigMap Plan() {
    GondelCometGoodsConfigMap map;
    CometScreen first;
    first._goodsCodeToShowInScreen = {"C", "EG"};
    first._delayUntilNextScreenStart = 0.5f;
    InstantiationOffset three;
    three._instantiationOffsets = {{-100, 0}, {0, 40}, {100, 0}};
    first._cometInstantiationOffsets.emplace(3, three);
    CometScreen second;
    second._goodsCodeToShowInScreen = {"G"};
    map.cometScreensMap.emplace(0, first);
    map.cometScreensMap.emplace(1, second);
    map.cometGoodsMap.emplace("C", CometGood{0.4f});
    map._cometGoodSoundMap.emplace("C", "CoinsComet");
    return map;
}

std::vector<std::string> Shown(const QuarloGoodsList& list) {
    std::vector<std::string> shown;
    for (const auto& good : list.Goods)
        shown.push_back(std::string(good->TypeCode()) + std::to_string(good->Quantity));
    return shown;
}

TEST(GondelCometGoodsConfigMapTest, LooksUpScreensGoodsOffsetsDelaysAndSounds) {
    const GondelCometGoodsConfigMap map = Plan();
    EXPECT_EQ(map.GetNumOfScreens(), 2);

    QuarloGoodsList won;
    won.AddGood(GoodCoins(5, 1));
    won.AddGood(GoodGem(2, 0));
    won.AddGood(GoodCoins(7, 2));
    won.AddGood(GoodEnergy(3, 0));
    // Both coins goods, unmerged, in the list's order, then energy: the
    // screen's codes decide the order, the list the order within a code.
    const std::optional<QuarloGoodsList> first = map.GetGoodsToShowInScreen(0, won);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(Shown(*first), (std::vector<std::string>{"C5", "C7", "EG3"}));
    ASSERT_TRUE(map.GetGoodsToShowInScreen(1, won).has_value());
    EXPECT_EQ(Shown(*map.GetGoodsToShowInScreen(1, won)), std::vector<std::string>{"G2"});
    EXPECT_FALSE(map.GetGoodsToShowInScreen(2, won).has_value()) << "an unknown screen";
    // The copies are the list's own.
    won.Goods.front()->Quantity = 50;
    EXPECT_EQ(first->Goods.front()->Quantity, 5);

    ASSERT_NE(map.GetCometInstantiateOffSet(0, 3), nullptr);
    EXPECT_EQ(map.GetCometInstantiateOffSet(0, 3)->size(), 3u);
    EXPECT_EQ(map.GetCometInstantiateOffSet(0, 2), nullptr) << "configured for 3, shown with 2";
    EXPECT_EQ(map.GetCometInstantiateOffSet(1, 1), nullptr);
    EXPECT_EQ(map.GetCometInstantiateOffSet(7, 3), nullptr) << "an unknown screen";

    EXPECT_FLOAT_EQ(map.GetGoodCometDelay("C"), 0.4f);
    EXPECT_FLOAT_EQ(map.GetGoodCometDelay("ZZ"), 0.0f);
    EXPECT_FLOAT_EQ(map.GetScreenCometDelay(0), 0.5f);
    EXPECT_FLOAT_EQ(map.GetScreenCometDelay(9), 0.0f);
    EXPECT_EQ(map.GetGoodCometSoundKey("C"), std::optional<std::string>("CoinsComet"));
    EXPECT_EQ(map.GetGoodCometSoundKey("EG"), std::nullopt);
}

class GondelCometViewTest : public LobbyPlatformFixture {
protected:
    static constexpr float RADIUS = 100;
    static constexpr float RADIUS_OFFSET = 10;

    void SetUp() override {
        LobbyPlatformFixture::SetUp();
        engine::Random::Seed(7);
        target = &MakeRect(*ui.rect, "Target", engine::Rect(1500, 900, 100, 100));
        MakeComet();
    }

    // A fresh comet at the start point.
    void MakeComet() {
        engine::RectTransform& start =
            MakeRect(*ui.rect, "Comet", engine::Rect(300, 200, 100, 100));
        comet = &start.GameObject().AddComponent<GondelCometView>();
        comet->goodCometHolder = &start;
        comet->_cometItem = std::make_shared<engine::Template>("TestCometItem", [] {
            auto item = engine::GameObject::CreateDetached("Item", true);
            item->RectTransformOrNull()->SetSizeDelta({20, 20});
            item->AddComponent<engine::Image>();
            return item;
        });
        comet->animDuration = 0.5f;
        comet->scaleAmount = 0.5f;
        comet->delayUntilCometStartMovement = 0.4f;
        comet->_scatteringRadius = RADIUS;
        comet->_radiusOffset = RADIUS_OFFSET;
        comet->_angleOffset = 0.2f;
        comet->_scatteringMoveDuration = 0.2f;
        comet->_scatteringScaleDuration = 0.2f;
        comet->_delayBetweenCometItems = 0.05f;
        comet->_singleCometEntryHaptic = HapticPresetKind::Selection;
        comet->_singleCometCompletedHaptic = HapticPresetKind::LightImpact;
        comet->_audioClipKey = "CometArrived";
        Step();
    }

    int Haptics(HapticPresetKind kind) const {
        int n = 0;
        for (const auto& entry : device.Haptics().Entries())
            n += entry.op == RecordingHaptics::Op::Preset && entry.kind == kind ? 1 : 0;
        return n;
    }
    int Sounds(const std::string& clip) const {
        int n = 0;
        for (const std::string& played : audio->PlayedClips())
            n += played == clip ? 1 : 0;
        return n;
    }

    engine::RectTransform* target = nullptr;
    GondelCometView* comet = nullptr;
};

struct QuantityCase {
    int64_t quantity;
    int items;
};

// Up to ten items fly, taken on the whole quantity; none for 0, and the run
// still ends and the comet goes, without announcing an arrival.
TEST_F(GondelCometViewTest, FliesOneItemPerUnitUpToTenAndGoesAway) {
    for (const QuantityCase c : {QuantityCase{3, 3}, QuantityCase{250, 10}, QuantityCase{0, 0},
                                 QuantityCase{int64_t{1} << 32, 10},
                                 QuantityCase{std::numeric_limits<int64_t>::max(), 10}}) {
        SCOPED_TRACE(c.quantity);
        if (comet == nullptr)
            MakeComet();
        device.Haptics().Clear();
        audio->Clear();
        const engine::Ref<GondelCometView> view(comet);
        std::vector<std::string> arrivals;
        const engine::Task<void> run = comet->RunComet(
            *target, GoodCoins(c.quantity, 0),
            [&](const std::string& code) { arrivals.push_back(code); }, false, false, -1);
        Step();
        EXPECT_EQ(static_cast<int>(comet->_goods.size()), c.items);
        ASSERT_TRUE(StepUntil([&] { return run.Completed(); }, engine::Seconds(5)));
        EXPECT_EQ(arrivals,
                  c.items > 0 ? std::vector<std::string>{"C"} : std::vector<std::string>{})
            << "the first arrival only";
        EXPECT_EQ(Sounds("CometArrived") > 0, c.items > 0) << "the arrivals' sound";
        EXPECT_EQ(Haptics(HapticPresetKind::LightImpact), c.items) << "every arrival's haptic";
        EXPECT_EQ(Haptics(HapticPresetKind::Selection), c.items) << "every entry's haptic";
        Step();
        EXPECT_FALSE(view) << "the comet destroys itself";
        comet = nullptr;
    }
}

// The scatter places seven items on the sunflower within the radius and
// its offset of the start point, all of them fully shown, before they fly.
TEST_F(GondelCometViewTest, ScattersSevenItemsWithinTheRadius) {
    const engine::Task<void> run = comet->RunComet(*target, GoodCoins(7, 0), {}, false, false, -1);
    StepFor(engine::Seconds(0.35));
    ASSERT_EQ(comet->_goods.size(), 7u);
    float farthest = 0;
    for (const auto& good : comet->_goods) {
        ASSERT_TRUE(good);
        // Placed in the holder's space, around its centre.
        const engine::Vector2 at = good->AnchoredPosition();
        farthest = std::max(farthest, std::hypot(at.x, at.y));
        EXPECT_NEAR(good->LocalScale().x, 1.0f, 1e-4f);
    }
    EXPECT_LE(farthest, RADIUS + RADIUS_OFFSET + 1e-3f);
    EXPECT_GT(farthest, RADIUS / 2) << "spread out, not left at the centre";
    ASSERT_TRUE(StepUntil([&] { return run.Completed(); }, engine::Seconds(5)));
}

// Without an offset the flight's x-curve is CurveX; with one it gets a key
// at 0.5 within the bend the distance allows, and CurveX stays as it was.
TEST_F(GondelCometViewTest, BendsACopyOfTheXCurveOnly) {
    comet->CurveX = engine::AnimationCurve({{0, 0}, {1, 1}});
    comet->_curveXOfsset = 0;
    EXPECT_EQ(comet->FlightCurveX(0.1f, 0.6f).Keys(), comet->CurveX.Keys());

    comet->_curveXOfsset = 2;
    const float bend = std::exp(-0.5f) * 2;
    for (int i = 0; i < 20; ++i) {
        const engine::AnimationCurve bent = comet->FlightCurveX(0.1f, 0.6f);
        ASSERT_EQ(bent.Length(), 3);
        EXPECT_FLOAT_EQ(bent.Keys()[1].time, 0.5f);
        EXPECT_LE(std::abs(bent.Keys()[1].value), bend + 1e-5f);
    }
    EXPECT_EQ(comet->CurveX.Length(), 2) << "the template's curve is untouched";
}

}  // namespace
