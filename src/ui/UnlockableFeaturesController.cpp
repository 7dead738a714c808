/*
 * Tracks which features the player's level has unlocked and supplies their progress, content and
 * popups. ParseUnlockableFeatureModels turns raw data into models, and Init stores them sorted by
 * unlock level; the progress queries depend on that order. The level and user id are read afresh
 * from the user model on each query, so nothing here has to be told of a level change. The last
 * shown progress is cached for one user at a time and mirrored in the preferences store. Titles,
 * icons and popup keys come from a content container that is loaded on first need and then kept.
 */
#include "ui/UnlockableFeaturesController.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/data/JsonInteger.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Forget.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/JSONUtilities.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/UnlockableFeatureContentUnlockPopup.h"
#include "ui/UnlockableFeaturesContentContainer.h"

namespace {

// Without a user the level is 0, so a feature with unlock level 1 or higher counts as locked and
// one with level 0 as unlocked.
int32_t PlayerLevel() {
    const QuarloPlatformUserModel* user = QO::M().User();
    return user != nullptr ? user->GetLevel() : 0;
}

// Without a user the id is 0, and the stored record then goes under "PlayerJourney_0".
int64_t UserId() {
    const QuarloPlatformUserModel* user = QO::M().User();
    return user != nullptr ? user->GetID() : 0;
}

}  // namespace

UnlockableFeaturesController& UnlockableFeaturesController::Instance() {
    return engine::WorldScoped<UnlockableFeaturesController>::GetOrCreate();
}

// Unlike Instance, this never creates the controller, so the result can be null and callers must
// check it.
UnlockableFeaturesController* UnlockableFeaturesController::Existing() {
    return engine::WorldScoped<UnlockableFeaturesController>::Get();
}

// These built-in names come first and cannot be renamed by the game's table, because an id that is
// already held keeps its name.
UnlockableFeaturesController::UnlockableFeaturesController()
    : _featureIdToNameMap{{1, "Missions"}, {2, "BattlePass"}} {}

UnlockableFeaturesController::~UnlockableFeaturesController() = default;

// --- the feature list ---------------------------------------------------------

std::optional<UnlockableFeaturesController::Features>
UnlockableFeaturesController::ParseUnlockableFeatureModels(
    const engine::Json& unlockableFeaturesData, const FeatureIdsToNames& gameFeatureIdsToNames) {
    // The names are merged before the data is examined, so they are kept even when the feature
    // data turns out to be unusable. With the built-in table, {1, "Quests"} warns and leaves
    // "Missions" in place, while {3, "Shop"} is appended.
    for (const auto& [id, name] : gameFeatureIdsToNames) {
        auto held = std::find_if(_featureIdToNameMap.begin(), _featureIdToNameMap.end(),
                                 [id = id](const auto& pair) { return pair.first == id; });
        if (held != _featureIdToNameMap.end()) {
            // Each Lobby load hands the game's table in again: only another
            // name for a held id is a conflict worth a warning.
            if (held->second != name)
                QuarloLogger::WarnFormat("Feature ID {0} is already mapped to {1}. Not changing.",
                                         id, held->second);
            continue;
        }
        _featureIdToNameMap.emplace_back(id, name);
    }
    if (JSONUtilities::IsNullOrEmpty(unlockableFeaturesData)) {
        QuarloLogger::Error(
            "tried to initialize UnlockableFeaturesController with null list of features, this is "
            "certainly a parsing error");
        return std::nullopt;
    }
    // From here on the result is present but possibly empty, whereas null or empty data above
    // gives no result at all. Init refuses both.
    Features result;
    if (!unlockableFeaturesData.is_array()) {
        QuarloLogger::Warn("Unlockable features data is not a list: " +
                           unlockableFeaturesData.dump());
        return result;
    }
    for (size_t index = 0; index < unlockableFeaturesData.size(); ++index)
        ReadEntry(unlockableFeaturesData[index], index, result);
    return result;
}

