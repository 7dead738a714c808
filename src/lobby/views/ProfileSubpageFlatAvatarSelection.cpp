/*
 * Runs the avatar page from building its grid to saving a pick. StartBody wires the tabs, copies
 * the model's avatar into the current and new pairs, and builds the cells, whose presses come back
 * to OnAvatarPressed. A press updates the new pair and the preview at once, and calls Save if the
 * pick differs from the current pair. Both coroutines hold a Ref to the page and check it after
 * waiting, because the page may be destroyed meanwhile.
 */
#include "lobby/views/ProfileSubpageFlatAvatarSelection.h"

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/CanvasGroup.h"
#include "lobby/QuarloFlatAvatarController.h"
#include "lobby/QuarloFlatAvatarModel.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/QuarloSelectableFlatAvatarView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloPopupsManager.h"

namespace {

// Stays silent when there is no audio controller.
void PlaySound(const char* key) {
    if (QuarloAudioController* audio = QuarloAudioController::Instance())
        audio->PlaySound(key);
}

}  // namespace

void ProfileSubpageFlatAvatarSelection::Start() {
    engine::Forget(StartBody(), "ProfileSubpageFlatAvatarSelection.Start");
}

engine::Task<void> ProfileSubpageFlatAvatarSelection::StartBody() {
    engine::Ref<ProfileSubpageFlatAvatarSelection> self(this);
    FlatAvatarGrid::WireTabs(_tabs, _avatars, _selectableAvatarParent.Get(), [] {
        QO::C().Haptics().PlayPreset(HapticPresetKind::Selection, HapticPresetKind::Selection);
        PlaySound("Select");
    });
    const QuarloFlatAvatarModel& model = QO::M().FlatAvatar();
    // Both pairs start equal, so pressing the avatar already in use does not trigger a save.
    _currentAvatarId = _newAvatarId = model.SpriteID();
    _currentAvatarGender = _newAvatarGender = model.Gender();
    if (_userAvatarView)
        _userAvatarView->UpdateView(model.AvatarData());
    engine::Ref<engine::Transform> parent(
        _selectableAvatarParent ? &_selectableAvatarParent->GameObject().Transform() : nullptr);
    // Named first: g++ 12 mishandles a capturing lambda made inside co_await.
    std::function<void(const FlatAvatarSprite&)> onPressed =
        [self](const FlatAvatarSprite& sprite) {
            if (self)
                self->OnAvatarPressed(sprite);
        };
    auto cells =
        co_await FlatAvatarGrid::Build(parent, _selectableAvatarTemplate, std::move(onPressed));
    // If the page went away while the grid was being built, the cells are not stored and no tab is
    // shown.
    if (!self)
        co_return;
    _avatars = std::move(cells);
    FlatAvatarGrid::ShowFirst(_tabs, _avatars, _selectableAvatarParent.Get(), _currentAvatarGender);
}

void ProfileSubpageFlatAvatarSelection::OnAvatarPressed(const FlatAvatarSprite& sprite) {
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection, HapticPresetKind::Selection);
    PlaySound("Select");
    std::string gender;
    std::string id;
    // A name that does not split into gender and id ends the press here: the haptic and sound have
    // played, but the pick, mark and preview stay as they were.
    if (!QuarloFlatAvatarSprites::SplitName(sprite.name, gender, id))
        return;
    _newAvatarGender = gender;
    _newAvatarId = id;
    FlatAvatarGrid::Mark(_avatars, sprite.name);
    if (_userAvatarView)
        _userAvatarView->UpdateView(sprite.sprite);
    // Either part is enough to differ: the same id under the other gender is saved too. After a
    // failed save the current pair is still the old one, so pressing the old avatar only moves the
    // mark and preview back.
    if (_newAvatarId != _currentAvatarId || _newAvatarGender != _currentAvatarGender)
        engine::Forget(Save(), "ProfileSubpageFlatAvatarSelection.Save");
}

engine::Task<void> ProfileSubpageFlatAvatarSelection::Save() {
    engine::Ref<ProfileSubpageFlatAvatarSelection> self(this);
    QO::C().Haptics().PlayPreset(HapticPresetKind::Selection, HapticPresetKind::Success);
    PlaySound("ApplyButton");
    // Input is locked before the request starts, which keeps a second pick from starting a save
    // while this one runs.
    LockInput(true);
    GlobalUIView::ShowLoadingOverlay(0);
    // Local copies tie the result to the pick that was sent, and stay valid if the page is
    // destroyed during the request.
    const std::string id = _newAvatarId;
    const std::string gender = _newAvatarGender;
    ResponseStatus status = ResponseStatus::Success;
    try {
        if (QuarloFlatAvatarController* avatars = QO::C().FlatAvatar())
            status = co_await avatars->TryUpdateAvatar(id, gender);
        else
            status = ResponseStatus::Unknown;
    } catch (const std::exception& e) {
        // The overlay must not outlive a failed save.
        QuarloLogger::Error(e);
        // An exception is turned into a status, so it takes the same path as a refused save and
        // the cleanup below still runs.
        status = ResponseStatus::Unknown;
    }
    if (self) {
        // Only a saved pick is current: after a failure the same pick sends again.
        if (status == ResponseStatus::Success) {
            _currentAvatarId = id;
            _currentAvatarGender = gender;
        } else if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance()) {
            // The first argument is true for a network error or a timeout and false for other
            // failures. The popup is not awaited, so unlocking does not wait for it.
            engine::Forget(
                popups->ShowError(
                    status == ResponseStatus::NetworkError || status == ResponseStatus::Timeout,
                    std::nullopt, std::nullopt, std::nullopt, {}, {}, std::nullopt, true, false),
                "ProfileSubpageFlatAvatarSelection.ShowError");
        }
        LockInput(false);
    }
    // Outside the check on self because the overlay is global: it has to go away even when the
    // page no longer exists.
    GlobalUIView::HideLoadingOverlay();
}

// Interaction and raycast blocking change together, so a locked page neither reacts to taps nor
// stops them from reaching what lies behind it.
void ProfileSubpageFlatAvatarSelection::LockInput(bool locked) {
    if (!_mainCanvasGroup)
        return;
    _mainCanvasGroup->SetInteractable(!locked);
    _mainCanvasGroup->SetBlocksRaycasts(!locked);
}

// Drops the press handlers first, so a cell that outlives the page has nothing left to call. A
// cell already gone is skipped.
void ProfileSubpageFlatAvatarSelection::Destroyed() {
    for (const auto& cell : _avatars) {
        if (cell)
            cell->AvatarPressed.Clear();
    }
    engine::Component::Destroyed();
}
