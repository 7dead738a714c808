// The shipped purchase-pass button, activate button and popup skin over the
// pass the fake server fills (skins from gondel-peer's content folder), the
// tap punch, and the lookup tables the pass templates carry.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "BattlePassViewsFixture.h"
#include "battlepass/content/KeyValuePairsSerializedDictionary.h"
#include "battlepass/views/BattlePassPopupPurchasePassButtonView.h"
#include "battlepass/views/BattlePassPopupSkinView.h"
#include "battlepass/views/GenericPunchAnimation.h"
#include "engine/core/Component.h"
#include "engine/data/DataTemplate.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "support/PointerInjector.h"

namespace {

using Pass = FakeBattlePassServer;

// Tests drive shipped templates through the fixture's fake server, controller and model.
// PremiumHeld only changes what the server will answer next; the model learns of it through a
// fetch, so it has to come before StartPass or be followed by Refresh. Refresh fetches the
// progress and then raises the event the views listen to. Views are started with Init, whose task
// is left to run, and then checked by which child objects are shown.
class BattlePassButtonsAndSkinsTest : public BattlePassViewsFixture {
protected:
    // Asks the server for the progress, as the events connector does, and
    // raises the model's refresh.
    void Refresh() {
        auto refresh = Controller().SendBattlePassGetUserPlanProgressCommand();
        // A fatal assertion in a helper leaves only the helper. After a time-out the failure is
        // recorded and the event is not raised, but the calling test runs on.
        ASSERT_TRUE(PumpUntil([&] { return refresh.Completed(); }, std::chrono::seconds(10)));
        Model().OnRefreshModel.Invoke();
    }
    // Starts from the default progress on each call, so nothing from an earlier answer carries
    // over; only the second entry of the tier list differs.
    void PremiumHeld(bool held) {
        engine::Json progress = Pass::DefaultProgress();
        progress["bTs"][1]["iEe"] = held;
        pass.SetAnswer(Pass::GET_PROGRESS, progress);
    }
};

TEST_F(BattlePassButtonsAndSkinsTest, ThePurchaseButtonFollowsThePremiumTier) {
    PremiumHeld(true);
    StartPass();
    engine::GameObject* root = Place("BattlePass/PurchasePassButton");
    auto* view = root->GetComponent<BattlePassPopupPurchasePassButtonView>();
    ASSERT_NE(view, nullptr);
    engine::Button* button = Find<engine::Button>(root, "Button");
    ASSERT_NE(button, nullptr);
    // No frame is stepped between Init and the checks, so the view has to set its look before its
    // task first waits.
    engine::Forget(view->Init(), "test.Init");
    EXPECT_FALSE(ShownAt(root, "Button"));
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(ShownAt(root, "NotAvailable"));

    // The refresh after a reset: the premium tier is for sale again.
    PremiumHeld(false);
    // The event is raised as the last act of Refresh and the checks follow at once, so the view
    // has to update inside the callback, not on a later frame.
    Refresh();
    EXPECT_TRUE(ShownAt(root, "Button"));
    EXPECT_TRUE(button->Interactable());
    EXPECT_FALSE(ShownAt(root, "NotAvailable"));

    PremiumHeld(true);
    Refresh();
    EXPECT_FALSE(ShownAt(root, "Button"));
    EXPECT_TRUE(ShownAt(root, "NotAvailable"));

    // Gone, it follows nothing; the model's later refreshes reach nobody.
    engine::Destroy(root);
    // Lets the destruction take effect before the event is raised. No expectation follows: the
    // check is that raising it with the view gone runs through.
    Step();
    Model().OnRefreshModel.Invoke();

    // Without a premium tier in the model there is nothing to sell.
    Model().Tiers.resize(1);
    // The tier was cut from the model directly, with no fetch, and the first view is destroyed, so
    // a new view has to read the shortened list in its own Init.
    root = Place("BattlePass/PurchasePassButton");
    engine::Forget(root->GetComponent<BattlePassPopupPurchasePassButtonView>()->Init(), "test");
    EXPECT_FALSE(ShownAt(root, "Button"));
    EXPECT_TRUE(ShownAt(root, "NotAvailable"));
}

TEST_F(BattlePassButtonsAndSkinsTest, TheActivateButtonPunchesLockedAndOffersThePremiumPass) {
    StartPass();
    engine::GameObject* root = Place("BattlePass/ActivateButton");
    engine::Button* button = root->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // The injector advances frames through this callback, so a click's effects can be checked as
    // soon as Click returns.
    PointerInjector finger{[this] { Step(); }};
    finger.Click(*root);
    ASSERT_EQ(haptics.presets.size(), 1u);
    EXPECT_FLOAT_EQ(haptics.presets[0].amplitude, 0.156f);
    EXPECT_FALSE(button->Interactable()) << "locked while it punches";
    // Lands inside the 0.3 s punch, where the scale has left one and the lock still holds.
    StepFor(engine::Seconds(0.05));
    EXPECT_NE(root->Transform().LocalScale(), engine::Vector3::One());
    EXPECT_EQ(ims.asked, std::vector<std::string>{BattlePassModel::PURCHASE_POPUP_LOCATION});
    // The result is not checked here; if the wait runs out, the size assertion below reports it.
    PumpUntil([&] { return !popups.overlays.empty(); }, std::chrono::seconds(5));
    ASSERT_EQ(popups.overlays.size(), 1u) << "the activate popup, no offer zone being set";
    EXPECT_EQ(popups.overlays[0].addMode, QuarloPopupAddMode::ShowImmediatelyOverCurrent);
    EXPECT_TRUE(Model().StartedAttemptingPurchase);

    // A second tap while locked does nothing.
    finger.Click(*root);
    // Still one preset from the first tap. This holds only while the punch is running, so time
    // stepped before the second tap must stay below 0.3 s.
    EXPECT_EQ(haptics.presets.size(), 1u);
    // With the 0.05 s above this passes the punch's end, which has to both unlock the button and
    // restore the scale.
    StepFor(engine::Seconds(0.3));
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(root->Transform().LocalScale(), engine::Vector3::One());
}

TEST_F(BattlePassButtonsAndSkinsTest, PunchesOverlappingWithoutTheLockEndAtTheOwnScale) {
    engine::GameObject* root = Place("BattlePass/ActivateButton");
    auto* punch = root->GetComponent<GenericPunchAnimation>();
    ASSERT_NE(punch, nullptr);
    // These values come from the template, and the waits in this test and the one above are sized
    // to the 0.3 s duration.
    EXPECT_FLOAT_EQ(punch->punchDuration, 0.3f);
    EXPECT_FLOAT_EQ(punch->punchPower, 0.1f);
    EXPECT_EQ(punch->punchEase, engine::Ease::OutCubic);
    punch->PunchAnimation(false);
    StepFor(engine::Seconds(0.08));
    // Starts while the first punch has the scale displaced. If it took that scale as its resting
    // one, the object would end at the wrong size.
    punch->PunchAnimation(false);
    StepFor(engine::Seconds(0.1));
    // At 0.18 s the second punch, begun at 0.08 s, has until 0.38 s to run.
    EXPECT_TRUE(punch->IsPunching());
    EXPECT_TRUE(root->GetComponent<engine::Button>()->Interactable()) << "not locked";
    // Reaches 0.48 s, beyond the end of both punches.
    StepFor(engine::Seconds(0.3));
    EXPECT_FALSE(punch->IsPunching());
    EXPECT_EQ(root->Transform().LocalScale(), engine::Vector3::One());
}

TEST_F(BattlePassButtonsAndSkinsTest, ThePopupSkinAppliesOnceBothBundlesAreLoaded) {
    StartPass();
    ASSERT_NE(Controller().PopupAssetBundle, nullptr);
    ASSERT_NE(Controller().LobbyPanelAssetBundle, nullptr);
    engine::GameObject* root = Place("BattlePass/PopupSkin");
    auto* skin = root->GetComponent<BattlePassPopupSkinView>();
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(ShownAt(root, "Default"));

    engine::Forget(skin->Init(), "test.Init");
    // Both bundles are already loaded, so one frame is enough for Init to finish.
    Step();
    EXPECT_FALSE(ShownAt(root, "Default"));
    engine::Transform* holder = root->Transform().FindByPath("Holder");
    ASSERT_EQ(holder->ChildCount(), 1);
    // Kept to compare by address later: a skin rebuilt from the same template would have the same
    // name but another address.
    engine::GameObject* applied = &holder->GetChild(0)->GameObject();
    EXPECT_EQ(applied->Name(), "BattlePassPopupSkin") << "the bundle's first template";
    EXPECT_EQ(skin->CurrentBundleSkin(), applied);
    EXPECT_EQ(skin->CurrentBundleDisplayedId(), Pass::POPUP_SKIN);

    // The same path again: nothing is destroyed or made.
    engine::Forget(skin->Init(), "test.Init");
    Step();
    ASSERT_EQ(holder->ChildCount(), 1);
    EXPECT_EQ(&holder->GetChild(0)->GameObject(), applied);

    // With only the popup's bundle loaded, a new skin view applies nothing.
    Controller().LobbyPanelAssetBundle.reset();
    // A new view is needed, since the first already displays this path and would keep its skin
    // either way.
    engine::GameObject* other = Place("BattlePass/PopupSkin");
    engine::Forget(other->GetComponent<BattlePassPopupSkinView>()->Init(), "test.Init");
    Step();
    EXPECT_TRUE(ShownAt(other, "Default"));
    EXPECT_EQ(other->Transform().FindByPath("Holder")->ChildCount(), 0);

    // An empty path: an Info line, the look stays.
    Model().PopupBundlePath = " ";
    // The path is a single space, so blank text has to count as empty too.
    engine::Forget(skin->Init(), "test.Init");
    Step();
    EXPECT_EQ(Logs().CountContaining("Cant Load bundle - LobbyPanelBundlePath is empty."), 1u);
    EXPECT_EQ(&holder->GetChild(0)->GameObject(), applied);
}

// A component carrying the pass's two kinds of lookup table, as the pass
// templates author them.
class TablesProbe : public engine::Component {
public:
    KeyValuePairsSerializedDictionary<std::string, std::string> triggers;
    KeyValuePairsSerializedDictionary<int32_t, engine::Ref<engine::RectTransform>> holders;
};

TEST_F(BattlePassButtonsAndSkinsTest, LookupTablesKeepTheirStoredOrderAndTheFirstEntryOfAKeyWins) {
    // Registered before the parse, since the template names the type and its fields by these
    // strings.
    engine::Types::Global()
        .Component<TablesProbe>("TablesProbe")
        .Field("triggers", &TablesProbe::triggers)
        .Field("holders", &TablesProbe::holders);
    // The data is chosen to expose reordering: "C" occurs twice, key 4 precedes key 2, and the
    // references name children listed in the opposite order and after the component.
    const auto document = engine::DataTemplate::Parse(R"({
      "format": "gondel-template/1",
      "root": {"name": "Tile", "components": [{"type": "TablesProbe", "fields": {
        "triggers": {"KeyValuePairs": [{"Key": "C", "Value": "Collect"},
                                       {"Key": "L", "Value": "Locked"},
                                       {"Key": "C", "Value": "Again"}]},
        "holders": {"KeyValuePairs": [{"Key": 4, "Value": {"ref": "Four"}},
                                      {"Key": 2, "Value": {"ref": "Two"}}]}}}],
        "children": [{"name": "Two", "rect": {}}, {"name": "Four", "rect": {}}]}})",
                                                      "tables-test");
    ASSERT_NE(document, nullptr);
    engine::GameObject* tile = engine::Instantiate(*document, &ui.canvasObject->Transform());
    ASSERT_NE(tile, nullptr);
    const TablesProbe& probe = *tile->GetComponent<TablesProbe>();

    ASSERT_EQ(probe.triggers.KeyValuePairs.size(), 3u);
    EXPECT_EQ(probe.triggers.KeyValuePairs[2].Value, "Again") << "stored order";
    ASSERT_NE(probe.triggers.First("C"), nullptr);
    // "C" is stored at positions 0 and 2; the lookup gives position 0, while the later entry stays
    // in the list.
    EXPECT_EQ(*probe.triggers.First("C"), "Collect");
    EXPECT_EQ(*probe.triggers.First("L"), "Locked");
    // An absent key gives a null pointer, not an empty value, so callers have to check before
    // dereferencing.
    EXPECT_EQ(probe.triggers.First("A"), nullptr);

    ASSERT_EQ(probe.holders.KeyValuePairs.size(), 2u);
    // Sorting by key would have put 2 first.
    EXPECT_EQ(probe.holders.KeyValuePairs[0].Key, 4);
    ASSERT_NE(probe.holders.First(2), nullptr);
    // Two separate checks: First returns a pointer to the stored value, and that value is itself a
    // reference that may be unset.
    ASSERT_TRUE(*probe.holders.First(2));
    EXPECT_EQ((*probe.holders.First(2))->GameObject().Name(), "Two");
    // The repeated key counts as valid data, so it must not log a warning either.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u) << "read without a complaint";
}

}  // namespace
