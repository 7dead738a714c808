#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/services/ExternalParamsService.h"
#include "engine/core/GameObject.h"
#include "lobby/BonusFixture.h"
#include "platform/app/QuarloExternalParamsManager.h"
#include "support/fake_server/FakeBonusClaims.h"

using namespace std::chrono_literals;

namespace {

// A deep link that arrives during a match, with the bonus controller signed
// in against the fake game server.
class ExternalParamsServiceTest : public BonusControllerTest {
protected:
    void SetUp() override {
        BonusControllerTest::SetUp();
        QO::C().Bonus().SetGameAdapters(&platform, &platform);
        QO::C().Bonus().SetHost(&host);
        QO::C().Bonus().Init();
        LogInWith(std::nullopt);
        engine::GameObject* services = engine::GameObject::Create("Services");
        service = &services->AddComponent<ExternalParamsService>();
        service->Register();
    }

    // Frames until the claim has reached the server and its answer is read
    // (the claim hides its loading overlay on every path); the answer comes
    // over a real socket, so the waits are bounded in real time.
    void SettleClaim() {
        const size_t answered = Answered();
        ASSERT_TRUE(PumpUntil(
            [&] { return server.Received("claimBonusPrize").size() >= claims + 1; }, 10s));
        ++claims;
        ASSERT_TRUE(PumpUntil([&] { return Answered() > answered; }, 10s));
        StepFrames(5);
    }
    size_t Answered() const {
        size_t hidden = 0;
        for (const std::string& call : host.calls)
            hidden += call == "hide" ? 1 : 0;
        return hidden;
    }

    ClaimRecorder platform;
    RecordingHost host;
    ExternalParamsService* service = nullptr;
    size_t claims = 0;
};

}  // namespace

TEST_F(ExternalParamsServiceTest, ADeepLinkDuringAMatchClaimsSilently) {
    auto& params = QO::C().Get<QuarloExternalParamsManager>();
    server.AnswerWith("claimBonusPrize", FakeBonusClaims::Award({TestZones::Good("G", 2)}, 40));
    params.ParseQueryParams("gondel://open?bc=CODE-1");
    SettleClaim();
    ASSERT_EQ(server.Received("claimBonusPrize").size(), 1u);
    EXPECT_EQ(server.Received("claimBonusPrize")[0]["bTn"], "CODE-1");
    // No reward overlay, no popup.
    for (const std::string& call : host.calls)
        EXPECT_TRUE(call.rfind("popup", 0) != 0 && call.rfind("error", 0) != 0) << call;

    // A refused claim shows no error either.
    FailCommand("claimBonusPrize");
    host.calls.clear();
    params.ParseQueryParams("gondel://open?bc=CODE-2");
    SettleClaim();
    ASSERT_EQ(server.Received("claimBonusPrize").size(), 2u);
    for (const std::string& call : host.calls)
        EXPECT_TRUE(call.rfind("popup", 0) != 0 && call.rfind("error", 0) != 0) << call;

    // Unregistered: a later link is not claimed by the match.
    service->UnRegister();
    params.ParseQueryParams("gondel://open?bc=CODE-3");
    StepFrames(20);
    EXPECT_EQ(server.Received("claimBonusPrize").size(), 2u);
}
