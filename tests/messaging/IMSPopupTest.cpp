// The asset-bundle message popup made by the real popups manager, with its
// bundles downloaded from the content host on loopback.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ImsPopupFixture.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "messaging/IMSUtilities.h"
#include "messaging/popups/IMSBonusPopup.h"
#include "messaging/popups/IMSPopup.h"
#include "support/TestZones.h"
#include "support/UiTestHelpers.h"

namespace {

using json = engine::Json;

// The content of a message bundle: a panel whose children the popup wires by
// name. nickname is the text of "Nickname"; scaleX the x scale of
// "ScaleFactor" (none at 0).
std::string ContentTemplate(const std::string& nickname = "Hi {0}!", float scaleX = 0.5f) {
    json children = json::array();
    // 0 leaves the node out altogether, which is how the test for content without a scale factor
    // gets its bundle.
    if (scaleX != 0)
        children.push_back({{"name", "ScaleFactor"}, {"rect", {{"scale", {scaleX, 1, 1}}}}});
    auto text = [](const std::string& value, int size) {
        return json{{"type", "engine.Text"},
                    {"fields",
                     {{"text", value},
                      {"fontSize", size},
                      {"alignment", "MiddleCenter"},
                      {"color", "#FFFFFFFF"}}}};
    };
    // The button's target graphic refers to a node by name, and that node is the button's own. The
    // same `name` must go into both places, or the reference finds no image.
    auto button = [](const std::string& name, const std::string& colour, json pos) {
        return json{
            {"name", name},
            {"rect",
             {{"anchorMin", {0.5, 0}},
              {"anchorMax", {0.5, 0}},
              {"pivot", {0.5, 0}},
              {"pos", pos},
              {"size", {180, 60}}}},
            {"components",
             {{{"type", "engine.Image"}, {"fields", {{"color", colour}}}},
              {{"type", "engine.Button"},
               {"fields", {{"targetGraphic", {{"ref", name}, {"component", "engine.Image"}}}}}}}}};
    };
    children.push_back({{"name", "Nickname"},
                        {"rect",
                         {{"anchorMin", {0, 1}},
                          {"anchorMax", {1, 1}},
                          {"pivot", {0.5, 1}},
                          {"pos", {0, -20, 0}},
                          {"size", {-40, 70}}}},
                        {"components", {text(nickname, 40)}}});
    // Both names contain "Sound" but just one contains "Click". The sound-routing test relies on
    // that to reach both sources or a single one.
    children.push_back(
        {{"name", "Sounds"},
         {"children",
          {{{"name", "BGSound"}, {"components", {{{"type", "engine.AudioSource"}}}}},
           {{"name", "ClickSound"}, {"components", {{{"type", "engine.AudioSource"}}}}}}}});
    // The container and its text start inactive, so a test that finds the container active knows
    // that the popup switched it on.
    children.push_back(
        {{"name", "TimerContainer"},
         {"active", false},
         {"rect", {{"pos", {0, 10, 0}}, {"size", {300, 60}}}},
         {"children",
          {{{"name", "TimerText"},
            {"active", false},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
            {"components", {text("", 36)}}}}}});
    children.push_back(button("closeBtn", "#E5E5E5FF", {-100, 20, 0}));
    children.push_back(button("actionBtn", "#FCA311FF", {100, 20, 0}));
    json root = {{"name", "Offer"},
                 {"rect", {{"size", {300, 200}}}},
                 {"components", {{{"type", "engine.Image"}, {"fields", {{"color", "#3A0CA3FF"}}}}}},
                 {"children", children}};
    return json{{"format", "gondel-template/1"}, {"root", root}}.dump();
}

class IMSPopupTest : public ImsPopupFixture {
protected:
    // A bundle popup opened as the controller opens it, given the zone.
    IMSPopup* Show(const std::shared_ptr<IMSInteractionZone>& zone,
                   QuarloPopupAddMode mode = QuarloPopupAddMode::ShowImmediatelyAndKeepOther) {
        // Opening and InitPopup are separate steps, and the download belongs to the second. If
        // nothing was opened, null is passed on and the calling test has to check for it.
        IMSPopup* popup = Open<IMSPopup>("IMSBundlePopup", mode);
        if (popup != nullptr)
            popup->InitPopup(zone, &User());
        return popup;
    }
    // The same bundle as PutOffer serves by default, but as raw bytes: HoldBack takes the response
    // body itself.
    static std::string OfferBytes() {
        const engine::Bytes bytes = BundleBuilder("offer")
                                        .Asset("Offer", "Template", "offer.json", ContentTemplate())
                                        .TarGz();
        return std::string(bytes.begin(), bytes.end());
    }
    // Tests that need different content use different paths, so that each popup loads the bundle
    // made for it.
    void PutOffer(const std::string& path, const std::string& nickname = "Hi {0}!",
                  float scaleX = 0.5f) {
        PutBundle(path, BundleBuilder("offer").Asset("Offer", "Template", "offer.json",
                                                     ContentTemplate(nickname, scaleX)));
    }
    // Searches below the popup's own transform, so it finds nodes of the placed content at any
    // depth, and null before the content has arrived.
    static engine::Transform* Child(IMSPopup* popup, const char* name) {
        return IMSUtilities::FindDeepChild(&popup->Transform(), name);
    }
    static std::string TextOf(IMSPopup* popup, const char* name) {
        // A missing child gives empty text, but a child that is found must have a Text component,
        // as the result of GetComponent is not checked.
        engine::Transform* node = Child(popup, name);
        return node != nullptr ? node->GameObject().GetComponent<engine::Text>()->GetText() : "";
    }
    // What a player reads: the text with its tags applied.
    static std::string Shown(IMSPopup* popup, const char* name) {
        return engine::RichTextParser::Parse(TextOf(popup, name), true, {}, nullptr).plainText;
    }
    static float Volume(IMSPopup* popup, const char* name) {
        // No null check here: the content must be loaded and the named child must have an audio
        // source before this is called.
        return Child(popup, name)->GameObject().GetComponent<engine::AudioSource>()->Volume();
    }
    // Gives the first event of that name, or null if there was none.
    const FakeDevice::AnalyticsEvent* Event(const std::string& name) const {
        for (const auto& event : device.AnalyticsEvents())
            if (event.name == name)
                return &event;
        return nullptr;
    }
};

}  // namespace

