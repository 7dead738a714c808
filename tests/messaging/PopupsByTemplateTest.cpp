// The platform controller's popups by template, through the real popups
// manager and the shipped templates, with the zones' art from the content
// host on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ImsPopupFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "messaging/IMSUtilities.h"
#include "messaging/popups/IMSBonusPopup.h"
#include "messaging/popups/IMSBundlePopup.h"
#include "messaging/popups/IMSInterstitialPopup.h"
#include "messaging/popups/IMSMissionPopup.h"
#include "messaging/popups/IMSOpenCashierPopup.h"
#include "messaging/popups/IMSOpenTablePopup.h"
#include "messaging/popups/IMSTemplatePopup.h"
#include "messaging/popups/IMSVideoPopup.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "support/ImsFixtures.h"
#include "support/TestZones.h"
#include "support/UiTestHelpers.h"
#include "ui/UpdateGameVersionPopupView.h"

namespace {

using json = engine::Json;

// One template node of 100 by 40. "active" is written only to switch a node off, so the other
// nodes keep the loader's default.
json Node(const std::string& name, json children = json::array(), bool active = true) {
    json node = {{"name", name}, {"rect", {{"size", {100, 40}}}}, {"children", children}};
    if (!active)
        node["active"] = false;
    return node;
}

// A node with a single text component; an empty value leaves a text for the popup to fill in.
json TextNode(const std::string& name, const std::string& value = "") {
    json node = Node(name);
    node["components"] = {{{"type", "engine.Text"}, {"fields", {{"text", value}}}}};
    return node;
}

// Content whose goods panels are named as the popup picks them; marker is
// the grid-size child of each small panel's "GV_Placeholder".
std::string BonusContent(const std::string& marker, bool withGoodsSmall = true,
                         const std::string& version = "3") {
    // Each goods panel gets a grid with the marker and a "Stale" child, which stands for leftovers
    // the popup has to clear. Only the coin panels have a "CoinsAmount" text.
    auto panel = [&](const std::string& name, bool coins) {
        json children = json::array(
            {Node("GV_Placeholder", json::array({Node(marker), Node("Stale")})), Node("Button")});
        if (coins)
            children.push_back(TextNode("CoinsAmount"));
        return Node(name, children);
    };
    // "Goods_Small" is the one panel that can be left out, which lets a case force the fallback to
    // "Goods_Large".
    json panels = json::array({Node("Coins", json::array({TextNode("CoinsText")})),
                               panel("Coins_Goods_Large", true), panel("Coins_Goods_Small", true),
                               panel("Goods_Large", false)});
    if (withGoodsSmall)
        panels.push_back(panel("Goods_Small", false));
    // The version is carried by the name of the child under "Version", not by a field or a text.
    json root =
        Node("Bonus",
             json::array({Node("Version", json::array({Node(version)})), Node("Panels", panels)}));
    root["rect"] = {{"size", {600, 400}}};
    root["components"] = {{{"type", "engine.Image"}, {"fields", {{"color", "#3A0CA3FF"}}}}};
    return json{{"format", "gondel-template/1"}, {"root", root}}.dump();
}

// "BonusContainer" is authored inactive, so finding it active later proves that the popup switched
// it on. bonusText is a pattern whose {0} the popup replaces.
std::string OpenCashierContent(const std::string& bonusText) {
    json root = Node("Cashier",
                     json::array({Node("BonusContainer",
                                       json::array({TextNode("BonusText", bonusText)}), false)}));
    root["rect"] = {{"size", {600, 400}}};
    return json{{"format", "gondel-template/1"}, {"root", root}}.dump();
}

// Goods of a bonus's first action: coins and then kinds of other goods.
std::shared_ptr<IMSAction> BonusAction(int64_t coins, const std::vector<std::string>& others) {
    // Coins come first and are left out when the amount is 0; every other good has an amount of 3.
    // BonusAction(2500, {"G"}) thus yields two goods, BonusAction(0, {"G"}) one.
    json goods = json::array();
    if (coins > 0)
        goods.push_back(TestZones::Good("C", coins));
    for (const std::string& type : others)
        goods.push_back(TestZones::Good(type, 3));
    return TestZones::Action(14, {}, json{{"gLt", goods}});
}

// A video backend the test drives: prepared when told, playing after Play
// until Pause or Stop.
struct TestVideo : engine::VideoPlayer::Backend {
    // Held by a shared pointer, because the player owns the backend while the test still has to
    // steer and read its state.
    struct State {
        // Set by Prepare alone, so null means that no player ever got as far as preparing a video.
        engine::VideoPlayer* player = nullptr;
        bool prepared = false;
        bool playing = false;
    };
    explicit TestVideo(std::shared_ptr<State> s) : state(std::move(s)) {}
    void Prepare(engine::VideoPlayer& player) override { state->player = &player; }
    // Playing before the backend is prepared has no effect: playing takes the value of prepared,
    // which is still false.
    void Play() override { state->playing = state->prepared; }
    void Pause() override { state->playing = false; }
    void Stop() override { state->playing = false; }
    bool IsPrepared() const override { return state->prepared; }
    bool IsPlaying() const override { return state->playing; }
    std::shared_ptr<State> state;
};

// Runs the controller with its own popup handlers, plus one that stands in for the purchasing side
// and notes the "PO" zones it takes. The helpers look popups up by object name in the manager's
// queue, so the tests depend on the exact names the popups are given.
class PopupsByTemplateTest : public ImsPopupFixture {
protected:
    void SetUp() override {
        ImsPopupFixture::SetUp();
        ims->Initialize();
        // What the purchasing controller takes before this handler.
        ims->AddPopupShowingHandler(
            [this](const std::shared_ptr<IMSInteractionZone>& zone, QuarloPopupAddMode,
                   const QuarloIMSController::ActionCallback&) {
                // Returning false hands a zone of another template on to the next handler.
                if (zone->TemplateId() != "PO")
                    return false;
                purchaseOffers.push_back(zone->Id());
                return true;
            },
            100);
    }
    void TearDown() override {
        // The factory is static and outlives the fixture, so a test's backend has to be taken out
        // here or later tests would get it.
        engine::VideoPlayer::SetBackendFactory(nullptr);
        ImsPopupFixture::TearDown();
    }
    // Wraps content as the only template asset of a bundle and serves it under path, the same
    // string a zone then names as its source.
    void PutContent(const std::string& path, const std::string& content) {
        PutBundle(path,
                  BundleBuilder("content").Asset("Content", "Template", "content.json", content));
    }
    // The queued popup whose object is named name.
    engine::GameObject* Queued(const std::string& name) const {
        // Names are compared whole and the first match in queue order wins, so popups that share a
        // name can't be told apart here.
        for (engine::GameObject* popup : popups->Queue())
            if (popup->Name() == name)
                return popup;
        return nullptr;
    }
    // Both update templates queue a popup of the same name, which is why these are counted and not
    // looked up with Queued.
    size_t UpdatePopups() const {
        // Held in a local so that begin and end come from the same container.
        const auto queue = popups->Queue();
        return std::count_if(queue.begin(), queue.end(),
                             [](auto* popup) { return popup->Name() == "UpdateGameVersion"; });
    }
    template <typename View>
    View* QueuedView(const std::string& name) const {
        // A missing popup gives null, so a caller can check for the popup and its view in one
        // step.
        engine::GameObject* popup = Queued(name);
        return popup != nullptr ? popup->GetComponent<View>() : nullptr;
    }
    // Shows zone as a decision or an action does and waits until it called
    // back (false when it never did).
    bool ShowAndWait(const std::shared_ptr<IMSInteractionZone>& zone,
                     QuarloPopupAddMode mode = QuarloPopupAddMode::ShowImmediatelyAndKeepOther) {
        // Shared with the callback, which may still run after the wait has timed out and this
        // function has returned. A list instead of a flag also shows a callback that came twice.
        auto called = std::make_shared<std::vector<bool>>();
        ims->ShowPopup(zone, mode, [called](bool result) { called->push_back(result); });
        // True takes exactly one call so far, and that call must have reported true; a timeout, a
        // second call or a reported false all give false.
        return Wait([&] { return !called->empty(); }) && called->size() == 1 && called->front();
    }
    static engine::Transform* Child(engine::Component* view, const char* name) {
        return IMSUtilities::FindDeepChild(&view->Transform(), name);
    }
    // A node that is missing counts as inactive, so a false result does not prove that the node
    // exists.
    static bool Active(engine::Component* view, const char* name) {
        engine::Transform* node = Child(view, name);
        return node != nullptr && node->GameObject().ActiveSelf();
    }
    // A null node reads as empty text, but a node that is there must have a text component.
    static std::string TextOf(engine::Transform* node) {
        return node ? node->GameObject().GetComponent<engine::Text>()->GetText() : "";
    }
    // The id is fixed, so the popup of such a zone is queued as "IMSBonusPopup - bo" whatever its
    // source. Callers pass a new source for each content they want loaded.
    std::shared_ptr<IMSInteractionZone> BonusZone(const std::string& source,
                                                  std::shared_ptr<IMSAction> action) {
        auto fields = IMSInteractionZone::Fields{};
        fields.id = "bo";
        fields.source = source;
        fields.templateId = "BO";
        fields.isAssetBundle = true;
        fields.actions = std::vector<std::shared_ptr<IMSAction>>{std::move(action)};
        return std::make_shared<IMSInteractionZone>(std::move(fields));
    }
    std::vector<std::string> purchaseOffers;
};

// One event opens the popups of a whole model at once. Eight have to be queued: six found by name
// and two update popups. The zones that open nothing are then checked by what they logged or by
// who took them.
TEST_F(PopupsByTemplateTest, DecisionOneOpensEachTemplateAsItsKind) {
    // All five paths get the same content, since only the kind of popup matters here and not what
    // is drawn in it.
    for (const char* path : {"bundles/ot", "bundles/bo", "bundles/oc", "bundles/x9", "bundles/mv"})
        PutContent(path, OpenCashierContent("{0}%"));
    PutPeerPicture("popups/plain.png");
    ExpectErrors({"no mission popup type was passed", "No interstitial available"});
    ims->UpdateModel(ImsFixture("popups_by_template.json"), true);

    auto triggering = ims->TriggerEvent("30", false);
    // The result is kept rather than asserted at once, so that on a timeout the names that did get
    // queued are listed before the test stops.
    const bool all = Wait([&] {
        return Queued("IMSOpenTablePopup - ot") && Queued("IMSBonusPopup - bo") &&
               Queued("IMSOpenCashierPopup - oc") && Queued("IMSBundlePopup - bundle") &&
               Queued("IMSTemplatePopup") && Queued("IMSBundlePopup") && UpdatePopups() == 2;
    });
    for (engine::GameObject* popup : popups->Queue())
        if (!all)
            ADD_FAILURE() << "queued " << popup->Name();
    ASSERT_TRUE(all);

    EXPECT_NE(QueuedView<IMSOpenTablePopup>("IMSOpenTablePopup - ot"), nullptr);
    EXPECT_NE(QueuedView<IMSBonusPopup>("IMSBonusPopup - bo"), nullptr);
    EXPECT_NE(QueuedView<IMSOpenCashierPopup>("IMSOpenCashierPopup - oc"), nullptr);
    EXPECT_NE(QueuedView<IMSBundlePopup>("IMSBundlePopup - bundle"), nullptr);
    EXPECT_NE(QueuedView<IMSTemplatePopup>("IMSTemplatePopup"), nullptr);
    // The video popup has no address here: its loader stays up.
    auto* video = QueuedView<IMSVideoPopup>("IMSBundlePopup");
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->m_loader->ActiveSelf());
    // "FU" without and "OU" with the close button.
    std::vector<bool> closeButtons;
    for (engine::GameObject* popup : popups->Queue())
        if (popup->Name() == "UpdateGameVersion")
            closeButtons.push_back(
                popup->GetComponent<UpdateGameVersionPopupView>()->closeButton->ActiveSelf());
    // The list follows the queue, so this also fixes the order: the popup without a close button
    // comes before the one with it.
    EXPECT_EQ(closeButtons, (std::vector<bool>{false, true}));
    // The interstitial closed itself and nothing else.
    EXPECT_EQ(LinesWith(IMSInterstitialPopup::NO_INTERSTITIAL_ERROR).size(), 1u);
    // The name is matched whole. The cashier zone's own popup is "IMSOpenCashierPopup - oc" and
    // stays queued; only one without a zone id would be found here.
    EXPECT_EQ(Queued("IMSOpenCashierPopup"), nullptr);
    // The purchase offer stayed with its own handler.
    EXPECT_EQ(purchaseOffers, std::vector<std::string>{"po"});
    // A mission type that is no number opens nothing.
    EXPECT_EQ(LinesWith("no mission popup type was passed").size(), 1u);
    EXPECT_EQ(Queued("IMSMissionPopup - mp"), nullptr);
}

