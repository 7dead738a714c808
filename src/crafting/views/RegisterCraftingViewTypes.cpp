#include "crafting/views/RegisterCraftingViewTypes.h"

#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/CraftingAttackVillageCamera.h"
#include "crafting/views/CraftingBuildingAnimation.h"
#include "crafting/views/CraftingCheatsView.h"
#include "crafting/views/CraftingVillageCamera.h"
#include "crafting/views/CraftingVillageStructureInitializerView.h"
#include "crafting/views/CraftingVillageStructureLevelSpriteInjector.h"
#include "crafting/views/CraftingVillageStructureView.h"
#include "engine/audio/AudioClip.h"
#include "platform/audio/QuarloHapticPreset.h"

namespace {

// The structures, their animations, the cheats panel and the cameras.
void RegisterVillageStructureTypes(engine::Types& types) {
    using View = CraftingVillageStructureView;
    types.Component<View>("CraftingVillageStructureView")
        .Field("animator", &View::animator)
        .Field("buildAnimationEndState", &View::buildAnimationEndState)
        .Field("buildAnimationEndStateOnStructure", &View::buildAnimationEndStateOnStructure)
        .Field("buildAnimationIndex", &View::buildAnimationIndex)
        .Field("buildAnimationParent", &View::buildAnimationParent)
        .Field("buildAnimationStartState", &View::buildAnimationStartState)
        .Field("attackAnimationStartState", &View::attackAnimationStartState)
        .Field("damagedAnimationStartState", &View::damagedAnimationStartState)
        .Field("buildAnimationStartStateOnStructure", &View::buildAnimationStartStateOnStructure)
        .Field("buildIconTransform", &View::buildIconTransform)
        .Field("levelChildren", &View::levelChildren)
        .Field("minBuildAnimTimeInSeconds", &View::minBuildAnimTimeInSeconds)
        .Property("StructureIndex", &View::StructureIndex, &View::SetStructureIndex);
    types
        .Component<CraftingVillageStructureInitializerView>(
            "CraftingVillageStructureInitializerView")
        .Field("structureViews", &CraftingVillageStructureInitializerView::structureViews);
    types
        .Component<CraftingVillageStructureLevelSpriteInjector>(
            "CraftingVillageStructureLevelSpriteInjector")
        .Field("overrideSpriteIndex",
               &CraftingVillageStructureLevelSpriteInjector::overrideSpriteIndex);

    types.Struct<QuarloHapticPreset>("QuarloHapticPreset")
        .Field("amplitude", &QuarloHapticPreset::amplitude)
        .Field("frequency", &QuarloHapticPreset::frequency)
        .Field("duration", &QuarloHapticPreset::duration);
    using Building = CraftingBuildingAnimation;
    types.Component<Building>("CraftingBuildingAnimation")
        .Field("buildAndroidAwardHapticPreset", &Building::buildAndroidAwardHapticPreset)
        .Field("buildAudioClip", &Building::buildAudioClip)
        .Field("buildAwardAudioClip", &Building::buildAwardAudioClip)
        .Field("buildHapticIntervals", &Building::buildHapticIntervals)
        .Field("buildHapticPreset", &Building::buildHapticPreset);

#if GONDEL_DEV_TOOLS
    using Cheats = CraftingCheatsView;
    types.Component<Cheats>("CraftingCheatsView")
        .Field("almostCompleteTierButton", &Cheats::almostCompleteTierButton)
        .Field("cheatsButton", &Cheats::cheatsButton)
        .Field("cheatsContainer", &Cheats::cheatsContainer)
        .Field("closeContainerButton", &Cheats::closeContainerButton)
        .Field("getVillageAssetsButton", &Cheats::getVillageAssetsButton)
        .Field("purgePlanButton", &Cheats::purgePlanButton)
        .Field("resetFtueButton", &Cheats::resetFtueButton)
        .Field("setTierButton", &Cheats::setTierButton)
        .Field("setTokenBalanceButton", &Cheats::setTokenBalanceButton)
        .Field("tierInputField", &Cheats::tierInputField)
        .Field("tokenBalanceInputField", &Cheats::tokenBalanceInputField)
        .Field("getVillageAssetsInputField", &Cheats::getVillageAssetsInputField)
        .Method("OpenCheatsContainer", &Cheats::OpenCheatsContainer)
        .Method("CloseCheatsContainer", &Cheats::CloseCheatsContainer)
        .Method("OnTokenBalanceInputFieldChanged", &Cheats::TokenBalanceInputFieldChanged)
        .Method("PurgePlanButtonClicked", &Cheats::PurgePlanButtonClicked)
        .Method("SetTokenBalanceButtonClicked", &Cheats::SetTokenBalanceButtonClicked)
        .Method("AlmostCompleteTierButtonClicked", &Cheats::AlmostCompleteTierButtonClicked)
        .Method("ResetFtueButtonClicked", &Cheats::ResetFtueButtonClicked)
        .Method("SetTierButtonClicked", &Cheats::SetTierButtonClicked)
        .Method("GetVillageAssetsButtonClicked", &Cheats::GetVillageAssetsButtonClicked);
#endif

    types.Component<CraftingVillageCamera>("CraftingVillageCamera");
    types.Component<CraftingAttackVillageCamera>("CraftingAttackVillageCamera");
}

}  // namespace

void RegisterCraftingViewTypes(engine::Types& types) {
    RegisterVillageStructureTypes(types);
}
