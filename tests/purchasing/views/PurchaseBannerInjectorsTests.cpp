// The purchase banners "PO", "S1" and "BBO" placed by real banner views from
// the content host on loopback, filled by the injectors that the purchasing
// controller registered, their clicks run through the in-app-message
// controller's handlers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "messaging/banners/IMSBannerInjectorFactory.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "platform/widgets/PointerDownHandler.h"
#include "purchasing/views/IMSBannerInBuyPageInjector.h"
#include "purchasing/views/IMSBonusBannerInjector.h"
#include "purchasing/views/IMSDirectBuyInjector.h"
#include "purchasing/views/IMSPurchaseBannerFactorySetup.h"
#include "purchasing/views/OfferFixture.h"

namespace {

// Each test writes archives with PutTemplate, hands the controller a document whose zones point at
// them, and then creates views until one shows the wanted zone. The press ends in the ran list of
// the base fixture.
class PurchaseBannersTest : public OfferFixture {
protected:
    // The fields in rest are merged last, so they can replace the common ones as well as add to
    // them. The order value separates zones that share location "L1".
    static json BannerZone(const std::string& templateId, const std::string& source, int order,
                           json rest) {
        json zone = {{"tId", templateId}, {"mTe", "B"}, {"lon", "L1"},
                     {"orr", order},      {"iBe", 1},   {"src", source}};
        zone.update(rest);
        return zone;
    }
    // Zones are keyed by id, and that key is what Place compares with the id of a view's model.
    static json Document(json zones) {
        return {{"evs", {{"1", {{"des", json::array()}}}}}, {"iZMp", std::move(zones)}};
    }
    // The banner view at "L1" that shows the zone, with its art placed.
    QuarloIMSBannerView* Place(const std::string& zoneId) {
        // Tries the three places in turn instead of relying on which zone lands where. Views that
        // show another zone are destroyed, so they do not linger beside the wanted one. A document
        // with more than three banners would need a higher bound.
        for (int index = 0; index < 3; ++index) {
            QuarloIMSBannerView* view = PlaceAt(index);
            if (view != nullptr && view->Model() && view->Model()->Id() == zoneId)
                return view;
            if (view != nullptr)
                engine::Destroy(&view->GameObject());
        }
        ADD_FAILURE() << "no banner shows zone " << zoneId;
        // The failure is already recorded, but the test runs on, so callers must assert that the
        // result is not null before using it.
        return nullptr;
    }
    QuarloIMSBannerView* PlaceAt(int index) {
        engine::GameObject* object = engine::GameObject::Create("Banner", nullptr, true);
        auto& view = object->AddComponent<QuarloIMSBannerView>();
        // Location and index are set before InitBanner, which starts the work that the wait below
        // watches.
        view.SetLocation("L1");
        view.SetIndex(index);
        view.InitBanner();
        // Content appears once the archive has been fetched and built. A timeout is noted as a
        // failure, yet the view is still returned, possibly without content.
        EXPECT_TRUE(Wait([&] { return view.Content() != nullptr; })) << "banner " << index;
        return &view;
    }
    // Counts from 1 like the template's item names, and needs a view whose content is already
    // placed.
    static engine::Transform* ItemOf(QuarloIMSBannerView* view, int k) {
        return Find(&view->Content()->Transform(), "Item_" + std::to_string(k));
    }
    // Expects the panel to contain a node named "Button", as the panels built by the fixture do.
    static engine::Button* ButtonOf(engine::Transform* panel) {
        return Find(panel, "Button")->GameObject().GetComponent<engine::Button>();
    }
    // Two seconds are enough to leave the time in which a second tap is ignored.
    void PastProtection() { StepFor(engine::Seconds(2)); }
    // Adds a use limit to a copy of the content. With count 3 and max 3 nothing is left, which the
    // row shows as "0 of 3".
    static json Limited(json content, int count, int max) {
        content["uLt"] = {{"cot", count}, {"max", max}};
        return content;
    }
};

// Three zones cover the kinds of row: purchases with more items than offers, an exchange paid in
// goods, and a purchase whose limit is used up.
TEST_F(PurchaseBannersTest, APOBannerFillsAnItemPerActionInItsOwnManner) {
    // The first archive has three items for two actions, which provokes the logged line. The
    // second has one item and serves two zones.
    PutTemplate("b/po.tar.gz", Node("Banner", json::array({Node("ItemsHolder", Items(3))})));
    PutTemplate("b/po1.tar.gz", Node("Banner", json::array({Node("ItemsHolder", Items(1))})));
    // The three contents differ in what decides the look: a price with a percentage, a price
    // without one, and a cost in goods instead of a price.
    const json coins = {{"gLt", Goods({{"C", 5000}})}, {"cot", 1.99}, {"pMe", 20}};
    const json bonus = {{"gLt", Goods({{"C", 100}, {"G", 2}})}, {"cot", 0.99}};
    const json exchange = {{"gLt", Goods({{"C", 15000}})}, {"cGLt", Goods({{"G", 30}})}};
    // Orders 0, 1 and 2 give the zones separate places in the carousel. The error for the spare
    // item comes when the view fills its items, so the expectation is set before Place creates a
    // view.
    ims->UpdateModel(
        Document(
            {{"51",
              BannerZone("PO", "b/po.tar.gz", 0,
                         {{"acs", json::array({{{"aId", 2},
                                                {"aVe", {{"vae", "pk1"}, {"ePId", "1.99_pk1_x"}}},
                                                {"dCt", coins}},
                                               {{"aId", 18},
                                                {"aVe", {{"vae", "pk2"}, {"ePId", "0.99_pk2_x"}}},
                                                {"dCt", bonus}}})}})},
             {"52",
              BannerZone(
                  "PO", "b/po1.tar.gz", 1,
                  {{"acs",
                    json::array({{{"aId", 90}, {"aVe", {{"vae", "x"}}}, {"dCt", exchange}}})}})},
             {"53",
              BannerZone("PO", "b/po1.tar.gz", 2,
                         {{"acs", json::array({{{"aId", 2},
                                                {"aVe", {{"vae", "pk3"}, {"ePId", "1.99_pk3_x"}}},
                                                {"dCt", Limited(coins, 3, 3)}}})}})}}),
        false);
    // The third item has no offer: hidden, with its line.
    ExpectErrors(
        {"There is no dynamic content for view at index 2. There are 3 views and 2 "
         "offers."});
    QuarloIMSBannerView* view = Place("51");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(dynamic_cast<IMSBannerInBuyPageInjector*>(view->Injector()), nullptr);
    EXPECT_TRUE(
        Logged("There is no dynamic content for view at index 2. There are 3 views and 2 "
               "offers."));

    engine::Transform* first = ShownPanel(ItemOf(view, 1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GameObject().Name(), "Coins_Goods_Small") << "5,000 coins alone";
    // The search starts at "PurchaseButton" because the exchange button of the same panel has a
    // "CostText" too.
    EXPECT_EQ(TextIn(Find(first, "PurchaseButton"), "CostText"), Price("1.99", "pk1"));
    // No thousands separator here, unlike the direct buy and bonus banners below, which write
    // 12500 as "12,500".
    EXPECT_EQ(TextIn(first, "CoinsAmount"), "<sprite=0>5000");
    // The whole text is replaced. The template's "+{0}%" pattern would have given "+20%".
    EXPECT_EQ(TextIn(first, "BonusText"), "20% MORE");
    EXPECT_FALSE(Active(first, "MGAPIndicator"));
    engine::Transform* second = ShownPanel(ItemOf(view, 2));
    // The offer has a price in money and no cost in goods, so the row shows the purchase button.
    EXPECT_TRUE(Active(second, "PurchaseButton")) << "action 18 is a purchase here";
    EXPECT_FALSE(Active(second, "ExchangeButton"));
    EXPECT_FALSE(Active(second, "BonusContainer")) << "no percentage more";
    EXPECT_FALSE(ItemOf(view, 3)->GameObject().ActiveSelf()) << "beyond the zone's actions";

    // A double tap runs one action; a purchase opens as the banner shows
    // popups, any other action with no mode of its own.
    view->SetPopupAddMode(QuarloPopupAddMode::AddToQueueEnd);
    // The first click must be accepted. The result of the second is left unchecked, since the
    // single entry in ran is what counts.
    ASSERT_TRUE(ButtonOf(first)->Click());
    ButtonOf(first)->Click();
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].id, 2);
    EXPECT_EQ(ran[0].mode, QuarloPopupAddMode::AddToQueueEnd);
    // The reported index starts at 0, so the button of "Item_1" reports "0".
    EXPECT_EQ(general.Clicks(), std::vector<std::string>{"0"});
    // Without this pause the next click could fall in the guard time of the double tap above.
    PastProtection();
    ASSERT_TRUE(ButtonOf(second)->Click());
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(ran[1].id, 18);
    EXPECT_EQ(ran[1].mode, std::nullopt);

