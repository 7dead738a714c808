/*
 * Loads the crafting feature's templates by asset key and picks its override sprites, falling back
 * or returning null when content is missing. Most template getters choose a reference and the log
 * texts for it, then leave the work to GetAsset. GetAsset rejects blank references, lets
 * simultaneous requests for one key share a load, and logs how the load went. Popups and
 * animations then pass a check of their root's component, while the villages are returned as
 * loaded. The table of pending loads is the state that the getters share.
 */
#include "crafting/content/CraftingKeyedAssetsContentContainer.h"

#include <array>
#include <cctype>
#include <utility>

#include "crafting/popups/TierCompletedAbstractPopupView.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "platform/logging/CompositeFormat.h"
#include "platform/logging/QuarloLogger.h"

namespace {

using Container = CraftingKeyedAssetsContentContainer;

// Puts the message together from the container's shared prefix and suffix around the asset's name.
// For indexed or named assets the result still contains a placeholder, which Positional fills at
// the time of the call.
std::string NoReference(const char* what) {
    return std::string(Container::NO_REFERENCE_PREFIX) + what + Container::NO_REFERENCE_SUFFIX;
}
std::string FailedLoad(const char* what) {
    return std::string(Container::LOAD_FAILED_PREFIX) + what + Container::LOAD_SUFFIX;
}
std::string SuccessLoaded(const char* what) {
    return std::string(Container::LOAD_SUCCESS_PREFIX) + what + Container::LOAD_SUFFIX;
}

// The message with {0} (and {1}) filled; the message itself when it does not
// format, so that a line is never lost.
std::string Positional(const std::string& format, std::string first, std::string second = {}) {
    // Both arguments are handed over in every case; second stays empty for messages that need only
    // one value.
    const std::array<std::string, 2> args{std::move(first), std::move(second)};
    return CompositeFormat::Format(format, args).value_or(format);
}

const char* AttackResultName(AttackResult result) {
    // There is no default label, so compilers can warn when an enumerator is added without a name.
    // Values outside the three do occur, because ParseAttackResult casts any letter; they get an
    // empty name.
    switch (result) {
        case AttackResult::Success:
            return "Success";
        case AttackResult::Fail:
            return "Fail";
        case AttackResult::Partial:
            return "Partial";
    }
    return "";
}

template <typename T>
bool RootCarries(const std::shared_ptr<engine::Template>& loaded) {
    if (!loaded)
        return false;
    // A component can only be looked up on a built object, so one is made for the check and
    // destroyed on return. The caller keeps the template and not this object. Only the root is
    // asked, so a component on a child does not count.
    const std::unique_ptr<engine::GameObject> root = loaded->BuildDetached();
    return root != nullptr && root->GetComponent<T>() != nullptr;
}

}  // namespace

// These texts are built during static initialization, in the order written here. A static
// initializer in another source file must not read them, since the order between files is not
// fixed.
const std::string Container::ERROR_NO_REFERENCE_TIERCOMPLETEDPOPUPVIEW =
    NoReference(TIER_COMPLETED_VIEW);
const std::string Container::ERROR_FAILED_LOAD_TIERCOMPLETEDPOPUPVIEW =
    FailedLoad(TIER_COMPLETED_VIEW);
const std::string Container::SUCCESS_LOADED_TIERCOMPLETEDPOPUPVIEW =
    SuccessLoaded(TIER_COMPLETED_VIEW);
const std::string Container::ERROR_NO_REFERENCE_JACKPOTCOLLECTPOPUPVIEW =
    NoReference(JACKPOT_COLLECT_VIEW);
const std::string Container::ERROR_FAILED_LOAD_JACKPOTCOLLECTPOPUPVIEW =
    FailedLoad(JACKPOT_COLLECT_VIEW);
const std::string Container::SUCCESS_LOADED_JACKPOTCOLLECTPOPUPVIEW =
    SuccessLoaded(JACKPOT_COLLECT_VIEW);