// The result passed to the callback tells that handling has finished. For a bonus zone the popup
// is queued by then; for a mission zone without a usable type it is true as well, with nothing
// queued.
TEST_F(PopupsByTemplateTest, EachCallbackReportsTrueOnceItsPopupExists) {
    PutContent("bundles/bo", BonusContent("GV2X2_Dummy"));
    auto zone = BonusZone("bundles/bo", BonusAction(2500, {"G"}));
    ASSERT_TRUE(ShowAndWait(zone));
    EXPECT_NE(QueuedView<IMSBonusPopup>("IMSBonusPopup - bo"), nullptr);

    // A mission zone whose type is no number still calls back.
    ExpectErrors({"no mission popup type was passed"});
    auto mission = TestZones::Zone("mp", "MP1");
    // A true result alone is no proof of a popup, so the queue is checked separately.
    EXPECT_TRUE(ShowAndWait(mission));
    EXPECT_EQ(Queued("IMSMissionPopup - mp"), nullptr);
}

TEST_F(PopupsByTemplateTest, AStoreZoneWithoutCloseButtonEmptiesTheQueueFirst) {
    // Something has to be in the queue first, or its removal could not be seen.
    Open<PopupView>("MessagePopup");
    ASSERT_NE(Queued("MessagePopup"), nullptr);
    PutPeerPicture("popups/store.png");
    IMSInteractionZone::Fields fields;
    fields.id = "store";
    fields.source = "popups/store.png";
    fields.templateId = "P1";
    // ShowAndWait uses the mode that keeps other popups, so the message popup can only go because
    // of what the zone itself says: its close button type "N" together with its action.
    fields.closeBtnType = "N";
    fields.actions = std::vector<std::shared_ptr<IMSAction>>{TestZones::Action(42, {})};
    ASSERT_TRUE(ShowAndWait(std::make_shared<IMSInteractionZone>(std::move(fields))));
    EXPECT_EQ(Queued("MessagePopup"), nullptr);
    EXPECT_NE(Queued("IMSTemplatePopup"), nullptr);
}