    // The exchange row: loading until its callback, a failure restores the
    // price, and taps meanwhile wait.
    QuarloIMSBannerView* exchangeView = Place("52");
    ASSERT_NE(exchangeView, nullptr);
    engine::Transform* row = ShownPanel(ItemOf(exchangeView, 1));
    // The 30 gems come with sprite 2, the index that the fixture's goods adapter gives for "G".
    EXPECT_EQ(TextIn(Find(row, "ExchangeButton"), "CostText"), "<sprite=2>30");
    // Drops the two purchases, so the counts below concern the exchange alone.
    ran.clear();
    ASSERT_TRUE(ButtonOf(row)->Click());
    EXPECT_TRUE(Active(row, "LoadingPanel"));
    EXPECT_FALSE(Active(row, "CostPanel"));
    // Leaves the double tap guard behind, so that the click after it can be refused just because
    // the exchange is still running.
    PastProtection();
    ButtonOf(row)->Click();
    ASSERT_EQ(ran.size(), 1u) << "one exchange at a time";
    EXPECT_TRUE(ran[0].hasCallback);
    EXPECT_EQ(ran[0].mode, std::nullopt);
    // While it runs the banner keeps its row: a document taking the zone off
    // the carousel does not replace it.
    engine::GameObject* exchanged = exchangeView->Content();
    // Takes zone "52" out of the model while its callback is open. The frames after it give the
    // view a chance to react, and the unchanged content pointer shows that it kept its row.
    ims->UpdateModel({{"rIZs", json::array({"52"})}}, false);
    StepFrames(3);
    EXPECT_EQ(exchangeView->Content(), exchanged);
    EXPECT_EQ(exchangeView->Model()->Id(), "52");
    // Ends the exchange as failed. The panels are checked without another frame, so the row must
    // be restored during this call.
    lastCallback(false);
    EXPECT_FALSE(Active(row, "LoadingPanel"));
    EXPECT_TRUE(Active(row, "CostPanel"));

