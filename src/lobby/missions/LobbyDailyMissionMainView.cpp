/*
 * Chooses what the daily tab shows when there are no missions. A missing features controller
 * counts as not locked, so the base screen appears; otherwise the locked object replaces the
 * weekly one and the text is filled last.
 */
#include "lobby/missions/LobbyDailyMissionMainView.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/logging/CompositeFormat.h"
#include "ui/UnlockableFeaturesController.h"

void LobbyDailyMissionMainView::HandleNoMissions() {
    UnlockableFeaturesController* features = UnlockableFeaturesController::Existing();
    if (features == nullptr || !features->IsFeatureLocked(MISSIONS_FEATURE_NAME)) {
        DailyMissionMainView::HandleNoMissions();
        return;
    }
    if (engine::GameObject* weekly = _weeklyMissionsObject.Get())
        weekly->SetActive(false);
    if (engine::GameObject* locked = _missionsLockedObject.Get())
        locked->SetActive(true);
    const std::optional<UnlockableFeatureModel> feature =
        features->GetFeatureData(MISSIONS_FEATURE_NAME);
    engine::Text* text = _unlockText.Get();
    if (text == nullptr)
        return;
    if (!feature) {
        text->GameObject().SetActive(false);
        return;
    }
    // An UnlockLevel of 12 turns "Level {0}" into "Level 12"; if formatting yields no value, the
    // raw _unlockString is shown.
    const std::string level[] = {std::to_string(feature->UnlockLevel)};
    text->SetText(CompositeFormat::Format(_unlockString, level).value_or(_unlockString));
}
