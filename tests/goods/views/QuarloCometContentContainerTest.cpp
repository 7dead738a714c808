// The app's own comet content, served from the keyed catalogue as the
// platform adapter serves it.
#include <gtest/gtest.h>

#include "CometsFixture.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodEnergy.h"
#include "goods/kinds/GoodGem.h"
#include "goods/kinds/GoodXP.h"

namespace {

class QuarloCometContentContainerTest : public CometsFixture {
protected:
    void SetUp() override {
        CometsFixture::SetUp();
        host.mode = CometHostAdapter::Mode::Catalogue;
    }
};

TEST_F(QuarloCometContentContainerTest, TheAuthoredContainerReads) {
    auto fetch = Controller().GetCometContentContainer();
    ASSERT_TRUE(StepUntil([&fetch] { return fetch.Completed(); }, engine::Seconds(1), kStep));
    auto authored = fetch.Result();
    ASSERT_NE(authored, nullptr);
    EXPECT_TRUE(authored->ShowCometOnlyIfTargetIsVisible());
    for (const char* code : {"C", "G", "X"})
        EXPECT_EQ(authored->GetGoodCometTemplate(code)->Key().rfind("Comets/", 0), 0u) << code;
    EXPECT_FALSE(Logs().Contains("Could\u2019t found"));
    EXPECT_EQ(authored->GetGoodCometTemplate("EG")->Key(), "Comets/GenericComet");

    const CometGoodsConfigMap& sequencing = authored->CometGoodsConfigMap();
    ASSERT_EQ(sequencing._cometGoodsMap.count("C"), 1u);
    EXPECT_FLOAT_EQ(sequencing._cometGoodsMap.at("C")._delayUntilNextGoodCometStart, 0.4f);
    ASSERT_EQ(sequencing._cometScreensMap.count(0), 1u);
    const CometScreen& screen = sequencing._cometScreensMap.at(0);
    EXPECT_EQ(screen._goodsCodeToShowInScreen, (std::vector<std::string>{"C", "G"}));
    ASSERT_EQ(screen._cometInstantiationOffsets.count(2), 1u);
    ASSERT_EQ(screen._cometInstantiationOffsets.at(2)._instantiationOffsets.size(), 2u);
    EXPECT_FLOAT_EQ(screen._cometInstantiationOffsets.at(2)._instantiationOffsets[0].x, -120);
}

TEST_F(QuarloCometContentContainerTest, EveryAuthoredCometFliesToItsCounter) {
    struct Case {
        const char* code;
        std::unique_ptr<QuarloGood> good;
        bool curve;
    };
    Case cases[] = {{"C", std::make_unique<GoodCoins>(1500, 0), true},
                    {"G", std::make_unique<GoodGem>(3, 0), true},
                    {"X", std::make_unique<GoodXP>(40, 0), false},
                    {"EG", std::make_unique<GoodEnergy>(2, 0), false}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.code);
        AddTarget(c.code, 0, {0.7f, 0.9f});
        auto task = Run(*c.good, /*showQuantity=*/true);
        ASSERT_TRUE(StepUntil([this] { return Comet() != nullptr; }, engine::Seconds(1), kStep));
        QuarloCometView* view = Comet();
        EXPECT_EQ(dynamic_cast<QuarloCurveCometView*>(view) != nullptr, c.curve);
        ASSERT_TRUE(view->quantityTrailView);
        ASSERT_TRUE(StepUntilDone(task));
        EXPECT_EQ(targetStarts["Target" + std::string(c.code)], 1);
        EXPECT_EQ(targetFinishes["Target" + std::string(c.code)], 1);
    }
    EXPECT_EQ(host.requests, 1);
    // The coins' arrivals played the authored sound.
    EXPECT_FALSE(sounds.played.empty());
    EXPECT_EQ(sounds.played[0].name, "CometArrived");
}

}  // namespace
