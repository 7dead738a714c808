// What the base injector does to a bundle banner's content: the countdown,
// the scale correction, the click and the seen indicator; the factory.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BannerFixture.h"
#include "engine/core/Destroy.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "messaging/banners/IMSBannerInjector.h"
#include "messaging/banners/IMSBannerInjectorFactory.h"
#include "platform/widgets/PointerUpHandler.h"

namespace {

using json = engine::Json;

// Two empty subclasses that differ only in type, so a dynamic_cast can tell which registration the
// factory used.
class FirstInjector : public IMSBannerInjector {};
class SecondInjector : public IMSBannerInjector {};

// Builds bundle banners whose time limit a test sets, then watches them through the view's texts,
// its active children, the recorded actions and the expired indexes.
class IMSBannerInjectorTest : public BannerFixture {
protected:
    void SetUp() override {
        BannerFixture::SetUp();
        PutOffer("banners/offer.tar.gz");
    }
    // The bundle zone "301" at "L1", as document changes it, shown.
    QuarloIMSBannerView* ShowOffer(json document) {
        // The document is parsed before the view exists, so the view finds zone "301" at "L1" as
        // soon as it is activated.
        Parse(document);
        QuarloIMSBannerView* view = MakeView("L1", 0);
        // Added before activation, because a limit that already lies in the past is reported while
        // the banner is being shown, and a later listener would miss it.
        view->OnTimerExpired().AddListener([this](int32_t index) { expired.push_back(index); });
        view->GameObject().SetActive(true);
        // An EXPECT and not an ASSERT, since ASSERT macros cannot return from a function with a
        // result; a failed load is reported and the test goes on.
        EXPECT_TRUE(Loaded(view, "301"));
        return view;
    }
    // The seconds count from now, and a negative number gives an expiry in the past. The visible
    // flag is written after Expiring, so it holds whatever Expiring put there.
    QuarloIMSBannerView* ShowOfferExpiringIn(int64_t seconds, bool visible = true) {
        json document = Only(Banners(), {"301"});
        Expiring(document, "301", seconds);
        document["iZMp"]["301"]["vLt"]["iVe"] = visible ? 1 : 0;
        return ShowOffer(document);
    }
    void ClickOffer(QuarloIMSBannerView* view) {
        finger.Click(Child(view, "ActionButton")->GameObject());
    }

    // Collects the indexes from every view shown in one test, in order. Comparing the whole vector
    // therefore also catches a second report.
    std::vector<int32_t> expired;
};

}  // namespace

TEST_F(IMSBannerInjectorTest, TheCountdownReadsAsAClockUpTo48HoursAndInDaysAbove) {
    // One limit with the text it must give, and whether the background behind the text is then
    // active.
    struct Case {
        int64_t seconds;
        bool visible;
        std::string shown;
        bool background;
    };
    // 48 * 3600 = 172800 s is the last value read as a clock; one second more holds two whole days
    // of 86400 s and reads "2d". Below an hour the hours are left out: 3599 s = 59 * 60 + 59.
    const Case cases[] = {
        {48 * 3600, true, "48:00:00", true},
        {48 * 3600 + 1, true, "2d", true},
        {59, true, "00:59", true},
        {3599, false, "59:59", false},  // hidden limit: the background keeps the content's state
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        QuarloIMSBannerView* view = ShowOfferExpiringIn(c.seconds, c.visible);
        EXPECT_EQ(TextOf(view, "TimerText"), c.shown);
        // The text is active for the hidden limit too; only the background tells the two apart.
        EXPECT_TRUE(ActiveChild(view, "TimerText"));
        EXPECT_EQ(ActiveChild(view, "TimerBG"), c.background);
        // Each case removes its view before the next one is built. The step of zero length lets
        // the destruction take place without moving the clock.
        engine::Destroy(&view->GameObject());
        Step(engine::Duration::zero());
    }
}

