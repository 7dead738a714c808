// The purchase-offer popup opened by the purchasing controller, its bundle
// downloaded from the content host on loopback and its clicks run through
// the in-app-message controller's handlers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "messaging/IMSViewLimit.h"
#include "platform/common/DateUtils.h"
#include "purchasing/views/IMSPOPopup.h"
#include "purchasing/views/OfferFixture.h"

namespace {

// Shared steps for the popup tests: Popup builds the template a test uploads with PutTemplate,
// Open sends a zone through the controller and pumps frames until the download has settled, and
// ItemOf and Click reach into the built instance. Checks read what the fixture records (closes,
// popups, goods, general, ran), so a test must open its popup before reading them.
class IMSPOPopupTest : public OfferFixture {
protected:
    // The popup's template: a header with the nickname, close button,
    // countdown and zone use limit, at scale factor 0.5, and the items.
    static json Popup(json items, const std::string& nickname = "Hi {0}!") {
        // The node carries the scale 0.5 as its own transform, and the first test expects the
        // built popup at 2.0, which is 1 / 0.5.
        json scale = Node("ScaleFactor");
        scale["transform"] = json::object({{"scale", json::array({0.5, 0.5, 1})}});
        return Node(
            "Offer",
            json::array({scale, Text("Nickname", nickname, false), Button("closeBtn"),
                         Node("TimerContainer", json::array({Text("TimerText")})),
                         Node("UseLimitContainer", json::array({Text("UseLimitText", "{0}/{1}")})),
                         Node("ItemsHolder", std::move(items))}));
    }

    // Opens the zone's popup through the controller and waits for its
    // download to end (placed or closed).
    IMSPOPopup* Open(const std::shared_ptr<IMSInteractionZone>& zone,
                     engine::Duration frame = engine::Duration::zero()) {
        // Taken before the popup is created, so that a close during the call itself also counts
        // and ends the wait below.
        const int closedBefore = closes;
        bool called = false;
        // The lambda writes to a local by reference and the flag is checked straight after the
        // call, so the controller has to report before CreateImsPoPopup returns.
        controller->CreateImsPoPopup(QuarloPopupAddMode::ShowImmediatelyAndKeepOther, zone,
                                     [&](bool success) { called = success; });
        EXPECT_TRUE(called) << "the callback hears of the popup";
        if (!overlay_)
            return nullptr;
        // Fetched from the overlay's object, since the controller call hands back no popup.
        auto* popup = overlay_->GameObject().GetComponent<IMSPOPopup>();
        // The popup may go away while frames are pumped. The wait tests this reference instead of
        // the raw pointer, and an empty one ends the wait, so Open can return null after a popup
        // that closed itself.
        engine::Ref<IMSPOPopup> held(popup);
        EXPECT_TRUE(
            PumpUntil([&] { return !held || held->WasContentLoaded() || closes > closedBefore; },
                      engine::Seconds(20), frame));
        return held.Get();
    }
    // Items are named from 1, so item k shows the zone's action at index k - 1.
    static engine::Transform* ItemOf(IMSPOPopup* popup, int k) {
        return Find(&popup->Instance()->Transform(), "Item_" + std::to_string(k));
    }
    // The panel must hold a "Button" child with a Button component, as neither lookup is checked.
    // The result tells whether the button took the click, not whether the popup acted on it.
    static bool Click(engine::Transform* panel) {
        auto* button = Find(panel, "Button")->GameObject().GetComponent<engine::Button>();
        return button->Click();
    }
    // Steps past the buttons' double-click protection.
    void PastProtection() { StepFor(engine::Seconds(2)); }
};

TEST_F(IMSPOPopupTest, ThreeOffersShowTheirPanelsLooksPricesAndBadges) {
    // "Guest" is not printed as it stands: the header is expected to read "Hi player!" further
    // down.
    general.nickname = "Guest";
    PutTemplate("po/offer.tar.gz", Popup(Items(3)));
    // One offer for each look: action 2 is a purchase, 90 an exchange and 18 a bonus. In the
    // first, cot gives the price 0.99, cCot the crossed-out 1.99, cDit the "50%" and pMe the
    // "+1,500%". In the second, cGLt is the cost, shown as 30 behind a sprite.
    auto zone =
        Zone("po/offer.tar.gz",
             {Offer(2, "po_coins",
                    {{"gLt", Goods({{"C", 500}})},
                     {"cot", 0.99},
                     {"pMe", 1500},
                     {"cCot", 1.99},
                     {"cDit", 50}}),
              Offer(90, "po_exchange",
                    {{"gLt", Goods({{"C", 15000}, {"G", 5}})}, {"cGLt", Goods({{"G", 30}})}}),
              Offer(18, "po_bonus", {{"gLt", Goods({{"G", 3}})}})});
    IMSPOPopup* popup = Open(zone);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->WasContentLoaded());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(popups.calls.front(), "ShowOverlay");
    EXPECT_EQ(popups.calls[1], "ShowLoading") << "while the bundle downloads";
    EXPECT_EQ(popups.calls.back(), "CloseLoading");
    EXPECT_EQ(popup->Instance()->Transform().LocalScale().x, 2.0f) << "the scale factor undone";
    EXPECT_EQ(TextIn(&popup->Instance()->Transform(), "Nickname"), "Hi player!");
    ASSERT_FALSE(general.reported.empty());
    // The shown event must be reported once for the whole popup, not once for each of its three
    // items.
    EXPECT_EQ(std::count(general.reported.begin(), general.reported.end(), "IMS_PO_shown"), 1);

