#pragma once

namespace engine {
class Types;
}

// Registers what the start-up scenes name, under the class names:
// QuarloLoaderSceneController, BootstrapperManager, QuarloGlobalManager,
// GameConfigInit,
// QuarloLogLevelInit, SetTargetFPS, MainThreadDispatcher,
// QuarloPlatformBackgroundController, QuarloAndroidBackButtonListener and
// QuarloExperimentController (and, with the development tools,
// SendLogPatternController). Registers the UI base's types first
// (RegisterUiBaseTypes), and the localised text (RegisterLocalisationTypes),
// the purchasing types and the platform's popups (RegisterPlatformPopupTypes).
// Call after the engine's types; calling it again is harmless.
void RegisterStartupTypes(engine::Types& types);
