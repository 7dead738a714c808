/*
 * Drives the shop page from a served template bundle to filled slots, clicks and replacement
 * pages. The fixture builds a tar.gz template, serves it under /cdn and gives the controllers a
 * shop document whose "src" names that bundle. A page made by MakePage then downloads the bundle,
 * places it under its content node and fills the slots from the cashier. Tests change the shop
 * through Update and look at the placed objects, the logs, the recorded adapter calls and the
 * download requests. Downloading and placing take several frames, so a test has to pump or step
 * before it reads a newly placed page.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "messaging/IMSUtilities.h"
#include "messaging/QuarloIMSController.h"
#include "purchasing/PurchasingTestAdapter.h"
#include "purchasing/QuarloMobilePurchaser.h"
#include "purchasing/QuarloPurchasingController.h"
#include "purchasing/ShopFixture.h"
#include "purchasing/views/IMSBuyPage.h"
#include "support/BundleBuilder.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/TestZones.h"
#include "support/fake_server/FakePurchaseServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using json = engine::Json;

// A general adapter with the content host and the user's level.
class ShopGeneral : public PurchasingTestAdapter {
public:
    std::optional<std::string> GetCdnBasePath() override { return cdn; }
    QuarloFeatureUserData GetUserData() override {
        // Starts from the base adapter's user, so the id and the purchase flags set on this object
        // still apply.
        QuarloFeatureUserData user = PurchasingTestAdapter::GetUserData();
        user.Level = level;
        return user;
    }
    std::optional<std::string> cdn;
    int32_t level = 0;
};

// Built with explicit arrays and objects: a one-element braced list is read
// as a copy by one compiler and as an array by another.
json Text(const std::string& name, const std::string& text = "") {
    // Labels start out empty unless a text is given, which lets a test tell a label the page has
    // filled from one it has not touched.
    json component = json::object();
    component["type"] = "engine.Text";
    component["fields"] = json::object({{"text", text}});
    json node = json::object();
    node["name"] = name;
    node["components"] = json::array({component});
    return node;
}

json Node(const std::string& name, json children = json::array()) {
    json node = json::object();
    node["name"] = name;
    node["children"] = std::move(children);
    return node;
}

// One panel of a slot, with every label the page fills.
json Panel(const std::string& name, const std::string& dummy) {
    // BonusText is the one label with a format text; the page puts the percentage in place of {0}.
    // The node named by dummy sits under GV_Placeholder, and its name carries the grid size that
    // decides between the small and the large goods panel.
    return Node(
        name,
        json::array({Text("CostText"), Text("CoinsAmount"),
                     Node("BonusContainer", json::array({Text("BonusText", "+{0}% MORE")})),
                     Node("CrossCostContainer", json::array({Text("CrossCostText")})),
                     Node("DiscountContainer", json::array({Text("DiscountText")})),
                     Text("WasText"), Node("WasLine"),
                     Node("GV_Placeholder", json::array({Node(dummy)})), Node("MGAPIndicator")}));
}

// The defaults describe a page that gets laid out. A version of nullopt leaves out the Version
// node altogether, which is a different case from a node with an old number. Tests fill this by
// position, so the order of the fields matters.
struct PageShape {
    int slots = 5;
    std::optional<std::string> version = "2";
    std::string dummy = "GV3X2_Dummy";
};

// A page template: level label, version, scale factor 0.5 and the slots.
std::string PageTemplate(const PageShape& shape) {
    json slots = json::array();
    // Slots are numbered from 1 because Slot looks them up as "CashierItem" plus k.
    for (int i = 1; i <= shape.slots; ++i) {
        json panels = json::array();
        for (const char* name :
             {"Coins", "Coins_Goods_Large", "Coins_Goods_Small", "Goods_Large", "Goods_Small"})
            panels.push_back(Panel(name, shape.dummy));
        json button = json::object();
        button["name"] = "Button";
        button["rect"] = json::object({{"size", json::array({100, 40})}});
        button["components"] = json::array({json::object({{"type", "engine.Button"}})});
        slots.push_back(
            Node("CashierItem" + std::to_string(i), json::array({Node("Panels", panels), button})));
    }
    json scale = json::object();
    scale["name"] = "ScaleFactor";
    scale["transform"] = json::object({{"scale", json::array({0.5, 0.5, 1})}});
    json children = json::array({Text("LevelGroupText"), Node("ItemsHolder", slots), scale});
    // The version is carried by the name of a child node of Version, not by a text or a field.
    if (shape.version)
        children.push_back(Node("Version", json::array({Node(*shape.version)})));
    return json{{"format", "gondel-template/1"}, {"root", Node("Page", children)}}.dump();
}

// The bonus goes into "dit" and sets the crossed-out coin amount, while the badge percentage "pMe"
// is 20 for every package. A crossCost of "0" is the case in which the page hides both the cross
// cost and the discount container.
json Package(const std::string& id, const std::string& external, json goods, int bonus = 0,
             const std::string& crossCost = "0", const std::string& discount = "0") {
    return {{"pId", id},       {"aSd", external}, {"cot", "1.99"}, {"aVe", {{"vae", id}}},
            {"gLt", goods},    {"dit", bonus},    {"pMe", 20},     {"cCot", crossCost},
            {"cDit", discount}};
}

// The shop of three packages on the page at `src`: 1,000 coins with a
// bonus of 25; coins and two other goods with a crossed-out price; goods
// only.
json ShopDocument(const std::string& src) {
    // The three packages exercise different panels: coins alone, coins with other goods, and other
    // goods alone. With five slots on the default page, slots 4 and 5 have no package.
    const json coinsOnly = json::array({TestZones::Good("C", 1000)});
    const json mixed =
        json::array({TestZones::Good("C", 500), TestZones::Good("G", 10), TestZones::Good("E", 2)});
    const json goodsOnly = json::array({TestZones::Good("G", 30)});
    return {{"bPe",
             {{"ver", "2"},
              {"src", src},
              {"mDa", "shop-meta"},
              {"tDa", {{"cId", 7}}},
              {"trg", {{"iEe", 1}, {"cEe", 1}}},
              {"pks", json::array({Package("pack_x", "store.x", coinsOnly, 25),
                                   Package("pack_y", "store.y", mixed, 0, "9.99", "50"),
                                   Package("pack_z", "store.z", goodsOnly)})}}},
            {"evs", {{"5", {{"des", json::array()}}}}}};
}

class IMSBuyPageTest : public ShopFixture {
protected:
    // StartPurchasing comes last, since it hands the adapters and the document to the controllers;
    // by then the bundle is on disk, the folder is served and the content host is set. The server
    // and the controllers get the same document.
    void SetUp() override {
        ShopFixture::SetUp();
        server.SetSigningKey("test-signing-key");
        server.Purchases().SetDocument(ShopDocument("shop/a.tar.gz"));
        peer.ServeFolder("/cdn", Cdn());
        PutPage("shop/a.tar.gz", {});
        general.userId = 1000001;
        general.cdn = peer.BaseUrl() + "/cdn/";
        StartPurchasing(&general, &popups, nullptr, &goods, ShopDocument("shop/a.tar.gz"));
    }

    std::filesystem::path Cdn() const { return PersistentDir() / "cdn"; }
    // Writes the bundle into the served folder, so a page can be added in the middle of a test.
    // The parent folder is created first because the path may name a new one.
    void PutPage(const std::string& path, const PageShape& shape) {
        std::filesystem::create_directories((Cdn() / path).parent_path());
        BundleBuilder("page")
            .Asset("Page", "Template", "page.json", PageTemplate(shape))
            .WriteTarGz(Cdn() / path);
    }
    // Counts the requests whose path begins with /cdn/, leaving out the other traffic to the same
    // peer. Tests compare counts to tell a re-fill, which downloads nothing, from a new fetch.
    size_t Downloads() const {
        size_t count = 0;
        for (const auto& request : peer.Requests(""))
            count += request.path.rfind("/cdn/", 0) == 0 ? 1 : 0;
        return count;
    }

    // The shop's page object, placed under a fresh content node.
    IMSBuyPage& MakePage() {
        engine::GameObject* root = engine::GameObject::Create("Shop", nullptr, true);
        engine::GameObject* content =
            engine::GameObject::Create("Content", &root->Transform(), true);
        auto& page = root->AddComponent<IMSBuyPage>();
        // The content node is the parent for placed pages, so it is set before the caller steps
        // any frame.
        page.content = &content->Transform();
        return page;
    }
    // Steps until the page holds a filled page.
    bool Placed(IMSBuyPage& page) {
        // The page object alone is not enough: slot 1 must be found in it too, since the tests go
        // on to look inside the slots.
        return PumpUntil([&] { return page.InstantiatedPage() != nullptr && Slot(page, 1); },
                         engine::Seconds(10));
    }
    // Gives null while no page is placed, which lets Placed call it at any time.
    static engine::Transform* Slot(IMSBuyPage& page, int k) {
        engine::GameObject* placed = page.InstantiatedPage();
        return placed == nullptr ? nullptr
                                 : IMSUtilities::FindDeepChild(&placed->Transform(),
                                                               "CashierItem" + std::to_string(k));
    }
    // The one panel shown in slot k, or null.
    static engine::Transform* ShownPanel(IMSBuyPage& page, int k) {
        engine::Transform* panels = IMSUtilities::FindDeepChild(Slot(page, k), "Panels");
        engine::Transform* shown = nullptr;
        // The loop goes on after the first match so that a second active panel is reported. The
        // slot must exist, as the found Panels node is used without a check.
        for (engine::Transform* panel : panels->Children())
            if (panel->GameObject().ActiveSelf()) {
                EXPECT_EQ(shown, nullptr) << "one panel";
                shown = panel;
            }
        return shown;
    }
    static std::string TextIn(engine::Transform* parent, const char* name) {
        engine::Transform* node = IMSUtilities::FindDeepChild(parent, name);
        return node == nullptr ? "<none>"
                               : node->GameObject().GetComponent<engine::Text>()->GetText();
    }
    static bool Active(engine::Transform* parent, const char* name) {
        engine::Transform* node = IMSUtilities::FindDeepChild(parent, name);
        // A missing node reads as inactive, so a false result does not tell a hidden node from an
        // absent one.
        return node != nullptr && node->GameObject().ActiveSelf();
    }
    int PagesUnder(IMSBuyPage& page) const { return page.content->ChildCount(); }
    // Waits for the model update, not for the page. With an unchanged path the re-fill can be read
    // straight away; with a new path the test must still pump for the download and the placement.
    void Update(const std::string& src) { Await(controller->UpdateData(ShopDocument(src))); }

    // The controllers hold plain pointers to these adapters. ShopFixture::TearDown resets the
    // controllers before these members are destroyed, so the adapters outlive them.
    ShopGeneral general;
    RecordingGoodsAdapter goods;
    RecordingPopupAdapter popups;
};

}  // namespace

TEST_F(IMSBuyPageTest, ThePageFromTheContentHostFillsItsSlotsWithTheCashier) {
    general.level = 219;
    IMSBuyPage& page = MakePage();
    ASSERT_TRUE(Placed(page));
    EXPECT_EQ(general.reported.front(), "IMS_buy_page_shown");
    EXPECT_EQ(page.LastCustomBundlePath(), "shop/a.tar.gz");
    EXPECT_EQ(page.Version(), 2.0f);
    engine::Transform& placed = page.InstantiatedPage()->Transform();
    // The template's ScaleFactor node has a scale of 0.5, and the placed page gets the inverse: 1
    // / 0.5 = 2.
    EXPECT_EQ(placed.LocalScale().x, 2.0f) << "the scale factor is undone";
    EXPECT_EQ(TextIn(&placed, "LevelGroupText"), "LEVELS 180-219");

    struct Expected {
        int k;
        const char* panel;
        std::string coins;
        bool bonus;
        bool wasLine;
        std::string was;
        bool crossCost;
        std::string discount;
    };
    for (const Expected& s : {
             // The old amount is worked back from the bonus: 1,000 coins with 25 percent extra
             // were 1000 / 1.25 = 800. Slots 2 and 3 have no bonus in "dit", so the line is hidden
             // there, though the badge still shows the 20 of "pMe".
             Expected{1, "Coins", "<sprite=0>1,000", true, true, "WAS 800", false, ""},
             Expected{2, "Coins_Goods_Small", "<sprite=0>500", true, false, "", true, "50%"},
             Expected{3, "Goods_Small", "", true, false, "", false, ""},
         }) {
        SCOPED_TRACE(s.k);
        const std::vector<std::string> ids{"pack_x", "pack_y", "pack_z"};
        engine::Transform* panel = ShownPanel(page, s.k);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GameObject().Name(), s.panel);
        // Slots count from 1 and the ids from 0. The expected text comes from the controller, so
        // the check does not depend on how the store formats a price.
        EXPECT_EQ(TextIn(panel, "CostText"),
                  controller->GetLocalizedPrice("1.99", ids[static_cast<size_t>(s.k - 1)]));
        EXPECT_EQ(TextIn(panel, "CoinsAmount"), s.coins);
        EXPECT_FALSE(Active(panel, "MGAPIndicator"));
        EXPECT_EQ(Active(panel, "BonusContainer"), s.bonus);
        EXPECT_EQ(TextIn(panel, "BonusText"), "+20% MORE");
        EXPECT_EQ(Active(panel, "WasLine"), s.wasLine);
        if (s.wasLine) {
            EXPECT_EQ(TextIn(panel, "WasText"), s.was);
        }
        EXPECT_EQ(Active(panel, "CrossCostContainer"), s.crossCost);
        EXPECT_EQ(Active(panel, "DiscountContainer"), s.crossCost);
        if (s.crossCost) {
            EXPECT_EQ(TextIn(panel, "CrossCostText"),
                      controller->GetLocalizedPrice("9.99", "pack_y"));
            EXPECT_EQ(TextIn(panel, "DiscountText"), s.discount);
        }
    }
    EXPECT_FALSE(Slot(page, 4)->GameObject().ActiveSelf());
    EXPECT_FALSE(Slot(page, 5)->GameObject().ActiveSelf());
    // Slot 1 holds coins alone and asks for no goods view. Slot 2 passes its complete list of
    // three, coins included, not just the two other goods.
    ASSERT_EQ(goods.populated.size(), 2u) << "the goods of the two slots with other goods";
    EXPECT_EQ(goods.populated[0].location, "BuyPage");
    EXPECT_EQ(goods.populated[0].goods.Goods.size(), 3u);
    EXPECT_EQ(goods.populated[0].container->GameObject().Name(), "GV_Placeholder");
    // The pointer leads into the events vector, which may move its elements when it grows, so it
    // is checked before the update below can add events.
    const auto* impression = [&]() -> const PurchasingTestAdapter::Event* {
        for (const auto& event : general.events)
            if (event.name == "ImsImpression")
                return &event;
        return nullptr;
    }();
    ASSERT_NE(impression, nullptr);

    // A re-fill formats the badge from the template's text again.
    Update("shop/a.tar.gz");
    EXPECT_EQ(TextIn(ShownPanel(page, 1), "BonusText"), "+20% MORE");
}

TEST_F(IMSBuyPageTest, TheLevelBandFollowsTheUsersLevel) {
    IMSBuyPage& page = MakePage();
    // The levels sit on the edges of the bands, and both ends belong to the band: 19 is still 1-19
    // and 20 starts 20-59. Level 0 falls into the first band, and the last one is open at 220. The
    // text lacks the "LEVELS " prefix that the label adds.
    for (const auto& [level, band] : std::vector<std::pair<int32_t, std::string>>{{0, "1-19"},
                                                                                  {19, "1-19"},
                                                                                  {20, "20-59"},
                                                                                  {59, "20-59"},
                                                                                  {60, "60-99"},
                                                                                  {100, "100-139"},
                                                                                  {140, "140-179"},
                                                                                  {180, "180-219"},
                                                                                  {219, "180-219"},
                                                                                  {220, "220+"},
                                                                                  {5000, "220+"}}) {
        SCOPED_TRACE(level);
        general.level = level;
        // The level is read at the time of the call, so one page that was never placed serves
        // every row.
        EXPECT_EQ(page.GetLevelText(), band);
    }
}

TEST_F(IMSBuyPageTest, OnlyAVersion2PageIsLaidOut) {
    ExpectErrors({"does not know how to support v1 BPs"});
    struct Case {
        const char* name;
        const char* file;
        std::optional<std::string> version;
        bool laidOut;
    };
    for (const Case& c :
         {Case{"version 1", "v1", "1", false}, Case{"no version", "none", std::nullopt, false},
          Case{"version 2.0", "v2", "2.0", true}}) {
        SCOPED_TRACE(c.name);
        // Without this, the version message of an earlier case would still be found in the version
        // 2.0 case.
        Logs().Clear();
        const std::string path = std::string("shop/") + c.file + ".tar.gz";
        PutPage(path, {5, c.version, "GV3X2_Dummy"});
        // The shop's path changes before the page is made, so the new page view begins with this
        // bundle and has no version left from an earlier one.
        Update(path);
        IMSBuyPage& page = MakePage();
        ASSERT_TRUE(
            PumpUntil([&] { return page.InstantiatedPage() != nullptr; }, engine::Seconds(10)));
        StepFrames(1);
        const std::string price =
            TextIn(IMSUtilities::FindDeepChild(Slot(page, 1), "Coins"), "CostText");
        // CostText is empty in the template, so any text shows that the page was filled. Slot 5
        // gives the opposite sign: filling three packages hides it, and an unfilled page leaves it
        // active.
        EXPECT_EQ(!price.empty(), c.laidOut);
        EXPECT_EQ(Slot(page, 5)->GameObject().ActiveSelf(), !c.laidOut)
            << "unfilled stays as placed";
        EXPECT_EQ(Logs().Contains("does not know how to support v1 BPs"), !c.laidOut);
        // The page goes before the next case updates the shop, so that it does not take up the
        // next bundle as well.
        engine::Destroy(&page.GameObject());
        StepFrames(1);
    }
    // A page view that laid out a version-2 page keeps that version for a
    // page that declares none.
    IMSBuyPage& page = MakePage();
    // The last case left the shop on the version 2.0 bundle, so this view is laid out once before
    // it meets the page without a version.
    ASSERT_TRUE(Placed(page));
    PutPage("shop/unversioned.tar.gz", {5, std::nullopt, "GV3X2_Dummy"});
    Update("shop/unversioned.tar.gz");
    ASSERT_TRUE(PumpUntil([&] { return page.LastCustomBundlePath() == "shop/unversioned.tar.gz"; },
                          engine::Seconds(10)));
    // Leaves time for the placement, which comes some frames after the old page is removed.
    StepFrames(3);
    EXPECT_NE(ShownPanel(page, 1), nullptr);
}

TEST_F(IMSBuyPageTest, AShortPlaceholderNameIsDestroyedAndCountsAsNoCells) {
    // The name "GV" is too short to hold a grid size, unlike "GV3X2_Dummy", whose X stands at
    // index 3.
    PutPage("shop/short.tar.gz", {5, "2", "GV"});
    Update("shop/short.tar.gz");
    IMSBuyPage& page = MakePage();
    ASSERT_TRUE(Placed(page));
    EXPECT_FALSE(page.IsValidGridSizeDummyName("GV"));
    EXPECT_TRUE(page.IsValidGridSizeDummyName("GV3X2_Dummy"));
    EXPECT_FALSE(page.IsValidGridSizeDummyName("GX_1")) << "its X stands before index 2";
    EXPECT_EQ(page.GetSmallItemsGridSize(Slot(page, 2)), 0);
    // With no cells the mixed package takes the large panel, whose
    // placeholder child goes.
    engine::Transform* panel = ShownPanel(page, 2);
    EXPECT_EQ(panel->GameObject().Name(), "Coins_Goods_Large");
    // The placeholder's child is looked for after a frame has passed, when its removal has taken
    // effect.
    StepFrames(1);
    EXPECT_EQ(IMSUtilities::FindDeepChild(panel, "GV_Placeholder")->ChildCount(), 0);
}

TEST_F(IMSBuyPageTest, OnlyANewBundlePathPlacesANewPageAndOnlyTheLatestPlaces) {
    IMSBuyPage& page = MakePage();
    ASSERT_TRUE(Placed(page));
    EXPECT_EQ(Downloads(), 1u);
    engine::GameObject* first = page.InstantiatedPage();
    Update("shop/a.tar.gz");
    // Comparing the pointers shows that the same object was kept, not an equal page put in its
    // place.
    EXPECT_EQ(page.InstantiatedPage(), first) << "the same path re-fills";
    EXPECT_EQ(Downloads(), 1u);

    PutPage("shop/b.tar.gz", {});
    Update("shop/b.tar.gz");
    // The pump stops as soon as the content node is empty, which makes the two single steps below
    // an exact count: nothing after the first frame, the new page after the second.
    ASSERT_TRUE(PumpUntil([&] { return page.content->ChildCount() == 0; }, engine::Seconds(10)))
        << "the old page goes once the new one is there";
    EXPECT_EQ(page.InstantiatedPage(), nullptr);
    StepFrames(1);
    EXPECT_EQ(page.InstantiatedPage(), nullptr);
    StepFrames(1);
    ASSERT_NE(page.InstantiatedPage(), nullptr) << "placed two frames later";
    EXPECT_EQ(page.LastCustomBundlePath(), "shop/b.tar.gz");

    // Two new paths within two frames: one page, the latest.
    PutPage("shop/c.tar.gz", {4});
    PutPage("shop/d.tar.gz", {3});
    Update("shop/c.tar.gz");
    Update("shop/d.tar.gz");
    ASSERT_TRUE(PumpUntil([&] { return page.LastCustomBundlePath() == "shop/d.tar.gz"; },
                          engine::Seconds(10)));
    // Four frames are more than the two a placement waits, so a late page from the first path
    // would have appeared by now.
    StepFrames(4);
    EXPECT_EQ(PagesUnder(page), 1);
    EXPECT_EQ(IMSUtilities::FindDeepChild(&page.InstantiatedPage()->Transform(), "ItemsHolder")
                  ->ChildCount(),
              3);
}

TEST_F(IMSBuyPageTest, APlacementThatIsNoLongerTheLatestPlacesNothing) {
    IMSBuyPage& page = MakePage();
    ASSERT_TRUE(Placed(page));
    auto pageNamed = [](const std::string& name) {
        // The name is captured by value because the template keeps the function after this call
        // has returned and the reference may no longer be valid.
        return std::make_shared<engine::Template>(
            "", [name] { return engine::GameObject::CreateDetached(name, true); });
    };
    // With a gap of 0 both placements start in the same frame; with 1 the older one is already
    // part way through its two-frame wait. In the second round the page from the first round has
    // to give way as well, leaving one child.
    for (int gap : {0, 1}) {
        SCOPED_TRACE(gap);
        page.InstantiateDynamicContent(pageNamed("Older"), nullptr, nullptr);
        StepFrames(gap);
        page.InstantiateDynamicContent(pageNamed("Newer"), nullptr, nullptr);
        StepFrames(4);
        ASSERT_EQ(PagesUnder(page), 1);
        EXPECT_EQ(page.content->GetChild(0)->GameObject().Name(), "Newer");
    }
}

TEST_F(IMSBuyPageTest, AFailedDownloadKeepsThePageAndTriesThePathAgain) {
    ExpectErrors({"Failed getting bundle for IMS buy page", "Cannot find asset bundle file"});
    IMSBuyPage& page = MakePage();
    ASSERT_TRUE(Placed(page));
    engine::GameObject* first = page.InstantiatedPage();
    Update("shop/missing.tar.gz");
    ASSERT_TRUE(
        PumpUntil([&] { return Logs().Contains("Failed getting bundle"); }, engine::Seconds(10)));
    EXPECT_EQ(page.InstantiatedPage(), first);
    // The path is recorded on success, not on the attempt. The failed path therefore still differs
    // from the recorded one, and the next update with it starts a new download.
    EXPECT_EQ(page.LastCustomBundlePath(), "shop/a.tar.gz");
    // Taken after the first failure, so a rise above it can come only from a later request.
    const size_t before = Downloads();
    Update("shop/missing.tar.gz");
    ASSERT_TRUE(PumpUntil([&] { return Downloads() > before; }, engine::Seconds(10)));
}

TEST_F(IMSBuyPageTest, AClickBuysTheSlotsPackageShowingTheResultOverTheShop) {
    IMSBuyPage& page = MakePage();
    ASSERT_TRUE(Placed(page));
    // Drops the events from showing the page, so that index 0 below is the first event of the
    // click.
    general.events.clear();
    engine::Transform* button = IMSUtilities::FindDeepChild(Slot(page, 2), "Button");
    ASSERT_TRUE(button->GameObject().GetComponent<engine::Button>()->Click());
    // The goods claim marks the end of the purchase, after which the model's last purchase can be
    // read.
    ASSERT_TRUE(PumpUntil([&] { return goods.claims.size() == 1; }, engine::Seconds(10)));
    EXPECT_EQ(controller->LastPopupAddMode, QuarloPopupAddMode::ShowImmediatelyAndRemoveOther);
    ASSERT_TRUE(controller->Model().LastPurchase.has_value());
    EXPECT_EQ(controller->Model().LastPurchase->PackageId, "pack_y");
    EXPECT_EQ(controller->Model().LastPurchase->PurchaseTrackingData.imsMetaData, "shop-meta");
    std::vector<std::string> names;
    for (const auto& event : general.events)
        names.push_back(event.name);
    // At least three, because later steps of the purchase may report more; the checks cover the
    // order of the first three.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "ImsClick");
    // The document's "tDa" object is extended with the id of the clicked package and passed on as
    // JSON text, not as an object.
    EXPECT_EQ(general.events[0].params["Tracking Data"],
              (json{{"cId", 7}, {"pId", "pack_y"}}.dump()));
    EXPECT_EQ(names[1], "IMS_buy_page_offer_clicked");
    EXPECT_EQ(general.events[1].params, (json{{"package_id", "pack_y"}}));
    EXPECT_EQ(names[2], "Purchase_start");
}

TEST_F(IMSBuyPageTest, AnUpdateWithoutACashierWarnsAndLeavesThePageAsItWas) {
    IMSBuyPage& page = MakePage();
    ASSERT_TRUE(Placed(page));
    engine::GameObject* placed = page.InstantiatedPage();
    const std::string price = TextIn(ShownPanel(page, 1), "CostText");
    // Calls the handler directly, since the null cashier is the case under test and a document is
    // not needed to reach it. Three frames are then enough for a wrongly started placement to
    // show.
    page.OnPurchasingModelUpdate(nullptr);
    StepFrames(3);
    EXPECT_TRUE(Logs().Contains(
        "IMS data updated but did not contain a valid cashier - cannot show an IMS buy page."));
    EXPECT_EQ(page.InstantiatedPage(), placed);
    EXPECT_EQ(TextIn(ShownPanel(page, 1), "CostText"), price);
}
