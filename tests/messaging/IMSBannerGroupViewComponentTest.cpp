// The banner group: one banner view per zone of its location in a
// ScrollableGroupView, leaving out the zones whose time is over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BannerFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "messaging/IMSViewLimit.h"
#include "messaging/banners/IMSBannerGroupViewComponent.h"
#include "platform/widgets/PointerUpDownScrollHandler.h"
#include "platform/widgets/ScrollableGroupView.h"
#include "support/UiTestHelpers.h"

namespace {

using json = engine::Json;

// Puts a banner group into a scrollable strip and checks which banner views it holds as zones
// expire, arrive and leave. MakeGroup builds the strip under an inactive holder, and Activate
// switches it on once the fields are set. A test therefore parses its document, makes the group,
// activates it and then waits, since views and their art appear over several frames. Views and
// Indices read the group's current items, leaving out those about to be destroyed.
class IMSBannerGroupViewComponentTest : public BannerFixture {
protected:
    void SetUp() override {
        BannerFixture::SetUp();
        PutBannerArt();
    }
    // A horizontal strip of three at the screen's centre holding the group
    // of location "L1"; inactive until Activate.
    void MakeGroup(bool resizeBanners) {
        auto& parent = *canvas->RectTransformOrNull();
        holder = &MakeRect(parent, "Holder", {0, 0, 1920, 1080});
        // Kept inactive so that the components added below are not enabled before their fields are
        // filled in.
        holder->GameObject().SetActive(false);
        auto& rect = MakeRect(*holder, "Group", {160, 240, 1600, 600});
        auto& area = MakeRect(rect, "Scroll", {0, 0, 1600, 600});
        auto* scroll = &area.GameObject().AddComponent<engine::ScrollRect>();
        auto& content = MakeRect(area, "Content", {0, 0, 1600, 600});
        grid = &content.GameObject().AddComponent<engine::GridLayoutGroup>();
        scroll->SetContent(&content);
        engine::Image& arrow = MakeImage(parent, "Arrow", {0, 0, 40, 40});
        auto* arrowHandler = &arrow.GameObject().AddComponent<PointerUpDownScrollHandler>();
        // The arrow serves as a template for the view, so it is not shown itself.
        arrow.GameObject().SetActive(false);

        view = &rect.GameObject().AddComponent<ScrollableGroupView>();
        view->_maxButtons = 3;
        view->_setCellSizeByFirstBanner = resizeBanners;
        view->_contentRect = &content;
        view->_scrollRect = &area;
        view->_grid = grid;
        view->_arrowTemplate = arrowHandler;
        group = &rect.GameObject().AddComponent<IMSBannerGroupViewComponent>();
        group->_location = "L1";
        group->_resizeBanners = resizeBanners;
        // The view needs the group in its list to ask it for items, so the link is made here,
        // before activation.
        view->_groupViewComponents.emplace_back(group);
    }
    void Activate() {
        holder->GameObject().SetActive(true);
        Step();
    }
    // The banner views the group holds now, in item order.
    std::vector<QuarloIMSBannerView*> Views() const {
        std::vector<QuarloIMSBannerView*> views;
        // A destroyed object can stay in the list until the engine removes it, so during a rebuild
        // old and new views might otherwise be counted together.
        for (const auto& item : group->Items())
            if (item && !item->GameObject().IsDestroyRequested())
                views.push_back(item->GameObject().GetComponent<QuarloIMSBannerView>());
        return views;
    }
    std::vector<int32_t> Indices() const {
        std::vector<int32_t> indices;
        for (QuarloIMSBannerView* banner : Views())
            indices.push_back(banner->Index());
        return indices;
    }

    engine::RectTransform* holder = nullptr;
    engine::GridLayoutGroup* grid = nullptr;
    ScrollableGroupView* view = nullptr;
    IMSBannerGroupViewComponent* group = nullptr;
};

}  // namespace

TEST_F(IMSBannerGroupViewComponentTest, ExpiredZonesAreLeftOutAndTheOthersKeepTheirPlace) {
    json document = Banners();
    // Ten seconds in the past, so the zone is over before the group is built.
    Expiring(document, "302", -10);
    Parse(document);
    MakeGroup(false);
    Activate();
    ASSERT_TRUE(Wait([&] { return Views().size() == 2; }));
    // The index is the zone's place among all zones of the location, so leaving out the middle one
    // gives 0 and 2 and not 0 and 1.
    EXPECT_EQ(Indices(), (std::vector<int32_t>{0, 2}));
    // The views exist before their art does, so the content is waited for separately.
    ASSERT_TRUE(Wait([&] {
        const auto views = Views();
        return views[0]->Content() != nullptr && views[1]->Content() != nullptr;
    }));
    const auto views = Views();
    EXPECT_EQ(views[0]->Model()->Id(), "301");
    EXPECT_EQ(views[1]->Model()->Id(), "303");
    EXPECT_EQ(views[0]->Location(), std::optional<std::string>("L1"));
    EXPECT_TRUE(views[0]->PartOfScrollGroup());
    EXPECT_TRUE(views[0]->EnableClickingInScrollBanner());
}

