/*
 * Lets the player pick an avatar and edit the nickname, then saves both in one go. Start wires the
 * buttons and tabs, copies the player's data into the current and new fields and builds the grid;
 * picks and accepted names then change only the new fields. Saving hands both sets to SendChanges,
 * and when both statuses are Success the change flags are cleared and the popup closes. Closing
 * while hasUserDataChanged is set plays the close animation and then asks; the question's accept
 * saves through the popup if it still exists, otherwise from copied values.
 */
#include "lobby/views/QuarloFlatAvatarSelectionPopup.h"

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "lobby/QuarloFlatAvatarController.h"
#include "lobby/QuarloFlatAvatarModel.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/QuarloSelectableFlatAvatarView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/common/BidiTextHelper.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/QuarloUserController.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloNameEditToolTipView.h"
#include "ui/QuarloPopupsManager.h"

namespace {

void PlaySound(const char* key) {
    if (QuarloAudioController* audio = QuarloAudioController::Instance())
        audio->PlaySound(key);
}

// Empty both when there is no user and when the user has no nickname; callers can't tell the two
// apart.
std::string Nickname() {
    const QuarloPlatformUserModel* user = QO::M().User();
    return user && user->Nickname() ? *user->Nickname() : std::string();
}

// Takes the place of a request that isn't needed, so SendChanges can await two tasks in every
// case.
engine::Task<ResponseStatus> Succeeded() {
    co_return ResponseStatus::Success;
}

// A timeout counts as a network problem too.
bool IsNetworkError(ResponseStatus status) {
    return status == ResponseStatus::NetworkError || status == ResponseStatus::Timeout;
}

// One popup covers both requests, and either status is enough for the network variant: a nickname
// Timeout with an avatar Success still shows it. The popup's task is forgotten, so the caller goes
// on without waiting for it.
void ShowSaveError(ResponseStatus nickname, ResponseStatus avatar) {
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        engine::Forget(
            popups->ShowError(IsNetworkError(nickname) || IsNetworkError(avatar), std::nullopt,
                              std::nullopt, std::nullopt, {}, {}, std::nullopt, true, false),
            "QuarloFlatAvatarSelectionPopup.ShowError");
}

// The save the question popup's accept runs once this popup is gone.
engine::Task<void> SaveDetached(std::string currentNickname, std::string newNickname,
                                std::string currentAvatar, std::string newId,
                                std::string newGender) {
    // The strings are this coroutine's own by-value parameters, so they stay valid across the wait
    // even when the accept handler that started it is gone.
    const auto [nickname, avatar] = co_await QuarloFlatAvatarSelectionPopup::SendChanges(
        std::move(currentNickname), std::move(newNickname), std::move(currentAvatar),
        std::move(newId), std::move(newGender));
    if (nickname != ResponseStatus::Success || avatar != ResponseStatus::Success)
        ShowSaveError(nickname, avatar);
}

}  // namespace

void QuarloFlatAvatarSelectionPopup::Wire() {
    // Each handler keeps this Ref and tests it before use, so a click that arrives after the popup
    // is gone does nothing.
    engine::Ref<QuarloFlatAvatarSelectionPopup> self(this);
    if (_saveButton)
        ButtonUtils::GetButtonDoubleClickProtection(*_saveButton).AddButtonClickedAction([self] {
            if (self)
                engine::Forget(self->OnSaveButtonClick(), "QuarloFlatAvatarSelectionPopup.Save");
        });
    if (_changeNicknameButton)
        ButtonUtils::GetButtonDoubleClickProtection(*_changeNicknameButton)
            .AddButtonClickedAction([self] {
                if (self)
                    self->OpenNicknameEditor();
            });
    // The tabs are wired before the grid is built; StartBody puts the finished cells into the same
    // avatars member later.
    FlatAvatarGrid::WireTabs(tabs, avatars, selectableAvatarParent.Get(), [] {
        QO::C().Haptics().PlayPreset(HapticPresetKind::Selection);
        PlaySound("Select");
    });
    hasNicknameChanged = false;
}

void QuarloFlatAvatarSelectionPopup::Start() {
    Wire();
    engine::Forget(StartBody(), "QuarloFlatAvatarSelectionPopup.Start");
}

