#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The lobby's album button. Its creation makes the album controller (whose
// login hook fetches the album list); it opens the album once the list holds
// an album, and otherwise plays the coming-soon label's animation. A button
// made after the list arrived (the lobby is rebuilt after each match) reads
// the model at once.
class AlbumButtonView : public engine::Component {
public:
    static constexpr const char* COMING_SOON_TRIGGER = "ComingSoonAlbum";

    // Whether the album list holds an album; shows the label when not.
    void CheckAlbumStatus();
    void ButtonAlbumClicked();
    bool AlbumAvailable() const { return albumAvailable; }

    // Template fields: the label (may carry an animator) and the button,
    // bound when enabled.
    engine::Ref<engine::GameObject> _comingSoonLabel;
    engine::Ref<engine::Button> button;

protected:
    void Created() override;
    void Enabled() override;

private:
    bool albumAvailable = false;
    engine::ScopedSubscription m_listLoaded;
};
