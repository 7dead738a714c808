/*
 * Checks what QO hands out: the configuration stored through QuarloConfigManager, and the objects
 * that QO::C() keeps, one per type. An object gets there by being built on first request, by
 * claiming its own place or by being handed over, and in the last two ways the first one in stays.
 * The configuration has to be stored before anything that is chosen from it is asked for.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"
#include "support/EngineFixture.h"

namespace {

struct CountedController {
    // Static, so it outlives a single test; a test that counts must zero it first.
    static inline int made = 0;
    CountedController() { ++made; }
};

class SelfRegistering : public engine::Component {
public:
    bool registered = false;

protected:
    // Claims during Created, so the answer is already in registered when AddComponent returns.
    void Created() override { registered = QO::C().Claim(this); }
};

struct HandedOver {
    int id = 0;
};

class QOTest : public EngineFixture {};

}  // namespace

TEST_F(QOTest, ConfigIsTheLoadedCopyAndChangesToACopyDoNotReachIt) {
    EXPECT_EQ(QO::Config(), nullptr);
    QuarloConfig fixture;
    fixture.game.startScene = "Lobby";
    QuarloConfigManager::Store(fixture);
    fixture.game.startScene = "Changed";

    ASSERT_NE(QO::Config(), nullptr);
    QuarloConfig copy = QO::Config()->DeepCopy();
    copy.game.startScene = "AlsoChanged";
    // Emptying the list in the copy would show up in the stored configuration if DeepCopy shared
    // it.
    copy.envs.envsList.clear();
    EXPECT_EQ(QO::Config()->Game().StartScene(), "Lobby");
    EXPECT_EQ(QO::Config()->Envs().Envs().size(), 2u);
}

TEST_F(QOTest, ControllersAreMadeOnceAndHandedOutAlike) {
    CountedController::made = 0;
    auto& first = QO::C().Get<CountedController>();
    auto& second = QO::C().Get<CountedController>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(CountedController::made, 1);
    EXPECT_EQ(&QO::C().Env(), &QuarloEnvController::Instance());
    EXPECT_EQ(&QO::C(), &QuarloControllers::Instance());
}

TEST_F(QOTest, RemoteConfigProviderIsChosenOnceAfterTheConfiguration) {
    QuarloConfig config;
    config.remote.sharedAssetsRemoteConfigProviderConfig = "CLOUD";
    // Stored before the first RemoteConfigProvider call, because the choice is made once and then
    // kept.
    QuarloConfigManager::Store(config);
    auto& provider = QO::C().RemoteConfigProvider();
    EXPECT_EQ(&provider, &QO::C().RemoteConfigProvider());
    EXPECT_EQ(&provider, RemoteConfigProvider::Instance());
}

TEST_F(QOTest, FirstSelfRegisteringComponentWins) {
    const int a =
        engine::GameObject::Create("A")->AddComponent<SelfRegistering>().registered ? 1 : 0;
    auto& b = engine::GameObject::Create("B")->AddComponent<SelfRegistering>();
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(b.registered);
    ASSERT_NE(QO::C().Find<SelfRegistering>(), nullptr);
    EXPECT_NE(QO::C().Find<SelfRegistering>(), &b);
}

TEST(QOVersionCode, FromTheVersionText) {
    // Major times 1000000 plus minor times 1000 plus patch: 2000000 + 15000 + 3 = 2015003. A
    // missing patch counts as 0, and a fourth part is ignored.
    EXPECT_EQ(QuarloModels::VersionCodeOf("2.15.3"), 2015003);
    EXPECT_EQ(QuarloModels::VersionCodeOf("1.0"), 1000000);
    EXPECT_EQ(QuarloModels::VersionCodeOf("3.2.10.7"), 3002010);
}

TEST_F(QOTest, AHeldEntryIsNullUntilSetAndKeepsTheFirstObject) {
    EXPECT_EQ(QO::C().Held<HandedOver>(), nullptr);
    // A null is refused and does not take the place, so the real object below can still be held.
    EXPECT_FALSE(QO::C().Hold<HandedOver>(nullptr));
    EXPECT_EQ(QO::C().Held<HandedOver>(), nullptr);

    auto first = std::make_shared<HandedOver>(HandedOver{1});
    EXPECT_TRUE(QO::C().Hold(first));
    EXPECT_FALSE(QO::C().Hold(std::make_shared<HandedOver>(HandedOver{2})));
    ASSERT_EQ(QO::C().Held<HandedOver>(), first.get());
    EXPECT_EQ(QO::C().Held<HandedOver>()->id, 1);
}
