/*
 * Binds the data asset's "participantAvatar" field to the ParticipantAvatar member of the
 * registered kind.
 */
#include "race/model/RaceContentContainer.h"

#include "engine/data/Types.h"

void RaceContentContainer::Register(engine::Types& types) {
    QuarloContentContainerBase::RegisterKind<RaceContentContainer>(types).Field(
        "participantAvatar", &RaceContentContainer::ParticipantAvatar);
}
