// Fetching the goods view content container once, the fallbacks without
// one, the built-in container's look-ups, templates for a list and
// stripping.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "GoodsViewsFixture.h"
#include "engine/core/Templates.h"
#include "goods/QuarloGoodKinds.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "goods/kinds/GoodEnergy.h"
#include "goods/kinds/GoodFake.h"
#include "goods/kinds/GoodGem.h"
#include "goods/views/QuarloGoodCoinsView.h"
#include "goods/views/QuarloGoodCollectiblePackView.h"
#include "goods/views/QuarloGoodFakeView.h"
#include "goods/views/QuarloGoodsViewBuiltInContentContainer.h"

namespace {

using namespace std::chrono_literals;

// The tests read only Key() from the templates made here and never instantiate them, so these keys
// need no builder registered behind them.
std::shared_ptr<engine::Template> Keyed(const char* key) {
    return std::make_shared<engine::Template>(key);
}

// Templates for "C" and "G" in Medium only, and a Medium tooltip button.
std::shared_ptr<QuarloGoodsViewBuiltInContentContainer> MediumCoinsAndGems() {
    // Small and Large stay empty on purpose: asking for either one reaches the miss paths of the
    // look-up. The threshold of 3 is what a test reads back through GetGoodsEntryConfig to see
    // that its answer came from this container.
    auto container = std::make_shared<QuarloGoodsViewBuiltInContentContainer>();
    container->SetHasGoodViewTemplates(true);
    container->GoodViewTemplates()[GoodSize::Medium]["C"] = Keyed("Test/Coins");
    container->GoodViewTemplates()[GoodSize::Medium]["G"] = Keyed("Test/Gems");
    container->GlobalTooltipButtons()[GoodSize::Medium] = Keyed("Test/Tooltip");
    container->MutableGoodsEntryConfig().sequentialThreshold = 3;
    return container;
}

// Shows every good but gems.
struct NoGems {
    // StripGoods takes the filter through this member alone; the struct derives from nothing. The
    // code is compared whole, so a code that merely contains G, such as EG, would still be shown.
    bool CanShowGood(const QuarloGood& good) const { return good.TypeCode() != "G"; }
};

class DefaultGoodsViewContentFetcherTest : public GoodsViewsFixture {};

}  // namespace

TEST_F(DefaultGoodsViewContentFetcherTest, RequestsDuringAFetchWaitForItAndTheAdapterIsAskedOnce) {
    // This adapter holds each callback in pending instead of answering, so the test decides when
    // the fetch ends and can look at both requests while it is still open.
    SilentContentContainerAdapter host;
    QuarloGoodsViewManager::Initialize(nullptr, &host);
    auto first = QuarloGoodsViewManager::GetGoodViewTemplate(GoodCoins(1, 0));
    auto second = QuarloGoodsViewManager::GetGoodViewTemplate(GoodCoins(2, 0));
    // The frame gives a second fetch the chance to reach the adapter. One pending callback after
    // it means that the second request joined the fetch already under way.
    Step();
    ASSERT_EQ(host.pending.size(), 1u);
    EXPECT_FALSE(first.Completed());
    EXPECT_FALSE(second.Completed());

    // A single answer has to release both waiting requests, since no second callback exists that
    // could complete the other one.
    host.pending[0](MediumCoinsAndGems());
    Step();
    ASSERT_TRUE(first.Completed());
    ASSERT_TRUE(second.Completed());
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result()->Key(), "Test/Coins");
    // Pointers are compared here, not keys: coins of quantity 1 and 2 get the very same template
    // object, because the look-up goes by type code and ignores the quantity.
    EXPECT_EQ(second.Result(), first.Result());

    // No frame is stepped between this request and the check for completion, so it can pass only
    // if the container was kept after the fetch. The pending count staying at 1 confirms that the
    // adapter was not asked again.
    auto later = QuarloGoodsViewManager::GetGoodsEntryConfig();
    EXPECT_TRUE(later.Completed()) << "answered from memory";
    EXPECT_EQ(later.Result().SequentialThreshold(), 3);
    EXPECT_EQ(host.pending.size(), 1u);
}