// Looks for the exact call recorded by the device. A zone with a location reports that location,
// and one without reports a fixed text in its place.
TEST_F(PopupsByTemplateTest, ARewardedVideoZoneTellsThePublisherOfItsButton) {
    PutPeerPicture("popups/rv.png");
    struct Case {
        std::optional<std::string> location;
        std::string heard;
    };
    for (const Case& c :
         {Case{"L7", "PublisherSdk.RewardedButtonShown(L7)"},
          Case{std::nullopt, "PublisherSdk.RewardedButtonShown(Undetermined RV location)"}}) {
        IMSInteractionZone::Fields fields;
        fields.id = "rv";
        fields.source = "popups/rv.png";
        fields.templateId = "P1";
        fields.location = c.location;
        // The action that matters is second in the list, so looking at the first one alone would
        // not find it.
        fields.actions = std::vector<std::shared_ptr<IMSAction>>{TestZones::Action(4, {}),
                                                                 TestZones::Action(48, {})};
        // Nothing is waited for: the publisher has to be told before ShowPopup returns.
        ims->ShowPopup(std::make_shared<IMSInteractionZone>(std::move(fields)),
                       QuarloPopupAddMode::AddToQueueEnd, nullptr);
        const auto& calls = device.Calls();
        // Calls pile up over both cases, but each case expects a text of its own, so the first
        // can't satisfy the second.
        EXPECT_NE(std::find(calls.begin(), calls.end(), c.heard), calls.end()) << c.heard;
    }
    // A zone without such an action says nothing.
    const size_t before = device.Calls().size();
    ims->ShowPopup(TestZones::Zone("plain", "P1", TestZones::Action(4, {})),
                   QuarloPopupAddMode::AddToQueueEnd, nullptr);
    // Starts behind the calls of the cases above, which do contain the text being ruled out.
    for (size_t i = before; i < device.Calls().size(); ++i)
        EXPECT_EQ(device.Calls()[i].find("RewardedButtonShown"), std::string::npos);
}

