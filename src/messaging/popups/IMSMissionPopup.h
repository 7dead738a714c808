#pragma once

#include "messaging/popups/IMSBundlePopup.h"

// The popup of a mission zone ("MP1" to "MP4"): the zone's content, whose
// MissionTemplateView is bound to the mission the zone's "missionType"
// names. Content without a MissionTemplateView closes the popup.
class IMSMissionPopup : public IMSBundlePopup {
public:
    static constexpr const char* NO_TYPE_ERROR =
        "Got a seemingly impossible scenario where we opened a mission popup, but couldn't parse "
        "the mission type from the IMS data. This shouldn't happen because we perform this check "
        "BEFORE creating the popup as well.";
    static constexpr const char* NO_MISSION_ERROR =
        "Got a seemingly impossible scenario where we opened a mission popup, parsed the mission "
        "type from the IMS data, but couldn't find a mission of correlating type in the model.";
    static constexpr const char* NO_TEMPLATE_ERROR =
        "Can not find MissionTemplateView on IMS Mission Popup.";

    // The zone's "missionType" as a whole number, else none.
    static std::optional<int32_t> MissionType(const IMSInteractionZone& zone);

protected:
    void OnAssetBundleLoaded(std::shared_ptr<engine::Template> loadedObject,
                             std::optional<std::string> error) override;
    std::string PopupTypeName() const override { return "IMSMissionPopup"; }
};
