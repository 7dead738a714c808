#pragma once

namespace engine {
class Types;
}

// The player journey's popup, tiles, badges, marker and info screen, and the
// game's group of the journey's lobby button, with their template fields.
void RegisterPlayerJourneyTypes(engine::Types& types);