const std::string Container::ERROR_NO_REFERENCE_NOPLANVILLAGE = NoReference(NO_PLAN_VILLAGE);
const std::string Container::ERROR_FAILED_LOAD_NOPLANVILLAGE = FailedLoad(NO_PLAN_VILLAGE);
const std::string Container::SUCCESS_LOADED_NOPLANVILLAGE = SuccessLoaded(NO_PLAN_VILLAGE);
const std::string Container::ERROR_NO_REFERENCE_NOCONTENTVILLAGE = NoReference(NO_CONTENT_VILLAGE);
const std::string Container::ERROR_FAILED_LOAD_NOCONTENTVILLAGE = FailedLoad(NO_CONTENT_VILLAGE);
const std::string Container::SUCCESS_LOADED_NOCONTENTVILLAGE = SuccessLoaded(NO_CONTENT_VILLAGE);
const std::string Container::ERROR_NO_REFERENCE_FIRSTVILLAGE = NoReference(FIRST_VILLAGE);
const std::string Container::ERROR_FAILED_LOAD_FIRSTVILLAGE = FailedLoad(FIRST_VILLAGE);
const std::string Container::SUCCESS_LOADED_FIRSTVILLAGE = SuccessLoaded(FIRST_VILLAGE);
const std::string Container::ERROR_NO_REFERENCE_BUILDSTRUCTUREANIMATIONS =
    NoReference(BUILD_STRUCTURE_ANIMATION);
const std::string Container::ERROR_FAILED_LOAD_BUILDSTRUCTUREANIMATIONS =
    FailedLoad(BUILD_STRUCTURE_ANIMATION);
const std::string Container::SUCCESS_LOADED_BUILDSTRUCTUREANIMATIONS =
    SuccessLoaded(BUILD_STRUCTURE_ANIMATION);
const std::string Container::ERROR_NO_REFERENCE_ATTACKSTRUCTUREANIMATIONS =
    NoReference(ATTACK_STRUCTURE_ANIMATION);
const std::string Container::ERROR_FAILED_LOAD_ATTACKSTRUCTUREANIMATIONS =
    FailedLoad(ATTACK_STRUCTURE_ANIMATION);
const std::string Container::SUCCESS_LOADED_ATTACKSTRUCTUREANIMATIONS =
    SuccessLoaded(ATTACK_STRUCTURE_ANIMATION);
const std::string Container::ERROR_NO_REFERENCE_DAMAGEDSTRUCTUREANIMATIONS =
    NoReference(DAMAGED_STRUCTURE_ANIMATION);
const std::string Container::ERROR_FAILED_LOAD_DAMAGEDSTRUCTUREANIMATIONS =
    FailedLoad(DAMAGED_STRUCTURE_ANIMATION);
const std::string Container::SUCCESS_LOADED_DAMAGEDSTRUCTUREANIMATIONS =
    SuccessLoaded(DAMAGED_STRUCTURE_ANIMATION);
// The two build messages share their prefix and differ in the suffix: this one is for an empty
// list, the next for an index outside the list, which also takes the list's size.
const std::string Container::ERROR_NO_BUILD_STRUCTURE_ANIMATIONS =
    std::string(ERROR_NO_BUILD_STRUCTURE_ANIMATIONS_PREFIX) + BUILD_STRUCTURE_ANIMATION +
    ERROR_NO_BUILD_STRUCTURE_ANIMATIONS_SUFFIX;
const std::string Container::ERROR_NO_BUILD_STRUCTURE_ANIMATIONS_INDEX =
    std::string(ERROR_NO_BUILD_STRUCTURE_ANIMATIONS_PREFIX) + BUILD_STRUCTURE_ANIMATION +
    ERROR_NO_BUILD_STRUCTURE_ANIMATIONS_INDEX_SUFFIX;
const std::string Container::ERROR_NO_ATTACK_STRUCTURE_ANIMATIONS =
    std::string(ERROR_NO_ATTACK_STRUCTURE_ANIMATIONS_PREFIX) + ATTACK_STRUCTURE_ANIMATION +
    ERROR_NO_ATTACK_STRUCTURE_ANIMATIONS_SUFFIX;
const std::string Container::ERROR_NO_DAMAGED_STRUCTURE_ANIMATIONS =
    std::string(ERROR_NO_DAMAGED_STRUCTURE_ANIMATIONS_PREFIX) + DAMAGED_STRUCTURE_ANIMATION +
    ERROR_NO_DAMAGED_STRUCTURE_ANIMATIONS_SUFFIX;

