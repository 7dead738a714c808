#pragma once

namespace engine {
class Types;
}

// The booster bar button's components (the button, its inventory and the
// super cube balance widget), for the templates that carry them.
void RegisterBoosterButtonTypes(engine::Types& types);
