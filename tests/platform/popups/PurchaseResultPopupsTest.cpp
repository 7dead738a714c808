// The failed- and successful-purchase views in the purchasing content
// container's templates, shown in the platform's overlay as the purchasing
// module shows them; the goods controller's failed-exchange popup; the
// social-network popup. Through the real popups manager, on the manual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PlatformPopupsFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/Templates.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsListView.h"
#include "platform/popups/NewQuarloPurchaseFailedPopupView.h"
#include "platform/popups/QuarloPurchaseFailedPopupView.h"
#include "platform/popups/QuarloPurchaseSuccessfulPopupView.h"
#include "platform/popups/SocialNetworkPopupView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "purchasing/QuarloPurchasingController.h"
#include "support/UiTestHelpers.h"
#include "ui/GoodsPanelGroupView.h"

namespace {

using Failed = QuarloPurchaseFailedPopupView;

// Records each repeated purchase and whether the popup was closing by then.
class RecordingPurchasing : public QuarloPurchasingController {
public:
    // The predicate is kept and called at purchase time, so whatever it captures has to outlive
    // this controller.
    explicit RecordingPurchasing(std::function<bool()> closing)
        : QuarloPurchasingController(false, false), m_closing(std::move(closing)) {}
    // Stands in for the store: it notes the popup's state at the moment of the call and hands back
    // a finished task, so the view has no real purchase to wait for.
    engine::Task<BuyResult> BuyPackageAgain() override {
        closedFirst.push_back(m_closing());
        return engine::Task<BuyResult>::FromResult(BuyResult{std::nullopt, ""});
    }
    // One entry for each call, so its size counts the purchases and its values tell the order. A
    // single comparison with {true} checks both.
    std::vector<bool> closedFirst;

private:
    std::function<bool()> m_closing;
};

// The tests get an overlay handle from Show, find the view inside it with ViewOf, and pass the
// same handle to the view's UpdateView so that it has a popup to close. Show and ViewOf answer
// null on failure instead of asserting, so each test checks the view before using it.
class PurchaseResultPopupsTest : public PlatformPopupsFixture {
protected:
    // The template's content in the platform's overlay, as the purchasing
    // module shows it: the overlay's handle, or null.
    IQuarloPopupRef* Show(const std::string& key) {
        // Made without a parent, since the overlay is what puts it on screen.
        engine::GameObject* content = engine::Templates::Instantiate(key, nullptr);
        if (content == nullptr)
            return nullptr;
        IQuarloPopupRef* shown = Adapter().ShowOverlay(
            "", true, content, QuarloPopupAddMode::ShowImmediatelyAndKeepOther, std::nullopt,
            std::nullopt);
        // From here on the view has to be looked up through the handle's Content(); a pointer into
        // this instance would dangle.
        engine::Destroy(content);
        Settle();
        return shown;
    }
    template <typename View>
    static View* ViewOf(IQuarloPopupRef* shown) {
        // A null handle and a handle without content both give null, so callers need only one
        // check. Inactive children are searched too, so a view on a switched-off object is still
        // found.
        return shown == nullptr || shown->Content() == nullptr
                   ? nullptr
                   : shown->Content()->GetComponentInChildren<View>(engine::IncludeInactive::Yes);
    }
    static bool IsClosing(IQuarloPopupRef* shown) {
        // The cast gives null for a null handle as well as for a handle of another type; both read
        // as "not closing".
        auto* popup = dynamic_cast<PopupView*>(shown);
        return popup != nullptr && popup->IsClosing();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text->GetText(); }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button->GameObject().ActiveSelf();
    }
    // Expected texts are looked up by the view's own terms, so rewording a translation does not
    // break the tests, while using the wrong term does.
    static std::string English(const char* term) {
        return QuarloLocalizationController::Instance()->GetTranslation(term);
    }
};

