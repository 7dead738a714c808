#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "ui/UnlockableFeatureMetaParams.h"
#include "ui/UnlockableFeatureModel.h"
#include "ui/UnlockableFeatureViewTask.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine
class UnlockableFeaturesContentContainer;

// The registry of lobby features gated by the player's level (the missions
// tab, the battle pass, the game's own features). The lobby managers hand it
// the login answer's "jFs" list at login (ParseUnlockableFeatureModels, then
// Init); the rest of the game asks it by feature name whether a feature is
// locked, and the lobby button asks for the progress from the last unlocked
// feature to the next. The player's level is read from the signed-in user
// at every query, never cached, so a level-up counts at once.
//
// It also keeps, per user, what the lobby button last showed (the stored
// setting "PlayerJourney_{user id}"), runs the view flow the lobby starts
// after a match (the tasks views registered, one after another) and opens
// the feature-unlock and player-journey popups from its content container.
//
// Unlocks are announced only through the view flow: nothing here reacts to a
// level change by itself.
//
// One per world (Instance); main thread only.
class UnlockableFeaturesController {
public:
    static constexpr const char* META_KEY = "PlayerJourney_{0}";
    static constexpr const char* CONTENT_CONTAINER_KEY = "UnlockableFeaturesContentContainer";

    // The game's table of feature ids, in order.
    using FeatureIdsToNames = std::vector<std::pair<int32_t, std::string>>;
    // Features keyed by their (unique) name, in order.
    using Features = std::vector<UnlockableFeatureModel>;
    using Sprite = std::shared_ptr<engine::Sprite>;

    static UnlockableFeaturesController& Instance();
    // The instance when one was made in this world, else null (for views
    // going away, which must not make one).
    static UnlockableFeaturesController* Existing();

    UnlockableFeaturesController();
    ~UnlockableFeaturesController();
    UnlockableFeaturesController(const UnlockableFeaturesController&) = delete;
    UnlockableFeaturesController& operator=(const UnlockableFeaturesController&) = delete;

    // Adds the game's ids to the id map (which only grows: an id already
    // mapped keeps its name, with a Warn line), then reads the "jFs" array
    // into features in list order. Null (with an Error line) for a null or
    // empty list. An id that is not a decimal 32-bit integer, an unknown id
    // and an entry of the wrong form are skipped with a Warn line; a
    // repeated name keeps its first feature (Error line).
    std::optional<Features> ParseUnlockableFeatureModels(
        const engine::Json& unlockableFeaturesData, const FeatureIdsToNames& gameFeatureIdsToNames);
    // Replaces the tracked features by these, sorted by unlock level (equal
    // levels keep their order). Without any feature: an Error line, and the
    // features stay as they were. Either way the controller is initialised.
    void Init(const std::optional<Features>& unlockableFeaturesData);
    bool IsInitialized() const { return isInitialized; }

    // The tracked feature of that name; none, with the line saying why, when
    // not initialised, the name is blank, nothing is tracked or the name is
    // not.
    std::optional<UnlockableFeatureModel> TryGetFeatureModel(const std::string& featureName) const;
    bool HasFeature(const std::string& featureName) const;
    // A plain look-up, without checks or lines.
    std::optional<UnlockableFeatureModel> GetFeatureData(const std::string& featureName) const;
    // The player's level is below the feature's; false for an untracked one.
    bool IsFeatureLocked(const std::string& featureName) const;
    // The player's level equals the feature's; false for an untracked one.
    bool IsFeatureJustUnlocked(const std::string& featureName) const;
    // None with a Warn line for an unmapped id.
    std::optional<std::string> GetFeatureNameFromId(int32_t featureId) const;

    // In unlock order; hidden features count only with includeHidden.
    std::optional<UnlockableFeatureModel> GetNextFeatureToUnlock(bool includeHidden) const;
    std::optional<UnlockableFeatureModel> GetLatestFeatureUnlocked(bool includeHidden) const;
    std::optional<UnlockableFeatureModel> GetFeatureByOrder(int32_t order,
                                                            bool includeHidden) const;
    // Position among all tracked features (hidden ones too); -1 when absent.
    int32_t GetFeatureOrderByName(const std::string& featureName) const;
    int32_t GetFeaturesAmount() const { return static_cast<int32_t>(_features.size()); }
    // (level - latest displayed unlocked level, next displayed level - latest
    // displayed unlocked level), a missing feature counting 0.
    std::pair<int32_t, int32_t> GetRelativeProgress() const;

