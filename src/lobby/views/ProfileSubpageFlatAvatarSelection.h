#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "lobby/views/FlatAvatarGrid.h"

class FlatAvatarView;

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

// The profile's avatar page: the avatar grid with its gender tabs and a
// preview; every pick of another avatar (gender or id) is saved at once,
// and becomes the page's current avatar only once the save succeeded.
// Main thread only.
class ProfileSubpageFlatAvatarSelection : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> _mainCanvasGroup;
    engine::Ref<engine::RectTransform> _selectableAvatarParent;
    // The template key of a grid cell.
    std::string _selectableAvatarTemplate;
    FlatAvatarGrid::Tabs _tabs;
    engine::Ref<FlatAvatarView> _userAvatarView;
    FlatAvatarGrid::Cells _avatars;

    std::string _currentAvatarGender, _currentAvatarId;
    std::string _newAvatarGender, _newAvatarId;

protected:
    void Start() override;
    void Destroyed() override;

private:
    engine::Task<void> StartBody();
    void OnAvatarPressed(const FlatAvatarSprite& sprite);
    engine::Task<void> Save();
    void LockInput(bool locked);
};