TEST_F(DefaultGoodsViewContentFetcherTest,
       WithoutAContainerEveryRequestFallsBackAndTheNextAsksAgain) {
    ExpectErrors({"Failed to get goods view content container."});
    // An adapter built with null answers at once with no container, which is why the requests
    // below are checked for completion without stepping a frame.
    FixedContentContainerAdapter host(nullptr);
    QuarloGoodsViewManager::Initialize(nullptr, &host);

    auto settings = QuarloGoodsViewManager::GetGoodsEntryConfig();
    ASSERT_TRUE(settings.Completed());
    EXPECT_EQ(settings.Result().SequentialThreshold(),
              QuarloGoodsListEntryConfig::DEFAULT_THRESHOLD);
    EXPECT_TRUE(Logs().Contains(
        "Failed to get goods view content container. Cannot provide goods entry config."));
    EXPECT_EQ(host.requests, 1);

    // Clearing the log makes the count of 2 below cover just the view and the tooltip request, one
    // error each, without the one from the settings request above.
    Logs().Clear();
    auto view = QuarloGoodsViewManager::GetGoodViewTemplate(GoodCoins(1, 0));
    auto tooltip = QuarloGoodsViewManager::GetTooltipButtonTemplate();
    ASSERT_TRUE(view.Completed() && tooltip.Completed());
    EXPECT_EQ(view.Result(), nullptr);
    EXPECT_EQ(tooltip.Result(), nullptr);
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 2u);

    Logs().Clear();
    // The flag turns true only if the callback runs and receives null. If the callback were
    // skipped it would stay false, so one check covers both the call and its argument.
    bool called = false;
    auto sprite = QuarloGoodsViewManager::GetFakeGoodSprite(
        62, [&](std::shared_ptr<const engine::Sprite> s) { called = s == nullptr; });
    ASSERT_TRUE(sprite.Completed());
    EXPECT_TRUE(called) << "the callback hears the absent sprite too";
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 0u) << "sprites fall back quietly";
    // One request for the settings, two for the view and the tooltip and one for the sprite make
    // 4. A remembered failure would leave the count at 1.
    EXPECT_EQ(host.requests, 4) << "nothing is kept, each request asks again";
}

TEST_F(DefaultGoodsViewContentFetcherTest, TheBuiltInContainerLooksUpBySizeThenExactCode) {
    ExpectErrors({"Good view templates are not set.", "No good view templates for size Small",
                  "No good view template for good code EG in size Medium"});
    auto container = MediumCoinsAndGems();
    // Checks on every look-up that the container's task is already complete when it is returned,
    // so Result() can be read without stepping frames.
    auto request = [&](const QuarloGoodsViewBuiltInContentContainer& c, const QuarloGood& good,
                       GoodSize size) {
        auto task = c.GetGoodView(good, size);
        EXPECT_TRUE(task.Completed());
        return task.Result();
    };
    EXPECT_EQ(request(*container, GoodCoins(1, 0), GoodSize::Medium)->Key(), "Test/Coins");
    // Energy has the code EG, while the container knows only C and G. A look-up by part of the
    // code would find the gem template here, so null shows that the whole code has to match.
    EXPECT_EQ(request(*container, GoodEnergy(1, 0), GoodSize::Medium), nullptr);
    EXPECT_TRUE(Logs().Contains(
        "No good view template for good code EG in size Medium. Add one to the goods view "
        "content container."));
    EXPECT_EQ(request(*container, GoodCoins(1, 0), GoodSize::Small), nullptr)
        << "no fallback to another size";
    EXPECT_TRUE(Logs().Contains(
        "No good view templates for size Small. Add them to the goods view content container."));
    // SetHasGoodViewTemplates was never called on this container, and that case has an error of
    // its own, distinct from a missing size or a missing code.
    const QuarloGoodsViewBuiltInContentContainer unset;
    EXPECT_EQ(request(unset, GoodCoins(1, 0), GoodSize::Medium), nullptr);
    EXPECT_TRUE(Logs().Contains("Good view templates are not set."));

    // Tooltip buttons follow the same rule as good views: Medium has one, yet a request for Large
    // gets null and an error instead of the Medium button.
    auto large = container->GetTooltipButtonTemplate(GoodSize::Large);
    EXPECT_EQ(large.Result(), nullptr);
    EXPECT_TRUE(Logs().Contains("No global tooltip button template exists for size Large."));
    EXPECT_EQ(container->GetTooltipButtonTemplate(GoodSize::Medium).Result()->Key(),
              "Test/Tooltip");
}