    // "PlayerJourney_" and the signed-in user's id.
    std::string GetUnlockableFeatureMetaKey() const;
    // The record of what the lobby button last showed, read from the store
    // while the one in memory is not valid; (-1, -1, none) when nothing is
    // stored. A stored text that is not such a record counts as nothing
    // stored (Warn line) and is deleted. The record in memory belongs to the
    // user it was read or written for.
    UnlockableFeatureMetaParams GetLastViewedUnlockableFeature();
    // Sets and stores the record.
    void SaveLastVisibleUnlockableFeatureState(int32_t relativeProgress, int32_t relativeThreshold,
                                               std::optional<UnlockableFeatureModel> model);
    // Forgets the record and deletes it from the store.
    void ResetLastInvisibleUnlockableFeatureState();
    // The lobby button still counts towards the feature, or it is locked.
    bool FeatureUnlockFlowYetToOccur(const std::string& featureName);

    // Duplicates are allowed; Remove takes the first equal entry.
    void AddFlowViewTask(UnlockableFeatureViewTask viewTask);
    void RemoveFlowViewTask(const UnlockableFeatureViewTask& viewTask);
    size_t FlowViewTaskCount() const { return _viewsFlowTasks.size(); }
    // Awaits the registered tasks one after another, over the list as it was
    // when the flow started. A failure ends the flow and reaches the caller;
    // a task cancelled because its view went away does not.
    engine::Task<void> PlayFeatureViewFlow();

    // Loads the content container by key once; an Error line when it cannot
    // be had.
    engine::Task<void> FetchContentContainer();
    // The feature's content, none for an untracked feature, without a
    // container or an entry.
    engine::Task<std::optional<std::string>> GetFeatureTitleText(std::string featureName);
    engine::Task<Sprite> GetFeaturePopupIcon(std::string featureName);
    engine::Task<Sprite> GetLobbyButtonIcon(std::string featureName);
    // Queues the feature-unlock popup over the others and raises
    // OnUnlockComplete right after; not awaited by callers.
    void ShowFeatureUnlock(const std::string& featureName);
    // Queues the player-journey popup.
    engine::Task<void> OpenPlayerJourneyPopup();
    // The loaded container, or null.
    const std::shared_ptr<const UnlockableFeaturesContentContainer>& ContentContainer() const {
        return m_contentContainer;
    }

    // Raised with a feature's name once its unlock popup has been queued.
    engine::Event<std::string> OnUnlockComplete;

private:
    enum class ContentPart { Title, PopupIcon, ButtonIcon };

    const UnlockableFeatureModel* Find(const std::string& featureName) const;
    static bool Passes(const UnlockableFeatureModel& feature, bool includeHidden);
    bool IsLocked(const UnlockableFeatureModel& feature) const;
    // The in-memory record, dropped when it belongs to another user.
    std::optional<UnlockableFeatureMetaParams>& MetaOfCurrentUser();
    void ReadEntry(const engine::Json& entry, size_t index, Features& result) const;
    engine::Task<std::shared_ptr<const UnlockableFeaturesContentContainer>> Content(
        std::string featureName);
    engine::Task<void> ShowFeatureUnlockBody(std::string featureName);
    // A popup template instance queued over the others; null (Warn line)
    // when the key is blank or the template does not load.
    engine::Task<engine::GameObject*> QueuePopup(std::string key, const char* missingWarning);

    Features _features;
    std::vector<UnlockableFeatureViewTask> _viewsFlowTasks;
    std::optional<UnlockableFeatureMetaParams> _unlockableFeatureMetaParams;
    int64_t m_metaUserId = 0;
    std::vector<std::pair<int32_t, std::string>> _featureIdToNameMap;
    bool isInitialized = false;
    std::shared_ptr<const UnlockableFeaturesContentContainer> m_contentContainer;
};
