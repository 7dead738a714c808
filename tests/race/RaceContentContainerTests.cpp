/*
 * Builds a RaceContentContainer from a JSON data asset and checks its avatar reference, both when
 * the field names a template and when it is missing. The container type and the template are
 * registered first, because the asset refers to both by name only.
 */
#include "race/model/RaceContentContainer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "support/EngineFixture.h"

namespace {

class RaceContentContainerTest : public EngineFixture {};

TEST_F(RaceContentContainerTest, ItsDataAssetReadsAsTheContainerWithTheAvatarTemplate) {
    RaceContentContainer::Register(engine::Types::Global());
    RaceContentContainer::Register(engine::Types::Global());  // harmless again
    engine::Templates::Register("RaceTest/Avatar",
                                [] { return engine::GameObject::CreateDetached("Avatar"); });

    const engine::DataAsset asset(nlohmann::json::parse(
        R"({ "format": "gondel-data/1", "type": "RaceContentContainer",
             "fields": { "participantAvatar": { "asset": "RaceTest/Avatar" } } })"));
    const auto container = std::dynamic_pointer_cast<const RaceContentContainer>(
        QuarloContentContainerBase::FromDataAsset(asset));
    ASSERT_NE(container, nullptr);
    ASSERT_NE(container->ParticipantAvatar, nullptr);
    EXPECT_EQ(container->ParticipantAvatar->Key(), "RaceTest/Avatar");

    // A missing field is not a failure: the container is still created and only its avatar pointer
    // is null, so code that uses the avatar has to check that pointer as well as the container.
    const engine::DataAsset without(nlohmann::json::parse(
        R"({ "format": "gondel-data/1", "type": "RaceContentContainer", "fields": {} })"));
    const auto empty = std::dynamic_pointer_cast<const RaceContentContainer>(
        QuarloContentContainerBase::FromDataAsset(without));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->ParticipantAvatar, nullptr);
}

}  // namespace
