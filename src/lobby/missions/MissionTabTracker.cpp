/*
 * Listens to the tab panel and the unlockable features from Created to Destroyed. Page transitions
 * become the static enter and exit signals, while a finished missions unlock moves the panel to
 * the missions tab. Both signals are shared by every tracker in a world, so subscribers need no
 * tracker instance.
 */
#include "lobby/missions/MissionTabTracker.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "lobby/tabs/TabsPanelView.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/UnlockableFeaturesController.h"

namespace {

// The two signals belong to the world, so that each test's world starts
// without subscribers.
struct MissionScreenEvents {
    engine::Event<> enter;
    engine::Event<> exit;
};

// The first caller in a world creates the pair; later calls reach the same two events, so raisers
// and subscribers meet.
MissionScreenEvents& Events() {
    return engine::WorldScoped<MissionScreenEvents>::GetOrCreate();
}

}  // namespace

engine::Event<>& MissionTabTracker::OnEnterMissionScreen() {
    return Events().enter;
}

engine::Event<>& MissionTabTracker::OnExitMissionScreen() {
    return Events().exit;
}

void MissionTabTracker::Created() {
    if (!_tabsPanelView)
        _tabsPanelView = engine::Ref<TabsPanelView>(
            GameObject().GetComponentInChildren<TabsPanelView>(engine::IncludeInactive::Yes));
    TabsPanelView* panel = _tabsPanelView.Get();
    if (panel == nullptr) {
        QuarloLogger::Error(
            "MissionTabTracker is placed in a wrong place in the hierarchy and member was not "
            "provided via the inspector");
        // Leaves m_listening false, so Destroyed has nothing to undo.
        return;
    }
    // The lobby makes the unlockable features when it reads the login's,
    // before its tabs build; a controller made here would tell the lobby's
    // other readers of it that features are tracked before they are.
    FollowUnlocks();
    panel->OnTabsBuildComplete().Add(this, &MissionTabTracker::OnTabsBuilt);
    panel->OnPageEndTransition().Add(this, &MissionTabTracker::HandleTransition);
    m_listening = true;
}

void MissionTabTracker::OnTabsBuilt() {
    // Once: the panel builds once, and leaves no handler of its readers.
    if (TabsPanelView* panel = _tabsPanelView.Get())
        panel->OnTabsBuildComplete().Remove(this, &MissionTabTracker::OnTabsBuilt);
    FollowUnlocks();
}

// Runs from Created and again from OnTabsBuilt, so it must not leave two subscriptions behind;
// hence Resubscribe rather than Add. Without a controller it does nothing, and the second run is
// the next chance.
void MissionTabTracker::FollowUnlocks() {
    if (UnlockableFeaturesController* features = UnlockableFeaturesController::Existing())
        features->OnUnlockComplete.Resubscribe(this, &MissionTabTracker::ShowMissionTab);
}

void MissionTabTracker::Destroyed() {
    if (!m_listening)
        return;
    if (UnlockableFeaturesController* features = UnlockableFeaturesController::Existing())
        features->OnUnlockComplete.Remove(this, &MissionTabTracker::ShowMissionTab);
    if (TabsPanelView* panel = _tabsPanelView.Get()) {
        // Still needed for a tracker destroyed before the tabs were built, as OnTabsBuilt had no
        // chance to remove itself.
        panel->OnTabsBuildComplete().Remove(this, &MissionTabTracker::OnTabsBuilt);
        panel->OnPageEndTransition().Remove(this, &MissionTabTracker::HandleTransition);
    }
}

void MissionTabTracker::HandleTransition(int32_t currentTab, int32_t targetTab) {
    if (currentTab == targetTab)
        return;
    // With _tabIndex 1, a change from 1 to 2 raises only the exit, 0 to 1 only the entry, and 0 to
    // 2 neither.
    if (currentTab == _tabIndex)
        OnExitMissionScreen().Invoke();
    if (targetTab == _tabIndex)
        OnEnterMissionScreen().Invoke();
}

void MissionTabTracker::ShowMissionTab(const std::string& featureName) {
    if (featureName != MISSIONS_FEATURE_NAME)
        return;
    UnlockableFeaturesController* features = UnlockableFeaturesController::Existing();
    if (features == nullptr)
        return;
    const std::optional<UnlockableFeatureModel> feature = features->GetFeatureData(featureName);
    TabsPanelView* panel = _tabsPanelView.Get();
    // The feature data is read at the time of the unlock, so an untracked or undisplayed feature
    // leaves the player on the current page.
    if (!feature || !feature->ClientDisplayed || panel == nullptr)
        return;
    engine::Forget(panel->ShowAndHideTabs(_tabIndex, false), "MissionTabTracker.ShowMissionTab");
}
