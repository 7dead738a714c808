// An endless offer in the whole app against the fake game server, whose
// document carries the "FBB" zone "800" of tests/fixtures/ims/endless_offers.json
// with its endless-offers plan and the plan's progress bar: the app's
// controller (made by the start-up) opens the zone through the platform
// adapter's popups manager with the snake popup of the test content host,
// and a press on the awaiting tile's button buys it: the purchase runs
// through the game's direct buy (in-app-message action 2) and the simulated
// store, credits the coins once, claims the progress bar's stage that the
// purchase completed at the fake server and moves the chain with the
// document the purchase returns. The popup then fills its bar across the
// stage and shows the claimed reward until the player collects it.
// Snapshot: build/endless-offer.png.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "messaging/QuarloIMSController.h"
#include "offers/EndlessOffersController.h"
#include "offers/EndlessOffersModel.h"
#include "offers/EndlessOffersViewManager.h"
#include "offers/OfferModel.h"
#include "offers/views/EndlessOffersOfferView.h"
#include "offers/views/EndlessOffersProgressBarView.h"
#include "offers/views/EndlessOffersRewardsOverlayView.h"
#include "offers/views/EndlessOffersSnakeTemplateView.h"
#include "offers/views/OfferButtonView.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "purchasing/QuarloPurchasingController.h"
#include "support/ImsFixtures.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeBonusClaims.h"
#include "support/fake_server/FakePurchaseServer.h"

namespace {

using namespace std::chrono_literals;
using EndlessOffers::ProgressBarView;
using EndlessOffers::RewardsOverlayView;

class EndlessOfferRoadTest : public AppStartupFixture {
protected:
    // The peer's document with the endless zones, plans and packages of the
    // fixture; stages sets the statuses of zone 800's offer stages, bar
    // those of its progress bar.
    static engine::Json Document(const std::string& stages, const std::string& bar) {
        engine::Json doc =
            FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json");
        engine::Json endless = ImsFixture("endless_offers.json");
        for (auto& [id, zone] : endless["iZMp"].items())
            doc["iZMp"][id] = zone;
        doc["fes"] = endless["fes"];
        for (const auto& package : endless["bPe"]["pks"])
            doc["bPe"]["pks"].push_back(package);
        const auto set = [](engine::Json& list, const std::string& statuses) {
            for (std::size_t i = 0; i < statuses.size() && i < list.size(); ++i)
                list[i]["sts"] = std::string(1, statuses[i]);
        };
        set(doc["fes"][0]["tis"]["sSe"], stages);
        set(doc["fes"][0]["sFs"][0]["tis"]["sSe"], bar);
        return doc;
    }
    // The offer tile i of the snake shows (-1: none).
    static int Shown(EndlessOffers::SnakeTemplateView& snake, int tile) {
        const auto* view = snake._offerViewsArray[static_cast<std::size_t>(tile)].Get();
        return view != nullptr && view->ShownOffer() ? view->ShownOffer()->ActionIndex : -1;
    }
};

}  // namespace

