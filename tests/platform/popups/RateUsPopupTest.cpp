// The rate-us popup from its shipped template, opened as the message
// handlers open it, pressed as a player presses it, on the manual clock; the
// store's review is the fake device's (or the desktop's), the claim and the
// issue report go to the fake game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "PlatformPopupsFixture.h"
#include "device/LinuxSystem.h"
#include "device/Services.h"
#include "engine/anim/Animator.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "platform/popups/RateUsPopupView.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeBonusClaims.h"

namespace {

using State = RateUsViewState;

// A test sets the bonus, opens the popup, presses its buttons by template path and reads the state
// from the view, the analytics events, the logs and the fake server. The bonus has to be set
// before Open, which gives null when no popup was made.
class RateUsPopupTest : public PlatformPopupsFixture {
protected:
    // Opens the popup over an entitled bonus of one good; its entry played
    // unless stopped (then no entry event lights the stars).
    RateUsPopupView* Open(bool playEntry = true) {
        auto opened = RateUsPopupView::ShowRateUsPopup(
            *popups, QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true);
        EXPECT_TRUE(Finish(opened));
        // The expectation above does not stop the function, so Completed is checked again before
        // the result is read.
        engine::GameObject* popup = opened.Completed() ? opened.Result() : nullptr;
        if (popup == nullptr)
            return nullptr;
        // Has to come before Settle, which would otherwise play the entry and its event.
        if (!playEntry)
            popup->GetComponent<engine::Animator>()->SetEnabled(false);
        Settle();
        return popup->GetComponent<RateUsPopupView>();
    }
    void Press(RateUsPopupView& view, const std::string& path) {
        finger.Click(Child(view.GameObject(), path));
        // Two frames let the press take effect but hardly start a timed wait such as the 2.5 s of
        // the store review.
        StepFrames(2);
    }
    static bool OnClaimScreen(const RateUsPopupView& view) {
        // Both conditions are needed: the claim holder is on and the submit button is gone.
        return view.claimScreenHolder->ActiveSelf() &&
               !view.submitButton->GameObject().ActiveSelf();
    }
    static std::vector<bool> LitStars(const RateUsPopupView& view) {
        std::vector<bool> lit;
        // A star counts as lit when it shows the view's selected sprite, so this reads what the
        // player sees and not the stored index.
        for (const auto& star : view.stars)
            lit.push_back(star->Sprite() == view.selectedStar);
        return lit;
    }
    std::string Rating() const {
        // Takes the latest rating only. Without any event the answer is empty, which equals none
        // of the expected ratings.
        const AnalyticsEvent* event = LastEvent(RateUsPopupView::RATING_SUBMITTED_EVENT);
        return event == nullptr ? "" : event->Parameters.at("rating");
    }
    int CallCount(const std::string& line) const {
        // Counts lines that match exactly, arguments included, so a launch with another review id
        // would not count.
        return static_cast<int>(std::count(device.Calls().begin(), device.Calls().end(), line));
    }
    void UseLinuxReview() {
        device::Services services = device::Services::Current();
        // Replaces only the System service and keeps the rest as installed. From then on the fake
        // device no longer sees review calls; the launcher given here reports success without
        // starting anything.
        services.System =
            std::make_shared<device::LinuxSystem>("", [](const std::string&) { return true; });
        device::Services::Install(services);
    }

    const engine::Json coins = TestZones::Good("C", 500, -1);
};

}  // namespace