// The messages are taken by value because the coroutine uses them after it has been suspended,
// when a caller's temporaries from Positional may be gone.
engine::Task<std::shared_ptr<engine::Template>> Container::GetAsset(
    const TemplateRef* assetReference, std::string noPlanMessage, std::string loadFailedMessage,
    std::string loadSuccessMessage) const {
    // A reference left blank in the asset names nothing, as an unset one.
    if (assetReference == nullptr || !assetReference->RuntimeKeyIsValid()) {
        QuarloLogger::Error(noPlanMessage);
        co_return nullptr;
    }
    // The key is copied, as it is needed again after the wait to remove the entry.
    const std::string key = assetReference->Key();
    if (const auto inFlight = getAssetRequests.find(key); inFlight != getAssetRequests.end()) {
        // The first requester takes the result and removes the entry.
        const engine::Task<engine::AssetHandle<engine::Template>> shared = inFlight->second;
        const engine::AssetHandle<engine::Template> handle = co_await shared;
        co_return handle.Result();
    }
    const engine::Task<engine::AssetHandle<engine::Template>> load =
        engine::Assets::Load<engine::Template>(key);
    // Entered before the wait, so that a request arriving while the load is pending finds it.
    getAssetRequests.emplace(key, load);
    engine::AssetHandle<engine::Template> handle = co_await load;
    // Removed before the result is tested, so a failed load leaves no entry and the next request
    // tries again. The table is no cache: a request after a finished load starts a new one.
    getAssetRequests.erase(key);
    std::shared_ptr<engine::Template> result = handle.Result();
    if (!result) {
        QuarloLogger::Error(loadFailedMessage);
        co_return nullptr;
    }
    QuarloLogger::Debug(loadSuccessMessage);
    // The template stays usable after the release: it is held by result.
    handle.Release();
    co_return result;
}

std::shared_ptr<engine::Template> Container::WithPopupView(
    std::shared_ptr<engine::Template> loaded) {
    // A null template passes straight through as null, so the getters need no test of their own
    // after GetAsset. The success line logged there tells of the load alone; a template without
    // the view still ends as null here.
    return RootCarries<TierCompletedAbstractPopupView>(loaded) ? loaded : nullptr;
}

std::shared_ptr<engine::Template> Container::WithAnimation(
    std::shared_ptr<engine::Template> loaded) {
    return RootCarries<engine::Animator>(loaded) ? loaded : nullptr;
}

engine::Task<std::shared_ptr<engine::Template>> Container::GetTierCompletedPopupView() const {
    co_return WithPopupView(co_await GetAsset(
        &tierCompletedPopupView, ERROR_NO_REFERENCE_TIERCOMPLETEDPOPUPVIEW,
        ERROR_FAILED_LOAD_TIERCOMPLETEDPOPUPVIEW, SUCCESS_LOADED_TIERCOMPLETEDPOPUPVIEW));
}

engine::Task<std::shared_ptr<engine::Template>> Container::GetTierAssignJackpotCollectPopupView()
    const {
    co_return WithPopupView(co_await GetAsset(
        &tierAssignJackpotCollectPopupView, ERROR_NO_REFERENCE_JACKPOTCOLLECTPOPUPVIEW,
        ERROR_FAILED_LOAD_JACKPOTCOLLECTPOPUPVIEW, SUCCESS_LOADED_JACKPOTCOLLECTPOPUPVIEW));
}

engine::Task<std::shared_ptr<engine::Template>> Container::GetBuildStructureAnimation(
    int32_t buildAnimationIndex) const {
    const std::string index = std::to_string(buildAnimationIndex);
    // This has to come before the fallback to entry 0, which needs at least one entry.
    if (buildStructureAnimations.empty()) {
        QuarloLogger::Error(Positional(ERROR_NO_BUILD_STRUCTURE_ANIMATIONS, index));
        co_return nullptr;
    }
    int32_t used = buildAnimationIndex;
    // With three animations, index 5 logs 5 and 3 and then uses entry 0; index -1 takes the same
    // path. A wrong index thus costs an Error line but still gives an animation to play.
    if (used < 0 || static_cast<std::size_t>(used) >= buildStructureAnimations.size()) {
        QuarloLogger::Error(Positional(ERROR_NO_BUILD_STRUCTURE_ANIMATIONS_INDEX, index,
                                       std::to_string(buildStructureAnimations.size())));
        used = 0;
    }
    // From here on the messages name the entry really loaded, which after a fallback is 0 and not
    // the index asked for.
    const std::string usedText = std::to_string(used);
    co_return WithAnimation(
        co_await GetAsset(&buildStructureAnimations[static_cast<std::size_t>(used)],
                          Positional(ERROR_NO_REFERENCE_BUILDSTRUCTUREANIMATIONS, usedText),
                          Positional(ERROR_FAILED_LOAD_BUILDSTRUCTUREANIMATIONS, usedText),
                          Positional(SUCCESS_LOADED_BUILDSTRUCTUREANIMATIONS, usedText)));
}

