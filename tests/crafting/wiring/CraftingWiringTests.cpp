#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/steps/LoadTableGameStep.h"
#include "crafting/controllers/QuarloCraftingEvergreenController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/wiring/CraftingWiring.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/data/Types.h"
#include "platform/adapter/QuarloAdapter.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/startup/BootstrapperManager.h"
#include "platform/startup/CraftingSetupSeam.h"
#include "platform/startup/QuarloStartupWiring.h"
#include "platform/startup/RegisterStartupTypes.h"
#include "platform/startup/ShippedConfig.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "support/fake_server/FakeCraftingServer.h"
#include "support/fake_server/FakeServerFixture.h"

namespace {

using namespace std::chrono_literals;

// The crafting module wired to the real start-up state and the real user
// model, signed in against the fake game server. The controller's members
// of the start-up seam come with the controller; until then the test gives
// "a controller exists", so that the crafting set-up runs its model part.
class CraftingWiringTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        BootstrapperManager::registerStartupStates = true;
        RegisterStartupTypes(engine::Types::Global());
        CraftingWiring::Install();
        CraftingSetupSeam::ControllerExists = [] { return true; };
        CraftingSetupSeam::Initialize = [](CraftingSetupSeam::ControllerType, QuarloAdapter&,
                                           IQuarloHapticsController&,
                                           const std::optional<std::string>&) {};
        LoadConfigFrom(ShippedConfigOn(peer.BaseUrl()));
        auto load = QuarloConfigManager::LoadGameConfig(false);
        ASSERT_TRUE(StepUntil([&] { return load.Completed(); }, 1s));
        ASSERT_TRUE(QO::C().Env().SetEnv("Local"));
    }
    void TearDown() override {
        CraftingSetupSeam::ResetModel = nullptr;
        CraftingSetupSeam::CraftingBalance = nullptr;
        CraftingSetupSeam::OnTokenBalanceUpdated = nullptr;
        CraftingSetupSeam::ControllerExists = nullptr;
        CraftingSetupSeam::Initialize = nullptr;
        QuarloPlatformUserModel::SetCraftingBalanceLink({});
        LoadTableGameStep::SetTierImagesHook({});
        QuarloConfigManager::SetLoader(nullptr);
        FakeServerFixture::TearDown();
    }

    // The start-up's crafting state, as a start-up (or a reload) runs it.
    void RunCraftingSetup() {
        engine::GameObject* object = engine::GameObject::Create("Bootstrapper");
        auto& machine = object->AddComponent<BootstrapperManager>();
        machine.SetEnabled(false);
        machine.StateCraftingSetup();
    }
    QuarloPlatformUserModel& SignIn() {
        EXPECT_TRUE(Await(QuarloStartupWiring::User().AttemptLoginMultipleTimes(3)).first);
        QuarloPlatformUserModel* user = QO::M().User();
        EXPECT_NE(user, nullptr);
        return *user;
    }
};

TEST_F(CraftingWiringTest, BalancesFollowEachOtherOnceEachWayWithoutALoop) {
    RunCraftingSetup();
    QuarloPlatformUserModel& user = SignIn();
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    int craftingChanges = 0;
    model.OnTokenBalanceUpdated.Add([&] { ++craftingChanges; });
    int userChanges = 0;
    user.AddCurrencyChangeListener("C", [&] { ++userChanges; });

    // The user's coins reach the balance that follows "C".
    user.SetBalance("C", 777);
    EXPECT_EQ(model.TokenBalance(), 777);
    EXPECT_EQ(craftingChanges, 1);
    EXPECT_EQ(user.GetBalance("C"), 777);

    // A crafting change reaches the user; the echo stops at the equal value.
    craftingChanges = 0;
    userChanges = 0;
    model.SetTokenBalance(900);
    EXPECT_EQ(user.GetBalance("C"), 900);
    EXPECT_EQ(craftingChanges, 1);
    EXPECT_EQ(userChanges, 1);

    // Adding goes the same way.
    user.AddBalance("C", 100);
    EXPECT_EQ(model.TokenBalance(), 1000);
    EXPECT_EQ(craftingChanges, 2);

    // A balance of another type follows only that currency.
    model.CraftingBalance().SetType("CT");
    user.SetBalance("C", 5);
    EXPECT_EQ(model.TokenBalance(), 1000);
    user.SetBalance("CT", 60);
    EXPECT_EQ(model.TokenBalance(), 60);
    model.SetTokenBalance(61);
    EXPECT_EQ(user.GetBalance("CT"), 61);
    EXPECT_EQ(user.GetBalance("C"), 5);
}

TEST_F(CraftingWiringTest, AfterTheModelIsResetTheLinkAndTheSeamActOnTheFreshOne) {
    RunCraftingSetup();
    QuarloPlatformUserModel& user = SignIn();
    QuarloCraftingModel::Instance().SetTokenBalance(40);
    QuarloCraftingModel::Instance().CraftingBalance().SetType("CT");

    // Again, as after a reload: a fresh model, subscribed once more.
    RunCraftingSetup();
    QuarloCraftingModel& fresh = QuarloCraftingModel::Instance();
    EXPECT_EQ(fresh.TokenBalance(), 0);
    EXPECT_EQ(fresh.CraftingBalance().Type(), "C");
    EXPECT_EQ(CraftingSetupSeam::OnTokenBalanceUpdated(), &fresh.OnTokenBalanceUpdated);

    user.SetBalance("C", 321);
    EXPECT_EQ(fresh.TokenBalance(), 321);
    const CraftingSetupSeam::Balance balance = CraftingSetupSeam::CraftingBalance();
    EXPECT_EQ(balance.Type, "C");
    EXPECT_EQ(balance.Amount, 321);
    int heard = 0;
    fresh.OnTokenBalanceUpdated.Add([&] { ++heard; });
    fresh.SetTokenBalance(44);
    EXPECT_EQ(user.GetBalance("C"), 44);
    EXPECT_EQ(heard, 1);
}

