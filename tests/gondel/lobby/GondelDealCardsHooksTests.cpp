// The round's deal asks the live game root whether it has a pre-game
// controller: set when the root wakes as the live one, asked anew at every
// deal, gone with the root.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "gondel/UniqueLevelFixture.h"
#include "gondel/flow/GondelDealCards.h"
#include "gondel/lobby/root/GondelManager.h"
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

}  // namespace
