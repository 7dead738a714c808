// The lobby's components that follow the village: the togglers on the
// portal's transitions (also when they start before the crafting module),
// and the table blocker while a build may complete the tier.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "crafting/views/CraftingEnterButtonView.h"
#include "crafting/views/CraftingLobbyViewToggler.h"
#include "crafting/views/CraftingReminderButtonHandler.h"
#include "crafting/views/LobbyCraftingTableViewBlocker.h"
#include "crafting/views/LobbyItemViewToggler.h"
#include "engine/core/Destroy.h"
#include "engine/ui/CanvasGroup.h"
#include "lobby/ILobbyEntryAnimation.h"
#include "support/LogRecorder.h"

#include "PortalViewsFixture.h"

namespace {

// Runs lobby components against the crafting controller, the portal and the lobby's entry event,
// several of them started before the thing they follow exists. Objects are built detached and
// inactive, get their fields and are then attached and activated, so that their hooks see complete
// components. Togglers are judged by the animator state they end in, the table blocker by whether
// its canvas groups still take raycasts, and the reminder handler by the mark on the enter button.
// Components look for a late controller or portal again after some frames, which is why tests step
// several frames before they use it.
class CraftingLobbyViewsTest : public PortalViewsFixture {
protected:
    // "Exit" takes the item out of the lobby, "Enter" brings it back.
    static constexpr const char* ITEM_STATES = R"({
      "format": "gondel-animator/1",
      "parameters": [ { "name": "Exit", "type": "trigger" },
                      { "name": "Enter", "type": "trigger" } ],
      "clips": [ { "name": "Out", "length": 0.2, "loop": false },
                 { "name": "In", "length": 0.2, "loop": false } ],
      "layers": [ { "name": "Base Layer", "default": "Idle",
        "states": [ { "name": "Idle", "clip": null },
                    { "name": "Gone", "clip": "Out" },
                    { "name": "Back", "clip": "In" } ],
        "transitions": [
          { "from": "Any", "to": "Gone", "duration": 0,
            "conditions": [ { "param": "Exit", "op": "trigger" } ] },
          { "from": "Any", "to": "Back", "duration": 0,
            "conditions": [ { "param": "Enter", "op": "trigger" } ] } ] } ] })";

    // An item with an animator and the component, placed in the scene.
    template <typename Toggler>
    Toggler& MakeItem(const std::string& name, bool withAnimator = true) {
        auto root = engine::GameObject::CreateDetached(name, false);
        engine::Animator* animator = nullptr;
        if (withAnimator) {
            animator = &root->AddComponent<engine::Animator>();
            animator->SetController(engine::AnimatorControllerParser::Parse(ITEM_STATES, "item"));
        }
        auto& toggler = root->AddComponent<Toggler>();
        // The two toggler types name their animator field differently. The branch that doesn't
        // match is dropped when the template is instantiated, so each type needs just its own
        // field.
        if constexpr (std::is_same_v<Toggler, LobbyItemViewToggler>)
            toggler._transitionAnimator = animator;
        else
            toggler.transitionAnimator = animator;
        // Attach takes over the object and leaves `root` empty, so everything after it has to go
        // through the returned pointer.
        engine::GameObject* placed = engine::GameObject::Attach(std::move(root), nullptr);
        placed->SetActive(true);
        return *placed->GetComponent<Toggler>();
    }
    // Works on items made with the animator, since it reads the component straight away. A state
    // outside the three known names gives "?", which makes a comparison fail with a readable
    // value.
    static std::string ItemState(const engine::Component& item) {
        const auto* animator = item.GameObject().GetComponent<engine::Animator>();
        const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
        for (const char* name : {"Idle", "Gone", "Back"})
            if (info.IsName(name))
                return name;
        return "?";
    }
    // A tier of six steps with `done` of them built, over two structures.
    void TierWithStepsDone(int32_t done) {
        // The first structure fills up before the second: 4 steps give levels 3 and 1, and 5 give
        // 3 and 2, one short of the full tier.
        SetStructures({{std::min(done, 3), 3, 100}, {std::max(done - 3, 0), 3, 100}});
    }

    LogRecorder logs;
};

