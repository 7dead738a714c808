// The 3D village portal on the manual clock: elements hidden at creation,
// the entry that opens the village through the controller before its end
// event, the leave that destroys the village before its own, cancellation
// by a newer transition, and an entry during a leave keeping its village.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafting/views/CraftingUIPortal3D.h"
#include "engine/core/Destroy.h"
#include "engine/tasks/Waits.h"
#include "support/LogRecorder.h"

#include "PortalViewsFixture.h"

namespace {

using Strings = std::vector<std::string>;

class CraftingUIPortal3DTest : public PortalViewsFixture {
protected:
    // A screen root with the animator, a 2D screen whose elements holder is
    // `elements` (none with screen false) and the 3D portal.
    CraftingUIPortal3D& MakePortal3D(bool screen = true) {
        auto root = engine::GameObject::CreateDetached("VillageScreen", true);
        root->AddComponent<engine::Animator>().SetController(portalStates);
        elements = engine::GameObject::Create("Elements", &root->Transform());
        if (screen)
            root->AddComponent<CraftingVillageUI>()._elementsHolder = elements.Get();
        auto& portal = root->AddComponent<CraftingUIPortal3D>();
        portal.enterAudioClip = enterClip;
        portal.idleAudioClip = idleClip;
        portal.leaveAudioClip = leaveClip;
        portal.enterDurationInSeconds = 1;
        portal.leaveDurationInSeconds = 0.5f;
        screenObject = engine::GameObject::Attach(std::move(root), nullptr);
        Record(portal);
        return portal;
    }

    // OpenFeature places a new village three frames after it was called.
    void OpenPlacesAVillage(TestCraftingController& controller) {
        controller.substitute = [this, &controller](int) -> engine::Task<engine::GameObject*> {
            const engine::Task<void> wait = engine::DelayFrames(3);
            co_await wait;
            engine::GameObject* placed = engine::GameObject::Attach(
                engine::GameObject::CreateDetached("Village" + std::to_string(++placedVillages)),
                nullptr);
            controller.SetVillageInstance(placed);
            co_return placed;
        };
    }

    // Records, with each event, whether the controller's village existed
    // (and was not on its way out).
    void RecordVillage(BaseCraftingUIPortal& portal, TestCraftingController& controller) {
        const auto note = [this, &controller](const char* what) {
            return [this, &controller, what] {
                engine::GameObject* village = controller.VillageInstance();
                villageAt.push_back(std::string(what) + ": " +
                                    (village == nullptr              ? "none"
                                     : village->IsDestroyRequested() ? "going"
                                                                     : village->Name()));
            };
        };
        hooks.push_back(portal.OnEndEnterAnimation().AddScoped(note("end-enter")));
        hooks.push_back(portal.OnEndLeaveAnimation().AddScoped(note("end-leave")));
    }