// Adds nothing to its base; it only gives its test a suite name of its own to filter by.
class SmallPopupsTest : public PurchaseResultPopupsTest {};

}  // namespace

// Goes through ten reasons, the cancellation and nine others, and expects only the cancellation to
// get its own button, texts and event. A new PurchaseFailure value has to be added to the list by
// hand to be covered.
TEST_F(PurchaseResultPopupsTest, ACancelledPurchaseOffersToCompleteItAndAnyOtherToTryAgain) {
    const PurchaseFailure others[] = {PurchaseFailure::None,
                                      PurchaseFailure::PurchasingUnavailable,
                                      PurchaseFailure::ExistingPurchasePending,
                                      PurchaseFailure::ProductUnavailable,
                                      PurchaseFailure::SignatureInvalid,
                                      PurchaseFailure::PaymentDeclined,
                                      PurchaseFailure::DuplicateTransaction,
                                      PurchaseFailure::NetworkError,
                                      PurchaseFailure::Unknown};
    std::vector<PurchaseFailure> reasons = {PurchaseFailure::UserCancelled};
    reasons.insert(reasons.end(), std::begin(others), std::end(others));
    for (const PurchaseFailure reason : reasons) {
        const bool cancelled = reason == PurchaseFailure::UserCancelled;
        // The trace gives the reason as its enum number, so a failure message has to be matched
        // with the enum's values.
        SCOPED_TRACE(static_cast<int>(reason));
        IQuarloPopupRef* shown = Show("Purchasing/PurchaseFailedPopup");
        Failed* view = ViewOf<Failed>(shown);
        ASSERT_NE(view, nullptr);
        // Captures the handle by reference. Both live in this round of the loop and the controller
        // is destroyed first, so the reference holds for as long as it can be called.
        RecordingPurchasing purchasing([&] { return IsClosing(shown); });
        // Events add up over the rounds, so each round compares with the totals before its own
        // click. The second failing reason, for example, starts with one retry event and expects
        // two.
        const int again = CountEvents(Failed::PURCHASE_AGAIN_CLICKED_EVENT);
        const int retry = CountEvents(Failed::PURCHASE_RETRY_CLICKED_EVENT);
        view->UpdateView(&purchasing, reason, shown, false);
        EXPECT_TRUE(Shown(view->buttonClose));
        EXPECT_EQ(Shown(view->buttonCompletePurchase), cancelled);
        // The two buttons exclude each other: exactly one of them is offered next to the close
        // button.
        EXPECT_EQ(Shown(view->buttonTryAgain), !cancelled);
        EXPECT_EQ(TextOf(view->title), English(cancelled ? Failed::TERM_USER_CANCEL_TITLE
                                                         : Failed::TERM_OTHER_FAIL_REASON_TITLE));
        EXPECT_EQ(TextOf(view->failReasonUpperText),
                  English(cancelled ? Failed::TERM_USER_CANCEL_UP_TEXT
                                    : Failed::TERM_OTHER_FAIL_REASON_UP_TEXT));
        EXPECT_EQ(TextOf(view->failReasonLowerText),
                  English(cancelled ? Failed::TERM_USER_CANCEL_DOWN_TEXT
                                    : Failed::TERM_OTHER_FAIL_REASON_DOWN_TEXT));
        // Clicks the one button this reason shows, through the simulated finger and not by calling
        // its handler.
        finger.Click(
            (cancelled ? view->buttonCompletePurchase : view->buttonTryAgain)->GameObject());
        Settle();
        // {true} means one purchase, made when the popup was already closing. Buying before
        // closing would give {false}, and buying twice would give two entries.
        EXPECT_EQ(purchasing.closedFirst, std::vector<bool>{true}) << "closed, then bought once";
        // Both counters are checked in both cases, so a button that sent the other's event, or
        // both events, would fail.
        EXPECT_EQ(CountEvents(Failed::PURCHASE_AGAIN_CLICKED_EVENT), again + (cancelled ? 1 : 0));
        EXPECT_EQ(CountEvents(Failed::PURCHASE_RETRY_CLICKED_EVENT), retry + (cancelled ? 0 : 1));
        EXPECT_EQ(popups->ShownPopups(), 0);
    }
}

