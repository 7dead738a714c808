#include <gtest/gtest.h>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "missions/views/lava/LavaMissionTileViewData.h"
#include "support/EngineFixture.h"

class LavaMissionTileViewDataTest : public EngineFixture {};

TEST_F(LavaMissionTileViewDataTest, ConstructorOrderFillsTheMatchingFields) {
    engine::GameObject* tile = engine::GameObject::Create("Tile");
    auto anchor = [&](const char* name) {
        return engine::Ref<engine::Transform>(
            &engine::GameObject::Create(name, &tile->Transform(), true)->Transform());
    };
    const auto opp = anchor("Opp0");
    const auto drown = anchor("Drown0");
    const auto player = anchor("Player");
    const auto stand = anchor("Stand0");
    auto& animator = tile->AddComponent<engine::Animator>();

    const LavaMissionTileViewData data({opp}, {drown}, player, {stand},
                                       engine::Ref<engine::Animator>(&animator));
    ASSERT_EQ(data.OppJumpPosList.size(), 1u);
    EXPECT_EQ(data.OppJumpPosList[0].Get(), opp.Get());
    ASSERT_EQ(data.PlayersDrownPosList.size(), 1u);
    EXPECT_EQ(data.PlayersDrownPosList[0].Get(), drown.Get());
    ASSERT_EQ(data.DrowningPlayersInitialPosList.size(), 1u);
    EXPECT_EQ(data.DrowningPlayersInitialPosList[0].Get(), stand.Get());
    EXPECT_EQ(data.PlayerJumpPos.Get(), player.Get());
    EXPECT_EQ(data.Animator.Get(), &animator);
    EXPECT_FALSE(data.IsEmpty());

    // A copy is its own value.
    LavaMissionTileViewData copy = data;
    copy.OppJumpPosList.clear();
    EXPECT_EQ(data.OppJumpPosList.size(), 1u);

    EXPECT_TRUE(LavaMissionTileViewData().IsEmpty());
    engine::Destroy(tile);
}
