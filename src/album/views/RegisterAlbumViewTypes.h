#pragma once

namespace engine {
class Types;
}

// Registers the album's view components: the album popup and its screens,
// the completed screen, the gift items and the lobby's album button.
void RegisterAlbumViewTypes(engine::Types& types);
