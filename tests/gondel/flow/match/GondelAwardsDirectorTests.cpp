// The switch of the bets presentation: experiment 10 of the login answer,
// read by the experiment controller of the platform.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Json.h"
#include "gondel/flow/match/GondelAwardsDirector.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "support/fake_server/FakeServerFixture.h"

using json = engine::Json;

namespace {

// Logs in to the fake server with differing values for experiment 10 and checks whether the bets
// are switched on and what is logged. The scene and the experiment controller are made before the
// user controller and thus before any login. Each case edits the login answer, logs in again and
// then asks the director twice.
class BetsSwitchTest : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        // The scene may still be registered from an earlier test in the same process, so it is
        // registered only when absent.
        if (!engine::SceneManager::IsRegistered("BetsTest"))
            engine::SceneManager::Register("BetsTest", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("BetsTest");
        engine::GameObject::Create("Experiments")->AddComponent<QuarloExperimentController>();
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
    }

    // Logs in with experiment 10 set to value, or without it.
    void LogInWith(std::optional<std::string> value) {
        server.EditLogin([&](json& login) {
            // Experiment 9 is present with the value "1" in each login, so the case without
            // experiment 10 also shows that another experiment's value does not switch the bets
            // on.
            login["ab"] = json::array({{{"id", 9}, {"vVe", "1"}}});
            if (value)
                login["ab"].push_back({{"id", 10}, {"vVe", *value}});
        });
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    }

    QuarloPlatformUserController* users = nullptr;
};

}  // namespace

TEST_F(BetsSwitchTest, OnlyTheValueOneSwitchesTheBetsOn) {
    // Before any login there is no value.
    EXPECT_FALSE(GondelAwardsDirector::ShouldShowBets());
    struct Case {
        std::optional<std::string> value;
        bool on;
        bool logged;
    };
    // The value is read as a whole number: "01" counts as 1, while "1x" is refused despite its
    // leading 1. The values 0 and 2 are logged but stay off; a negative, unreadable or absent
    // value is not logged.
    const Case cases[] = {
        {"1", true, true},    {"01", true, true},           {"0", false, true},
        {"2", false, true},   {"-1", false, false},         {"x", false, false},
        {"1x", false, false}, {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or("no value"));
        LogInWith(c.value);
        // Drops what the login wrote, so only lines from the two calls below are counted. Each
        // writes one line, which makes two.
        Logs().Clear();
        EXPECT_EQ(GondelAwardsDirector::ShouldShowBets(), c.on);
        EXPECT_EQ(GondelAwardsDirector::CheckABTestStatus(), c.on);
        const std::string line =
            "Bets AB Testing- ExperimentData:" + c.value.value_or("") + " abTestingId:1";
        EXPECT_EQ(LinesWith("Bets AB Testing").size(), c.logged ? 2u : 0u);
        if (c.logged) {
            EXPECT_TRUE(Logged(line));
        }
    }
}
