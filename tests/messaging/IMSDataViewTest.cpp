// The in-app-message data viewer of development builds from its shipped
// template ("QuarloIMSDataView"), filled from a fixture document
// (tests/fixtures/ims/data_viewer.json) read by the platform's real
// controller, with the player's bonuses of the fake login and the shop's
// packages of the document; previews come from the fixture's content host.
#include <gtest/gtest.h>

#ifdef GONDEL_DEV_TOOLS

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ImsPopupFixture.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/model/QuarloBonusModel.h"
#include "messaging/IMSDefaultActions.h"
#include "messaging/IMSDefaultDecisions.h"
#include "messaging/IMSDefaultEvents.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/popups/BundleViewerView.h"
#include "messaging/popups/IMSBonusViewer.h"
#include "messaging/popups/IMSDecisionViewer.h"
#include "messaging/popups/IMSListItemViewer.h"
#include "messaging/popups/IMSZoneViewer.h"
#include "messaging/popups/QuarloIMSDataView.h"
#include "messaging/popups/QuarloIMSGoodsItemDataView.h"
#include "messaging/popups/QuarloIMSItemDataView.h"
#include "purchasing/QuarloPurchasingController.h"
#include "support/BundleBuilder.h"
#include "support/ImsFixtures.h"

namespace {

// Opens the viewer over a real controller and reads its lists back as captions. The helpers return
// lines in the order of the holder's children, so tests can tap a line by its index.
class IMSDataViewTest : public ImsPopupFixture {
protected:
    void SetUp() override {
        ImsPopupFixture::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function. Without this check
        // the set-up would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        // The development tools' own catalogue, as a development build reads it.
        engine::Assets::AddCatalogFile(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets" / "dev" /
                                       "catalog.json");
        // Created anew for each test and owned by the fixture.
        purchasing = std::make_unique<QuarloPurchasingController>(false, false);
        QO::C().Bonus().Init();
    }
    void TearDown() override {
        // Released before the base fixture is taken down, so the controller goes while what the
        // base set up still stands.
        purchasing.reset();
        ImsPopupFixture::TearDown();
    }

    // Called before OpenViewer in the tests that need data, since the popup fills its lists from
    // the model when it opens.
    void ReadDocument() { ims->UpdateModel(ImsFixture("data_viewer.json"), true); }
    // The step of zero length lets the popup finish opening before its lists are read. The result
    // may be null: the EXPECT only reports it, and each test asserts on the pointer before using
    // it.
    QuarloIMSDataView* OpenViewer() {
        QuarloIMSDataView* view = Open<QuarloIMSDataView>(QuarloIMSDataView::POPUP_KEY);
        EXPECT_NE(view, nullptr);
        Step(engine::Duration::zero());
        return view;
    }

    // Collects the components of one type from the holder's direct children, in order. Children
    // already marked for destruction are passed over, because a refilled list can still hold its
    // old lines until they are removed. A null holder gives an empty result, and children without
    // the component are skipped.
    template <typename Item>
    static std::vector<Item*> Items(engine::Transform* holder) {
        std::vector<Item*> items;
        if (holder != nullptr)
            for (engine::Transform* child : holder->Children())
                if (!child->GameObject().IsDestroyRequested())
                    if (auto* item = child->GameObject().GetComponent<Item>())
                        items.push_back(item);
        return items;
    }
    // Captions of the viewer's own lists, whose lines are QuarloIMSItemDataView.
    static std::vector<std::string> Captions(engine::Transform* holder) {
        std::vector<std::string> captions;
        for (QuarloIMSItemDataView* item : Items<QuarloIMSItemDataView>(holder))
            captions.push_back(item->Caption());
        return captions;
    }
    // The same for a list inside a panel, whose lines are QuarloIMSGoodsItemDataView under its
    // contentRoot.
    static std::vector<std::string> Lines(const IMSListItemViewer& list) {
        std::vector<std::string> captions;
        for (QuarloIMSGoodsItemDataView* item :
             Items<QuarloIMSGoodsItemDataView>(list.contentRoot.Get()))
            captions.push_back(item->Caption());
        return captions;
    }
    // A tap on a list line, through its button.
    static void Tap(engine::Component& item) {
        // The ASSERT leaves only this helper, so the test itself goes on after a line without a
        // button.
        auto* button = item.GameObject().GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        button->Click();
    }
    // A panel field holds its caption on the first line and the value after the line break:
    // "<size=30>ZoneID</size>\n602" gives "602". Only the first break is cut, so a value of
    // several lines stays whole, and a text without a break is returned as it is.
    static std::string Value(const engine::Ref<engine::Text>& field) {
        const std::string& text = field->GetText();
        const std::size_t lineBreak = text.find('\n');
        return lineBreak == std::string::npos ? text : text.substr(lineBreak + 1);
    }