// One bad entry, or one bad id in it, is skipped so that the rest of the
// list still gates its features.
void UnlockableFeaturesController::ReadEntry(const engine::Json& entry, size_t index,
                                             Features& result) const {
    const auto skip = [&](const std::string& why) {
        QuarloLogger::WarnFormat("Skipping unlockable features entry {0} ({1}): {2}", index,
                                 entry.dump(), why);
    };
    if (!entry.is_object()) {
        skip("not an object");
        return;
    }
    // A missing or null "mLl" leaves the level at 0, which no player level of 0 or more is below,
    // so the entry's features are unlocked from the start.
    int32_t level = 0;
    if (auto mLl = entry.find("mLl"); mLl != entry.end() && !mLl->is_null()) {
        const std::optional<int32_t> read =
            engine::JsonInteger<int32_t>(*mLl, {.wholeReals = true});
        if (!read) {
            skip("\"mLl\" is not a level");
            return;
        }
        level = *read;
    }
    bool displayed = true;
    if (auto cDd = entry.find("cDd"); cDd != entry.end() && !cDd->is_null()) {
        if (!cDd->is_number()) {
            skip("\"cDd\" is not a number");
            return;
        }
        // Only exactly 1 displays the features: 1 and 1.0 show them, 0 and 2 hide them, and a
        // missing value leaves them shown.
        displayed = cDd->get<double>() == 1.0;
    }
    // An entry without an id list adds nothing and logs nothing.
    auto fIs = entry.find("fIs");
    if (fIs == entry.end() || !fIs->is_array())
        return;
    // All ids of an entry share its level and display flag. With the built-in names, {"mLl": 5,
    // "cDd": 1, "fIs": [1, "2"]} adds Missions and BattlePass, both displayed and both at level 5.
    // The text "2" is accepted because of decimalText.
    for (const engine::Json& element : *fIs) {
        const std::optional<int32_t> id =
            engine::JsonInteger<int32_t>(element, {.decimalText = true});
        if (!id) {
            skip("feature id " + element.dump() + " is not a decimal 32-bit integer");
            continue;
        }
        // An id without a name is dropped here; GetFeatureNameFromId has already logged the
        // warning.
        const std::optional<std::string> name = GetFeatureNameFromId(*id);
        if (!name || GeneralUtilities::IsEmptyOrWhiteSpace(*name))
            continue;
        // Names must be unique, as every later lookup goes by name. The first occurrence wins, so
        // an id repeated in a later entry cannot change the level already read.
        const bool known = std::any_of(result.begin(), result.end(), [&](const auto& feature) {
            return feature.FeatureName == *name;
        });
        if (known) {
            QuarloLogger::Error("Feature " + *name +
                                " already exists in the unlockable features dictionary. Skipping "
                                "duplicate.");
            continue;
        }
        result.emplace_back(*name, level, displayed);
    }
}

void UnlockableFeaturesController::Init(const std::optional<Features>& unlockableFeaturesData) {
    // Set even when the list is refused below, so later queries report an empty list rather than a
    // missing initialization.
    isInitialized = true;
    if (!unlockableFeaturesData || unlockableFeaturesData->empty()) {
        QuarloLogger::Error(
            "tried to initialize UnlockableFeaturesController with null list of features.");
        return;
    }
    // Reached only with a non-empty list, so a refused one leaves the features of an earlier Init
    // in force.
    _features.clear();
    for (const UnlockableFeatureModel& model : *unlockableFeaturesData) {
        // Find searches the list being built, so of several models with one name only the first is
        // kept.
        if (Find(model.FeatureName) != nullptr)
            continue;
        _features.push_back(model);
        QuarloLogger::Log("UnlockableFeaturesController added {0} to track", LoggingLevel::Detailed,
                          model.ToString());
    }
    // Ascending level is the invariant behind GetNextFeatureToUnlock and GetLatestFeatureUnlocked.
    // The stable sort keeps features of equal level in their incoming order, which also fixes
    // their positions in the order queries.
    std::stable_sort(_features.begin(), _features.end(),
                     [](const auto& a, const auto& b) { return a.UnlockLevel < b.UnlockLevel; });
}

// Searches without logging or checking for initialization. The pointer refers into _features and
// is invalid after the next Init, which is why the public queries return copies.
const UnlockableFeatureModel* UnlockableFeaturesController::Find(
    const std::string& featureName) const {
    for (const UnlockableFeatureModel& feature : _features) {
        if (feature.FeatureName == featureName)
            return &feature;
    }
    return nullptr;
}