TEST_F(DefaultGoodsViewContentFetcherTest, AListGetsOneTemplateEntryPerKindAbsentOnesIncluded) {
    ExpectErrors({"No good view template for good code EG"});
    FixedContentContainerAdapter host(MediumCoinsAndGems());
    QuarloGoodsViewManager::Initialize(nullptr, &host);
    QuarloGoodsList list;
    // Elements of an initializer list are const, so the unique pointers cannot be moved out of it.
    // The list therefore receives deep copies, and the originals die with the loop.
    for (const auto& good : {std::unique_ptr<QuarloGood>(new GoodCoins(1, 0)),
                             std::unique_ptr<QuarloGood>(new GoodCoins(2, 0)),
                             std::unique_ptr<QuarloGood>(new GoodGem(3, 0)),
                             std::unique_ptr<QuarloGood>(new GoodCoins(4, 0)),
                             std::unique_ptr<QuarloGood>(new GoodEnergy(5, 0))})
        list.Goods.push_back(good->DeepCopy());
    auto templates = QuarloGoodsViewManager::GetGoodViewTemplatesConcurrently(list);
    StepUntil([&] { return templates.Completed(); }, 1s);
    ASSERT_TRUE(templates.Completed());
    const auto& result = templates.Result();
    // Five goods of the codes C, C, G, C and EG collapse into three entries, one for each distinct
    // code.
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result.at("C")->Key(), "Test/Coins");
    EXPECT_EQ(result.at("G")->Key(), "Test/Gems");
    // at() throws when a key is missing, so this line tells an entry holding null from no entry at
    // all.
    EXPECT_EQ(result.at("EG"), nullptr) << "a kind without a template keeps its entry";
}

TEST_F(DefaultGoodsViewContentFetcherTest, StrippingKeepsGoodsOfOneKindApartAndInOrder) {
    // Lowered before the call because the test also looks for the message that StripGoods logs
    // about the good it drops.
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    QuarloGoodsList list;
    list.Goods.push_back(std::make_unique<GoodCoins>(1, 0));
    list.Goods.push_back(std::make_unique<GoodGem>(2, 0));
    list.Goods.push_back(std::make_unique<GoodCoins>(3, 0));
    const QuarloGoodsList stripped = QuarloGoodsViewManager::StripGoods(list, NoGems());
    // Coins of 1 and 3 are left once the gem between them is gone. Merging them would give a
    // single good of quantity 4, so the size and both quantities are checked.
    ASSERT_EQ(stripped.Goods.size(), 2u);
    EXPECT_EQ(stripped.Goods[0]->Quantity, 1);
    EXPECT_EQ(stripped.Goods[1]->Quantity, 3);
    EXPECT_NE(stripped.Goods[0].get(), list.Goods[0].get()) << "a list holds its own copies";
    EXPECT_TRUE(Logs().Contains("Stripping good " + list.Goods[1]->ToString() +
                                " from list because it is not configured to be shown in the "
                                "goods view."));
}

// The app's own container asset, loaded by its class's name from the
// catalogue as the platform adapter does.
TEST_F(DefaultGoodsViewContentFetcherTest, TheAppsContainerHasEveryKindInEverySizeAndItsSprites) {
    CatalogueContentContainerAdapter host;
    QuarloGoodsViewManager::Initialize(nullptr, &host);
    auto settings = QuarloGoodsViewManager::GetGoodsEntryConfig();
    // Unlike the adapters built in code, the catalogue may need some frames to load the asset, so
    // requests in this test are stepped until they complete.
    ASSERT_TRUE(StepUntil([&] { return settings.Completed(); }, 2s));
    EXPECT_EQ(settings.Result().SequentialThreshold(), 5);
    EXPECT_EQ(settings.Result().SequentialEntryHaptics().size(), 5u);
    EXPECT_FALSE(settings.Result().SecondaryTrailEntryHaptic().Haptics().empty());
    // Read after the settings have arrived: loading the container took one request.
    EXPECT_EQ(host.requests, 1);

    const GoodCoins coins(250, 0);
    for (GoodSize size : {GoodSize::Small, GoodSize::Medium, GoodSize::Large}) {
        SCOPED_TRACE(GoodSizeName(size));
        auto request = QuarloGoodsViewManager::GetGoodViewTemplate(coins, size);
        ASSERT_TRUE(StepUntil([&] { return request.Completed(); }, 1s));
        ASSERT_NE(request.Result(), nullptr);
        engine::GameObject* instance = request.Result()->Instantiate(nullptr);
        ASSERT_NE(instance, nullptr);
        auto* view = instance->GetComponent<QuarloGoodCoinsView>();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->animator);
        ASSERT_TRUE(view->coinsBalanceText);
        // Init fills in the text, which is compared right away. The animator state is checked only
        // after 200 ms of frames.
        view->Init(coins);
        EXPECT_EQ(Shown(view->coinsBalanceText), "250");
        StepFor(200ms);
        EXPECT_EQ(State(*view->animator), "Entry");
    }

    // A fake good's picture arrives through the manager's sprite map.
    auto fakeTemplate = QuarloGoodsViewManager::GetGoodViewTemplate(GoodFake(1, 62));
    ASSERT_TRUE(StepUntil([&] { return fakeTemplate.Completed(); }, 1s));
    ASSERT_NE(fakeTemplate.Result(), nullptr);
    auto* fake = fakeTemplate.Result()->Instantiate(nullptr)->GetComponent<QuarloGoodFakeView>();
    ASSERT_NE(fake, nullptr);
    fake->Init(GoodFake(1, 62));
    // Init returns before the picture is there. The image is polled because the sprite comes
    // through an asynchronous request that the test holds no task for.
    ASSERT_TRUE(StepUntil([&] { return fake->goodImage->Sprite() != nullptr; }, 1s));
    for (int32_t id = 62; id <= 71; ++id) {
        auto sprite = QuarloGoodsViewManager::GetFakeGoodSprite(id);
        ASSERT_TRUE(StepUntil([&] { return sprite.Completed(); }, 1s));
        EXPECT_NE(sprite.Result(), nullptr) << id;
    }
    auto item = QuarloGoodsViewManager::GetGameItemGoodSprite(1);
    ASSERT_TRUE(StepUntil([&] { return item.Completed(); }, 1s));
    EXPECT_NE(item.Result(), nullptr);
}