TEST_F(IMSPopupTest, TheBundleIsPlacedAndWiredByItsChildNames) {
    // May be null; the snapshot near the end is then skipped and the other checks still run.
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    // The launch itself is tracked as event 1, which is why the tracked list further down starts
    // with 1.
    TrackAppLaunch();
    SetVolumes(30, 80);
    User().SetNickname("Ana");
    // Held back, so that the overlay is seen.
    auto gate = HoldBack("/cdn/popups/offer.tar.gz", OfferBytes());
    // One second over 48 hours, so that the countdown crosses from words to a clock within two
    // seconds: "2d", then "48:00:00", then "47:59:59".
    auto zone = Zone("41", "popups/offer.tar.gz", "BN", EndsIn(48 * 3600 + 1));
    IMSPopup* popup = Show(zone);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GameObject().Name(), "IMSBundlePopup - 41");
    // A step of zero length runs a frame without moving the countdown, which would otherwise
    // change the texts checked below.
    Step(engine::Duration::zero());
    EXPECT_TRUE(OverlayShown()) << "while the bundle downloads";
    *gate = true;
    // Opening the gate lets the held response go out; the download and the placing then finish
    // over the following steps.
    ASSERT_TRUE(Wait([&] { return popup->WasContentLoaded(); }));
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(ContentGets(), 1u);

    engine::GameObject* content = popup->ContentInstance();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Transform().Parent(), &popup->Content()->Transform());
    // The content is scaled by the inverse of the node's x scale, 1 / 0.5 = 2. The y scale also
    // becomes 2 although the node's own y is 1, and z is left at 1.
    EXPECT_EQ(content->Transform().LocalScale(), engine::Vector3(2, 2, 1)) << "ScaleFactor 0.5";
    // The name is wrapped in noparse tags, so markup typed by a player is shown as text and not
    // applied. The raw text and the shown text therefore differ.
    EXPECT_EQ(TextOf(popup, "Nickname"), "Hi <noparse>Ana</noparse>!");
    EXPECT_EQ(Shown(popup, "Nickname"), "Hi Ana!");
    // Volumes are set in percent: 30 reaches the background sound as 0.3 and 80 the click sound as
    // 0.8.
    EXPECT_FLOAT_EQ(Volume(popup, "BGSound"), 0.3f);
    EXPECT_FLOAT_EQ(Volume(popup, "ClickSound"), 0.8f);
    EXPECT_TRUE(Impressed(*zone));
    // The popup adds its own entries to the zone's tracking data, so that object is changed by
    // showing the popup.
    EXPECT_EQ(zone->TrackingData()->value("mDa", ""), "meta-41");
    EXPECT_TRUE(zone->TrackingData()->contains("lt")) << "the load time from InitPopup";

    // The countdown: in words above 48 hours, as a clock from 48 hours down.
    EXPECT_TRUE(Child(popup, "TimerContainer")->GameObject().ActiveSelf());
    EXPECT_EQ(TextOf(popup, "TimerText"), "2d");
    OneSecond();
    EXPECT_EQ(TextOf(popup, "TimerText"), "48:00:00");
    OneSecond();
    EXPECT_EQ(TextOf(popup, "TimerText"), "47:59:59");

    // On top when placed: event 3 once, with the transaction id.
    ASSERT_TRUE(Wait([&] { return TrackedEvents().size() == 2; }));
    EXPECT_EQ(TrackedEvents(), (std::vector<int64_t>{1, 3}));
    // Index 1 is the second request received, the one for event 3. The default -1 makes a missing
    // id fail the comparison.
    EXPECT_EQ(server.Received("trackEvent")[1].value("pTId", -1),
              QO::C().RestTracking().ParentTransactionId());
    if (renderer != nullptr) {
        // Some frames are run before the snapshot is written, so the image shows the popup after
        // its opening frames.
        StepFrames(30);
        const auto path =
            std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "ims-bundle-popup.png";
        EXPECT_TRUE(renderer->Snapshot(path));
    }

    // The close button closes it; the action button runs the kind's action.
    finger.Click(Child(popup, "closeBtn")->GameObject());
    // The queue is read after one more frame, which gives the close a chance to take effect.
    Step(engine::Duration::zero());
    EXPECT_EQ(popups->ShownPopups(), 0);
}

