#include "lobby/views/RegisterLobbyViewTypes.h"

#include "engine/data/Types.h"
#include "engine/ui/Image.h"
#include "lobby/views/FlatAvatarView.h"

void RegisterLobbyViewTypes(engine::Types& types) {
    types.Component<FlatAvatarView>("FlatAvatarView")
        .Field("avatarImage", &FlatAvatarView::avatarImage);
}