TEST_F(CraftingLobbyViewsTest,
       ATogglerStartedBeforeTheModuleIsInItsLobbyStateAndFollowsThePortalLater) {
    CraftingLobbyViewToggler& toggler = MakeItem<CraftingLobbyViewToggler>("Carousel");
    Step();
    // Reached through the "Enter" trigger, though the log line calls it the EXIT animation: the
    // item's return to the lobby goes with the exit from the village. The entry below pairs "Gone"
    // with ENTRY in the same way.
    EXPECT_EQ(ItemState(toggler), "Back");
    EXPECT_TRUE(logs.Contains(
        "CraftingLobbyViewToggler- Playing lobby EXIT animation in - Carousel game object"));

    // The controller comes, then its village, then the portal; each is
    // found on a later check.
    TestCraftingController& controller = MakeController();
    StepFrames(12);
    // The instance is set before the event that announces it, so a listener that asks the
    // controller for the village finds it.
    controller.SetVillageInstance(engine::GameObject::Create("Village", nullptr));
    controller.OnVillageInstantiated.Invoke();
    StepFrames(2);
    CraftingUIPortal& portal = MakePortal();
    StepFrames(12);

    EnterFully(portal);
    EXPECT_EQ(ItemState(toggler), "Gone");
    EXPECT_TRUE(logs.Contains(
        "CraftingLobbyViewToggler- Playing lobby ENTRY animation in - Carousel game object"));
    portal.Leave();
    // Leaves time for the portal's leave transition, after which the item is back.
    StepFor(engine::Seconds(0.6));
    EXPECT_EQ(ItemState(toggler), "Back");

    // Destroyed, it leaves the portal's events.
    engine::Destroy(&toggler.GameObject());
    Step();
    // Nothing is compared after this; a handler still on the portal's events would run here on a
    // destroyed component.
    EnterFully(portal);
    portal.Leave();
    StepFor(engine::Seconds(0.6));
}

TEST_F(CraftingLobbyViewsTest, ATogglerWithoutAnAnimatorPlaysAndLogsNothing) {
    MakeController();
    MakePortal();
    MakeItem<CraftingLobbyViewToggler>("Bare", false);
    LobbyItemViewToggler& item = MakeItem<LobbyItemViewToggler>("Strip");
    StepFrames(12);
    // The item without an animator had the same frames and the same portal as the others, so the
    // missing line comes from the missing animator and not from a toggler that hadn't started yet.
    EXPECT_FALSE(logs.Contains("in - Bare game object"));
    // The item toggler gives its lobby state once and follows nothing.
    EXPECT_EQ(ItemState(item), "Back");
    EXPECT_TRUE(
        logs.Contains("LobbyItemViewToggler- Playing lobby EXIT animation in - Strip game object"));
}

