// The incremental offers' controller and view manager against the test
// content host on loopback: the shipped test bundles (a whole popup template,
// and only a sprite atlas for the app's own template), the shipped content
// container and its keyed assets, a recording popup host, and adapters that
// record what the controller asks of in-app messaging and of the ads.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../OfferPopupFixture.h"
#include "engine/core/Destroy.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersController.h"
#include "offers/IncrementalOffersView.h"
#include "offers/IncrementalOffersViewManager.h"

namespace {

using namespace std::chrono_literals;
using namespace OfferPopups;

}  // namespace

// --- the view manager -------------------------------------------------------

TEST_F(IncrementalOffersPopupTest, ABundleWithATemplateShowsItUnskinnedAndAsksForNoContainer) {
    IncrementalOffersController& offers = Offers();
    // Zone() carries the template id "FBB" unless a test changes it, and the controller keeps
    // models by that id, which is why GetModel("FBB") finds the offer just opened.
    ASSERT_TRUE(Open(offers, Zone(kPopupBundle)));
    engine::GameObject* content = Content(popups);
    ASSERT_NE(content, nullptr);
    // Searching backwards from position 0 can match only at index 0, so this is a starts-with
    // test. The prefix tells the two templates apart: the bundle's own starts with "Bundle", the
    // app's does not.
    EXPECT_EQ(content->Name().rfind("BundleIncrementalOffersPopup", 0), 0u) << content->Name();
    EXPECT_EQ(containers.asked, 0) << "a whole template needs no container";
    auto* view = content->GetComponent<IncrementalOffersView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Model(), offers.GetModel("FBB")) << "the model reaches the popup's views";
    EXPECT_EQ(ImageOf(content, "Background")->Sprite(), nullptr) << "no skin injected";
    EXPECT_EQ(popups.modes, std::vector<QuarloPopupAddMode>{QuarloPopupAddMode::AddToQueueEnd});
    // Comparing the whole list fixes the order as well as the calls: the loading overlay has to be
    // gone before the host is asked to show the popup, and nothing may be called twice.
    EXPECT_EQ(popups.calls,
              (std::vector<std::string>{"ShowLoading", "CloseLoading", "ShowOverlay"}));
}

TEST_F(IncrementalOffersPopupTest, ABundleWithOnlyAnAtlasSkinsTheAppsOwnTemplate) {
    IncrementalOffersController& offers = Offers();
    ASSERT_TRUE(Open(offers, Zone(kSkinBundle)));
    engine::GameObject* content = Content(popups);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->Name().rfind("IncrementalOffersPopup", 0), 0u) << content->Name();
    EXPECT_EQ(containers.asked, 1);
    auto* view = content->GetComponent<IncrementalOffersView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Model(), offers.GetModel("FBB"));
    for (const char* name : {"Background", "Header", "CloseButton"}) {
        engine::Image* image = ImageOf(content, name);
        // A fatal assertion, because the width checks after the loop dereference two of these
        // sprites.
        ASSERT_NE(image->Sprite(), nullptr) << name;
    }
    // The two widths differ, so they show that each image got its own sprite from the atlas; a
    // non-null check alone would pass with Background and Header swapped.
    EXPECT_EQ(ImageOf(content, "Background")->Sprite()->Rect().width, 900);
    EXPECT_EQ(ImageOf(content, "Header")->Sprite()->Rect().width, 600);
    ASSERT_NE(view->callToActionText->Font(), nullptr);
    EXPECT_EQ(view->callToActionText->Font()->File().filename(), "DejaVuSans-Bold.ttf");
    ASSERT_NE(view->callToActionText->SharedMaterial(), nullptr);
    // Only the presence of the outline colour property is checked, not its value: the text must
    // have a material that supports an outline.
    EXPECT_TRUE(view->callToActionText->SharedMaterial()->HasColor("_OutlineColor"));
}

