// The avatar selection popup from its shipped template through the real
// popups manager, pressed as a player presses it, with the saves answered
// by the fake game server; and the grid's tabs on their own.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "lobby/views/AvatarViewsFixture.h"
#include "lobby/views/FlatAvatarGrid.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/QuarloFlatAvatarSelectionPopup.h"
#include "lobby/views/QuarloSelectableFlatAvatarView.h"
#include "support/PointerInjector.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloNameEditToolTipView.h"
#include "ui/QuestionPopupView.h"

namespace {

using json = engine::Json;

// The shipped atlas's order: F_1 .. F_6, then M_1 .. M_6.
size_t CellOf(const std::string& gender, int id) {
    // Avatar ids start at 1, so "F", 5 gives 0 + 4 = 4 and "M", 4 gives 6 + 3 = 9. Id 0 of "F"
    // would wrap to a huge index.
    return (gender == "F" ? 0 : 6) + static_cast<size_t>(id - 1);
}

// Each popup test opens the popup, acts on it through the helpers, lets the frames settle, then
// compares three places: the widgets, the requests the fake server received and the user's stored
// data. The helpers read the popup's own fields, so a renamed or rewired field shows up here
// first.
class AvatarSelectionTest : public AvatarViewsFixture {
protected:
    // Failures in here are non-fatal and end in a null return, so every caller has to assert on
    // the result before using it. Creation completes over frames, hence the Settle before
    // Completed() is looked at.
    QuarloFlatAvatarSelectionPopup* Open() {
        auto made = popups->CreatePopup("AvatarSelectionPopup",
                                        QuarloPopupAddMode::ShowImmediatelyAndRemoveOther, true,
                                        true, false, false, false);
        Settle();
        EXPECT_TRUE(made.Completed());
        engine::GameObject* object = made.Completed() ? made.Result() : nullptr;
        auto* popup = object ? object->GetComponent<QuarloFlatAvatarSelectionPopup>() : nullptr;
        EXPECT_NE(popup, nullptr);
        if (popup != nullptr) {
            // CellOf yields 0 to 11, so the grid has to hold exactly twelve cells.
            EXPECT_EQ(popup->avatars.size(), 12u);
        }
        return popup;
    }
    // The tab goes first because the grid hides the other gender's cells, and a hidden cell can't
    // be pressed. Pass exactly "F" or "M": for any other text the tab choice falls to F while
    // CellOf falls to M.
    void Press(QuarloFlatAvatarSelectionPopup& popup, const std::string& gender, int id) {
        if (gender == "M")
            finger.Click(popup.tabs[1].InactiveObject->GameObject());
        else
            finger.Click(popup.tabs[0].InactiveObject->GameObject());
        finger.Click(popup.avatars[CellOf(gender, id)]->GameObject());
        Settle();
    }
    static bool SaveOn(QuarloFlatAvatarSelectionPopup& popup) {
        return popup._saveButton->Interactable();
    }
    // Returns a list rather than one name, so that comparing it with a single entry also proves
    // that no second cell kept its checkmark.
    static std::vector<std::string> Marked(QuarloFlatAvatarSelectionPopup& popup) {
        std::vector<std::string> marked;
        for (const auto& cell : popup.avatars) {
            if (cell->_selectedCheckbox->ActiveSelf())
                marked.push_back(cell->SpriteName());
        }
        return marked;
    }
    void Save(QuarloFlatAvatarSelectionPopup& popup) {
        finger.Click(popup._saveButton->GameObject());
        // The overlay shows first; the save ends when it hides again.
        PumpUntil([&] { return GlobalUIViewLoading(); }, std::chrono::seconds(2));
        // Without the wait above, this condition would hold at once, before the save had begun.
        // Neither result is checked: if no overlay appears, the helper goes on after two seconds
        // and the caller's expectations decide.
        PumpUntil([&] { return !GlobalUIViewLoading(); }, std::chrono::seconds(10));
        Settle();
    }
    // A missing view or overlay counts as not loading, so this can be polled at any moment.
    static bool GlobalUIViewLoading() {
        GlobalUIView* view = GlobalUIView::Instance();
        return view && view->LoadingOverlay() && view->LoadingOverlay()->GameObject().ActiveSelf();
    }
    // The ASSERT leaves only this helper, not the calling test, which then runs on with the name
    // unchanged. The text is set directly on the field; both buttons are pressed by pointer.
    void AcceptName(QuarloFlatAvatarSelectionPopup& popup, const std::string& name) {
        finger.Click(popup._changeNicknameButton->GameObject());
        Step();
        auto* editor = popup._nicknameChangePanel.Get();
        ASSERT_TRUE(editor->GameObject().ActiveInHierarchy());
        editor->nameInputField->SetText(name);
        finger.Click(editor->acceptButton->GameObject());
        Step();
    }
    // The pointer is compared and not dereferenced, so it may be one whose popup has already gone.
    // The count is tested first because an empty queue has no front.
    bool Showing(const QuarloFlatAvatarSelectionPopup* popup) const {
        return popups->ShownPopups() > 0 &&
               popups->Queue().front()->GetComponent<QuarloFlatAvatarSelectionPopup>() == popup;
    }
    // Null both when nothing is shown and when the front popup is of another kind, so a non-null
    // result proves that the question itself is on top.
    QuestionPopupView* Question() const {
        return popups->ShownPopups() > 0
                   ? popups->Queue().front()->GetComponent<QuestionPopupView>()
                   : nullptr;
    }
    // Gathers the key's value from each request so far, in the order received. Bodies without the
    // key are skipped, so an empty result means it was not sent at all. Refused requests count
    // too, and nothing is reset between two saves of one test.
    std::vector<json> Sent(const char* key) {
        std::vector<json> sent;
        for (const auto& body : server.Received("updateUserInfo")) {
            if (body.contains(key))
                sent.push_back(body[key]);
        }
        return sent;
    }