TEST_F(IMSPopupTest, TheNicknameIsFilledInOrReplacesTheTextAndShowsAsTyped) {
    struct Case {
        std::optional<std::string> nickname;
        std::string format;
        std::string shown;
    };
    // "Guest", an empty name and no name at all are shown as "player". A format without {0} is
    // replaced as a whole, so "Welcome back" becomes "Ana". The name with its own closing noparse
    // tag must not end the wrapping early: both copies appear exactly as typed.
    const Case cases[] = {
        {"Guest", "Hi {0}!", "Hi player!"},
        {"", "{0}", "player"},
        {std::nullopt, "<b>{0}</b> wins", "player wins"},
        {"Ana", "Welcome back", "Ana"},
        {"<size=200>Bo", "Hi {0}", "Hi <size=200>Bo"},
        {"Eve</noparse><b>", "{0}{0}", "Eve</noparse><b>Eve</noparse><b>"},
        {"Kim", "{0} {1}", "Kim {1}"},  // an index the text cannot fill
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        User().SetNickname(c.nickname);
        // A path of its own for each case, as the bundles differ just in the text of "Nickname".
        const std::string path = "popups/nick" + std::to_string(++n) + ".tar.gz";
        PutOffer(path, c.format);
        IMSPopup* popup = Show(Zone("n" + std::to_string(n), path));
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Wait([&] { return popup->WasContentLoaded(); }));
        EXPECT_EQ(Shown(popup, "Nickname"), c.shown);
        // Closed before the next case, so that each popup is loaded and shown with no other one
        // above it.
        popup->CloseButtonClicked();
        Step(engine::Duration::zero());
    }
}

