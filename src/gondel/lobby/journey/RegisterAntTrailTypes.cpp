/*
 * Binds four component types to the type registry it is given, one after the other. A registration
 * pairs a type with a string name and then chains its fields, a string key with the pointer to the
 * member that takes the value. The compiler checks the member pointers but not the strings, so
 * renaming a member leaves its key as it was, and the key has to go on matching the template data.
 */
#include "gondel/lobby/journey/RegisterAntTrailTypes.h"

#include "engine/core/RectTransform.h"
#include "engine/data/Types.h"
#include "gondel/lobby/journey/AntTrailDrawerView.h"
#include "gondel/lobby/journey/AntTrailProgressionView.h"
#include "gondel/lobby/journey/AntTrailStepView.h"
#include "gondel/lobby/journey/AntTrailViewHandler.h"

void RegisterAntTrailTypes(engine::Types& types) {
    types.Component<AntTrailStepView>("AntTrailStepView")
        .Field("_highlightedStepGraphic", &AntTrailStepView::_highlightedStepGraphic)
        .Field("_stepGraphicHolder", &AntTrailStepView::_stepGraphicHolder);
    types.Component<AntTrailDrawerView>("AntTrailDrawerView")
        .Field("_stepsHolders", &AntTrailDrawerView::_stepsHolders)
        .Field("_lastStepHolder", &AntTrailDrawerView::_lastStepHolder)
        .Field("_amplitude", &AntTrailDrawerView::_amplitude)
        .Field("_frequency", &AntTrailDrawerView::_frequency)
        .Field("_phaseShift", &AntTrailDrawerView::_phaseShift);
    using Progression = AntTrailProgressionView;
    // The alias shortens the member pointers below; the name registered is the string, which stays
    // the full one.
    types.Component<Progression>("AntTrailProgressionView")
        .Field("_avatarHolder", &Progression::_avatarHolder)
        .Field("_fadeInDuration", &Progression::_fadeInDuration)
        .Field("_jumpCurveEasing", &Progression::_jumpCurveEasing)
        .Field("_jumpHeight", &Progression::_jumpHeight)
        .Field("_jumpTime", &Progression::_jumpTime)
        .Field("_pathType", &Progression::_pathType);
    types.Component<AntTrailViewHandler>("AntTrailViewHandler")
        .Field("_antTrailProgressionView", &AntTrailViewHandler::_antTrailProgressionView)
        .Field("_antTrailKey", &AntTrailViewHandler::_antTrailKey);
}
