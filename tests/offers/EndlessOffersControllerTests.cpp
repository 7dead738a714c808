/*
 * Drives the endless offers controller through opening, buying, claiming and closing, and checks
 * the popups, the model and the log. The fixture's JSON document is the shared state: a test
 * changes it through SetStages, SetBarStages or by key, and the change counts only after Publish.
 * ExecuteOfferAction leaves a recorded run, listed under 2 for a purchase and 18 for a bonus
 * claim, which the test then answers through its callback or a purchase event. A success needs the
 * moved document published first, since the redemption is read from it and reported as the active
 * index before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EndlessOffersFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGood.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "offers/EndlessOffersViewManager.h"
#include "offers/OfferModel.h"
#include "offers/views/EndlessOffersBaseTemplateView.h"
#include "offers/views/EndlessOffersOfferView.h"

namespace {

using EndlessOffers::OfferState;
using EndlessOffersTesting::EndlessOffersTest;
using namespace std::chrono_literals;

using Redeemed = std::vector<std::pair<int32_t, int32_t>>;

// Adds a record of the redemptions to the shared fixture, and readers that turn tiles and goods
// into short texts, so that a failed comparison prints what was shown.
class EndlessOffersControllerTest : public EndlessOffersTest {
protected:
    // Opens zone 800 and follows its redemptions.
    std::shared_ptr<EndlessOffersModel> OpenFollowed(EndlessOffersController& offers) {
        std::shared_ptr<EndlessOffersModel> model = Open(offers);
        // Assigning to followed replaces the subscription of an earlier open, so a test that opens
        // the same model twice still records each redemption once. A failed open leaves the old
        // subscription in place.
        if (model)
            followed = model->OfferRedeemedEvent.AddScoped([this](int32_t from, int32_t to) {
                redeemed.push_back({from, to});
            });
        return model;
    }
    // The template of the popup shown last.
    EndlessOffers::BaseTemplateView* Template() {
        if (popups.shown.empty())
            return nullptr;
        return popups.shown.back()
            ->GameObject()
            .GetComponentInChildren<EndlessOffers::BaseTemplateView>();
    }
    // What tile i of the shown template shows: "<action index> <state>", or
    // "" when it shows no offer.
    std::string Label(int tile) {
        // Needs a popup to have been shown, since the template is used here without a null check.
        const auto& tiles = Template()->_offerViewsArray;
        if (tile >= static_cast<int>(tiles.size()) || !tiles[tile] || !tiles[tile]->ShownOffer())
            return "";
        const OfferModel& offer = *tiles[tile]->ShownOffer();
        // Indexed by the value of the state, so the names must keep the order of OfferState.
        static const char* const kStates[] = {"Claimed", "Awaiting", "Locked"};
        return std::to_string(offer.ActionIndex) + " " + kStates[static_cast<int>(offer.State)];
    }
    // Gives texts such as "C 300". No list and an empty list look the same here, so a test that
    // must tell them apart asks has_value itself.
    static std::vector<std::string> Goods(const std::optional<QuarloGoodsList>& goods) {
        std::vector<std::string> texts;
        if (goods)
            for (const auto& good : goods->Goods)
                texts.push_back(std::string(good->TypeCode()) + " " +
                                std::to_string(good->Quantity));
        return texts;
    }

    // Pairs of the active offer's index before and after each redemption.
    Redeemed redeemed;
    // Declared after redeemed and therefore destroyed before it, so the callback cannot write into
    // a vector that is already gone.
    engine::ScopedSubscription followed;
};

}  // namespace

TEST_F(EndlessOffersControllerTest, AnOpenShowsTheBundlesTemplateWithTheModelInjected) {
    EndlessOffersController& offers = Offers();
    std::shared_ptr<EndlessOffersModel> model = Open(offers);
    ASSERT_NE(model, nullptr);
    // The order matters: the loading overlay covers the download of the bundle and is closed
    // before the popup is put in the queue.
    EXPECT_EQ(popups.calls,
              (std::vector<std::string>{"ShowLoading", "CloseLoading", "ShowOverlay"}));
    ASSERT_EQ(popups.overlays.size(), 1u);
    EXPECT_TRUE(popups.overlays[0].showCloseButton);
    EXPECT_EQ(popups.overlays[0].addMode, QuarloPopupAddMode::AddToQueueEnd);
    EXPECT_TRUE(offers.ViewManager().IsPopupOpen(*model));
    ASSERT_NE(Template(), nullptr) << "the bundle's template, shown as the popup's content";
    EXPECT_EQ(Template()->Model(), model);
    // The snake's window starts at the awaiting offer.
    ASSERT_TRUE(PumpUntil([&] { return Label(0) == "1 Awaiting"; }, 2s)) << Label(0);
    EXPECT_EQ(Label(1), "2 Locked");
    EXPECT_EQ(peer.Requests("/cdn/offers/endless_popup.tar.gz").size(), 1u);
    EXPECT_GT(model->RemainingInterval, 0);

    // Open again while it shows: nothing happens.
    auto again = offers.OpenEndlessOffer(Zone(), QuarloPopupAddMode::AddToQueueEnd);
    ASSERT_TRUE(PumpUntil([&] { return again.Completed(); }, 10s));
    // Opening an offer that is already showing still reports success, but must not queue a second
    // overlay.
    EXPECT_TRUE(again.Result());
    EXPECT_EQ(popups.overlays.size(), 1u);

    offers.Close(model, true);
    EXPECT_EQ(popups.closes, 1);
    EXPECT_FALSE(offers.ViewManager().IsPopupOpen(*model));
}

// Two bundles fail at different points, one in the download and one in the search for a template.
// Both must take the loading overlay down again and leave no popup registered as open.
TEST_F(EndlessOffersControllerTest, ABundleWithoutAPopupTemplateShowsNothing) {
    ExpectErrors({"Failed getting endless offer asset bundle.",
                  "failed getting bundle for iZone 800", "holds no popup template",
                  "cannot be read", "cannot read the status 'I'"});
    const std::vector<std::pair<std::string, std::string>> cases{
        {"offers/missing.tar.gz", "failed getting bundle for iZone 800"},
        {"offers/incremental_skin.tar.gz", "holds no popup template"}};
    EndlessOffersController& offers = Offers();
    for (const auto& [source, error] : cases) {
        SCOPED_TRACE(source);
        document["iZMp"]["800"]["src"] = source;
        Publish();
        // Logs and calls are cleared for each case, so the expected error cannot come from the
        // case before.
        Logs().Clear();
        popups.calls.clear();
        auto opening = offers.OpenEndlessOffer(Zone(), QuarloPopupAddMode::AddToQueueEnd);
        ASSERT_TRUE(PumpUntil([&] { return opening.Completed(); }, 10s));
        EXPECT_FALSE(opening.Result());
        EXPECT_TRUE(Logs().Contains(error));
        EXPECT_EQ(popups.calls, (std::vector<std::string>{"ShowLoading", "CloseLoading"}));
        EXPECT_FALSE(
            offers.ViewManager().IsPopupOpen(*offers.GetModel(EndlessOffersTesting::kZone)));
    }
    // A plan that cannot be read opens nothing at all.
    SetStages("AIOL");
    Publish();
    popups.calls.clear();
    auto opening = offers.OpenEndlessOffer(Zone(), QuarloPopupAddMode::AddToQueueEnd);
    ASSERT_TRUE(PumpUntil([&] { return opening.Completed(); }, 10s));
    EXPECT_FALSE(opening.Result());
    // Not even the loading overlay appears, because the plan is rejected before the bundle is
    // asked for.
    EXPECT_TRUE(popups.calls.empty());
}

// A purchase event names a package, and the running execution ends for the packages of other
// endless zones too. In both rounds the redemption comes from the published document, not from the
// package name.
TEST_F(EndlessOffersControllerTest, APurchaseOfAnyEndlessPackageEndsTheExecutionWithOneCredit) {
    // The zone's own package, and one of another endless zone.
    for (const char* package : {"eo_step_1", "eo_mini_0"}) {
        SCOPED_TRACE(package);
        EndlessOffersController& offers = Offers();
        // The previous round moved the chain in this document, so each round starts from a fresh
        // copy.
        document = ImsFixture("endless_offers.json");
        Publish();
        // The model of zone 801 must exist and be filled, so that its package is known as an
        // endless one in the second round.
        auto mini = offers.GetOrAddModel(*ims->Model().GetInteractionZone("801"));
        ASSERT_TRUE(mini->SetModelData(ims->Model().GetInteractionZone("801"),
                                       offers.GetFeatureModel("801")));
        std::shared_ptr<EndlessOffersModel> model = OpenFollowed(offers);
        ASSERT_NE(model, nullptr);
        redeemed.clear();
        goods.claims.clear();
        runs.clear();
        popups.calls.clear();

        offers.ExecuteOfferAction(model, 1);
        // The purchase has only been handed to the handler; the execution stays open, with the
        // loading overlay up, until a purchase event or a failed callback arrives.
        ASSERT_EQ(runs[2].size(), 1u);
        EXPECT_EQ(runs[2][0].zone, "800");
        EXPECT_EQ(runs[2][0].index, 1);
        EXPECT_EQ(runs[2][0].mode, QuarloPopupAddMode::DontShow);
        EXPECT_TRUE(offers.IsExecuting());
        EXPECT_EQ(popups.calls, std::vector<std::string>{"ShowLoading"});
        offers.ExecuteOfferAction(model, 1);
        EXPECT_EQ(runs[2].size(), 1u) << "one execution at a time";

        // The purchase's answer carries the document with the chain moved.
        SetStages("AAOL");
        // Must come before the purchase completes, because the controller reads the new state of
        // the chain while it handles that event.
        Publish();
        CompletePurchase(package, 6000);
        ASSERT_TRUE(PumpUntil([&] { return !redeemed.empty(); }, 5s));
        EXPECT_FALSE(offers.IsExecuting());
        EXPECT_TRUE(popups.LoadingHidden());
        EXPECT_EQ(redeemed, (Redeemed{{1, 2}}));
        EXPECT_EQ(model->OffersList[1]->State, OfferState::Claimed);
        EXPECT_TRUE(PumpUntil([&] { return Label(0) == "2 Awaiting"; }, 10s))
            << "the window follows the redemption: " << Label(0);
        ASSERT_EQ(goods.claims.size(), 1u) << "credited once, by the purchasing controller";
        EXPECT_EQ(goods.claims[0].goods.Goods.front()->Quantity, 6000);
        offers.Close(model, true);
    }
}

TEST_F(EndlessOffersControllerTest, AnyFailedPurchaseEndsTheExecutionAsFailed) {
    EndlessOffersController& offers = Offers();
    std::shared_ptr<EndlessOffersModel> model = OpenFollowed(offers);
    ASSERT_NE(model, nullptr);
    offers.ExecuteOfferAction(model, 1);
    ASSERT_TRUE(offers.IsExecuting());
    FailPurchase();
    // A few frames give a mistaken redemption the time to show up before its absence is checked.
    StepFrames(3);
    EXPECT_FALSE(offers.IsExecuting());
    EXPECT_TRUE(popups.LoadingHidden());
    EXPECT_TRUE(redeemed.empty());
    EXPECT_EQ(model->GetActiveOfferIndex(), 1);

    // A purchase that the handler reports failed at once (refused before it
    // began, so no purchase event comes) ends it as well.
    offers.ExecuteOfferAction(model, 1);
    ASSERT_EQ(runs[2].size(), 2u);
    // Calls the handler's callback by hand; without this second way out the execution and its
    // overlay would stay forever.
    runs[2].back().callback(false);
    EXPECT_FALSE(offers.IsExecuting());
    EXPECT_TRUE(popups.LoadingHidden());
}

TEST_F(EndlessOffersControllerTest,
       AfterACloseNoPurchaseReachesTheControllerUntilTheNextExecution) {
    // A purchase and a bonus both open.
    SetStages("AOOL");
    Publish();
    EndlessOffersController& offers = Offers();
    std::shared_ptr<EndlessOffersModel> model = OpenFollowed(offers);
    ASSERT_NE(model, nullptr);
    offers.ExecuteOfferAction(model, 1);
    // Closing in the middle of the purchase ends the execution and stops following purchases. The
    // purchase completed below therefore leaves this model at index 1, although the published
    // document has moved on.
    offers.Close(model, true);
    EXPECT_FALSE(offers.IsExecuting());
    EXPECT_TRUE(popups.LoadingHidden()) << "the execution ended with its offer";
    SetStages("AAOL");
    Publish();
    CompletePurchase("eo_step_1", 6000);
    StepFrames(3);
    EXPECT_TRUE(redeemed.empty());
    EXPECT_EQ(model->GetActiveOfferIndex(), 1);

    // A bonus claim runs while a purchase fails elsewhere: the failure no
    // longer reaches the controller.
    SetStages("AOOL");
    Publish();
    model = OpenFollowed(offers);
    ASSERT_NE(model, nullptr);
    offers.ExecuteOfferAction(model, 2);
    ASSERT_EQ(runs[18].size(), 1u);
    FailPurchase();
    StepFrames(3);
    // The execution still running here is the bonus claim, which only its own callback may end.
    EXPECT_TRUE(offers.IsExecuting());
    runs[18][0].callback(false);
    EXPECT_FALSE(offers.IsExecuting());

    // The next purchase execution follows purchases again.
    offers.ExecuteOfferAction(model, 1);
    SetStages("AAOL");
    Publish();
    CompletePurchase("eo_step_1", 6000);
    ASSERT_TRUE(PumpUntil([&] { return !redeemed.empty(); }, 5s));
    EXPECT_EQ(redeemed, (Redeemed{{1, 2}}));
}

// After a purchase the open stages of the progress bar are claimed first, and the model is updated
// once all of those claims are answered. The cases differ in whether the claim of action 4
// succeeds.
TEST_F(EndlessOffersControllerTest, TheProgressBarsOpenStagesAreClaimedTogetherBeforeTheUpdate) {
    struct Case {
        bool fourthSucceeds;
        std::vector<std::string> accumulated;
    };
    // If action 4 fails, the goods are those of action 5 in their own order. If it succeeds, its
    // 200 coins come first and the 300 of action 5 are added to them, which gives C 500 before G
    // 5.
    for (const Case& c : {Case{false, {"G 5", "C 300"}}, Case{true, {"C 500", "G 5"}}}) {
        SCOPED_TRACE(c.fourthSucceeds);
        EndlessOffersController& offers = Offers();
        document = ImsFixture("endless_offers.json");
        Publish();
        std::shared_ptr<EndlessOffersModel> model = OpenFollowed(offers);
        ASSERT_NE(model, nullptr);
        redeemed.clear();
        messages.claimed.clear();
        offers.ExecuteOfferAction(model, 1);
        SetStages("AAOL");
        SetBarStages("OO");
        Publish();
        CompletePurchase("eo_step_1", 6000);
        // Both claims are out before either has been answered.
        ASSERT_TRUE(PumpUntil([&] { return messages.claimed.size() == 2; }, 5s));
        EXPECT_EQ(messages.claimed, (std::vector<std::string>{"800 4", "800 5"}));
        EXPECT_TRUE(Logs().Contains("ClaimProgressBarRewards - Action indexes to claim: [4, 5]"));
        EXPECT_TRUE(Logs().Contains(
            "ClaimProgressBarRewards -Stage 1: Status=Open, ActionIndex=5, Goods count: 2"));
        // The overlay is already down while the claims are still open; it belongs to the purchase
        // and not to them.
        EXPECT_TRUE(popups.LoadingHidden());
        StepFrames(3);
        EXPECT_TRUE(redeemed.empty()) << "the model waits for every claim";

        const QuarloGoodsList fifth = QuarloGoodsJsonParser::ParseGoodsList(engine::Json::array(
            {{{"gTe", "G"}, {"id", 0}, {"quy", 5}}, {{"gTe", "C"}, {"id", 0}, {"quy", 300}}}));
        const QuarloGoodsList fourth = Coins(200);
        // Answered in reverse order, so the expected order of the goods shows that they are
        // collected by action and not by arrival. A null list stands for a failed claim, which
        // must not hold up the update.
        messages.Answer(5, &fifth);
        messages.Answer(4, c.fourthSucceeds ? &fourth : nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !redeemed.empty(); }, 5s));
        EXPECT_EQ(Goods(model->ProgressBarAccumulatedRewards), c.accumulated);
        EXPECT_EQ(redeemed, (Redeemed{{1, 2}}));
        offers.Close(model, true);
    }
}

TEST_F(EndlessOffersControllerTest, TheProgressBarsRewardsAreThoseOfItsStagesActions) {
    ExpectErrors(
        {"Endless offers attempted to fetch progress bar rewards, but no progress bar "
         "data exists"});
    EndlessOffersController& offers = Offers();
    std::shared_ptr<EndlessOffersModel> model = Open(offers);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(Goods(offers.GetProgressBarAwardsAtIndex(*model, 0)),
              std::vector<std::string>{"C 200"});
    EXPECT_EQ(Goods(offers.GetProgressBarAwardsAtIndex(*model, 1)),
              (std::vector<std::string>{"C 300", "G 5"}));
    // The two indexes just outside the valid range of 0 to 1. Both give no value at all rather
    // than an empty list.
    for (int32_t index : {-1, 2}) {
        Logs().Clear();
        EXPECT_FALSE(offers.GetProgressBarAwardsAtIndex(*model, index).has_value()) << index;
        EXPECT_TRUE(
            Logs().Contains("Endless offers attempted to fetch progress bar rewards, but "
                            "no progress bar data exists"));
    }
    EXPECT_EQ(offers.GetLocalizedPrice("4.99", "eo_step_1"),
              purchasing->GetLocalizedPrice("4.99", "eo_step_1"));
}

// Offers 1 and 2 are both open and the current one is the purchase at 1. Pressing 2 must run the
// bonus claim, so the index that was pressed decides and not the current offer.
TEST_F(EndlessOffersControllerTest, TheOfferPressedIsTheOneRedeemed) {
    // A bonus open beside an open purchase.
    SetStages("AOOL");
    Publish();
    EndlessOffersController& offers = Offers();
    std::shared_ptr<EndlessOffersModel> model = OpenFollowed(offers);
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->GetCurrentOffer()->OfferType, OfferType::Purchase);

    // A locked offer is never redeemed.
    popups.calls.clear();
    offers.ExecuteOfferAction(model, 3);
    EXPECT_TRUE(Logs().Contains("offer 3 is not the one awaiting; nothing is redeemed."));
    EXPECT_TRUE(popups.calls.empty()) << "no overlay";
    EXPECT_TRUE(runs.empty());

    offers.ExecuteOfferAction(model, 2);
    EXPECT_TRUE(runs[2].empty()) << "no purchase for a bonus";
    ASSERT_EQ(runs[18].size(), 1u);
    EXPECT_EQ(runs[18][0].index, 2);
    // A claim carries no popup mode, unlike a purchase, which is sent with DontShow.
    EXPECT_EQ(runs[18][0].mode, std::nullopt);
    // The claim's answer carries the document before the action reports.
    SetStages("AOAL");
    Publish();
    runs[18][0].callback(true);
    ASSERT_TRUE(PumpUntil([&] { return !redeemed.empty(); }, 5s));
    EXPECT_FALSE(offers.IsExecuting());
    EXPECT_TRUE(popups.LoadingHidden());
    EXPECT_EQ(redeemed, (Redeemed{{1, 1}}));
    EXPECT_EQ(model->OffersList[2]->State, OfferState::Claimed);
}

TEST_F(EndlessOffersControllerTest, AnExecutionThatIsNotPurchasedAlwaysEnds) {
    SetStages("AAOL");
    Publish();
    EndlessOffersController& offers = Offers();
    std::shared_ptr<EndlessOffersModel> model = OpenFollowed(offers);
    ASSERT_NE(model, nullptr);

    // A failed claim ends at once.
    offers.ExecuteOfferAction(model, 2);
    ASSERT_EQ(runs[18].size(), 1u);
    runs[18][0].callback(false);
    EXPECT_FALSE(offers.IsExecuting());
    EXPECT_TRUE(popups.LoadingHidden());

    // A claim that succeeded but brings no update ends as failed after 15 s.
    offers.ExecuteOfferAction(model, 2);
    ASSERT_EQ(runs[18].size(), 2u);
    // Reports success without publishing a new document, so the controller is left waiting for an
    // update that never comes.
    runs[18][1].callback(true);
    StepFor(engine::Seconds(14));
    EXPECT_TRUE(offers.IsExecuting());
    EXPECT_FALSE(popups.LoadingHidden());
    // Brings the wait to 15.5 s, just past the limit of 15 s that still held at 14 s.
    StepFor(engine::Seconds(1.5));
    EXPECT_FALSE(offers.IsExecuting());
    EXPECT_TRUE(popups.LoadingHidden());
    EXPECT_TRUE(Logs().Contains("no in-app-message update came within 15 s"));
    EXPECT_TRUE(redeemed.empty());

    // An action no handler runs ends at once too.
    ExpectErrors({"Quarlo IMS does not know how to handle action Id 26"});
    // Gives offer 2 an action that no handler knows. The zone is closed and opened again so that
    // the model takes over the changed action.
    document["iZMp"]["800"]["acs"][2]["aId"] = 26;
    Publish();
    offers.Close(model, true);
    model = OpenFollowed(offers);
    ASSERT_NE(model, nullptr);
    offers.ExecuteOfferAction(model, 2);
    EXPECT_FALSE(offers.IsExecuting());
    EXPECT_TRUE(popups.LoadingHidden());
}

TEST_F(EndlessOffersControllerTest, ABannerFindsThePopupModelOfThePlanItNames) {
    ExpectErrors({"Failed to get Endless Popup Model from banner",
                  "Failed to find IMSMainFeatureModel matching the PlanID: 99"});
    EndlessOffersController& offers = Offers();
    // Builds a banner zone whose single action carries the plan's number under the key "eo".
    // Without a number the zone gets no actions at all.
    const auto banner = [](std::optional<int32_t> planId) {
        IMSInteractionZone::Fields fields;
        fields.id = "b1";
        fields.templateId = "FCF";
        if (planId) {
            std::vector<std::shared_ptr<const IMSActionValue>> values{
                std::make_shared<IMSActionValue>("eo", std::nullopt, std::nullopt, *planId)};
            fields.actions = std::vector<std::shared_ptr<IMSAction>>{
                std::make_shared<IMSAction>(1, std::move(values), nullptr)};
        }
        return std::make_shared<IMSInteractionZone>(std::move(fields));
    };
    std::shared_ptr<EndlessOffersModel> model =
        offers.GetEndlessOfferPopupModelFromBanner(banner(80));
    ASSERT_NE(model, nullptr);
    // The banner leads to the very model that the controller keeps for the zone, already filled
    // with its offers although no popup was opened.
    EXPECT_EQ(model, offers.GetModel("800"));
    EXPECT_EQ(model->OffersList.size(), 4u);
    EXPECT_EQ(model->GetActiveOfferIndex(), 1);

    // A plan number that matches nothing is logged with the banner's id and the number, which sets
    // it apart from the missing data below.
    EXPECT_EQ(offers.GetEndlessOfferPopupModelFromBanner(banner(99)), nullptr);
    EXPECT_TRUE(Logs().Contains(
        "Failed to get Endless Popup Model from banner id =b1 that attached to Plan ID = 99"));
    // No action, a plan number of 0 and a null zone are all treated as missing data, so 0 can
    // never be used as a real plan number.
    for (auto missing : {banner(std::nullopt), banner(0), std::shared_ptr<IMSInteractionZone>()}) {
        Logs().Clear();
        EXPECT_EQ(offers.GetEndlessOfferPopupModelFromBanner(missing), nullptr);
        EXPECT_TRUE(Logs().Contains(
            "Failed to get Endless Popup Model from banner - banner zone missing data"));
    }
}