TEST_F(IMSPopupTest, APassedViewLimitClosesAtTheFirstStepAndNoneShowsNoCountdown) {
    // A scale of 0 leaves out "ScaleFactor"; the second half of the test needs that for its
    // unscaled content.
    PutOffer("popups/offer.tar.gz", "x", 0);
    IMSPopup* late = Show(Zone("late", "popups/offer.tar.gz", std::nullopt, EndsIn(-5)));
    ASSERT_NE(late, nullptr);
    // The reference turns false once the popup is destroyed. `late` is a plain pointer and would
    // dangle, so it may be used just while `held` is true.
    engine::Ref<IMSPopup> held(late);
    // The popup may close before or after the content counts as loaded, so either ends the wait.
    // `!held` must come first: it keeps the second part from touching a destroyed popup.
    ASSERT_TRUE(Wait([&] { return !held || late->WasContentLoaded(); }));
    Step(engine::Duration::zero());
    EXPECT_FALSE(held);
    EXPECT_EQ(popups->ShownPopups(), 0);

    IMSPopup* open = Show(Zone("open", "popups/offer.tar.gz"));
    ASSERT_TRUE(Wait([&] { return open->WasContentLoaded(); }));
    EXPECT_EQ(open->ContentInstance()->Transform().LocalScale(), engine::Vector3(1, 1, 1))
        << "no ScaleFactor";
    EXPECT_FALSE(Child(open, "TimerContainer")->GameObject().ActiveSelf());
    // A whole hour passes and the popup stays: without a view limit there is nothing that could
    // expire.
    AdvanceWallClock(engine::Seconds(3600));
    Step(engine::Duration::zero());
    EXPECT_TRUE(Queued(open));
}

TEST_F(IMSPopupTest, ACoveredPopupCountsFromTheExpiryWhenShownAgainAndIsNotTracked) {
    TrackAppLaunch();
    auto gate = HoldBack("/cdn/popups/offer.tar.gz", OfferBytes());
    // 100 seconds are enough to outlast the 30 seconds under cover and leave a countdown to read.
    auto zone = Zone("below", "popups/offer.tar.gz", std::nullopt, EndsIn(100));
    IMSPopup* below = Show(zone);
    ASSERT_NE(below, nullptr);
    // Covered before its content arrives: placed, but not on top.
    PopupView* cover = Open<PopupView>("MessagePopup");
    ASSERT_NE(cover, nullptr);
    *gate = true;
    ASSERT_TRUE(Wait([&] { return below->WasContentLoaded(); }));
    EXPECT_FALSE(below->GameObject().ActiveInHierarchy());
    // Placing writes the raw expiry into the timer text. The first tick of the countdown replaces
    // it, and no tick happens while the popup is inactive.
    EXPECT_EQ(TextOf(below, "TimerText"), std::to_string(zone->ViewLimit()->Expires()))
        << "no countdown runs while hidden";
    EXPECT_FALSE(QO::C().RestTracking().IsEventAlreadyTriggered(3)) << "not on top";
    EXPECT_FALSE(OverlayShown()) << "taken down by the covered popup that put it up";

    // 100 - 30 leaves 70 seconds, shown as "01:10". A countdown that had merely paused would start
    // again from 100, so this proves that the rest is worked out from the expiry time.
    for (int i = 0; i < 30; ++i)
        OneSecond();
    popups->ClosePopup(cover);
    Step(engine::Duration::zero());
    EXPECT_TRUE(below->GameObject().ActiveInHierarchy());
    EXPECT_EQ(TextOf(below, "TimerText"), "01:10") << "from the absolute expiry at once";
    OneSecond();
    EXPECT_EQ(TextOf(below, "TimerText"), "01:09");
    // Being on top is judged when the content is placed. Coming to the front later does not make
    // up for the event, so the launch stays the only one tracked.
    EXPECT_FALSE(QO::C().RestTracking().IsEventAlreadyTriggered(3));
    EXPECT_EQ(TrackedEvents(), std::vector<int64_t>{1});
}

// The overlay needs both conditions at once. Covering the popup hides the overlay although the
// download goes on, and uncovering brings it back until the content is placed.
TEST_F(IMSPopupTest, TheOverlayShowsWhileTheDownloadRunsAndThePopupIsShown) {
    auto gate = HoldBack("/cdn/popups/slow.tar.gz", OfferBytes());
    IMSPopup* popup = Show(Zone("slow", "popups/slow.tar.gz"));
    Step(engine::Duration::zero());
    EXPECT_TRUE(OverlayShown());
    PopupView* cover = Open<PopupView>("MessagePopup");
    // The overlay is read after a frame each time, so that the change of the popup on top has been
    // taken into account.
    Step(engine::Duration::zero());
    EXPECT_FALSE(OverlayShown()) << "covered";
    popups->ClosePopup(cover);
    Step(engine::Duration::zero());
    EXPECT_TRUE(OverlayShown()) << "shown again, still downloading";
    *gate = true;
    ASSERT_TRUE(Wait([&] { return popup->WasContentLoaded(); }));
    EXPECT_FALSE(OverlayShown());
}

