#pragma once

#include "gondel/presentation/MomentumInGameView.h"

// The Gondel momentum view: each arriving icon shows the client seat's
// momentum cards, plays the light-impact haptic and the seat's show-cards
// clip. A client that is not a Gondel seat gets only the haptic.
class GondelMomentumInGameView : public MomentumInGameView {
public:
    void OnTweenComplete(IPlayer* clientPlayer) override;
};