// Texts that cannot be filled in must leave what the template already shows, not blank it.
TEST_F(PurchaseResultPopupsTest, AMissingTranslationKeepsTheTemplatesTexts) {
    IQuarloPopupRef* shown = Show("Purchasing/PurchaseFailedPopup");
    Failed* view = ViewOf<Failed>(shown);
    ASSERT_NE(view, nullptr);
    // Read before any update, so these are the template's own texts.
    const std::string title = TextOf(view->title);
    const std::string upper = TextOf(view->failReasonUpperText);
    view->UpdateTitleText("");
    EXPECT_EQ(TextOf(view->title), title) << "an empty title keeps the template's";
    // Lifts the static SetTranslated to public access for this test. No object of the struct is
    // made, and the real view's text is passed in as an argument.
    struct Exposed : QuarloPurchaseFailedPopupView {
        using QuarloPurchaseFailedPopupView::SetTranslated;
    };
    Exposed::SetTranslated(view->failReasonUpperText.Get(), "Lobby/Popups/NoSuchTerm");
    EXPECT_EQ(TextOf(view->failReasonUpperText), upper) << "no translation: the text stays";
    // The counterpart to the empty title: a real one does replace the text, so the check above
    // does not pass merely because the setter does nothing.
    view->UpdateTitleText("Purchase Failed");
    EXPECT_EQ(TextOf(view->title), "Purchase Failed");
}

// This view has a panel for each kind of failure but one try-again button for both, so the reason
// alone decides which event a press sends.
TEST_F(PurchaseResultPopupsTest, TheNewLookShowsThePanelOfTheReason) {
    using New = NewQuarloPurchaseFailedPopupView;
    for (const PurchaseFailure reason :
         {PurchaseFailure::UserCancelled, PurchaseFailure::NetworkError}) {
        const bool cancelled = reason == PurchaseFailure::UserCancelled;
        SCOPED_TRACE(cancelled ? "cancelled" : "network error");
        IQuarloPopupRef* shown = Show("Purchasing/NewPurchaseFailedPopup");
        New* view = ViewOf<New>(shown);
        ASSERT_NE(view, nullptr);
        RecordingPurchasing purchasing([&] { return IsClosing(shown); });
        view->UpdateView(&purchasing, reason, shown, false);
        EXPECT_EQ(view->_cancelledPanel->ActiveSelf(), cancelled);
        EXPECT_EQ(view->_failedPanel->ActiveSelf(), !cancelled);
        // The reason text for QA stays hidden when the last argument of UpdateView is false.
        EXPECT_FALSE(view->_qaFailReasonText->GameObject().ActiveSelf());
        // The event names are those of the older view, so both looks count towards the same
        // events.
        const int event = CountEvents(cancelled ? Failed::PURCHASE_AGAIN_CLICKED_EVENT
                                                : Failed::PURCHASE_RETRY_CLICKED_EVENT);
        finger.Click(view->_tryAgainButton->GameObject());
        Settle();
        // The same order as in the older view: the popup is closing first, then one purchase is
        // made.
        EXPECT_EQ(purchasing.closedFirst, std::vector<bool>{true});
        EXPECT_EQ(CountEvents(cancelled ? Failed::PURCHASE_AGAIN_CLICKED_EVENT
                                        : Failed::PURCHASE_RETRY_CLICKED_EVENT),
                  event + 1);
        EXPECT_EQ(popups->ShownPopups(), 0);
    }
    // Its close button, bound when it is made.
    IQuarloPopupRef* shown = Show("Purchasing/NewPurchaseFailedPopup");
    New* view = ViewOf<New>(shown);
    ASSERT_NE(view, nullptr);
    // No purchasing controller is given, because closing must work without one.
    view->UpdateView(nullptr, PurchaseFailure::Unknown, shown, false);
    finger.Click(view->_closeButton->GameObject());
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
}

