// The profile popup that holds its pages itself, from a small template of
// this test's own shown through the real popups manager: the avatar page
// once per new user, the page buttons, and the pages while it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "lobby/views/AvatarViewsFixture.h"
#include "lobby/views/LobbyProfilePopup.h"
#include "lobby/views/LobbyUserDataController.h"
#include "support/PointerInjector.h"

namespace {

// The popup key here must match the string Open passes to CreatePopup, and the animator key must
// match the asset named in PopupTemplate. The file names must match those given to AddCatalog in
// SetUp. A change to one of these strings has to be carried through to its partners.
constexpr const char* kCatalog = R"({ "format": "gondel-catalog/1", "entries": [
    { "key": "PagesPopup", "type": "Template", "file": "PagesPopup.tpl.json" },
    { "key": "Anim/PagesPopupTest", "type": "AnimatorController", "file": "Pages.anim.json" } ] })";

// The popup's own animator carries both its entry and exit and the swipes.
constexpr const char* kAnimator = R"({ "format": "gondel-animator/1",
  "parameters": [ { "name": "Entry", "type": "trigger" }, { "name": "Exit", "type": "trigger" },
                  { "name": "SwipeLeft", "type": "trigger" }, { "name": "SwipeRight", "type": "trigger" } ],
  "clips": [ { "name": "In", "length": 0.1, "loop": false }, { "name": "Out", "length": 0.1, "loop": false },
             { "name": "Swipe", "length": 0.1, "loop": false } ],
  "layers": [ { "name": "Base Layer", "default": "Idle",
      "states": [ { "name": "Idle", "clip": null }, { "name": "Entry", "clip": "In" }, { "name": "Exit", "clip": "Out" },
                  { "name": "Info", "clip": "Swipe" }, { "name": "Avatar", "clip": "Swipe" } ],
      "transitions": [
        { "from": "Any", "to": "Entry", "conditions": [ { "param": "Entry", "op": "trigger" } ], "duration": 0 },
        { "from": "Any", "to": "Exit", "conditions": [ { "param": "Exit", "op": "trigger" } ], "duration": 0 },
        { "from": "Any", "to": "Info", "conditions": [ { "param": "SwipeLeft", "op": "trigger" } ], "duration": 0 },
        { "from": "Any", "to": "Avatar", "conditions": [ { "param": "SwipeRight", "op": "trigger" } ], "duration": 0 } ] } ] })";

// Anchors and pivot are all at the centre, so x and y are the offset of the object's centre from
// its parent's centre. The result is a bare "rect" member without a trailing comma, so the caller
// writes the separators around it.
std::string Rect(int x, int y, int w, int h) {
    return R"("rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5], "pos": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "size": [)" + std::to_string(w) +
           ", " + std::to_string(h) + "] }";
}

// The click is bound by text: "#root" is the id PopupTemplate gives the root object, and the
// method name must be one LobbyProfilePopup exposes to templates. With width 200, the buttons at x
// -150 and 150 span -250 to -50 and 50 to 250, so a click on the centre of one can't land on the
// other.
std::string Button(const std::string& name, int x, const std::string& method) {
    return R"({ "name": ")" + name + R"(", )" + Rect(x, 300, 200, 60) +
           R"(, "components": [ { "type": "engine.Image" },
        { "type": "engine.Button", "fields": { "onClick": [
            { "target": "#root", "component": "LobbyProfilePopup", "method": ")" +
           method + R"(" } ] } } ] })";
}

// Both bodies get the same rect and lie on top of each other, so which page is seen depends on
// their canvas groups, whose alpha and input the tests read. They span y -300 to 100, clear of the
// buttons, which span 270 to 330.
std::string BodyObject(const std::string& name) {
    return R"({ "name": ")" + name + R"(", )" + Rect(0, -100, 600, 400) +
           R"(, "components": [ { "type": "engine.CanvasGroup" } ] })";
}