TEST_F(IncrementalOffersPopupTest, TwoOffersShownAtOnceAreEachSkinnedByTheirOwnBundle) {
    IncrementalOffersController& offers = Offers();
    OfferZones::Zone skinned = Zone(kSkinBundle);
    OfferZones::Zone whole = Zone(kPopupBundle);
    // Both ids change. With the template id left at "FBB" the second open would find the first
    // offer's model instead of creating a second one, and there would not be two offers to
    // compare.
    whole.id = "io_mini";
    whole.templateId = "FBM";
    // Set before either open and cleared once both ShowOverlay calls are counted, so the two shows
    // overlap. Had the skin been kept in one place for all offers, the bundle loaded later could
    // then replace the one the first popup needs.
    popups.hold = true;
    auto first = offers.OpenIncrementalOffer(skinned.Make(), QuarloPopupAddMode::AddToQueueEnd);
    auto second = offers.OpenIncrementalOffer(whole.Make(), QuarloPopupAddMode::AddToQueueEnd);
    // Both templates loaded before either popup shows.
    ASSERT_TRUE(PumpUntil([&] { return popups.Count("ShowOverlay") == 2; }, 10s));
    popups.hold = false;
    ASSERT_TRUE(Run(first));
    ASSERT_TRUE(Run(second));
    ASSERT_TRUE(first.Result());
    ASSERT_TRUE(second.Result());
    ASSERT_EQ(popups.shown.size(), 2u);
    for (ShownOfferPopup* popup : popups.shown) {
        engine::GameObject& content = popup->GameObject();
        const bool fromBundle = content.Name().rfind("Bundle", 0) == 0;
        auto* view = content.GetComponent<IncrementalOffersView>();
        // Two booleans are compared, so the check holds in whichever order the popups were shown.
        // For a name starting with "Bundle", fromBundle is true and the sprite must be null (false
        // == false); for the app's template the sprite must be set (true == true).
        EXPECT_EQ(ImageOf(&content, "Background")->Sprite() != nullptr, !fromBundle)
            << content.Name();
        EXPECT_EQ(view->callToActionText->Font() != nullptr, !fromBundle)
            << content.Name() << ": only the app's own template takes the skin's font";
    }
}

TEST_F(IncrementalOffersPopupTest, OneZoneShownTwiceDownloadsItsBundleOnceUntilItCloses) {
    IncrementalOffersController& offers = Offers();
    // The model is filled by hand and the view manager called directly, because opening an offer
    // that is already open through the controller returns early and would never reach a second
    // ShowPopup.
    auto model = offers.GetOrAddModel(*Zone().Make());
    ASSERT_TRUE(model->SetModelData(Zone().Make()));
    IncrementalOffersViewManager& views = offers.ViewManager();
    for (int i = 0; i < 2; ++i) {
        auto showing = views.ShowPopup(model, QuarloPopupAddMode::AddToQueueEnd);
        ASSERT_TRUE(Run(showing));
        EXPECT_TRUE(showing.Result());
    }
    // Counted after both shows have completed: the second one has to reuse the bundle still held
    // for the first.
    EXPECT_EQ(Downloads(kSkinBundle), 1);
    views.ClosePopup(*model, true);
    auto again = views.ShowPopup(model, QuarloPopupAddMode::AddToQueueEnd);
    ASSERT_TRUE(Run(again));
    EXPECT_EQ(Downloads(kSkinBundle), 2) << "a closed offer released its bundle";
}

TEST_F(IncrementalOffersPopupTest, ClosingForgetsThePopupAndClosesItOnlyWhenClosedManually) {
    IncrementalOffersController& offers = Offers();
    ASSERT_TRUE(Open(offers, Zone()));
    auto model = offers.GetModel("FBB");
    EXPECT_TRUE(offers.ViewManager().IsPopupOpen(*model));
    // With false the view manager drops its record of the popup but sends the host no close, so
    // the close count stays at 0.
    offers.ViewManager().ClosePopup(*model, false);
    EXPECT_FALSE(offers.ViewManager().IsPopupOpen(*model));
    EXPECT_EQ(popups.closes, 0) << "going away by itself";

    // This open shows a new popup only because the record was dropped above. The close count is
    // never reset, so the 1 expected below also proves that the earlier ClosePopup added nothing.
    ASSERT_TRUE(Open(offers, Zone()));
    offers.Close(model, true);
    EXPECT_EQ(popups.closes, 1);
    EXPECT_FALSE(offers.ViewManager().IsPopupOpen(*model));

    // A popup destroyed by other means no longer counts as open.
    ASSERT_TRUE(Open(offers, Zone()));
    // The object is destroyed behind the back of both the controller and the host, so nobody calls
    // ClosePopup; IsPopupOpen has to notice by itself that its popup is gone. A frame is stepped
    // first so the destruction can take effect.
    engine::Destroy(&popups.shown.back()->GameObject());
    Step();
    EXPECT_FALSE(offers.ViewManager().IsPopupOpen(*model));
}