    int placedVillages = 0;
    Strings villageAt;
};

TEST_F(CraftingUIPortal3DTest, ItHidesTheElementsWhenCreatedAndSaysSoWithoutAScreen) {
    MakeController();
    MakePortal3D();
    EXPECT_FALSE(elements->ActiveSelf());
    EXPECT_EQ(BaseCraftingUIPortal::Instance(), screenObject->GetComponent<CraftingUIPortal3D>());
    engine::Destroy(screenObject.Get());
    Step();

    LogRecorder log;
    CraftingUIPortal3D& bare = MakePortal3D(false);
    EXPECT_TRUE(elements->ActiveSelf());
    EXPECT_EQ(log.CountContaining("Village UI hasn't set, elements will keep showing"), 1u);
    bare.ShowElements(true);
    EXPECT_EQ(log.CountContaining("Village UI hasn't set, elements will keep showing"), 2u);
}

TEST_F(CraftingUIPortal3DTest, TheEntryEndsOnlyOnceTheVillageIsPlacedAndTheLeaveDestroysIt) {
    TestCraftingController& controller = MakeController();
    SetLevels({1, 2});
    OpenPlacesAVillage(controller);
    CraftingUIPortal3D& portal = MakePortal3D();
    RecordVillage(portal, controller);
    Step();

    portal.Enter();
    EXPECT_TRUE(portal.ShowingCrafting());
    EXPECT_EQ(order, Strings{"begin-enter"});
    StepFor(engine::Seconds(0.95));
    EXPECT_EQ(controller.substituteChecks, 0);
    EXPECT_FALSE(elements->ActiveSelf());
    // The wait ends: the elements show and the village is asked for; the
    // end event waits for it.
    StepFor(engine::Seconds(0.07));
    EXPECT_TRUE(elements->ActiveSelf());
    EXPECT_EQ(controller.substituteChecks, 1);
    EXPECT_EQ(order, Strings{"begin-enter"});
    EXPECT_TRUE(controller.jackpotChecks.empty());
    StepFrames(4);
    EXPECT_EQ(order, (Strings{"begin-enter", "end-enter"}));
    EXPECT_EQ(villageAt, Strings{"end-enter: Village1"});
    EXPECT_EQ(controller.jackpotChecks, std::vector<bool>{true});
    EXPECT_EQ(sounds->Names(), (Strings{"stop leave", "play enter", "play idle looped"}));

    sounds->calls.clear();
    portal.Leave();
    EXPECT_FALSE(portal.ShowingCrafting());
    EXPECT_EQ(sounds->Names(), (Strings{"stop idle", "stop enter", "play leave"}));
    StepFor(engine::Seconds(0.45));
    EXPECT_TRUE(elements->ActiveSelf());
    EXPECT_NE(controller.VillageInstance(), nullptr);
    StepFor(engine::Seconds(0.1));
    EXPECT_EQ(order, (Strings{"begin-enter", "end-enter", "begin-leave", "end-leave"}));
    EXPECT_FALSE(elements->ActiveSelf());
    EXPECT_EQ(villageAt, (Strings{"end-enter: Village1", "end-leave: going"}));
    Step();
    EXPECT_EQ(controller.VillageInstance(), nullptr);

    // The next visit opens a village of its own.
    EnterFully(portal);
    StepFrames(4);
    EXPECT_EQ(villageAt.back(), "end-enter: Village2");
}

TEST_F(CraftingUIPortal3DTest, ALeaveDuringTheEnterWaitOpensNothing) {
    TestCraftingController& controller = MakeController();
    SetLevels({1});
    OpenPlacesAVillage(controller);
    CraftingUIPortal3D& portal = MakePortal3D();
    Step();
    portal.Enter();
    StepFor(engine::Seconds(0.5));
    portal.Leave();
    StepFor(engine::Seconds(2));
    EXPECT_EQ(order, (Strings{"begin-enter", "begin-leave", "end-leave"}));
    EXPECT_EQ(controller.substituteChecks, 0);
    EXPECT_TRUE(controller.jackpotChecks.empty());
    EXPECT_FALSE(elements->ActiveSelf());
}

TEST_F(CraftingUIPortal3DTest, AnEntryDuringTheLeaveWaitKeepsTheVillageItPlaced) {
    TestCraftingController& controller = MakeController();
    SetLevels({1});
    OpenPlacesAVillage(controller);
    CraftingUIPortal3D& portal = MakePortal3D();
    RecordVillage(portal, controller);
    EnterFully(portal);
    StepFrames(4);
    ASSERT_EQ(villageAt, Strings{"end-enter: Village1"});

    // Back in before the leave's wait is over, and the new village placed
    // before it ends too.
    portal.enterDurationInSeconds = 0.1f;
    portal.Leave();
    StepFor(engine::Seconds(0.1));
    portal.Enter();
    StepFor(engine::Seconds(0.2));
    ASSERT_EQ(villageAt.back(), "end-enter: Village2");
    StepFor(engine::Seconds(0.4));
    EXPECT_EQ(order, (Strings{"begin-enter", "end-enter", "begin-leave", "begin-enter", "end-enter",
                              "end-leave"}));
    // The leave's end event came, but the village and the elements stay.
    EXPECT_EQ(villageAt.back(), "end-leave: Village2");
    Step();
    ASSERT_NE(controller.VillageInstance(), nullptr);
    EXPECT_EQ(controller.VillageInstance()->Name(), "Village2");
    EXPECT_TRUE(portal.ShowingCrafting());
    EXPECT_TRUE(elements->ActiveSelf());
}

}  // namespace
