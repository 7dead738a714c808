// The secondary trail: a small copy of the good with its sign above the
// view, its sounds from the shared entry settings, and its failures.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "GoodsViewsFixture.h"
#include "engine/core/Templates.h"
#include "goods/kinds/GoodCoins.h"
#include "goods/views/DefaultGoodsViewContentFetcher.h"
#include "goods/views/QuarloGoodCoinsView.h"
#include "goods/views/QuarloGoodsViewBuiltInContentContainer.h"

namespace {

using namespace std::chrono_literals;

// A small coins view as its template builds it.
std::unique_ptr<engine::GameObject> BuildSmallCoins() {
    // The root is owned by the returned pointer. The text object made below is a raw pointer, but
    // it hangs under the root's transform and belongs to that tree.
    auto root = engine::GameObject::CreateDetached("SmallCoins", true);
    root->RectTransformOrNull()->SetSizeDelta({64, 64});
    auto& view = root->AddComponent<QuarloGoodCoinsView>();
    auto& animator = root->AddComponent<engine::Animator>();
    // Uses the same controller as the fixture, which is where the test finds the exit states of
    // the trail.
    animator.SetController(GoodsViewsFixture::Controller());
    view.animator = engine::Ref<engine::Animator>(&animator);
    engine::GameObject* text = engine::GameObject::Create("Balance", &root->Transform(), true);
    view.coinsBalanceText = engine::Ref<engine::Text>(&text->AddComponent<engine::Text>());
    return root;
}

// Counts the entry-settings requests of the fetcher it wraps.
class CountingFetcher : public DefaultGoodsViewContentFetcher {
public:
    using DefaultGoodsViewContentFetcher::DefaultGoodsViewContentFetcher;
    engine::Task<QuarloGoodsListEntryConfig> GetGoodsEntryConfig() override {
        // Counts first and then forwards, so the caller still receives the real settings.
        ++entryConfigRequests;
        return DefaultGoodsViewContentFetcher::GetGoodsEntryConfig();
    }
    int entryConfigRequests = 0;
};

class QuarloGoodViewTrailTest : public GoodsViewsFixture {
protected:
    void SetUp() override {
        GoodsViewsFixture::SetUp();
        // SetUp runs for each test, but a function-local static is initialised once per process,
        // so the template name is registered just once.
        static const bool registered = [] {
            engine::Templates::Register("GoodsViewsTest/SmallCoins", BuildSmallCoins);
            return true;
        }();
        (void)registered;
        auto container = std::make_shared<QuarloGoodsViewBuiltInContentContainer>();
        container->SetHasGoodViewTemplates(true);
        // Templates are found by size and then by good code. Only the small size with code "C" is
        // filled, which is what a trail of coins asks for.
        container->GoodViewTemplates()[GoodSize::Small]["C"] =
            std::make_shared<engine::Template>("GoodsViewsTest/SmallCoins");
        // The clip and the pattern are set on the shared entry settings and not on a view's
        // configuration, so hearing them proves that the trail reads the shared record.
        container->MutableGoodsEntryConfig().secondaryTrailEntryClip = trailClip;
        container->MutableGoodsEntryConfig().secondaryTrailEntryHaptic =
            HapticPattern({Haptic(0.4f, 0.05f, 0.6f)});
        containers.container = container;
        // Wraps the same adapter that the manager gets, so both reach the container prepared
        // above.
        fetcher = std::make_shared<CountingFetcher>(&containers);
        QuarloGoodsViewManager::Initialize(nullptr, &containers, fetcher, nullptr, &sounds,
                                           &haptics);
    }

    QuarloGoodCoinsView& Coins(int64_t quantity) {
        auto& view = MakeView<QuarloGoodCoinsView>();
        view.coinsBalanceText = AddText(view, "Balance");
        view.Init(GoodCoins(quantity, 0));
        // Lets the view's own entry finish, so its sound cannot be mistaken for that of a trail.
        // Where a sounds adapter is set, the entry has been recorded by now and the tests clear
        // the list.
        StepFor(1s);
        return view;
    }

    // Searches direct children only, by name: those of the view itself or, if one is given, those
    // of the container the trail was moved to. Returns null when there is none, which is how the
    // tests see that a trail is gone.
    static QuarloGoodCoinsView* Trail(const QuarloGoodView& view,
                                      engine::Transform* under = nullptr) {
        engine::Transform& parent = under != nullptr ? *under : view.Transform();
        for (int i = 0; i < parent.ChildCount(); ++i) {
            auto& child = parent.GetChild(i)->GameObject();
            if (child.Name() == "SecondaryTrailC")
                return child.GetComponent<QuarloGoodCoinsView>();
        }
        return nullptr;
    }

    std::shared_ptr<engine::AudioClip> trailClip =
        std::make_shared<engine::AudioClip>("Trail", engine::Duration(1s));
    FixedContentContainerAdapter containers;
    std::shared_ptr<CountingFetcher> fetcher;
    RecordingSoundsAdapter sounds;
    RecordingHapticsAdapter haptics;
};

}  // namespace