// The logging lookup behind the lock and content queries. Each reason for an empty result has its
// own message, so the log tells a query made too early from a failed list or an unknown name.
std::optional<UnlockableFeatureModel> UnlockableFeaturesController::TryGetFeatureModel(
    const std::string& featureName) const {
    if (!isInitialized) {
        QuarloLogger::Warn(
            "UnlockableFeaturesController is not initialized yet. Cannot provide feature model.");
        return std::nullopt;
    }
    if (GeneralUtilities::IsEmptyOrWhiteSpace(featureName)) {
        QuarloLogger::Error("Cannot search for unlockable features using an empty string");
        return std::nullopt;
    }
    if (_features.empty()) {
        QuarloLogger::Warn(
            "model has no list of gated types, most likely due to parsing error or race condition");
        return std::nullopt;
    }
    const UnlockableFeatureModel* feature = Find(featureName);
    if (feature == nullptr) {
        QuarloLogger::Warn("Could not find feature model by string '" + featureName + "'");
        return std::nullopt;
    }
    return *feature;
}

bool UnlockableFeaturesController::HasFeature(const std::string& featureName) const {
    return TryGetFeatureModel(featureName).has_value();
}

// The quiet counterpart of TryGetFeatureModel: an unknown name or an empty list gives an empty
// result without any log line.
std::optional<UnlockableFeatureModel> UnlockableFeaturesController::GetFeatureData(
    const std::string& featureName) const {
    const UnlockableFeatureModel* feature = Find(featureName);
    return feature != nullptr ? std::optional<UnlockableFeatureModel>(*feature) : std::nullopt;
}

// The unlock level itself counts as unlocked: for level 5, a player at 4 is locked out and a
// player at 5 is not.
bool UnlockableFeaturesController::IsLocked(const UnlockableFeatureModel& feature) const {
    return PlayerLevel() < feature.UnlockLevel;
}

// A feature that cannot be found counts as not locked, so a missing list or an unknown name does
// not block anything. Callers that need to tell the cases apart should ask HasFeature.
bool UnlockableFeaturesController::IsFeatureLocked(const std::string& featureName) const {
    const auto feature = TryGetFeatureModel(featureName);
    return feature && IsLocked(*feature);
}

// True for as long as the player stays at exactly the unlock level, not just once; at the next
// level it is false again.
bool UnlockableFeaturesController::IsFeatureJustUnlocked(const std::string& featureName) const {
    const auto feature = TryGetFeatureModel(featureName);
    return feature && PlayerLevel() == feature->UnlockLevel;
}

std::optional<std::string> UnlockableFeaturesController::GetFeatureNameFromId(
    int32_t featureId) const {
    for (const auto& [id, name] : _featureIdToNameMap) {
        if (id == featureId)
            return name;
    }
    QuarloLogger::Warn("Could not find feature name matching feature ID " +
                       std::to_string(featureId));
    return std::nullopt;
}

// --- progress -------------------------------------------------------------------

bool UnlockableFeaturesController::Passes(const UnlockableFeatureModel& feature,
                                          bool includeHidden) {
    return includeHidden || feature.ClientDisplayed;
}

// The list ascends by level, so the first locked match is the nearest one. With levels 2, 5 and 9
// and a player at 6, this gives the feature at 9 and GetLatestFeatureUnlocked the one at 5.
std::optional<UnlockableFeatureModel> UnlockableFeaturesController::GetNextFeatureToUnlock(
    bool includeHidden) const {
    for (const UnlockableFeatureModel& feature : _features) {
        if (Passes(feature, includeHidden) && IsLocked(feature))
            return feature;
    }
    return std::nullopt;
}

std::optional<UnlockableFeatureModel> UnlockableFeaturesController::GetLatestFeatureUnlocked(
    bool includeHidden) const {
    std::optional<UnlockableFeatureModel> latest;
    for (const UnlockableFeatureModel& feature : _features) {
        if (!Passes(feature, includeHidden))
            continue;
        // Every later feature has the same or a higher level, so none of them can be unlocked
        // either.
        if (IsLocked(feature))
            break;
        latest = feature;
    }
    return latest;
}

// The order is zero-based and counts only features that pass the filter. A negative or too large
// order gives an empty result.
std::optional<UnlockableFeatureModel> UnlockableFeaturesController::GetFeatureByOrder(
    int32_t order, bool includeHidden) const {
    int32_t position = 0;
    for (const UnlockableFeatureModel& feature : _features) {
        if (!Passes(feature, includeHidden))
            continue;
        if (position == order)
            return feature;
        ++position;
    }
    return std::nullopt;
}