    // What item k should show. An empty cost means that no price is read for that look, and
    // crossCost also stands for the discount badge, because the two are expected to appear
    // together.
    struct Expected {
        const char* panel;
        const char* look;
        std::string cost;
        std::string coins;
        bool crossCost;
        bool bonusBadge;
    };
    const Expected expected[] = {
        {"Coins", "PurchaseButton", Price("0.99", "po_coins"), "<sprite=0>500", true, true},
        {"Coins_Goods_Small", "ExchangeButton", "<sprite=2>30", "<sprite=0>15K", false, false},
        // A bonus has no price: its cross cost stays as the template has it.
        {"Goods_Small", "BonusButton", "", "<sprite=0>0", true, false},
    };
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const Expected& e = expected[k - 1];
        engine::Transform* panel = ShownPanel(ItemOf(popup, k));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GameObject().Name(), e.panel);
        // Checks all four looks, so a panel that leaves a second look switched on fails as well.
        for (const char* look : {"PurchaseButton", "ExchangeButton", "VideoButton", "BonusButton"})
            EXPECT_EQ(Active(panel, look), std::string(look) == e.look) << look;
        if (!e.cost.empty())
            EXPECT_EQ(TextIn(Find(panel, e.look), "CostText"), e.cost);
        EXPECT_EQ(TextIn(panel, "CoinsAmount"), e.coins);
        EXPECT_EQ(Active(panel, "CrossCostContainer"), e.crossCost);
        EXPECT_EQ(Active(panel, "DiscountContainer"), e.crossCost);
        EXPECT_EQ(Active(panel, "BonusContainer"), e.bonusBadge);
        EXPECT_FALSE(Active(panel, "MGAPIndicator"));
    }
    engine::Transform* first = ShownPanel(ItemOf(popup, 1));
    EXPECT_EQ(TextIn(first, "CrossCostText"), Price("1.99", "po_coins"));
    EXPECT_EQ(TextIn(first, "DiscountText"), "50%");
    EXPECT_EQ(TextIn(first, "BonusText"), "+1,500%");
    // The coins-only panel shows no grid; the other two do, at "IMSPO".
    ASSERT_EQ(goods.populated.size(), 2u);
    // The first recorded grid belongs to item 2, because item 1 shows the Coins panel and fills
    // none. Its list has two entries, as the coins stay in the goods passed to the grid beside the
    // G entry.
    EXPECT_EQ(goods.populated[0].container, Find(ShownPanel(ItemOf(popup, 2)), "GV_Placeholder"));
    EXPECT_EQ(goods.populated[0].goods.Goods.size(), 2u);
    EXPECT_EQ(goods.populated[1].location, std::optional<std::string>("IMSPO"));
    EXPECT_FALSE(Active(&popup->Instance()->Transform(), "TimerContainer")) << "no view limit";
    EXPECT_FALSE(Active(&popup->Instance()->Transform(), "UseLimitContainer")) << "no use limit";

    // Clicks run their action with no add mode and are reported; none closes.
    ASSERT_TRUE(Click(first));
    // Without this wait the second click could fall within the double-click protection and be
    // dropped.
    PastProtection();
    ASSERT_TRUE(Click(ShownPanel(ItemOf(popup, 3))));
    ASSERT_EQ(ran.size(), 2u);
    // The id comes from the zone's action and the index is its place counted from 0, so item 3
    // runs as index 2. The reported clicks carry the same indexes as text.
    EXPECT_EQ(ran[0].id, 2);
    EXPECT_EQ(ran[0].index, 0);
    EXPECT_EQ(ran[1].id, 18);
    EXPECT_EQ(ran[1].index, 2);
    EXPECT_EQ(general.Clicks(), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(closes, 0);

    ASSERT_TRUE(Find(&popup->Instance()->Transform(), "closeBtn")
                    ->GameObject()
                    .GetComponent<engine::Button>()
                    ->Click());
    EXPECT_EQ(closes, 1);
}

