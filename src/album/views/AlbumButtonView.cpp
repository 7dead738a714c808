/*
 * Keeps the lobby's album button in step with the album list. Created hooks the list event and
 * also reads a list that is already there; both paths lead to CheckAlbumStatus, which sets
 * albumAvailable. Taps bound in Enabled use that flag to choose between opening the album and the
 * label's animation.
 */
#include "album/views/AlbumButtonView.h"

#include "album/controller/QuarloCollectiblesController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void AlbumButtonView::Created() {
    if (engine::GameObject* label = _comingSoonLabel.Get())
        label->SetActive(false);
    QuarloCollectiblesController& controller = QuarloCollectiblesController::Instance();
    m_listLoaded =
        controller.OnAlbumsListLoaded.AddScoped([self = engine::Ref<AlbumButtonView>(this)] {
            // The handler reaches the view through a Ref and does nothing once Get gives null.
            if (AlbumButtonView* view = self.Get())
                view->CheckAlbumStatus();
        });
    // The list may have arrived before this button was made: no event will
    // tell it again.
    if (controller.AlbumsListArrived())
        CheckAlbumStatus();
}

void AlbumButtonView::Enabled() {
    if (engine::Button* target = button.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*target);
        // Enabled can run again for the same button; without this clearing, one tap would call
        // ButtonAlbumClicked several times.
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([self = engine::Ref<AlbumButtonView>(this)] {
            if (AlbumButtonView* view = self.Get())
                view->ButtonAlbumClicked();
        });
    }
}

void AlbumButtonView::CheckAlbumStatus() {
    // The false argument counts active albums only, so reactivation albums alone leave the button
    // unavailable.
    albumAvailable =
        QuarloCollectiblesController::Instance().CollectiblesModel().GetNumOfAlbums(false) != 0;
    if (!albumAvailable)
        if (engine::GameObject* label = _comingSoonLabel.Get())
            label->SetActive(true);
}

void AlbumButtonView::ButtonAlbumClicked() {
    if (albumAvailable) {
        engine::Forget(QuarloCollectiblesController::Instance().ShowAlbum(
                           QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers),
                       "ShowAlbum");
        return;
    }
    // Also reached before the list has arrived, since albumAvailable starts as false. Without a
    // label or an animator the tap has no effect.
    if (engine::GameObject* label = _comingSoonLabel.Get())
        if (engine::Animator* animator = label->GetComponent<engine::Animator>())
            animator->SetTrigger(COMING_SOON_TRIGGER);
}