TEST_F(IncrementalOffersPopupTest, AContainerThatNeverAnswersGivesNoneAfterFifteenSeconds) {
    ExpectErrors({"Unable to get IncrementalOffersContentContainer"});
    containers.answer = false;
    IncrementalOffersController& offers = Offers();
    auto fetching = offers.ViewManager().GetContentContainer();
    // The two waits bracket the limit: at 14.5 seconds the task must still be pending, at 15.5 it
    // must be over. Half a second on each side leaves room for the frame step.
    StepFor(engine::Seconds(14.5));
    EXPECT_FALSE(fetching.Completed());
    StepFor(engine::Seconds(1));
    ASSERT_TRUE(fetching.Completed());
    // The timeout ends the task normally with a null result, so callers have to test the result
    // for null.
    EXPECT_EQ(fetching.Result(), nullptr);
    EXPECT_TRUE(
        Logs().Contains("Unable to get IncrementalOffersContentContainer. Make sure your "
                        "IContentContainerGameAdapter implementation can provide it."));
    // The timeout must not be remembered: once the adapter answers, a new call has to get the
    // container instead of the earlier null.
    containers.answer = true;
    auto again = offers.ViewManager().GetContentContainer();
    ASSERT_TRUE(Run(again));
    EXPECT_NE(again.Result(), nullptr) << "the next call asks again";
}

TEST_F(IncrementalOffersPopupTest, TheOverlayIsHiddenOnEveryFailedShow) {
    ExpectErrors({"Failed getting incremental offer asset bundle.",
                  "failed getting bundle for iZone io", "Cannot find asset bundle file",
                  "Unable to get IncrementalOffersContentContainer",
                  "no popup template for zone io", "could not be shown"});
    IncrementalOffersController& offers = Offers();
    // The three failures stop the show at successively later points: no bundle, then a bundle but
    // no template, then a template that the host refuses.
    EXPECT_FALSE(Open(offers, Zone("offers/missing.tar.gz")));
    EXPECT_TRUE(Logs().Contains("Failed getting incremental offer asset bundle.\n"));
    EXPECT_TRUE(Logs().Contains("failed getting bundle for iZone io"));
    EXPECT_EQ(popups.calls, (std::vector<std::string>{"ShowLoading", "CloseLoading"}));

    // The same template id is opened again after each failure. That works only if a failed show
    // leaves nothing recorded as open; otherwise the next Open would return true at once and the
    // call list would stay empty.
    popups.calls.clear();
    containers.container = nullptr;
    EXPECT_FALSE(Open(offers, Zone(kSkinBundle)));
    EXPECT_EQ(popups.calls, (std::vector<std::string>{"ShowLoading", "CloseLoading"}));

    popups.calls.clear();
    // The container is still null here, which does not matter because this bundle brings a whole
    // template. ShowOverlay is in the expected list since the host is asked and only then refuses.
    popups.refuse = true;
    EXPECT_FALSE(Open(offers, Zone(kPopupBundle)));
    EXPECT_EQ(popups.calls,
              (std::vector<std::string>{"ShowLoading", "CloseLoading", "ShowOverlay"}));
    EXPECT_FALSE(offers.ViewManager().IsPopupOpen(*offers.GetModel("FBB"))) << "nothing recorded";
}