    // The next "updateUserInfo" is refused, later ones succeed.
    void FailCommandOnce() {
        ExpectErrors({"Update Avatar Failed - Server returned error", "updateUserInfo"});
        // The handler outlives this function, so it shares ownership of the flag. exchange returns
        // the old value: false on the first request, which is refused, and true from then on.
        auto failed = std::make_shared<std::atomic<bool>>(false);
        server.Handle("updateUserInfo", [failed](const TestHttpPeer::Request&, const json&) {
            if (!failed->exchange(true))
                return FakeGameServer::Failure(5, "refused");
            return FakeGameServer::Success();
        });
    }

    PointerInjector finger{[this] { Step(); }};
};

TEST_F(AvatarSelectionTest, OpeningShowsThePlayersAvatarAndClosingUntouchedAsksNothing) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Marked(*popup), std::vector<std::string>{"Avatar_F_3"});
    EXPECT_TRUE(popup->tabs[0].ActiveObject->ActiveSelf());
    EXPECT_FALSE(popup->tabs[1].ActiveObject->ActiveSelf());
    // F_6 is index 5 and M_1 is index 6, the two cells on either side of the gender boundary, so
    // an off-by-one in the filter would show here.
    EXPECT_TRUE(popup->avatars[CellOf("F", 6)]->GameObject().ActiveSelf());
    EXPECT_FALSE(popup->avatars[CellOf("M", 1)]->GameObject().ActiveSelf());
    EXPECT_EQ(popup->_nickname->GetText(), "Player");
    EXPECT_EQ(AvatarShown(popup->_userAvatarView->FlatAvatarImage()), "Avatar_F_3");
    EXPECT_FALSE(SaveOn(*popup));

    finger.Click(popup->GameObject().Transform().FindByPath("CloseButton")->GameObject());
    Settle();
    // No popup left means that closing raised no question either.
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_TRUE(server.Received("updateUserInfo").empty());
}

// Save and the closing question follow different rules. Save compares the pick with the player's
// own avatar, F_3, and goes off again on returning to it, while the question still comes once
// something has been picked.
TEST_F(AvatarSelectionTest, PickingAnotherThenTheOwnAvatarTurnsSaveOffButClosingAsks) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    Press(*popup, "F", 5);
    EXPECT_TRUE(SaveOn(*popup));
    EXPECT_EQ(Marked(*popup), std::vector<std::string>{"Avatar_F_5"});
    EXPECT_EQ(AvatarShown(popup->_userAvatarView->FlatAvatarImage()), "Avatar_F_5");
    Press(*popup, "F", 3);
    EXPECT_FALSE(SaveOn(*popup));

    popup->CloseButtonPressed();
    Settle();
    ASSERT_NE(Question(), nullptr);
    EXPECT_TRUE(server.Received("updateUserInfo").empty());
}

TEST_F(AvatarSelectionTest, ClosingWithAPickAsksAndConfirmingSavesIt) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    Press(*popup, "M", 4);
    popup->CloseButtonPressed();
    Settle();
    QuestionPopupView* question = Question();
    ASSERT_NE(question, nullptr);
    question->AcceptButtonPressed();
    // Waits for the model instead of the overlay: the avatar data changes once the save has gone
    // through, which is the result checked below.
    PumpUntil([&] { return Model().AvatarData() == "Avatar_M_4"; }, std::chrono::seconds(10));
    Settle();
    // The id travels as text, and the single entry shows that confirming sent one request, not
    // two.
    EXPECT_EQ(Sent("avr"), std::vector<json>{json({{"id", "4"}, {"gEr", "M"}})});
    EXPECT_EQ(Model().AvatarData(), "Avatar_M_4");
    EXPECT_EQ(popups->ShownPopups(), 0);
}

// The player's own avatar is F_3, so M_3 has the same id and differs in gender alone. A comparison
// by id would leave Save off here.
TEST_F(AvatarSelectionTest, AGenderOnlyPickIsAChangeAndIsSaved) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    Press(*popup, "M", 3);
    EXPECT_TRUE(popup->avatars[CellOf("M", 1)]->GameObject().ActiveSelf());
    EXPECT_FALSE(popup->avatars[CellOf("F", 1)]->GameObject().ActiveSelf());
    ASSERT_TRUE(SaveOn(*popup));
    Save(*popup);
    EXPECT_EQ(Sent("avr"), std::vector<json>{json({{"id", "3"}, {"gEr", "M"}})});
    EXPECT_TRUE(Sent("nie").empty());
    EXPECT_EQ(Model().AvatarData(), "Avatar_M_3");
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_FALSE(GlobalUIViewLoading());
}

