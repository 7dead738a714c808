#pragma once

namespace engine {
class Types;
}

// Registers the offers' data kinds (the incremental offers content
// container and its font material), the incremental offers popup's root
// view and the placeholder endless offer popup's strip.
void RegisterOffersTypes(engine::Types& types);
