/*
 * Tests the popup queue: where a new popup is placed, which entries are visible, how the darkening
 * panel fades, and when events, haptics and template handles come and go. The main fixture stores
 * a configuration, loads a catalogue of small templates and wires a manager by hand, and its
 * helpers read the queue back as a string of popup names with the head first. Most checks follow
 * one pattern: create popups, let simulated time pass, then compare that string and the counters.
 * Later fixtures open a popup with no manager present, look at the manager on the global canvas,
 * and put a message popup into the queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "support/FakeDevice.h"
#include "ui/AdapterOverlayView.h"
#include "ui/MessagePopupView.h"
#include "ui/PopupView.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// Popups "A" to "D" (no animator) and "Anim" (entry 0.5 s, exit 0.25 s).
constexpr const char* kCatalog = R"({ "format": "gondel-catalog/1", "entries": [
    { "key": "A", "type": "Template", "file": "A.tpl.json" },
    { "key": "B", "type": "Template", "file": "B.tpl.json" },
    { "key": "C", "type": "Template", "file": "C.tpl.json" },
    { "key": "D", "type": "Template", "file": "D.tpl.json" },
    { "key": "Anim", "type": "Template", "file": "Anim.tpl.json" },
    { "key": "Anim/PopupsTest", "type": "AnimatorController", "file": "Popup.anim.json" } ] })";
// The name goes into the JSON unescaped, so it must hold no quotes or backslashes. It also becomes
// the object's name, which is what Order() and Visible() print.
std::string Plain(const std::string& name) {
    return R"({ "format": "gondel-template/1", "root": { "name": ")" + name +
           R"(", "components": [ { "type": "PopupView" } ] } })";
}
constexpr const char* kAnimated = R"({ "format": "gondel-template/1", "root": { "name": "Anim",
    "components": [ { "type": "engine.Animator", "fields": { "controller": { "asset": "Anim/PopupsTest" } } },
                    { "type": "PopupView" } ] } })";
// "Idle" has no clip, and both transitions start from any state with duration 0, so a trigger
// switches straight to its 0.5 s or 0.25 s clip.
constexpr const char* kPopupAnim = R"({ "format": "gondel-animator/1",
  "parameters": [ { "name": "Entry", "type": "trigger" }, { "name": "Exit", "type": "trigger" } ],
  "clips": [ { "name": "In", "length": 0.5, "loop": false }, { "name": "Out", "length": 0.25, "loop": false } ],
  "layers": [ { "name": "Base Layer", "default": "Idle",
      "states": [ { "name": "Idle", "clip": null }, { "name": "Entry", "clip": "In" }, { "name": "Exit", "clip": "Out" } ],
      "transitions": [
        { "from": "Any", "to": "Entry", "conditions": [ { "param": "Entry", "op": "trigger" } ], "duration": 0 },
        { "from": "Any", "to": "Exit", "conditions": [ { "param": "Exit", "op": "trigger" } ], "duration": 0 } ] } ] })";

using Mode = QuarloPopupAddMode;

class PopupsManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        device.Install();
        AddCatalog("popups", {{"catalog.json", kCatalog},
                              {"A.tpl.json", Plain("A")},
                              {"B.tpl.json", Plain("B")},
                              {"C.tpl.json", Plain("C")},
                              {"D.tpl.json", Plain("D")},
                              {"Anim.tpl.json", kAnimated},
                              {"Popup.anim.json", kPopupAnim}});
        // The configuration is stored before the manager is created, so the manager starts with
        // these values. The fade tests count on them: a full fade takes 1 s and ends at an alpha
        // of 0.5.
        QuarloConfig config;
        config.popups.darkenFadeDuration = 1.0f;
        config.popups.darkenStrength = 0.5f;
        config.popups.closeAllButtonPosition = CloseAllButtonPosition::BottomRight;
        QuarloConfigManager::Store(config);

        engine::GameObject* root =
            engine::GameObject::Create("Popups", &ui.canvasObject->Transform(), true);
        // The root stays inactive while the references are filled in, so the manager is not
        // enabled half wired. Activating it further down starts it with its parts in place.
        root->SetActive(false);
        manager = &root->AddComponent<QuarloPopupsManager>();
        parent = engine::GameObject::Create("PopupParent", &root->Transform(), true);
        engine::Button& panel = MakeButton(parent->Transform(), "Darken", {0, 0, 2000, 2000});
        engine::Button& closeAll = MakeButton(root->Transform(), "CloseAll", {0, 0, 10, 10});
        manager->popupParent = engine::Ref<engine::Transform>(&parent->Transform());
        manager->blockButton = engine::Ref<engine::Button>(&panel);
        // The block button and the darkening image sit on the same object, so fading the image and
        // catching presses concern one panel.
        manager->darkenAndBlockPanel =
            engine::Ref<engine::Image>(panel.GameObject().GetComponent<engine::Image>());
        manager->closeAllButton = engine::Ref<engine::Button>(&closeAll);
        // The panel begins hidden, as it should be over an empty queue.
        panel.GameObject().SetActive(false);
        root->SetActive(true);
        Step();
        Step();
    }

    // Runs the creation to its end and returns the new popup, or null when the request was
    // refused. The overlay argument is fixed to false here, so tests that want an overlay call the
    // manager directly.
    engine::GameObject* Create(const std::string& key, Mode mode, bool darken = true,
                               bool closeOutside = false, bool ignoreDuplicate = false) {
        auto task =
            manager->CreatePopup(key, mode, darken, true, false, closeOutside, ignoreDuplicate);
        // This must be an EXPECT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }
    // Joins the names from the head of the queue on, so "ADB" means that A is the head, followed
    // by D and then B. A null entry prints as "?" and so spoils the comparison instead of
    // crashing.
    std::string Order() const {
        std::string out;
        for (engine::GameObject* popup : manager->Queue())
            out += popup ? popup->Name() : "?";
        return out;
    }
    // Keeps the queue order but leaves out inactive entries, so "ABD" from a queue "ABCD" means
    // that C is hidden.
    std::string Visible() const {
        std::string out;
        for (engine::GameObject* popup : manager->Queue())
            if (popup && popup->ActiveSelf())
                out += popup->Name();
        return out;
    }
    PopupView* View(int index) const {
        // Index 0 is the head. An index past the end throws from at() instead of reading beyond
        // the queue.
        return manager->Queue().at(static_cast<size_t>(index))->GetComponent<PopupView>();
    }
    engine::Image& Panel() const { return *manager->darkenAndBlockPanel; }

    FakeDevice device;
    QuarloPopupsManager* manager = nullptr;
    engine::GameObject* parent = nullptr;
};

TEST_F(PopupsManagerTest, TheAddModesPlaceAndShowPopups) {
    struct Case {
        std::vector<std::string> initial;
        Mode mode;
        std::string order;
        std::string visible;
    };
    // AddToQueueStart does not displace the popup on show: with A and B queued, D goes in behind
    // the head and gives "ADB". KeepOther and OverCurrent both give "DA", and differ in whether A
    // stays visible below D. DontShow appends, like AddToQueueEnd.
    const std::vector<Case> cases = {
        {{}, Mode::AddToQueueStart, "D", "D"},
        {{"A"}, Mode::AddToQueueStart, "AD", "A"},
        {{"A", "B"}, Mode::AddToQueueStart, "ADB", "A"},
        {{"A"}, Mode::ShowImmediatelyAndKeepOther, "DA", "D"},
        {{"A"}, Mode::ShowImmediatelyOverCurrent, "DA", "DA"},
        {{"A"}, Mode::ShowImmediatelyAndRemoveOther, "D", "D"},
        {{"A", "B", "C"}, Mode::ShowImmediatelyAndCloseAllOthers, "D", "D"},
        {{"A"}, Mode::AddToQueueEnd, "AD", "A"},
        {{"A", "B"}, Mode::DontShow, "ABD", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The starting popups are appended, so the first name listed is the head and the one on
        // show.
        for (const std::string& key : c.initial)
            Create(key, Mode::AddToQueueEnd);
        ASSERT_NE(Create("D", c.mode), nullptr);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(Visible(), c.visible);
        // The names in these cases are single letters, so the first character of the expected
        // order is the whole name of the head.
        EXPECT_EQ(manager->GetTopPopupName(), std::string(1, c.order[0]));
        // One handle is held per queued popup. In the cases that remove others, this also proves
        // that the handles of the removed popups were released.
        EXPECT_EQ(manager->HeldHandles(), c.order.size());
        // Empties the queue so that the next case starts from nothing, and checks that no handle
        // or name is left behind.
        manager->RemoveAllPopups();
        Step();
        EXPECT_EQ(manager->ShownPopups(), 0);
        EXPECT_EQ(manager->HeldHandles(), 0u);
        EXPECT_EQ(manager->GetTopPopupName(), "");
    }
}

TEST_F(PopupsManagerTest, ClosingTheShownPopupShowsTheOneBelowAgainWithItsOpenFeedback) {
    engine::GameObject* a = Create("A", Mode::AddToQueueStart);
    Create("B", Mode::ShowImmediatelyAndKeepOther);
    EXPECT_FALSE(a->ActiveSelf());
    // Counted after both popups have opened, so the difference covers the close alone.
    const size_t before = device.Haptics().Entries().size();
    // View(0) is B, because ShowImmediatelyAndKeepOther put it in front of A.
    View(0)->Close();
    Step();
    EXPECT_EQ(Order(), "A");
    EXPECT_TRUE(a->ActiveSelf());
    // The close's haptic and A's open haptic.
    EXPECT_EQ(device.Haptics().Entries().size(), before + 2);
}

TEST_F(PopupsManagerTest, ModeTwoOverOnePopupRaisesBothLastPopupEventsAndFadesOutThenIn) {
    int starts = 0;
    int finishes = 0;
    manager->OnLastPopupClosedStart.Add([&] { ++starts; });
    manager->OnLastPopupClosedFinish.Add([&] { ++finishes; });
    Create("A", Mode::AddToQueueStart);
    Create("B", Mode::ShowImmediatelyAndRemoveOther);
    EXPECT_EQ(Order(), "B");
    // Replacing the only popup counts as closing the last one: both events fire once, although B
    // takes its place.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 1);
    // 1.2 s is longer than the 1 s fade, so by now the panel must be back at full strength for B.
    StepFor(engine::Seconds(1.2));
    EXPECT_TRUE(Panel().GameObject().ActiveSelf());
    EXPECT_NEAR(Panel().Color().a, 0.5f, 1e-3f);
}

TEST_F(PopupsManagerTest, OnlyTheEntryBehindAShowAbovePopupBelowStaysVisible) {
    for (const char* key : {"A", "B", "C", "D"})
        Create(key, Mode::AddToQueueEnd);
    // [A, B, C, D]; mark A and C, then update.
    ASSERT_EQ(Order(), "ABCD");
    View(0)->SetShowAbovePopupBelow(true);
    View(2)->SetShowAbovePopupBelow(true);
    manager->UpdateQueue(true, true);
    // A is the head, and its mark keeps B visible. B has no mark, so C is hidden, yet C's own mark
    // still keeps D visible: the rule looks at the entry directly in front and not at whether that
    // entry is shown.
    EXPECT_EQ(Visible(), "ABD");
}

TEST_F(PopupsManagerTest, ADuplicateIsIgnoredAndItsTemplateReleased) {
    Create("A", Mode::AddToQueueStart);
    // The last argument asks for duplicates to be ignored, so the call returns null. The second
    // load took a handle of its own, and the count of 1 below shows that it was given back.
    EXPECT_EQ(Create("A", Mode::AddToQueueEnd, true, false, true), nullptr);
    EXPECT_EQ(Order(), "A");
    EXPECT_EQ(manager->HeldHandles(), 1u);
}

TEST_F(PopupsManagerTest, TheDarkenPanelFadesInUnscaledTimeAndResumesFromWhereItWas) {
    SetTimeScale(0);
    Create("A", Mode::AddToQueueStart);
    // Game time stands still, so an alpha that reaches 0.5 after 1.1 s proves that the fade runs
    // on unscaled time.
    StepFor(engine::Seconds(1.1));
    EXPECT_NEAR(Panel().Color().a, 0.5f, 1e-3f);
    // Null names no particular popup. Here it closes the only one, and the panel fades out and is
    // then deactivated.
    manager->ClosePopup(nullptr);
    StepFor(engine::Seconds(1.1));
    EXPECT_FALSE(Panel().GameObject().ActiveSelf());
    SetTimeScale(1);

    // A fade in started half-way through a fade out lasts half as long.
    Create("A", Mode::AddToQueueStart);
    StepFor(engine::Seconds(1.1));
    manager->ClosePopup(nullptr);
    StepFor(engine::Seconds(0.5));
    Create("B", Mode::AddToQueueStart);
    // Half a fade out leaves the alpha near 0.25, and the way back to 0.5 takes about another 0.5
    // s. A fade that started again from 0 would have reached only about 0.275 after 0.55 s.
    StepFor(engine::Seconds(0.55));
    EXPECT_NEAR(Panel().Color().a, 0.5f, 1e-3f);
}

TEST_F(PopupsManagerTest, APressOnThePanelClosesOnlyACloseOnOutsideHead) {
    Create("A", Mode::AddToQueueStart, true, false);
    // A was created without closing on outside presses, so this press must leave it in the queue.
    finger.Click(Panel().GameObject());
    // Past the panel's double-click protection.
    StepFor(engine::Seconds(2));
    EXPECT_EQ(Order(), "A");
    Create("B", Mode::ShowImmediatelyAndKeepOther, true, true);
    finger.Click(Panel().GameObject());
    StepFor(engine::Seconds(0.5));
    // B allows outside presses and is the head, so the press takes B alone and leaves A behind it.
    EXPECT_EQ(Order(), "A");
}

TEST_F(PopupsManagerTest, TheCloseAllButtonTakesItsConfiguredCorner) {
    // Transform() gives the base type, and the anchors and pivot exist only on a RectTransform,
    // hence the cast and the null check.
    auto* rect = dynamic_cast<engine::RectTransform*>(&manager->closeAllButton->Transform());
    ASSERT_NE(rect, nullptr);
    // Bottom right is x = 1 and y = 0 in anchor terms. The pivot's x is 1 as well, so the button's
    // right edge lies on the anchor.
    EXPECT_EQ(rect->AnchorMin().x, 1);
    EXPECT_EQ(rect->AnchorMin().y, 0);
    EXPECT_EQ(rect->Pivot().x, 1);
    EXPECT_EQ(manager->DarkenStrength(), 0.5f);
}

TEST_F(PopupsManagerTest, ADoubleTapClosesOnceAndTheLastCloseRaisesStartTwice) {
    int starts = 0;
    int finishes = 0;
    int afterClose = 0;
    manager->OnLastPopupClosedStart.Add([&] { ++starts; });
    manager->OnLastPopupClosedFinish.Add([&] { ++finishes; });
    Create("Anim", Mode::AddToQueueStart);
    // Long enough for the 0.13 s wait and the 0.5 s entry, so the presses below meet a popup at
    // rest.
    StepFor(engine::Seconds(1));
    PopupView* view = View(0);
    view->AfterClose = [&] { ++afterClose; };
    view->CloseButtonPressed();
    // The second press falls while the first close is under way and must change nothing: the start
    // event has fired once, and AfterClose ends at one call.
    view->CloseButtonPressed();
    EXPECT_EQ(starts, 1);
    // The exit (0.25 s) runs before the popup leaves.
    StepFor(engine::Seconds(0.1));
    EXPECT_EQ(manager->ShownPopups(), 1);
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(manager->ShownPopups(), 0);
    // Start is raised when the close begins and again when the last popup leaves the queue,
    // whereas finish comes once, at the end. A listener on start must therefore cope with two
    // calls for one close.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(afterClose, 1);
}

TEST_F(PopupsManagerTest, APopupWithoutAnAnimatorClosesAtOnce) {
    Create("A", Mode::AddToQueueStart);
    View(0)->Close();
    // There is no exit animation to wait for, so a single step is enough for the popup to leave.
    Step();
    EXPECT_EQ(manager->ShownPopups(), 0);
}

TEST_F(PopupsManagerTest, TheFirstPopupWaitsBeforeItsEntryAndAHiddenOneStopsAndReplays) {
    Create("Anim", Mode::AddToQueueStart);
    PopupView* anim = View(0);
    // The wait before the entry already counts as animating.
    EXPECT_TRUE(anim->IsAnimating());
    // Over an empty queue at enable time: 0.13 s before the trigger.
    Create("A", Mode::ShowImmediatelyAndKeepOther);
    StepFor(engine::Seconds(0.3));
    // Wait and entry together take 0.13 + 0.5 = 0.63 s, so after 0.3 s the animation cannot have
    // run out by itself: it ended because A hid the popup.
    EXPECT_FALSE(anim->IsAnimating());
    View(0)->Close();
    Step();
    EXPECT_TRUE(anim->GameObject().ActiveSelf());
    // Closing A brings the animated popup back, and its entry starts anew instead of staying where
    // it was cut off.
    EXPECT_TRUE(anim->IsAnimating());
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(anim->IsAnimating());
}

TEST_F(PopupsManagerTest, APopupRemovedAtAnyFrameOfItsEntryNeverResumesIt) {
    // Every frame of the wait, the trigger and the entry's length.
    for (int frames = 0; frames < 40; ++frames) {
        SCOPED_TRACE(frames);
        Create("Anim", Mode::AddToQueueStart);
        StepFrames(frames);
        manager->RemoveAllPopups();
        // One second is more than the 0.63 s of a full entry, so a continuation left over from the
        // removed popup would run within this time, while the object is already gone.
        StepFor(engine::Seconds(1));
        EXPECT_EQ(manager->ShownPopups(), 0);
    }
}

TEST_F(PopupsManagerTest, RemovalEmptiesTheQueueOnRemoveAllReloadAndByType) {
    int starts = 0;
    int finishes = 0;
    manager->OnLastPopupClosedStart.Add([&] { ++starts; });
    manager->OnLastPopupClosedFinish.Add([&] { ++finishes; });
    manager->RemoveAllPopups();
    // Removing everything from an empty queue still raises the start event, but not the finish
    // event.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(finishes, 0);

    Create("A", Mode::AddToQueueStart);
    Create("B", Mode::AddToQueueEnd);
    // Removal by type matches the popup's name here and leaves B, which moves up to the head
    // without being activated.
    manager->RemoveAllPopupsOfType("A");
    EXPECT_EQ(Order(), "B");
    // The next popup waits for the next update.
    EXPECT_FALSE(manager->Queue()[0]->ActiveSelf());
    manager->UpdateQueue(true, true);
    EXPECT_TRUE(manager->Queue()[0]->ActiveSelf());

    // The reload event must clear the queue and release the handles just as an explicit removal
    // does.
    QO::C().Get<QuarloReloadController>().OnReload.Invoke();
    EXPECT_EQ(manager->ShownPopups(), 0);
    EXPECT_EQ(manager->HeldHandles(), 0u);
}

TEST_F(PopupsManagerTest, BadRequestsQueueNothingAndLog) {
    // The fixture fails a test on unexpected Error lines, so the message has to be announced
    // before the call that logs it.
    ExpectErrors({"Failed fetching popup Missing from available keyed assets."});
    EXPECT_EQ(Create("Missing", Mode::AddToQueueStart), nullptr);
    // The cast selects the overload that takes an object instead of a key.
    auto task = manager->CreatePopup(static_cast<engine::GameObject*>(nullptr),
                                     Mode::AddToQueueStart, true, true, false, false, false);
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(task.Result(), nullptr);
    // This message was not announced above, so it is looked up in the log afterwards.
    EXPECT_TRUE(Logs().Contains("Cannot add null object to popup queue."));
    // An overlay asked for without a global canvas: the popup still comes.
    auto withOverlay =
        manager->CreatePopup("A", Mode::AddToQueueStart, true, true, true, false, false);
    ASSERT_TRUE(Finish(withOverlay));
    EXPECT_NE(withOverlay.Result(), nullptr);
    EXPECT_EQ(manager->ShownPopups(), 1);
}

TEST_F(PopupsManagerTest, ASecondManagerDestroysItsObject) {
    engine::GameObject* other = engine::GameObject::Create("Other", &ui.canvasObject->Transform());
    other->AddComponent<QuarloPopupsManager>();
    Step();
    // The manager registered in SetUp keeps its place, and a later one does not take over as the
    // instance.
    EXPECT_EQ(QuarloPopupsManager::Instance(), manager);
}

TEST_F(PopupsManagerTest, TheOverlayWrapperTakesItsFlagsAndKeepsTheContentInPlace) {
    engine::GameObject* object = engine::GameObject::Create("Overlay", nullptr, true);
    // Inactive while the flags are set, so the overlay finds them when it is activated. The two
    // flags differ, so mixing them up would fail the checks below.
    object->SetActive(false);
    auto& overlay = object->AddComponent<AdapterOverlayView>();
    overlay.darkenBackground = true;
    overlay.blockOnBackground = false;
    object->Transform().SetLocalScale({2, 2, 2});
    object->SetActive(true);
    EXPECT_TRUE(overlay.Darken());
    EXPECT_FALSE(overlay.Block());

    engine::GameObject* content = engine::GameObject::Create("Content", nullptr, true);
    content->Transform().SetLocalScale({3, 3, 3});
    content->Transform().SetLocalPosition({5, 6, 0});
    overlay.AddContent(content);
    EXPECT_EQ(content->Transform().Parent(), &object->Transform());
    // The content's own offset of 5 and 6 is dropped: it is centred on the overlay.
    EXPECT_EQ(content->Transform().LocalPosition().x, 0);
    // AddContent sets the overlay's scale back from 2 to 1 and lets the content make up for it: 3
    // / 2 = 1.5, checked below.
    EXPECT_EQ(object->Transform().LocalScale().x, 1);
    // The world scale the content had under the doubled overlay.
    EXPECT_NEAR(content->Transform().LocalScale().x, 1.5f, 1e-4f);
    EXPECT_EQ(overlay.Content(), content);

    // This call takes no darken or block argument. They come from the overlay's own flags, which
    // is why the panel ends up not catching presses.
    auto queued = manager->CreatePopupAndUseDarkAndBlockConfiguration(object, Mode::AddToQueueStart,
                                                                      false, false, false);
    ASSERT_TRUE(Finish(queued));
    EXPECT_EQ(Order(), "Overlay");
    EXPECT_EQ(manager->GetTopPopupName(), "Overlay");
    EXPECT_TRUE(manager->IsTopPopupOfType<AdapterOverlayView>());
    EXPECT_FALSE(Panel().RaycastTarget());
}

}  // namespace

namespace {

// A popup shown while no manager is registered (early start-up).
class UnmanagedPopupTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        device.Install();
    }
    FakeDevice device;
};

TEST_F(UnmanagedPopupTest, WithoutAManagerAPopupOpensAsOverAnEmptyQueue) {
    // The catalogue also lists A to D, but their files are not supplied because this test loads
    // nothing but "Anim".
    AddCatalog("popups", {{"catalog.json", kCatalog},
                          {"Anim.tpl.json", kAnimated},
                          {"Popup.anim.json", kPopupAnim}});
    ASSERT_EQ(QuarloPopupsManager::Instance(), nullptr);
    auto handle = engine::Assets::Load<engine::Template>("Anim");
    ASSERT_TRUE(Finish(handle));
    // With no manager to keep the handle, the test holds it itself and releases it at the end,
    // once the popup is no longer used.
    engine::AssetHandle<engine::Template> held = handle.Result();
    ASSERT_NE(held.Result(), nullptr);
    engine::GameObject* popup = held.Result()->Instantiate(&ui.canvasObject->Transform());
    ASSERT_NE(popup, nullptr);
    auto* animator = popup->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The 0.13 s wait comes before the entry.
    StepFor(engine::Seconds(0.1));
    EXPECT_FALSE(animator->GetCurrentStateInfo(0).IsName("Entry"));
    // The popup reports that it is animating although the animator has not left its idle state
    // yet.
    EXPECT_TRUE(popup->GetComponent<PopupView>()->IsAnimating());
    // 0.2 s in total is past the 0.13 s wait and well inside the 0.5 s entry, so the animator must
    // be in "Entry" now.
    StepFor(engine::Seconds(0.1));
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Entry"));
    // Closing with no manager ends the flow without anyone to destroy it.
    popup->GetComponent<PopupView>()->Close();
    StepFor(engine::Seconds(1));
    // The object still exists, so the view can be asked, and it stays in the closing state long
    // after the 0.25 s exit.
    EXPECT_TRUE(popup->GetComponent<PopupView>()->IsClosing());
    engine::Assets::Release(held);
}

class GlobalCanvasPopupsTest : public UiFixture {};

TEST_F(GlobalCanvasPopupsTest, TheCanvasCarriesTheManagerWithItsParts) {
    engine::GameObject* canvas = MakeGlobalCanvas();
    ASSERT_NE(canvas, nullptr);
    // The step lets the manager register itself before Instance() is read.
    Step();
    QuarloPopupsManager* manager = QuarloPopupsManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->PopupParent(), nullptr);
    ASSERT_TRUE(manager->darkenAndBlockPanel);
    // With an empty queue the darkening panel must start out hidden.
    EXPECT_FALSE(manager->darkenAndBlockPanel->GameObject().ActiveSelf());
    EXPECT_TRUE(manager->blockButton);
    EXPECT_TRUE(manager->closeAllButton);
    EXPECT_EQ(manager->GetTopPopupName(), "");
}

}  // namespace

namespace {

// Reuses the manager, panel and device of PopupsManagerTest and adds a message popup built in code
// instead of from a template.
class MessagePopupTest : public PopupsManagerTest {
protected:
    MessagePopupView& MakeMessage() {
        engine::GameObject* root = engine::GameObject::Create("MessagePopup", nullptr, true);
        // Kept inactive while the parts are attached, so the view is not enabled before its
        // references are set.
        root->SetActive(false);
        auto& view = root->AddComponent<MessagePopupView>();
        // The title gets a container of its own because the view shows and hides the title's
        // parent. Directly under the root, hiding the title would hide the whole popup.
        engine::GameObject* box = engine::GameObject::Create("TitleBox", &root->Transform(), true);
        view.title =
            engine::Ref<engine::Text>(&engine::GameObject::Create("Title", &box->Transform(), true)
                                           ->AddComponent<engine::Text>());
        view.message = engine::Ref<engine::Text>(
            &engine::GameObject::Create("Message", &root->Transform(), true)
                 ->AddComponent<engine::Text>());
        engine::Button& action = MakeButton(root->Transform(), "Action", {300, 300, 100, 50});
        view.button = engine::Ref<engine::Button>(&action);
        view.buttonText = engine::Ref<engine::Text>(
            &engine::GameObject::Create("Caption", &action.Transform(), true)
                 ->AddComponent<engine::Text>());
        // A preset caption, so that a test can tell whether InitView left it alone or replaced it.
        view.buttonText->SetText("Ok");
        view.closeButton = engine::Ref<engine::GameObject>(
            engine::GameObject::Create("Close", &root->Transform()));
        auto task =
            manager->CreatePopup(root, Mode::AddToQueueStart, true, true, false, false, false);
        EXPECT_TRUE(Finish(task));
        return view;
    }
};

TEST_F(MessagePopupTest, WithoutAnActionTheButtonRunsTheCloseDelegateOnceAndCloses) {
    MessagePopupView& view = MakeMessage();
    int closes = 0;
    // An absent title hides the title box, an absent caption keeps "Ok", and without an action the
    // button falls back to the close delegate. The first flag hides the close button.
    view.InitView(
        "Body", std::nullopt, std::nullopt, nullptr, [&] { ++closes; }, false, true);
    EXPECT_FALSE(view.title->Transform().Parent()->GameObject().ActiveSelf());
    EXPECT_FALSE(view.closeButton->ActiveSelf());
    EXPECT_EQ(view.buttonText->GetText(), "Ok");
    EXPECT_EQ(view.message->GetText(), "Body");
    finger.Click(view.button->GameObject());
    StepFor(engine::Seconds(0.2));
    // The delegate runs once, even though the press both calls it and closes the popup.
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(manager->ShownPopups(), 0);
}

TEST_F(MessagePopupTest, AnActionRunsWithoutClosingAndAnEmptyTitleShowsItsContainer) {
    MessagePopupView& view = MakeMessage();
    int actions = 0;
    int closes = 0;
    // An empty title is not the same as an absent one: it still shows the container. The caption
    // "Retry" replaces the preset "Ok".
    view.InitView(
        "Body", std::string(), std::string("Retry"), [&] { ++actions; }, [&] { ++closes; }, true,
        true);
    EXPECT_TRUE(view.title->Transform().Parent()->GameObject().ActiveSelf());
    EXPECT_TRUE(view.closeButton->ActiveSelf());
    EXPECT_EQ(view.buttonText->GetText(), "Retry");
    finger.Click(view.button->GameObject());
    StepFor(engine::Seconds(0.2));
    EXPECT_EQ(actions, 1);
    // With an action set, the button leaves closing to the action: the delegate is not called and
    // the popup stays in the queue.
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(manager->ShownPopups(), 1);
}

}  // namespace