TEST_F(IMSPopupTest, AFailedBundleClosesThisPopupOnlyAndReportsIt) {
    ExpectErrors({"Cannot find asset bundle file", "IMSPopup_load - Cannot load popup"});
    PutOffer("popups/offer.tar.gz");
    PutOffer("popups/gone.tar.gz");
    // The file itself is on the host, so a further request after the three failures would succeed.
    // The popup has to have given up by then for the test to pass.
    peer.FailTimes(3, 404, "/cdn/popups/gone");
    IMSPopup* above = Show(Zone("78", "popups/offer.tar.gz"));
    // Queued behind the other, so the failure happens in a popup that was never visible. It must
    // remove itself without disturbing the one on show.
    IMSPopup* failing = Show(Zone("77", "popups/gone.tar.gz"), QuarloPopupAddMode::AddToQueueEnd);
    ASSERT_NE(failing, nullptr);
    EXPECT_FALSE(failing->GameObject().ActiveInHierarchy()) << "queued under the other";
    engine::Ref<IMSPopup> held(failing);
    // Waits for both outcomes, since the two downloads may end in either order.
    ASSERT_TRUE(Wait([&] { return !held && above->WasContentLoaded(); }));
    EXPECT_EQ(popups->Queue(), std::vector<engine::GameObject*>{&above->GameObject()});
    EXPECT_FALSE(OverlayShown());
    // The log line and the analytics event below carry the same error text and zone id, so one can
    // be matched with the other.
    EXPECT_EQ(
        LinesWith("IMSPopup_load - Cannot load popup for iZone 77, error: HTTP/1.1 404 Not Found")
            .size(),
        1u);
    const FakeDevice::AnalyticsEvent* event = Event(IMSPopup::LOAD_FAILED_EVENT);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->params.value("type", ""), "IMSBundlePopup");
    EXPECT_EQ(event->params.value("izone_id", ""), "77");
    EXPECT_EQ(event->params.value("error", ""), "HTTP/1.1 404 Not Found");
}

TEST_F(IMSPopupTest, ContentThatIsNoUserInterfaceObjectClosesThePopup) {
    ExpectErrors({"is not a user-interface object"});
    // The root has a plain "transform" where ContentTemplate has a "rect". The download and the
    // bundle are fine; it is the kind of object that makes the popup refuse it.
    PutBundle(
        "popups/plain.tar.gz",
        BundleBuilder("plain").Asset("Plain", "Template", "plain.json",
                                     R"({"format": "gondel-template/1", "root": {"name": "Plain",
                      "transform": {"pos": [0, 0, 0]}}})"));
    IMSPopup* popup = Show(Zone("80", "popups/plain.tar.gz"));
    engine::Ref<IMSPopup> held(popup);
    // The popup closes by itself here, so `popup` must not be used after this wait.
    ASSERT_TRUE(Wait([&] { return !held; }));
    const auto lines = LinesWith("is not a user-interface object");
    ASSERT_EQ(lines.size(), 1u);
    // The line names the zone, which is what leads from the log to the document entry with the
    // wrong bundle.
    EXPECT_NE(lines[0].find("iZone 80"), std::string::npos);
    EXPECT_EQ(popups->ShownPopups(), 0);
}

