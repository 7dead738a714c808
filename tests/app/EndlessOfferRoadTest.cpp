// An endless offer in the whole app against the fake game server, whose
// document carries the "FBB" zone "800" of tests/fixtures/ims/endless_offers.json
// with its endless-offers plan and the plan's progress bar: the app's
// controller (made by the start-up) opens the zone through the platform
// adapter's popups manager with the placeholder popup of the test content
// host, whose tiles are the endless offer views, and a press on the awaiting
// tile's button buys it: the purchase runs through the game's direct
// buy (in-app-message action 2) and the simulated store, credits the coins
// once, claims the progress bar's open stage at the fake server and moves the
// chain with the document the purchase returns. Snapshot:
// build/endless-offer.png.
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
#include "offers/EndlessOffersPlaceholderStrip.h"
#include "offers/EndlessOffersViewManager.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "purchasing/QuarloPurchasingController.h"
#include "support/ImsFixtures.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeBonusClaims.h"
#include "support/fake_server/FakePurchaseServer.h"

namespace {

using namespace std::chrono_literals;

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
    static std::string Label(EndlessOffersPlaceholderStrip& strip, int tile) {
        engine::Transform* found = strip.Transform().FindDeepChild("Tile" + std::to_string(tile));
        return found ? found->GameObject().GetComponentInChildren<engine::Text>()->GetText() : "";
    }
};

}  // namespace

TEST_F(EndlessOfferRoadTest, TheStartupsControllerOpensTheZoneAndAPurchaseMovesTheChain) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    server.SetLoginIms(Document("AOLL", "AL"));
    Boot();
    ASSERT_TRUE(ReachLobby());
    StepFor(engine::Seconds(1));

    EndlessOffersController* offers = EndlessOffersController::Instance();
    ASSERT_NE(offers, nullptr);
    std::shared_ptr<IMSInteractionZone> zone = offers->IMSGameAdapter()->GetIZone("800");
    ASSERT_NE(zone, nullptr);
    auto opening = offers->OpenEndlessOffer(zone, QuarloPopupAddMode::ShowImmediatelyAndKeepOther);
    ASSERT_TRUE(PumpUntil([&] { return opening.Completed(); }, 20s));
    ASSERT_TRUE(opening.Result());
    std::shared_ptr<EndlessOffersModel> model = offers->GetModel("800");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(offers->ViewManager().IsPopupOpen(*model));
    EXPECT_EQ(model->GetActiveOfferIndex(), 1);

    EndlessOffersPlaceholderStrip* strip = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&] {
            const auto strips = engine::FindObjectsOfType<EndlessOffersPlaceholderStrip>();
            strip = strips.empty() ? nullptr : strips.front();
            return strip != nullptr && strip->GameObject().ActiveInHierarchy();
        },
        10s));
    EXPECT_EQ(strip->Model(), model) << "the model injected into the popup's receiver";
    EXPECT_EQ(Label(*strip, 0), "CLAIMED");
    EXPECT_EQ(Label(*strip, 1), "BUY 4.99");
    if (renderer != nullptr) {
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "endless-offer.png"));
    }

    // The purchase's answer carries the document with the chain moved and
    // the progress bar's first stage open; its claim awards 200 coins.
    const int64_t before = QO::M().User()->GetCoins();
    server.Purchases().SetDocument(Document("AAOL", "OL"));
    server.AnswerWith(
        "claimDynamicBonus",
        FakeBonusClaims::Award({{{"gTe", "C"}, {"id", 0}, {"quy", 200}}}, before + 6000 + 200));
    std::vector<std::pair<int32_t, int32_t>> redeemed;
    auto followed = model->OfferRedeemedEvent.AddScoped([&](int32_t from, int32_t to) {
        redeemed.push_back({from, to});
    });
    // The awaiting tile's own button, pressed as a player presses it.
    engine::Transform* buy = strip->Transform().FindDeepChild("Tile1");
    ASSERT_NE(buy, nullptr);
    buy = buy->FindDeepChild("Purchase");
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->GameObject().ActiveInHierarchy());
    EXPECT_EQ(buy->GameObject().GetComponentInChildren<engine::Text>()->GetText(),
              offers->GetLocalizedPrice("4.99", model->OffersList[1]->PackageId.value_or("")));
    finger.Click(buy->GameObject());
    EXPECT_TRUE(offers->IsExecuting());
    ASSERT_TRUE(PumpUntil([&] { return !redeemed.empty(); }, 30s));
    EXPECT_FALSE(offers->IsExecuting());
    EXPECT_EQ(redeemed, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
    EXPECT_EQ(model->OffersList[1]->State, EndlessOffers::OfferState::Claimed);
    EXPECT_EQ(Label(*strip, 1), "CLAIMED");
    EXPECT_EQ(Label(*strip, 2), "FREE");
    EXPECT_EQ(server.Purchases().Grants(), 1);

    // The progress claim went to the fake server through the platform adapter.
    const auto claims = server.Received("claimDynamicBonus");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_NE(claims[0].dump().find("eo_bar_4"), std::string::npos) << claims[0].dump();
    ASSERT_TRUE(model->ProgressBarAccumulatedRewards.has_value());
    ASSERT_EQ(model->ProgressBarAccumulatedRewards->Goods.size(), 1u);
    EXPECT_EQ(model->ProgressBarAccumulatedRewards->Goods[0]->Quantity, 200);

    StepFor(engine::Seconds(2));
    EXPECT_EQ(QO::M().User()->GetCoins(), before + 6000 + 200)
        << "the purchase credited once, and the bar's reward";
}
