/*
 * Gives album screens a shared cycle: ShowScreen stores the popup and the closed callback, and
 * HideScreen reports the screen's type through that callback. The gifts screen adds a refill of
 * its items on every showing.
 */
#include "album/views/AlbumScreenView.h"

#include <utility>

#include "album/controller/QuarloCollectiblesController.h"
#include "album/views/AlbumGiftItemView.h"
#include "album/views/AlbumMainView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void AlbumScreenView::Enabled() {
    if (engine::Button* button = closeButton.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([self = engine::Ref<AlbumScreenView>(this)] {
            if (AlbumScreenView* screen = self.Get())
                screen->CloseButtonPressed();
        });
    }
}

void AlbumScreenView::ShowScreen(ClosedAction closedAction) {
    // Both fields are set before activation, so code that activation triggers already finds them.
    // The screen may itself still be inactive here.
    albumView = engine::Ref<AlbumMainView>(
        GameObject().GetComponentInParent<AlbumMainView>(engine::IncludeInactive::Yes));
    closedAlbumScreenAction = std::move(closedAction);
    GameObject().SetActive(true);
}

void AlbumScreenView::CloseButtonPressed() {
    HideScreen();
}

void AlbumScreenView::HideScreen() {
    // Hidden before the callback runs, so the screen that the callback shows does not overlap this
    // one.
    GameObject().SetActive(false);
    if (closedAlbumScreenAction) {
        // The callback may show another screen with a new callback.
        const ClosedAction action = closedAlbumScreenAction;
        action(AlbumScreenType());
    }
}

void AlbumGiftsScreenView::ShowScreen(ClosedAction closedAction) {
    AlbumScreenView::ShowScreen(std::move(closedAction));
    const auto album = QuarloCollectiblesController::Instance().LastOpenedAlbumModel();
    if (!album)
        return;
    // Numbers follow the order of the components found: three items get 1, 2 and 3, inactive ones
    // included.
    int32_t id = 1;
    for (AlbumGiftItemView* gift :
         GameObject().GetComponentsInChildren<AlbumGiftItemView>(engine::IncludeInactive::Yes))
        gift->Init(album, id++);
}
