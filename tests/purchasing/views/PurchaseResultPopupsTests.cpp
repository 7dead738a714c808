/*
 * Follows a purchase from its outcome to what the player sees: purchase events pass through the
 * registered handlers, and what none of them takes ends in the default result popups. Most tests
 * buy from the simulated store or invoke the controller's events directly, then run a few frames
 * and compare the recorded popup calls in order. The popups are small objects built in code and
 * registered as templates, so the content container can refer to them like real assets. Overlays,
 * goods and container requests are recorded by adapters that the fixture passes to the
 * controllers. The last test needs no shop and checks a plain mapping of the store simulation
 * popup.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "device/SimulatedStore.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/kinds/GoodCoins.h"
#include "messaging/QuarloIMSController.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "purchasing/PurchasingTestAdapter.h"
#include "purchasing/QuarloPurchasingContentContainer.h"
#include "purchasing/QuarloPurchasingController.h"
#include "purchasing/ShopDocument.h"
#include "purchasing/ShopFixture.h"
#include "purchasing/views/PurchaseFailedPopup.h"
#include "purchasing/views/PurchaseSuccessfulPopup.h"
#include "purchasing/views/StorePurchaseSimulationPopup.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/fake_server/FakePurchaseServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using json = engine::Json;
using Outcome = device::SimulatedStore::Outcome;
using BuyResult = QuarloPurchasingController::BuyResult;
using Mode = QuarloPopupAddMode;

// The same key must be used when a template is registered and in the container's reference to it,
// since the key is the link between them.
constexpr const char* kFailedKey = "PurchaseTest/FailedPopup";
constexpr const char* kSuccessKey = "PurchaseTest/SuccessPopup";

// The host's overlay of a test: a scene object holding the content; closing
// it is recorded and destroys both.
class TestOverlay : public engine::Component, public IQuarloPopupRef {
public:
    // The count goes up before the object is destroyed, through a pointer to the fixture's
    // counter, which outlasts the overlay.
    void Close() override {
        if (closes != nullptr)
            ++*closes;
        engine::Destroy(&GameObject());
    }
    void AddContent(engine::GameObject* added) override { content = added; }
    engine::GameObject* Content() const override { return content; }
    engine::GameObject* RootObject() const override { return &GameObject(); }

    engine::GameObject* content = nullptr;
    int* closes = nullptr;
};

// Answers with its container, null, or never.
class TestContainers : public IContentContainerGameAdapter {
public:
    using IContentContainerGameAdapter::GetContentContainer;
    // Null calls back at once with nothing, while Never leaves the callback uncalled, so that the
    // waiting side has to give up by itself.
    enum class Answer { Container, Null, Never };

    // The request is counted before the answer is chosen, so unanswered requests count too. The
    // using declaration above keeps the base's other overloads of this name visible, which this
    // override would hide.
    void GetContentContainer(const QuarloContentContainerKind&,
                             ContentContainerFetched fetched) override {
        ++asked;
        if (answer == Answer::Never || !fetched)
            return;
        fetched(answer == Answer::Container ? container : nullptr);
    }

    Answer answer = Answer::Container;
    int asked = 0;
    // One container for the whole test. SetUp puts the template references in it, and each answer
    // shares the same object.
    std::shared_ptr<QuarloPurchasingContentContainer> container =
        std::make_shared<QuarloPurchasingContentContainer>();
};

// A handler of a test: answers what `answers` says, or throws, and records.
class TestHandler : public IQuarloPurchasingHandler {
public:
    // The three events go through Answer under short names, so a test can compare the whole
    // sequence in one list.
    engine::Task<bool> OnPurchaseBegins() override { return Answer("begins"); }
    engine::Task<bool> OnPurchaseSuccess(SuccessfulPurchasePackageData) override {
        return Answer("success");
    }
    engine::Task<bool> OnPurchaseFailed(PurchaseFailure) override { return Answer("failed"); }

    engine::Task<bool> Answer(const std::string& what) {
        // Recorded first, so the event is listed even when the handler then throws. The hook runs
        // next and may change the handler list while the walk is still under way.
        asked.push_back(what);
        if (onAsked)
            onAsked();
        if (throws)
            throw std::runtime_error("handler fault");
        return engine::Task<bool>::FromResult(takes);
    }

    // The answer given to each event: true ends the walk, false passes the event to the next
    // handler.
    bool takes = false;
    bool throws = false;
    std::function<void()> onAsked;
    std::vector<std::string> asked;
};

// The button is a component of a new child of root, so the reference is good as long as that child
// lives.
engine::Button& AddButton(engine::GameObject& root, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name, &root.Transform(), true);
    return object->AddComponent<engine::Button>();
}

engine::Text& AddText(engine::GameObject& root, const std::string& name) {
    return engine::GameObject::Create(name, &root.Transform(), true)->AddComponent<engine::Text>();
}

// The failed popup as a template would build it.
std::unique_ptr<engine::GameObject> BuildFailedPopup() {
    // Built outside the scene and owned by the caller, as a template builder is expected to do.
    // One test also uses the result directly, without an overlay.
    auto root = engine::GameObject::CreateDetached("FailedPopup", true);
    auto& popup = root->AddComponent<PurchaseFailedPopup>();
    popup.title = &AddText(*root, "Title");
    popup.body = &AddText(*root, "Body");
    // The template binds the buttons, as the host shows a copy of it.
    const auto bound = [&](const char* name, void (PurchaseFailedPopup::*pressed)()) {
        engine::Button& button = AddButton(*root, name);
        button.OnClick().AddPersistentListener(popup, pressed);
        return &button;
    };
    popup.buttonOkay = bound("Okay", &PurchaseFailedPopup::ButtonOkayPressed);
    popup.buttonClose = bound("Close", &PurchaseFailedPopup::ButtonClosePressed);
    // Support and Help get no listener here, since the tests read just whether they are shown.
    popup.buttonSupport = &AddButton(*root, "Support");
    popup.buttonHelp = &AddButton(*root, "Help");
    // The child's name matters as well as the binding: a later test looks the button up as
    // "CompletePurchase" and expects the purchase to run again.
    popup.buttonCompletePurchase =
        bound("CompletePurchase", &PurchaseFailedPopup::ButtonPurchaseAgainPressed);
    popup.buttonTryAgain = bound("TryAgain", &PurchaseFailedPopup::ButtonTryAgainPressed);
    return root;
}

std::unique_ptr<engine::GameObject> BuildSuccessPopup() {
    auto root = engine::GameObject::CreateDetached("SuccessPopup", true);
    auto& popup = root->AddComponent<PurchaseSuccessfulPopup>();
    popup.title = &AddText(*root, "Title");
    // The text that an ordinary purchase keeps. A restored purchase must overwrite it with
    // "Purchase restored!".
    popup.title->SetText("Thank you!");
    // Left unbound. A test that clicks it relies on the popup to attach its own listener.
    popup.button = &AddButton(*root, "Button");
    // The node that the goods adapter is asked to fill with the purchased goods.
    popup.goodsParent = &engine::GameObject::Create("Goods", &root->Transform(), true)->Transform();
    return root;
}

// The app's purchasing against the fake server and the simulated store, with
// the recording popup adapter (each overlay a TestOverlay holding its
// content) and a content container of test popups.
class PurchaseResultPopupsTest : public ShopFixture {
protected:
    // Server, templates and container references are ready before StartPurchasing, and the server
    // and the app get the same document, so both know the same packages.
    void SetUp() override {
        ShopFixture::SetUp();
        server.SetSigningKey("test-signing-key");
        json document = ShopDocument();
        document["evs"] = {{"5", {{"des", json::array()}}}};
        server.Purchases().SetDocument(document);
        engine::Templates::Register(kFailedKey, BuildFailedPopup);
        engine::Templates::Register(kSuccessKey, BuildSuccessPopup);
        containers.container->purchaseFailedPopup = engine::AssetRef<engine::Template>(kFailedKey);
        containers.container->purchaseSuccessfulPopup =
            engine::AssetRef<engine::Template>(kSuccessKey);
        popups.makeOverlay = [this](engine::GameObject* content) -> IQuarloPopupRef* {
            auto* overlay = engine::GameObject::Create("Overlay", nullptr, true);
            // The content becomes a child of the overlay, so destroying the overlay takes the
            // popup with it. This also means that content must not be null.
            content->Transform().SetParent(&overlay->Transform(), engine::KeepWorld::No);
            auto& ref = overlay->AddComponent<TestOverlay>();
            ref.content = content;
            ref.closes = &closes;
            // Closing does not take an overlay out of the list, so an entry may be used just while
            // that overlay is open.
            shown.push_back(&ref);
            return &ref;
        };
        general.userId = 1000001;
        StartPurchasing(&general, &popups, &containers, &goods, document);
    }

    device::SimulatedStore& Store() { return device.Store(); }
    // Returns when the purchase itself has ended. The popup for its result comes some frames
    // later, which is why tests call Settle before they look at it.
    BuyResult Buy(const std::string& id, std::optional<Mode> mode) {
        return Await(controller->BuyPackage(id, {}, mode));
    }
    // The frames that the result's popup needs after the purchase ended.
    void Settle() { StepFrames(3); }

public:
    // Public along with LastView, because the lambdas in one test reach them through a
    // PurchaseResultPopupsTest reference, and C++ refuses protected access from a derived class
    // through a base reference.
    TestOverlay* Last() const { return shown.empty() ? nullptr : shown.back(); }
    // Gives null when there is no overlay, when it has no content, or when the content lacks the
    // asked component, so tests assert on it before reading fields.
    template <typename View>
    View* LastView() const {
        TestOverlay* overlay = Last();
        return overlay == nullptr || overlay->content == nullptr
                   ? nullptr
                   : overlay->content->GetComponent<View>();
    }

protected:
    std::vector<std::string> Calls() const { return popups.calls; }
    // The names come in the order of the list below, not in the order of creation. Expected lists
    // must follow it, for example "Close" before "CompletePurchase".
    static std::vector<std::string> Shown(const PurchaseFailedPopup& popup) {
        std::vector<std::string> names;
        for (const engine::Ref<engine::Button>* button :
             {&popup.buttonTryAgain, &popup.buttonClose, &popup.buttonSupport, &popup.buttonOkay,
              &popup.buttonHelp, &popup.buttonCompletePurchase})
            if ((*button)->GameObject().ActiveSelf())
                names.push_back((*button)->GameObject().Name());
        return names;
    }

    engine::TemplateRegistrationScope templates;
    PurchasingTestAdapter general;
    RecordingGoodsAdapter goods;
    RecordingPopupAdapter popups;
    TestContainers containers;
    // Every overlay made since the list was last cleared, the newest at the end.
    std::vector<TestOverlay*> shown;
    // Counts across all overlays of a test, so a test compares it with an earlier value.
    int closes = 0;
};

}  // namespace

TEST_F(PurchaseResultPopupsTest, WithoutHandlersTheDefaultShowsTheOverlayThenTheResult) {
    // Makes the store fail the purchase of this product. Reason 4 arrives as a cancelled purchase,
    // which the title at the end confirms.
    Store().ScriptPurchase("store.x", Outcome::Fail(4));
    const BuyResult failed = Buy("pack_x", Mode::ShowImmediatelyAndRemoveOther);
    EXPECT_FALSE(failed.first.has_value());
    Settle();
    // The overlay opens before the loading indicator closes, so the screen is not left bare in
    // between.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowLoading", "ShowOverlay", "CloseLoading"}));
    ASSERT_EQ(popups.overlays.size(), 1u);
    EXPECT_EQ(popups.overlays[0].title, "");
    EXPECT_TRUE(popups.overlays[0].showCloseButton);
    // The purchase asked for a different mode. A failure popup keeps the others open regardless of
    // it.
    EXPECT_EQ(popups.overlays[0].addMode, Mode::ShowImmediatelyAndKeepOther);
    EXPECT_EQ(popups.overlays[0].darken, std::nullopt);
    ASSERT_NE(LastView<PurchaseFailedPopup>(), nullptr);
    EXPECT_EQ(LastView<PurchaseFailedPopup>()->title->GetText(), "Purchase Canceled");
}

TEST_F(PurchaseResultPopupsTest, TheFirstHandlerThatTakesAnEventEndsTheWalk) {
    // Registered in this order: one that declines, one that takes the event, and one that must not
    // be asked at all.
    TestHandler declines, takes, never;
    takes.takes = true;
    controller->AddVisualizationHandler(&declines);
    controller->AddVisualizationHandler(&takes);
    controller->AddVisualizationHandler(&never);
    ASSERT_TRUE(Buy("pack_x", Mode::ShowImmediatelyAndRemoveOther).first.has_value());
    Settle();
    // Declining "begins" does not drop a handler, as it is asked again for "success".
    EXPECT_EQ(declines.asked, (std::vector<std::string>{"begins", "success"}));
    EXPECT_EQ(takes.asked, (std::vector<std::string>{"begins", "success"}));
    EXPECT_TRUE(never.asked.empty());
    EXPECT_TRUE(Calls().empty()) << "no overlay, no popup: the handler presents; the loading "
                                    "indicator stays until it closes it";
    // The controller was given the addresses of local objects, so they have to be taken out before
    // this function ends.
    controller->RemoveVisualizationHandler(&declines);
    controller->RemoveVisualizationHandler(&takes);
    controller->RemoveVisualizationHandler(&never);
}

TEST_F(PurchaseResultPopupsTest, AThrowingHandlerCountsAsNotHandledSoTheOverlayStillCloses) {
    // The handler throws on purpose, so the resulting log line must not fail the test.
    ExpectErrors({"A purchasing handler failed"});
    TestHandler throwing, next;
    throwing.throws = true;
    controller->AddVisualizationHandler(&throwing);
    controller->AddVisualizationHandler(&next);
    Store().ScriptPurchase("store.x", Outcome::Fail(5));
    // No add mode is passed, and the failure popup is shown all the same. The mode matters for
    // success popups.
    Buy("pack_x", std::nullopt);
    Settle();
    EXPECT_EQ(next.asked, (std::vector<std::string>{"begins", "failed"})) << "the walk goes on";
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowLoading", "ShowOverlay", "CloseLoading"}));
    // Two lines, one for "begins" and one for "failed", since the handler throws each time it is
    // asked.
    EXPECT_EQ(Logs().CountContaining("A purchasing handler failed"), 2u);
    controller->RemoveVisualizationHandler(&throwing);
    controller->RemoveVisualizationHandler(&next);
}

TEST_F(PurchaseResultPopupsTest, AWalkAsksTheHandlersOfItsEventAndSkipsOnesRemovedMeanwhile) {
    // None of these takes an event, so whatever they leave open falls to the default handler.
    TestHandler self, removed, added;
    // The first handler removes itself and the second while it is asked,
    // and registers a third: the walk neither asks the removed one nor the
    // new one, and the default handler takes the event.
    self.onAsked = [&] {
        controller->RemoveVisualizationHandler(&self);
        controller->RemoveVisualizationHandler(&removed);
        controller->AddVisualizationHandler(&added);
    };
    controller->AddVisualizationHandler(&self);
    controller->AddVisualizationHandler(&removed);
    // Invokes the event without a purchase, so just the walk for the start is under test.
    controller->OnPurchaseBegins.Invoke();
    StepFrames(2);
    EXPECT_EQ(self.asked, (std::vector<std::string>{"begins"}));
    EXPECT_TRUE(removed.asked.empty());
    EXPECT_TRUE(added.asked.empty());
    // The loading indicator is the default handling of a start, and proves that the walk went on
    // to its end after the list changed.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowLoading"}));
    // The same handler twice, and a remove takes only its first place.
    controller->AddVisualizationHandler(&added);
    // The third handler was added once by the hook and once just above. One removal leaves one
    // entry, so the failure below is recorded once and not twice or not at all.
    controller->RemoveVisualizationHandler(&added);
    controller->OnPurchaseFailed.Invoke(PurchaseFailure::NetworkError);
    StepFrames(2);
    EXPECT_EQ(added.asked, (std::vector<std::string>{"failed"}));
    controller->RemoveVisualizationHandler(&added);
    // The second removal takes the last entry, which shows that no hidden duplicate remains.
    EXPECT_TRUE(controller->Visualizer().Handlers().empty());
}

TEST_F(PurchaseResultPopupsTest, AStartAndAQuickFailureWalkSideBySide) {
    // A handler that takes its time with the start: the failure's walk does
    // not wait for it.
    class SlowStart : public TestHandler {
    public:
        engine::Task<bool> OnPurchaseBegins() override {
            // Recorded before the wait and again after it, so the list shows how far the walk for
            // the start has come.
            asked.push_back("begins");
            co_await gate.Task();
            asked.push_back("begins done");
            // Declines after the wait, so the start still reaches the default handler, only late.
            co_return false;
        }
        engine::TaskCompletionSource<void> gate;
    } slow;
    controller->AddVisualizationHandler(&slow);
    controller->OnPurchaseBegins.Invoke();
    // Invoked while the start is held at the gate. If walks were queued one after another, the
    // failure would not be recorded yet.
    controller->OnPurchaseFailed.Invoke(PurchaseFailure::NetworkError);
    StepFrames(2);
    EXPECT_EQ(slow.asked, (std::vector<std::string>{"begins", "failed"}));
    // The failure is fully presented although the start has not finished, so there is no
    // "ShowLoading" yet.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowErrorPopup", "CloseLoading"}));
    // Lets the start go on. Its default handling comes last in the calls, and the handler is not
    // left waiting when it is removed below.
    slow.gate.TrySetResult();
    StepFrames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowErrorPopup", "CloseLoading", "ShowLoading"}));
    controller->RemoveVisualizationHandler(&slow);
}

// An ordinary purchase shows its popup only with a mode that shows something. A restored one is
// shown in any case: without a mode, or with DontShow, it falls back to
// ShowImmediatelyAndKeepOther, and any other mode is used as it is.
TEST_F(PurchaseResultPopupsTest, TheSuccessPopupFollowsTheAddModeOrARestoredPurchase) {
    struct Case {
        const char* name;
        std::optional<Mode> lastMode;
        bool recovery;
        // Empty means that no overlay is expected, and the title is then not read.
        std::optional<Mode> shownWith;
        const char* title;
    };
    for (const Case& c : {
             Case{"no add mode", std::nullopt, false, std::nullopt, ""},
             Case{"DontShow", Mode::DontShow, false, std::nullopt, ""},
             Case{"add mode 2", Mode::ShowImmediatelyAndRemoveOther, false,
                  Mode::ShowImmediatelyAndRemoveOther, "Thank you!"},
             Case{"restored, no mode", std::nullopt, true, Mode::ShowImmediatelyAndKeepOther,
                  "Purchase restored!"},
             Case{"restored, DontShow", Mode::DontShow, true, Mode::ShowImmediatelyAndKeepOther,
                  "Purchase restored!"},
             Case{"restored, mode 4", Mode::ShowImmediatelyAndCloseAllOthers, true,
                  Mode::ShowImmediatelyAndCloseAllOthers, "Purchase restored!"},
         }) {
        SCOPED_TRACE(c.name);
        // The recorders collect over the whole test, so they are emptied to let each case be
        // judged by its own entries.
        popups.calls.clear();
        popups.overlays.clear();
        goods.populated.clear();
        // Normally left behind by a purchase. It is set by hand because the completion event is
        // invoked without one.
        controller->LastPopupAddMode = c.lastMode;
        SuccessfulPurchasePackageData data;
        data.IsRecovery = c.recovery;
        auto coins = std::make_unique<GoodCoins>();
        coins->Quantity = 250;
        data.PurchasedGoods.Goods.push_back(std::move(coins));
        controller->OnPurchaseCompleted.Invoke(data);
        Settle();
        if (!c.shownWith) {
            EXPECT_EQ(Calls(), (std::vector<std::string>{"CloseLoading"}));
            continue;
        }
        // No "ShowLoading" at the front, since no start event was invoked.
        EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowOverlay", "CloseLoading"}));
        ASSERT_EQ(popups.overlays.size(), 1u);
        EXPECT_EQ(popups.overlays[0].addMode, *c.shownWith);
        auto* view = LastView<PurchaseSuccessfulPopup>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->title->GetText(), c.title);
        ASSERT_EQ(goods.populated.size(), 1u);
        EXPECT_EQ(goods.populated[0].location, "PurchaseSuccess");
        // The goods must go to this popup's own node, not to one of an earlier case.
        EXPECT_EQ(goods.populated[0].container, view->goodsParent.Get());
        EXPECT_EQ(goods.populated[0].goods.Goods.size(), 1u);
    }
    // Four of the six cases show a popup, yet the adapter was asked a single time.
    EXPECT_EQ(containers.asked, 1) << "the container is kept after the first result";
}

TEST_F(PurchaseResultPopupsTest, TheFailedPopupSaysAndOffersWhatEachReasonCalls) {
    using R = PurchaseFailure;
    // The opening part of each body. It stays the same for a reason, while the closing sentence
    // depends on whether this was the last attempt.
    const std::string unavailable =
        "Please check your <b>internet connection</b> and\n<b>payment method</b> in the device "
        "settings.\n\n";
    const std::string pending =
        "Your purchase is <b>pending</b>.\nPlease <b>restart</b> the game to complete the "
        "process.\n\nIf the problem persists, please contact support.";
    const std::string cancelled =
        "Your purchase is incomplete and\nyour account <b>wasn't charged</b>.\n\n";
    const std::string other =
        "This purchase cannot be completed.\nYour account <b>wasn't charged</b>.\n\n";
    const std::string signature =
        "We have encountered a problem with your purchase.\nPlease <b>restart</b> the game to "
        "complete the process.\n\nIf the problem persists please contact support.";
    using Names = std::vector<std::string>;
    // Two usual button sets: one to try again and one that leads to support. They are listed in
    // the order that Shown uses.
    const Names retry{"TryAgain", "Close"}, supportOkay{"Support", "Okay"};
    struct Case {
        R reason;
        // Passed to UpdateView, where it switches most reasons from offering another try to
        // offering help.
        bool lastAttempt;
        std::string title, body;
        Names buttons;
    };
    // The pending, duplicate and signature reasons look the same on the last attempt and before
    // it. Texts are compared exactly, so capitals in the titles count.
    const std::vector<Case> cases{
        {R::PurchasingUnavailable, false, "Something Went Wrong",
         unavailable + "You can try again to complete your purchase.", retry},
        {R::PurchasingUnavailable, true, "Something Went Wrong",
         unavailable + "If this problem persists, please contact Support.", supportOkay},
        {R::ExistingPurchasePending, false, "Purchase Pending", pending, supportOkay},
        {R::ExistingPurchasePending, true, "Purchase Pending", pending, supportOkay},
        {R::DuplicateTransaction, false, "Purchase Pending", pending, supportOkay},
        {R::DuplicateTransaction, true, "Purchase Pending", pending, supportOkay},
        {R::SignatureInvalid, false, "Something went wrong", signature, supportOkay},
        {R::SignatureInvalid, true, "Something went wrong", signature, supportOkay},
        {R::UserCancelled, false, "Purchase Canceled",
         cancelled + "You can still complete your purchase!", Names{"Close", "CompletePurchase"}},
        {R::UserCancelled, true, "Purchase Canceled",
         cancelled + "Try again or check out our Help page.", Names{"Okay", "Help"}},
    };
    std::vector<Case> all = cases;
    // These five reasons share one text, which adds ten cases to the ten above. A network error
    // has a text here too, although its event leads to the network popup instead.
    for (R reason :
         {R::None, R::ProductUnavailable, R::PaymentDeclined, R::NetworkError, R::Unknown}) {
        all.push_back({reason, false, "Something Went Wrong",
                       other + "Please try again to complete your purchase.", retry});
        all.push_back({reason, true, "Something Went Wrong",
                       other + "Please contact Support for assistance.", supportOkay});
    }
    // One popup serves all cases, so UpdateView has to show again the buttons that an earlier
    // reason hid, not just hide the unwanted ones.
    auto built = BuildFailedPopup();
    auto* popup = built->GetComponent<PurchaseFailedPopup>();
    for (const Case& c : all) {
        SCOPED_TRACE(std::string(PurchaseFailureName(c.reason)) +
                     (c.lastAttempt ? " last" : " retry"));
        popup->UpdateView(controller.get(), c.reason, nullptr, c.lastAttempt);
        EXPECT_EQ(popup->title->GetText(), c.title);
        EXPECT_EQ(popup->body->GetText(), c.body);
        EXPECT_EQ(Shown(*popup), c.buttons);
    }
}

TEST_F(PurchaseResultPopupsTest, CompletePurchaseAndTryAgainBuyTheSamePackageAgain) {
    struct Case {
        int storeReason;
        const char* button;
        const char* event;
    };
    // A cancelled purchase offers "CompletePurchase" and an unknown failure offers "TryAgain".
    // Both buy again, but each reports its own event.
    for (const Case& c : {Case{4, "CompletePurchase", "IMS_purchase_again_clicked"},
                          Case{5, "TryAgain", "IMS_purchase_retry_clicked"}}) {
        SCOPED_TRACE(c.button);
        // Fails one purchase. The second one, started by the button, goes through, which the
        // claimed goods below show.
        Store().ScriptPurchase("store.y", Outcome::Fail(c.storeReason));
        Buy("pack_y", Mode::ShowImmediatelyAndRemoveOther);
        Settle();
        auto* popup = LastView<PurchaseFailedPopup>();
        ASSERT_NE(popup, nullptr);
        // Cleared after the failure, so the first report left is the one from the click.
        general.reported.clear();
        const int closedBefore = closes;
        engine::Transform* button = popup->Transform().FindChild(c.button);
        ASSERT_NE(button, nullptr);
        button->GameObject().GetComponent<engine::Button>()->Click();
        EXPECT_EQ(closes, closedBefore + 1) << "the popup closes";
        // Being out of a purchase is not enough, as that may also be true right after the click.
        // The claim shows that the second purchase has really finished.
        ASSERT_TRUE(
            PumpUntil([&] { return !controller->IsMidPurchase() && goods.claims.size() > 0; },
                      engine::Seconds(10)));
        EXPECT_EQ(general.reported.front(), c.event);
        EXPECT_EQ(controller->Model().LastPurchase->PackageId, "pack_y");
        // The repeated purchase keeps the mode of the first, so its success popup is shown as
        // originally asked.
        EXPECT_EQ(controller->LastPopupAddMode, Mode::ShowImmediatelyAndRemoveOther);
        // Otherwise the wait of the next case would be satisfied by this claim.
        goods.claims.clear();
        Settle();
    }
}

TEST_F(PurchaseResultPopupsTest, NetworkErrorsShowTheNetworkPopupAndNeverLoadTheContainer) {
    controller->OnPurchaseFailed.Invoke(PurchaseFailure::NetworkError);
    Settle();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowErrorPopup", "CloseLoading"}));
    ASSERT_EQ(popups.errorPopups.size(), 1u);
    EXPECT_TRUE(popups.errorPopups[0].isNetworkError);
    // No text of its own is passed, and the flag for network errors tells the popup adapter what
    // to show.
    EXPECT_EQ(popups.errorPopups[0].message, "");
    EXPECT_FALSE(popups.errorPopups[0].hasActionButton);
    EXPECT_EQ(containers.asked, 0);
}

TEST_F(PurchaseResultPopupsTest, AContainerThatNeverComesShowsNoPopupAndClosesTheOverlayAfter15s) {
    // The callback is never called, so just the time limit can end the wait.
    containers.answer = TestContainers::Answer::Never;
    controller->OnPurchaseFailed.Invoke(PurchaseFailure::UserCancelled);
    // At 14 of the 15 seconds nothing has happened yet. Another second and two spare frames pass
    // the limit, and then the loading indicator alone is closed.
    StepFor(engine::Seconds(14));
    EXPECT_TRUE(Calls().empty());
    StepFor(engine::Seconds(1) + kFrame * 2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"CloseLoading"}));
    // A host without the container: the same at once.
    containers.answer = TestContainers::Answer::Null;
    // The empty answer needs a few frames instead of 15 seconds, so the list is cleared to see its
    // own call.
    popups.calls.clear();
    controller->OnPurchaseFailed.Invoke(PurchaseFailure::UserCancelled);
    Settle();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"CloseLoading"}));
}

TEST_F(PurchaseResultPopupsTest, NoEndingOfTheSuccessPopupCreditsThePurchaseAgain) {
    struct Case {
        const char* name;
        std::optional<Mode> mode;
        // How the player ends the popup. It receives the fixture, because the table is written
        // before any popup exists.
        std::function<void(PurchaseResultPopupsTest&)> end;
    };
    for (const Case& c : {
             Case{"its button", Mode::ShowImmediatelyAndRemoveOther,
                  [](PurchaseResultPopupsTest& t) {
                      // Goes through the listener that the popup attached to its button.
                      t.LastView<PurchaseSuccessfulPopup>()->button->Click();
                  }},
             Case{"the overlay's close", Mode::ShowImmediatelyAndRemoveOther,
                  [](PurchaseResultPopupsTest& t) { t.Last()->Close(); }},
             Case{"no popup", Mode::DontShow, [](PurchaseResultPopupsTest&) {}},
         }) {
        SCOPED_TRACE(c.name);
        goods.claims.clear();
        // Closed overlays stay in the list, so it is emptied before the new ones are counted.
        shown.clear();
        ASSERT_TRUE(Buy("pack_x", c.mode).first.has_value());
        Settle();
        EXPECT_EQ(shown.size(), c.mode == Mode::DontShow ? 0u : 1u);
        c.end(*this);
        // Leaves time for a late second credit to arrive before the claims are counted.
        StepFrames(3);
        ASSERT_EQ(goods.claims.size(), 1u) << "credited once, at completion";
        // The package is worth 100 coins, so one claim of 100 rules out a doubled amount as well
        // as a second claim.
        EXPECT_EQ(goods.claims[0].goods.GetGood<GoodCoins>()->Quantity, 100);
    }
}

// Indexes 0 to 7 fail with the listed reason, and 8 succeeds as a recovered purchase.
TEST(StorePurchaseSimulationPopupTest, EachReasonIndexEndsThePurchaseAsTheStoreWould) {
    using Reason = device::PurchaseFailureReason;
    struct Case {
        int32_t index;
        bool success;
        // Empty for 9 and -1, the indexes just outside the list, which therefore end without
        // success and without a reason.
        std::optional<Reason> reason;
        bool recovery;
    };
    for (const Case& c : {
             Case{0, false, Reason::UserCancelled, false},
             Case{1, false, Reason::PaymentDeclined, false},
             Case{2, false, Reason::ExistingPurchasePending, false},
             Case{3, false, Reason::ProductUnavailable, false},
             Case{4, false, Reason::DuplicateTransaction, false},
             Case{5, false, Reason::PurchasingUnavailable, false},
             Case{6, false, Reason::Unknown, false},
             Case{7, false, Reason::SignatureInvalid, false},
             Case{8, true, Reason::Unknown, true},
             Case{9, false, std::nullopt, false},
             Case{-1, false, std::nullopt, false},
         }) {
        SCOPED_TRACE(c.index);
        const auto ending = StorePurchaseSimulationPopup::EndingOf(c.index);
        EXPECT_EQ(ending.success, c.success);
        EXPECT_EQ(ending.reason, c.reason);
        EXPECT_EQ(ending.recovery, c.recovery);
    }
}
