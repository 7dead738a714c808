// The round's hooks into the live game root, set when the root wakes as the
// live one and gone with it: the deal asks whether it has a pre-game
// controller (anew at every deal), and the round hands it the battle pass's
// end-of-game record "H5".
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "gondel/UniqueLevelFixture.h"
#include "gondel/flow/GondelDealCards.h"
#include "gondel/flow/GondelRound.h"
#include "gondel/lobby/root/GondelManager.h"
#include "gondel/rules/BattlePassEndGameCommandDTO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

class GondelDealCardsHooksTest : public UniqueLevelFixture {
protected:
    static bool Asked() {
        const std::function<bool()>& hook = GondelDealCards::HasPreGameController();
        return hook && hook();
    }
};

TEST_F(GondelDealCardsHooksTest, TheDealAsksTheLiveRootForItsPreGameControllerAtEveryDeal) {
    EXPECT_FALSE(GondelDealCards::HasPreGameController()) << "no root, no answer";
    GondelManager* root = &engine::GameObject::Create("GondelRoot")->AddComponent<GondelManager>();
    ASSERT_TRUE(GondelDealCards::HasPreGameController());
    EXPECT_FALSE(Asked()) << "nobody signed in";

    LogIn();
    StepFrames(2);
    QO::M().User()->SetLevel(1, 0, 0, false);
    EXPECT_FALSE(Asked()) << "the level is below the pre-game's";
    QO::M().User()->SetLevel(3, 0, 0, false);
    EXPECT_TRUE(Asked()) << "the level-up is seen at the next deal";

    engine::Destroy(&root->GameObject());
    StepFrames(1);
    EXPECT_FALSE(GondelDealCards::HasPreGameController()) << "cleared with the root";
}

TEST_F(GondelDealCardsHooksTest, TheRoundHandsTheBattlePassRecordToTheLiveRoot) {
    EXPECT_FALSE(GondelRound::BattlePassEndGameData()) << "no root, no taker";
    GondelManager* root = &engine::GameObject::Create("GondelRoot")->AddComponent<GondelManager>();
    ASSERT_TRUE(GondelRound::BattlePassEndGameData());
    auto record = std::make_shared<BattlePassEndGameCommandDTO>();
    GondelRound::BattlePassEndGameData()(record);
    EXPECT_EQ(root->GetBattlePassEndGameData(), record);

    engine::Destroy(&root->GameObject());
    StepFrames(1);
    EXPECT_FALSE(GondelRound::BattlePassEndGameData()) << "cleared with the root";
}

}  // namespace