// In this form the view gets two callbacks instead of a purchasing controller: one takes the
// outcome, the other runs a retry. It is opened as a popup of its own through the manager, not as
// content in the overlay.
TEST_F(SmallPopupsTest, TheFailedExchangePopupRetriesOrReportsFalseOnClose) {
    for (const bool retry : {false, true}) {
        SCOPED_TRACE(retry ? "try again" : "close");
        auto opened = popups->CreatePopup(Failed::TEMPLATE_KEY,
                                          QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true,
                                          true, false, false, false);
        ASSERT_TRUE(Finish(opened));
        engine::GameObject* popup = opened.Result();
        ASSERT_NE(popup, nullptr);
        auto* view = popup->GetComponentInChildren<Failed>();
        ASSERT_NE(view, nullptr);
        std::vector<bool> reported;
        int retries = 0;
        // Keeps each report in order, so a double report would show as a second entry.
        view->UpdateViewGoodsExchange([&](bool success) { reported.push_back(success); },
                                      [&] {
                                          ++retries;
                                          // The retry action asks for the close itself. Null names
                                          // no popup, which is enough here with only one showing.
                                          popups->ClosePopup(nullptr);
                                      });
        // An exchange uses the texts of an ordinary failed purchase; nothing here counts as a
        // cancellation, so the button to complete the purchase stays off below.
        EXPECT_EQ(TextOf(view->title), English(Failed::TERM_OTHER_FAIL_REASON_TITLE));
        EXPECT_EQ(TextOf(view->failReasonUpperText),
                  English(Failed::TERM_OTHER_FAIL_REASON_UP_TEXT));
        EXPECT_EQ(TextOf(view->failReasonLowerText),
                  English(Failed::TERM_OTHER_FAIL_REASON_DOWN_TEXT));
        EXPECT_TRUE(Child(*popup, "Panel/CloseButton").ActiveSelf());
        EXPECT_TRUE(Child(*popup, "Panel/TryAgainButton").ActiveSelf());
        EXPECT_FALSE(Child(*popup, "Panel/CompletePurchaseButton").ActiveSelf());

        // One press for each round: try again must give one retry and no report, close must give
        // no retry and a single false.
        finger.Click(Child(*popup, retry ? "Panel/TryAgainButton" : "Panel/CloseButton"));
        Settle();
        EXPECT_EQ(popups->ShownPopups(), 0);
        EXPECT_EQ(retries, retry ? 1 : 0);
        // A retry hands the callback on to the retried exchange.
        EXPECT_EQ(reported, retry ? std::vector<bool>{} : std::vector<bool>{false});
    }
}

// The close button must close the popup its view belongs to. Closing whichever popup is on top
// would take away the message instead.
TEST_F(PurchaseResultPopupsTest, TheExchangeFormClosesItsOwnPopupNotOneOverIt) {
    auto opened =
        popups->CreatePopup(Failed::TEMPLATE_KEY, QuarloPopupAddMode::ShowImmediatelyAndKeepOther,
                            true, true, false, false, false);
    ASSERT_TRUE(Finish(opened));
    auto* view = opened.Result()->GetComponentInChildren<Failed>();
    ASSERT_NE(view, nullptr);
    std::vector<bool> reported;
    // The retry callback is left empty because this test presses only close.
    view->UpdateViewGoodsExchange([&](bool success) { reported.push_back(success); }, {});
    Settle();
    auto over = popups->CreatePopup(QuarloPopupsManager::MESSAGE_POPUP_KEY,
                                    QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true, true,
                                    false, false, false);
    ASSERT_TRUE(Finish(over));
    Settle();
    // The test means something only if the message really is on top; otherwise closing the top
    // popup would look right as well.
    ASSERT_EQ(Top(), over.Result());
    // Called directly, since another popup lies over the button.
    view->ButtonClosePressed();
    Settle();
    EXPECT_EQ(reported, std::vector<bool>{false});
    // One popup left and the message still on top: together they show that the lower one went.
    ASSERT_EQ(popups->ShownPopups(), 1);
    EXPECT_EQ(Top(), over.Result()) << "the popup over it stays";
}

