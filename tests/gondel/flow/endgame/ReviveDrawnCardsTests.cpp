// An accepted revive on the table: the player's revive request over the
// loopback peer, whose accepted answer sets the balance of its first good
// and holds the Game queue until the real draw component has shown the next
// drawn cards, once per accepted revive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardgame/steps/GameStep.h"
#include "gondel/flow/endgame/GondelPreEndGameStep.h"
#include "gondel/rules/messages/DrawMatchFixture.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

class ReviveDrawnCardsTest : public DrawMatchFixture {
protected:
    void SetUp() override {
        DrawMatchFixture::SetUp();
        if (HasFatalFailure())
            return;
        round = &engine::GameObject::Create("Round")->AddComponent<GameStep>();
        revive = &round->GameObject().AddComponent<GondelPreEndGameStep>();
        revive->Init(round, provider.get());
        drawn = DrawCard::OnCardsDrawn().AddScoped([this] { ++shown; });
        Step();
    }
    void TearDown() override {
        drawn = {};
        DrawMatchFixture::TearDown();
    }

    // The player's revive with a video; the peer's answer is handled.
    void Revive() {
        revive->PlayerMadeChoiceInReviveView(ReviveDecision::Revive, ReviveType::RV);
        FlushClient(*socket);
    }
    // The client draws a card it cannot play; waits until it was shown.
    void DrawShown() {
        const int before = shown;
        ClientDraws(1, "Y3", false);
        ASSERT_TRUE(PumpUntil([&] { return shown > before; }, kAnswerWait));
        StepFrames(3);
    }
    std::size_t Released(const std::string& reason) {
        return CountLines("releasing queue: Game by: " + reason);
    }
    static QuarloPlatformUserModel& User() { return *QO::M().User(); }

    GameStep* round = nullptr;
    GondelPreEndGameStep* revive = nullptr;
    int shown = 0;
    engine::ScopedSubscription drawn;
};

}  // namespace

TEST_F(ReviveDrawnCardsTest, TheNextDrawnCardsAfterAnAcceptedReviveReleaseTheQueueOnce) {
    for (int accepted = 1; accepted <= 2; ++accepted) {
        SCOPED_TRACE(accepted);
        Revive();
        EXPECT_EQ(socketPeer.Received("GG").size(), static_cast<std::size_t>(accepted));
        DrawShown();
        EXPECT_EQ(Released("CardDrawnAfterRevive"), static_cast<std::size_t>(accepted));
        // A later draw is no longer this component's: the turn releases it.
        DrawShown();
        EXPECT_EQ(Released("CardDrawnAfterRevive"), static_cast<std::size_t>(accepted));
        ReleaseGameQueue();
    }
    EXPECT_EQ(socketPeer.Received("GG"), (std::vector<std::string>{"GG{0,0}", "GG{0,0}"}));
    EXPECT_EQ(CountLines("Queue Lock release timer executed"), 0u) << "no lock ran out";
}

TEST_F(ReviveDrawnCardsTest, AnAcceptedAnswerSetsTheBalanceOfItsFirstGoodOnly) {
    ExpectErrors({"ReviveCommandDTO have null goods of direct"});
    struct Case {
        const char* goods;
        int64_t gems;
        int64_t coins;
        std::size_t errors;
    };
    const Case cases[] = {
        {"{{G,10}}", 10, 2, 0},
        {"{{C,900},{G,5}}", 1, 900, 0},
        {"{}", 1, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goods);
        User().SetBalance("G", 1);
        User().SetBalance("C", 2);
        const std::size_t errors = CountLines("ReviveCommandDTO have null goods of direct");
        script.SetReviveAnswer(std::string("GG{0,777,3,10,") + c.goods + "}");
        Revive();
        EXPECT_EQ(User().GemsBalance(), c.gems);
        EXPECT_EQ(User().GetCoins(), c.coins);
        EXPECT_EQ(CountLines("ReviveCommandDTO have null goods of direct"), errors + c.errors);
        // Without goods the revive still ends at the next drawn cards.
        const std::size_t released = Released("CardDrawnAfterRevive");
        DrawShown();
        EXPECT_EQ(Released("CardDrawnAfterRevive"), released + 1);
    }
}
