// The authored activate, purchase-successful and thank-you popups: what
// each holds, and snapshots of the first two.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "BattlePassViewsFixture.h"
#include "battlepass/views/BattlePassTimerPanelView.h"
#include "engine/core/Destroy.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"

namespace {

// Both tests run against a clock pinned to kNow and write the plan's end date as kNow plus a fixed
// span, so the time left in the texts and pictures is the same on every run.
class BattlePassPopupTemplatesTest : public BattlePassViewsFixture {
protected:
    void SetUp() override {
        BattlePassViewsFixture::SetUp();
        // No plan is loaded here: the activate popup has no tier to show.
        ExpectErrors({"Cant Show goods in Battle Pass Purchase Popup"});
        Clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(kNow)));
    }
    // 2030-06-01 00:00:00 UTC.
    static constexpr int64_t kNow = 1906502400;
};

TEST_F(BattlePassPopupTemplatesTest, ThePopupsHoldTheirButtonsAndTheActivatePopupItsTimer) {
    struct Case {
        const char* key;
        const char* root;
        const char* buttonText;
    };
    // All three popups keep their button at the same path, Panel/Button, so one loop covers them
    // with only the key, root name and button text varying.
    for (const Case& c :
         {Case{"BattlePass/ActivatePopup", "BattlePassActivatePopup", "Buy"},
          Case{"BattlePass/PurchaseSuccessfulPopup", "BattlePassPurchaseSuccessfulPopup",
               "Continue"},
          Case{"BattlePass/ThankYouPopup", "BattlePassThankYouPopup", "Continue"}}) {
        SCOPED_TRACE(c.key);
        engine::GameObject* popup = Place(c.key);
        // Name() below needs a popup, so a failed placement ends the test here.
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Name(), c.root);
        EXPECT_NE(Find<engine::Button>(popup, "Panel/Button"), nullptr);
        EXPECT_EQ(TextOf(popup, "Panel/Button/Text"), c.buttonText);
    }
    engine::GameObject* activate = Place("BattlePass/ActivatePopup");
    auto* timer = Find<BattlePassTimerPanelView>(activate, "Panel/Timer");
    ASSERT_NE(timer, nullptr);
    // 3 * 86400 + 4 * 3600 = 273600 seconds past the pinned clock, which the panel writes as 3d
    // 4h.
    Model().EndDate = kNow + 3 * 24 * 3600 + 4 * 3600;
    engine::Forget(timer->Init(), "test.Init");
    // A step of zero length lets the started task work without taking any time off the 3 days 4
    // hours.
    Step(engine::Duration::zero());
    EXPECT_EQ(TextOf(activate, "Panel/Timer/Active/Time"), "3d 4h");
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u) << "the templates read cleanly";
}

// For a look: build/bp-activate-popup.png (the activate popup with its buy
// button and the plan's time left) and build/bp-purchase-success.png.
TEST_F(BattlePassPopupTemplatesTest, Snapshots) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    engine::GameObject* activate = Place("BattlePass/ActivatePopup");
    // The end date is in the model before Init starts the timer panel.
    Model().EndDate = kNow + 5 * 24 * 3600 + 7 * 3600;
    engine::Forget(Find<BattlePassTimerPanelView>(activate, "Panel/Timer")->Init(), "test.Init");
    Step(engine::Duration::zero());
    Step();
    EXPECT_TRUE(renderer->Snapshot(SnapshotPath("bp-activate-popup.png")));
    // The first popup goes before the second is placed, so that the second picture shows the
    // purchase popup alone.
    engine::Destroy(activate);
    Place("BattlePass/PurchaseSuccessfulPopup");
    Step();
    EXPECT_TRUE(renderer->Snapshot(SnapshotPath("bp-purchase-success.png")));
}

}  // namespace