TEST_F(IncrementalOffersPopupTest, OverlappingLoadsOfOneKeyedAssetShareOneLoad) {
    ExpectErrors({"Failed to load Offer View", "Encountered an error while loading Default Font"});
    // The cast is needed to reach PendingLoads and the individual asset getters, which the test
    // uses on the keyed implementation.
    auto container = std::dynamic_pointer_cast<const IncrementalOffersContentContainerKeyedAssets>(
        containers.container);
    ASSERT_TRUE(container);
    // Both requests are made before any frame runs, so the second arrives while the first is still
    // loading and has to join it: one pending load, not two.
    auto first = container->GetDefaultFontAsset();
    auto second = container->GetDefaultFontAsset();
    EXPECT_EQ(container->PendingLoads(), 1u);
    ASSERT_TRUE(Run(first));
    ASSERT_TRUE(Run(second));
    ASSERT_NE(first.Result(), nullptr);
    EXPECT_EQ(first.Result(), second.Result());
    // A finished load must leave the pending table, or later requests would be counted against a
    // load that is already over.
    EXPECT_EQ(container->PendingLoads(), 0u);

    // Two different failures are set up: the offer view reference is left unset, while the font
    // reference is set but names an asset that does not exist. Each ends in a null result with its
    // own log message.
    IncrementalOffersContentContainerKeyedAssets broken;
    broken.defaultFontAssetAssetRef =
        engine::AssetRef<engine::Font>("IncrementalOffers/NoSuchFont");
    auto blank = broken.GetOfferView();
    auto missing = broken.GetDefaultFontAsset();
    ASSERT_TRUE(Run(blank));
    ASSERT_TRUE(Run(missing));
    EXPECT_EQ(blank.Result(), nullptr);
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_TRUE(
        Logs().Contains("Failed to load Offer View, asset reference is null. Please check "
                        "your content container references."));
    EXPECT_TRUE(Logs().Contains("Encountered an error while loading Default Font Asset"));
}

// --- the controller ---------------------------------------------------------

TEST_F(IncrementalOffersPopupTest, OpeningAnOpenOfferChangesNothing) {
    IncrementalOffersController& offers = Offers();
    ASSERT_TRUE(Open(offers, Zone()));
    auto model = offers.GetModel("FBB");
    OfferZones::Zone moved = Zone();
    // Step and id both differ from the open zone while the template id stays the same, so the
    // existing model is found. Had the new zone been applied, the step would read 2 and the id
    // "io_banner".
    moved.stp = "2";
    moved.id = "io_banner";
    EXPECT_TRUE(Open(offers, moved));
    EXPECT_EQ(model->CurrentOfferStep, 0);
    EXPECT_EQ(model->IZone->Id(), "io");
    EXPECT_EQ(popups.Count("ShowOverlay"), 1);
    EXPECT_EQ(offers.GetModel("FBB"), model) << "one model per template id";
}

TEST_F(IncrementalOffersPopupTest, ASpentOrEmptyZoneBuildsTheModelButShowsNothing) {
    IncrementalOffersController& offers = Offers();
    OfferZones::Zone spent = Zone();
    // The two numbers are equal, so all uses are spent. The expiry is still 60 seconds ahead,
    // which leaves the spent limit as the reason for not opening and gives a wrongly started timer
    // something to tick on.
    spent.useLimit = {{3, 3}};
    spent.expires = OfferZones::kClockStart + 60;
    EXPECT_FALSE(Open(offers, spent));
    auto model = offers.GetModel("FBB");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->OffersList.size(), 3u);
    int ticks = 0;
    model->OnRemainingTimeChanged.Add([&](int64_t) { ++ticks; });
    StepFrames(5);
    EXPECT_EQ(ticks, 0) << "no timer";
    EXPECT_EQ(popups.Count("ShowOverlay"), 0);
    // The refusal comes before the show begins, so not even the loading overlay may flash up.
    EXPECT_EQ(popups.Count("ShowLoading"), 0);

    OfferZones::Zone empty = Zone();
    empty.steps.clear();
    EXPECT_FALSE(Open(offers, empty));
    EXPECT_TRUE(Logs().Contains("Incremental offer zone io has no actions; it is not opened."));
    // The count covers both halves of the test, since the recorded calls are not cleared between
    // them.
    EXPECT_EQ(popups.Count("ShowOverlay"), 0);
}