TEST_F(IMSPOPopupTest, PanelsFollowTheGoodsTheGridAndWhatTheTemplateHas) {
    using PT = PanelType;
    // GetPanelTypeByGoods needs only the goods and the size flag, so a bare component without a
    // downloaded bundle is enough to call it.
    IMSPOPopup& probe =
        engine::GameObject::Create("Probe", nullptr, true)->AddComponent<IMSPOPopup>();
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int64_t>> goods;
        bool small;
        PT expected;
    };
    // Coins alone give Coins at either size. An entry of 0 coins counts as no coins, so with a
    // good beside it the choice falls to the Goods panels, and the flag picks small or large.
    for (const Case& c : {
             Case{"500 coins alone, small", {{"C", 500}}, true, PT::Coins},
             Case{"500 coins alone, large", {{"C", 500}}, false, PT::Coins},
             Case{"coins and a good, small", {{"C", 500}, {"G", 1}}, true, PT::Coins_Goods_Small},
             Case{"coins and a good, large", {{"C", 500}, {"G", 1}}, false, PT::Coins_Goods_Large},
             Case{"coins 0 and a good, large", {{"C", 0}, {"G", 1}}, false, PT::Goods_Large},
             Case{"coins 0 and a good, small", {{"C", 0}, {"G", 1}}, true, PT::Goods_Small},
         }) {
        SCOPED_TRACE(c.name);
        const QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(Goods(c.goods));
        EXPECT_EQ(probe.GetPanelTypeByGoods(list, c.small), c.expected);
    }

    // Item 1 lacks Coins_Goods_Small (falls back to Coins_Goods_Large), item 2
    // has only Coins (the grid stays empty), items 3 and 4 hold 6 and 7 goods
    // against a grid of 3 by 2.
    json items = json::array({Item(1, {"Coins", "Coins_Goods_Large", "Goods_Small"}),
                              Item(2, {"Coins"}), Item(3, AllPanels()), Item(4, AllPanels())});
    PutTemplate("po/panels.tar.gz", Popup(items));
    // The loop puts amounts 1 to 6 in six and only 7 in seven. The insert then copies the first
    // six in front, leaving seven with 7 entries, one more than the grid holds.
    std::vector<std::pair<std::string, int64_t>> six, seven;
    for (int g = 0; g < 7; ++g)
        (g < 6 ? six : seven).push_back({"G", g + 1});
    seven.insert(seven.begin(), six.begin(), six.end());
    auto zone = Zone("po/panels.tar.gz",
                     {Offer(2, "a", {{"gLt", Goods({{"C", 500}, {"G", 1}})}, {"cot", 1}}),
                      Offer(2, "b", {{"gLt", Goods({{"C", 500}, {"G", 1}})}, {"cot", 1}}),
                      Offer(2, "c", {{"gLt", Goods(six)}, {"cot", 1}}),
                      Offer(2, "d", {{"gLt", Goods(seven)}, {"cot", 1}})});
    IMSPOPopup* popup = Open(zone);
    ASSERT_NE(popup, nullptr);
    // 3 by 2 gives 6 places, so the 6 goods of item 3 still fit the small panel, while the 7 of
    // item 4 need the large one.
    EXPECT_EQ(popup->GetSmallItemsGridSize(ItemOf(popup, 3)), 6);
    EXPECT_EQ(ShownPanel(ItemOf(popup, 1))->GameObject().Name(), "Coins_Goods_Large");
    EXPECT_EQ(ShownPanel(ItemOf(popup, 2))->GameObject().Name(), "Coins");
    EXPECT_EQ(ShownPanel(ItemOf(popup, 3))->GameObject().Name(), "Goods_Small");
    EXPECT_EQ(ShownPanel(ItemOf(popup, 4))->GameObject().Name(), "Goods_Large");
    std::vector<engine::Transform*> grids;
    // A grid's container sits directly under its panel, so the parent tells which panel was filled
    // and in what order.
    for (const auto& populated : goods.populated)
        grids.push_back(populated.container->Parent());
    EXPECT_EQ(grids, (std::vector<engine::Transform*>{ShownPanel(ItemOf(popup, 1)),
                                                      ShownPanel(ItemOf(popup, 3)),
                                                      ShownPanel(ItemOf(popup, 4))}))
        << "item 2's Coins panel gets no grid";
}

