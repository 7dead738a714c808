#pragma once

namespace engine {
class Types;
}

// Registers the offers' data kinds (the incremental offers content
// container and its font material) and the incremental offers popup's root
// view.
void RegisterOffersTypes(engine::Types& types);