TEST_F(IncrementalOffersPopupTest, TheExpiryTicksEveryFrameAndClosesAtTheEndSecond) {
    IncrementalOffersController& offers = Offers();
    OfferZones::Zone zone = Zone(kPopupBundle);
    zone.expires = OfferZones::kClockStart + 30;
    ASSERT_TRUE(Open(offers, zone));
    auto model = offers.GetModel("FBB");
    std::vector<int64_t> seconds;
    model->OnRemainingTimeChanged.Add([&](int64_t left) { seconds.push_back(left); });
    const auto end =
        std::chrono::system_clock::time_point(std::chrono::seconds(zone.expires.value()));
    int frames = 0;
    // Stops while the end is still ahead but no more than one frame away. The popup must still be
    // open there, although the remaining time, cut to whole seconds, already reads 0: 1.9 seconds
    // left reports 1, and 0.4 reports 0.
    while (engine::Clock::NowUtc() + kFrame < end) {
        Step();
        ++frames;
    }
    EXPECT_EQ(static_cast<int>(seconds.size()), frames) << "once per frame";
    EXPECT_EQ(popups.closes, 0);
    EXPECT_EQ(seconds.back(), 0) << "whole seconds, truncated";
    EXPECT_EQ(model->RemainingInterval, 0);
    // The first step reaches the end; the second gives the close a frame to happen and would also
    // expose a second close.
    Step();
    Step();
    EXPECT_EQ(popups.closes, 1) << "closed once the end is reached";
    EXPECT_FALSE(offers.ViewManager().IsPopupOpen(*model));
    // Taken after the close, so that any later tick shows up as a difference.
    const std::size_t ticked = seconds.size();
    StepFrames(3);
    EXPECT_EQ(seconds.size(), ticked) << "the timer ended";
}

TEST_F(IncrementalOffersPopupTest, AnOfferOpenedAgainAfterAFailedOpenKeepsItsNewTimer) {
    ExpectErrors({"Failed getting incremental offer asset bundle.",
                  "failed getting bundle for iZone io", "Cannot find asset bundle file"});
    IncrementalOffersController& offers = Offers();
    OfferZones::Zone broken = Zone("offers/missing.tar.gz");
    broken.expires = OfferZones::kClockStart + 600;
    // The failed open and the next one share the model "FBB". A timer left over from this open
    // would raise the same event, giving 20 ticks in ten frames instead of 10, and could later
    // close the popup that the second open shows.
    EXPECT_FALSE(Open(offers, broken));
    OfferZones::Zone zone = Zone(kPopupBundle);
    zone.expires = OfferZones::kClockStart + 600;
    ASSERT_TRUE(Open(offers, zone));
    auto model = offers.GetModel("FBB");
    int ticks = 0;
    model->OnRemainingTimeChanged.Add([&](int64_t) { ++ticks; });
    StepFrames(10);
    EXPECT_TRUE(offers.ViewManager().IsPopupOpen(*model)) << "the cancelled wait closed nothing";
    EXPECT_EQ(popups.closes, 0);
    EXPECT_EQ(ticks, 10) << "one timer, ticking once per frame";

    offers.Close(model, true);
    EXPECT_EQ(popups.closes, 1);
    // A few more frames run after the close so that a timer still alive would be seen, either by
    // another tick or by a second close.
    StepFrames(3);
    EXPECT_EQ(ticks, 10) << "Close stopped the timer";
    EXPECT_EQ(popups.closes, 1) << "and nothing closes it twice";
}

