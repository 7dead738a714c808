/*
 * Describes the comet plan and the comet view to the engine's type registry, pairing each authored
 * field's name with its member. The types those fields use are registered first, then the plan as
 * a plain struct and the view as a component.
 */
#include "gondel/lobby/comets/RegisterGondelCometTypes.h"

#include "engine/data/Types.h"
#include "gondel/lobby/comets/GondelCometGoodsConfigMap.h"
#include "gondel/lobby/comets/GondelCometView.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "platform/audio/HapticPresetKind.h"

void RegisterGondelCometTypes(engine::Types& types) {
    // The plan's entries are the goods views' records.
    RegisterGoodsViewTypes(types);
    // The view's two haptic fields are of this kind.
    RegisterHapticPresetKind(types);
    using Map = GondelCometGoodsConfigMap;
    // The names must stay in step with the authored data, so renaming a member does not by itself
    // call for renaming its string.
    types.Struct<Map>("GondelCometGoodsConfigMap")
        .Field("cometGoodsMap", &Map::cometGoodsMap)
        .Field("cometScreensMap", &Map::cometScreensMap)
        .Field("_cometGoodSoundMap", &Map::_cometGoodSoundMap);

    using View = GondelCometView;
    auto view = types.Component<View>("GondelCometView");
    // Adds the fields shared by comet views first, then chains this view's own onto the same
    // registration. _firstCometItem and _goods are left out because they are state of a run, not
    // settings. A new tunable member needs a line here to be filled from the template.
    CometViewFields(view)
        .Field("_cometItem", &View::_cometItem)
        .Field("_startPoint", &View::_startPoint)
        .Field("_scatteringRadius", &View::_scatteringRadius)
        .Field("_radiusOffset", &View::_radiusOffset)
        .Field("_angleOffset", &View::_angleOffset)
        .Field("_scatteringMoveDuration", &View::_scatteringMoveDuration)
        .Field("_scatteringScaleDuration", &View::_scatteringScaleDuration)
        .Field("_scatteringDelayBetweenCometItems", &View::_scatteringDelayBetweenCometItems)
        .Field("_scatteringCurveX", &View::_scatteringCurveX)
        .Field("_scatteringCurveY", &View::_scatteringCurveY)
        .Field("_scatteringCurveScale", &View::_scatteringCurveScale)
        .Field("_fadeOutEase", &View::_fadeOutEase)
        .Field("_curveXOfsset", &View::_curveXOfsset)
        .Field("_delayBetweenCometItems", &View::_delayBetweenCometItems)
        .Field("_singleCometEntryHaptic", &View::_singleCometEntryHaptic)
        .Field("_singleCometCompletedHaptic", &View::_singleCometCompletedHaptic)
        .Field("_audioClipKey", &View::_audioClipKey);
}
