// The game's how-to-play popups from their shipped templates ("HowToPlay",
// "KelmoHowToPlay") through the real popups manager, as the match's nav bar
// opens them: pages turned by swipes of a finger on the swipe handler, the
// entry by the booster's "SuperCube" trigger, the locks of the meta features
// the player has not unlocked, the entry's wait over an empty queue, and a
// snapshot of a page.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "LobbyPlatformFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "gondel/presentation/screens/GondelHowToPlayPopup.h"
#include "gondel/presentation/screens/KelmoHowToPlayPopup.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"
#include "ui/UnlockableFeatureModel.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

class HowToPlayPopupTest : public LobbyPlatformFixture {
protected:
    // The popup as the nav bar creates it; its first frame not yet stepped
    // when `settle` is false.
    engine::GameObject* Open(const std::string& key, bool settle = true,
                             QuarloPopupAddMode mode = QuarloPopupAddMode::AddToQueueEnd) {
        auto made = popups->CreatePopup(key, mode, false, true, false, false, false);
        EXPECT_TRUE(PumpUntil([&] { return made.Completed(); }, std::chrono::seconds(5)));
        if (settle)
            Settle();
        return made.Completed() ? made.Result() : nullptr;
    }
    static engine::Animator& Pages(engine::GameObject& popup) {
        return *popup.GetComponent<engine::Animator>();
    }
    // The page the pages animator is on ("Idle" before the entry).
    static std::string Page(engine::GameObject& popup) {
        const engine::AnimatorStateInfo state = Pages(popup).GetCurrentStateInfo(0);
        for (const char* name :
             {"Idle", "Entry", "SuperCube", "Page1", "Page2", "Page3", "Page4", "Exit"})
            if (state.IsName(name))
                return name;
        return "?";
    }
    static bool Shown(engine::GameObject& popup, const std::string& path) {
        engine::Transform* found = popup.Transform().FindByPath(path);
        return found != nullptr && found->GameObject().ActiveInHierarchy();
    }
    // A finger's swipe across the popup's swipe area by (dx, dy) pixels.
    void Swipe(engine::GameObject& popup, float dx, float dy) {
        engine::Transform* area = popup.Transform().FindByPath("SwipeArea");
        ASSERT_NE(area, nullptr);
        const engine::Vector2 centre = PointerInjector::ScreenCenterOf(area->GameObject());
        finger.Swipe(centre, {centre.x + dx, centre.y + dy});
        StepFor(engine::Seconds(0.5f));
    }
    int Selections() const {
        int n = 0;
        for (const auto& entry : device.Haptics().Entries())
            n += entry.kind == device::HapticKind::Selection ? 1 : 0;
        return n;
    }

    PointerInjector finger{[this] { Step(); }};
};

}  // namespace

TEST_F(HowToPlayPopupTest, ASidewaysSwipeTurnsThePagesAndAnUpOrDownOneDoesNothing) {
    struct Swiped {
        float dx, dy;
        const char* page;
        int haptics;
    };
    for (const char* key : {"HowToPlay", "KelmoHowToPlay"}) {
        SCOPED_TRACE(key);
        engine::GameObject* popup = Open(key);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(Page(*popup), "Page1");
        const std::vector<Swiped> swipes = {
            {-300, 0, "Page1", 1},  // left on the first page: "Previous", no page before
            {300, 0, "Page2", 1},    {0, 300, "Page2", 0}, {0, -300, "Page2", 0},
            {300, 40, "Page2", 1},  // Kelmo's two pages end here; HowToPlay goes on below
            {-300, -40, "Page1", 1},
        };
        const bool four = std::string(key) == "HowToPlay";
        for (size_t i = 0; i < swipes.size(); ++i) {
            SCOPED_TRACE(i);
            Swiped s = swipes[i];
            if (four && i == 4)
                s.page = "Page3";
            if (four && i == 5)
                s.page = "Page2";
            const int before = Selections();
            Swipe(*popup, s.dx, s.dy);
            EXPECT_EQ(Page(*popup), s.page);
            EXPECT_EQ(Selections() - before, s.haptics);
            EXPECT_TRUE(Shown(*popup, std::string("Pages/") + s.page));
        }
        Adapter().RemoveAllPopups();
        Settle();
    }
}

TEST_F(HowToPlayPopupTest, TheButtonsTurnThePagesAndNoSwipeReachesAClosedPopup) {
    engine::GameObject* popup = Open("HowToPlay");
    ASSERT_NE(popup, nullptr);
    finger.Click(popup->Transform().FindByPath("Next")->GameObject());
    StepFor(engine::Seconds(0.5f));
    EXPECT_EQ(Page(*popup), "Page2");
    finger.Click(popup->Transform().FindByPath("Previous")->GameObject());
    StepFor(engine::Seconds(0.5f));
    EXPECT_EQ(Page(*popup), "Page1");

    engine::Ref<engine::GameObject> alive(popup);
    auto* view = popup->GetComponent<GondelHowToPlayPopup>();
    const engine::Vector2 centre =
        PointerInjector::ScreenCenterOf(popup->Transform().FindByPath("SwipeArea")->GameObject());
    view->CloseButtonPressed();
    // A swipe while it animates away, and one after, turn nothing and play
    // nothing.
    const int before = Selections();
    SwipeHandler::OnSwipe().Invoke(SwipeHandler::swipeDirections::RIGHT);
    EXPECT_FALSE(Pages(*popup).GetTriggerSet(GondelHowToPlayPopup::NEXT_PAGE_TRIGGER));
    Settle();
    EXPECT_FALSE(alive) << "closed";
    EXPECT_EQ(popups->ShownPopups(), 0);
    finger.Swipe(centre, {centre.x + 300, centre.y});
    SwipeHandler::OnSwipe().Invoke(SwipeHandler::swipeDirections::LEFT);
    EXPECT_EQ(Selections(), before);
}