    std::unique_ptr<QuarloPurchasingController> purchasing;
};

TEST_F(IMSDataViewTest, AnEmptyModelListsNothing) {
    // The login of the fixture brings bonuses of its own, so they must be taken out for the bonus
    // list to be empty. The other five lists are empty because no document was read.
    QO::M().Bonus()->SetBonuses(std::nullopt);
    QuarloIMSDataView* view = OpenViewer();
    ASSERT_NE(view, nullptr);
    for (const auto& holder :
         {view->bannerGroupContent, view->izoneGroupContent, view->eventsGroupContent,
          view->decisionsGroupContent, view->bonusesGroupContent, view->cashierGroupContent})
        EXPECT_TRUE(Captions(holder.Get()).empty());
    // An empty model is no reason to close; only the missing controller is, as the next test
    // shows.
    EXPECT_FALSE(view->IsClosing());
}

TEST_F(IMSDataViewTest, WithoutTheInAppMessageControllerThePopupCloses) {
    // Destroying the controller also clears Instance(). The popup still opens and is handed back,
    // but it is already closing and has listed nothing.
    ims.reset();
    ASSERT_EQ(QuarloIMSController::Instance(), nullptr);
    QuarloIMSDataView* view = OpenViewer();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsClosing());
    EXPECT_TRUE(Captions(view->bannerGroupContent.Get()).empty());
}

TEST_F(IMSDataViewTest, TheListsShowTheDocumentTheBonusesAndThePackages) {
    ReadDocument();
    QuarloIMSDataView* view = OpenViewer();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Captions(view->bannerGroupContent.Get()),
              (std::vector<std::string>{"L1 - BBO", "X9 - BBO"}));
    // The part before the dash is empty for these zones, so the lines look alike and only their
    // number tells that all are listed.
    EXPECT_EQ(Captions(view->izoneGroupContent.Get()),
              (std::vector<std::string>{" - TP", " - TP", " - TP", " - TP"}));
    // The names are looked up by id, so the test follows the table of default events and does not
    // repeat its wording.
    const std::vector<std::string> events = {std::string(IMSDefaultEvents::GetEventName(3)),
                                             std::string(IMSDefaultEvents::GetEventName(52))};
    EXPECT_EQ(Captions(view->eventsGroupContent.Get()), events);
    EXPECT_EQ(Captions(view->bonusesGroupContent.Get()), std::vector<std::string>{"Daily"});
    EXPECT_EQ(Captions(view->cashierGroupContent.Get()),
              (std::vector<std::string>{"PackIDx: 1 1.99", "PackIDx: 2 9.99"}));
    // The path field starts out with the shop's own bundle, before anything is previewed.
    EXPECT_EQ(view->cashierCustomeBundle->Text(), "shop/buy_page_v2.tar.gz");

    // A package's goods.
    Tap(*Items<QuarloIMSItemDataView>(view->cashierGroupContent.Get())[1]);
    // The second package was tapped, so its price, 9.99, stands in the heading and its two goods
    // fill the list.
    EXPECT_EQ(view->goodsIndicationText->GetText(), "Cashier Goods: 9.99");
    EXPECT_EQ(Lines(*view->imsGoodsViewerView).size(), 2u);
    EXPECT_TRUE(view->imsGoodsViewerView->GameObject().ActiveSelf());

    // The bonus panel of the login's daily bonus.
    Tap(*Items<QuarloIMSItemDataView>(view->bonusesGroupContent.Get())[0]);
    IMSBonusViewer& bonus = *view->bonusViewer;
    EXPECT_TRUE(bonus.GameObject().ActiveSelf());
    // Compared whole once, caption and line break included; the checks below look only at the
    // value.
    EXPECT_EQ(bonus.bonusType->GetText(), "<size=30>bonusType</size>\nDaily");
    EXPECT_EQ(Value(bonus.IsEntitled), "False");
    EXPECT_EQ(Value(bonus.Interval), "43200");
    EXPECT_EQ(Value(bonus.Steps), "7");
    EXPECT_EQ(Value(bonus.NextStep), "1");
    // A bonus without a token shows the word "null", not an empty value.
    EXPECT_EQ(Value(bonus.BonusToken), "null");
    // Eight lines for seven steps: the list counts goods, not days.
    EXPECT_EQ(Lines(*bonus.payTableListViewer).size(), 8u) << "the seven days' goods";
}

