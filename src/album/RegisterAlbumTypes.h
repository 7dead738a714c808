#pragma once

namespace engine {
class Types;
}

// Registers the album's data types: the picture placeholder component of
// the album bundle's template.
void RegisterAlbumTypes(engine::Types& types);
