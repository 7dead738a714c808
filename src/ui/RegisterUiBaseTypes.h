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

// The popup base's template fields ("block", "closeOnClickOutsideView",
// "darken", "showAbovePopupBelow", method "CloseButtonPressed"), for the
// registration of every popup type T, here and in the feature views.
template <typename T, typename Registration>
Registration& PopupFields(Registration& registration) {
    registration.Field("block", &T::block)
        .Field("closeOnClickOutsideView", &T::closeOnClickOutsideView)
        .Field("darken", &T::darken)
        .Field("showAbovePopupBelow", &T::showAbovePopupBelow)
        .Method("CloseButtonPressed", &T::CloseButtonPressed);
    return registration;
}