// Opens the popup directly, without the controller, and compares the names of the active children
// of "Panels" with the one panel expected for the goods.
TEST_F(PopupsByTemplateTest, TheBonusPanelFollowsTheGoodsAndTheGridSize) {
    struct Case {
        std::string marker;
        bool withGoodsSmall;
        std::string version;
        int64_t coins;
        std::vector<std::string> goods;
        std::string panel;  // "" for none shown
    };
    const std::vector<std::string> four{"G", "CK", "EG", "D"};
    // The first two cases differ only in the marker: coins plus four goods give the large panel
    // with a 2X2 grid and the small one with 3X2. Without coins the "Goods_" panels are used, and
    // the large one steps in when there is no small one. Content of version "2" is not arranged at
    // all.
    const std::vector<Case> cases{
        {"GV2X2_Dummy", true, "3", 2500, four, "Coins_Goods_Large"},
        {"GV3X2_Dummy", true, "3", 2500, four, "Coins_Goods_Small"},
        {"GV2X2_Dummy", true, "3", 0, {"G"}, "Goods_Small"},
        {"GV2X2_Dummy", false, "3", 0, {"G"}, "Goods_Large"},
        {"GV2X2_Dummy", true, "2", 2500, four, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel + " " + c.marker + " v" + c.version);
        // Each case loads from a path of its own, "bundles/bo0" to "bundles/bo4", so no case can
        // be served the content of another.
        const std::string path = "bundles/bo" + std::to_string(n++);
        PutContent(path, BonusContent(c.marker, c.withGoodsSmall, c.version));
        auto zone = BonusZone(path, BonusAction(c.coins, c.goods));
        IMSBonusPopup* popup = Open<IMSBonusPopup>("IMSBonusPopup");
        ASSERT_NE(popup, nullptr);
        popup->InitPopup(zone, &User());
        // The bundle arrives some frames after InitPopup, and until then there are no panels to
        // look at.
        ASSERT_TRUE(Wait([&] { return popup->ContentInstance() != nullptr; }));
        std::vector<std::string> shown;
        engine::Transform* panels = Child(popup, "Panels");
        // Only direct children are listed, so the plain "Coins" panel has to be hidden as well for
        // the list to hold a single name.
        for (int i = 0; i < panels->ChildCount(); ++i)
            if (panels->GetChild(i)->GameObject().ActiveSelf())
                shown.push_back(panels->GetChild(i)->GameObject().Name());
        if (c.version != "3") {
            // Shown as it comes: every panel stays as authored.
            EXPECT_EQ(shown.size(), static_cast<size_t>(panels->ChildCount()));
            // The checks below need an arranged panel, so this case ends here and has to close its
            // own popup.
            popups->ClosePopup(popup);
            continue;
        }
        EXPECT_EQ(shown, std::vector<std::string>{c.panel});
        engine::Transform* panel = Child(popup, c.panel.c_str());
        // The amount is written with a thousands separator behind a sprite tag: 2500 becomes
        // "<sprite=0>2,500".
        if (c.coins > 0)
            EXPECT_EQ(TextOf(IMSUtilities::FindDeepChild(panel, "CoinsAmount")), "<sprite=0>2,500");
        // The marker is kept hidden and the rest of the grid cleared.
        engine::Transform* grid = IMSUtilities::FindDeepChild(panel, "GV_Placeholder");
        // "Stale" must be gone and not merely hidden: the search finds inactive nodes too, as the
        // next check relies on to reach the marker.
        EXPECT_EQ(IMSUtilities::FindDeepChild(grid, "Stale"), nullptr);
        EXPECT_FALSE(
            IMSUtilities::FindDeepChild(grid, c.marker.c_str())->GameObject().ActiveSelf());
        popups->ClosePopup(popup);
    }
}

