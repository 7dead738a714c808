// An incremental offer in the whole app against the fake game server, whose
// document carries an "FBB" and an "FBM" zone: the app's controller (made by
// the start-up) opens the "FBB" zone through the platform adapter's real
// popups manager, the offer's bundle on the content host skins the app's own
// popup template, and a purchase of the awaiting step goes through the
// simulated store, credits the coins once and moves the step with the
// document the purchase returns. The popup's snake template shows a window
// of the ladder's tiles with the store's prices; pressing the Awaiting tile
// (twice: one purchase) plays the snake's move and binds the next window.
// Snapshot: build/incremental-offer.png.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersView.h"
#include "offers/IncrementalOffersViewManager.h"
#include "offers/views/OfferView.h"
#include "offers/views/SnakeTemplateView.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "purchasing/QuarloPurchasingController.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakePurchaseServer.h"

namespace {

using namespace std::chrono_literals;

// The manual clock's start (2024-01-01 00:00:00 UTC) in Unix seconds.
constexpr int64_t kStart = 1704067200;

class IncrementalOfferRoadTest : public AppStartupFixture {
protected:
    // The peer's document with a three-step "FBB" ladder at step `stp` with
    // `used` of its nine uses made, and a "FBM" offer of its own bundle.
    static engine::Json Document(int stp, int used) {
        engine::Json doc =
            FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json");
        // Offers of one template share their model: the sample's mission
        // offer (also "FBB") would take the place of this ladder.
        doc["iZMp"].erase("760");
        doc["iZMp"].erase("770");
        // Each step's package: its zone action names it with its store
        // product (the price leads the product id), and the cashier grants
        // its coins.
        const auto step = [&doc](const std::string& package, const std::string& product,
                                 double cost, double fullCost, int coins) {
            const engine::Json goods = {{{"gTe", "C"}, {"id", 0}, {"quy", coins}}};
            doc["bPe"]["pks"].push_back({{"pId", package},
                                         {"aSd", product},
                                         {"cot", std::to_string(cost)},
                                         {"aVe", {{"vae", package}}},
                                         {"gLt", goods}});
            return engine::Json{{"aId", 2},
                                {"aVe", {{"vae", package}, {"ePId", product}}},
                                {"dCt", {{"cot", cost}, {"cCot", fullCost}, {"gLt", goods}}}};
        };
        doc["iZMp"]["700"] = {{"tId", "FBB"},
                              {"mTe", "P"},
                              {"mDa", "peer-incremental"},
                              {"src", "offers/incremental_skin.tar.gz"},
                              {"oPs", {{"stp", std::to_string(stp)}}},
                              {"uLt", {{"cot", used}, {"max", 9}}},
                              {"vLt", {{"exs", kStart + 24 * 3600}, {"iVe", 1}}},
                              {"acs",
                               {step("io_step_0", "0.99_io_0", 0.99, 1.99, 1000),
                                step("io_step_1", "4.99_io_1", 4.99, 5.99, 6000),
                                step("io_step_2", "4.99_io_2", 4.99, 9.99, 6000)}}};
        doc["iZMp"]["710"] = {{"tId", "FBM"},
                              {"mTe", "P"},
                              {"mDa", "peer-incremental-mini"},
                              {"src", "offers/incremental_popup.tar.gz"},
                              {"oPs", {{"stp", "0"}}},
                              {"uLt", {{"cot", 0}, {"max", 2}}},
                              {"vLt", {{"exs", kStart + 24 * 3600}, {"iVe", 1}}},
                              {"acs", {step("io_mini_0", "0.99_mini_0", 0.99, 0, 1000)}}};
        return doc;
    }
    template <typename View>
    static View* Shown() {
        const auto views = engine::FindObjectsOfType<View>();
        return views.empty() ? nullptr : views.front();
    }
};

}  // namespace

