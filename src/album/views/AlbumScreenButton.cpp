/*
 * Turns a button press into showing one album screen, looking for the enclosing popup at press
 * time, so a button outside an album popup does nothing.
 */
#include "album/views/AlbumScreenButton.h"

#include "album/views/AlbumMainView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void AlbumScreenButton::Enabled() {
    engine::Button* target = button.Get();
    if (target == nullptr)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*target);
    protection.RemoveAllOtherListeners();
    protection.AddButtonClickedAction([self = engine::Ref<AlbumScreenButton>(this)] {
        AlbumScreenButton* pressed = self.Get();
        if (pressed == nullptr)
            return;
        // A screen number without a registered screen passes the cast, but ShowScreen then finds
        // nothing to show.
        if (auto* album = pressed->GameObject().GetComponentInParent<AlbumMainView>(
                engine::IncludeInactive::Yes))
            album->MainScreenViewButtonClicked(static_cast<AlbumScreens>(pressed->screen));
    });
}