TEST_F(IMSPOPopupTest, TheCountdownReadsAsAClockUpTo48HoursAndClosesAtTheEnd) {
    PutTemplate("po/timer.tar.gz", Popup(Items(1)));
    const json coins = {{"gLt", Goods({{"C", 500}})}, {"cot", 1}};
    // The end is worked out from the clock at the moment of the call, so the limit is built right
    // where the popup is opened.
    auto endsIn = [](int64_t seconds) {
        return std::make_shared<IMSViewLimit>(DateUtils::UnixTimestamp() + seconds, std::nullopt,
                                              true);
    };
    {
        SCOPED_TRACE("48 hours and 1 second, then 48 hours");
        // The limit lies 172801 seconds ahead, one above 48 * 3600 = 172800, and reads as whole
        // days. One step later exactly 172800 remain, which already belong to the clock form,
        // "48:00:00".
        IMSPOPopup* popup =
            Open(Zone("po/timer.tar.gz", {Offer(2, "p", coins)}, endsIn(48 * 3600 + 1)));
        ASSERT_NE(popup, nullptr);
        engine::Transform* root = &popup->Instance()->Transform();
        EXPECT_TRUE(Active(root, "TimerContainer"));
        EXPECT_EQ(TextIn(root, "TimerText"), "2d");
        OneSecond();
        EXPECT_EQ(TextIn(root, "TimerText"), "48:00:00");
        OneSecond();
        EXPECT_EQ(TextIn(root, "TimerText"), "47:59:59");
        EXPECT_EQ(closes, 0);
        // closes runs on through the three blocks: this close makes it 1, the next block's makes
        // it 2 and the ended offer brings it to 3. The frames let the closing finish before
        // another popup opens.
        popup->PopupRef()->Close();
        StepFrames(2);
    }
    {
        // Cut to a signed 32-bit number, 2208988800 would become -2085978496, a time long past,
        // and the popup would close at once.
        SCOPED_TRACE("an offer that ends in 2040 counts down");
        // 2040-01-01: past the 32-bit seconds, where it would read as ended.
        auto zone = Zone("po/timer.tar.gz", {Offer(2, "p", coins)},
                         std::make_shared<IMSViewLimit>(int64_t{2208988800}, std::nullopt, true));
        IMSPOPopup* popup = Open(zone);
        ASSERT_NE(popup, nullptr);
        // Gives the countdown a step in which an offer wrongly taken as ended would close. The
        // count must stay at the 1 left by the block before.
        OneSecond();
        ASSERT_EQ(closes, 1) << "still open";
        EXPECT_NE(TextIn(&popup->Instance()->Transform(), "TimerText"), "2208988800");
        popup->PopupRef()->Close();
        StepFrames(2);
    }
    {
        SCOPED_TRACE("0 seconds left");
        // The popup may already be gone when Open returns, so the pointer is not used and only the
        // count of closes is checked.
        IMSPOPopup* popup = Open(Zone("po/timer.tar.gz", {Offer(2, "p", coins)}, endsIn(0)));
        (void)popup;
        EXPECT_EQ(closes, 3) << "closed at the countdown's first step";
    }
}