TEST_F(IncrementalOfferRoadTest,
       TheStartupsControllerShowsTheSkinnedOfferAndAPurchaseMovesItsStep) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    server.SetLoginIms(Document(0, 0));
    Boot();
    ASSERT_TRUE(ReachLobby());
    StepFor(engine::Seconds(1));

    IncrementalOffersController* offers = IncrementalOffersController::Instance();
    ASSERT_NE(offers, nullptr);
    std::shared_ptr<IMSInteractionZone> zone = offers->ImsGameAdapter()->GetIZone("700");
    ASSERT_NE(zone, nullptr);
    auto opening =
        offers->OpenIncrementalOffer(zone, QuarloPopupAddMode::ShowImmediatelyAndKeepOther);
    ASSERT_TRUE(PumpForGameTime([&] { return opening.Completed(); }, 80s));
    ASSERT_TRUE(opening.Result());
    std::shared_ptr<IncrementalOffer> model = offers->GetModel("FBB");
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(offers->ViewManager().IsPopupOpen(*model));

    IncrementalOffersView* view = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            view = Shown<IncrementalOffersView>();
            return view != nullptr && view->GameObject().ActiveInHierarchy() &&
                   view->backgroundImage->Sprite() != nullptr;
        },
        40s));
    EXPECT_EQ(view->Model(), model);
    EXPECT_EQ(view->headerImage->Sprite()->Rect().width, 600) << "the atlas's \"main_header\"";
    EXPECT_NE(view->callToActionText->Font(), nullptr);
    EXPECT_EQ(model->OffersList.size(), 3u);
    EXPECT_EQ(model->RemainingCycles, 3);
    EXPECT_EQ(model->OffersList[0].GetDiscount(), 50);

    // The snake's window over the ladder: offers 0, 1 and 2, the first live.
    auto* snake = view->GameObject().GetComponentInChildren<IncrementalOffers::SnakeTemplateView>();
    ASSERT_NE(snake, nullptr);
    std::vector<IncrementalOffers::OfferView*> tiles =
        view->GameObject().GetComponentsInChildren<IncrementalOffers::OfferView>();
    ASSERT_EQ(tiles.size(), 3u);
    const auto shown = [&] {
        std::vector<int32_t> indexes;
        for (auto* tile : tiles)
            indexes.push_back(tile->ShownOffer() ? tile->ShownOffer()->OfferIndex() : -1);
        return indexes;
    };
    // Each tile shows its state once the platform has placed its goods.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return shown() == std::vector<int32_t>{0, 1, 2} && tiles[0]->ShownState() &&
                   tiles[1]->ShownState() && tiles[2]->ShownState();
        },
        40s));
    EXPECT_TRUE(tiles[0]->button->Interactable());
    EXPECT_FALSE(tiles[1]->button->Interactable());
    EXPECT_FALSE(tiles[2]->button->Interactable());
    // The price charged: the store's price of the step's package.
    QuarloPurchasingController* purchasing = QuarloPurchasingController::Instance();
    ASSERT_NE(purchasing, nullptr);
    EXPECT_EQ(tiles[1]->buttonText->GetText(), purchasing->GetLocalizedPrice("4.99", "io_step_1"));
    // (The app keeps localized prices off, so the purchaser answers "$" and
    // the server's price; it is asked with the step's package.)
    EXPECT_EQ(tiles[0]->buttonText->GetText(), purchasing->GetLocalizedPrice("0.99", "io_step_0"));
    EXPECT_EQ(tiles[0]->discountAmount->GetText(), "50%\n<size=24>OFF");
    if (renderer != nullptr) {
        StepFor(engine::Seconds(1));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "incremental-offer.png"));
    }

    // The purchase's answer carries the document with the next step.
    server.Purchases().SetDocument(Document(1, 1));
    const int64_t before = QO::M().User()->GetCoins();
    std::vector<std::pair<int32_t, int32_t>> redeemed;
    model->OfferRedeemedEvent.Add([&](int32_t from, int32_t to) {
        redeemed.push_back({from, to});
    });
    auto* snakeAnimator = snake->GameObject().GetComponent<engine::Animator>();
    ASSERT_NE(snakeAnimator, nullptr);
    bool moved = false;
    int completed = 0;
    snake->AnimationFlowCompletedEvent.Add([&] { ++completed; });
    PointerInjector finger{[this] { Step(); }};
    finger.Click(tiles[0]->button->GameObject());
    finger.Click(tiles[0]->button->GameObject());
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            moved = moved || snakeAnimator->GetCurrentStateInfo(0).IsName("MoveAllOffers");
            return !offers->IsExecuting() && completed > 0;
        },
        120s));
    EXPECT_TRUE(moved) << "the snake moved its tiles up";
    EXPECT_EQ(shown(), (std::vector<int32_t>{1, 2, 0})) << "the next window";
    EXPECT_TRUE(tiles[0]->button->Interactable());
    EXPECT_FALSE(tiles[2]->button->Interactable()) << "the claimed step is not for sale again";
    EXPECT_EQ(redeemed, (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
    EXPECT_EQ(model->CurrentOfferStep, 1);
    EXPECT_EQ(model->OffersList[0].State, Offer::OfferState::Claimed);
    EXPECT_EQ(model->OffersList[1].State, Offer::OfferState::Awaiting);
    EXPECT_EQ(server.Purchases().Grants(), 1) << "one purchase for two presses";
    ASSERT_TRUE(PumpForGameTime([&] { return QO::M().User()->GetCoins() != before; }, 40s));
    StepFor(engine::Seconds(2));
    EXPECT_EQ(QO::M().User()->GetCoins(), before + 1000) << "credited once";
}
