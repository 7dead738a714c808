#pragma once

#include <cstdint>

#include "engine/ui/Text.h"

// The counter texts of the discard-all and plus-two overlays: read as a
// decimal (0 for a missing text or one that is not a number), written by
// showing the text's object with the value.
namespace SpecialCardCounterText {
int32_t Read(const engine::Text* text);
void Write(engine::Text* text, int32_t value);
}  // namespace SpecialCardCounterText