TEST_F(AvatarSelectionTest, TheNicknameIsSentOnlyWhenItChanged) {
    // An accepted unchanged name turns Save on, and saving sends nothing.
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    AcceptName(*popup, "Player");
    EXPECT_TRUE(SaveOn(*popup));
    Save(*popup);
    // Has to be checked before the second half, since the received requests add up over the whole
    // test.
    EXPECT_TRUE(server.Received("updateUserInfo").empty());
    EXPECT_EQ(popups->ShownPopups(), 0);

    // A new name and a new avatar go out together.
    popup = Open();
    // The first save closed its popup, so the earlier pointer is of no use and a new popup is
    // opened.
    ASSERT_NE(popup, nullptr);
    AcceptName(*popup, "Newname");
    EXPECT_EQ(popup->_nickname->GetText(), "Newname");
    Press(*popup, "M", 2);
    Save(*popup);
    EXPECT_EQ(Sent("nie"), std::vector<json>{json("Newname")});
    EXPECT_EQ(Sent("avr"), std::vector<json>{json({{"id", "2"}, {"gEr", "M"}})});
    EXPECT_EQ(User().Nickname(), "Newname");
    EXPECT_EQ(Model().AvatarData(), "Avatar_M_2");
}

TEST_F(AvatarSelectionTest, AFailedSaveKeepsThePicksAndSavesAgain) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Must be in place before Save, so that the first request meets the refusal.
    FailCommandOnce();
    Press(*popup, "F", 6);
    Save(*popup);
    // The error popup over the selection, which keeps the pick.
    EXPECT_NE(TopMessage(), nullptr);
    // The model keeps F_3 until the server accepts, although the popup already marks F_6.
    EXPECT_EQ(Model().AvatarData(), "Avatar_F_3");
    EXPECT_FALSE(GlobalUIViewLoading());
    // Showing looks at the front of the queue alone, so the message has to be gone before the
    // selection can be found there.
    TopMessage()->CloseButtonPressed();
    Settle();
    ASSERT_TRUE(Showing(popup));
    EXPECT_EQ(Marked(*popup), std::vector<std::string>{"Avatar_F_6"});
    EXPECT_TRUE(SaveOn(*popup));
    EXPECT_TRUE(popup->_mainCanvasGroup->Interactable());

    Save(*popup);
    EXPECT_EQ(Model().AvatarData(), "Avatar_F_6");
    // The refused request and the successful one, both carrying the avatar.
    EXPECT_EQ(Sent("avr").size(), 2u);
    EXPECT_EQ(popups->ShownPopups(), 0);
}

// Drives the grid without the popup, so the pick callback does nothing and the tabs are plain
// objects made here.
TEST_F(AvatarSelectionTest, TabsChooseTheShownAvatars) {
    UiRoot& top = Top();
    engine::RectTransform& parent = MakeRect(*top.rect, "Grid", {0, 0, 1000, 400});
    auto built = FlatAvatarGrid::Build(engine::Ref<engine::Transform>(&parent), "FlatAvatarCell",
                                       [](const FlatAvatarSprite&) {});
    const FlatAvatarGrid::Cells cells = Await(built);
    ASSERT_EQ(cells.size(), 12u);
    // One digit per cell in atlas order, so the first six digits are F and the last six are M.
    const auto shown = [&] {
        std::string text;
        for (const auto& cell : cells)
            text += cell->GameObject().ActiveSelf() ? "1" : "0";
        return text;
    };

    FlatAvatarGrid::Tabs none;
    // Everything is turned off first, so that twelve ones prove ShowFirst turned the cells on.
    // With no tabs there is nothing to filter by, and the "F" passed in has no effect.
    for (const auto& cell : cells)
        cell->GameObject().SetActive(false);
    FlatAvatarGrid::ShowFirst(none, cells, &parent, "F");
    EXPECT_EQ(shown(), "111111111111");

    engine::GameObject* a = engine::GameObject::Create("A", top.rect);
    engine::GameObject* b = engine::GameObject::Create("B", top.rect);
    // The inactive objects are left empty, so ShowFirst also has to cope with tabs that have only
    // an active one.
    FlatAvatarGrid::Tabs tabs{{engine::Ref<engine::GameObject>(a), {}, "F"},
                              {engine::Ref<engine::GameObject>(b), {}, "M"}};
    // A gender no tab holds selects the first tab.
    FlatAvatarGrid::ShowFirst(tabs, cells, &parent, "X");
    EXPECT_EQ(shown(), "111111000000");
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    // Runs after the F tab was chosen, so the F cells have to be turned off as well as the M cells
    // on.
    FlatAvatarGrid::ShowFirst(tabs, cells, &parent, "M");
    EXPECT_EQ(shown(), "000000111111");
    EXPECT_FALSE(a->ActiveSelf());
}

}  // namespace
