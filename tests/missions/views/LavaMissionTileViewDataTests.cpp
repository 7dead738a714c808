/*
 * Checks that the lava mission's tile and avatar data carry the right places. One test fills a
 * stage tile with distinct anchors and follows each into the view data built from it. Another
 * reads the tile's entry in the global type registry, and the last turns avatar views into a list
 * of world positions. The tests that build objects hang them under one parent and destroy that
 * parent at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeInfo.h"
#include "engine/data/Types.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "missions/views/lava/LavaMissionAvatarsPositioningData.h"
#include "missions/views/lava/LavaMissionStageTile.h"
#include "missions/views/lava/LavaMissionTileViewData.h"
#include "support/EngineFixture.h"

class LavaMissionTileViewDataTest : public EngineFixture {};

TEST_F(LavaMissionTileViewDataTest, StageTileHandsEachPlaceToItsField) {
    engine::GameObject* tile = engine::GameObject::Create("Tile");
    // Each call makes a new child of the tile, so the four anchors have four different addresses
    // and a mix-up between fields shows as a pointer mismatch.
    auto anchor = [&](const char* name) {
        return engine::Ref<engine::Transform>(
            &engine::GameObject::Create(name, &tile->Transform(), true)->Transform());
    };
    const auto opp = anchor("Opp0");
    const auto drown = anchor("Drown0");
    const auto player = anchor("Player");
    const auto stand = anchor("Stand0");
    auto& animator = tile->AddComponent<engine::Animator>();

    auto& stage = tile->AddComponent<LavaMissionStageTile>();
    // One distinct entry per list: the sizes alone would not tell two swapped lists apart, the
    // pointers compared below do.
    stage._oppJumpPosList = {opp};
    stage._playersDrownPosList = {drown};
    stage._drowningPlayersInitalPosList = {stand};
    stage._playerJumpPos = player;
    stage._animator = engine::Ref<engine::Animator>(&animator);

    const LavaMissionTileViewData data = stage.GetLavaMissionTileViewData();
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

    // The counterpart of the filled data above: with nothing set, the data counts as empty.
    EXPECT_TRUE(LavaMissionTileViewData().IsEmpty());
    engine::Destroy(tile);
}

TEST_F(LavaMissionTileViewDataTest, StageTileIsAuthoredByItsFieldNames) {
    // Registration comes before the lookup, so the test does not depend on another one having
    // filled the global registry.
    RegisterMissionsViewTypes(engine::Types::Global());
    const engine::TypeInfo* type = engine::Types::Global().Find("LavaMissionStageTile");
    ASSERT_NE(type, nullptr);
    std::vector<std::string> names;
    for (const auto& field : type->fields)
        names.push_back(field.name);
    // Names are compared as a whole list, so a renamed, added, dropped or reordered field fails
    // here. The spelling has to match letter for letter, including the one in the third name.
    EXPECT_EQ(names, (std::vector<std::string>{"_oppJumpPosList", "_playersDrownPosList",
                                               "_drowningPlayersInitalPosList", "_playerJumpPos",
                                               "_animator"}));
}

TEST_F(LavaMissionTileViewDataTest, PositioningKeepsEveryAvatarsPlaceInListOrder) {
    engine::GameObject* field = engine::GameObject::Create("Field");
    // The parent stands off the origin so that local and world positions differ: an avatar at
    // local x = 1 is at world x = 11.
    field->Transform().SetPosition({10, 0, 0});
    auto avatarAt = [&](engine::Vector3 local) {
        engine::GameObject* avatar =
            engine::GameObject::Create("Avatar", &field->Transform(), true);
        avatar->Transform().SetLocalPosition(local);
        return engine::Ref<LavaMissionAvatarView>(&avatar->AddComponent<LavaMissionAvatarView>());
    };
    const auto drop0 = avatarAt({1, 0, 0});
    const auto drop1 = avatarAt({2, 0, 0});
    const auto opp0 = avatarAt({0, 3, 0});

    const LavaMissionAvatarsPositioningData data({drop0, drop1}, {opp0}, {5, 6, 7});
    // This puts the avatar at world x = 6, so the 11 expected below can come from nothing but the
    // position read in the constructor.
    drop0->Transform().SetLocalPosition({-4, -4, 0});  // read once, not later

    ASSERT_EQ(data.DrowningOpponentsPositionsList.size(), 2u);
    EXPECT_FLOAT_EQ(data.DrowningOpponentsPositionsList[0].x, 11);
    EXPECT_FLOAT_EQ(data.DrowningOpponentsPositionsList[1].x, 12);
    ASSERT_EQ(data.JumpingOpponentsPositionsList.size(), 1u);
    // Local (0, 3, 0) under the parent at x = 10 gives 10 and 3, which shows the jumping list is
    // in world space too.
    EXPECT_FLOAT_EQ(data.JumpingOpponentsPositionsList[0].x, 10);
    EXPECT_FLOAT_EQ(data.JumpingOpponentsPositionsList[0].y, 3);
    EXPECT_FLOAT_EQ(data.PlayerAvatarPosition.z, 7);
    engine::Destroy(field);
}
