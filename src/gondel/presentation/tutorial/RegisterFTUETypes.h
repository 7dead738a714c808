#pragma once

namespace engine {
class Types;
}

// The tutorial match's components and the card record its lists hold, for
// the scene "FTUE" and its templates.
void RegisterFTUETypes(engine::Types& types);