// Renders the cancelled state to a picture for a person to look at; nothing compares the picture.
TEST_F(PurchaseResultPopupsTest, ACancelledPurchaseSnapshot) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    IQuarloPopupRef* shown = Show("Purchasing/PurchaseFailedPopup");
    Failed* view = ViewOf<Failed>(shown);
    ASSERT_NE(view, nullptr);
    view->UpdateView(nullptr, PurchaseFailure::UserCancelled, shown, false);
    Settle();
    // Without an offscreen renderer the test still fills the view, and only the picture is left
    // out.
    if (renderer != nullptr) {
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "purchase-failed-cancelled.png"));
    }
}

// The view only displays goods that have been credited elsewhere. It must therefore leave the
// balances alone, and however often its button is pressed it must close just once.
TEST_F(PurchaseResultPopupsTest,
       TheSuccessViewShowsTheGoodsAndItsButtonClosesOnceCreditingNothing) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    // The goods pass through the real parser, and both entries have to arrive: the panel is
    // expected to hold two good views.
    const QuarloGoodsList goods = QuarloGoodsJsonParser::ParseGoodsList(
        engine::Json::array({TestZones::Good("C", 1000, -1), TestZones::Good("G", 5)}));
    for (const bool recovery : {false, true}) {
        SCOPED_TRACE(recovery ? "restored" : "bought");
        IQuarloPopupRef* shown = Show("Purchasing/PurchaseSuccessfulPopup");
        auto* view = ViewOf<QuarloPurchaseSuccessfulPopupView>(shown);
        ASSERT_NE(view, nullptr);
        // Read before UpdateView, because only a restored purchase replaces the title; a bought
        // one keeps this text.
        const std::string templateTitle = TextOf(view->title);
        view->UpdateView(shown, goods, recovery);
        Settle();
        EXPECT_EQ(TextOf(view->title), recovery ? "Purchase restored!" : templateTitle);
        EXPECT_EQ(view->quarloGoodsPanelHolder->goodsRewardedItemsHolder->GoodViews().size(), 2u);
        // Only the bought round is drawn, as both rounds would write to the same file.
        if (renderer != nullptr && !recovery) {
            EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                           "purchase-success.png"));
        }
        // Taken just before the presses, so the comparison below covers the button and the close.
        const int64_t coins = User().GetBalance("C");
        const int64_t gems = User().GetBalance("G");
        int closes = 0;
        // Counts finished closes. The hook captures a local of this round, so the popup has to be
        // closed before the round ends, which the Settle below sees to.
        dynamic_cast<PopupView*>(shown)->AfterClose = [&] { ++closes; };
        // The first press must switch the button off at once, while the popup is still on its way
        // out.
        view->button->Click();
        EXPECT_FALSE(view->button->IsInteractable());
        view->button->Click();
        // Calling the handler directly goes past the switched-off button, so the view itself also
        // has to ignore a repeated press.
        view->OnButtonPress();
        Settle();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(popups->ShownPopups(), 0);
        EXPECT_EQ(User().GetBalance("C"), coins) << "credited at completion, not here";
        EXPECT_EQ(User().GetBalance("G"), gems);
    }
}

