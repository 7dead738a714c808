/*
 * Asks the popup manager for generic messages, errors, ban notices and questions, then checks what
 * the popups show, play, report and call back. A fixture installs a fake device and builds the
 * global canvas, and its tests take the manager from Manager::Instance() once that canvas exists.
 * A test makes a request, steps the engine until the template, icon and entry have had their time,
 * presses buttons through `finger`, and reads the view at the front of the manager's queue. The
 * main fixture uses the shipped assets with a recording audio backend; another leaves those assets
 * out to exercise failures. Two fixtures derived from the main one add a background controller or
 * an offscreen renderer just before the canvas is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TableLocalization.h"
#include "UiFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/rest/QuarloBugReportController.h"
#include "platform/socket/QuarloBackgroundController.h"
#include "support/FakeDevice.h"
#include "support/RecordingAudio.h"
#include "support/TestHttpPeer.h"
#include "ui/BanMessagePopupView.h"
#include "ui/GlobalUIView.h"
#include "ui/MessagePopupView.h"
#include "ui/MovingElementsMessagePopupView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/QuestionPopupView.h"

namespace {

using Mode = QuarloPopupAddMode;
using Manager = QuarloPopupsManager;

// A plain popup to show under another (the sounds are the shipped ones).
constexpr const char* kSoundsCatalog = R"({ "format": "gondel-catalog/1", "entries": [
    { "key": "Below", "type": "Template", "file": "Below.tpl.json" } ] })";
// Both fixtures use this template. Its only component is a plain PopupView, so while "Below" is at
// the front of the queue TopMessage() and TopQuestion() return null.
constexpr const char* kBelow = R"({ "format": "gondel-template/1",
    "root": { "name": "Below", "components": [ { "type": "PopupView" } ] } })";

// The shipped global canvas with the shipped popup templates and icons, a
// recording audio backend and the fake device.
class GenericMessagesTest : public UiFixture {
protected:
    // The order matters: audio backend, assets, keys and the extra catalogue are in place before
    // BeforeCanvas() runs, and the canvas comes last. The manager is fetched only after the global
    // view reports that it has loaded, and a failed assertion on the way leaves `manager` null.
    void SetUp() override {
        UiFixture::SetUp();
        device.Install();
        auto backend = std::make_unique<RecordingAudio>();
        // The raw pointer has to be taken here, because the move below hands ownership to the
        // audio system and leaves `backend` empty.
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        UseShippedAssets();
        ConfigureShippedKeys();
        AddCatalog(
            "popup-messages",
            {{"catalog.json", kSoundsCatalog}, {"apply.ogg", "OggS"}, {"Below.tpl.json", kBelow}});
        BeforeCanvas();
        canvas = MakeGlobalCanvas();
        ASSERT_NE(canvas, nullptr);
        GlobalUIView* view = canvas->GetComponent<GlobalUIView>();
        ASSERT_TRUE(StepUntil([&] { return view->IsLoaded(); }, engine::Seconds(5)));
        manager = Manager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    // Hook for derived fixtures that need something to exist before the global canvas. The device,
    // audio and assets are already set up when it runs, but `canvas` and `manager` are still null.
    virtual void BeforeCanvas() {}

    // Lets the popup's icon load and its entry play.
    void Settle() { StepFor(engine::Seconds(1)); }
    // One click followed by a full second of stepping, so callbacks and exit animations have run
    // before the next check. Tests of a double tap call finger.Click() twice instead, because
    // settling in between would let the exit finish.
    void Press(const engine::GameObject& target) {
        finger.Click(target);
        Settle();
    }

    // Names in the queue, front first and joined by commas. An error over the plain popup gives
    // "MessagePopup,Below"; a null entry appears as "?" rather than being dereferenced.
    std::string Order() const {
        std::string out;
        for (engine::GameObject* popup : manager->Queue())
            out += (out.empty() ? "" : ",") + (popup ? popup->Name() : std::string("?"));
        return out;
    }
    // Puts the plain popup in the queue and waits for its creation, so a later request has
    // something to cover. A failed assertion here ends only this helper; the calling test goes on.
    void QueueBelow() {
        auto below =
            manager->CreatePopup("Below", Mode::AddToQueueStart, true, true, false, false, false);
        ASSERT_TRUE(Finish(below));
    }
    // The count is checked first so that front() is not called on an empty queue. The result is
    // also null when the front popup has no MessagePopupView, so tests assert on it before use.
    MessagePopupView* TopMessage() const {
        return manager->ShownPopups() > 0
                   ? manager->Queue().front()->GetComponent<MessagePopupView>()
                   : nullptr;
    }
    QuestionPopupView* TopQuestion() const {
        return manager->ShownPopups() > 0
                   ? manager->Queue().front()->GetComponent<QuestionPopupView>()
                   : nullptr;
    }
    // Looks at the whole hierarchy: an active object under a hidden parent counts as not shown,
    // and so does a null pointer.
    static bool Shown(const engine::GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The icon's file stem, "" when the icon is hidden.
    static std::string Icon(const engine::Ref<engine::Image>& image) {
        // A missing image, a hidden one and one without a sprite all give "", so an expected ""
        // does not tell these cases apart.
        if (!image || !Shown(&image->GameObject()) || !image->Sprite())
            return "";
        return image->Sprite()->File().stem().string();
    }
    // Settling after the removal matters in table loops: the next case must start without
    // leftovers, and the handle counts are read right after this.
    void CloseAll() {
        manager->RemoveAllPopups();
        Settle();
    }

    FakeDevice device;
    // Not owned. The audio system owns the backend, so this is valid only while that backend stays
    // installed.
    RecordingAudio* audio = nullptr;
    engine::GameObject* canvas = nullptr;
    Manager* manager = nullptr;
};

// What one generic message shows.
struct Shows {
    // Front first, in the format of Order(). "MessagePopup" alone means that the request also
    // removed "Below".
    std::string order;  // the queue after the request, over one popup "Below"
    std::string message;
    std::optional<std::string> title;  // nullopt: the title's container is hidden
    std::string caption;
    bool closeButton = false;
    bool actionButton = false;
    std::string icon;
};

// Each row starts with "Below" queued, sends one request and compares the popup on top with the
// row. It then empties the queue and checks that no asset handle is still held, so a leak is
// reported under the row that caused it.
TEST_F(GenericMessagesTest, EachMessageOperationFillsTheMessagePopupByItsTable) {
    const std::string network = Manager::NO_CONNECTION_BODY_TEXT;
    const std::string server = Manager::ERROR_BODY_TEXT;
    // What counts is that the callback is not empty: a failed login shows its action button when
    // given this retry and hides it when given {}.
    auto noop = [] {};
    struct Case {
        const char* name;
        std::function<void(Manager&)> request;
        Shows shows;
    };
    const std::vector<Case> cases = {
        {"maintenance",
         [](Manager& m) {
             // As the user controller's maintenance event reaches it.
             engine::Event<const Response&> onShowMaintenancePopup;
             // This is the one row whose queue ends up without "Below": the maintenance notice
             // stands alone, while the other requests go in front of what is already there.
             onShowMaintenancePopup.Add(&m, &Manager::ShowMaintenancePopup);
             onShowMaintenancePopup.Invoke(Response(ResponseStatus::JsonStsNotSuccess));
         },
         {"MessagePopup", "Scheduled Server Maintenance \n We will be back soon!", "OOPS...", "OK",
          false, false, ""}},
        {"connection error",
         [](Manager& m) { m.ShowGenericConnectionError(); },
         {"MessagePopup,Below", network, "Connection Lost", "Try again", false, true, ""}},
        {"connection error, custom",
         [](Manager& m) { m.ShowGenericConnectionError("Body", "Head", "Again"); },
         {"MessagePopup,Below", "Body", "Head", "Again", false, true, ""}},
        {"network error",
         [](Manager& m) { engine::Forget(m.ShowError(true)); },
         {"MessagePopup,Below", network, "Connection Lost", "Try again", true, false,
          "NoConnectionErrorIcon"}},
        {"server error, no close, no action",
         [](Manager& m) { engine::Forget(m.ShowError(false, {}, {}, {}, {}, {}, {}, false)); },
         {"MessagePopup,Below", server, "Oops...", "Try again", false, false, "ServerErrorIcon"}},
        {"server error, custom everything",
         [&](Manager& m) {
             // The empty title is a value, not an absence. The title's container is shown with ""
             // in it, whereas {} in the row above falls back to "Oops...".
             engine::Forget(m.ShowError(false, "Body", "", "Go", noop, {}, "NoConnectionErrorIcon",
                                        true, true));
         },
         {"MessagePopup,Below", "Body", "", "Go", true, true, "NoConnectionErrorIcon"}},
        {"claim error",
         [](Manager& m) { engine::Forget(m.ShowClaimError(false)); },
         {"MessagePopup,Below", "Error claiming reward.", "Oops...", "Try again", true, false,
          "ServerErrorIcon"}},
        {"claim error, network",
         [](Manager& m) { engine::Forget(m.ShowClaimError(true)); },
         {"MessagePopup,Below", network, "Connection Lost", "Try again", true, false,
          "NoConnectionErrorIcon"}},
        {"login failed, time-out, with retry",
         [&](Manager& m) { m.ShowLoginFailedPopup(Response(ResponseStatus::Timeout), noop); },
         {"MessagePopup,Below", network, "Connection Lost", "Try again", false, true,
          "NoConnectionErrorIcon"}},
        {"login failed, server answer",
         [&](Manager& m) {
             // The status picks the texts and the icon: a time-out gives the connection wording
             // with NoConnectionErrorIcon, while this status, or no response at all, gives the
             // server wording with ServerErrorIcon.
             m.ShowLoginFailedPopup(Response(ResponseStatus::JsonStsNotSuccess), noop);
         },
         {"MessagePopup,Below", server, "Oops...", "Try again", false, true, "ServerErrorIcon"}},
        {"login failed, no answer, no retry",
         [](Manager& m) { m.ShowLoginFailedPopup(std::nullopt, {}); },
         {"MessagePopup,Below", server, "Oops...", "Try again", false, false, "ServerErrorIcon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueueBelow();
        c.request(*manager);
        Settle();
        EXPECT_EQ(Order(), c.shows.order);
        MessagePopupView* view = TopMessage();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->message->GetText(), c.shows.message);
        // The parent is checked because the title's container is what gets hidden when there is no
        // title. The text itself is compared only for rows that expect one.
        EXPECT_EQ(Shown(&view->title->Transform().Parent()->GameObject()),
                  c.shows.title.has_value());
        if (c.shows.title) {
            EXPECT_EQ(view->title->GetText(), *c.shows.title);
        }
        EXPECT_EQ(view->buttonText->GetText(), c.shows.caption);
        EXPECT_EQ(Shown(view->closeButton.Get()), c.shows.closeButton);
        EXPECT_EQ(Shown(&view->button->GameObject()), c.shows.actionButton);
        EXPECT_EQ(Icon(view->_customizableImage), c.shows.icon);
        CloseAll();
        // Removing the popups must also release the template and icon handles they held. A count
        // above zero here would carry over into the next row.
        EXPECT_EQ(manager->HeldHandles(), 0u);
    }
}

// The first callback belongs to the action button and the second to the close button. The action
// button of ShowError leaves the popup open, while that of ShowGenericConnectionError closes it,
// even when its callback throws.
TEST_F(GenericMessagesTest, ErrorButtonsRunTheirLogicOnceAndOnlyTheCloseCloses) {
    int clicks = 0;
    int closes = 0;
    auto requested = manager->ShowError(
        false, {}, {}, {}, [&] { ++clicks; }, [&] { ++closes; });
    // Complete as soon as it is asked for, before the template has loaded.
    EXPECT_TRUE(requested.Completed());
    Settle();
    MessagePopupView* view = TopMessage();
    ASSERT_NE(view, nullptr);
    // Shown: "OpenPopup" with a light haptic.
    EXPECT_THAT(*audio, Played("OpenPopup"));
    ASSERT_FALSE(device.Haptics().Entries().empty());
    EXPECT_EQ(device.Haptics().Entries().back().kind, device::HapticKind::LightImpact);
    // Kept as a baseline because opening the popup has already added haptics; the check after
    // closing asks for exactly one more.
    const size_t haptics = device.Haptics().Entries().size();
    // Drops the opening sound, so the later comparison with the single clip "ClosePopup" covers
    // only what the presses caused.
    audio->Clear();
    Press(view->button->GameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(manager->ShownPopups(), 1);
    // A double tap: the second press comes during the exit.
    engine::GameObject& close = *view->closeButton;
    finger.Click(close);
    finger.Click(close);
    Settle();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(manager->ShownPopups(), 0);
    // Closed once: one "ClosePopup", one more light haptic.
    EXPECT_EQ(audio->PlayedClips(), std::vector<std::string>{"ClosePopup"});
    EXPECT_EQ(device.Haptics().Entries().size(), haptics + 1);

    // A failing listener is logged; the popup still closes.
    ExpectErrors({"Exception when invoking Action. Exception: "});
    manager->ShowGenericConnectionError({}, {}, {}, [] { throw std::runtime_error("boom"); });
    Settle();
    ASSERT_NE(TopMessage(), nullptr);
    // The view is looked up again because the pointer taken earlier belongs to a popup that has
    // since closed.
    Press(TopMessage()->button->GameObject());
    EXPECT_TRUE(Logs().Contains("Exception when invoking Action. Exception: "));
    EXPECT_EQ(manager->ShownPopups(), 0);
}

// "First" is fully shown before the error covers it, so it goes from active to inactive and back.
// That lets the test tell a replayed entry from a first showing.
TEST_F(GenericMessagesTest, ClosingAnErrorShowsThePopupBelowAgainWithItsSoundAndEntry) {
    auto first =
        manager->ShowMessagePopup("First", std::nullopt, std::nullopt, Mode::AddToQueueStart, {},
                                  {}, true, true, false, false, "");
    ASSERT_TRUE(Finish(first));
    MessagePopupView* below = first.Result();
    ASSERT_NE(below, nullptr);
    Settle();
    engine::Forget(manager->ShowError(true));
    Settle();
    ASSERT_EQ(manager->ShownPopups(), 2);
    EXPECT_FALSE(below->GameObject().ActiveSelf());
    // Cleared before the click, so the "OpenPopup" checked at the end is the one played when the
    // lower popup returns, not one from the earlier requests.
    audio->Clear();
    finger.Click(*TopMessage()->closeButton);
    // Stops on the step in which the popup becomes active again. Settling here would run past the
    // entry, and the IsAnimating() check below would find it already at rest.
    ASSERT_TRUE(StepUntil([&] { return below->GameObject().ActiveSelf(); }, engine::Seconds(2)));
    // Its entry runs again, to its resting state.
    EXPECT_TRUE(below->IsAnimating());
    Settle();
    EXPECT_FALSE(below->IsAnimating());
    auto* animator = below->GameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Shown"));
    EXPECT_EQ(manager->ShownPopups(), 1);
    EXPECT_THAT(*audio, PlayedInOrder({"ClosePopup", "OpenPopup"}));
}

// Follows two rounds. The first press raises `retries` to 1, and the callback shows a second login
// popup; the press on that one raises it to 2, and nothing more is shown, which leaves the queue
// empty.
TEST_F(GenericMessagesTest, TryAgainClosesTheLoginPopupAndRetriesOnceUntilALoginSucceeds) {
    int retries = 0;
    // The lambda refers to the variable that holds it so that it can pass itself on again. `retry`
    // therefore has to outlive the popups that may still call it.
    std::function<void()> retry = [&] {
        // The first retry fails again, the second succeeds.
        if (++retries == 1)
            manager->ShowLoginFailedPopup(Response(ResponseStatus::NetworkError), retry);
    };
    manager->ShowLoginFailedPopup(Response(ResponseStatus::NetworkError), retry);
    Settle();
    ASSERT_NE(TopMessage(), nullptr);
    engine::GameObject& first = TopMessage()->button->GameObject();
    // Both clicks hit the same button with no stepping between them. The popup must take only the
    // first, or `retries` would be 2 and the chain would already have ended.
    finger.Click(first);
    finger.Click(first);
    Settle();
    EXPECT_EQ(retries, 1);
    EXPECT_EQ(manager->ShownPopups(), 1);
    ASSERT_NE(TopMessage(), nullptr);
    // TopMessage() is read afresh because this press is meant for the popup shown by the retry,
    // not for the closed one that `first` refers to.
    Press(TopMessage()->button->GameObject());
    EXPECT_EQ(retries, 2);
    EXPECT_EQ(manager->ShownPopups(), 0);
    EXPECT_EQ(manager->HeldHandles(), 0u);
}

TEST_F(GenericMessagesTest, TheBanNoticeFollowsTheAccountStatus) {
    struct Case {
        AccountStatus status;
        // Only the beginning of the text is listed. An empty string means that the notice must
        // have no message at all.
        std::string messageStart;
        std::string title;
        bool closeButton;
    };
    const std::vector<Case> cases = {
        {AccountStatus::BanFromLogin, "Your account has been suspended", "Failed to connect",
         false},
        {AccountStatus::BanFromPurchase, "Your account is prohibited", "Purchase Error", true},
        {AccountStatus::WarnBeforeBan, "Our system detected a refund request", "IMPORTANT NOTICE!",
         true},
        {AccountStatus::Active, "", "", true},
        {AccountStatus::BanFromVideo, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        auto shown = manager->ShowBanMessagePopup(Mode::AddToQueueStart, c.status);
        ASSERT_TRUE(Finish(shown));
        BanMessagePopupView* view = shown.Result();
        ASSERT_NE(view, nullptr);
        // rfind with position 0 can match only at the start, so a result of 0 means "begins with".
        // An empty prefix matches whatever the text is, which is why the next check compares
        // emptiness as well.
        EXPECT_EQ(view->message->GetText().rfind(c.messageStart, 0), 0u);
        EXPECT_EQ(c.messageStart.empty(), view->message->GetText().empty());
        EXPECT_EQ(view->title->GetText(), c.title);
        // The container stays visible even for the statuses whose title is "", unlike a message
        // popup that is given no title.
        EXPECT_TRUE(Shown(&view->title->Transform().Parent()->GameObject()));
        EXPECT_EQ(Shown(view->closeButton.Get()), c.closeButton);
        EXPECT_EQ(view->buttonText->GetText(), "Support");
        EXPECT_TRUE(Shown(&view->button->GameObject()));
        EXPECT_EQ(Icon(view->_customizableImage), "ServerErrorIcon");
        CloseAll();
    }
}

// A local HTTP peer stands in for the report server, so the test can read the body that the
// Support button posts. The report host has to be set before the press that sends it.
TEST_F(GenericMessagesTest, SupportReportsThePopupOnScreenToTheServerAndOpensTheSupportPage) {
    TestHttpPeer peer;
    ASSERT_NE(peer.Listen(), 0);
    peer.On("POST", "/saveLog", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Json(200, {{"saveLog", {{"sts", "S"}}}});
    });
    QuarloBugReportController::Instance().SetReportHost(peer.BaseUrl());
    auto shown = manager->ShowBanMessagePopup(Mode::AddToQueueStart, AccountStatus::BanFromLogin);
    ASSERT_TRUE(Finish(shown));
    ASSERT_NE(shown.Result(), nullptr);
    Settle();
    Press(shown.Result()->button->GameObject());
    // The press only starts the report. Waiting until the peer has recorded it also keeps the [0]
    // below from indexing an empty list.
    ASSERT_TRUE(
        PumpUntil([&] { return !peer.Requests("/saveLog").empty(); }, std::chrono::seconds(10)));
    const engine::Json body = engine::Json::parse(peer.Requests("/saveLog")[0].body);
    EXPECT_EQ(body["tId"], "Contact Us Clicked Ban Popup");
    EXPECT_EQ(body["msg"], "Contact Us clicked in Ban Popup");
    // The popup on screen is reported under this name for a ban notice too; nothing in the field
    // tells it from a plain message.
    EXPECT_EQ(body["cPp"], "MessagePopup");
    // The page was asked for (and refused here, with no support home set).
    EXPECT_TRUE(Logs().Contains("/support.html?euid="));
    // Support does not close the notice.
    EXPECT_EQ(manager->ShownPopups(), 1);
    peer.Stop();
}

// One row of the question table: two options, the button pressed, and the callback counts and
// closing expected from them.
struct Answer {
    bool closeAfterAnswer;
    bool considerCloseAsDecline;
    enum { Accept, Decline, Close } press;
    int accepts;
    int declines;
    bool closed;
};

// The twelve rows cover both options against all three buttons. `closeAfterAnswer` matters only
// for Accept and Decline, since Close closes in all its rows; `considerCloseAsDecline` matters
// only for Close. With {false, true, Close} the popup closes although answers would keep it open,
// and the decline callback runs once.
TEST_F(GenericMessagesTest, QuestionAnswersRunTheirCallbacksAndCloseAsAsked) {
    const std::vector<Answer> cases = {
        {true, true, Answer::Accept, 1, 0, true},    {true, false, Answer::Accept, 1, 0, true},
        {false, true, Answer::Accept, 1, 0, false},  {false, false, Answer::Accept, 1, 0, false},
        {true, true, Answer::Decline, 0, 1, true},   {true, false, Answer::Decline, 0, 1, true},
        {false, true, Answer::Decline, 0, 1, false}, {false, false, Answer::Decline, 0, 1, false},
        {true, true, Answer::Close, 0, 1, true},     {true, false, Answer::Close, 0, 0, true},
        {false, true, Answer::Close, 0, 1, true},    {false, false, Answer::Close, 0, 0, true},
    };
    for (const Answer& c : cases) {
        // The trace joins the two flags and the button's enum value: {true, false, Decline} reads
        // "101".
        SCOPED_TRACE(std::to_string(c.closeAfterAnswer) + std::to_string(c.considerCloseAsDecline) +
                     std::to_string(c.press));
        int accepts = 0;
        int declines = 0;
        manager->ShowQuestionPopup(
            "Quit?", [&] { ++accepts; }, [&] { ++declines; }, Mode::AddToQueueStart, true,
            std::string("Yes"), std::string("No"), std::nullopt, c.closeAfterAnswer, false,
            c.considerCloseAsDecline, true);
        Settle();
        QuestionPopupView* view = TopQuestion();
        ASSERT_NE(view, nullptr);
        // Forgets the sounds of the opening, so the checks below hear only what this press played.
        audio->Clear();
        switch (c.press) {
            case Answer::Accept:
                // `accept` and `decline` are the captions; the object that takes the click is the
                // caption's parent.
                Press(view->accept->Transform().Parent()->GameObject());
                EXPECT_THAT(*audio, Played("ApplyButton"));
                break;
            case Answer::Decline:
                Press(view->decline->Transform().Parent()->GameObject());
                EXPECT_THAT(*audio, ::testing::Not(Played("ApplyButton")));
                break;
            case Answer::Close:
                Press(*view->closeButton);
                break;
        }
        EXPECT_EQ(accepts, c.accepts);
        EXPECT_EQ(declines, c.declines);
        // Compares two booleans, so a row also fails when a popup that should stay open has
        // closed.
        EXPECT_EQ(manager->ShownPopups() == 0, c.closed);
        if (c.closed) {
            EXPECT_THAT(*audio, Played("ClosePopup"));
        }
        // Rows that keep the question open would otherwise leave it in the queue under the next
        // one.
        CloseAll();
    }
}

// With closing after an answer turned off, each press runs the accept callback again. The question
// is set to treat closing as a decline, but that applies only while no answer has been given.
TEST_F(GenericMessagesTest, AQuestionKeptOpenTakesRepeatedAnswersAndItsCloseIsNoDecline) {
    int accepts = 0;
    int declines = 0;
    manager->ShowQuestionPopup(
        "Sure?", [&] { ++accepts; }, [&] { ++declines; }, Mode::AddToQueueStart, false,
        std::nullopt, std::nullopt, std::string(), false, false, true, false, "ServerErrorIcon");
    Settle();
    QuestionPopupView* view = TopQuestion();
    ASSERT_NE(view, nullptr);
    // The template's captions stay; an empty title shows its container.
    EXPECT_EQ(view->accept->GetText(), "Yes");
    EXPECT_TRUE(Shown(&view->title->Transform().Parent()->GameObject()));
    EXPECT_FALSE(Shown(view->closeButton.Get()));
    EXPECT_EQ(Icon(view->_customizableImage), "ServerErrorIcon");
    engine::GameObject& acceptButton = view->accept->Transform().Parent()->GameObject();
    Press(acceptButton);
    Press(acceptButton);
    EXPECT_EQ(accepts, 2);
    // This flag records that an answer was given. The close that follows then leaves `declines` at
    // 0, whereas closing an unanswered question with the same option runs the callback once.
    EXPECT_TRUE(view->decisionMade);
    // Called directly because this question was shown without its close button, so there is
    // nothing to click.
    view->CloseButtonPressed();
    Settle();
    EXPECT_EQ(declines, 0);
    EXPECT_EQ(manager->ShownPopups(), 0);
}

// Translation is opt-in through a flag in the requests. When set, body, title and captions are
// looked up in the table; otherwise the text is shown as given, which is why the error still reads
// "T/Body".
TEST_F(GenericMessagesTest, TermsAreTranslatedForBothPopups) {
    // Has to be installed before the requests, since the texts are looked up when a popup is
    // filled.
    TableLocalization::Install({{"T/Body", "Translated body"},
                                {"T/Title", "Translated title"},
                                {"T/Button", "Translated button"},
                                {"T/Yes", "Translated yes"}});
    auto shown =
        manager->ShowMessagePopup("T/Body", std::string("T/Title"), std::string("T/Button"),
                                  Mode::AddToQueueStart, {}, {}, true, true, true, false, "");
    ASSERT_TRUE(Finish(shown));
    ASSERT_NE(shown.Result(), nullptr);
    EXPECT_EQ(shown.Result()->message->GetText(), "Translated body");
    EXPECT_EQ(shown.Result()->title->GetText(), "Translated title");
    EXPECT_EQ(shown.Result()->buttonText->GetText(), "Translated button");
    // ShowError never takes its texts as terms.
    engine::Forget(manager->ShowError(false, "T/Body", {}, {}, {}, {}, {}, true, true));
    Settle();
    EXPECT_EQ(TopMessage()->message->GetText(), "T/Body");
    CloseAll();

    manager->ShowQuestionPopup("T/Body", {}, {}, Mode::AddToQueueStart, true, std::string("T/Yes"),
                               std::nullopt, std::string("T/Title"), true, true, false, true);
    // ShowQuestionPopup is called without a result to wait on, unlike ShowMessagePopup, so the
    // test settles and then takes the view from the queue.
    Settle();
    ASSERT_NE(TopQuestion(), nullptr);
    EXPECT_EQ(TopQuestion()->question->GetText(), "Translated body");
    EXPECT_EQ(TopQuestion()->accept->GetText(), "Translated yes");
    EXPECT_EQ(TopQuestion()->title->GetText(), "Translated title");
}

// Fills the same view twice, first without and then with the action button, and compares the icon
// and message heights with the matching set of positions. The second pass also shows that an
// already filled view moves its elements again.
TEST_F(GenericMessagesTest, TheMovingElementsVariantMovesIconAndMessageByTheActionButton) {
    auto created = manager->CreatePopup("MovingElementsMessagePopup", Mode::AddToQueueStart, true,
                                        true, false, false, false);
    ASSERT_TRUE(Finish(created));
    ASSERT_NE(created.Result(), nullptr);
    auto* view = created.Result()->GetComponent<MovingElementsMessagePopupView>();
    ASSERT_NE(view, nullptr);
    // The cast is unchecked, so it may be used only on elements whose transform is a
    // RectTransform, as the icon and the message are here.
    auto anchored = [](const engine::Component& element) {
        return static_cast<const engine::RectTransform&>(element.Transform()).AnchoredPosition();
    };
    struct Case {
        bool showActionButton;
        // A reference into the view itself, so the expected values are the template's own numbers
        // and not copies kept in the test.
        const MovingElementsPositions& positions;
    };
    for (const Case& c : {Case{false, view->_positionsWhenButtonDisabled},
                          Case{true, view->_positionsWhenButtonEnabled}}) {
        SCOPED_TRACE(c.showActionButton);
        ASSERT_TRUE(c.positions._iconPosition);
        view->InitView("Body", std::nullopt, std::nullopt, {}, {}, true, c.showActionButton);
        EXPECT_EQ(anchored(*view->_customizableImage).y, c.positions.IconPosition().y);
        EXPECT_EQ(anchored(*view->message).y, c.positions.BodyTextPosition().y);
    }
    // Without this, the loop would also pass if both sets held the same positions and InitView
    // ignored the flag.
    EXPECT_NE(view->_positionsWhenButtonDisabled.IconPosition().y,
              view->_positionsWhenButtonEnabled.IconPosition().y);
}

// A bad key costs the popup only its icon: the task still finishes with a view, and the message is
// filled in. Blank keys leave a line in the log but are not among the expected errors, unlike an
// unknown key or a key of another asset type.
TEST_F(GenericMessagesTest, BadIconKeysShowThePopupWithoutAnIcon) {
    ExpectErrors({"MessagePopup could not find keyed customizable image using key NoSuchIcon",
                  "QuestionPopup could not find keyed customizable image using key NoSuchIcon",
                  "MessagePopup failed to load keyed customizable image using key QuestionPopup"});
    struct Case {
        std::string key;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"", "MessagePopup did not receive an asset key to load an image with."},
        {"   ", "MessagePopup did not receive an asset key to load an image with."},
        {"NoSuchIcon", "MessagePopup could not find keyed customizable image using key NoSuchIcon"},
        // A key of another kind of asset.
        {"QuestionPopup",
         "MessagePopup failed to load keyed customizable image using key QuestionPopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto shown =
            manager->ShowMessagePopup("Body", std::nullopt, std::nullopt, Mode::AddToQueueStart, {},
                                      {}, true, true, false, false, c.key);
        ASSERT_TRUE(Finish(shown));
        ASSERT_NE(shown.Result(), nullptr);
        EXPECT_TRUE(Logs().Contains(c.line));
        EXPECT_EQ(Icon(shown.Result()->_customizableImage), "");
        EXPECT_EQ(shown.Result()->message->GetText(), "Body");
        CloseAll();
    }
    // The question popup says who it is.
    manager->ShowQuestionPopup("Q", {}, {}, Mode::AddToQueueStart, true, std::nullopt, std::nullopt,
                               std::nullopt, true, false, false, true, "NoSuchIcon");
    Settle();
    ASSERT_NE(TopQuestion(), nullptr);
    EXPECT_EQ(Icon(TopQuestion()->_customizableImage), "");
    EXPECT_TRUE(Logs().Contains(
        "QuestionPopup could not find keyed customizable image using key NoSuchIcon"));
    CloseAll();
    // A popup without an icon image.
    engine::GameObject* bare = engine::GameObject::Create("Bare", nullptr, true);
    auto& plain = bare->AddComponent<MessagePopupView>();
    // The key is a good one here; what is missing is the image component. The load must still
    // finish and leave a log line, not wait forever or dereference the missing image.
    auto load = plain.SetCustomizableImage("ServerErrorIcon");
    ASSERT_TRUE(Finish(load));
    EXPECT_TRUE(Logs().Contains(
        "MessagePopup does not reference a customizable image component. Cannot load image "
        "ServerErrorIcon"));
}

// CreatePopup reports a missing template by finishing with a null result, not by faulting. The
// third `true` asks for the loading overlay, which must be hidden again although no popup ever
// arrives to replace it.
TEST_F(GenericMessagesTest, AMissingTemplateHidesTheLoadingOverlayAgain) {
    ExpectErrors({"Failed fetching popup Missing from available keyed assets."});
    QuarloLoadingOverlay* overlay = canvas->GetComponent<GlobalUIView>()->LoadingOverlay();
    ASSERT_NE(overlay, nullptr);
    auto created =
        manager->CreatePopup("Missing", Mode::AddToQueueStart, true, true, true, false, false);
    ASSERT_TRUE(Finish(created));
    EXPECT_EQ(created.Result(), nullptr);
    Settle();
    EXPECT_FALSE(overlay->GameObject().ActiveInHierarchy());
    EXPECT_EQ(manager->ShownPopups(), 0);
    EXPECT_EQ(manager->HeldHandles(), 0u);
}

TEST_F(GenericMessagesTest, APopupRemovedWhileItsIconLoadsIsNeverFilled) {
    auto shown =
        manager->ShowMessagePopup("Body", std::nullopt, std::nullopt, Mode::AddToQueueStart, {}, {},
                                  true, true, false, false, "ServerErrorIcon");
    // The template arrives, then the icon starts loading; the reload comes
    // in between.
    ASSERT_TRUE(StepUntil([&] { return manager->ShownPopups() == 1 || shown.Completed(); },
                          engine::Seconds(5)));
    manager->RemoveAllPopups();
    ASSERT_TRUE(Finish(shown));
    // Faulted and cancelled are both accepted. What matters is that the request does not succeed
    // with a view whose popup is gone, and that no handle stays behind.
    EXPECT_TRUE(shown.IsFaulted() || shown.IsCanceled());
    Settle();
    EXPECT_EQ(manager->ShownPopups(), 0);
    EXPECT_EQ(manager->HeldHandles(), 0u);
}

// The global canvas without the shipped catalogue: neither generic
// template exists.
class MissingTemplatesTest : public UiFixture {
protected:
    // Leaves out the shipped assets and the recording audio, and takes a single step instead of
    // waiting for IsLoaded(). Tests based on this add the catalogue they need themselves.
    void SetUp() override {
        UiFixture::SetUp();
        device.Install();
        canvas = MakeGlobalCanvas();
        ASSERT_NE(canvas, nullptr);
        Step();
        manager = Manager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    FakeDevice device;
    engine::GameObject* canvas = nullptr;
    Manager* manager = nullptr;
};

// The catalogue is added after the canvas exists, so "Below" can be found while the overlay is
// still null. The request asks for the overlay, and its absence must not stop the popup.
TEST_F(MissingTemplatesTest, APopupAskingForAnOverlayThatDidNotLoadComesWithout) {
    AddCatalog("popup-messages-below", {{"catalog.json", R"({ "format": "gondel-catalog/1",
        "entries": [ { "key": "Below", "type": "Template", "file": "Below.tpl.json" } ] })"},
                                        {"Below.tpl.json", kBelow}});
    ASSERT_NE(GlobalUIView::Instance(), nullptr);
    ASSERT_EQ(GlobalUIView::Instance()->LoadingOverlay(), nullptr);
    auto created =
        manager->CreatePopup("Below", Mode::AddToQueueStart, true, true, true, false, false);
    ASSERT_TRUE(Finish(created));
    EXPECT_NE(created.Result(), nullptr);
    EXPECT_EQ(manager->ShownPopups(), 1);
}

// The two kinds of request fail differently. A message popup faults or is cancelled and its close
// callback does not run, while a question without a template runs the decline callback once, so a
// caller waiting for an answer still gets one.
TEST_F(MissingTemplatesTest, WithoutTheTemplatesNothingIsShownAndAQuestionCountsAsDeclined) {
    ExpectErrors({"Failed fetching popup MessagePopup from available keyed assets.",
                  "Failed fetching popup QuestionPopup from available keyed assets.",
                  "Could not show MessagePopup"});
    int closes = 0;
    auto shown = manager->ShowMessagePopup(
        "Body", std::nullopt, std::nullopt, Mode::AddToQueueStart, [&] { ++closes; }, {}, true,
        true, false, false, "");
    ASSERT_TRUE(Finish(shown));
    EXPECT_TRUE(shown.IsFaulted() || shown.IsCanceled());
    EXPECT_TRUE(Logs().Contains("Failed fetching popup MessagePopup from available keyed assets."));
    auto ban = manager->ShowBanMessagePopup(Mode::AddToQueueStart, AccountStatus::BanFromLogin);
    ASSERT_TRUE(Finish(ban));
    EXPECT_TRUE(ban.IsFaulted());
    auto error = manager->ShowError(true);
    ASSERT_TRUE(Finish(error));
    // ShowError can complete before its template has been fetched, so a finished task does not
    // mean that the failure has been handled yet. Half a second of stepping leaves time for that.
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(manager->ShownPopups(), 0);
    EXPECT_EQ(closes, 0);

    int accepts = 0;
    int declines = 0;
    manager->ShowQuestionPopup(
        "Q", [&] { ++accepts; }, [&] { ++declines; }, Mode::AddToQueueStart, true, std::nullopt,
        std::nullopt, std::nullopt, true, false, false, true);
    StepFor(engine::Seconds(0.5));
    EXPECT_EQ(declines, 1);
    EXPECT_EQ(accepts, 0);
    EXPECT_EQ(manager->ShownPopups(), 0);
}

// The background controller exists before the canvas, as in the app.
class SessionTimeoutPopupsTest : public GenericMessagesTest {
protected:
    // Runs from the base SetUp() just before the canvas is made, so the canvas comes up with the
    // controller already present.
    void BeforeCanvas() override { QuarloBackgroundController::Create(); }
};

TEST_F(SessionTimeoutPopupsTest, ASessionTimeOutEmptiesTheQueue) {
    QueueBelow();
    engine::Forget(manager->ShowError(false));
    Settle();
    ASSERT_EQ(manager->ShownPopups(), 2);
    GoToBackground();
    // Moves the wall clock one second past the limit, so the return counts as a time-out without
    // stepping the engine through that time.
    AdvanceWallClock(engine::Seconds(QuarloBackgroundController::TIMEOUT_PROD + 1));
    ReturnFromBackground();
    Settle();
    EXPECT_EQ(manager->ShownPopups(), 0);
    EXPECT_EQ(manager->HeldHandles(), 0u);
}

// An offscreen picture of the server error over the start-up screen.
class MessagePopupSnapshotTest : public GenericMessagesTest {
protected:
    // The renderer must be chosen before the canvas is built. The result may be null where no
    // offscreen renderer is available, and the test then skips.
    void BeforeCanvas() override { renderer = UseOffscreenRenderer(960, 540); }
    engine::SdlRenderer* renderer = nullptr;
};

TEST_F(MessagePopupSnapshotTest, AnErrorWithItsIconOverTheDarkenedScreen) {
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    canvas->GetComponent<GlobalUIView>()->ToggleStartupScreen(true, true);
    // Gives the start-up screen time to be drawn, because the capture below is the reference that
    // the darkened corner is compared with.
    StepFrames(2);
    auto before = renderer->Capture();
    engine::Forget(manager->ShowError(false));
    // Past the darken panel's fade.
    StepFor(engine::Seconds(manager->DarkenFadeDuration() + 0.5));
    ASSERT_NE(TopMessage(), nullptr);
    ASSERT_EQ(Icon(TopMessage()->_customizableImage), "ServerErrorIcon");

    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "message-popup.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    auto after = renderer->Capture();
    ASSERT_TRUE(before.has_value());
    ASSERT_TRUE(after.has_value());
    // A corner of the screen is darker than it was; the popup's centre shows
    // the amber icon (the popup is 1000 x 620 of 1920 x 1080, centred; the
    // icon sits 95 above its centre).
    const auto cornerBefore = before->At(10, 10);
    const auto cornerAfter = after->At(10, 10);
    EXPECT_LT(cornerAfter.r + cornerAfter.g + cornerAfter.b,
              cornerBefore.r + cornerBefore.g + cornerBefore.b);
    // The picture is 960 x 540, half the layout size, so its centre is (480, 270) and the 95 units
    // become 47.5 pixels. The sample is taken at x 500 and y 317, as 317.5 is cut to an integer.
    const auto icon = after->At(480 + 20, static_cast<int>(270 + 95 * 0.5));
    EXPECT_GT(icon.r, 200);
    EXPECT_GT(icon.g, 120);
    EXPECT_LT(icon.b, 100);
}

}  // namespace