TEST_F(IMSPOPopupTest, UseLimitsWriteWhatIsLeftAndASpentOneTurnsItsButtonOff) {
    PutTemplate("po/limits.tar.gz", Popup(Items(3)));
    // count is how often the offer has been used and max how often it may be. What is left is max
    // - count, so 1 of 3 used reads "2 of 3".
    auto limited = [](int count, int max) {
        return json{
            {"gLt", Goods({{"C", 500}})}, {"cot", 1}, {"uLt", {{"cot", count}, {"max", max}}}};
    };
    auto zone = Zone(
        "po/limits.tar.gz",
        {Offer(2, "a", limited(1, 3)), Offer(2, "b", limited(3, 3)), Offer(2, "c", limited(4, 3))},
        nullptr, std::make_shared<IMSUseLimit>(1, 3));
    IMSPOPopup* popup = Open(zone);
    ASSERT_NE(popup, nullptr);
    struct Expected {
        std::string text;
        bool interactable;
    };
    // The third offer is used 4 times out of 3. What is left stops at 0 instead of reading -1, and
    // the button is off just as for 3 out of 3.
    const Expected expected[] = {{"2 of 3", true}, {"0 of 3", false}, {"0 of 3", false}};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        engine::Transform* panel = ShownPanel(ItemOf(popup, k));
        EXPECT_EQ(TextIn(panel, "UseLimitActionText"), expected[k - 1].text);
        EXPECT_EQ(
            Find(panel, "Button")->GameObject().GetComponent<engine::Button>()->IsInteractable(),
            expected[k - 1].interactable);
        // A spent offer also loses its purchase look, not only its clicks.
        EXPECT_EQ(Active(panel, "PurchaseButton"), expected[k - 1].interactable);
    }
    // The zone has a limit of its own, apart from those of its offers: 1 used of 3 fills "{0}/{1}"
    // with 2 and 3.
    EXPECT_EQ(TextIn(&popup->Instance()->Transform(), "UseLimitText"), "2/3");

    popup->PopupRef()->Close();
    StepFrames(2);
    // A zone maximum of 0 means no limit, so the header's container is hidden, although each offer
    // still has a maximum of 3.
    auto unlimited = Zone(
        "po/limits.tar.gz",
        {Offer(2, "a", limited(0, 3)), Offer(2, "b", limited(0, 3)), Offer(2, "c", limited(0, 3))},
        nullptr, std::make_shared<IMSUseLimit>(0, 0));
    popup = Open(unlimited);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Active(&popup->Instance()->Transform(), "UseLimitContainer")) << "Max 0";
}

TEST_F(IMSPOPopupTest, AnExchangeShowsItsLoadingOnceAndTheNextDocumentClosesThePopup) {
    PutTemplate("po/exchange.tar.gz", Popup(Items(1)));
    auto zone =
        Zone("po/exchange.tar.gz",
             {Offer(90, "x", {{"gLt", Goods({{"C", 15000}})}, {"cGLt", Goods({{"G", 30}})}})});
    IMSPOPopup* popup = Open(zone);
    ASSERT_NE(popup, nullptr);
    engine::Transform* panel = ShownPanel(ItemOf(popup, 1));
    EXPECT_FALSE(Active(panel, "LoadingPanel"));
    ASSERT_TRUE(Click(panel));
    EXPECT_TRUE(Active(panel, "LoadingPanel"));
    EXPECT_FALSE(Active(panel, "CostPanel"));
    EXPECT_TRUE(popup->IsExchangeExecuting());
    // With the protection over, the button takes the second tap and Click returns true. What then
    // stops the action is the popup's own state of a running exchange, which is the thing under
    // test.
    PastProtection();
    ASSERT_TRUE(Click(panel)) << "a second tap while the exchange runs";
    ASSERT_EQ(ran.size(), 1u) << "ignored";
    EXPECT_EQ(ran[0].id, 90);
    EXPECT_EQ(general.Clicks(), std::vector<std::string>{"0"}) << "and not reported";
    EXPECT_EQ(closes, 0);
    // The popup stays open after the click and closes only when the next model arrives, here one
    // with no events in it.
    ims->UpdateModel(json{{"evs", json::object()}}, false);
    EXPECT_EQ(closes, 1) << "the exchange's document";
}

