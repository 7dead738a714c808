// The battle pass through the platform: the content container loaded by the
// platform adapter from the keyed catalogue, the pass popup shown by the
// real popups manager, the skins from gondel-peer's content
// folder, and the plan and progress from the fake game server on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/RegisterBattlePassTypes.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/RegisterBattlePassViewTypes.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/fake_server/FakeBattlePassServer.h"

namespace {

class BattlePassPlatformTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterBattlePassTypes(engine::Types::Global());
        // The screens of the shipped popups, as the app registers them.
        RegisterBattlePassViewTypes(engine::Types::Global());
        // The content host, as the app names it.
        peer.ServeFolder("/cdn",
                         std::filesystem::path(GONDEL_SOURCE_DIR) / "tests/fixtures/peer/cdn");
        QuarloConfig config = *QO::Config();
        config.envs.envsList[0].servers.push_back(ServerDetails("CDN", peer.BaseUrl() + "/cdn"));
        QuarloConfigManager::Store(config);
        ASSERT_TRUE(QO::C().Env().SetEnv("Prod"));
        FetchShared();
        QuarloAdapter& adapter = Adapter();
        QuarloBattlePassController::Initialize(&adapter, &adapter, &adapter, &adapter, &adapter,
                                               &adapter, &adapter, nullptr, false, peer.BaseUrl(),
                                               std::nullopt);
    }
    QuarloBattlePassController& Controller() { return *QuarloBattlePassController::Instance(); }
    size_t Triggered(const std::string& event) const {
        return static_cast<size_t>(
            std::count(ims->calls.begin(), ims->calls.end(), "Trigger " + event));
    }

    // Objects of that name in the loaded scenes.
    static size_t Named(const std::string& name) {
        size_t count = 0;
        std::function<void(const engine::Transform&)> visit = [&](const engine::Transform& t) {
            count += t.GameObject().Name() == name ? 1 : 0;
            for (int i = 0; i < t.ChildCount(); ++i)
                visit(*t.GetChild(i));
        };
        for (engine::Scene* scene : engine::World::Current().Scenes().InLoadOrder())
            for (engine::GameObject* root : scene->GetRootGameObjects())
                visit(root->Transform());
        return count;
    }

    FakeBattlePassServer pass{server};
};

TEST_F(BattlePassPlatformTest, ThePassPopupShowsThroughThePlatformAndItsClosingReachesMessaging) {
    ASSERT_TRUE(Await(Controller().InitBattlePass()));
    ASSERT_NE(Controller().ContentContainer, nullptr) << "the keyed container, through the adapter";
    EXPECT_NE(Controller().LobbyPanelAssetBundle, nullptr);
    EXPECT_NE(Controller().PopupAssetBundle, nullptr);

    Await(Controller().OpenBattlePassPopup(QuarloPopupAddMode::AddToQueueEnd));
    Settle();
    IQuarloPopupRef* shown = Controller().BattlePassPopupRef();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(popups->ShownPopups(), 1);
    ASSERT_NE(shown->Content(), nullptr);
    EXPECT_EQ(shown->Content()->Name(), "BattlePassMainPopup");
    EXPECT_EQ(popups->Queue().front(), shown->RootObject()) << "the real popups manager shows it";
    EXPECT_EQ(shown->Content()->Transform().Parent(), &shown->RootObject()->Transform());
    EXPECT_EQ(Named("BattlePassMainPopup"), 1u) << "only the shown copy is left in the scene";

    Controller().CloseBattlePassPopup(true);
    Settle();
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_EQ(Controller().BattlePassPopupRef(), nullptr);
    EXPECT_EQ(Triggered("44"), 1u) << "the in-app-message controller hears the pass popup close";
}

}  // namespace

namespace {

TEST_F(BattlePassPlatformTest, APassPopupTheManagerRemovedIsNotClosedAgain) {
    ASSERT_TRUE(Await(Controller().InitBattlePass()));
    Await(Controller().OpenBattlePassPopup(QuarloPopupAddMode::AddToQueueEnd));
    Settle();
    ASSERT_NE(Controller().BattlePassPopupRef(), nullptr);
    // Another popup that removes the others, as an ended plan's popups do.
    popups->RemoveAllPopups();
    Settle();
    ASSERT_EQ(popups->ShownPopups(), 0);
    // Popups opened since do not make the controller forget it is gone.
    Await(Controller().OpenHowToPlayPopup(QuarloPopupAddMode::AddToQueueEnd));
    Settle();
    Controller().CloseBattlePassPopup(true);
    Settle();
    EXPECT_EQ(Controller().BattlePassPopupRef(), nullptr);
    EXPECT_EQ(Triggered("44"), 1u) << "its callback still runs";
    EXPECT_EQ(popups->ShownPopups(), 1) << "the how-to-play popup stays";
    EXPECT_NE(Controller().HowToPlayPopupRef(), nullptr);
}

}  // namespace
