#pragma once

namespace engine {
class Types;
}

// Registers the platform UI base for templates and scenes under the class
// names, with their authored fields: GlobalUIView, SceneTransitionManager,
// FPSCounter, the three loading overlays, QuarloErrorBox,
// QuarloButtonHaptics, QuarloLabelAwaker, QuarloProgressBar,
// QuarloAlternatingTextView, QuarloRotatingTextView and
// QuarloNameEditToolTipView, and the enum HapticPresetKind. Registers the
// widgets' types first (RegisterWidgetTypes). Call after the engine's types;
// calling it again is harmless.
void RegisterUiBaseTypes(engine::Types& types);
