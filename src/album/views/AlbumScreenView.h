#pragma once

#include <functional>

#include "album/model/AlbumScreens.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}
class AlbumMainView;

// One screen of the album popup, a direct child of its screens holder. Shown
// over the main screen by the popup; hiding it reports its type to the
// callback it was shown with, which brings the main screen back. The close
// button, when set, is bound when the screen is enabled (a copy of the
// template keeps no bound listener).
class AlbumScreenView : public engine::Component {
public:
    using ClosedAction = std::function<void(AlbumScreens)>;

    // Keeps the enclosing album popup and the callback, and activates the
    // screen.
    virtual void ShowScreen(ClosedAction closedAlbumScreenAction);
    // What the close button calls: HideScreen.
    virtual void CloseButtonPressed();
    // Deactivates the screen, then reports its type to the callback.
    virtual void HideScreen();
    // The screen's type; the base answers Main.
    virtual AlbumScreens AlbumScreenType() const { return m_albumScreenType; }

    // Template field; may be unset.
    engine::Ref<engine::Button> closeButton;

protected:
    void Enabled() override;

    ClosedAction closedAlbumScreenAction;
    engine::Ref<AlbumMainView> albumView;

private:
    AlbumScreens m_albumScreenType = AlbumScreens::Main;
};

// The gifts screen: shows the last opened album's gift items (their look
// follows the album's stars and cool-down) and nothing else.
class AlbumGiftsScreenView : public AlbumScreenView {
public:
    AlbumScreens AlbumScreenType() const override { return AlbumScreens::Gifts; }
    void ShowScreen(ClosedAction closedAlbumScreenAction) override;
};

// The archive screen: what its template shows.
class AlbumArchiveScreenView : public AlbumScreenView {
public:
    AlbumScreens AlbumScreenType() const override { return AlbumScreens::Archive; }
};