// The highest percentage of all packages is shown. A highest value of 0 and a cashier without
// packages both leave the container hidden.
TEST_F(PopupsByTemplateTest, TheOpenCashierShowsTheBestBonusOrHidesIt) {
    struct Case {
        std::vector<int32_t> percentages;
        bool shown;
        std::string text;
    };
    int n = 0;
    // The best value stands in the middle, so taking the first or the last package would fail: of
    // 200, 1500 and 40 the text becomes "1,500% MORE".
    for (const Case& c :
         {Case{{200, 1500, 40}, true, "1,500% MORE"}, Case{{0}, false, ""}, Case{{}, false, ""}}) {
        const std::string path = "bundles/oc" + std::to_string(n++);
        PutContent(path, OpenCashierContent("{0}% MORE"));
        // The popup is handed a pointer to this local, so it is closed before the pass ends.
        Cashier cashier;
        for (int32_t percentage : c.percentages) {
            CashierItem item;
            item.PercentageMore = percentage;
            cashier.AddPackage(item);
        }
        auto* popup = Open<IMSOpenCashierPopup>("IMSOpenCashierPopup");
        ASSERT_NE(popup, nullptr);
        popup->InitPopup(Zone("oc", path, "OC", nullptr, nullptr, std::nullopt, true), &User());
        // The cashier is passed before the content is waited for, so the bonus has to be filled in
        // once the content exists.
        popup->InitPopup(&cashier);
        ASSERT_TRUE(Wait([&] { return popup->ContentInstance() != nullptr; }));
        EXPECT_EQ(Active(popup, "BonusContainer"), c.shown);
        if (c.shown)
            EXPECT_EQ(TextOf(Child(popup, "BonusText")), c.text);
        popups->ClosePopup(popup);
    }
}

