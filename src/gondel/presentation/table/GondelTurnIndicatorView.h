#pragma once

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class IPlayer;
class IViewDirector;

// The arrow on the table that points at the seat whose turn it is. Each
// arrow lies on the table itself while shown, below everything else there
// but the table's background, and returns under this view on a reconnect.
// Main thread only.
class GondelTurnIndicatorView : public engine::Component {
public:
    static constexpr const char* ENTRY_ANIMATION_NAME = "Entry_TurnIndicationArrow";
    static constexpr const char* IDLE_ANIMATION_NAME = "Idle_TurnIndicationArrow";
    static constexpr const char* EXIT_ANIMATION_NAME = "Exit_TurnIndicationArrow";
    // The table's child of that name is its background, kept below the
    // arrows.
    static constexpr const char* TABLE_BACKGROUND = "BG";

    // Set in the template.
    engine::Ref<engine::ClipPlayer> _playerTurnIndicationAnimation;
    engine::Ref<engine::ClipPlayer> _oponentTurnIndicationAnimation;
    engine::Vector3 _playerTurnIndicationPosition;
    engine::Vector3 _opponentTurnIndicationPosition;

    // Stops the shown arrow, then shows the player's: the client's arrow is
    // mirrored vertically so that it points down at the client's seat.
    void StartTurnIndication(IPlayer* player, IViewDirector* viewDirector);
    // The shown arrow's exit clip; nothing without a shown arrow.
    void StopTurnIndication();
    // Both arrows back under this view.
    void Reconnect();

    engine::ClipPlayer* CurrentAnimation() const { return _currentAnimation.Get(); }

private:
    engine::Ref<engine::ClipPlayer> _currentAnimation;
};