TEST_F(IncrementalOffersPopupTest,
       ASecondPressDuringAPurchaseIsIgnoredAndWorksAgainAfterTheFailure) {
    IncrementalOffersController& offers = Offers();
    ASSERT_TRUE(Open(offers, Zone(kPopupBundle)));
    auto model = offers.GetModel("FBB");
    offers.ExecuteOfferAction(model, 0);
    // Pressed again with no frame in between, while the first purchase has not been reported as
    // ended. The single entry below, made of action, zone id and step index, shows that the second
    // press never reached in-app messaging.
    offers.ExecuteOfferAction(model, 0);
    EXPECT_EQ(messages.redeemed, std::vector<std::string>{"buy io 0"});
    EXPECT_TRUE(offers.IsExecuting());
    offers.OnPurchaseOrClaimEnded(false);
    EXPECT_FALSE(offers.IsExecuting());
    // Only a successful end looks the zone up again, so a failure leaves the current step awaiting
    // and the press below can repeat it.
    EXPECT_TRUE(messages.asked.empty()) << "a failure keeps the model";
    offers.ExecuteOfferAction(model, 0);
    EXPECT_EQ(messages.redeemed, (std::vector<std::string>{"buy io 0", "buy io 0"}));
}

TEST_F(IncrementalOffersPopupTest, OnlyTheAwaitingStepIsRedeemed) {
    IncrementalOffersController& offers = Offers();
    OfferZones::Zone zone = Zone(kPopupBundle);
    zone.stp = "1";
    ASSERT_TRUE(Open(offers, zone));
    auto model = offers.GetModel("FBB");
    // With the zone at step 1 of three, 0 is already claimed, 2 is still locked, and 3 and -1 lie
    // outside the list. Each must be rejected without leaving the controller executing, or the
    // valid press after the loop would be ignored.
    for (int32_t index : {0, 2, 3, -1}) {
        offers.ExecuteOfferAction(model, index);
        EXPECT_FALSE(offers.IsExecuting()) << index;
    }
    EXPECT_TRUE(messages.redeemed.empty()) << "a claimed, locked or unknown step buys nothing";
    EXPECT_EQ(Logs().CountContaining("is not the one awaiting; nothing is redeemed."), 4u);
    offers.ExecuteOfferAction(model, 1);
    EXPECT_EQ(messages.redeemed, std::vector<std::string>{"buy io 1"});
}

