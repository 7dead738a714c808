#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Task.h"
#include "gondel/presentation/table/GondelTablePlacementSteps.h"

// The tutorial match's table placement: the tutorial's director hands it
// every card the player or the scripted opponent throws. It places as the
// match's placement does, on the same shared steps, but reduced: it raises
// no placement events, knows no reconnect, never clears the draw pile's
// counter, ignores skip-throw, leaves a card handed in twice where it lies,
// and starts the regular throw without waiting for it. Main thread only.
class FTUETableObjectPlacementController : public engine::Component,
                                           public GondelTablePlacementSteps {
public:
    // obj is a CardTablePlacementData or a card presenter (trimmed, no
    // penalty move); player is true for the client's card. Completes when a
    // typed throw has landed, or at once when the card takes the regular
    // throw (its tweens run on). Anything else than a Gondel card only moves
    // the draw pile's counter.
    engine::Task<void> PlaceObjectOnTable(const std::any& obj, bool player);

    // The discard spot, whoever the player.
    engine::RectTransform* GetPlayedObjectTargetPosition(bool player);
    // Destroys the discard pile's cards and empties the draw pile.
    void DestroyTableObjects();

private:
    engine::Task<void> Place(CardTablePlacementData data, bool player);
};
