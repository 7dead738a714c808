/*
 * Binds each sprite field of the placeholder component to its data name, so the engine's type
 * registry can fill them from a template; a field added to the component needs its own line here.
 */
#include "album/RegisterAlbumTypes.h"

#include "album/QuarloAlbumSpritePlaceholder.h"
#include "engine/assets/Sprite.h"
#include "engine/data/Types.h"

void RegisterAlbumTypes(engine::Types& types) {
    using Placeholder = QuarloAlbumSpritePlaceholder;
    types.Component<Placeholder>("QuarloAlbumSpritePlaceholder")
        .Field("albumBg", &Placeholder::albumBg)
        .Field("albumTitle", &Placeholder::albumTitle)
        .Field("albumPrizesBoxBg", &Placeholder::albumPrizesBoxBg)
        .Field("albumPrizesBoxInnerBg", &Placeholder::albumPrizesBoxInnerBg)
        .Field("cards", &Placeholder::cards)
        .Field("setsImage", &Placeholder::setsImage)
        .Field("setsTitle", &Placeholder::setsTitle);
}
