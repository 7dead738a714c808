/*
 * Binds the loaded content of a mission popup to the mission its zone names. Once the base class
 * has handled the loaded bundle, the type is parsed, the mission looked up in the model, and the
 * view in the content initialised with the mission and this popup. A missing type or mission is
 * logged and the method returns without closing the popup; a missing view also closes it.
 */
#include "messaging/popups/IMSMissionPopup.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "messaging/IMSInteractionZone.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/MissionTemplateView.h"
#include "platform/logging/QuarloLogger.h"

std::optional<int32_t> IMSMissionPopup::MissionType(const IMSInteractionZone& zone) {
    const std::optional<std::string> text = zone.OptionalParam("missionType");
    if (!text || text->empty())
        return std::nullopt;
    int32_t value = 0;
    const char* end = text->data() + text->size();
    const auto [last, error] = std::from_chars(text->data(), end, value);
    // The whole text must be a number: "12" gives 12, while "12a" stops before the end and " 3"
    // fails at once, so both give none.
    if (error != std::errc() || last != end)
        return std::nullopt;
    return value;
}

void IMSMissionPopup::OnAssetBundleLoaded(std::shared_ptr<engine::Template> loadedObject,
                                          std::optional<std::string> error) {
    // Read before the move below, which empties the pointer.
    const bool loaded = loadedObject != nullptr;
    IMSBundlePopup::OnAssetBundleLoaded(std::move(loadedObject), std::move(error));
    if (!loaded)
        return;
    const std::optional<int32_t> type = m_iZone ? MissionType(*m_iZone) : std::nullopt;
    if (!type) {
        QuarloLogger::Error(NO_TYPE_ERROR);
        return;
    }
    std::shared_ptr<QuarloMissionModel> mission =
        QuarloMissionsModel::Instance().GetMissionByType(*type);
    if (!mission) {
        QuarloLogger::Error(NO_MISSION_ERROR);
        return;
    }
    engine::GameObject* holder = Content() != nullptr ? Content() : &GameObject();
    auto* view = holder->GetComponentInChildren<MissionTemplateView>(engine::IncludeInactive::Yes);
    if (view == nullptr) {
        QuarloLogger::Error(NO_TEMPLATE_ERROR);
        CloseButtonClicked();
        return;
    }
    view->Initialize(std::move(mission), this);
}
