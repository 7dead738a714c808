/*
 * Registers the loader scene's UI components in the Types object passed in, pairing each
 * registered name with a class or with a pointer to one of its members. RegisterLoaderUiTypes runs
 * the two helpers in turn; they keep no state of their own and share only that object.
 */
#include "ui/RegisterLoaderUiTypes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "ui/ButtonUpDownView.h"
#include "ui/CanvasRatioScaler.h"
#include "ui/IntroView.h"
#include "ui/IntroViewLayoutAdjuster.h"
#include "ui/QAPanelInfoView.h"
#include "ui/QuarloCanvasRotator.h"
#include "ui/QuarloLoaderSceneView.h"
#include "ui/QuarloSupportButton.h"

namespace {

void RegisterLoader(engine::Types& types) {
    types.Component<QuarloLoaderSceneView>("QuarloLoaderSceneView")
        .Field("startupScreenContainer", &QuarloLoaderSceneView::startupScreenContainer)
        .Field("introView", &QuarloLoaderSceneView::introView)
        .Field("introViewParent", &QuarloLoaderSceneView::introViewParent);
    types.Component<IntroView>("IntroView").Field("_framesDelay", &IntroView::_framesDelay);
    // Registered by name alone. A field added to the class is not registered until a Field call
    // for it is added here.
    types.Component<IntroViewLayoutAdjuster>("IntroViewLayoutAdjuster");
    types.Component<QuarloCanvasRotator>("QuarloCanvasRotator")
        .Field("_overrideReferenceResolution", &QuarloCanvasRotator::_overrideReferenceResolution);
    types.Component<CanvasAspectRatioScaler>("CanvasAspectRatioScaler")
        .Field("canvasScaler", &CanvasAspectRatioScaler::canvasScaler);
}

void RegisterWidgets(engine::Types& types) {
    types.Component<QuarloSupportButton>("QuarloSupportButton");
    // The strings are independent of the C++ names: renaming a member needs only its pointer
    // changed, whereas changing a string registers the member under a different name.
    types.Component<ButtonUpDownView>("ButtonUpDownView")
        .Property("OnPressStart", &ButtonUpDownView::OnPressStart)
        .Property("OnPressEnd", &ButtonUpDownView::OnPressEnd)
        .Field("_minDragDistance", &ButtonUpDownView::_minDragDistance)
        .Method("OnButtonDown", &ButtonUpDownView::OnButtonDown)
        .Method("OnButtonUp", &ButtonUpDownView::OnButtonUp)
        .Method("ShowHideButton", &ButtonUpDownView::ShowHideButton);
    types.Component<QAPanelInfoView>("QAPanelInfoView")
        .Field("appVersionText", &QAPanelInfoView::appVersionText)
        .Field("currentEnv", &QAPanelInfoView::currentEnv)
        .Field("userIDText", &QAPanelInfoView::userIDText);
}

}  // namespace

// A helper added above takes effect only once it is called here.
void RegisterLoaderUiTypes(engine::Types& types) {
    RegisterLoader(types);
    RegisterWidgets(types);
}