    // A spent row limit.
    QuarloIMSBannerView* limitedView = Place("53");
    ASSERT_NE(limitedView, nullptr);
    engine::Transform* spent = ShownPanel(ItemOf(limitedView, 1));
    // Count 3 of max 3 leaves 3 - 3 = 0 uses. The row stays visible, but its button is dead and
    // its price hidden.
    EXPECT_FALSE(ButtonOf(spent)->IsInteractable());
    EXPECT_FALSE(Active(spent, "PurchaseButton"));
    EXPECT_EQ(TextIn(spent, "UseLimitActionText"), "0 of 3");
}

// Three zones share one kind of content: a direct buy with it, a bonus banner with it, and a
// direct buy without it.
TEST_F(PurchaseBannersTest, DirectBuyAndBonusBannersReadTheZonesFirstContent) {
    PutTemplate(
        "b/s1.tar.gz",
        Node("Banner", json::array({Button("ActionButton"), Text("CoinsText"), Text("PriceText"),
                                    Text("CoinsMoreText"), Node("TimerBG"), Text("TimerText")})));
    PutTemplate("b/bbo.tar.gz",
                Node("Banner", json::array({Button("ActionButton"), Text("CoinsAmount")})));
    // "cot" has two roles here: outside it is the list of entries, inside an entry it is the
    // price. The list has one entry, whose values the banners show.
    const json content = {{"cot", json::array({{{"gds", 12500}, {"cot", 4.99}, {"pMe", 30}}})}};
    // Zone "62" has an action without a value, and zone "63" has no content at all, which is what
    // its checks depend on.
    ims->UpdateModel(
        Document(
            {{"61",
              BannerZone(
                  "S1", "b/s1.tar.gz", 0,
                  {{"acn", {{"aId", 2}, {"aVe", {{"vae", "s1_pack"}, {"ePId", "4.99_s1pack_x"}}}}},
                   {"dCt", content}})},
             {"62",
              BannerZone("BBO", "b/bbo.tar.gz", 1, {{"acn", {{"aId", 18}}}, {"dCt", content}})},
             {"63", BannerZone("S1", "b/s1.tar.gz", 2, {{"acn", {{"aId", 2}}}})}}),
        false);
    QuarloIMSBannerView* direct = Place("61");
    ASSERT_NE(direct, nullptr);
    ASSERT_NE(dynamic_cast<IMSDirectBuyInjector*>(direct->Injector()), nullptr);
    engine::Transform* root = &direct->Content()->Transform();
    EXPECT_EQ(TextIn(root, "CoinsText"), "12,500");
    EXPECT_TRUE(Active(root, "CoinsText"));
    // The amount comes from the content and the package from the action's "vae" value.
    EXPECT_EQ(TextIn(root, "PriceText"), Price("4.99", "s1_pack"));
    EXPECT_EQ(TextIn(root, "CoinsMoreText"), "30%");
    EXPECT_FALSE(Active(root, "TimerBG")) << "no view limit";
    // The template gives the node just a button component. The pointer handler found here was
    // added later, and the press goes through it and not through Click.
    Find(root, "ActionButton")->GameObject().GetComponent<PointerDownHandler>()->OnPress().Invoke();
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].id, 2);

    QuarloIMSBannerView* bonus = Place("62");
    ASSERT_NE(bonus, nullptr);
    ASSERT_NE(dynamic_cast<IMSBonusBannerInjector*>(bonus->Injector()), nullptr);
    EXPECT_EQ(TextIn(&bonus->Content()->Transform(), "CoinsAmount"), "<sprite=1>12,500");

    QuarloIMSBannerView* empty = Place("63");
    ASSERT_NE(empty, nullptr);
    engine::Transform* bare = &empty->Content()->Transform();
    // Without content the texts are hidden, so the placeholder text of the template does not show.
    EXPECT_FALSE(Active(bare, "CoinsText")) << "no dynamic content";
    EXPECT_FALSE(Active(bare, "PriceText"));
    // The press on the first banner is still recorded and would hide an unwanted run.
    ran.clear();
    Find(bare, "ActionButton")->GameObject().GetComponent<PointerDownHandler>()->OnPress().Invoke();
    EXPECT_TRUE(ran.empty()) << "the press runs nothing without content";
}