// The page must open only when the popup has gone, and only if the visit button was pressed and
// the address is a web address. The three cases cover a visit, a plain close and a visit with a
// script address.
TEST_F(PurchaseResultPopupsTest, TheSocialPopupShowsItsNetworkAndOpensThePageAfterItsExit) {
    struct Case {
        const char* name;
        SocialNetworkPopupView::SocialNetworks network;
        std::string url;
        bool visit;  // through the page button (else the close button)
        // The expected outcome, kept apart from visit because an unsuitable address is visited
        // without anything opening.
        bool opens;
    };
    const Case cases[] = {
        {"instagram, visit", SocialNetworkPopupView::SocialNetworks::Instagram,
         "https://instagram.example/gondel", true, true},
        {"facebook, closed", SocialNetworkPopupView::SocialNetworks::Facebook,
         "https://facebook.example/gondel", false, false},
        {"not a web address", SocialNetworkPopupView::SocialNetworks::Facebook,
         "javascript:alert(1)", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto opened = popups->CreatePopup("SocialNetworkPopup",
                                          QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true,
                                          true, false, false, false);
        ASSERT_TRUE(Finish(opened));
        auto* view = opened.Result()->GetComponent<SocialNetworkPopupView>();
        ASSERT_NE(view, nullptr);
        view->InitPopup(c.network, c.url);
        Settle();
        const std::string chosen = SocialNetworkPopupView::NetworkName(c.network);
        // Panels are matched to networks by object name, so renaming a panel in the template
        // without changing NetworkName would leave it hidden.
        for (const auto& panel : view->socialNetworks)
            EXPECT_EQ(panel->ActiveSelf(), panel->Name() == chosen) << panel->Name();
        // The device's lists grow over the cases, so each case compares with the sizes before its
        // click.
        const size_t opened_before = device.OpenedUrls().size();
        const size_t refused = device.RefusedUrls().size();
        finger.Click(
            Child(view->GameObject(), c.visit ? "Panel/VisitButton" : "Panel/CloseButton"));
        // Checked before Settle, while the exit is still to be played.
        EXPECT_EQ(device.OpenedUrls().size(), opened_before) << "not before the exit";
        Settle();
        EXPECT_EQ(popups->ShownPopups(), 0);
        // Grows by one for the instagram visit and by nothing for the other two cases.
        EXPECT_EQ(device.OpenedUrls().size(), opened_before + (c.opens ? 1 : 0));
        if (c.opens) {
            EXPECT_EQ(device.OpenedUrls().back(), c.url);
        }
        if (c.visit && !c.opens) {
            EXPECT_TRUE(Logs().Contains("Refusing to open a URL"));
        }
        // The script address is turned down with a log line alone; the device records no refusal
        // of its own.
        EXPECT_EQ(device.RefusedUrls().size(), refused);
    }
}

// The page opens at the end of the exit, so another popup can arrive in between. That popup must
// stay, and the page must still open.
TEST_F(PurchaseResultPopupsTest, APopupQueuedOverTheSocialPopupDuringItsExitSurvivesIt) {
    auto opened =
        popups->CreatePopup("SocialNetworkPopup", QuarloPopupAddMode::ShowImmediatelyAndKeepOther,
                            true, true, false, false, false);
    ASSERT_TRUE(Finish(opened));
    auto* view = opened.Result()->GetComponent<SocialNetworkPopupView>();
    view->InitPopup(SocialNetworkPopupView::SocialNetworks::Facebook, "https://fb.example/g");
    Settle();
    // Starts the exit. There is no Settle after it, so the message below is created while the
    // popup is leaving.
    view->OpenSocialNetworkSite();
    auto over = popups->CreatePopup(QuarloPopupsManager::MESSAGE_POPUP_KEY,
                                    QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true, true,
                                    false, false, false);
    ASSERT_TRUE(Finish(over));
    Settle();
    ASSERT_EQ(popups->ShownPopups(), 1);
    EXPECT_EQ(Top(), over.Result());
    // The whole list is compared, so opening the page twice would fail too.
    EXPECT_EQ(device.OpenedUrls(), std::vector<std::string>{"https://fb.example/g"});
}
