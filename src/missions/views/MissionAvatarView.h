#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "missions/views/IMissionView.h"

// The player's avatar in a mission template: the content container's avatar
// template, built under avatarHolder and dressed by the host game.
class MissionAvatarView : public engine::Component, public IMissionView {
public:
    // Template field; may be unset (then no avatar).
    engine::Ref<engine::RectTransform> avatarHolder;

    // Starts PopulateAvatar without waiting; the mission is not used.
    void UpdateView(std::shared_ptr<QuarloMissionModel> model) override;
    // Replaces the holder's children by a new avatar once the content
    // container is had; without it (logged by the controller) or without an
    // avatar template, nothing changes.
    engine::Task<void> PopulateAvatar();
};
