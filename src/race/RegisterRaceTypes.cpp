/*
 * Passes the type registry to RaceContentContainer, which registers itself there.
 */
#include "race/RegisterRaceTypes.h"

#include "race/model/RaceContentContainer.h"

void RegisterRaceTypes(engine::Types& types) {
    RaceContentContainer::Register(types);
}