// Counts hidden features too, so the index matches GetFeatureByOrder only when that is called with
// includeHidden set to true.
int32_t UnlockableFeaturesController::GetFeatureOrderByName(const std::string& featureName) const {
    for (size_t index = 0; index < _features.size(); ++index) {
        if (_features[index].FeatureName == featureName)
            return static_cast<int32_t>(index);
    }
    return -1;
}

// Returns the levels gained since the latest displayed unlock, then the levels between that unlock
// and the next. A player at 7 between unlocks at 5 and 10 gets {2, 5}. Before the first unlock the
// count starts from 0, so a player at 3 with the first feature at 5 gets {3, 5}.
std::pair<int32_t, int32_t> UnlockableFeaturesController::GetRelativeProgress() const {
    const auto latest = GetLatestFeatureUnlocked(false);
    const auto next = GetNextFeatureToUnlock(false);
    const int32_t from = latest ? latest->UnlockLevel : 0;
    const int32_t to = next ? next->UnlockLevel : 0;
    return {PlayerLevel() - from, to - from};
}

// --- the stored record ------------------------------------------------------------

std::string UnlockableFeaturesController::GetUnlockableFeatureMetaKey() const {
    return "PlayerJourney_" + std::to_string(UserId());
}

// Every use of the cached record except the reset goes through here, so a record of one user is
// never handed to another: a changed user id drops it first. The result is the member itself, and
// assigning to it fills the cache.
std::optional<UnlockableFeatureMetaParams>& UnlockableFeaturesController::MetaOfCurrentUser() {
    const int64_t userId = UserId();
    if (_unlockableFeatureMetaParams && m_metaUserId != userId)
        _unlockableFeatureMetaParams.reset();
    m_metaUserId = userId;
    return _unlockableFeatureMetaParams;
}

UnlockableFeatureMetaParams UnlockableFeaturesController::GetLastViewedUnlockableFeature() {
    std::optional<UnlockableFeatureMetaParams>& meta = MetaOfCurrentUser();
    // A cached record that is not valid does not end the search; the store is consulted again on
    // each call until a valid one is held.
    if (!meta || !meta->IsValid()) {
        const std::string key = GetUnlockableFeatureMetaKey();
        engine::KeyValueStore& store = engine::Prefs::Store();
        const std::string stored = store.GetString(key);
        if (!GeneralUtilities::IsEmptyOrWhiteSpace(stored)) {
            if (auto read = UnlockableFeatureMetaParams::FromJson(stored)) {
                meta = std::move(read);
                QuarloLogger::Debug(
                    "Fetched last seen unlockable feature parameters from the stored settings");
            } else {
                // A damaged record must not stop the lobby button: it starts
                // over from the current progress.
                QuarloLogger::Warn("Stored " + key +
                                   " is not a last seen unlockable feature record; discarding it");
                // Deleted so that the same damaged text is not parsed and warned about on the next
                // call.
                store.DeleteKey(key);
            }
        }
    }
    // This may be a record that parsed but is not IsValid, such as one without a feature, so
    // callers still have to check.
    if (meta)
        return *meta;
    QuarloLogger::Debug("Could not find cached value for last seen unlockable feature");
    // The defaults are cached but not written to the store, and as they are not valid they do not
    // hide a record stored later.
    meta = UnlockableFeatureMetaParams();
    return *meta;
}

// Updates the cached record and the store together, so that GetLastViewedUnlockableFeature gives
// the same answer now and after a restart has emptied the cache.
void UnlockableFeaturesController::SaveLastVisibleUnlockableFeatureState(
    int32_t relativeProgress, int32_t relativeThreshold,
    std::optional<UnlockableFeatureModel> model) {
    std::optional<UnlockableFeatureMetaParams>& meta = MetaOfCurrentUser();
    if (!meta)
        meta = UnlockableFeatureMetaParams();
    meta->LastVisibleProgress = relativeProgress;
    meta->LastVisibleThreshold = relativeThreshold;
    meta->LastSeenFeatureModel = std::move(model);
    engine::Prefs::Store().SetString(GetUnlockableFeatureMetaKey(), meta->ToJson());
}

