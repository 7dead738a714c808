#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/comms/CraftingJackpotResponseModel.h"
#include "crafting/controllers/QuarloCraftingEvergreenController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/wiring/CraftingWiring.h"
#include "engine/ui/Button.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/rest/status/ResponseStatus.h"
#include "support/ImsFixtures.h"
#include "support/fake_server/FakeCraftingServer.h"

namespace {

using json = engine::Json;
using Crafting = FakeCraftingServer;

// The single-player crafting controller on the platform adapter, as the app
// makes it: the adapter is its every host adapter, the real in-app-message
// controller of the platform asks the fake game server, and the crafting
// commands go to the same server.
class CraftingInsufficientGoodsTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterCraftingTypes(engine::Types::Global());
        CraftingWiring::Install();
        // The peer listens only now: the controller made before the canvas
        // is pointed at it.
        platformIms->Model().SetImsHost(peer.BaseUrl());
        platformIms->ImsHostChanged();
        events = platformIms->OnEventTriggered.AddScoped(
            [this](const std::string& id) { triggered.push_back(id); });
    }
    void BeforeCanvas() override {
        QuarloAdapter& adapter = QuarloAdapter::Instance();
        auto held = std::make_shared<QuarloPlatformIMSController>(
            &adapter, &adapter, &adapter, &adapter, &adapter, peer.BaseUrl());
        platformIms = held.get();
        ASSERT_TRUE(QO::C().Hold<QuarloPlatformIMSController>(held));
    }

    // The evergreen controller with the progress of a tier whose first
    // structure costs 100 crafting tokens ("CK") while the player has `tokens`.
    QuarloCraftingEvergreenController& Evergreen(int64_t tokens) {
        json progress = Crafting::DefaultProgress();
        progress["tBe"] = tokens;
        progress["tBGLt"] = json::array({{{"gTe", "CK"}, {"id", 0}, {"quy", tokens}}});
        crafting.SetAnswer(Crafting::PROGRESS, progress);
        QuarloAdapter& adapter = Adapter();
        QuarloCraftingController::Initialize(ControllerType::Evergreen, &adapter, &adapter,
                                             &adapter, &adapter, &adapter, &adapter, &adapter,
                                             &QuarloHapticsController::Instance(), peer.BaseUrl());
        auto* made =
            dynamic_cast<QuarloCraftingEvergreenController*>(QuarloCraftingController::Instance());
        EXPECT_NE(made, nullptr);
        EXPECT_TRUE(Await(made->UpdateCraftingData(true)));
        return *made;
    }

    std::vector<json> ImsBodies() const {
        std::vector<json> bodies;
        for (const json& body : server.Received("ims"))
            bodies.push_back(body);
        return bodies;
    }

    QuarloPlatformIMSController* platformIms = nullptr;
    Crafting crafting{server};
    engine::ScopedSubscription events;
    std::vector<std::string> triggered;
};

}  // namespace

TEST_F(CraftingInsufficientGoodsTest, TooFewTokensAskTheMissingFundsOfferAndRaiseEvent52) {
    QuarloCraftingEvergreenController& controller = Evergreen(40);
    ASSERT_EQ(QuarloCraftingModel::Instance().CraftingBalance().Type(), "CK");
    server.SetImsReply(ImsFixture("insufficient_funds.json"));
    Await(controller.StructureClicked(0, false));
    ASSERT_TRUE(PumpUntil([&] { return !triggered.empty(); }, std::chrono::seconds(10)));

    EXPECT_EQ(triggered, std::vector<std::string>{"52"});
    EXPECT_EQ(crafting.BodiesOf(Crafting::BUILD).size(), 0u) << "no build is asked for";
    const std::vector<json> asked = ImsBodies();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].value("eId", json()), json("52"));
    EXPECT_EQ(asked[0]["aVe"]["gLt"], json::array({{{"gTe", "CK"}, {"quy", 60}, {"id", 0}}}))
        << "the missing tokens";
}

TEST_F(CraftingInsufficientGoodsTest, TheRetryOfAFailedTierJackpotReachesTheEvergreenController) {
    Evergreen(250);
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    model.Tier->State = CraftingTierState::Completed;
    model.JackpotModel = std::make_shared<CraftingJackpotResponseModel>();

    // The shipped crafting container names no tier-completed popup yet: the
    // check ends there, after its own steps.
    ExpectErrors({"Comms error on command collectTierJackpot",
                  "No tier completed popup view set in CraftingKeyedAssetsContentContainer",
                  "Unable to load TierCompletedPopupView from CraftingContentContainer"});
    Adapter().OnCommsError("collectTierJackpot", ResponseStatus::Timeout);
    Settle();
    ASSERT_NE(TopMessage(), nullptr);
    finger.Click(TopMessage()->button->GameObject());
    ASSERT_TRUE(PumpUntil([&] { return model.JackpotModel == nullptr; }, std::chrono::seconds(10)))
        << "the evergreen controller's tier check took the completed tier";
    EXPECT_EQ(popups->ShownPopups(), 0) << "the retry closed the error popup";
}
