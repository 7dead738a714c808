#pragma once

namespace engine {
class Types;
}

// Registers the incremental offers' tile, counter, timer, banner, animator
// and template components, with the fields their object templates set.
void RegisterOffersViewTypes(engine::Types& types);
