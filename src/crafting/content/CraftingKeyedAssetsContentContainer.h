#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "crafting/content/CraftingContentContainer.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetRef.h"
#include "platform/common/SerializedDictionary.h"

// The crafting content container of this app: a data asset (assets/crafting/)
// whose references name keyed templates. Each template is loaded when asked
// for and its load released as soon as the result is taken (the template
// itself stays usable for whoever holds it); a second request for a key
// whose load is under way waits for that load instead of starting another.
// Nothing loaded is kept between calls.
class CraftingKeyedAssetsContentContainer : public CraftingContentContainer {
public:
    using TemplateRef = engine::AssetRef<engine::Template>;

    static constexpr const char* NO_REFERENCE_PREFIX = "No ";
    static constexpr const char* NO_REFERENCE_SUFFIX =
        " set in CraftingKeyedAssetsContentContainer. Please set it in the inspector.";
    static constexpr const char* LOAD_FAILED_PREFIX = "Failed to load ";
    static constexpr const char* LOAD_SUCCESS_PREFIX = "Successfully loaded ";
    static constexpr const char* LOAD_SUFFIX = " from keyed asset.";
    static constexpr const char* TIER_COMPLETED_VIEW = "tier completed popup view";
    static constexpr const char* JACKPOT_COLLECT_VIEW = "jackpot collect popup view";
    static constexpr const char* NO_PLAN_VILLAGE = "no plan village";
    static constexpr const char* NO_CONTENT_VILLAGE = "no content village";
    static constexpr const char* FIRST_VILLAGE = "first village";
    static constexpr const char* BUILD_STRUCTURE_ANIMATION =
        "build structure animation at index {0}";
    static constexpr const char* ATTACK_STRUCTURE_ANIMATION =
        "attack structure animation in result of {0}";
    static constexpr const char* DAMAGED_STRUCTURE_ANIMATION = "damaged structure animation";
    static constexpr const char* ERROR_NO_BUILD_STRUCTURE_ANIMATIONS_PREFIX =
        "Structure tried to fetch ";
    static constexpr const char* ERROR_NO_ATTACK_STRUCTURE_ANIMATIONS_PREFIX =
        "Structure tried to fetch ";
    static constexpr const char* ERROR_NO_DAMAGED_STRUCTURE_ANIMATIONS_PREFIX =
        "Structure tried to fetch ";
    static constexpr const char* ERROR_NO_BUILD_STRUCTURE_ANIMATIONS_SUFFIX =
        " but no build animations have been set in the CraftingKeyedAssetsContentContainer. "
        "Please set them in the inspector.";
    static constexpr const char* ERROR_NO_BUILD_STRUCTURE_ANIMATIONS_INDEX_SUFFIX =
        " but only {1} animations are available. Returning default.";
    static constexpr const char* ERROR_NO_ATTACK_STRUCTURE_ANIMATIONS_SUFFIX =
        " but no attack animations have been set in the CraftingKeyedAssetsContentContainer. "
        "Please set them in the inspector.";
    static constexpr const char* ERROR_NO_DAMAGED_STRUCTURE_ANIMATIONS_SUFFIX =
        " but no damaged animations have been set in the CraftingKeyedAssetsContentContainer. "
        "Please set them in the inspector.";

    // The composed messages (prefix + what + suffix).
    static const std::string ERROR_NO_REFERENCE_TIERCOMPLETEDPOPUPVIEW;
    static const std::string ERROR_FAILED_LOAD_TIERCOMPLETEDPOPUPVIEW;
    static const std::string SUCCESS_LOADED_TIERCOMPLETEDPOPUPVIEW;
    static const std::string ERROR_NO_REFERENCE_JACKPOTCOLLECTPOPUPVIEW;
    static const std::string ERROR_FAILED_LOAD_JACKPOTCOLLECTPOPUPVIEW;
    static const std::string SUCCESS_LOADED_JACKPOTCOLLECTPOPUPVIEW;
    static const std::string ERROR_NO_REFERENCE_NOPLANVILLAGE;
    static const std::string ERROR_FAILED_LOAD_NOPLANVILLAGE;
    static const std::string SUCCESS_LOADED_NOPLANVILLAGE;
    static const std::string ERROR_NO_REFERENCE_NOCONTENTVILLAGE;
    static const std::string ERROR_FAILED_LOAD_NOCONTENTVILLAGE;
    static const std::string SUCCESS_LOADED_NOCONTENTVILLAGE;
    static const std::string ERROR_NO_REFERENCE_FIRSTVILLAGE;
    static const std::string ERROR_FAILED_LOAD_FIRSTVILLAGE;
    static const std::string SUCCESS_LOADED_FIRSTVILLAGE;
    static const std::string ERROR_NO_REFERENCE_BUILDSTRUCTUREANIMATIONS;
    static const std::string ERROR_FAILED_LOAD_BUILDSTRUCTUREANIMATIONS;
    static const std::string SUCCESS_LOADED_BUILDSTRUCTUREANIMATIONS;
    static const std::string ERROR_NO_REFERENCE_ATTACKSTRUCTUREANIMATIONS;
    static const std::string ERROR_FAILED_LOAD_ATTACKSTRUCTUREANIMATIONS;
    static const std::string SUCCESS_LOADED_ATTACKSTRUCTUREANIMATIONS;
    static const std::string ERROR_NO_REFERENCE_DAMAGEDSTRUCTUREANIMATIONS;
    static const std::string ERROR_FAILED_LOAD_DAMAGEDSTRUCTUREANIMATIONS;
    static const std::string SUCCESS_LOADED_DAMAGEDSTRUCTUREANIMATIONS;
    static const std::string ERROR_NO_BUILD_STRUCTURE_ANIMATIONS;
    static const std::string ERROR_NO_BUILD_STRUCTURE_ANIMATIONS_INDEX;
    static const std::string ERROR_NO_ATTACK_STRUCTURE_ANIMATIONS;
    static const std::string ERROR_NO_DAMAGED_STRUCTURE_ANIMATIONS;