TEST_F(IMSPopupTest, AnUnsafeSourceMakesNoRequestAndTakesTheFailurePath) {
    ExpectErrors({"IMSPopup_load - Cannot load popup", "../"});
    // The two ".." steps lead from "popups" to above the content root. The popup rejects such a
    // path by itself, before the host is asked.
    IMSPopup* popup = Show(Zone("90", "popups/../../secret.tar.gz"));
    engine::Ref<IMSPopup> held(popup);
    ASSERT_TRUE(Wait([&] { return !held; }));
    // No request at all, yet the log line and the analytics event are those of a failed download,
    // so both cases are reported in one way.
    EXPECT_EQ(ContentGets(), 0u);
    EXPECT_EQ(LinesWith("IMSPopup_load - Cannot load popup for iZone 90").size(), 1u);
    ASSERT_NE(Event(IMSPopup::LOAD_FAILED_EVENT), nullptr);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(IMSPopupTest, TheBackKeyClosesOnlyThroughAVisibleOwnCloseButton) {
    PutOffer("popups/offer.tar.gz");
    IMSPopup* popup = Show(Zone("b", "popups/offer.tar.gz"));
    ASSERT_TRUE(Wait([&] { return popup->WasContentLoaded(); }));
    // The back key works through this member, so the test first makes sure that the popup found
    // its button in the content.
    ASSERT_TRUE(popup->m_close_button);
    // The button has to be both active and enabled for the back key to close the popup. Each
    // condition is broken alone first, and the popup must still be queued.
    popup->m_close_button->GameObject().SetActive(false);
    popup->OnBackButtonClicked();
    EXPECT_TRUE(Queued(popup));
    popup->m_close_button->GameObject().SetActive(true);
    popup->m_close_button->SetEnabled(false);
    popup->OnBackButtonClicked();
    EXPECT_TRUE(Queued(popup));
    popup->m_close_button->SetEnabled(true);
    popup->OnBackButtonClicked();
    EXPECT_FALSE(Queued(popup));
}

TEST_F(IMSPopupTest, SoundsAreRoutedByNamePartWithAWarningWhenNoneMatches) {
    // Two different volumes, so that the resulting number tells which output a source was routed
    // to: 0.25 for `false`, 0.75 for `true`.
    SetVolumes(25, 75);
    PutOffer("popups/offer.tar.gz");
    IMSPopup* popup = Show(Zone("s", "popups/offer.tar.gz"));
    ASSERT_TRUE(Wait([&] { return popup->WasContentLoaded(); }));
    // "Sound" is part of both names, so this call also moves the click sound to the first output.
    // The next one, with "Click", moves just that source back.
    popup->ChangeAudioOutputToCorrectMixer(&popup->Transform(), "Sound", false);
    EXPECT_FLOAT_EQ(Volume(popup, "BGSound"), 0.25f);
    EXPECT_FLOAT_EQ(Volume(popup, "ClickSound"), 0.25f);
    popup->ChangeAudioOutputToCorrectMixer(&popup->Transform(), "Click", true);
    EXPECT_FLOAT_EQ(Volume(popup, "ClickSound"), 0.75f);
    // A name part that matches nothing changes no source; it gives one warning that names the part
    // and the parent searched.
    popup->ChangeAudioOutputToCorrectMixer(&popup->Transform(), "Voice", true);
    EXPECT_EQ(LinesWith("no audio sources to route to mixer output containing the name Voice "
                        "found under parent IMSBundlePopup - s")
                  .size(),
              1u);
}

// GetPurchasedItemType is static and works on the goods list alone, so no popup, canvas or fixture
// is needed.
TEST(IMSPopupPanelTest, ThePurchasedItemTypeFollowsTheCoinsAndTheSize) {
    using TestZones::Good;
    const auto list = [](std::vector<json> goods) {
        return QuarloGoodsJsonParser::ParseGoodsList(json(std::move(goods)));
    };
    struct Case {
        std::vector<json> goods;
        bool small;
        PanelType type;
    };
    // The amount decides, not the mere presence of the entry: coins of 0 count as no coins. An
    // empty list still gets a type, the goods panel of the size asked for.
    const Case cases[] = {
        {{Good("C", 500)}, false, PanelType::Coins_Goods_Large},
        {{Good("C", 500), Good("G", 2)}, true, PanelType::Coins_Goods_Small},
        {{Good("C", 0), Good("G", 2)}, false, PanelType::Goods_Large},
        {{Good("G", 2)}, true, PanelType::Goods_Small},
        {{}, false, PanelType::Goods_Large},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IMSPopup::GetPurchasedItemType(list(c.goods), c.small), c.type)
            << json(c.goods).dump() << " small " << c.small;
    }
}