TEST_F(IMSDataViewTest, ADecisionWithTwoZonesListsBothAndOpensAStoredOne) {
    ReadDocument();
    QuarloIMSDataView* view = OpenViewer();
    ASSERT_NE(view, nullptr);
    // The buy page event's two decisions, by name.
    Tap(*Items<QuarloIMSItemDataView>(view->eventsGroupContent.Get())[0]);
    // Lets the decision list settle after the tap, before its captions are read.
    Step(engine::Duration::zero());
    const std::vector<std::string> decisions = {
        std::string(IMSDefaultDecisions::GetDecisionName(1)),
        std::string(IMSDefaultDecisions::GetDecisionName(7))};
    // Fatal on mismatch, because the next line takes an element by index.
    ASSERT_EQ(Captions(view->decisionsGroupContent.Get()), decisions);

    Tap(*Items<QuarloIMSItemDataView>(view->decisionsGroupContent.Get())[0]);
    IMSDecisionViewer& decision = *view->decisionViewer;
    ASSERT_TRUE(decision.GameObject().ActiveSelf());
    // The panel shows the decision under its name, not its number.
    EXPECT_EQ(Value(decision.ID), decisions[0]);
    EXPECT_EQ(Value(decision.Weight), "0");
    const std::vector<std::string> zones = {"601", "602"};
    // The same two ids must appear in both lists, as the decision's values and as its zones.
    EXPECT_EQ(Lines(*decision.valuesListViewer), zones);
    EXPECT_EQ(Lines(*decision.zonesListViewer), zones);

    // The second id opens that zone's panel.
    IMSZoneViewer& zone = *view->zoneViewer;
    ASSERT_FALSE(zone.GameObject().ActiveSelf());
    Tap(*Items<QuarloIMSGoodsItemDataView>(decision.zonesListViewer->contentRoot.Get())[1]);
    ASSERT_TRUE(zone.GameObject().ActiveSelf());
    EXPECT_EQ(zone.ZoneID->GetText(), "<size=30>ZoneID</size>\n602");
    EXPECT_EQ(Value(zone.Order), "3");
    // Both spellings are meant exactly: "null" for the close button type, "Null" for the action
    // and the child ids.
    EXPECT_EQ(Value(zone.CloseBtnType), "null");
    EXPECT_EQ(Value(zone.Action), "Null");
    EXPECT_EQ(Value(zone.ChildIds), "Null");

    // An id the model does not hold opens nothing: the panel keeps its zone.
    Tap(*Items<QuarloIMSItemDataView>(view->eventsGroupContent.Get())[1]);
    Step(engine::Duration::zero());
    Tap(*Items<QuarloIMSItemDataView>(view->decisionsGroupContent.Get())[0]);
    // Shows that the list now belongs to the other event's decision, so the line tapped next is
    // 699 and not the 602 from before.
    ASSERT_EQ(Lines(*decision.zonesListViewer), (std::vector<std::string>{"603", "699"}));
    Tap(*Items<QuarloIMSGoodsItemDataView>(decision.zonesListViewer->contentRoot.Get())[1]);
    EXPECT_EQ(Value(zone.ZoneID), "602");
}