engine::Task<void> QuarloFlatAvatarSelectionPopup::StartBody() {
    engine::Ref<QuarloFlatAvatarSelectionPopup> self(this);
    const QuarloFlatAvatarModel& model = QO::M().FlatAvatar();
    currentAvatarId = model.SpriteID();
    currentAvatarGender = model.Gender();
    currentNickname = newNickname = Nickname();
    if (_nickname)
        _nickname->SetText(currentNickname);
    // The new values start equal to the current ones, so NewAvatar() matches CurrentAvatar() until
    // the player picks something else.
    newAvatarId = currentAvatarId;
    newAvatarGender = currentAvatarGender;
    if (_userAvatarView)
        _userAvatarView->UpdateView(model.AvatarData());
    engine::Ref<engine::Transform> parent(
        selectableAvatarParent ? &selectableAvatarParent->GameObject().Transform() : nullptr);
    // Named first: g++ 12 mishandles a capturing lambda made inside co_await.
    std::function<void(const FlatAvatarSprite&)> onPressed =
        [self](const FlatAvatarSprite& sprite) {
            if (self)
                self->OnAvatarPressed(sprite);
        };
    auto cells =
        co_await FlatAvatarGrid::Build(parent, selectableAvatarTemplate, std::move(onPressed));
    // The popup may be destroyed while the grid is being built, so no member may be touched before
    // this test. The cells wait in a local for the same reason.
    if (!self)
        co_return;
    avatars = std::move(cells);
    SetSaveInteractable(false);
    FlatAvatarGrid::ShowFirst(tabs, avatars, selectableAvatarParent.Get(), currentAvatarGender);
}

void QuarloFlatAvatarSelectionPopup::OnAvatarPressed(const FlatAvatarSprite& sprite) {
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection);
    PlaySound("Select");
    std::string gender;
    std::string id;
    // A name that can't be split leaves the earlier pick, mark and preview as they were; only the
    // haptic and the sound have happened by then.
    if (!QuarloFlatAvatarSprites::SplitName(sprite.name, gender, id))
        return;
    newAvatarGender = gender;
    newAvatarId = id;
    FlatAvatarGrid::Mark(avatars, sprite.name);
    if (_userAvatarView)
        _userAvatarView->UpdateView(sprite.sprite);
    // The whole name counts: a pick of the other gender with the same id is
    // a change too.
    if (NewAvatar() != CurrentAvatar() || hasNicknameChanged) {
        hasUserDataChanged = true;
        SetSaveInteractable(true);
    } else {
        // Going back to the player's own avatar turns saving off again, unless an accepted
        // nickname is still waiting to be saved.
        SetSaveInteractable(false);
    }
}

void QuarloFlatAvatarSelectionPopup::OpenNicknameEditor() {
    if (!_nicknameChangePanel)
        return;
    _nicknameChangePanel->GameObject().SetActive(true);
    engine::Ref<QuarloFlatAvatarSelectionPopup> self(this);
    // The editor opens with the pending name, not the saved one, so a second edit continues from
    // the first.
    _nicknameChangePanel->Init(newNickname, [self](const std::string& nickname, bool accepted) {
        if (self)
            self->OnNicknameChoice(nickname, accepted);
    });
}

void QuarloFlatAvatarSelectionPopup::OnNicknameChoice(const std::string& nickname,
                                                      bool wasAccepted) {
    if (wasAccepted) {
        // Accepting counts as a change even when the name is the same as before; SendChanges
        // compares the strings, so no nickname request goes out in that case.
        newNickname = nickname;
        hasUserDataChanged = true;
        SetSaveInteractable(true);
        if (_nickname) {
            _nickname->SetText(nickname);
            // Only the shown text is adapted for right-to-left display; newNickname keeps the name
            // as entered, and that is what gets saved.
            BidiTextHelper::MakeRTL(_nickname.Get());
        }
        hasNicknameChanged = true;
    }
    if (_nicknameChangePanel)
        _nicknameChangePanel->GameObject().SetActive(false);
}

engine::Task<void> QuarloFlatAvatarSelectionPopup::OnSaveButtonClick() {
    engine::Ref<QuarloFlatAvatarSelectionPopup> self(this);
    QO::C().Haptics().PlayPreset(HapticPresetKind::Success);
    PlaySound("ApplyButton");
    // Saving and input are switched off before the first wait, so the player can't change the
    // values or save again while the requests run. On success they stay off, as the popup closes.
    SetSaveInteractable(false);
    LockInput(true);
    GlobalUIView::ShowLoadingOverlay(0);
    try {
        co_await SaveChangesAndClose({});
    } catch (const std::exception& e) {
        // The overlay must not outlive a failed save.
        QuarloLogger::Error(e);
        // A failed status is handled inside SaveChangesAndClose, but an exception skips that code,
        // so the popup is unlocked here as well.
        if (self) {
            SetSaveInteractable(true);
            LockInput(false);
        }
    }
    GlobalUIView::HideLoadingOverlay();
}

engine::Task<std::pair<ResponseStatus, ResponseStatus>> QuarloFlatAvatarSelectionPopup::SendChanges(
    std::string currentNickname, std::string newNickname, std::string currentAvatar,
    std::string newAvatarId, std::string newAvatarGender) {
    QuarloUserController* users = QuarloUserController::Instance();
    QuarloFlatAvatarController* avatars = QO::C().FlatAvatar();
    // Both tasks are created before either is awaited, so the avatar request doesn't depend on the
    // nickname's result.
    engine::Task<ResponseStatus> nickname = newNickname != currentNickname && users != nullptr
                                                ? users->TryUpdateNickname(newNickname)
                                                : Succeeded();
    // Built before the id and gender are moved into the request below, since the strings can't be
    // relied on afterwards. The format must match CurrentAvatar(), or an unchanged avatar would be
    // sent again.
    const std::string newAvatar = "Avatar_" + newAvatarGender + "_" + newAvatarId;
    engine::Task<ResponseStatus> avatar =
        newAvatar != currentAvatar && avatars != nullptr
            ? avatars->TryUpdateAvatar(std::move(newAvatarId), std::move(newAvatarGender))
            : Succeeded();
    const ResponseStatus nicknameStatus = co_await nickname;
    const ResponseStatus avatarStatus = co_await avatar;
    co_return std::make_pair(nicknameStatus, avatarStatus);
}

