#pragma once

namespace engine {
class Types;
}

// Registers the incremental offers' tile, counter, timer, banner, animator
// and template components, with the fields their object templates set, and
// the endless offers' (RegisterEndlessOffersViewTypes).
void RegisterOffersViewTypes(engine::Types& types);
// The endless offers' tile, buttons, badges, counter, timer, animator and
// popup body.
void RegisterEndlessOffersViewTypes(engine::Types& types);
