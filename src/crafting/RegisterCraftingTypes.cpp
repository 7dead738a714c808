/*
 * Describes the crafting data to the engine's type registry: an enum by its value names, then a
 * struct and a content container by their field names. The three registrations share only the
 * registry passed in, and each string is the key under which data refers to the member beside it.
 */
#include "crafting/RegisterCraftingTypes.h"

#include "crafting/content/CraftingKeyedAssetsContentContainer.h"
#include "crafting/model/AttackResult.h"
#include "crafting/model/CraftingAnimationOverrideConfig.h"
#include "engine/assets/AnimatorController.h"
#include "engine/data/Types.h"

void RegisterCraftingTypes(engine::Types& types) {
    // Names are tied to enumerators, not to numbers, so a new result needs its own pair here
    // before data can name it.
    types.Enum<AttackResult>("AttackResult", {{"Success", AttackResult::Success},
                                              {"Fail", AttackResult::Fail},
                                              {"Partial", AttackResult::Partial}});
    using Config = CraftingAnimationOverrideConfig;
    // A field added to the struct stays unknown to the registry until it gets a line here.
    types.Struct<Config>("CraftingAnimationOverrideConfig")
        .Field("buildingAnimationEndState", &Config::buildingAnimationEndState)
        .Field("buildingAnimationStartState", &Config::buildingAnimationStartState)
        .Field("structureAnimationEndState", &Config::structureAnimationEndState)
        .Field("structureAnimationStartState", &Config::structureAnimationStartState)
        .Field("structureRuntimeAnimatorController", &Config::structureRuntimeAnimatorController);

    // The container's type name is "CraftingContentContainer", the key the
    // host loads it by; the data asset is this implementation.
    using Container = CraftingKeyedAssetsContentContainer;
    // The keys repeat the members' exact spelling, including the leading underscore of the last
    // two.
    QuarloContentContainerBase::RegisterKind<Container>(types)
        .Field("animationOverrideConfig", &Container::animationOverrideConfig)
        .Field("buildStructureAnimations", &Container::buildStructureAnimations)
        .Field("firstVillage", &Container::firstVillage)
        .Field("minBuildAnimTimeInSeconds", &Container::minBuildAnimTimeInSeconds)
        .Field("noContentVillage", &Container::noContentVillage)
        .Field("noPlanVillage", &Container::noPlanVillage)
        .Field("structureOverrideSpritesArray", &Container::structureOverrideSpritesArray)
        .Field("tierCompletedPopupView", &Container::tierCompletedPopupView)
        .Field("tierAssignJackpotCollectPopupView", &Container::tierAssignJackpotCollectPopupView)
        .Field("_attackStructureAnimations", &Container::_attackStructureAnimations)
        .Field("_damagedStructureAnimation", &Container::_damagedStructureAnimation);
}