// The popup's fields are filled by child paths relative to the root, so renaming a child means
// changing its "ref" as well as the paths used by Child and Body. The buttons are direct children
// of the root, which lets a test find one by its bare name.
std::string PopupTemplate() {
    return R"({ "format": "gondel-template/1", "root": { "name": "PagesPopup", "id": "root", )" +
           Rect(0, 0, 1200, 900) + R"(,
      "components": [ { "type": "engine.Image" },
        { "type": "engine.Animator", "fields": { "controller": { "asset": "Anim/PagesPopupTest" } } },
        { "type": "LobbyProfilePopup", "fields": {
            "_infoHeader": { "ref": "Headers/InfoHeader" },
            "_avatarHeader": { "ref": "Headers/AvatarHeader" },
            "_infoBody": { "ref": "Info", "component": "engine.CanvasGroup" },
            "_avatarBody": { "ref": "Avatar", "component": "engine.CanvasGroup" } } } ],
      "children": [
        { "name": "Headers", )" +
           Rect(0, 400, 800, 80) + R"(, "children": [
            { "name": "InfoHeader", )" +
           Rect(0, 0, 800, 80) + R"( },
            { "name": "AvatarHeader", )" +
           Rect(0, 0, 800, 80) + R"( } ] },
        )" +
           Button("InfoButton", -150, "SwitchToInfo") + ",\n" +
           Button("AvatarButton", 150, "SwitchToAvatar") + ",\n" + BodyObject("Info") + ",\n" +
           BodyObject("Avatar") + " ] } }";
}

using Page = LobbyProfilePopup::Page;

// Each test opens the template through the popups manager, acts on it by pointer or by direct
// call, and then compares headers, canvas groups and animator state. The starting page depends on
// the stored new-avatars flag, so a test that needs the info page first clears that flag before
// calling Open.
class LobbyProfilePopupTest : public AvatarViewsFixture {
protected:
    void SetUp() override {
        AvatarViewsFixture::SetUp();
        AddCatalog("pages-popup", {{"catalog.json", kCatalog},
                                   {"PagesPopup.tpl.json", PopupTemplate()},
                                   {"Pages.anim.json", kAnimator}});
    }

    // Creation is a task, so frames are run before its result is read, and the result is read only
    // once the task is complete. A failure is reported here but still returns null, so each caller
    // has to assert on the pointer before using it.
    LobbyProfilePopup* Open() {
        auto made =
            popups->CreatePopup("PagesPopup", QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers,
                                true, true, false, false, true);
        Settle();
        EXPECT_TRUE(made.Completed());
        engine::GameObject* object = made.Completed() ? made.Result() : nullptr;
        auto* popup = object ? object->GetComponent<LobbyProfilePopup>() : nullptr;
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // The found transform is dereferenced without a check, so the path must exist in the template.
    static engine::GameObject& Child(LobbyProfilePopup& popup, const std::string& path) {
        return popup.GameObject().Transform().FindByPath(path)->GameObject();
    }
    static engine::CanvasGroup& Body(LobbyProfilePopup& popup, Page page) {
        return *Child(popup, page == Page::Info ? "Info" : "Avatar")
                    .GetComponent<engine::CanvasGroup>();
    }
    // The headers, the shown body's input and opacity, and the swipe the
    // popup's animator last took.
    static void ExpectShown(LobbyProfilePopup& popup, Page page, const char* swipeState) {
        const bool info = page == Page::Info;
        EXPECT_EQ(Child(popup, "Headers/InfoHeader").ActiveSelf(), info);
        EXPECT_EQ(Child(popup, "Headers/AvatarHeader").ActiveSelf(), !info);
        EXPECT_EQ(Body(popup, Page::Info).Interactable(), info);
        EXPECT_EQ(Body(popup, Page::Avatar).Interactable(), !info);
        EXPECT_EQ(Body(popup, page).Alpha(), 1.0f);
        auto* animator = popup.GameObject().GetComponent<engine::Animator>();
        // No transition in kAnimator leaves a state when its clip ends, so the last trigger taken
        // still names the current state after Settle. "Entry" therefore means the popup opened and
        // no swipe followed.
        EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName(swipeState)) << swipeState;
    }
    // A missing key reads as -1, which keeps a user who has no flag yet apart from one whose flag
    // was stored as 0.
    static int Flag() {
        const std::string key = "hasNewAvatars_4242";
        return engine::Prefs::Store().HasKey(key) ? engine::Prefs::Store().GetInt(key) : -1;
    }
    // Waiting until no popup is shown lets a test open the next one from an empty queue.
    void Close(LobbyProfilePopup& popup) {
        popup.CloseButtonPressed();
        Settle();
        EXPECT_EQ(popups->ShownPopups(), 0);
    }

