/*
 * Calls the adapter's popup operations and checks what the popups manager then shows, pressing
 * buttons with the fixture's finger where a reaction matters. A call puts a popup up, Settle lets
 * it come to rest, TopMessage gives the message popup on top, and ShownPopups tells what is left
 * after a press. Overlays are built from the shared content container, so tests fetch it before
 * making one, except where the refusal itself is checked. The last two tests turn to the loading
 * overlay and to the operations that the match framework calls through its popup host.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AdapterFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataTemplate.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/rest/status/ResponseStatus.h"
#include "ui/PopupView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/SceneTransitionManager.h"

namespace {

using Mode = QuarloPopupAddMode;

class AdapterPopupsTest : public AdapterFixture {
protected:
    // Some content of a module: a named object with a child.
    engine::GameObject* MakeContent() {
        // Has no parent, so a test can tell whether the original was moved, and one child, so it
        // can tell whether a copy includes what lies below.
        engine::GameObject* content = engine::GameObject::Create("ModuleContent");
        engine::GameObject::Create("Inner", &content->Transform());
        return content;
    }
    // The pointer is asserted first because the next line reads through it. A failed ASSERT leaves
    // only this helper, and Settle lets a closing popup go before the caller counts.
    void PressAction() {
        ASSERT_NE(TopMessage(), nullptr);
        finger.Click(TopMessage()->button->GameObject());
        Settle();
    }
    void PressClose() {
        ASSERT_NE(TopMessage(), nullptr);
        finger.Click(*TopMessage()->closeButton);
        Settle();
    }
};

}  // namespace

TEST_F(AdapterPopupsTest, OverlaysNeedTheSharedContainerAndThenWrapACopyOfTheContent) {
    ExpectErrors({"Shared content container not yet fetched - cannot show popups."});
    engine::GameObject* content = MakeContent();
    // Both forms are tried: this one returns the popup at once, the next one a task. Each gives
    // null and logs the refusal, which makes the two lines counted below.
    EXPECT_EQ(Adapter().ShowOverlay("", false, content, Mode::AddToQueueEnd, true, true), nullptr);
    auto early = Adapter().ShowOverlay(content, Mode::AddToQueueEnd, std::nullopt, std::nullopt);
    // The refusal is a finished task with a null result, so a caller has to check the result as
    // well.
    ASSERT_TRUE(Finish(early));
    EXPECT_EQ(early.Result(), nullptr);
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_EQ(CountLines("Shared content container not yet fetched - cannot show popups."), 2u);

    FetchShared();
    // The content that was refused before is used again; a refusal leaves it intact.
    IQuarloPopupRef* overlay =
        Adapter().ShowOverlay("ignored", true, content, Mode::AddToQueueEnd, false, std::nullopt);
    ASSERT_NE(overlay, nullptr);
    Settle();
    ASSERT_EQ(popups->ShownPopups(), 1);
    EXPECT_EQ(popups->Queue().front(), overlay->RootObject());
    // The overlay holds a copy; the module's object stays where it was.
    ASSERT_NE(overlay->Content(), nullptr);
    EXPECT_NE(overlay->Content(), content);
    EXPECT_EQ(overlay->Content()->Name(), "ModuleContent");
    EXPECT_EQ(overlay->Content()->Transform().Parent(), &overlay->RootObject()->Transform());
    // The child was copied along with its parent.
    EXPECT_EQ(overlay->Content()->Transform().ChildCount(), 1);
    EXPECT_EQ(content->Transform().Parent(), nullptr);

    auto shown = Adapter().ShowOverlay(content, Mode::ShowImmediatelyOverCurrent, std::nullopt,
                                       std::nullopt);
    ASSERT_TRUE(Finish(shown));
    ASSERT_NE(shown.Result(), nullptr);
    // The overlay goes on top and the earlier one stays, so two are shown. No Settle is needed:
    // once the task has finished, the popup is already counted.
    EXPECT_EQ(popups->ShownPopups(), 2);
    EXPECT_EQ(popups->Queue().front(), shown.Result()->RootObject());
}

// The host shows a copy of a module's content: the buttons its template
// bound answer on the copy, and act on the copy's objects.
TEST_F(AdapterPopupsTest, AnOverlayAnswersTheButtonsItsTemplateBound) {
    FetchShared();
    // A click on Hide calls SetActive(false) on the object named Marker. The content and its copy
    // each have a Marker, so the one that goes inactive shows which of them the button is bound
    // to.
    auto parsed = engine::DataTemplate::Parse(R"({"format": "gondel-template/1", "root": {
        "name": "Bound", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
        "children": [
          {"name": "Marker", "rect": {"size": [10, 10]}},
          {"name": "Hide", "rect": {"pos": [0, 0], "size": [300, 120]}, "components": [
            {"type": "engine.Image"},
            {"type": "engine.Button", "fields": {"onClick": [
              {"target": "Marker", "method": "SetActive", "arg": false}]}}]}]}})",
                                              "bound.tpl.json");
    ASSERT_NE(parsed, nullptr);
    // This is already a copy of the template, and ShowOverlay copies it again. The binding has to
    // survive that second copy and move from the content's Marker to the new one.
    engine::GameObject* content = engine::Instantiate(*parsed, nullptr);
    ASSERT_NE(content, nullptr);
    auto shown = Adapter().ShowOverlay(content, Mode::ShowImmediatelyOverCurrent, std::nullopt,
                                       std::nullopt);
    ASSERT_TRUE(Finish(shown));
    ASSERT_NE(shown.Result(), nullptr);
    Settle();
    engine::GameObject* copy = shown.Result()->Content();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, content);
    engine::Transform* marker = copy->Transform().FindChild("Marker");
    ASSERT_NE(marker, nullptr);
    // Must be active before the click, or finding it inactive afterwards would prove nothing.
    ASSERT_TRUE(marker->GameObject().ActiveSelf());

    finger.Click(copy->Transform().FindChild("Hide")->GameObject());
    Settle();
    EXPECT_FALSE(marker->GameObject().ActiveSelf()) << "the copy's button acts on the copy";
    // The other half of the proof: a binding still tied to the original would have switched this
    // Marker off.
    EXPECT_TRUE(content->Transform().FindChild("Marker")->GameObject().ActiveSelf());
}

TEST_F(AdapterPopupsTest, DarkenAndBlockAreAppliedOneByOneOverTheWrappersOwnFlags) {
    FetchShared();
    // An unset value keeps the wrapper's flag and a set one replaces that flag alone. With darken
    // false and block unset, the overlay no longer darkens but still blocks.
    struct Case {
        std::optional<bool> darken, block;
        bool darkens, blocks;
    };
    // The shipped overlay wrapper darkens and blocks.
    for (const Case& c :
         {Case{std::nullopt, std::nullopt, true, true}, Case{false, std::nullopt, false, true},
          Case{std::nullopt, false, true, false}, Case{false, false, false, false},
          Case{true, true, true, true}}) {
        IQuarloPopupRef* overlay =
            Adapter().CreateAndConfigureEmptyOverlayInstance(nullptr, c.darken, c.block);
        ASSERT_NE(overlay, nullptr);
        auto* view = overlay->RootObject()->GetComponent<PopupView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Darken(), c.darkens);
        EXPECT_EQ(view->Block(), c.blocks);
        EXPECT_EQ(overlay->Content(), nullptr) << "no content given, none added";
        EXPECT_EQ(popups->ShownPopups(), 0) << "built, not queued";
        EXPECT_EQ(overlay->RootObject()->Transform().Parent(), &popups->Transform())
            << "made under the popups manager";
        // It was never queued, so the test removes it by itself.
        engine::Destroy(overlay->RootObject());
    }
}

TEST_F(AdapterPopupsTest, ErrorPopupFollowsItsActionAndCloseTable) {
    // The action button can run the custom action, close the popup, or do both. When a button is
    // asked for that would do neither, no popup appears at all. When none is asked for, the popup
    // appears with just its close control, and the custom action and closeOnAction have no effect.
    struct Case {
        const char* name;
        bool hasActionButton;
        bool customAction;
        bool closeOnAction;
        bool shows;
        bool actionButtonShown;
        // After pressing the action button: custom action runs, popup gone.
        bool actionRuns;
        bool closedByAction;
    };
    for (const Case& c : {
             Case{"no action button", false, true, true, true, false, false, false},
             Case{"custom action, close on action", true, true, true, true, true, true, true},
             Case{"custom action, stays open", true, true, false, true, true, true, false},
             Case{"no custom action, close on action", true, false, true, true, true, false, true},
             Case{"no custom action, no close", true, false, false, false, false, false, false},
         }) {
        SCOPED_TRACE(c.name);
        int actions = 0;
        int closes = 0;
        // Left empty, it stands for no custom action.
        std::function<void()> action;
        if (c.customAction)
            action = [&] { ++actions; };
        Adapter().ShowErrorPopup(
            false, "Body", "Head", c.hasActionButton, action, [&] { ++closes; }, c.closeOnAction);
        Settle();
        if (!c.shows) {
            EXPECT_EQ(popups->ShownPopups(), 0);
            // Nothing was put up, so there is nothing to press or to clear before the next case.
            continue;
        }
        ASSERT_NE(TopMessage(), nullptr);
        EXPECT_EQ(TopMessage()->message->GetText(), "Body");
        EXPECT_EQ(TopMessage()->title->GetText(), "Head");
        EXPECT_TRUE(Shown(TopMessage()->closeButton.Get())) << "closing is allowed";
        EXPECT_EQ(Shown(&TopMessage()->button->GameObject()), c.actionButtonShown);
        if (c.actionButtonShown) {
            PressAction();
            EXPECT_EQ(actions, c.actionRuns ? 1 : 0);
            EXPECT_EQ(popups->ShownPopups(), c.closedByAction ? 0 : 1);
        }
        // The custom close logic belongs to the close control.
        EXPECT_EQ(closes, 0);
        // The popup is still up when there was no action button or the action left it open.
        // Closing it by its control must run the close callback once, and it leaves the screen
        // empty for the next case.
        if (popups->ShownPopups() > 0) {
            PressClose();
            EXPECT_EQ(closes, 1);
        }
        EXPECT_EQ(popups->ShownPopups(), 0);
    }
}

TEST_F(AdapterPopupsTest, AThrowingCustomActionIsLoggedAndTheTopPopupStillCloses) {
    ExpectErrors({"Exception when invoking Action"});
    // The action throws while closeOnAction is true: the exception must not escape through the
    // click, and the close that follows the action must still happen. The empty close callback has
    // to be accepted too.
    Adapter().ShowErrorPopup(
        true, "", "", true, [] { throw std::runtime_error("module failed"); }, {}, true);
    Settle();
    ASSERT_NE(TopMessage(), nullptr);
    EXPECT_EQ(TopMessage()->title->GetText(), QuarloPopupsManager::NO_CONNECTION_TITLE_TEXT)
        << "an empty header takes the popup's own";
    PressAction();
    EXPECT_EQ(popups->ShownPopups(), 0);
    // The exception's own text is logged, so a module's failure can be traced.
    EXPECT_EQ(CountLines("module failed"), 1u);
}

TEST_F(AdapterPopupsTest, CommsErrorsShowThePopupOfTheirCommandOrOnlyLog) {
    ExpectErrors({"Comms error on command "});
    // The command decides whether a popup appears and whether it can be closed; the status decides
    // its title. Timeout and NetworkError give the no-connection title, JsonStsNotSuccess and
    // Unknown the general one. Names are matched with their case: buildObject shows a popup, while
    // BuildObject only logs, even with a network error.
    struct Case {
        const char* command;
        ResponseStatus status;
        bool shows;
        bool network;
        bool closable;
    };
    for (const Case& c :
         {Case{"buildObject", ResponseStatus::JsonStsNotSuccess, true, false, true},
          Case{"buildCraftingObject", ResponseStatus::Timeout, true, true, true},
          Case{"collectPlanJackpot", ResponseStatus::NetworkError, true, true, false},
          Case{"assignUserToRace", ResponseStatus::Unknown, true, false, true},
          Case{"collectPrize", ResponseStatus::NetworkError, true, true, true},
          Case{"getPlans", ResponseStatus::Timeout, false, false, false},
          Case{"BuildObject", ResponseStatus::NetworkError, false, false, false}}) {
        SCOPED_TRACE(c.command);
        Adapter().OnCommsError(c.command, c.status);
        Settle();
        // Logged in every case, with or without a popup. The count goes by the command's name, so
        // each case needs a name that no earlier case has logged.
        EXPECT_EQ(CountLines(std::string("Comms error on command ") + c.command), 1u);
        if (!c.shows) {
            EXPECT_EQ(popups->ShownPopups(), 0);
            continue;
        }
        ASSERT_NE(TopMessage(), nullptr);
        EXPECT_EQ(TopMessage()->title->GetText(),
                  c.network ? QuarloPopupsManager::NO_CONNECTION_TITLE_TEXT
                            : QuarloPopupsManager::ERROR_TITLE_TEXT);
        EXPECT_EQ(Shown(TopMessage()->closeButton.Get()), c.closable);
        EXPECT_FALSE(Shown(&TopMessage()->button->GameObject())) << "no action of its own";
        // The popup for collectPlanJackpot has neither a close control nor an action button, so no
        // press could remove it; the manager clears it, as it does for the others.
        popups->RemoveAllPopups();
        Settle();
    }
    // Without a status the command counts as failed for an unknown reason.
    Adapter().OnCommsError("collectPrize");
    Settle();
    ASSERT_NE(TopMessage(), nullptr);
    EXPECT_EQ(TopMessage()->title->GetText(), QuarloPopupsManager::ERROR_TITLE_TEXT);
}

TEST_F(AdapterPopupsTest, TierJackpotErrorClosesAndThenStartsTheCraftingCheckWhenSet) {
    ExpectErrors({"Comms error on command collectTierJackpot"});
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    // Unset: the button only closes.
    Adapter().OnCommsError("collectTierJackpot", ResponseStatus::Timeout);
    Settle();
    ASSERT_NE(TopMessage(), nullptr);
    EXPECT_TRUE(Shown(TopMessage()->closeButton.Get()));
    PressAction();
    EXPECT_EQ(popups->ShownPopups(), 0);
    // The press alone would look the same with a check that does nothing, so the log line confirms
    // that none was set.
    EXPECT_EQ(CountLines("No crafting jackpot check set - only closing the popup."), 1u);

    // Set: closes first, then starts the check with the tier popup asked for,
    // without waiting for it.
    std::vector<std::string> order;
    // Keeps the check unfinished until the test completes it, so the test can look at the state
    // while the check is still running.
    engine::TaskCompletionSource<void> checkEnds;
    // After the co_await the coroutine still reads its captures through the lambda object, so the
    // lambda has to live until the check has ended. That is why the test clears the check only at
    // its end.
    Adapter().SetCraftingJackpotCheck([&](bool showTierCompletedPopup) -> engine::Task<void> {
        // Notes the number of shown popups at the moment the check starts. "with 0 shown"
        // therefore proves that the popup had closed before, and "true" that the tier popup was
        // asked for.
        order.push_back(std::string("check ") + (showTierCompletedPopup ? "true" : "false") +
                        " with " + std::to_string(popups->ShownPopups()) + " shown");
        co_await checkEnds.Task();
        order.push_back("check ended");
    });
    Adapter().OnCommsError("collectTierJackpot", ResponseStatus::JsonStsNotSuccess);
    Settle();
    PressAction();
    // One entry only: the check has started but still waits, and the press has already been dealt
    // with.
    EXPECT_EQ(order, (std::vector<std::string>{"check true with 0 shown"}));
    checkEnds.TrySetResult();
    // A frame for the resumed check to write its last entry.
    Step();
    EXPECT_EQ(order.back(), "check ended");
    // Process-wide: the next test starts unset again.
    QuarloAdapter::SetCraftingJackpotCheck({});
}

TEST_F(AdapterPopupsTest, LoadingShowsAndHidesTheGlobalOverlayAtOnce) {
    QuarloLoadingOverlay* overlay = GlobalUIView::Instance()->LoadingOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->GameObject().ActiveSelf());
    // ShowLoading returns something callable, which is empty here, so callers must test it before
    // calling it.
    EXPECT_FALSE(static_cast<bool>(Adapter().ShowLoading())) << "no progress action";
    Step();
    EXPECT_TRUE(overlay->GameObject().ActiveSelf());
    StepFor(engine::Seconds(5));
    // Five seconds of frames have passed and the overlay is still up; it stays until CloseLoading
    // is called.
    EXPECT_TRUE(overlay->GameObject().ActiveSelf()) << "untimed";
    Adapter().CloseLoading();
    // Checked without a frame in between, whereas the showing above was given one.
    EXPECT_FALSE(overlay->GameObject().ActiveSelf());
}

TEST_F(AdapterPopupsTest, TheMatchFrameworksPopupOperationsReachTheManagerAndTheGlobalView) {
    // The adapter is the framework's popup host once made (made first: the
    // order in which a call's arguments are evaluated differs by compiler).
    QuarloAdapter& adapter = Adapter();
    // Making the adapter is enough to register it; the test makes no separate call for that.
    EXPECT_EQ(IPopupGameAdapter::Host(), &adapter);
    FetchShared();

    auto created = Adapter().CreatePopup(QuarloPopupsManager::MESSAGE_POPUP_KEY,
                                         Mode::AddToQueueEnd, true, true);
    ASSERT_TRUE(Finish(created));
    ASSERT_NE(created.Result(), nullptr);
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 1);
    // The object that the task hands back is the very one at the front of the queue, not a
    // template or a second copy.
    EXPECT_EQ(popups->Queue().front(), created.Result());

    Adapter().RemoveAllPopups();
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);

    auto transition = Adapter().LoadSceneTransition("BackToLobbyTransition");
    ASSERT_TRUE(Finish(transition));
    SceneTransitionManager* holder =
        canvas->GetComponentInChildren<SceneTransitionManager>(engine::IncludeInactive::Yes);
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(holder->CurrentTransition(), nullptr);
    // The loaded object bears the name it was asked for by, which ties it to this request.
    EXPECT_EQ(holder->CurrentTransition()->Name(), "BackToLobbyTransition");
}
