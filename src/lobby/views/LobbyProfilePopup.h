#pragma once

#include "engine/tasks/Task.h"
#include "lobby/views/ProfilePages.h"
#include "ui/PopupView.h"

extern template class ProfilePages<PopupView>;

// A profile popup that holds the two pages itself, swiped by the popup's
// own animator: it opens on the avatar page once per user while new
// avatars are flagged, and hides the page not shown while it closes. Main
// thread only.
class LobbyProfilePopup : public ProfilePages<PopupView> {
public:
    engine::Task<void> OpenPopupAnimation() override;
    engine::Task<void> ClosePopupAnimation() override;

protected:
    void Created() override;
    engine::Animator* PagesAnimator() const override;

private:
    engine::Task<void> OpenBody();
    engine::Task<void> CloseBody();
};