engine::Task<void> QuarloFlatAvatarSelectionPopup::SaveChangesAndClose(
    std::function<void()> callback) {
    engine::Ref<QuarloFlatAvatarSelectionPopup> self(this);
    const auto [nickname, avatar] = co_await SendChanges(
        currentNickname, newNickname, CurrentAvatar(), newAvatarId, newAvatarGender);
    if (!self)
        co_return;
    if (nickname == ResponseStatus::Success && avatar == ResponseStatus::Success) {
        // The flags must be cleared before CloseButtonPressed, which would otherwise take the
        // saved changes for unsaved ones and ask about them.
        hasNicknameChanged = false;
        hasUserDataChanged = false;
        if (callback)
            callback();
        CloseButtonPressed();
        co_return;
    }
    // The popup stays open with its flags still set, so the player can try again, or is asked when
    // closing.
    ShowSaveError(nickname, avatar);
    SetSaveInteractable(true);
    LockInput(false);
}

void QuarloFlatAvatarSelectionPopup::CloseButtonPressed() {
    // With unsaved changes the base class's close handling is not run; CloseAndAsk takes over.
    if (!hasUserDataChanged) {
        PopupView::CloseButtonPressed();
        return;
    }
    engine::Forget(CloseAndAsk(), "QuarloFlatAvatarSelectionPopup.CloseAndAsk");
}

engine::Task<void> QuarloFlatAvatarSelectionPopup::CloseAndAsk() {
    engine::Ref<QuarloFlatAvatarSelectionPopup> self(this);
    // The question comes only after the closing animation has finished, and only if the popup
    // still exists then.
    co_await ClosePopupAnimation();
    if (self)
        ShowAreYouSurePopup();
}

// Virtual, so a derived popup can ask with a different add mode through AskToSaveChanges.
void QuarloFlatAvatarSelectionPopup::ShowAreYouSurePopup() {
    AskToSaveChanges(QuarloPopupAddMode::ShowImmediatelyAndRemoveOther);
}

void QuarloFlatAvatarSelectionPopup::AskToSaveChanges(QuarloPopupAddMode addMode) {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr)
        return;
    engine::Ref<QuarloFlatAvatarSelectionPopup> self(this);
    // The question replaces this popup, so the accept may find it gone: the
    // values to save travel with it.
    auto accept = [self, currentNickname = currentNickname, newNickname = newNickname,
                   currentAvatar = CurrentAvatar(), newId = newAvatarId,
                   newGender = newAvatarGender] {
        // A live popup saves through itself, so that it can close or be unlocked afterwards;
        // without it only the copied values are sent.
        if (self)
            engine::Forget(self->SaveChangesAndClose({}), "QuarloFlatAvatarSelectionPopup.Save");
        else
            engine::Forget(
                SaveDetached(currentNickname, newNickname, currentAvatar, newId, newGender),
                "QuarloFlatAvatarSelectionPopup.Save");
    };
    popups->ShowQuestionPopup(TERM_ARE_YOU_SURE_MESSAGE, std::move(accept), {}, addMode, true,
                              std::string(TERM_ARE_YOU_SURE_CONFIRM),
                              std::string(TERM_ARE_YOU_SURE_DISCARD),
                              std::string(TERM_ARE_YOU_SURE_CONFIRM), true, true, false, true);
}

// Goes through the double-click protection, as the save click does, and doesn't set the button
// directly.
void QuarloFlatAvatarSelectionPopup::SetSaveInteractable(bool interactable) {
    if (_saveButton)
        ButtonUtils::GetButtonDoubleClickProtection(*_saveButton)
            .SetButtonInteractable(interactable);
}

void QuarloFlatAvatarSelectionPopup::LockInput(bool locked) {
    if (!_mainCanvasGroup)
        return;
    _mainCanvasGroup->SetInteractable(!locked);
    _mainCanvasGroup->SetBlocksRaycasts(!locked);
}

// Gender "F" and id "1" give "Avatar_F_1", the form of the sprite names. NewAvatar() and
// SendChanges build the same form, and the comparisons hold only while all three agree.
std::string QuarloFlatAvatarSelectionPopup::CurrentAvatar() const {
    return "Avatar_" + currentAvatarGender + "_" + currentAvatarId;
}

std::string QuarloFlatAvatarSelectionPopup::NewAvatar() const {
    return "Avatar_" + newAvatarGender + "_" + newAvatarId;
}