// Goes through three zones: no address, an address of another scheme, and an https one. Only the
// last may reach the backend; it is then prepared by hand and sent to the background twice.
TEST_F(PopupsByTemplateTest, TheVideoWaitsForItsPlayerAndFollowsTheBackground) {
    auto video = std::make_shared<TestVideo::State>();
    // All players made in this test share one state, which each case resets before it shows its
    // zone.
    engine::VideoPlayer::SetBackendFactory([video] { return std::make_unique<TestVideo>(video); });
    QuarloBackgroundController::Create();
    QuarloBackgroundController* background = QuarloBackgroundController::Instance();
    ASSERT_NE(background, nullptr);

    struct Case {
        std::optional<std::string> param;
        bool accepted;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{"file:///etc/passwd", false},
                          Case{"https://cdn.example.com/v.mp4", true}}) {
        *video = {};
        IMSInteractionZone::Fields fields;
        fields.id = "mv";
        fields.templateId = "MV";
        // Without a param the map itself stays unset, which is a different case from a map with an
        // empty address.
        if (c.param)
            fields.optionalParams = IMSInteractionZone::OptionalParamMap{{"videoUrl", *c.param}};
        ASSERT_TRUE(ShowAndWait(std::make_shared<IMSInteractionZone>(std::move(fields))));
        auto* popup = QueuedView<IMSVideoPopup>("IMSBundlePopup");
        ASSERT_NE(popup, nullptr);
        Step(engine::Duration::zero());
        EXPECT_TRUE(popup->m_loader->ActiveSelf());
        // Accepted means that Prepare was called, as nothing else sets the player.
        EXPECT_EQ(video->player != nullptr, c.accepted) << c.param.value_or("none");
        if (!c.accepted) {
            popups->ClosePopup(popup);
            // The next case looks for a popup of the same name, so this one is closed and given a
            // step to go.
            Step(engine::Duration::zero());
            continue;
        }
        // Has to be set before the event is raised: the popup answers with Play, which does
        // nothing while prepared is false.
        video->prepared = true;
        video->player->RaisePrepared();
        EXPECT_FALSE(popup->m_loader->ActiveSelf());
        EXPECT_TRUE(video->playing);

        background->OnGoingToBackground.Invoke();
        EXPECT_FALSE(video->playing);
        // Coming back with false after 3 seconds resumes the video.
        background->OnBackFromBackground.Invoke(false, engine::Seconds(3));
        EXPECT_TRUE(video->playing);
        background->OnGoingToBackground.Invoke();
        // Coming back with true after 400 seconds must not resume it. The video was paused again
        // just before, so playing would have to be switched on by this call.
        background->OnBackFromBackground.Invoke(true, engine::Seconds(400));
        EXPECT_FALSE(video->playing);
    }
    // Only the address of the wrong scheme is logged; a zone without an address is turned down
    // without this line.
    EXPECT_EQ(LinesWith("is not an http or https URL").size(), 1u);
}