TEST_F(EndlessOfferRoadTest, TheStartupsControllerOpensTheZoneAndAPurchaseMovesTheChain) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    server.SetLoginIms(Document("AOLL", "IL"));
    Boot();
    ASSERT_TRUE(ReachLobby());
    StepFor(engine::Seconds(1));

    EndlessOffersController* offers = EndlessOffersController::Instance();
    ASSERT_NE(offers, nullptr);
    std::shared_ptr<IMSInteractionZone> zone = offers->IMSGameAdapter()->GetIZone("800");
    ASSERT_NE(zone, nullptr);
    auto opening = offers->OpenEndlessOffer(zone, QuarloPopupAddMode::ShowImmediatelyAndKeepOther);
    ASSERT_TRUE(PumpForGameTime([&] { return opening.Completed(); }, 80s));
    ASSERT_TRUE(opening.Result());
    std::shared_ptr<EndlessOffersModel> model = offers->GetModel("800");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(offers->ViewManager().IsPopupOpen(*model));
    EXPECT_EQ(model->GetActiveOfferIndex(), 1);

    EndlessOffers::SnakeTemplateView* snake = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            const auto found = engine::FindObjectsOfType<EndlessOffers::SnakeTemplateView>();
            snake = found.empty() ? nullptr : found.front();
            return snake != nullptr && snake->GameObject().ActiveInHierarchy() &&
                   Shown(*snake, 0) == 1;
        },
        40s));
    EXPECT_EQ(snake->Model(), model) << "the model injected into the popup's template";
    EXPECT_EQ(Shown(*snake, 1), 2);
    ProgressBarView* bar = snake->GameObject()
                               .Transform()
                               .Parent()
                               ->GameObject()
                               .GetComponentInChildren<ProgressBarView>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->PreviousBarIndex(), 0) << "the bar shows its first stage";
    if (renderer != nullptr) {
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "endless-offer.png"));
    }

    // The purchase's answer carries the document with the chain moved and
    // the progress bar's first stage completed and open for its claim; the
    // claim awards 200 coins.
    const int64_t before = QO::M().User()->GetCoins();
    server.Purchases().SetDocument(Document("AAOL", "OI"));
    server.AnswerWith(
        "claimDynamicBonus",
        FakeBonusClaims::Award({{{"gTe", "C"}, {"id", 0}, {"quy", 200}}}, before + 6000 + 200));
    std::vector<std::pair<int32_t, int32_t>> redeemed;
    auto followed = model->OfferRedeemedEvent.AddScoped([&](int32_t from, int32_t to) {
        redeemed.push_back({from, to});
    });
    // The awaiting tile's own button, pressed as a player presses it.
    OfferButtonView* buy = snake->_offerViewsArray[0]->ActionButton();
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->GameObject().ActiveInHierarchy());
    EXPECT_EQ(buy->_costText->GetText(),
              offers->GetLocalizedPrice("4.99", model->OffersList[1]->PackageId.value_or("")));
    finger.Click(buy->GameObject());
    EXPECT_TRUE(offers->IsExecuting());
    ASSERT_TRUE(PumpForGameTime([&] { return !redeemed.empty(); }, 120s));
    EXPECT_FALSE(offers->IsExecuting());
    EXPECT_EQ(redeemed, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
    EXPECT_EQ(model->OffersList[1]->State, EndlessOffers::OfferState::Claimed);
    EXPECT_EQ(server.Purchases().Grants(), 1);

    // The progress claim went to the fake server through the platform adapter.
    const auto claims = server.Received("claimDynamicBonus");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_NE(claims[0].dump().find("eo_bar_4"), std::string::npos) << claims[0].dump();
    ASSERT_TRUE(model->ProgressBarAccumulatedRewards.has_value());
    ASSERT_EQ(model->ProgressBarAccumulatedRewards->Goods.size(), 1u);
    EXPECT_EQ(model->ProgressBarAccumulatedRewards->Goods[0]->Quantity, 200);

    // The bar fills across its first stage, then the overlay shows the
    // reward until the player collects it; the window moves on after.
    RewardsOverlayView* overlay = snake->rewardsOverlayView.Get();
    ASSERT_NE(overlay, nullptr);
    engine::GameObject& collect = overlay->_button->GameObject();
    ASSERT_TRUE(PumpForGameTime([&] { return collect.ActiveInHierarchy(); }, 80s));
    EXPECT_EQ(bar->PreviousBarIndex(), 1) << "the bar passed to its second stage";
    StepFor(engine::Seconds(1));
    EXPECT_EQ(Shown(*snake, 0), 1) << "the window waits for the player";
    finger.Click(collect);
    ASSERT_TRUE(PumpForGameTime([&] { return Shown(*snake, 0) == 2; }, 80s));
    EXPECT_FALSE(collect.ActiveInHierarchy());

    StepFor(engine::Seconds(2));
    EXPECT_EQ(QO::M().User()->GetCoins(), before + 6000 + 200)
        << "the purchase credited once, and the bar's reward";
    EXPECT_EQ(server.Received("claimDynamicBonus").size(), 1u);
}