TEST_F(IncrementalOffersPopupTest, ASuccessfulRedemptionFollowsTheZoneLookedUpByItsId) {
    IncrementalOffersController& offers = Offers();
    OfferZones::Zone zone = Zone(kPopupBundle);
    // The id is changed so that it differs from the template id "FBB" and from the default "io";
    // the recorded lookup then shows which one was used.
    zone.id = "io_popup";
    zone.steps[0].actionId = IncrementalOffersController::ACTION_CLAIM_BONUS;
    ASSERT_TRUE(Open(offers, zone));
    auto model = offers.GetModel("FBB");
    std::vector<std::pair<int32_t, int32_t>> redeemed;
    model->OfferRedeemedEvent.Add([&](int32_t from, int32_t to) {
        redeemed.push_back({from, to});
    });
    OfferZones::Zone next = zone;
    next.stp = "1";
    // Has to be in place before the claim succeeds, since the controller fetches the follow-up
    // zone at that moment and moves the model to its step, here from 0 to 1.
    messages.zones["io_popup"] = next.Make();

    offers.ExecuteOfferAction(model, 0);
    ASSERT_EQ(messages.redeemed, std::vector<std::string>{"claim io_popup 0"});
    ASSERT_TRUE(messages.claim);
    messages.claim(true, nullptr);
    EXPECT_EQ(messages.asked, std::vector<std::string>{"io_popup"}) << "its id, not its template";
    EXPECT_EQ(redeemed, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
    EXPECT_EQ(model->OffersList[1].State, Offer::OfferState::Awaiting);
    EXPECT_FALSE(offers.IsExecuting());

    // The zone gone by the time the next redemption succeeds: the model stays.
    messages.zones.clear();
    // Step 1 keeps the default purchase action, so its end is reported through
    // OnPurchaseOrClaimEnded and not through the claim callback used for step 0.
    offers.ExecuteOfferAction(model, 1);
    offers.OnPurchaseOrClaimEnded(true);
    // Without a follow-up zone there is no step to move to: no second event is raised and the
    // model stays at step 1, even though the purchase succeeded.
    EXPECT_EQ(redeemed.size(), 1u);
    EXPECT_EQ(model->CurrentOfferStep, 1);
    EXPECT_TRUE(
        Logs().Contains("Incremental offer zone io_popup is gone from the in-app messages"));
}

TEST_F(IncrementalOffersPopupTest, AVideoStepPlaysThenClaimsAndANotWatchedVideoEndsTheAction) {
    OfferAds ads;
    {
        IncrementalOffersController& offers = Offers(&ads);
        OfferZones::Zone zone = Zone(kPopupBundle);
        zone.steps[0].actionId = IncrementalOffersController::ACTION_CLAIM_REWARDED_VIDEO;
        ASSERT_TRUE(Open(offers, zone));
        auto model = offers.GetModel("FBB");
        offers.ExecuteOfferAction(model, 0);
        EXPECT_EQ(ads.played, std::vector<std::string>{"L1"});
        // The test stands in for the ads and calls the callback itself. Failure has to release the
        // executing flag without claiming, or the second press below would be ignored.
        ads.failure();
        EXPECT_FALSE(offers.IsExecuting()) << "a video not watched ends the action";
        EXPECT_TRUE(messages.redeemed.empty());
        offers.ExecuteOfferAction(model, 0);
        // Success starts the claim but does not end the action: one action spans the video and the
        // claim, so further presses stay blocked in between.
        ads.success();
        EXPECT_EQ(messages.redeemed, std::vector<std::string>{"claim io 0"});
        EXPECT_TRUE(offers.IsExecuting()) << "until the claim ends";
    }
}

TEST_F(IncrementalOffersPopupTest, AVideoStepWithoutAnAdsAdapterLogsAndLeavesTheOtherOffersUsable) {
    ExpectErrors({"Cannot execute show RV action ID:62. No AdsGameAdapter implementation"});
    IncrementalOffersController& offers = Offers(nullptr);
    OfferZones::Zone video = Zone(kPopupBundle);
    video.steps[0].actionId = IncrementalOffersController::ACTION_CLAIM_REWARDED_VIDEO;
    ASSERT_TRUE(Open(offers, video));
    offers.ExecuteOfferAction(offers.GetModel("FBB"), 0);
    EXPECT_TRUE(
        Logs().Contains("Cannot execute show RV action ID:62. No AdsGameAdapter implementation"));
    // The executing flag belongs to the controller, not to one model. Left set here, it would
    // block every other offer too, which the purchase on a second offer below checks.
    EXPECT_FALSE(offers.IsExecuting());
    OfferZones::Zone other = Zone(kPopupBundle);
    // A new id and a new template id give the second offer its own model, so it opens beside the
    // first one, which is still open.
    other.id = "io_other";
    other.templateId = "FBM";
    ASSERT_TRUE(Open(offers, other));
    offers.ExecuteOfferAction(offers.GetModel("FBM"), 0);
    EXPECT_EQ(messages.redeemed, std::vector<std::string>{"buy io_other 0"});
}

TEST_F(IncrementalOffersPopupTest, ABlankTypeCodeDesignatesNoExternalGood) {
    IncrementalOffersController& offers = Offers();
    auto model = offers.GetOrAddModel(*Zone().Make());
    ASSERT_TRUE(model->SetModelData(Zone().Make()));
    // A single space counts as empty, so the code is rejected before any offer is touched.
    offers.DesignateOfferExternalGood(model, " ", -1);
    EXPECT_TRUE(
        Logs().Contains("Incremental offers cannot designate an external good using a null "
                        "or empty good type code string."));
    EXPECT_EQ(model->OffersList[0].ExternalGood(), nullptr);
    // With index -1 the good lands on offer 0, the current step of this fresh zone.
    offers.DesignateOfferExternalGood(model, "C", -1);
    EXPECT_NE(model->OffersList[0].ExternalGood(), nullptr);
    int removed = 0;
    // Subscribed just before the removal, so the count of 1 belongs to RemoveExternalGood alone.
    model->OnExternalGoodRemoved.Add([&] { ++removed; });
    offers.RemoveExternalGood(model);
    EXPECT_EQ(model->OffersList[0].ExternalGood(), nullptr);
    EXPECT_EQ(removed, 1);
}