TEST_F(CraftingLobbyViewsTest,
       AStructureClickedNearTheTierEndBlocksTheTableViewsUntilTheTierCompletes) {
    TestCraftingController& controller = MakeController();
    auto root = engine::GameObject::CreateDetached("Blocker", false);
    engine::GameObject* tables = engine::GameObject::Create("Tables", &root->Transform());
    auto& group = tables->AddComponent<engine::CanvasGroup>();
    auto& blocker = root->AddComponent<LobbyCraftingTableViewBlocker>();
    // The empty entry checks that the blocker passes over a group that isn't set.
    blocker.blockers = {&group, nullptr};
    engine::GameObject* placed = engine::GameObject::Attach(std::move(root), nullptr);
    placed->SetActive(true);

    struct Case {
        int32_t done;
        bool blocks;
    };
    // With 4 of 6 steps done one build can't complete the tier, so a click leaves the tables
    // usable. With 5 done the clicked build may be the last, and the groups stop taking raycasts.
    for (const Case& c : std::vector<Case>{{4, false}, {5, true}}) {
        SCOPED_TRACE(c.done);
        TierWithStepsDone(c.done);
        controller.OnStructureClicked.Invoke(0);
        Step();
        EXPECT_EQ(group.BlocksRaycasts(), !c.blocks);
        // A successful build that leaves the tier open keeps the block.
        controller.OnStructureBuilt.Invoke(Reply(0, 3));
        Step();
        EXPECT_EQ(group.BlocksRaycasts(), !c.blocks);
        controller.OnTierCompleted.Invoke();
        Step();
        EXPECT_TRUE(group.BlocksRaycasts());
    }

    // A failed build lifts the block at once.
    TierWithStepsDone(5);
    controller.OnStructureClicked.Invoke(1);
    Step();
    EXPECT_FALSE(group.BlocksRaycasts());
    // A null reply stands for a failed build. It is read without a step, so the block has to end
    // inside the event.
    controller.OnStructureBuilt.Invoke(nullptr);
    EXPECT_TRUE(group.BlocksRaycasts());

    // Disabling ends a block; disabled, clicks block nothing.
    controller.OnStructureClicked.Invoke(1);
    Step();
    EXPECT_FALSE(group.BlocksRaycasts());
    blocker.SetEnabled(false);
    // The disable itself must give the raycasts back, because a disabled blocker no longer hears
    // the event that would end the block.
    EXPECT_TRUE(group.BlocksRaycasts());
    controller.OnStructureClicked.Invoke(1);
    Step();
    EXPECT_TRUE(group.BlocksRaycasts());
}

TEST_F(CraftingLobbyViewsTest, ABlockerEnabledBeforeTheControllerFollowsItOnceItExists) {
    auto root = engine::GameObject::CreateDetached("Blocker", false);
    auto& group = root->AddComponent<engine::CanvasGroup>();
    root->AddComponent<LobbyCraftingTableViewBlocker>().blockers = {&group};
    engine::GameObject::Attach(std::move(root), nullptr)->SetActive(true);
    Step();
    TestCraftingController& controller = MakeController();
    // Enough frames for the blocker's next look for the controller; a click before that would go
    // unheard.
    StepFrames(11);
    TierWithStepsDone(5);
    controller.OnStructureClicked.Invoke(0);
    Step();
    EXPECT_FALSE(group.BlocksRaycasts());
}

TEST_F(CraftingLobbyViewsTest, TheLobbyEntryStartsTheEnterButtonsReminderOncePerEnable) {
    MakeController();
    // Level 5, village 1 and a balance of 500 against a cost of 100 meet the reminder's
    // conditions, so what keeps it away at first is the missing entry event and not the player's
    // state.
    general.level = 5;
    SetStructures({{1, 5, 100}});
    Model().CraftingLevel = 1;
    Model().SetTokenBalance(500);
    auto root = engine::GameObject::CreateDetached("EnterButton", false);
    auto& button = root->AddComponent<CraftingEnterButtonView>();
    // Of the view's widgets just the tooltip is set, as the test reads the shown mark and not the
    // labels, the badge or the bar.
    button.reminderTooltip = engine::GameObject::Create("Tooltip", &root->Transform());
    auto& handler = root->AddComponent<CraftingReminderButtonHandler>();
    handler.enterButtonView = &button;
    engine::GameObject* placed = engine::GameObject::Attach(std::move(root), nullptr);
    placed->SetActive(true);
    Step();
    // Nothing runs before the lobby's entry.
    StepFor(engine::Seconds(11));
    EXPECT_FALSE(button.WasReminderShown());
    // The slot is static, so the handler is reached without any lobby object in the scene.
    LobbyEntryAnimationSlot::OnLobbyAnimEnter().Invoke();
    StepFor(engine::Seconds(10.1));
    EXPECT_TRUE(button.WasReminderShown());
    // One reminder per enable: the handler has left the entry event, and
    // the next enable follows it again.
    EXPECT_TRUE(LobbyEntryAnimationSlot::OnLobbyAnimEnter().Empty());
    // The handler left the event after its first use, so it is the disable and enable that must
    // put it back.
    placed->SetActive(false);
    placed->SetActive(true);
    EXPECT_FALSE(LobbyEntryAnimationSlot::OnLobbyAnimEnter().Empty());
}

}  // namespace