TEST_F(IMSBannerInjectorTest, TheCountdownEndsOnceBelowOneSecondAndKeepsItsLastText) {
    QuarloIMSBannerView* view = ShowOfferExpiringIn(59);
    // 59 s less 58 steps leaves one second, the last value that is written. The next step reaches
    // zero, which raises the event and leaves "00:01" standing, so "00:00" is never expected.
    for (int i = 0; i < 58; ++i)
        OneSecond();
    EXPECT_EQ(TextOf(view, "TimerText"), "00:01");
    EXPECT_TRUE(expired.empty());
    OneSecond();
    EXPECT_EQ(expired, std::vector<int32_t>{0});
    EXPECT_EQ(TextOf(view, "TimerText"), "00:01");
    for (int i = 0; i < 3; ++i)
        OneSecond();
    EXPECT_EQ(expired, std::vector<int32_t>{0}) << "once";

    // Counted from the absolute expiry again after the view was hidden.
    QuarloIMSBannerView* other = ShowOfferExpiringIn(100);
    // 100 s less the 30 s spent hidden is 70 s, or "01:10". A countdown that paused with the view
    // would still read about "01:40". No step follows the activation, so the text must be right at
    // once.
    other->GameObject().SetActive(false);
    for (int i = 0; i < 30; ++i)
        OneSecond();
    other->GameObject().SetActive(true);
    EXPECT_EQ(TextOf(other, "TimerText"), "01:10");
}

TEST_F(IMSBannerInjectorTest, AnExpiryBeyond32BitSecondsStillCountsDown) {
    json document = Only(Banners(), {"301"});
    // 4102444800 is above 2147483647, the largest signed 32-bit value. Cut to 32 bits it would
    // turn negative, lie in the past and end the countdown at once.
    document["iZMp"]["301"]["vLt"] = json::parse(R"({"exs": 4102444800, "iVe": 1})");
    QuarloIMSBannerView* view = ShowOffer(document);
    OneSecond();
    EXPECT_TRUE(expired.empty());
    // Only the day letter is checked, not the number of days.
    EXPECT_NE(TextOf(view, "TimerText").find('d'), std::string::npos) << TextOf(view, "TimerText");
}

TEST_F(IMSBannerInjectorTest, APastExpiryEndsAtTheFirstStep) {
    // No step is taken here: the expiry is reported within ShowOffer, while it waits for the
    // content.
    ShowOfferExpiringIn(-30);
    EXPECT_EQ(expired, std::vector<int32_t>{0});
}

TEST_F(IMSBannerInjectorTest, TheGuardTakesOneClickAndADisabledViewForgetsIt) {
    QuarloIMSBannerView* view = ShowOffer(Only(Banners(), {"301"}));
    // Two clicks with no step between them must give a single action.
    ClickOffer(view);
    ClickOffer(view);
    EXPECT_EQ(ActionZones(), (std::vector<std::string>{"301"}));
    EXPECT_EQ(actions[0].index, 0);
    EXPECT_EQ(actions[0].mode, QuarloPopupAddMode::ShowImmediatelyAndRemoveOther);
    // 1.35 s is still inside the guard's 1.5 s, and 1.35 + 0.2 = 1.55 s is past it. The refused
    // click must not start the time anew, or the click at 1.55 s would be refused as well.
    StepFor(engine::Seconds(1.35));
    ClickOffer(view);
    EXPECT_EQ(actions.size(), 1u) << "within 1.5 s of game time";
    StepFor(engine::Seconds(0.2));
    ClickOffer(view);
    EXPECT_EQ(actions.size(), 2u);

    // The click just before this was accepted, so the guard is set when the view goes off.
    view->GameObject().SetActive(false);
    Step();
    view->GameObject().SetActive(true);
    ClickOffer(view);
    EXPECT_EQ(actions.size(), 3u) << "disabling cleared the guard";
}

TEST_F(IMSBannerInjectorTest, TheFirstClickMarksTheBannerSeenForGood) {
    QuarloIMSBannerView* view = ShowOffer(Only(Banners(), {"301"}));
    EXPECT_TRUE(ActiveChild(view, "NotificationContainer")) << "never opened";
    ClickOffer(view);
    EXPECT_FALSE(ActiveChild(view, "NotificationContainer"));
    EXPECT_TRUE(ims->IndicatorsManager().WasBannerViewed("301"));
    // Read straight after the click, with no step or saving call between. The bar belongs to the
    // searched text, so an id that only begins with 301, such as 3012, does not match.
    EXPECT_NE(engine::Prefs::Store().GetString("qoBannersSeen_4242", "").find("301|"),
              std::string::npos)
        << "stored at once";

    // A second view of the same zone starts without the indicator, so the seen state is not kept
    // in the view that was clicked.
    QuarloIMSBannerView* again = MakeView("L1", 0);
    again->GameObject().SetActive(true);
    ASSERT_TRUE(Loaded(again, "301"));
    EXPECT_FALSE(ActiveChild(again, "NotificationContainer"));
}