TEST_F(HowToPlayPopupTest, TheBoostersEntryOpensOnItsPageWhenThePagesHaveIt) {
    struct Case {
        const char* key;
        const char* trigger;
        bool taken;
        const char* firstPage;
    };
    const std::vector<Case> cases = {
        {"HowToPlay", nullptr, false, "Page1"},
        {"HowToPlay", "SuperCube", true, "Page4"},
        {"HowToPlay", "Backpack", false, "Page1"},
        // A bool of that name is not an entry trigger.
        {"HowToPlay", "Unlock_SuperCube", false, "Page1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger != nullptr ? c.trigger : "none");
        engine::GameObject* popup = Open(c.key, false);
        ASSERT_NE(popup, nullptr);
        auto* view = popup->GetComponent<GondelHowToPlayPopup>();
        ASSERT_NE(view, nullptr);
        // As the nav-bar step does, right after creating it.
        if (c.trigger != nullptr)
            view->SetAlternativeEntryTrigger(c.trigger);
        EXPECT_EQ(view->HaveAlternativeEntryAnim(), c.taken);
        Settle();
        EXPECT_EQ(Page(*popup), c.firstPage);
        Adapter().RemoveAllPopups();
        Settle();
    }
}

TEST_F(HowToPlayPopupTest, TheLocksShowWhichShownFeaturesThePlayerHasNotUnlocked) {
    // Levels far below and above the player's; "Crown" has no page, and the
    // hidden "Momentum" is left out even though it is unlocked.
    UnlockableFeaturesController::Instance().Init(
        UnlockableFeaturesController::Features{{"SuperCube", 0, true},
                                               {"Crown", 0, true},
                                               {"Freeze", 0, true},
                                               {"Lucky", 900, true},
                                               {"Momentum", 0, false},
                                               {"Phases", 950, true}});
    engine::GameObject* popup = Open("HowToPlay");
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* feature;
        const char* lock;
        bool unlocked;
    };
    const std::vector<Case> cases = {
        {"SuperCube", "Pages/Page4/SuperCube/Lock", true},
        {"Freeze", "Pages/Page2/Freeze/Lock", true},
        {"Lucky", "Pages/Page2/Lucky/Lock", false},
        {"Phases", "Pages/Page3/Phases/Lock", false},
        {"Momentum", "Pages/Page3/Momentum/Lock", false},
        {"WildDiscardAll", "Pages/Page2/WildDiscardAll/Lock", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feature);
        EXPECT_EQ(Pages(*popup).GetBool(std::string("Unlock_") + c.feature), c.unlocked);
        engine::Transform* lock = popup->Transform().FindByPath(c.lock);
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->GameObject().ActiveSelf(), !c.unlocked);
    }
}

TEST_F(HowToPlayPopupTest, TheEntryWaitsForTheLobbysExitOnlyOverAnEmptyQueue) {
    struct Case {
        const char* what;
        bool otherShown;
        bool enteredEarly;
    };
    for (const Case c : {Case{"alone", false, false}, Case{"over another", true, true}}) {
        SCOPED_TRACE(c.what);
        if (c.otherShown) {
            ASSERT_NE(Open("KelmoHowToPlay"), nullptr);
        }
        engine::GameObject* popup =
            Open("HowToPlay", false, QuarloPopupAddMode::ShowImmediatelyAndKeepOther);
        ASSERT_NE(popup, nullptr);
        // 0.1 s: within the 0.13 s the lobby's own animation is given.
        StepFor(engine::Seconds(0.1f));
        EXPECT_EQ(Page(*popup) != "Idle", c.enteredEarly) << Page(*popup);
        StepFor(engine::Seconds(0.1f));
        EXPECT_NE(Page(*popup), "Idle");
        Adapter().RemoveAllPopups();
        Settle();
    }
}

TEST_F(HowToPlayPopupTest, SnapshotOfAPage) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    UnlockableFeaturesController::Instance().Init(UnlockableFeaturesController::Features{
        {"Lucky", 0, true}, {"Freeze", 0, true}, {"WildDiscardAll", 900, true}});
    engine::GameObject* popup = Open("HowToPlay");
    ASSERT_NE(popup, nullptr);
    Swipe(*popup, 300, 0);
    ASSERT_EQ(Page(*popup), "Page2");
    Step();
    EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                   "how-to-play-page.png"));
}