// Runs the timer routine on its own, with a start value chosen here, so that the test does not
// depend on an end time in a zone.
TEST_F(PopupsByTemplateTest, TheOpenTableTimerCountsDownInRealSeconds) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    PutContent("bundles/ot", BonusContent("GV2X2_Dummy"));
    auto* popup = Open<IMSOpenTablePopup>("IMSOpenTablePopup");
    ASSERT_NE(popup, nullptr);
    popup->InitPopup(Zone("ot", "bundles/ot", "OT", nullptr, nullptr, std::nullopt, true), &User());
    ASSERT_TRUE(Wait([&] { return popup->ContentInstance() != nullptr; }));
    // The picture is an extra: without a renderer it is skipped and the timer is still tested.
    if (renderer != nullptr) {
        StepFrames(30);
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "ims-open-table-popup.png"));
    }
    engine::Transform* loader = Child(popup, "Loader");
    // The loader's text only serves as a place to write to.
    engine::Ref<engine::Text> text(loader->GameObject().GetComponent<engine::Text>());
    popup->StartRoutine(popup->RunTimer(engine::Seconds(90), text));
    // A step of no length lets the routine write its start value: 90 seconds read "00:01:30", and
    // one second later 89 read "00:01:29".
    Step(engine::Duration::zero());
    EXPECT_EQ(text->GetText(), "00:01:30");
    OneSecond();
    EXPECT_EQ(text->GetText(), "00:01:29");
}

// No model was loaded, so the plan can't be found. The opening still has to complete, or whoever
// waits for it would hang.
TEST_F(PopupsByTemplateTest, EndlessOffersOfAnUnknownPlanOpenNothing) {
    ExpectErrors({"Endless Offers matching plan ID 404", "matching the PlanID: 404"});
    auto opening = ims->ShowPopup_EndlessOffers(404, std::nullopt);
    ASSERT_TRUE(Wait([&] { return opening.Completed(); }));
    // Counted and not just looked for, so that a lookup repeated for the same plan would show up.
    EXPECT_EQ(
        LinesWith("IMS Controller could not find IMS feature model for Endless Offers matching "
                  "plan ID 404")
            .size(),
        1u);
    EXPECT_TRUE(popups->Queue().empty());
}

// Asking whether a zone has a feature model is a plain question: both a known zone without one and
// a missing id answer false, and neither may log the line of a failed lookup.
TEST_F(PopupsByTemplateTest, AnOfferZoneWithoutPlanIsAskedAboutSilently) {
    ims->UpdateModel(ImsFixture("popups_by_template.json"), true);
    EXPECT_FALSE(ims->Model().HasFeatureModelForIzone(std::string("bo")));
    EXPECT_FALSE(ims->Model().HasFeatureModelForIzone(std::nullopt));
    EXPECT_TRUE(LinesWith("Failed to find IMSMainFeatureModel").empty());
}

}  // namespace