// Both copies must go: a cached record left behind would still be returned after its key was
// deleted.
void UnlockableFeaturesController::ResetLastInvisibleUnlockableFeatureState() {
    _unlockableFeatureMetaParams.reset();
    engine::Prefs::Store().DeleteKey(GetUnlockableFeatureMetaKey());
}

// Also true for a feature the player has already reached, as long as the last saved record still
// counts towards it. If that record names BattlePass, reaching its level changes nothing here
// until SaveLastVisibleUnlockableFeatureState stores another feature.
bool UnlockableFeaturesController::FeatureUnlockFlowYetToOccur(const std::string& featureName) {
    const UnlockableFeatureMetaParams meta = GetLastViewedUnlockableFeature();
    if (meta.LastSeenFeatureModel && meta.LastSeenFeatureModel->FeatureName == featureName)
        return true;
    return IsFeatureLocked(featureName);
}

// --- the view flow ------------------------------------------------------------------

void UnlockableFeaturesController::AddFlowViewTask(UnlockableFeatureViewTask viewTask) {
    _viewsFlowTasks.push_back(std::move(viewTask));
}

// Removes only the first equal entry, so a task added twice has to be removed twice. Removing one
// that is not held does nothing.
void UnlockableFeaturesController::RemoveFlowViewTask(const UnlockableFeatureViewTask& viewTask) {
    auto found = std::find(_viewsFlowTasks.begin(), _viewsFlowTasks.end(), viewTask);
    if (found != _viewsFlowTasks.end())
        _viewsFlowTasks.erase(found);
}

// Runs the entries one at a time in the order they were added, each finishing before the next
// starts. As it works on a copy, an entry added during the flow waits for the next flow, and one
// removed during it still runs.
engine::Task<void> UnlockableFeaturesController::PlayFeatureViewFlow() {
    // A view may add or remove its entry while the flow awaits it.
    const std::vector<UnlockableFeatureViewTask> tasks = _viewsFlowTasks;
    for (const UnlockableFeatureViewTask& entry : tasks) {
        if (entry.IsEmpty())
            continue;
        // Kept in a variable so that the handler can ask this task whether it was cancelled. Any
        // other failure is rethrown, which ends the flow and skips the remaining entries.
        engine::Task<void> task = entry();
        try {
            co_await task;
        } catch (...) {
            if (!task.IsCanceled())
                throw;
            // Its view went away meanwhile: the others still run.
        }
    }
}

// --- content --------------------------------------------------------------------------

engine::Task<void> UnlockableFeaturesController::FetchContentContainer() {
    // Only a successful load is remembered. After a failure the pointer stays null, so the next
    // request tries again.
    if (m_contentContainer)
        co_return;
    auto handle =
        co_await QuarloKeyedAssets::TryLoadAsset<engine::DataAsset>(CONTENT_CONTAINER_KEY);
    if (handle) {
        if (std::shared_ptr<engine::DataAsset> asset = handle->Result()) {
            // An asset that yields another container type gives null from the cast and ends in the
            // same error as a failed load.
            m_contentContainer =
                std::dynamic_pointer_cast<const UnlockableFeaturesContentContainer>(
                    QuarloContentContainerBase::FromDataAsset(*asset));
        }
        QuarloKeyedAssets::Release(*handle);
    }
    if (!m_contentContainer)
        QuarloLogger::Error(
            "Unable to get UnlockableFeaturesContentContainer. Make sure your "
            "IContentContainerGameAdapter implementation can provide it.");
}

engine::Task<std::shared_ptr<const UnlockableFeaturesContentContainer>>
UnlockableFeaturesController::Content(std::string featureName) {
    // The feature check comes first, so an untracked name does not cause the container to be
    // loaded.
    if (!TryGetFeatureModel(featureName))
        co_return nullptr;
    co_await FetchContentContainer();
    co_return m_contentContainer;
}

// The result is empty when the feature is not tracked, the container did not load, or the
// container has no entry for the name; the log tells which.
engine::Task<std::optional<std::string>> UnlockableFeaturesController::GetFeatureTitleText(
    std::string featureName) {
    const auto container = co_await Content(featureName);
    // The content pointer refers into the container, which the local shared pointer keeps alive
    // until the title has been copied out.
    const UnlockFeatureContent* content =
        container ? container->GetFeatureContent(featureName) : nullptr;
    co_return content != nullptr ? std::optional<std::string>(content->TitleText) : std::nullopt;
}