TEST_F(QuarloGoodViewTrailTest, ATrailShowsTheSignedQuantityAboveTheViewUntilItsExitHasRun) {
    for (bool positive : {true, false}) {
        SCOPED_TRACE(positive);
        auto& view = Coins(250);
        // Only the sounds are cleared between the passes. The patterns pile up, hence the expected
        // 1 and then 2 further down.
        sounds.played.clear();
        // The clock is not stepped before the checks that follow, so with an interval of 0 the
        // copy, its text, its exit state and its sound must be there when the call returns.
        auto trail = view.PlaySecondaryTrail(0, nullptr, positive);
        QuarloGoodCoinsView* instance = Trail(view);
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(Shown(instance->coinsBalanceText), positive ? "+250" : "-250");
        EXPECT_EQ(instance->Config(), QuarloGoodsViewManager::DefaultSecondaryTrailConfig());
        engine::RectTransform* rect = instance->GameObject().RectTransformOrNull();
        ASSERT_NE(rect, nullptr);
        // With both anchors at the middle of the view's top edge, the pivot at the middle of the
        // trail's bottom edge and no offset, the trail stands directly on top of the view.
        EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0.5f, 1}));
        EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{0.5f, 1}));
        EXPECT_EQ(rect->Pivot(), (engine::Vector2{0.5f, 0}));
        EXPECT_EQ(rect->AnchoredPosition(), (engine::Vector2{0, 0}));
        EXPECT_EQ(State(*instance->animator), positive ? "Exit_Special" : "Exit_Special_Negative");
        ASSERT_EQ(sounds.played.size(), 1u);
        EXPECT_EQ(sounds.played[0].clip, trailClip) << "from the entry settings";
        EXPECT_EQ(haptics.patterns.size(), positive ? 1u : 2u);

        // Together the two steps bracket the exit state: at 600 ms the trail still exists, at 900
        // ms the 750 ms have passed.
        StepFor(600ms);
        EXPECT_NE(Trail(view), nullptr) << "the exit state lasts 0.75 s";
        StepFor(300ms);
        EXPECT_TRUE(trail.Completed());
        EXPECT_EQ(Trail(view), nullptr) << "destroyed after its exit state";
    }
    EXPECT_EQ(fetcher->entryConfigRequests, 1) << "fetched once for all views";
}

TEST_F(QuarloGoodViewTrailTest,
       ATrailMovedUnderAContainerKeepsItsPlaceOnScreenAndWaitsItsInterval) {
    auto& view = Coins(250);
    engine::GameObject* container = engine::GameObject::Create("Overlay", nullptr, true);
    // The container is moved away from the origin, so a trail that merely kept its local position
    // would land elsewhere on screen.
    container->RectTransformOrNull()->SetAnchoredPosition({300, -200});
    // The first trail stays under the view and supplies the reference position. It has to finish
    // before the second starts, or the later check for no trail under the view would find it.
    auto own = view.PlaySecondaryTrail();
    const engine::Vector3 onScreen = Trail(view)->Transform().Position();
    StepFor(1s);
    ASSERT_TRUE(own.Completed());

    sounds.played.clear();
    // The copy is made and moved at once; only its effects wait. Nothing sounds at 400 ms, and at
    // 600 ms the interval of 0.5 s is over.
    auto lifted = view.PlaySecondaryTrail(0.5f, &container->Transform());
    QuarloGoodCoinsView* instance = Trail(view, &container->Transform());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(Trail(view), nullptr);
    const engine::Vector3 moved = instance->Transform().Position();
    // A small tolerance, because the position passes through the transforms of two different
    // parents in floating point.
    EXPECT_NEAR(moved.x, onScreen.x, 1e-3);
    EXPECT_NEAR(moved.y, onScreen.y, 1e-3);
    StepFor(400ms);
    EXPECT_TRUE(sounds.played.empty()) << "still in its interval";
    StepFor(200ms);
    EXPECT_EQ(sounds.played.size(), 1u);
    // Reaches 1.6 s after the call, beyond the 0.5 s interval plus the 0.75 s exit state, so the
    // container must be empty again.
    StepFor(1s);
    EXPECT_TRUE(lifted.Completed());
    EXPECT_EQ(container->Transform().ChildCount(), 0);
}

TEST_F(QuarloGoodViewTrailTest, ATrailWithoutGoodAnimatorOrSmallTemplateEndsAtOnceWithItsLine) {
    ExpectErrors({"Cannot play secondary trail: 'good' is null in QuarloGoodView.",
                  "No good view template for good code C in size Small", "secondary trail"});
    // Init is never called on this view, so it has no good to copy.
    auto& unbound = MakeView<QuarloGoodCoinsView>();
    auto first = unbound.PlaySecondaryTrail();
    EXPECT_TRUE(first.Completed());
    EXPECT_TRUE(Logs().Contains("Cannot play secondary trail: 'good' is null in QuarloGoodView."));

    // Has a good but no animator, so it gets past the first check and stops at the second.
    auto& still = MakeView<QuarloGoodCoinsView>(false);
    still.Init(GoodCoins(5, 0));
    auto second = still.PlaySecondaryTrail();
    EXPECT_TRUE(second.Completed());
    EXPECT_TRUE(
        Logs().Contains("Cannot play secondary trail on this goods view without animator."));

    // Templates are present, but the small size knows only code "G". The lookup for "C" fails on
    // the code and not for want of templates.
    auto empty = std::make_shared<QuarloGoodsViewBuiltInContentContainer>();
    empty->SetHasGoodViewTemplates(true);
    empty->GoodViewTemplates()[GoodSize::Small]["G"] =
        std::make_shared<engine::Template>("GoodsViewsTest/SmallCoins");
    FixedContentContainerAdapter lacking(empty);
    // Replaces the setup from SetUp and passes no fetcher, sounds or haptics.
    QuarloGoodsViewManager::Initialize(nullptr, &lacking);
    auto& view = Coins(5);
    auto third = view.PlaySecondaryTrail();
    EXPECT_TRUE(third.Completed());
    EXPECT_TRUE(Logs().Contains("No good view template for good code C in size Small"));
    // Counting the children shows that the failed trail left no partly built copy under the view.
    EXPECT_EQ(view.Transform().ChildCount(), 2) << "icon and text only";
}