// One to three stars ask for feedback first and four go straight to the claim screen. None of them
// may ask for a store review.
TEST_F(RateUsPopupTest, OneToFourStarsLeadToTheFeedbackOrTheClaimScreen) {
    struct Case {
        const char* name;
        int star;  // the star pressed (0 for one star); -1 for none
        std::string rating;
        bool feedback;
    };
    // The threshold lies between the last two rows: index 2 rates "3" and leads to feedback, index
    // 3 rates "4" and does not. Submitting with nothing lit counts as one star.
    const Case cases[] = {{"untouched, no entry event", -1, "1", true},
                          {"one star", 0, "1", true},
                          {"three stars", 2, "3", true},
                          {"four stars", 3, "4", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBonuses(engine::Json::array({RateUsBonus({coins})}));
        const size_t reports = server.Received("saveLog").size();
        const size_t urls = device.OpenedUrls().size();
        // The untouched case has star -1, so its entry is not played and no star gets lit.
        RateUsPopupView* view = Open(c.star >= 0);
        ASSERT_NE(view, nullptr);
        // The index starts at 0 but the template's names start at 1: index 2 presses Star3.
        if (c.star >= 0)
            Press(*view, "Panel/Stars/Star" + std::to_string(c.star + 1));
        Press(*view, "Panel/SubmitButton");
        EXPECT_EQ(Rating(), c.rating);
        if (c.feedback) {
            EXPECT_EQ(view->ViewState(), State::Feedback);
            EXPECT_EQ(view->buttonCaptionText->GetText(), "Share Feedback");
            EXPECT_TRUE(view->rewardHolder->ActiveSelf());
            EXPECT_FALSE(view->starsHolder->ActiveSelf());
            EXPECT_TRUE(view->popupTopText->GameObject().ActiveSelf());
            EXPECT_FALSE(view->popupBottomText->GameObject().ActiveSelf());
            EXPECT_FALSE(OnClaimScreen(*view)) << "waits for the next press";
            // The same button now sends the feedback: the first press submitted the rating, and
            // this one reports and opens the support page.
            Press(*view, "Panel/SubmitButton");
            // The report travels to the server on its own time, so the test waits for the count to
            // rise instead of counting frames.
            ASSERT_TRUE(PumpUntil([&] { return server.Received("saveLog").size() > reports; },
                                  std::chrono::seconds(10)));
            const auto body = server.Received("saveLog").back();
            // Searches the whole body as text, so the check does not depend on which field carries
            // the title.
            EXPECT_NE(body.dump().find("Contact Us Clicked Rate Us Popup"), std::string::npos);
            ASSERT_EQ(device.OpenedUrls().size(), urls + 1);
            // rfind from position 0 gives 0 only when the address starts with this prefix;
            // anything after it is left open.
            EXPECT_EQ(
                device.OpenedUrls().back().rfind("https://support.example.com/support.html", 0),
                0u);
        }
        EXPECT_TRUE(OnClaimScreen(*view));
        EXPECT_FALSE(view->closeButtonHolder->ActiveSelf()) << "left only by claiming";
        // Leaves time for a late report or page before checking that four stars sent neither.
        StepFor(engine::Seconds(1));
        if (!c.feedback) {
            EXPECT_EQ(server.Received("saveLog").size(), reports);
            EXPECT_EQ(device.OpenedUrls().size(), urls);
        }
        EXPECT_FALSE(device.Called("System.RequestReview()"));
        // The claim screen offers no close button, so the popup is removed through the manager
        // before the next round.
        popups->RemoveAllPopups();
        Settle();
    }
}

// Once the review is launched, the popup goes on either when the app returns from the background
// or when 2.5 s are over. If the request or the launch fails, it goes back to the rating and drops
// the wait.
TEST_F(RateUsPopupTest, FiveStarsReachTheClaimScreenByTheStoreReviewOrItsWait) {
    enum class Review { InFront, ThroughBackground, RequestFails, LaunchFails, Desktop };
    struct Case {
        const char* name;
        Review review;
        bool claims;  // reaches the claim screen (else back to rating)
    };
    // The desktop case has to stay last: it installs another System service, and the fake device
    // would miss the review calls of any case after it.
    const Case cases[] = {{"review in front", Review::InFront, true},
                          {"review in the background", Review::ThroughBackground, true},
                          {"request fails", Review::RequestFails, false},
                          {"launch fails", Review::LaunchFails, false},
                          {"desktop", Review::Desktop, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBonuses(engine::Json::array({RateUsBonus({coins})}));
        if (c.review == Review::Desktop)
            UseLinuxReview();
        else
            device.SetReviewFlow(c.review == Review::RequestFails
                                     ? std::nullopt
                                     : std::optional<device::ReviewInfo>(device::ReviewInfo{"r1"}),
                                 c.review != Review::LaunchFails);
        const int requests = CallCount("System.RequestReview()");
        const int launches = CallCount("System.LaunchReview(r1)");
        RateUsPopupView* view = Open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(LitStars(*view), std::vector<bool>(5, true)) << "the entry lit five";
        const int fiveStars = CountEvents(RateUsPopupView::FIVE_STARS_EVENT);
        // No star is pressed: the five stars lit by the entry already count as the rating.
        Press(*view, "Panel/SubmitButton");
        EXPECT_EQ(Rating(), "5");
        EXPECT_EQ(CountEvents(RateUsPopupView::FIVE_STARS_EVENT), fiveStars + 1);
        EXPECT_TRUE(Logs().Contains("request flow success"));
        if (c.review == Review::ThroughBackground) {
            // No time is stepped in this branch, so only the return to the app can bring the claim
            // screen.
            EXPECT_EQ(view->ViewState(), State::ExternalRating);
            GoToBackground();
            ReturnFromBackground();
            StepFrames(2);
            EXPECT_TRUE(OnClaimScreen(*view)) << "as soon as the app is back";
        } else if (c.claims) {
            // The two steps enclose the wait: 2.3 s is still too early, and 2.3 + 0.3 = 2.6 s is
            // past 2.5 s.
            StepFor(engine::Seconds(2.3));
            EXPECT_FALSE(OnClaimScreen(*view)) << "not before 2.5 s";
            EXPECT_EQ(view->ViewState(), State::ExternalRating);
            StepFor(engine::Seconds(0.3));
            EXPECT_TRUE(OnClaimScreen(*view));
        } else {
            EXPECT_EQ(view->ViewState(), State::Rating);
            EXPECT_TRUE(Logs().Contains(c.review == Review::RequestFails
                                            ? "request flow failed: "
                                            : "launch review flow failed: "));
            // Longer than the 2.5 s wait, so a wait still running after the failure would bring up
            // the claim screen here.
            StepFor(engine::Seconds(3));
            EXPECT_FALSE(OnClaimScreen(*view)) << "the wait was cancelled";
            const int submitted = CountEvents(RateUsPopupView::RATING_SUBMITTED_EVENT);
            Press(*view, "Panel/SubmitButton");
            EXPECT_EQ(CountEvents(RateUsPopupView::RATING_SUBMITTED_EVENT), submitted + 1)
                << "a new submit";
        }
        if (c.review != Review::Desktop) {
            // At least one more, not exactly one: the failing cases submit a second time and so
            // request again.
            EXPECT_GE(CallCount("System.RequestReview()"), requests + 1);
            // A launch is recorded even when it fails. Only a failed request, which yields no
            // review to launch, leaves the count unchanged.
            EXPECT_EQ(CallCount("System.LaunchReview(r1)") > launches,
                      c.review != Review::RequestFails);
        }
        popups->RemoveAllPopups();
        Settle();
    }
}

// Once a rating is submitted it is fixed. A star pressed on the feedback screen or during the
// review must change neither the lit stars nor the stored index.
TEST_F(RateUsPopupTest, StarPressesCountOnlyOnTheRatingScreen) {
    for (const bool five : {false, true}) {
        SCOPED_TRACE(five ? "store review running" : "feedback screen");
        SetBonuses(engine::Json::array({RateUsBonus({coins})}));
        // Shown in front: the popup stays in its review for 2.5 s.
        device.SetReviewFlow(device::ReviewInfo{"r1"}, true);
        RateUsPopupView* view = Open();
        ASSERT_NE(view, nullptr);
        // Five stars lead to the store review and two to the feedback, which gives the two screens
        // to be tested.
        Press(*view, five ? "Panel/Stars/Star5" : "Panel/Stars/Star2");
        view->SubmitButtonClicked();
        EXPECT_EQ(view->ViewState(), five ? State::ExternalRating : State::Feedback);
        const std::vector<bool> lit = LitStars(*view);
        const int32_t selected = view->SelectedIndex();
        // Index 0 is not the star pressed in either round, so an accepted press would show in both
        // checks below.
        view->RateStarClicked(0);
        EXPECT_EQ(LitStars(*view), lit);
        EXPECT_EQ(view->SelectedIndex(), selected);
        popups->RemoveAllPopups();
        Settle();
    }
}

// There are two ways to refuse. Without an entitled bonus no popup is made at all; with the wrong
// number of goods, or no view for the good, it is made first and then closes itself.
TEST_F(RateUsPopupTest, ItOpensOnlyForAnEntitledBonusOfOneGoodWithAView) {
    struct Case {
        const char* name;
        engine::Json bos;
        bool noGoodView;
        const char* line;
        bool opens;  // the popup is made (and then closes itself)
    };
    const Case cases[] = {
        {"no bonus", engine::Json::array(), false,
         "Show rate us was cancelled because Rate us bonus data doesnt exist", false},
        {"not entitled", engine::Json::array({RateUsBonus({coins}, false)}), false,
         "Show rate us was cancelled because Rate us bonus is not entitled", false},
        {"two goods", engine::Json::array({RateUsBonus({coins, TestZones::Good("G", 4)})}), false,
         "Rate us bonus expected single reward. Has 2 instead. Closing popup", true},
        {"no good view", engine::Json::array({RateUsBonus({coins})}), true,
         "Failed to get good view template for rate us bonus. Closing popup", true},
    };
    // Declared once, before the loop, for the errors of all the cases.
    ExpectErrors({"Show rate us was cancelled", "Rate us bonus expected single reward",
                  "Failed to get good view template", "goods view content container"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBonuses(c.bos);
        // Leaves the view manager without a container. This stays in force for the rest of the
        // test, so the case has to be the last.
        if (c.noGoodView)
            QuarloGoodsViewManager::Initialize(&Adapter(), nullptr);
        auto opened = RateUsPopupView::ShowRateUsPopup(
            *popups, QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true);
        ASSERT_TRUE(Finish(opened));
        // Checked before Settle, while a popup that will close itself can still be told from one
        // that was never made.
        EXPECT_EQ(opened.Result() != nullptr, c.opens);
        Settle();
        EXPECT_TRUE(Logs().Contains(c.line));
        EXPECT_EQ(popups->ShownPopups(), 0) << "closed";
    }
}

// Two taps and a direct call must end in one request and one credit: the balance rises by 4, not
// by 8 or 12.
TEST_F(RateUsPopupTest, AClaimCreditsItsGoodOnceAndClosesAndTwoTapsSendOneClaim) {
    SetBonuses(engine::Json::array({RateUsBonus({TestZones::Good("G", 4)})}));
    // The answer has to be in place before the claim is sent. It awards the same good as the bonus
    // and carries the player's present coin balance.
    server.AnswerWith("claimBonusPrize",
                      FakeBonusClaims::Award({TestZones::Good("G", 4)}, User().GetBalance("C")));
    const int64_t before = User().GetBalance("G");
    RateUsPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    // The view of the good is already made while the rating screen shows, so inactive children
    // have to be searched.
    ASSERT_NE(view->claimedGoodViewParent->GameObject().GetComponentInChildren<QuarloGoodView>(
                  engine::IncludeInactive::Yes),
              nullptr);
    Press(*view, "Panel/Stars/Star4");
    Press(*view, "Panel/SubmitButton");
    ASSERT_TRUE(OnClaimScreen(*view));
    // The popup is destroyed during the claim, which would leave the plain pointer dangling; this
    // reference turns false instead.
    engine::Ref<RateUsPopupView> held(view);
    view->claimButton->Click();
    view->claimButton->Click();
    // Goes past the button's own state, so the view must also refuse a second claim by itself.
    view->ClaimButtonClicked();
    ASSERT_TRUE(PumpUntil([&] { return !held; }, std::chrono::seconds(20)));
    Settle();
    EXPECT_EQ(server.Received("claimBonusPrize").size(), 1u);
    EXPECT_EQ(server.Received("claimBonusPrize").front()["bTe"], 11);
    EXPECT_EQ(User().GetBalance("G"), before + 4);
    EXPECT_TRUE(Logs().Contains("coins flying"));
    EXPECT_EQ(popups->ShownPopups(), 0);
}

// A refused claim must not trap the player: the button works again, and the close button, hidden
// until now, appears.
TEST_F(RateUsPopupTest, AFailedClaimTurnsTheClaimButtonOnAgainAndShowsTheClose) {
    ExpectErrors({"claimBonusPrize", "Error claiming", "refused"});
    SetBonuses(engine::Json::array({RateUsBonus({coins})}));
    server.AnswerWith("claimBonusPrize", FakeGameServer::Failure(3, "refused"));
    RateUsPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    Press(*view, "Panel/Stars/Star4");
    Press(*view, "Panel/SubmitButton");
    ASSERT_FALSE(view->closeButtonHolder->ActiveSelf());
    engine::Ref<RateUsPopupView> held(view);
    view->claimButton->Click();
    EXPECT_FALSE(view->claimButton->IsInteractable()) << "off while the claim is under way";
    // The error arrives as a message popup over the rate-us popup, so its appearance marks the end
    // of the failed claim.
    ASSERT_TRUE(PumpUntil([&] { return TopMessage() != nullptr; }, std::chrono::seconds(20)));
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->closeButtonHolder->ActiveSelf());
    EXPECT_FALSE(held->IsClaiming());
    popups->ClosePopup(nullptr);  // the claim error
    Settle();
    // With the message gone the rate-us popup is on top again, still the same object.
    ASSERT_EQ(Top(), &held->GameObject());
    EXPECT_TRUE(held->claimButton->IsInteractable()) << "a new claim is possible";
    Press(*held, "Panel/CloseButtonHolder/CloseButton");
    Settle();
    EXPECT_FALSE(held) << "the claim screen can be left";
    // Leaving by the close button sends no further claim.
    EXPECT_EQ(server.Received("claimBonusPrize").size(), 1u);
}

// During the store review two things can still call the popup: the background event and the 2.5 s
// wait. Both have to be dropped when the popup is destroyed from outside.
TEST_F(RateUsPopupTest, APopupRemovedByTheQueueIsNeverCalledBack) {
    SetBonuses(engine::Json::array({RateUsBonus({coins})}));
    device.SetReviewFlow(device::ReviewInfo{"r1"}, true);
    auto& backFromBackground = QuarloBackgroundController::Instance()->OnBackFromBackground;
    // Other parts of the game may listen as well, so the counts are compared with this number and
    // not with zero.
    const size_t others = backFromBackground.Count();
    RateUsPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    Press(*view, "Panel/SubmitButton");
    ASSERT_EQ(view->ViewState(), State::ExternalRating);
    ASSERT_EQ(backFromBackground.Count(), others + 1) << "it follows the background";
    engine::Ref<RateUsPopupView> held(view);
    popups->RemoveAllPopups();
    StepFrames(2);
    ASSERT_FALSE(held);
    // Sets off both callbacks after the popup is gone: first the return from the background, then
    // 3 s, which is past the wait.
    GoToBackground();
    ReturnFromBackground();
    StepFor(engine::Seconds(3));
    // Back to the count before opening, so the popup has removed its listener and nobody else's.
    EXPECT_EQ(backFromBackground.Count(), others);
}

// Checks the show event and the reward's text on the way to the picture, so it is useful even
// where no renderer is available.
TEST_F(RateUsPopupTest, SnapshotOfTheRatingScreenWithItsReward) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    SetBonuses(engine::Json::array({RateUsBonus({coins})}));
    RateUsPopupView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(CountEvents(RateUsPopupView::POPUP_SHOW_EVENT), 1);
    // The extra parentheses keep the comma in the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(LastEvent(RateUsPopupView::POPUP_SHOW_EVENT)->Channels,
              (std::vector<std::string>{"Development", "Marketing"}));
    // The amount of the 500-coin bonus, with a sprite tag in front for the icon.
    EXPECT_EQ(view->previewAmountText->GetText(), "<sprite=0>500");
    EXPECT_TRUE(Logs().Contains("Bonus:500 of type "));
    if (renderer != nullptr) {
        EXPECT_TRUE(
            renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "rate-us.png"));
    }
}
