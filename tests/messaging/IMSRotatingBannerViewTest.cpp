// The lobby's carousel (the shipped template "IMSRotatingBanner" that the
// Lobby scene places): its pages, dots, slides, taps and swipes, and its
// rebuilds on new documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BannerFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/ui/Image.h"
#include "messaging/banners/IMSRotatingBannerView.h"

namespace {

using json = engine::Json;

// A test hands a document to Parse, opens the carousel with Open and then moves time on by hand,
// so a check can fall just before, during or after a slide. The helpers read what is really in the
// object tree (slots, dots, the strip's position), and the tests compare that with what the view
// reports about itself.
class IMSRotatingBannerViewTest : public BannerFixture {
protected:
    void SetUp() override {
        BannerFixture::SetUp();
        PutBannerArt();
    }
    // The shipped carousel at the screen's centre, running; built unless
    // its first rebuild is to be caught while its templates load.
    IMSRotatingBannerView* Open(bool build = true) {
        // The template loads over several frames, so the result is read after the wait. If there
        // is none, the failure is recorded and null is returned, which the tests stop on with
        // ASSERT_NE.
        auto load = engine::Assets::Load<engine::Template>("IMSRotatingBanner");
        EXPECT_TRUE(Wait([&] { return load.Completed(); }));
        std::shared_ptr<engine::Template> made = load.Result().Result();
        EXPECT_NE(made, nullptr);
        if (made == nullptr)
            return nullptr;
        engine::GameObject* object = made->Instantiate(&canvas->Transform());
        carousel = object->GetComponent<IMSRotatingBannerView>();
        carousel->m_default_banner_action.AddListener([this] { ++defaultActions; });
        // With build false the caller has to call Built itself before it looks at pages or dots.
        if (build)
            Built();
        return carousel;
    }
    // Lets a rebuild finish (its templates load in the frames that follow).
    void Built() { StepFrames(3, engine::Duration::zero()); }
    // The pointer pressed at the carousel's centre and released dx to the
    // right.
    void Release(float dx) {
        // The press and the release are each followed by a step, so they fall in different frames.
        // A dx of 0 is a plain tap, and a negative dx drags to the left.
        const engine::Vector2 centre = PointerInjector::ScreenCenterOf(carousel->GameObject());
        finger.Down(centre);
        Step();
        finger.Up({centre.x + dx, centre.y});
        Step();
    }
    // The path starts below the carousel's root and must exist there, because the found transform
    // is used at once.
    engine::GameObject& Slot(const char* path) const {
        return carousel->Transform().FindByPath(path)->GameObject();
    }
    // The page objects in a slot that are still alive.
    std::vector<std::string> PagesIn(const char* path) const {
        std::vector<std::string> names;
        // An object whose destruction has been requested can still hang under its slot, so it is
        // left out here; otherwise pages of an earlier build could be counted.
        for (engine::Transform* child : Slot(path).Transform().Children())
            if (!child->GameObject().IsDestroyRequested())
                names.push_back(child->GameObject().Name());
        return names;
    }
    std::vector<std::string> AllPages() const {
        std::vector<std::string> names;
        // Which slot a page sits in depends on the current page, so the names from the four places
        // are sorted to give one comparable list. A page that was made twice still shows up twice.
        for (const char* path : {"Storage", "Viewport/ActiveBanners/Prev",
                                 "Viewport/ActiveBanners/Curr", "Viewport/ActiveBanners/Next"})
            for (const std::string& name : PagesIn(path))
                names.push_back(name);
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<bool> LitDots() const {
        std::vector<bool> lit;
        // A missing dot counts as unlit, so the result has one entry for each indication point.
        for (const auto& dot : carousel->IndicationPoints())
            lit.push_back(dot && dot->IsEnabled());
        return lit;
    }
    // 0 is the strip at rest with the current page in the middle; it goes negative while the next
    // page slides in.
    float StripX() const { return Slot("Viewport/ActiveBanners").Transform().LocalPosition().x; }
    bool DefaultShown() const { return Slot("Viewport/DefaultBanner").ActiveSelf(); }

    // Holds the carousel of the latest Open, so a test that opens several destroys the current one
    // before the next.
    IMSRotatingBannerView* carousel = nullptr;
    int defaultActions = 0;
};

}  // namespace

TEST_F(IMSRotatingBannerViewTest, ThreeZonesAreThreePagesThatSlideOnEveryThreeSeconds) {
    Parse(Only(Banners(), {"301", "302", "303"}));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(carousel->NumberOfBanners(), 3);
    EXPECT_EQ(AllPages(), (std::vector<std::string>{"Banner#_1", "Banner#_2", "Banner#_3"}));
    // The pages form a ring: with page 0 in the middle, the one before it is the last,
    // "Banner#_3". Object names count from 1, while Index counts from 0.
    EXPECT_EQ(PagesIn("Viewport/ActiveBanners/Curr"), std::vector<std::string>{"Banner#_1"});
    EXPECT_EQ(PagesIn("Viewport/ActiveBanners/Next"), std::vector<std::string>{"Banner#_2"});
    EXPECT_EQ(PagesIn("Viewport/ActiveBanners/Prev"), std::vector<std::string>{"Banner#_3"});
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(carousel->Banners()[static_cast<size_t>(i)]->Index(), i);
    EXPECT_FALSE(DefaultShown());

    // The dots: 25 apart, the row centred at -295, the first lit.
    ASSERT_EQ(carousel->IndicationPoints().size(), 3u);
    // Three dots 25 apart span 50, so the row starts at -25. The third dot, at 50 inside the row,
    // ends up at 25, which mirrors the first.
    EXPECT_EQ(Slot("Dots").Transform().LocalPosition(), engine::Vector3(-25, -295, 0));
    EXPECT_EQ(Slot("Dots").Transform().GetChild(2)->LocalPosition(), engine::Vector3(50, 0, 0));
    EXPECT_EQ(Slot("Dots").Transform().GetChild(2)->GameObject().Name(), "Point#_2");
    EXPECT_EQ(LitDots(), (std::vector<bool>{true, false, false}));

    // The pages in slots load their zones.
    ASSERT_TRUE(Wait([&] { return carousel->Banners()[0]->Content() != nullptr; }));
    EXPECT_EQ(carousel->Banners()[0]->Model()->Id(), "301");

    // The steps add up to 2.9, 3.1 and 3.4 seconds: just before the slide, inside it and after its
    // end.
    StepFor(engine::Seconds(2.9));
    EXPECT_EQ(carousel->CurrentPage(), 0);
    EXPECT_EQ(StripX(), 0);
    StepFor(engine::Seconds(0.2));
    EXPECT_TRUE(carousel->IsSliding());
    EXPECT_LT(StripX(), 0);
    StepFor(engine::Seconds(0.3));
    EXPECT_EQ(carousel->CurrentPage(), 1);
    EXPECT_EQ(StripX(), 0) << "snapped back with the next page in the middle";
    EXPECT_EQ(PagesIn("Viewport/ActiveBanners/Curr"), std::vector<std::string>{"Banner#_2"});
    EXPECT_EQ(LitDots(), (std::vector<bool>{false, true, false}));
}

TEST_F(IMSRotatingBannerViewTest, TwoZonesShowAsFourPagesWithTwoDots) {
    Parse(Only(Banners(), {"301", "302"}));
    ASSERT_NE(Open(), nullptr);
    // In a ring of two, the previous and the next page would be the same one. With the zones
    // repeated to four pages, the three slots hold three different pages, while the dots still
    // count zones.
    EXPECT_TRUE(carousel->DuplicateBanners());
    EXPECT_EQ(carousel->NumberOfBanners(), 4);
    EXPECT_EQ(AllPages(),
              (std::vector<std::string>{"Banner#_1", "Banner#_2", "Banner#_3", "Banner#_4"}));
    std::vector<int32_t> indices;
    for (const auto& page : carousel->Banners())
        indices.push_back(page->Index());
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 1, 0, 1}));
    EXPECT_EQ(carousel->IndicationPoints().size(), 2u);
    EXPECT_EQ(Slot("Dots").Transform().LocalPosition().x, -12) << "-(25 / 2), truncated";

    // Reports the end of a move directly, without waiting for slides. Page 2 of the four maps to
    // dot 0, since 2 modulo 2 zones is 0.
    carousel->OnMoveComplete(2);
    EXPECT_EQ(carousel->CurrentPage(), 2);
    EXPECT_EQ(LitDots(), (std::vector<bool>{true, false})) << "page 2 is zone 0 again";
}