TEST_F(IMSDataViewTest, TheZonePanelShowsEveryField) {
    ReadDocument();
    QuarloIMSDataView* view = OpenViewer();
    ASSERT_NE(view, nullptr);
    // Loads the zone directly by its id, without going through an event and a decision.
    view->LoadZoneById("601");
    IMSZoneViewer& zone = *view->zoneViewer;
    EXPECT_EQ(Value(zone.ZoneID), "601");
    EXPECT_EQ(Value(zone.TemplateID), "TP");
    EXPECT_EQ(Value(zone.MetaData), "promo-meta");
    EXPECT_EQ(Value(zone.Source), "popups/promo.bundle");
    EXPECT_EQ(Value(zone.CloseBtnType), "X");
    EXPECT_EQ(Value(zone.Languages), "en,de");
    EXPECT_EQ(Value(zone.IsAssetBundle), "True");
    EXPECT_EQ(Value(zone.IsBanner), "False");
    EXPECT_EQ(Value(zone.TrackImpressions), "True");
    // The tracking data is shown as compact JSON, without spaces.
    EXPECT_EQ(Value(zone.TrackingData), R"({"cmp":"promo"})");
    // rfind with position 0 can match only at the very start, so a result of 0 means the value
    // begins with the action's name and " ID: 17". What follows is left open, and the value is
    // printed if the check fails.
    EXPECT_EQ(
        Value(zone.Action).rfind(std::string(IMSDefaultActions::GetActionName(17)) + " ID: 17", 0),
        0u)
        << Value(zone.Action);
    // The action lines are numbered from 1 and carry the name looked up for ids 2 and 14.
    const std::vector<std::string> actions = {
        "Idx: 1 " + std::string(IMSDefaultActions::GetActionName(2)),
        "Idx: 2 " + std::string(IMSDefaultActions::GetActionName(14))};
    EXPECT_EQ(Lines(*zone.actionList), actions);
    // An action's line opens its text in the expander.
    Tap(*Items<QuarloIMSGoodsItemDataView>(zone.actionList->contentRoot.Get())[1]);
    // Here the name and id are joined by "-ID: ", unlike the " ID: " of the panel's own action
    // field. Again only the beginning is compared.
    EXPECT_TRUE(zone.expanderObject->ActiveSelf());
    EXPECT_EQ(zone.expanderText->Text().rfind(
                  std::string(IMSDefaultActions::GetActionName(14)) + "-ID: 14", 0),
              0u)
        << zone.expanderText->Text();
    // A click on the open expander hides it again.
    zone.ExpanderClicked();
    EXPECT_FALSE(zone.expanderObject->ActiveSelf());
}

