#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/data/Types.h"
#include "missions/views/MissionTemplateView.h"

// Registers the missions views and the claim and failure popups under their
// own names and field names, so that templates can name them. Calling it
// again is harmless.
void RegisterMissionsViewTypes(engine::Types& types);

// Registers a mission template type T (derived from MissionTemplateView)
// under name with the base's template fields; the caller adds its own.
template <typename T>
engine::TypeBuilder<T> RegisterMissionTemplateView(engine::Types& types, std::string name) {
    static_assert(std::is_base_of_v<MissionTemplateView, T>);
    engine::TypeBuilder<T> builder = types.Component<T>(std::move(name));
    builder.Field("closeButton", &MissionTemplateView::closeButton)
        .Field("_openInfoButton", &MissionTemplateView::_openInfoButton)
        .Field("_closeInfoButton", &MissionTemplateView::_closeInfoButton)
        .Field("_finalChallengeClaimView", &MissionTemplateView::_finalChallengeClaimView)
        .Field("_infoEntryAudioClip", &MissionTemplateView::_infoEntryAudioClip);
    return builder;
}
