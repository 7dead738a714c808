/*
 * Checks the crafting controller together with the platform adapter: loading the shipped content,
 * showing the tier-completed popup and retrying a failed jackpot claim. Each test makes its
 * controller with Make, choosing where the content container comes from, and installs it as the
 * shared instance. Work that takes several frames is driven by Finish for a task and by Settle for
 * popups and messages, so results are read only after one of these.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/content/CraftingKeyedAssetsContentContainer.h"
#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/views/RegisterCraftingViewTypes.h"
#include "crafting/wiring/CraftingWiring.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "platform/adapter/AdapterFixture.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/status/ResponseStatus.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingCommsAdapter.h"

#include "../TestCraftingController.h"

namespace {

// The crafting controller with the platform adapter as its popup and
// content-container adapters, over the shipped assets, the global canvas
// and its popups manager.
class CraftingAdapterTest : public AdapterFixture {
protected:
    void SetUp() override {
        AdapterFixture::SetUp();
        RegisterCraftingTypes(engine::Types::Global());
        // The shipped villages carry the village views.
        RegisterCraftingViewTypes(engine::Types::Global());
        // The adapter shows a copy of the content: its components must be
        // known types to be copied.
        engine::Types::Global().Component<TestTierPopupView>("TestTierPopupView");
        // The level is global to the process, so TearDown sets it back to Info for the tests that
        // follow.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        CraftingWiring::Install();
    }
    void TearDown() override {
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        AdapterFixture::TearDown();
    }

    // The adapter always serves the popups, while the caller picks the source of content: the
    // adapter itself for the shipped container, or a fixed one. The controller gets only the
    // address, so containers has to outlive its use.
    TestCraftingController& Make(IContentContainerGameAdapter& containers) {
        auto made = std::make_unique<TestCraftingController>(
            &general, &comms, nullptr, nullptr, &Adapter(), nullptr, &containers, nullptr, "");
        TestCraftingController& controller = *made;
        QuarloCraftingController::SetInstance(std::move(made));
        return controller;
    }

    NullGeneralAdapter general;
    RecordingCommsAdapter comms;
    engine::TemplateRegistrationScope templates;
};

TEST_F(CraftingAdapterTest, TheShippedContainerLoadsThroughThePlatformAdapter) {
    TestCraftingController& controller = Make(Adapter());
    auto loaded = controller.LoadContentContainers();
    ASSERT_TRUE(Finish(loaded));
    ASSERT_TRUE(loaded.Result());
    // Dereferenced without a check, which is why the load's result is asserted first.
    const auto& container = *controller.CraftingContentContainer();
    EXPECT_FLOAT_EQ(container.GetMinBuildAnimationTime(), 1.5f);
    EXPECT_TRUE(container.HasLocalFirstVillage());
    // The list is built before the loop starts, so all three villages are requested up front and
    // then finished one after another.
    for (auto village : {container.GetLocalFirstVillage(), container.GetNoPlanVillage(),
                         container.GetNoContentVillage()}) {
        ASSERT_TRUE(Finish(village));
        ASSERT_NE(village.Result(), nullptr);
        // Loading alone doesn't show that a template is usable, so each one is also instantiated.
        EXPECT_NE(village.Result()->Instantiate(nullptr), nullptr);
    }
}

TEST_F(CraftingAdapterTest, TheTierCompletedPopupGoesThroughThePopupsManager) {
    // Declared before the first attempt to show the popup, which is the one that logs this error.
    ExpectErrors({"Shared content container not yet fetched - cannot show popups."});
    engine::Templates::Register("Test/TierPopup", [] {
        auto root = engine::GameObject::CreateDetached("TierPopup", true);
        root->AddComponent<TestTierPopupView>();
        return root;
    });
    // Only the popup reference is set, as this test needs nothing else from the container.
    auto container = std::make_shared<CraftingKeyedAssetsContentContainer>();
    container->tierCompletedPopupView =
        CraftingKeyedAssetsContentContainer::TemplateRef("Test/TierPopup");
    FixedContentContainerAdapter containers(container);
    TestCraftingController& controller = Make(containers);
    ASSERT_TRUE(Finish(controller.LoadContentContainers()));

    // Before the shared container the adapter makes no overlay.
    ASSERT_TRUE(Finish(controller.ShowTierCompletedPopup()));
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_EQ(controller.TierCompletedInstance(), nullptr);

    // The same call is now repeated with the shared container present, so the different outcome
    // comes from that alone.
    FetchShared();
    ASSERT_TRUE(Finish(controller.ShowTierCompletedPopup()));
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 1);
    // The cast gives null both for no instance and for another type of view, so the assert below
    // covers the two.
    auto* view = dynamic_cast<TestTierPopupView*>(controller.TierCompletedInstance());
    ASSERT_NE(view, nullptr);
    // The order is part of the check: the view has to be given its controller before Initialize
    // runs.
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"SetCraftingController", "Initialize after controller"}));
    EXPECT_EQ(view->Controller(), &controller);
    ASSERT_NE(view->handle, nullptr);
    // The view sits in the copy the popup wraps, below the popup's root.
    EXPECT_NE(&view->GameObject(), view->handle->RootObject());
    // From here on only the popups manager and the controller are asked, and the view pointer is
    // not used again. The controller has to drop its instance when the popup closes.
    view->handle->Close();
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_EQ(controller.TierCompletedInstance(), nullptr);
}

// Runs the same failure twice, first without a controller and then with one, clicking the
// message's button each time.
TEST_F(CraftingAdapterTest, TheRetryOfAFailedJackpotClaimAsksTheControllerOnce) {
    ExpectErrors({"Comms error on command collectTierJackpot"});
    // No controller yet: the retry only says so.
    Adapter().OnCommsError("collectTierJackpot", ResponseStatus::Timeout);
    Settle();
    ASSERT_NE(TopMessage(), nullptr);
    // The click is what starts the retry; the failure itself only brings up the message.
    finger.Click(TopMessage()->button->GameObject());
    Settle();
    EXPECT_EQ(CountLines("No crafting controller to check the jackpot and the tier."), 1u);

    FixedContentContainerAdapter containers;
    TestCraftingController& controller = Make(containers);
    Adapter().OnCommsError("collectTierJackpot", ResponseStatus::Timeout);
    Settle();
    ASSERT_NE(TopMessage(), nullptr);
    finger.Click(TopMessage()->button->GameObject());
    Settle();
    // Comparing the whole list catches a missing check, a second one and a wrong argument at once.
    EXPECT_EQ(controller.jackpotChecks, std::vector<bool>{true});
    // The click also has to close the error message, and the check must not leave another popup
    // open.
    EXPECT_EQ(popups->ShownPopups(), 0);
}

}  // namespace