TEST_F(IMSDataViewTest, ASourceFieldPreviewsItsPathAndOtherTextsOpenTheExpander) {
    // Stored under the very path that zone 601 names as its source. The root is called "Promo",
    // which is the name looked for under the previewer once the bundle has loaded.
    PutBundle("popups/promo.bundle",
              BundleBuilder("promo").Asset("Promo", "Template", "promo.json",
                                           R"({"format": "gondel-template/1", "root": {
                    "name": "Promo", "rect": {"size": [300, 200]}}})"));
    PutPeerPicture("popups/welcome.png");
    ReadDocument();
    QuarloIMSDataView* view = OpenViewer();
    ASSERT_NE(view, nullptr);
    IMSZoneViewer& zone = *view->zoneViewer;
    BundleViewerView& previewer = *view->bundleViewerView;

    // The bundle of the source field: its caption line is not part of the path.
    view->LoadZoneById("601");
    zone.FieldClicked("Source");
    // The path is known at once, while the content arrives later; hence the wait for the message
    // below.
    EXPECT_EQ(previewer.LoadedBundlePath(), "popups/promo.bundle");
    EXPECT_TRUE(previewer.GameObject().ActiveSelf());
    EXPECT_FALSE(zone.expanderObject->ActiveSelf());
    ASSERT_TRUE(Wait([&] { return previewer.message->GetText() == "Loading Successful"; }));
    // Fatal on mismatch, since the first child is read next.
    ASSERT_EQ(previewer.objHolder->Children().size(), 1u);
    EXPECT_EQ(previewer.objHolder->Children()[0]->GameObject().Name(), "Promo");
    // The previewed path also replaces the shop's bundle in the path field.
    EXPECT_EQ(view->cashierCustomeBundle->Text(), "popups/promo.bundle");

    // A picture.
    view->LoadZoneById("602");
    zone.FieldClicked("Source");
    // The message alone would not do: it may still read "Loading Successful" from the bundle
    // before. The child's name shows that the picture has taken the place of "Promo".
    ASSERT_TRUE(Wait([&] {
        return previewer.message->GetText() == "Loading Successful" &&
               previewer.objHolder->Children().size() == 1 &&
               previewer.objHolder->Children()[0]->GameObject().Name() == "Image";
    }));
    auto* image = previewer.objHolder->Children()[0]->GameObject().GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // The object alone proves little; a sprite shows that the picture was really set on it.
    EXPECT_NE(image->Sprite(), nullptr);

    // A text that is no path: the expander, and the previewer hides.
    view->LoadZoneById("604");
    zone.FieldClicked("Source");
    EXPECT_FALSE(previewer.GameObject().ActiveSelf());
    EXPECT_TRUE(zone.expanderObject->ActiveSelf());
    // The expander's field is one line: it drops the caption's line break.
    EXPECT_EQ(zone.expanderText->Text(), "<size=30>Source</size>see the release notes");
}

TEST_F(IMSDataViewTest, ARefusedPathShowsTheAssetManagersError) {
    // The errors of both refused paths are announced before either load is tried.
    ExpectErrors({"secret.bundle", "passwd.png"});
    ReadDocument();
    QuarloIMSDataView* view = OpenViewer();
    ASSERT_NE(view, nullptr);
    BundleViewerView& previewer = *view->bundleViewerView;
    // Taken before the first load. Both refusals are compared with this same number, so a request
    // from either would show.
    const size_t gets = ContentGets();
    view->LoadZoneById("603");
    view->zoneViewer->FieldClicked("Source");
    ASSERT_TRUE(Wait([&] { return previewer.message->GetText().starts_with("Loading error: "); }));
    // There must be a reason after the prefix, not the prefix alone.
    EXPECT_GT(previewer.message->GetText().size(), std::string("Loading error: ").size());
    EXPECT_EQ(ContentGets(), gets) << "no request left the process";
    EXPECT_TRUE(previewer.objHolder->Children().empty());

    // A typed path goes the same way; a missing picture says so.
    view->cashierCustomeBundle->SetText("/etc/passwd.png");
    view->CustomeBundlePathClicked();
    // A picture gives this fixed text, while a bundle gives "Loading error: " and the reason.
    ASSERT_TRUE(Wait([&] { return previewer.message->GetText() == "Failed to load image"; }));
    EXPECT_EQ(ContentGets(), gets);
    // Closing the previewer hides it even after a failed load.
    previewer.CloseBundleViewerClicked();
    EXPECT_FALSE(previewer.GameObject().ActiveSelf());
}

}  // namespace

#endif  // GONDEL_DEV_TOOLS
