/*
 * Switches the trail's object on or off at creation, using the same cached answer that
 * ShouldShowAntTrail gives its other callers.
 */
#include "gondel/lobby/journey/AntTrailViewHandler.h"

#include "engine/core/GameObject.h"
#include "gondel/lobby/journey/AntTrailProgressionView.h"
#include "platform/config/RemoteConfigProvider.h"
#include "platform/locator/QO.h"

bool AntTrailViewHandler::ShouldShowAntTrail() {
    // An empty optional means not asked yet, so a stored false is not read again.
    if (!_shouldShowAntTrail.has_value())
        _shouldShowAntTrail = QO::C().RemoteConfigProvider().GetBool(_antTrailKey, false);
    return *_shouldShowAntTrail;
}

void AntTrailViewHandler::Created() {
    const bool shown = ShouldShowAntTrail();
    if (AntTrailProgressionView* trail = _antTrailProgressionView.Get())
        trail->GameObject().SetActive(shown);
}
