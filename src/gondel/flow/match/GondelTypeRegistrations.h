#pragma once

#include "engine/data/Types.h"

// The Gondel types of each room, registered by RegisterGondelTypes in one list.

// The special cards' effects and views, the trump widgets, the lucky draw and the draw-and-play
// presentation.
void RegisterGondelSpecialCardTypes(engine::Types& types);
// The seats, their widgets and the draw pile's small widgets.
void RegisterGondelSeatTypes(engine::Types& types);
// The freeze turn, the momentum reward and the phases overlay.
void RegisterGondelPhaseTypes(engine::Types& types);
// The end-game screen, the end-game step and its phases.
void RegisterGondelEndGameTypes(engine::Types& types);
// The revive offer of a lost match: its screens, its popups and the pre-end-game step.
void RegisterGondelReviveTypes(engine::Types& types);
// The mission tokens won during a match and their display above the bag.
void RegisterGondelGoodsTypes(engine::Types& types);
// The throw and consume animations, the deal, shuffle and discard, and the end of a round.
void RegisterGondelCardFlowTypes(engine::Types& types);
#ifdef GONDEL_DEV_TOOLS
// The cheats popup, its panels and the test round of development builds.
void RegisterGondelCheatTypes(engine::Types& types);
// The match cheats popup over the table, its general panel and card selector.
void RegisterGondelInGameCheatTypes(engine::Types& types);
#endif