// Covers the template's alternative node names, and a bonus banner that has nothing to fill in.
TEST_F(PurchaseBannersTest, ADirectBuyWithOnlyACostTextAndABonusWithoutContent) {
    PutTemplate(
        "b/s1cost.tar.gz",
        Node("Banner",
             json::array({Button("ActionButton"), Text("CoinsAmount"), Text("CostText"),
                          Node("BonusContainer", json::array({Text("BonusText", "+{0}%")}))})));
    PutTemplate(
        "b/bbo.tar.gz",
        Node("Banner", json::array({Button("ActionButton"), Text("CoinsAmount", "BONUS")})));
    // The percentage is above 1,000 on purpose: 1200 put into "+{0}%" must read "+1,200%", with
    // the separator and the pattern both applied.
    const json content = {{"cot", json::array({{{"gds", 1500}, {"cot", 0.99}, {"pMe", 1200}}})}};
    ims->UpdateModel(
        Document({{"64", BannerZone("S1", "b/s1cost.tar.gz", 0,
                                    {{"acn", {{"aId", 2}, {"aVe", {{"vae", "s1_cost"}}}}},
                                     {"dCt", content}})},
                  {"65", BannerZone("BBO", "b/bbo.tar.gz", 1, {{"acn", {{"aId", 18}}}})}}),
        false);
    QuarloIMSBannerView* direct = Place("64");
    ASSERT_NE(direct, nullptr);
    engine::Transform* root = &direct->Content()->Transform();
    // Without "CoinsText" and "PriceText" their second names take the texts.
    EXPECT_EQ(TextIn(root, "CoinsAmount"), "1,500");
    EXPECT_EQ(TextIn(root, "CostText"), Price("0.99", "s1_cost"));
    EXPECT_TRUE(Active(root, "BonusContainer"));
    EXPECT_EQ(TextIn(root, "BonusText"), "+1,200%");

    QuarloIMSBannerView* bonus = Place("65");
    ASSERT_NE(bonus, nullptr);
    engine::Transform* bare = &bonus->Content()->Transform();
    // The text written in the template survives, because a banner without content leaves it alone.
    EXPECT_EQ(TextIn(bare, "CoinsAmount"), "BONUS") << "no dynamic content to show";
    ran.clear();
    Find(bare, "ActionButton")->GameObject().GetComponent<PointerDownHandler>()->OnPress().Invoke();
    EXPECT_TRUE(ran.empty()) << "the press runs nothing without content";
}

// SetUp has already registered the three templates through the controller. Neither a different
// injector for "PO" nor a second run of the setup may replace them.
TEST_F(PurchaseBannersTest, TheFirstRegistrationOfEachTemplateStays) {
    // A type of its own, so that a replaced registration would make the cast below give null.
    struct Other : IMSBannerInjector {};
    IMSBannerInjectorFactory::AddInjector("PO", [] { return std::make_unique<Other>(); });
    IMSPurchaseBannerFactorySetup::SetupPurchaseBanners();
    EXPECT_NE(dynamic_cast<IMSBannerInBuyPageInjector*>(
                  IMSBannerInjectorFactory::CreateByTemplate("PO").get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<IMSDirectBuyInjector*>(IMSBannerInjectorFactory::CreateByTemplate("S1").get()),
        nullptr);
    EXPECT_NE(dynamic_cast<IMSBonusBannerInjector*>(
                  IMSBannerInjectorFactory::CreateByTemplate("BBO").get()),
              nullptr);
}

}  // namespace
