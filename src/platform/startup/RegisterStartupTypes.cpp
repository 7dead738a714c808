/*
 * Fills the engine's type table with what the start-up scenes refer to by name. The single
 * function first calls the registration functions of the modules it builds on, then adds the
 * start-up components itself. Each string is the name scene data uses, and each Field call ties
 * such a name to a member.
 */
#include "platform/startup/RegisterStartupTypes.h"

#include "engine/data/Types.h"
#include "offers/RegisterOffersTypes.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/app/QuarloAndroidBackButtonListener.h"
#include "platform/app/QuarloPlatformBackgroundController.h"
#include "platform/app/SetTargetFPS.h"
#include "platform/config/GameConfigInit.h"
#include "platform/config/QuarloLogLevelInit.h"
#include "platform/localisation/RegisterLocalisationTypes.h"
#include "platform/popups/RegisterPlatformPopupTypes.h"
#include "platform/socket/MainThreadDispatcher.h"
#include "platform/startup/BootstrapperManager.h"
#include "platform/startup/QuarloGlobalManager.h"
#include "platform/startup/QuarloLoaderSceneController.h"
#include "platform/startup/SendLogPatternController.h"
#include "purchasing/RegisterPurchasingTypes.h"
#include "purchasing/views/RegisterPurchasingPopupTypes.h"
#include "ui/QuarloLoaderSceneView.h"
#include "ui/RegisterUiBaseTypes.h"

void RegisterStartupTypes(engine::Types& types) {
    RegisterUiBaseTypes(types);
    RegisterLocalisationTypes(types);
    RegisterPurchasingTypes(types);
    RegisterPurchasingPopupTypes(types);
    RegisterOffersTypes(types);
    // The purchasing content container's result templates hold these views.
    RegisterPlatformPopupTypes(types);
    types.Component<BootstrapperManager>("BootstrapperManager");
    types.Component<QuarloGlobalManager>("QuarloGlobalManager");
    // The field names are plain strings, separate from the members they point to. Renaming a
    // member in C++ leaves the registered name as it was, while changing a string breaks the match
    // with scenes that use it.
    types.Component<QuarloLoaderSceneController>("QuarloLoaderSceneController")
        .Field("bootstrapScene", &QuarloLoaderSceneController::bootstrapScene)
        .Field("view", &QuarloLoaderSceneController::view);
    // The components from here to the experiment controller are registered by name alone, with no
    // members exposed as fields.
    types.Component<GameConfigInit>("GameConfigInit");
    types.Component<QuarloLogLevelInit>("QuarloLogLevelInit");
    types.Component<SetTargetFPS>("SetTargetFPS");
    types.Component<MainThreadDispatcher>("MainThreadDispatcher");
    types.Component<QuarloPlatformBackgroundController>("QuarloPlatformBackgroundController");
    types.Component<QuarloAndroidBackButtonListener>("QuarloAndroidBackButtonListener");
    types.Component<QuarloExperimentController>("QuarloExperimentController");
#ifdef GONDEL_DEV_TOOLS
    // The class is declared only under the same macro, so this registration has to stay inside the
    // guard or builds without the tools would not compile.
    types.Component<SendLogPatternController>("SendLogPatternController")
        .Field("buttonsHolder", &SendLogPatternController::buttonsHolder)
        .Field("sequenceTryTimeout", &SendLogPatternController::sequenceTryTimeout);
#endif
}
