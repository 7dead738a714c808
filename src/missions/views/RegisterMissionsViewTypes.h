#pragma once

namespace engine {
class Types;
}

// Registers the missions views under their own names and field names, so
// that templates can name them. Calling it again is harmless.
void RegisterMissionsViewTypes(engine::Types& types);
