// The app's own comet content, served from the keyed catalogue as the
// platform adapter serves it.
#include <gtest/gtest.h>

#include "CometsFixture.h"
#include "engine/assets/AudioClip.h"
#include "engine/data/AssetResolver.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodEnergy.h"
#include "goods/kinds/GoodGem.h"
#include "goods/kinds/GoodXP.h"
#include "goods/views/QuarloGoodsListEntryConfig.h"
#include "goods/views/QuarloGoodsListView.h"

namespace {

class QuarloCometContentContainerTest : public CometsFixture {
protected:
    void SetUp() override {
        CometsFixture::SetUp();
        // The mode has to be set before the first fetch or comet, because the controller asks the
        // host once and then keeps the container it got.
        host.mode = CometHostAdapter::Mode::Catalogue;
    }
};

TEST_F(QuarloCometContentContainerTest, TheAuthoredContainerReads) {
    auto fetch = Controller().GetCometContentContainer();
    ASSERT_TRUE(StepUntil([&fetch] { return fetch.Completed(); }, engine::Seconds(1), kStep));
    auto authored = fetch.Result();
    ASSERT_NE(authored, nullptr);
    // The shipped canvases draw without a camera: requiring a visible
    // target would keep every comet of the app on the ground.
    EXPECT_FALSE(authored->ShowCometOnlyIfTargetIsVisible());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the key begins with "Comets/".
    for (const char* code : {"C", "G", "X"})
        EXPECT_EQ(authored->GetGoodCometTemplate(code)->Key().rfind("Comets/", 0), 0u) << code;
    // Checked before the EG lookup below, so a fallback line from that one could not be counted
    // against C, G and X.
    EXPECT_FALSE(Logs().Contains("Could\u2019t found"));
    EXPECT_EQ(authored->GetGoodCometTemplate("EG")->Key(), "Comets/GenericComet");

    const CometGoodsConfigMap& sequencing = authored->CometGoodsConfigMap();
    // The count is asserted first, since at() throws for a missing key and would hide which entry
    // is absent.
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
    // The goods are held by unique_ptr, which cannot be copied, so the cases are built in place
    // and the loop takes them by reference.
    Case cases[] = {{"C", std::make_unique<GoodCoins>(1500, 0), true},
                    {"G", std::make_unique<GoodGem>(3, 0), true},
                    {"X", std::make_unique<GoodXP>(40, 0), false},
                    {"EG", std::make_unique<GoodEnergy>(2, 0), false}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The target has to be registered before the run: a code without one ends at once with a
        // warning and no comet.
        AddTarget(c.code, 0, {0.7f, 0.9f});
        auto task = Run(*c.good, /*showQuantity=*/true);
        // The first comet appears only after the container has been fetched, so the test steps
        // until it is there. The later cases use the container already kept.
        ASSERT_TRUE(StepUntil([this] { return Comet() != nullptr; }, engine::Seconds(1), kStep));
        QuarloCometView* view = Comet();
        // The check works both ways: C and G must be curve comets, X and EG must not be.
        EXPECT_EQ(dynamic_cast<QuarloCurveCometView*>(view) != nullptr, c.curve);
        ASSERT_TRUE(view->quantityTrailView);
        ASSERT_TRUE(StepUntilDone(task));
        EXPECT_EQ(targetStarts["Target" + std::string(c.code)], 1);
        EXPECT_EQ(targetFinishes["Target" + std::string(c.code)], 1);
    }
    // Four comets flew on a single request to the host.
    EXPECT_EQ(host.requests, 1);
    // The coins' arrivals played the authored sound.
    EXPECT_FALSE(sounds.played.empty());
    EXPECT_EQ(sounds.played[0].name, "CometArrived");
}

// The shipped sounds of a reward on its way to the counters: its goods
// entering one by one, their quantity trails, then the coins' comet
// reaching its counter, every clip a sound of the catalogue.
TEST_F(QuarloCometContentContainerTest, ARewardsRunPlaysTheAuthoredClipsInOrder) {
    auto fetch = QuarloGoodsViewManager::GetGoodsEntryConfig();
    ASSERT_TRUE(StepUntil([&fetch] { return fetch.Completed(); }, engine::Seconds(1), kStep));
    const QuarloGoodsListEntryConfig entry = fetch.Result();
    // Five clips are authored but the reward below has three goods, so only the first three are
    // heard.
    ASSERT_EQ(entry.sequentialEntryClips.size(), 5u);
    for (const auto& clip : entry.sequentialEntryClips)
        ASSERT_NE(clip, nullptr);
    ASSERT_NE(entry.simultaneousEntryClip, nullptr);
    ASSERT_NE(entry.secondaryTrailEntryClip, nullptr);
    EXPECT_EQ(entry.secondaryTrailEntryClip->Name(), "Sounds/GoodTrail");

    engine::RectTransform& holder = MakeRect(*cameraUi.rect, "Reward", {660, 440, 600, 200});
    auto& list = holder.GameObject().AddComponent<QuarloGoodsListView>();
    list.config->gridDimensions = {3, 1};
    list.config->goodViewConfig = std::make_shared<QuarloGoodViewConfig>();
    // The list is handed a pointer to these goods, so they are kept in a local that outlives its
    // tasks.
    QuarloGoodsList goods;
    goods.AddGood(GoodCoins(1500, 0), false);
    goods.AddGood(GoodGem(3, 0), false);
    goods.AddGood(GoodXP(40, 0), false);
    auto shown = list.Initialize(&goods);
    ASSERT_TRUE(StepUntilDone(shown));
    // Entry sounds still due are given time to play before the trails start; the order checked at
    // the end depends on it.
    StepSeconds(2);
    auto trails = list.PlaySecondaryTrails(nullptr, true);
    ASSERT_TRUE(StepUntilDone(trails));
    AddTarget("C", 0, {0.7f, 0.9f});
    // Two coins fly as two items of the curve comet, and each plays the arrival sound when it
    // lands. That gives the two "CometArrived" entries at the end of the expected list.
    auto comet = Run(GoodCoins(2, 0));
    ASSERT_TRUE(StepUntilDone(comet));

    // A sound played as a clip gives the clip's name and one played by name gives that name, so
    // both kinds can be compared in one list.
    std::vector<std::string> played;
    for (const auto& sound : sounds.played)
        played.push_back(sound.clip ? sound.clip->Name() : sound.name);
    // Eight sounds in all: three goods entering, three trails, one for each good, and two coins
    // arriving. Comparing whole vectors checks order and number together, so an extra sound fails
    // as well.
    const std::vector<std::string> expected{entry.sequentialEntryClips[0]->Name(),
                                            entry.sequentialEntryClips[1]->Name(),
                                            entry.sequentialEntryClips[2]->Name(),
                                            "Sounds/GoodTrail",
                                            "Sounds/GoodTrail",
                                            "Sounds/GoodTrail",
                                            "CometArrived",
                                            "CometArrived"};
    EXPECT_EQ(played, expected);
    EXPECT_EQ(entry.sequentialEntryClips[0]->Name(), "Sounds/GoodEntry1");
    // The comet's sound by name is a clip of the catalogue too.
    EXPECT_NE(engine::AssetResolver::Resolve<engine::AudioClip>("CometArrived"), nullptr);
}

}  // namespace
