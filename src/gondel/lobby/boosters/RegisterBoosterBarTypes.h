#pragma once

namespace engine {
class Types;
}

// The components of the booster bar (its presenter, model, view, overlay, tutorial and darkening
// screen), for the templates that carry them.
void RegisterBoosterBarTypes(engine::Types& types);
