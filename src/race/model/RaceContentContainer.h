#pragma once

#include <memory>

#include "engine/assets/Template.h"
#include "platform/contract/QuarloContentContainerBase.h"

namespace engine {
class Types;
}

// The race's content asset, fetched from the host game: the template of a
// participant's avatar. Its data asset is stored under "RaceContentContainer":
//   { "format": "gondel-data/1", "type": "RaceContentContainer",
//     "fields": { "participantAvatar": {"asset": "..."} } }
class RaceContentContainer : public QuarloContentContainerBase {
public:
    static constexpr const char* TypeName = "RaceContentContainer";

    // Registers the kind, so that its data asset reads as this container.
    // Calling it again is harmless.
    static void Register(engine::Types& types);

    // Null when the content left it out.
    std::shared_ptr<engine::Template> ParticipantAvatar;
};
