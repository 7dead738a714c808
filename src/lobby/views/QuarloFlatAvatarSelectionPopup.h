#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "lobby/views/FlatAvatarGrid.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/rest/status/ResponseStatus.h"
#include "ui/PopupView.h"

class FlatAvatarView;
class QuarloNameEditToolTipView;

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

// The avatar selection popup: the avatar grid with its gender tabs, a large
// preview, and the nickname with its editor; one save sends what changed
// (the nickname and the avatar, together) and closes. Closing with changes
// not saved asks first. A pick is compared with the player's avatar by its
// whole sprite name, gender and id. Main thread only.
class QuarloFlatAvatarSelectionPopup : public PopupView {
public:
    static constexpr const char* TERM_ARE_YOU_SURE_MESSAGE =
        "Lobby/Popups/AvatarSelection/AreYouSure/Message";
    static constexpr const char* TERM_ARE_YOU_SURE_CONFIRM = "General/Buttons/Confirm";
    static constexpr const char* TERM_ARE_YOU_SURE_DISCARD = "General/Buttons/Discard";

    void CloseButtonPressed() override;
    virtual void ShowAreYouSurePopup();

    // Sends the nickname when it changed and the avatar when it changed (at
    // the same time); a request not needed counts as a success.
    static engine::Task<std::pair<ResponseStatus, ResponseStatus>> SendChanges(
        std::string currentNickname, std::string newNickname, std::string currentAvatar,
        std::string newAvatarId, std::string newAvatarGender);

    engine::Ref<engine::Button> _changeNicknameButton;
    engine::Ref<engine::Button> _saveButton;
    engine::Ref<engine::CanvasGroup> _mainCanvasGroup;
    engine::Ref<engine::Text> _nickname;
    engine::Ref<QuarloNameEditToolTipView> _nicknameChangePanel;
    engine::Ref<FlatAvatarView> _userAvatarView;
    engine::Ref<engine::RectTransform> selectableAvatarParent;
    // The template key of a grid cell.
    std::string selectableAvatarTemplate;
    FlatAvatarGrid::Tabs tabs;
    FlatAvatarGrid::Cells avatars;

    std::string currentAvatarGender, currentAvatarId, currentNickname;
    std::string newAvatarGender, newAvatarId, newNickname;
    bool hasNicknameChanged = false;
    bool hasUserDataChanged = false;

protected:
    void Start() override;
    // The question about unsaved changes with the given add mode: its confirm
    // saves the changes (this popup closing after, when it is still there),
    // its discard drops them.
    void AskToSaveChanges(QuarloPopupAddMode addMode);

private:
    // The buttons' and tabs' clicks, once.
    void Wire();
    engine::Task<void> StartBody();
    void OnAvatarPressed(const FlatAvatarSprite& sprite);
    void OpenNicknameEditor();
    void OnNicknameChoice(const std::string& nickname, bool wasAccepted);
    engine::Task<void> OnSaveButtonClick();
    engine::Task<void> SaveChangesAndClose(std::function<void()> callback);
    engine::Task<void> CloseAndAsk();
    void SetSaveInteractable(bool interactable);
    void LockInput(bool locked);
    std::string CurrentAvatar() const;
    std::string NewAvatar() const;
};