TEST_F(IMSPOPopupTest, ContentThatCannotBeBuiltClosesThePopupWithItsReason) {
    ExpectErrors({"did not have enough dynamic contents", "with null dynamic content",
                  "Tried parsing a null JSON", "PO Dynamic Content", "goods",
                  "Cannot find asset bundle file"});
    PutTemplate("po/two.tar.gz", Popup(Items(2)));
    const json coins = {{"gLt", Goods({{"C", 500}})}, {"cot", 1}};
    struct Case {
        const char* name;
        std::string source;
        std::vector<std::shared_ptr<IMSAction>> actions;
        std::string line;
    };
    // Two items wait for content in each zone of the first three cases. One action leaves index 1
    // without an entry. A null content and one with a cost but no gLt end in the same message. The
    // last case names a bundle that was never put on the host.
    const std::vector<Case> cases = {
        {"too few entries",
         "po/two.tar.gz",
         {Offer(2, "a", coins)},
         "Item index: 1, total amount of dynamic contents: 1"},
        {"a null entry",
         "po/two.tar.gz",
         {Offer(2, "a", coins), Offer(2, "b", nullptr)},
         "Tried showing an IMS PO popup with null dynamic content"},
        {"unreadable content",
         "po/two.tar.gz",
         {Offer(2, "a", coins), Offer(2, "b", {{"cot", 1}})},
         "Tried showing an IMS PO popup with null dynamic content"},
        {"a failed download",
         "po/missing.tar.gz",
         {Offer(2, "a", coins)},
         "IMS PO Failed fetching dynamic content from asset bundle. Error: "},
    };
    // closes is not reset between cases, so each one must add exactly one: a popup that closes
    // twice or stays open fails here.
    int expectedCloses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, as two of them look for the same message and an earlier line
        // would otherwise satisfy the later one.
        popups.calls.clear();
        Logs().Clear();
        // Frames of time: a failed download is tried again after a pause.
        Open(Zone(c.source, c.actions), kFrame);
        StepFrames(2);
        EXPECT_EQ(closes, ++expectedCloses);
        // The wanted text may stand anywhere in a line, so the download case matches whatever
        // reason follows "Error: ".
        bool logged = false;
        for (const auto& line : Logs().Lines())
            logged = logged || line.message.find(c.line) != std::string::npos;
        EXPECT_TRUE(logged) << c.line;
        ASSERT_FALSE(popups.calls.empty());
        EXPECT_EQ(popups.calls.back(), "CloseLoading") << "the overlay is hidden";
    }
}

}  // namespace

namespace {

TEST_F(IMSPOPopupTest, AFormatThatCannotBeFilledKeepsTheTemplatesTextWithAWarning) {
    general.nickname = "Ana";
    // Only the nickname is there to fill the text, so {1} has no value. The whole text is then
    // left alone, {0} included, rather than half filled as "Hi Ana, {1}!".
    PutTemplate("po/format.tar.gz", Popup(Items(1), "Hi {0}, {1}!"));
    IMSPOPopup* popup =
        Open(Zone("po/format.tar.gz", {Offer(2, "a", {{"gLt", Goods({{"C", 500}})}, {"cot", 1}})}));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextIn(&popup->Instance()->Transform(), "Nickname"), "Hi {0}, {1}!");
    bool warned = false;
    for (const auto& line : Logs().Lines())
        warned =
            warned || line.message.find("\"Hi {0}, {1}!\" cannot be filled") != std::string::npos;
    EXPECT_TRUE(warned);
    EXPECT_EQ(closes, 0) << "the offer shows all the same";
}

}  // namespace