TEST_F(IMSRotatingBannerViewTest, OneZoneStaysWithoutSlidesAndATapRunsItsAction) {
    Parse(Only(Banners(), {"301"}));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(AllPages(), std::vector<std::string>{"Banner#_1"});
    EXPECT_TRUE(PagesIn("Viewport/ActiveBanners/Prev").empty());
    EXPECT_TRUE(PagesIn("Viewport/ActiveBanners/Next").empty());
    ASSERT_TRUE(Wait([&] { return carousel->Banners()[0]->Content() != nullptr; }));
    // Not even the slide of its becoming active: the page never moves.
    for (int i = 0; i < 40; ++i) {
        StepFor(engine::Seconds(0.25));
        // Checked after every quarter second and not just at the end of the ten, because a
        // finished slide snaps back to 0 and would go unnoticed.
        ASSERT_EQ(StripX(), 0) << "at " << (i + 1) * 0.25 << " s";
    }
    carousel->GameObject().SetActive(false);
    carousel->GameObject().SetActive(true);
    StepFor(engine::Seconds(1));
    EXPECT_EQ(StripX(), 0);
    EXPECT_FALSE(carousel->IsSliding());
    // 200 pixels is far beyond the swipe limit, so the release is no tap either, and the zone's
    // action must not run.
    Release(-200);
    StepFor(engine::Seconds(1));
    EXPECT_EQ(StripX(), 0) << "no swipe with one page";
    EXPECT_TRUE(actions.empty());

    Release(0);
    ASSERT_EQ(ActionZones(), std::vector<std::string>{"301"});
    EXPECT_EQ(actions[0].index, 0);
    EXPECT_EQ(actions[0].mode, QuarloPopupAddMode::ShowImmediatelyAndRemoveOther);
}