engine::Task<UnlockableFeaturesController::Sprite>
UnlockableFeaturesController::GetFeaturePopupIcon(std::string featureName) {
    const auto container = co_await Content(featureName);
    const UnlockFeatureContent* content =
        container ? container->GetFeatureContent(featureName) : nullptr;
    // A null icon can also mean that the entry exists but has no sprite set, so callers cannot
    // take null as proof of missing content.
    co_return content != nullptr ? content->PopupIcon : nullptr;
}

engine::Task<UnlockableFeaturesController::Sprite> UnlockableFeaturesController::GetLobbyButtonIcon(
    std::string featureName) {
    const auto container = co_await Content(featureName);
    const UnlockFeatureContent* content =
        container ? container->GetFeatureContent(featureName) : nullptr;
    co_return content != nullptr ? content->ButtonIcon : nullptr;
}

// --- popups -----------------------------------------------------------------------------

engine::Task<engine::GameObject*> UnlockableFeaturesController::QueuePopup(
    std::string key, const char* missingWarning) {
    // Callers must have awaited FetchContentContainer already, as this does not load it. A missing
    // container and a blank key share the caller's warning.
    if (!m_contentContainer || GeneralUtilities::IsEmptyOrWhiteSpace(key)) {
        QuarloLogger::Warn(missingWarning);
        co_return nullptr;
    }
    engine::GameObject* instance = co_await engine::Assets::InstantiateAsync(key);
    if (instance == nullptr) {
        QuarloLogger::Warn("Cannot load " + key + " game object.");
        co_return nullptr;
    }
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        QuarloLogger::Warn("No popups manager to show " + key);
        // The instance already exists at this point and no popups manager will take it over, so it
        // has to be released here.
        engine::Assets::ReleaseInstance(instance);
        co_return nullptr;
    }
    co_return co_await popups->CreatePopup(instance,
                                           QuarloPopupAddMode::ShowImmediatelyAndKeepOther, false,
                                           true, false, false, false);
}

// Returns without waiting for the popup. Callers that need to know when it has been set up listen
// to OnUnlockComplete, which is not invoked when the popup could not be opened.
void UnlockableFeaturesController::ShowFeatureUnlock(const std::string& featureName) {
    engine::Forget(ShowFeatureUnlockBody(featureName),
                   "UnlockableFeaturesController.ShowFeatureUnlock");
}

// Takes the name by value because the body outlives the call that started it, and the caller's
// string may be gone after the first wait.
engine::Task<void> UnlockableFeaturesController::ShowFeatureUnlockBody(std::string featureName) {
    co_await FetchContentContainer();
    const std::string key =
        m_contentContainer ? m_contentContainer->UnlockableFeatureContentUnlockPopup().Key() : "";
    engine::GameObject* popupObject = co_await QueuePopup(
        key, "Can't open Unlockable feature content unlock popup. Content container load failed");
    if (popupObject == nullptr)
        co_return;
    // May be empty for an untracked feature; the popup then opens without title and icons instead
    // of being abandoned.
    const std::optional<UnlockableFeatureModel> model = TryGetFeatureModel(featureName);
    auto* popup = popupObject->GetComponent<UnlockableFeatureContentUnlockPopup>();
    if (popup == nullptr) {
        QuarloLogger::Warn(key + " carries no UnlockableFeatureContentUnlockPopup");
        co_return;
    }
    // Not awaited, so OnUnlockComplete fires once the popup is being filled, not when its
    // animation has ended or the player has closed it.
    engine::Forget(popup->Initialize(model), "UnlockableFeatureContentUnlockPopup.Initialize");
    OnUnlockComplete.Invoke(featureName);
}

// Unlike ShowFeatureUnlock, the caller can await this. The popup object is discarded, so a failure
// to open shows only in the log.
engine::Task<void> UnlockableFeaturesController::OpenPlayerJourneyPopup() {
    co_await FetchContentContainer();
    const std::string key =
        m_contentContainer ? m_contentContainer->PlayerJourneyPopupAssetReference().Key() : "";
    co_await QueuePopup(key, "Can't open player journey popup. Content container load failed");
}
