// The matchmaking step's table and user come from the live game root: set
// when the root wakes as the live one, read from it at every request, gone
// with it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "gondel/flow/match/GondelTableController.h"
#include "gondel/flow/match/UniqueLevelFixture.h"
#include "gondel/flow/steps/GondelMatchmakingStep.h"
#include "gondel/lobby/root/GondelManager.h"
#include "lobby/model/LobbyModels.h"
#include "platform/locator/QuarloModels.h"

namespace {

class GondelMatchmakingHooksTest : public UniqueLevelFixture {
protected:
    static GondelMatchmakingStep::PlayerAndTable Asked() {
        const GondelMatchmakingStep::PlayerAndTableHook& hook =
            GondelMatchmakingStep::PlayerAndTableData();
        return hook ? hook() : GondelMatchmakingStep::PlayerAndTable{nullptr, nullptr};
    }
    GondelManager* MakeRoot(const char* name = "GondelRoot") {
        return &engine::GameObject::Create(name)->AddComponent<GondelManager>();
    }
};

TEST_F(GondelMatchmakingHooksTest, TheStepAsksTheLiveRootForItsTableAndUser) {
    EXPECT_FALSE(GondelMatchmakingStep::PlayerAndTableData()) << "no root, no answer";
    GondelManager* root = MakeRoot();
    ASSERT_TRUE(GondelMatchmakingStep::PlayerAndTableData());
    // Before the login: nobody to play.
    EXPECT_EQ(Asked().second, nullptr);

    LogIn();
    StepFrames(2);
    auto table = std::make_shared<LobbyTableModel>();
    table->TableId = 7;
    root->GondelTableController()->SelectedTableModel = table;
    EXPECT_EQ(Asked().first, table);
    EXPECT_EQ(Asked().second, QO::M().User());
    ASSERT_NE(Asked().second, nullptr);

    // A second root is turned away and leaves the answer to the first.
    MakeRoot("SecondRoot");
    StepFrames(2);
    EXPECT_EQ(Asked().first, table);

    engine::Destroy(&root->GameObject());
    StepFrames(1);
    EXPECT_FALSE(GondelMatchmakingStep::PlayerAndTableData()) << "cleared with the root";
}

}  // namespace