TEST_F(IMSBannerGroupViewComponentTest, AnEndingCountdownRebuildsTheGroupWithoutItsBanner) {
    json document = Banners();
    // Two seconds ahead: the banner is still shown at first, and its time runs out during the
    // test.
    Expiring(document, "303", 2);
    Parse(document);
    MakeGroup(false);
    Activate();
    ASSERT_TRUE(Wait([&] {
        const auto views = Views();
        return views.size() == 3 && views[2]->Content() != nullptr;
    }));
    // Three ticks of a second outlast the two seconds the zone has left.
    for (int i = 0; i < 3; ++i)
        OneSecond();
    ASSERT_TRUE(Wait([&] { return Views().size() == 2; }));
    EXPECT_EQ(Indices(), (std::vector<int32_t>{0, 1}));
}

TEST_F(IMSBannerGroupViewComponentTest, TheModelsChangesOfItsLocationRebuildIt) {
    // "401" belongs to "M1", so the group at "L1" shows one banner. It is parsed all the same,
    // because its removal at the end has to be a real change.
    Parse(Only(Banners(), {"301", "401"}));
    MakeGroup(false);
    Activate();
    ASSERT_TRUE(Wait([&] { return Views().size() == 1; }));

    // Parsing without clear adds to the model, so "301" stays and the group grows from one to
    // three.
    Parse(Only(Banners(), {"302", "303"}));
    ASSERT_TRUE(Wait([&] { return Views().size() == 3; }));
    Parse(Removal({"301", "302", "303"}));
    ASSERT_TRUE(Wait([&] { return Views().empty(); }));
    EXPECT_EQ(view->TotalItems(), 0);

    // Another location's change leaves it as it is.
    Parse(Only(Banners(), {"302"}));
    ASSERT_TRUE(Wait([&] { return Views().size() == 1; }));
    const auto before = Views();
    Parse(Removal({"401"}));
    StepFrames(3);
    // Compares the view pointers and not just their number, because a rebuild would replace the
    // views even if the count stayed at one.
    EXPECT_EQ(Views(), before);
}

TEST_F(IMSBannerGroupViewComponentTest, ResizedBannersGiveTheGridItsCellSize) {
    // Both zones carry the offer bundle; the picture zone "302" is left out, so the cell size has
    // to come from a bundle.
    Parse(Only(Banners(), {"301", "303"}));
    MakeGroup(true);
    Activate();
    // The cell size follows the first banner and is known only once that banner has its art, hence
    // the wait.
    ASSERT_TRUE(Wait([&] { return grid->CellSize() == engine::Vector2(360, 520); }));
    ASSERT_EQ(group->BannersList().size(), 2u);
    for (QuarloIMSBannerView* banner : Views())
        EXPECT_TRUE(banner->ExpandToChildSize);
}

TEST_F(IMSBannerGroupViewComponentTest, OnlyAPositiveExpiryLessThanASecondAwayHasExpired) {
    struct Case {
        std::shared_ptr<IMSViewLimit> limit;
        bool expired;
    };
    // Read once, so all the cases are measured from the same second.
    const int64_t now = DateUtils::UnixTimestamp();
    // No limit, zero and negative expiries mean that the zone never ends. At now + 1 a whole
    // second is left, so it still counts as running, while at now nothing is left. The last case
    // has its flag off and has expired all the same.
    const Case cases[] = {
        {nullptr, false},
        {std::make_shared<IMSViewLimit>(0, std::nullopt, true), false},
        {std::make_shared<IMSViewLimit>(-5, std::nullopt, true), false},
        {std::make_shared<IMSViewLimit>(now + 1, std::nullopt, true), false},
        {std::make_shared<IMSViewLimit>(now, std::nullopt, true), true},
        {std::make_shared<IMSViewLimit>(now - 100, std::nullopt, false), true},
    };
    // The group is never activated: IsBannerExpired is asked directly about zones that are in no
    // document.
    MakeGroup(false);
    for (const Case& c : cases) {
        IMSInteractionZone::Fields fields;
        fields.id = "z";
        fields.viewLimit = c.limit;
        // Labels a failing case with its distance from now in seconds; -1 stands for the case
        // without a limit.
        SCOPED_TRACE(c.limit ? c.limit->Expires() - now : -1);
        EXPECT_EQ(group->IsBannerExpired(IMSInteractionZone(fields)), c.expired);
    }
}