TEST_F(IMSRotatingBannerViewTest, WithoutZonesTheDefaultBannerAndItsActionShow) {
    Parse(Only(Banners(), {"401"}));
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(DefaultShown());
    EXPECT_TRUE(AllPages().empty());
    EXPECT_TRUE(carousel->IndicationPoints().empty());
    // Three pixels still count as a tap. Without pages it reaches the listener added in Open, and
    // no zone's action runs.
    Release(3);
    EXPECT_EQ(defaultActions, 1);
    EXPECT_TRUE(actions.empty());
}

TEST_F(IMSRotatingBannerViewTest, BelowTwentyPixelsIsATapFromTwentyASwipe) {
    struct Case {
        float dx;
        size_t actions;
        int32_t page;  // after the slide
    };
    const Case cases[] = {
        {19, 1, 0},
        {-19, 1, 0},
        {20, 0, 2},   // to the right: the previous page
        {-20, 0, 1},  // to the left: the next one
    };
    Parse(Only(Banners(), {"301", "302", "303"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        actions.clear();
        ASSERT_NE(Open(), nullptr);
        Release(c.dx);
        EXPECT_EQ(actions.size(), c.actions);
        // Long enough for a swipe's slide to finish, and well short of the three seconds after
        // which the carousel would move on by itself.
        StepFor(engine::Seconds(0.4));
        EXPECT_EQ(carousel->CurrentPage(), c.page);
        engine::Destroy(&carousel->GameObject());
        StepFor(engine::Seconds(1.1));  // the tap guard's end
    }
}

TEST_F(IMSRotatingBannerViewTest, TwoTapsWithinASecondRunTheActionOnce) {
    Parse(Only(Banners(), {"301"}));
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Wait([&] { return carousel->Banners()[0]->Content() != nullptr; }));
    Release(0);
    StepFor(engine::Seconds(0.8));
    Release(0);
    EXPECT_EQ(actions.size(), 1u);
    // The third tap comes a second after the first but just 0.2 seconds after the ignored one, so
    // an ignored tap must not start the second anew.
    StepFor(engine::Seconds(0.2));
    Release(0);
    EXPECT_EQ(actions.size(), 2u);
}

TEST_F(IMSRotatingBannerViewTest, WithoutAutomaticScrollingNothingMovesItEvenASwipe) {
    Parse(Only(Banners(), {"301", "302", "303"}));
    ASSERT_NE(Open(), nullptr);
    carousel->autoScrollEnabled = false;
    // The flag changes after the first build, so the view is set up again with it before the
    // swipe.
    carousel->InitBannersView();
    Built();
    Release(-150);
    StepFor(engine::Seconds(5));
    EXPECT_EQ(carousel->CurrentPage(), 0);
    EXPECT_EQ(StripX(), 0);
}

TEST_F(IMSRotatingBannerViewTest, ADocumentDuringARebuildLeavesOnlyTheLatestPages) {
    Parse(Only(Banners(), {"301", "302", "303"}));
    // The first rebuild is still waiting for its templates when the documents arrive, so three
    // rebuilds overlap. Their page counts differ (three, four for the doubled pair, and one), so
    // leftovers of an earlier one would show in the counts below.
    ASSERT_NE(Open(false), nullptr);
    // Two documents before any rebuild has its templates.
    Parse(Only(Banners(), {"302", "303"}), true);
    Parse(Only(Banners(), {"301"}), true);
    Built();
    EXPECT_EQ(carousel->NumberOfBanners(), 1);
    EXPECT_EQ(AllPages(), std::vector<std::string>{"Banner#_1"});
    EXPECT_EQ(carousel->Banners().size(), 1u);
    EXPECT_EQ(carousel->IndicationPoints().size(), 1u);
    // Counts the raw children, so dots left behind by an earlier rebuild would be found even if
    // the view had forgotten them.
    EXPECT_EQ(Slot("Dots").Transform().ChildCount(), 1);
}

TEST_F(IMSRotatingBannerViewTest, ADocumentDuringASlideStopsItAndStartsAtPageZero) {
    struct Case {
        std::vector<std::string> zones;
        int32_t pages;
    };
    const Case cases[] = {
        {{"301", "302"}, 4}, {{}, 0},  // every banner gone while the strip moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pages);
        Parse(Only(Banners(), {"301", "302", "303"}), true);
        ASSERT_NE(Open(), nullptr);
        // 3.1 seconds is inside the first slide, so the document arrives while the strip is off
        // its rest position.
        StepFor(engine::Seconds(3.1));
        ASSERT_TRUE(carousel->IsSliding());
        json document = Only(Banners(), c.zones);
        if (c.zones.empty())
            document = Removal({"301", "302", "303"});
        // Read before the document is parsed, because without new pages the strip has to stay at
        // exactly this place.
        const float stopped = StripX();
        Parse(document, !c.zones.empty());
        Built();
        StepFor(engine::Seconds(0.5));
        EXPECT_EQ(carousel->NumberOfBanners(), c.pages);
        EXPECT_EQ(carousel->CurrentPage(), 0);
        EXPECT_EQ(DefaultShown(), c.pages == 0);
        // The old slide is over: new pages start in the middle; without
        // pages the strip stays where the slide was stopped.
        EXPECT_EQ(StripX(), c.pages > 0 ? 0 : stopped);
        // IsSliding is also true while a slide is still waiting for its time: half a second after
        // the rebuild the strip rests at 0, yet it reports true.
        EXPECT_EQ(carousel->IsSliding(), c.pages > 0) << "only the next slide waits";
        engine::Destroy(&carousel->GameObject());
        Step();
    }
}