TEST_F(DefaultGoodsViewContentFetcherTest, EveryRegisteredKindHasAViewInEachSizeThatShowsIt) {
    // A plain pack of rarity 0 has no picture by the pack rule.
    ExpectErrors({"Trying to show pack with rarity 0"});
    CatalogueContentContainerAdapter host;
    QuarloGoodsViewManager::Initialize(nullptr, &host);
    int kinds = 0;
    for (const auto& [code, reader] : QuarloGoodKinds::JsonReaders()) {
        // A code can have a JSON reader without a registered kind. Such codes have no prototype to
        // copy, so they are passed over and not counted.
        const QuarloGood* kind = QuarloGoodKinds::Find(code);
        if (kind == nullptr)
            continue;
        ++kinds;
        // The registered kind is a shared, const prototype. The quantity is set on a copy so that
        // the registry stays unchanged for other tests.
        auto good = kind->DeepCopy();
        good->Quantity = 2;
        for (GoodSize size : {GoodSize::Small, GoodSize::Medium, GoodSize::Large}) {
            SCOPED_TRACE(code + " " + std::string(GoodSizeName(size)));
            auto request = QuarloGoodsViewManager::GetGoodViewTemplate(*good, size);
            ASSERT_TRUE(StepUntil([&] { return request.Completed(); }, 1s));
            ASSERT_NE(request.Result(), nullptr);
            engine::GameObject* instance = request.Result()->Instantiate(nullptr);
            ASSERT_NE(instance, nullptr);
            auto* view = instance->GetComponent<QuarloGoodView>();
            ASSERT_NE(view, nullptr);
            view->Init(*good);
            EXPECT_TRUE(view->IsOfGoodType(code));
            EXPECT_TRUE(view->animator);
        }
    }
    // Guards against an empty pass: if the registry were empty or Find returned null throughout,
    // the loop above would check nothing and still succeed.
    EXPECT_GT(kinds, 30);

    GoodCollectiblePack pack(1, 1);
    pack.MaxRarity = 3;
    auto packTemplate = QuarloGoodsViewManager::GetGoodViewTemplate(pack);
    ASSERT_TRUE(StepUntil([&] { return packTemplate.Completed(); }, 1s));
    auto* packView =
        packTemplate.Result()->Instantiate(nullptr)->GetComponent<QuarloGoodCollectiblePackView>();
    ASSERT_NE(packView, nullptr);
    // Drops what the loop logged, so that the warning count at the end covers this one Init alone.
    Logs().Clear();
    packView->Init(pack);
    // Sprites are indexed from zero while rarities with a picture start at 1, so a MaxRarity of 3
    // selects packSprites[2]. The next check is needed because two null sprites would compare
    // equal as well.
    EXPECT_EQ(packView->packImage->Sprite(), packView->packSprites[2]);
    EXPECT_NE(packView->packImage->Sprite(), nullptr);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u) << "templates bind every field";
}