    engine::Task<std::shared_ptr<engine::Template>> GetTierCompletedPopupView() const override;
    engine::Task<std::shared_ptr<engine::Template>> GetTierAssignJackpotCollectPopupView()
        const override;
    // An index out of range falls back to index 0 after its error line.
    engine::Task<std::shared_ptr<engine::Template>> GetBuildStructureAnimation(
        int32_t buildAnimationIndex) const override;
    const CraftingAnimationOverrideConfig& GetAnimationOverrideConfig() const override {
        return animationOverrideConfig;
    }
    engine::Task<std::shared_ptr<engine::Template>> GetStructureAttackAnimation(
        AttackResult attackResult) const override;
    engine::Task<std::shared_ptr<engine::Template>> GetNoPlanVillage() const override;
    engine::Task<std::shared_ptr<engine::Template>> GetNoContentVillage() const override;
    // True when firstVillage names a key that is not blank.
    bool HasLocalFirstVillage() const override;
    engine::Task<std::shared_ptr<engine::Template>> GetLocalFirstVillage() const override;
    float GetMinBuildAnimationTime() const override { return minBuildAnimTimeInSeconds; }
    // A bad index falls back to the first picture (null without any).
    std::shared_ptr<const engine::Sprite> GetStructureOverrideSprite(
        int32_t spriteIndex) const override;
    engine::Task<std::shared_ptr<engine::Template>> GetDamagedStructureAnimation() const override;

    // Whether spriteIndex names a picture of an array of arrayLength, with
    // the error or warning line when it does not.
    static bool ValidateSpriteFetchRequest(int32_t spriteIndex, std::size_t arrayLength);

    // The loaded template of the reference, or null: an unset reference logs
    // noPlanMessage, a load that fails loadFailedMessage (both as errors).
    engine::Task<std::shared_ptr<engine::Template>> GetAsset(const TemplateRef* assetReference,
                                                             std::string noPlanMessage,
                                                             std::string loadFailedMessage,
                                                             std::string loadSuccessMessage) const;

    // Loads under way, by asset key (tests and diagnostics).
    std::size_t PendingLoadCount() const { return getAssetRequests.size(); }

    // Configured with the asset.
    CraftingAnimationOverrideConfig animationOverrideConfig;
    std::vector<TemplateRef> buildStructureAnimations;
    // A reference the asset leaves out has a blank key: unset.
    TemplateRef firstVillage;
    float minBuildAnimTimeInSeconds = 1.5f;
    TemplateRef noContentVillage;
    TemplateRef noPlanVillage;
    std::vector<std::shared_ptr<const engine::Sprite>> structureOverrideSpritesArray;
    TemplateRef tierCompletedPopupView;
    TemplateRef tierAssignJackpotCollectPopupView;
    SerializedDictionary<AttackResult, TemplateRef> _attackStructureAnimations;
    TemplateRef _damagedStructureAnimation;

private:
    // The template when its root carries a TierCompletedAbstractPopupView.
    static std::shared_ptr<engine::Template> WithPopupView(
        std::shared_ptr<engine::Template> loaded);
    // The template when its root carries an engine::Animator.
    static std::shared_ptr<engine::Template> WithAnimation(
        std::shared_ptr<engine::Template> loaded);

    // The container is shared as const; only the loads under way change.
    mutable std::map<std::string, engine::Task<engine::AssetHandle<engine::Template>>>
        getAssetRequests;
};
