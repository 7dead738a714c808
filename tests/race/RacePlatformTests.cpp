// The race through the platform adapter: the real popups manager shows the
// error popups of a failed join and a failed claim, told by the race comms,
// with the plans and progress from the fake game server on loopback.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "race/QuarloRaceController.h"
#include "support/fake_server/FakeRaceServer.h"

namespace {

class RacePlatformTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        QuarloAdapter& adapter = Adapter();
        QuarloRaceController::Initialize(&adapter, &adapter, &adapter, &adapter, &adapter, &adapter,
                                         &adapter, peer.BaseUrl(), &adapter);
        controller = QuarloRaceController::Instance();
        Await(controller->GetRacePlan());
        Await(controller->GetPlanProgress());
        ASSERT_EQ(controller->NumOfActivePlans(), 1);
    }

    FakeRaceServer race{server};
    QuarloRaceController* controller = nullptr;
};

TEST_F(RacePlatformTest, AFailedJoinAndAFailedClaimShowTheirErrorPopups) {
    ExpectErrors({"Race Server returned error number", "Comms error on command "});
    int claimed = 0;
    QuarloRaceController::OnRaceClaimed().Add([&] { ++claimed; });
    RaceModel& model = controller->GetPlanByIndex(0)->RaceModel();
    race.Refuse(FakeRaceServer::ASSIGN, 3);

    Await(controller->AssignUserToRace(model, QuarloPopupAddMode::ShowImmediatelyAndKeepOther));
    Settle();
    ASSERT_NE(TopMessage(), nullptr);
    EXPECT_EQ(TopMessage()->title->GetText(), QuarloPopupsManager::ERROR_TITLE_TEXT);
    EXPECT_EQ(model.RaceEventId, FakeRaceServer::DEFAULT_RACE_ID) << "the model is unchanged";
    EXPECT_EQ(CountLines("Comms error on command assignUserToRace"), 1u);
    popups->RemoveAllPopups();
    Settle();

    // Nothing claimable: the claim is refused.
    const auto goods = Await(controller->ClaimRewards());
    Settle();
    EXPECT_FALSE(goods.has_value());
    ASSERT_NE(TopMessage(), nullptr);
    EXPECT_EQ(TopMessage()->title->GetText(), QuarloPopupsManager::ERROR_TITLE_TEXT);
    EXPECT_EQ(CountLines("Comms error on command collectPrize"), 1u);
    EXPECT_EQ(claimed, 0);
}

}  // namespace
