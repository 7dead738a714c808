#pragma once

namespace engine {
class Types;
}

// Registers the album's view components: the album popup and its screens
// (the main screen with its set tiles and set display), the card, star and
// pack slot views, the completed screen, the gift items and the lobby's album
// button.
void RegisterAlbumViewTypes(engine::Types& types);