TEST_F(IMSBannerInjectorTest, ScaleFactorIsUndoneAndActionTwelveGetsNoClick) {
    // Puts the offer again with a scale factor of 0.5. The content must be scaled by 1 / 0.5 = 2
    // in x and y, while z stays 1.
    PutOffer("banners/offer.tar.gz", 0.5f);
    json document = Only(Banners(), {"301"});
    document["iZMp"]["301"]["acn"]["aId"] = 12;
    QuarloIMSBannerView* view = ShowOffer(document);
    EXPECT_EQ(view->Content()->Transform().LocalScale(), engine::Vector3(2, 2, 1));
    // With action 12 the button gets no click handler at all, so neither an action nor the seen
    // mark can follow from the click below.
    EXPECT_EQ(Child(view, "ActionButton")->GameObject().GetComponent<PointerUpHandler>(), nullptr);
    ClickOffer(view);
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(ActiveChild(view, "NotificationContainer")) << "not clicked, not seen";
}

TEST_F(IMSBannerInjectorTest, InAScrollGroupOnlyAPressThatDidNotScrollClicks) {
    // The clicking switch, how far the finger moves between press and release, and the number of
    // actions expected.
    struct Case {
        bool clicking;
        engine::Vector2 drag;
        size_t actions;
    };
    const Case cases[] = {
        {true, {0, 0}, 1},
        {true, {0, 40}, 0},  // the press became a scroll
        {false, {0, 0}, 0},  // clicking in scroll banners off
    };
    Parse(Only(Banners(), {"301"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicking);
        // The recorded actions belong to the fixture and would otherwise carry over from the case
        // before.
        actions.clear();
        QuarloIMSBannerView* view = MakeView("L1", 0);
        // Both switches are set before activation, so they are in place when the content is built.
        // A drag of (0, 0) is a press and release on one spot, that is a plain click.
        view->_enableScroll = true;
        view->_enableClickingInScrollBanner = c.clicking;
        view->GameObject().SetActive(true);
        ASSERT_TRUE(Loaded(view, "301"));
        finger.Drag(Child(view, "ActionButton")->GameObject(), c.drag);
        EXPECT_EQ(actions.size(), c.actions);
        engine::Destroy(&view->GameObject());
        Step();
    }
}

TEST_F(IMSBannerInjectorTest, TheFactoryKeepsTheFirstRegistration) {
    // Both calls use the key "PO"; the second must not replace the first.
    IMSBannerInjectorFactory::AddInjector("PO", [] { return std::make_unique<FirstInjector>(); });
    IMSBannerInjectorFactory::AddInjector("PO", [] { return std::make_unique<SecondInjector>(); });
    auto made = IMSBannerInjectorFactory::CreateByTemplate(std::string("PO"));
    EXPECT_NE(dynamic_cast<FirstInjector*>(made.get()), nullptr);
    // No template and an unregistered one both give a usable injector, never null and not the
    // registered type.
    for (const std::optional<std::string>& other :
         {std::optional<std::string>(), std::optional<std::string>("UNKNOWN")}) {
        auto base = IMSBannerInjectorFactory::CreateByTemplate(other);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(dynamic_cast<FirstInjector*>(base.get()), nullptr);
    }
}

TEST_F(IMSBannerInjectorTest, SnapshotOfABundleBannerWithItsCountdownAndSeenIndicator) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 600);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    GlobalUIView::Instance()->ToggleStartupScreen(false, false);
    // 5 * 3600 + 7 * 60 + 30 = 18450 s, which fills all three fields of the clock.
    QuarloIMSBannerView* view = ShowOfferExpiringIn(5 * 3600 + 7 * 60 + 30);
    EXPECT_EQ(TextOf(view, "TimerText"), "05:07:30");
    EXPECT_TRUE(ActiveChild(view, "NotificationContainer"));
    StepFor(engine::Seconds(0.5));
    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "ims-banner.png";
    // Only the writing of the picture is checked. Nothing compares its pixels; the file stays in
    // the build folder to be looked at.
    EXPECT_TRUE(renderer->Snapshot(path));
}
