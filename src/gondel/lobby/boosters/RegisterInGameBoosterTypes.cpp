#include "gondel/lobby/boosters/RegisterInGameBoosterTypes.h"

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "gondel/lobby/boosters/BoostersThrowCard.h"

void RegisterInGameBoosterTypes(engine::Types& types) {
    types.Component<BoostersThrowCard>("BoostersThrowCard")
        .Field("_baseCardPresenterPrefab", &BoostersThrowCard::_baseCardPresenterPrefab)
        .Field("_boosterParent", &BoostersThrowCard::_boosterParent)
        .Field("_overrideSoundCardToClipName", &BoostersThrowCard::_overrideSoundCardToClipName);
}