    PointerInjector finger{[this] { Step(); }};
};

TEST_F(LobbyProfilePopupTest, ANewUserFirstSeesTheAvatarPageAndThenTheInfoPage) {
    // No stored flag is what makes the user new; with a 0 already stored the popup would open on
    // the info page.
    ASSERT_EQ(Flag(), -1);
    LobbyProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ExpectShown(*popup, Page::Avatar, "Avatar");
    // Opening on the avatar page has already stored 0, before the popup is closed, and that value
    // is what sends the second opening to the info page.
    EXPECT_EQ(Flag(), 0);
    // The base popup's opening sound, once.
    const auto& clips = audio->PlayedClips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "OpenPopup"), 1);
    Close(*popup);

    popup = Open();
    ASSERT_NE(popup, nullptr);
    // The info page is reached without a swipe, so the animator is still in the state its entry
    // trigger led to.
    ExpectShown(*popup, Page::Info, "Entry");
    EXPECT_EQ(Body(*popup, Page::Avatar).Alpha(), 0.0f);
    EXPECT_EQ(Flag(), 0);
}

TEST_F(LobbyProfilePopupTest, ThePageButtonsSwitchHeadersBodiesAndSwipe) {
    // Without this the popup would open on the avatar page and the first row's "Entry" could not
    // hold.
    LobbyUserDataController::Instance().SetShowNewAvatar(false);
    LobbyProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ExpectShown(*popup, Page::Info, "Entry");
    struct Case {
        const char* button;
        Page shown;
        // A press on the shown page's button swipes nothing.
        const char* swipeState;
    };
    // The rows run in order on one popup, each starting from the page the row before left. The
    // first row shows that a press on the current page is ignored: a swipe would have moved the
    // animator from "Entry" to "Info".
    for (const Case c :
         {Case{"InfoButton", Page::Info, "Entry"}, Case{"AvatarButton", Page::Avatar, "Avatar"},
          Case{"AvatarButton", Page::Avatar, "Avatar"}, Case{"InfoButton", Page::Info, "Info"}}) {
        SCOPED_TRACE(c.button);
        finger.Click(Child(*popup, c.button));
        Settle();
        ExpectShown(*popup, c.shown, c.swipeState);
    }
}

TEST_F(LobbyProfilePopupTest, ClosingTakesInputFromBothPagesAndHidesTheOneNotShown) {
    LobbyUserDataController::Instance().SetShowNewAvatar(false);
    for (const Page shown : {Page::Info, Page::Avatar}) {
        SCOPED_TRACE(shown == Page::Info ? "info" : "avatar");
        LobbyProfilePopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        if (shown == Page::Avatar)
            popup->SwitchToAvatar();
        // No frame is run between this call and the checks below, so they hold only if closing
        // sets both canvas groups at once and not at the end of the exit animation.
        popup->CloseButtonPressed();
        const Page hidden = shown == Page::Info ? Page::Avatar : Page::Info;
        EXPECT_EQ(Body(*popup, hidden).Alpha(), 0.0f);
        EXPECT_EQ(Body(*popup, shown).Alpha(), 1.0f);
        EXPECT_FALSE(Body(*popup, Page::Info).Interactable());
        EXPECT_FALSE(Body(*popup, Page::Avatar).Interactable());
        // The exit has to finish before the next round, which opens a popup of its own.
        Settle();
        EXPECT_EQ(popups->ShownPopups(), 0);
    }
}

}  // namespace
