#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/controllers/QuarloCraftingEvergreenController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/wiring/CraftingWiring.h"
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
        events = platformIms->OnEventTriggered.AddScoped(
            [this](const std::string& id) { triggered.push_back(id); });
    }
    void BeforeCanvas() override {
        QuarloAdapter& adapter = QuarloAdapter::Instance();
        auto held = std::make_shared<QuarloPlatformIMSController>(&adapter, &adapter, &adapter,
                                                                  &adapter, &adapter,
                                                                  peer.BaseUrl());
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
        QuarloCraftingController::Initialize(ControllerType::Evergreen, &adapter, &adapter, &adapter,
                                             &adapter, &adapter, &adapter, &adapter, &haptics,
                                             peer.BaseUrl());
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
    EXPECT_EQ(asked[0]["aVe"]["gLt"],
              json::array({{{"gTe", "CK"}, {"quy", 60}, {"id", 0}}})) << "the missing tokens";
}

TEST_F(CraftingInsufficientGoodsTest, TheRetryOfAFailedTierJackpotReachesTheEvergreenController) {
    QuarloCraftingEvergreenController& controller = Evergreen(250);
    int tierChecks = 0;
    engine::ScopedSubscription completed =
        controller.OnTierCompleted.AddScoped([&] { ++tierChecks; });
    QuarloCraftingModel::Instance().Tier->State = CraftingTierState::Completed;

    ExpectErrors({"Comms error on command collectTierJackpot"});
    Adapter().OnCommsError("collectTierJackpot", ResponseStatus::Timeout);
    Settle();
    ASSERT_NE(TopMessage(), nullptr);
    finger.Click(TopMessage()->button->GameObject());
    ASSERT_TRUE(PumpUntil([&] { return tierChecks > 0; }, std::chrono::seconds(10)));
    EXPECT_EQ(tierChecks, 1) << "the tier check of the evergreen controller ran once";
}