engine::Task<std::shared_ptr<engine::Template>> Container::GetStructureAttackAnimation(
    AttackResult attackResult) const {
    const std::string name = AttackResultName(attackResult);
    const auto entry = _attackStructureAnimations.find(attackResult);
    // There is no substitute for a result without an entry, unlike the build animations. An entry
    // whose reference is blank gets past this test and is reported by GetAsset with its own
    // message.
    if (entry == _attackStructureAnimations.end()) {
        QuarloLogger::Error(Positional(ERROR_NO_ATTACK_STRUCTURE_ANIMATIONS, name));
        co_return nullptr;
    }
    co_return WithAnimation(co_await GetAsset(
        &entry->second, Positional(ERROR_NO_REFERENCE_ATTACKSTRUCTUREANIMATIONS, name),
        Positional(ERROR_FAILED_LOAD_ATTACKSTRUCTUREANIMATIONS, name),
        Positional(SUCCESS_LOADED_ATTACKSTRUCTUREANIMATIONS, name)));
}

engine::Task<std::shared_ptr<engine::Template>> Container::GetDamagedStructureAnimation() const {
    // Tested ahead of GetAsset so that a blank reference is logged with the message made for this
    // animation.
    if (!_damagedStructureAnimation.RuntimeKeyIsValid()) {
        QuarloLogger::Error(ERROR_NO_DAMAGED_STRUCTURE_ANIMATIONS);
        co_return nullptr;
    }
    co_return WithAnimation(co_await GetAsset(
        &_damagedStructureAnimation, ERROR_NO_REFERENCE_DAMAGEDSTRUCTUREANIMATIONS,
        ERROR_FAILED_LOAD_DAMAGEDSTRUCTUREANIMATIONS, SUCCESS_LOADED_DAMAGEDSTRUCTUREANIMATIONS));
}

engine::Task<std::shared_ptr<engine::Template>> Container::GetNoPlanVillage() const {
    // Villages need no particular component on their root, so GetAsset's task is returned
    // directly.
    return GetAsset(&noPlanVillage, ERROR_NO_REFERENCE_NOPLANVILLAGE,
                    ERROR_FAILED_LOAD_NOPLANVILLAGE, SUCCESS_LOADED_NOPLANVILLAGE);
}

engine::Task<std::shared_ptr<engine::Template>> Container::GetNoContentVillage() const {
    return GetAsset(&noContentVillage, ERROR_NO_REFERENCE_NOCONTENTVILLAGE,
                    ERROR_FAILED_LOAD_NOCONTENTVILLAGE, SUCCESS_LOADED_NOCONTENTVILLAGE);
}

engine::Task<std::shared_ptr<engine::Template>> Container::GetLocalFirstVillage() const {
    return GetAsset(&firstVillage, ERROR_NO_REFERENCE_FIRSTVILLAGE, ERROR_FAILED_LOAD_FIRSTVILLAGE,
                    SUCCESS_LOADED_FIRSTVILLAGE);
}

bool Container::HasLocalFirstVillage() const {
    // Lets a caller find out whether a first village is set without the Error line that
    // GetLocalFirstVillage logs for a blank reference. It looks at the key only, so the load may
    // still fail.
    return firstVillage.RuntimeKeyIsValid();
}

bool Container::ValidateSpriteFetchRequest(int32_t spriteIndex, std::size_t arrayLength) {
    // The order decides the log line: a negative index is an Error even when the array is empty,
    // whereas index 0 on an empty array is just a warning.
    if (spriteIndex < 0) {
        QuarloLogger::Error("Cannot fetch structure sprite, requested negative sprite index");
        return false;
    }
    if (arrayLength == 0) {
        QuarloLogger::Warn(
            "Cannot fetch structure sprite, sprite array in crafting content container is empty");
        return false;
    }
    // The index is known to be non-negative here, so the cast keeps its value. With four sprites,
    // 3 is the last valid index and 4 is refused.
    if (static_cast<std::size_t>(spriteIndex) >= arrayLength) {
        QuarloLogger::Error(
            Positional("Cannot fetch structure sprite, requested index {0} but "
                       "array length is {1}",
                       std::to_string(spriteIndex), std::to_string(arrayLength)));
        return false;
    }
    return true;
}

std::shared_ptr<const engine::Sprite> Container::GetStructureOverrideSprite(
    int32_t spriteIndex) const {
    // A refused index has already been logged by the check, so the lines below only tell what is
    // returned instead. With two sprites, index 7 gives the first one.
    if (ValidateSpriteFetchRequest(spriteIndex, structureOverrideSpritesArray.size()))
        return structureOverrideSpritesArray[static_cast<std::size_t>(spriteIndex)];
    // front() on an empty vector is undefined, so the empty case must return before the default is
    // taken.
    if (structureOverrideSpritesArray.empty()) {
        QuarloLogger::Debug("No default sprite found, returning null");
        return nullptr;
    }
    QuarloLogger::Debug("Defaulting to first sprite in array");
    return structureOverrideSpritesArray.front();
}