TEST_F(IMSPopupTest, SingleOfferContentShowsThePanelOfItsKindsOfGoodsWithItsCoins) {
    using TestZones::Good;
    // The component is added to a bare object, with no zone and no bundle, so HandlePanels sees
    // just the panels made here.
    auto* object = engine::GameObject::Create("Offer", &canvas->Transform(), true);
    auto& popup = object->AddComponent<IMSBonusPopup>();
    engine::Transform& panels =
        engine::GameObject::Create("Panels", &object->Transform(), true)->Transform();
    // "VoucherPanel" and "Item" are left out: the other name of each serves.
    for (const char* name : {"Coins_Voucher_Item", "Coins_Item", "Coins_Voucher", "Voucher_Item",
                             "CoinsPanel", "Coins", "Voucher", "ItemPanel"}) {
        // Each panel gets its own "CoinsAmount", even those without coins, so a search for that
        // name has to start from one panel and not from their parent.
        engine::GameObject* panel = engine::GameObject::Create(name, &panels, true);
        engine::GameObject::Create("CoinsAmount", &panel->Transform(), true)
            ->AddComponent<engine::Text>();
    }
    const json voucher = Good("V", 1, 5);
    const json item = Good("I", 1, 3);
    struct Case {
        std::vector<json> goods;
        const char* panel;  // null: none shown
    };
    // The panel follows the combination of kinds: coins, voucher and item together pick
    // "Coins_Voucher_Item", coins alone "CoinsPanel". Goods of none of the three kinds show no
    // panel.
    const Case cases[] = {
        {{Good("C", 1500), voucher, item}, "Coins_Voucher_Item"},
        {{Good("C", 1500), item}, "Coins_Item"},
        {{Good("C", 1500), voucher}, "Coins_Voucher"},
        {{voucher, item}, "Voucher_Item"},
        {{Good("C", 1500)}, "CoinsPanel"},
        {{voucher}, "Voucher"},
        {{item}, "ItemPanel"},
        {{Good("G", 5)}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(json(c.goods).dump());
        IMSPODynamicContent offer;
        offer.Goods = QuarloGoodsJsonParser::ParseGoodsList(json(c.goods));
        // HandlePanels reads the offer from this member, so it has to be set before the call.
        popup.m_dynamicContentPO = offer;
        popup.HandlePanels(&panels);
        // All panels are checked, not just the expected one. They are shared by the cases, so this
        // also proves that the panel shown by the case before was hidden again.
        for (int i = 0; i < panels.ChildCount(); ++i) {
            const engine::GameObject& panel = panels.GetChild(i)->GameObject();
            EXPECT_EQ(panel.ActiveSelf(), c.panel != nullptr && panel.Name() == c.panel)
                << panel.Name();
        }
    }
    // "CoinsPanel" was last shown by the case with 1500 coins alone, and the later cases, which
    // have none, left its text as it was. The amount gets a thousands separator and a sprite tag
    // in front.
    EXPECT_EQ(IMSUtilities::FindDeepChild(IMSUtilities::FindDeepChild(&panels, "CoinsPanel"),
                                          "CoinsAmount")
                  ->GameObject()
                  .GetComponent<engine::Text>()
                  ->GetText(),
              "<sprite=1> 1,500");
}

TEST_F(IMSPopupTest, TheMiniGameMarkerPlacesTheIndicatorOfEachActivePlaceholder) {
    auto* object = engine::GameObject::Create("Offer", &canvas->Transform(), true);
    auto& popup = object->AddComponent<IMSBonusPopup>();
    // Each template makes a detached object with its own name, so the child that turns up under a
    // placeholder tells which template was used. The inner lambda keeps just the pointer, which is
    // fine for string literals.
    const auto indicator = [](const char* name) {
        return std::make_shared<engine::Template>(
            name, [name] { return engine::GameObject::CreateDetached(name, true); });
    };
    popup.rouletteMGAPIndicator = indicator("Roulette");
    popup.lotteryMGAPIndicator = indicator("Lottery");
    engine::Transform& marker =
        engine::GameObject::Create("Marker", &object->Transform(), true)->Transform();
    // The placeholder's name picks the template: "MGWheelPlaceholder" takes the roulette
    // indicator, "MGLotteryPlaceholder" the lottery one.
    engine::GameObject* wheel = engine::GameObject::Create("MGWheelPlaceholder", &marker, true);
    // Created before the indicator is loaded, so it is the placeholder's first child, the one that
    // the call hides.
    engine::GameObject* standIn = engine::GameObject::Create("Default", &wheel->Transform(), true);
    engine::GameObject* lottery = engine::GameObject::Create("MGLotteryPlaceholder", &marker, true);
    lottery->SetActive(false);

    popup.LoadCorrectMgapIndicator(&marker);
    EXPECT_FALSE(standIn->ActiveSelf()) << "the placeholder's own first child is hidden";
    ASSERT_EQ(wheel->Transform().ChildCount(), 2);
    EXPECT_EQ(wheel->Transform().GetChild(1)->GameObject().Name(), "Roulette");
    // The lottery template was supplied too, so it is the inactive placeholder alone that keeps
    // its indicator away.
    EXPECT_EQ(lottery->Transform().ChildCount(), 0) << "an inactive placeholder gets none";
}
