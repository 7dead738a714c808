#pragma once

namespace engine {
class Types;
}

// The game's comet view and its comets' plan, with their template fields.
void RegisterGondelCometTypes(engine::Types& types);