TEST_F(CraftingWiringTest, TheCurrentTierImagesAreTheTiersPicturesAndNoneWithoutATier) {
    EXPECT_EQ(CraftingWiring::CurrentTierImages(), std::vector<std::string>{});
    // Asking made no model.
    EXPECT_EQ(engine::WorldScoped<QuarloCraftingModel>::Get(), nullptr);
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    EXPECT_EQ(CraftingWiring::CurrentTierImages(), std::vector<std::string>{});

    struct Case {
        std::optional<std::vector<std::string>> images;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {std::nullopt, {}},
        {std::vector<std::string>{"tiers/one.png"}, {"tiers/one.png"}},
        {std::vector<std::string>{"tiers/a.png", "tiers/b.png"}, {"tiers/a.png", "tiers/b.png"}},
    };
    for (const Case& c : cases) {
        model.Tier = std::make_shared<CraftingTierModel>(
            1, CraftingTierState::InProgress, std::nullopt, c.images, std::nullopt, std::nullopt);
        EXPECT_EQ(CraftingWiring::CurrentTierImages(), c.expected);
    }
}

// Installed as the app installs it, the match table's step downloads the
// current tier's picture from the content host: the only one, else the
// second; without a tier nothing.
TEST_F(CraftingWiringTest, TheMatchTablesBackgroundIsTheCurrentTiersPicture) {
    const engine::Texture texture(8, 8, engine::TextureFormat::RGBA32,
                                  std::vector<uint8_t>(8 * 8 * 4, 200));
    const auto png = engine::ImageCodec::Encode(texture, engine::ImageFormat::Png);
    const std::string body(png->begin(), png->end());
    for (const std::string path : {"/tiers/a.png", "/tiers/b.png"})
        peer.On("GET", path, [body](const TestHttpPeer::Request&) {
            TestHttpPeer::Reply reply;
            reply.body = body;
            reply.contentType = "image/png";
            return reply;
        });
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();

    struct Case {
        std::optional<std::vector<std::string>> images;
        std::string requested;  // empty: nothing downloaded
    };
    const std::vector<Case> cases{
        {std::vector<std::string>{"tiers/a.png"}, "/tiers/a.png"},
        {std::vector<std::string>{"tiers/a.png", "tiers/b.png"}, "/tiers/b.png"},
        {std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        model.Tier = c.images ? std::make_shared<CraftingTierModel>(
                                    1, CraftingTierState::InProgress, std::nullopt, c.images,
                                    std::nullopt, std::nullopt)
                              : nullptr;
        const size_t before =
            peer.Requests("/tiers/a.png").size() + peer.Requests("/tiers/b.png").size();
        auto& step = engine::GameObject::Create("Steps")->AddComponent<LoadTableGameStep>();
        Await(step.LoadBackgroundAsset());
        const size_t after =
            peer.Requests("/tiers/a.png").size() + peer.Requests("/tiers/b.png").size();
        if (c.requested.empty()) {
            EXPECT_EQ(after, before);
            EXPECT_EQ(step.BackgroundSprite(), nullptr);
        } else {
            EXPECT_EQ(after, before + 1);
            EXPECT_EQ(peer.Requests(c.requested).size(), 1u);
            EXPECT_NE(step.BackgroundSprite(), nullptr);
        }
    }
}

}  // namespace

namespace {

// The controller's members of the seam as the app installs them: the
// crafting set-up makes the evergreen controller of the shipped
// configuration once, on the platform adapter and the "Crafting" host.
TEST_F(CraftingWiringTest, TheCraftingSetupMakesTheEvergreenControllerOnceOnTheCraftingHost) {
    CraftingWiring::Install();
    FakeCraftingServer crafting(server);
    RunCraftingSetup();
    auto* controller =
        dynamic_cast<QuarloCraftingEvergreenController*>(QuarloCraftingController::Instance());
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GeneralGameAdapter, &QuarloAdapter::Instance());
    EXPECT_EQ(controller->PopupGameAdapter, &QuarloAdapter::Instance());
    EXPECT_EQ(controller->HapticsController,
              static_cast<IQuarloHapticsController*>(&QO::C().Haptics()));
    // Making it asks the server nothing.
    EXPECT_TRUE(crafting.Requests().empty());

    // A second run keeps it, on the fresh model it follows.
    RunCraftingSetup();
    EXPECT_EQ(QuarloCraftingController::Instance(), controller);

    // Its requests go to the configured host; the model's balance then
    // follows the user's.
    QuarloPlatformUserModel& user = SignIn();
    Await(controller->FetchServerData(true));
    EXPECT_EQ(crafting.BodiesOf(FakeCraftingServer::PLAN).size(), 1u);
    EXPECT_EQ(crafting.BodiesOf(FakeCraftingServer::PROGRESS).size(), 1u);
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    EXPECT_EQ(model.CraftingBalance().Type(), "CT");
    EXPECT_EQ(user.GetBalance("CT"), 250);
    user.SetBalance("CT", 260);
    EXPECT_EQ(model.TokenBalance(), 260);
}

}  // namespace
