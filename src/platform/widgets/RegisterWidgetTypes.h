#pragma once

namespace engine {
class Types;
}

// Registers the widgets for templates and scenes under their class names,
// with their authored fields under the names the screens use:
// ButtonDoubleClickProtection, ButtonsOverView, TouchToClosePseudoButton,
// PointerDownHandler, PointerUpHandler, PointerUpDownScrollHandler,
// VisibleOnScreen, BalanceRoller, SlidingMaskProgressBar,
// ImageUltimateProgressBar, SliderUltimateProgressBar, MaterialRefresher,
// ScrollableGroupView and LayeredTextView (also as LayeredText), and the
// enums ProgressBarTextStyle, GroupDirection, GroupAlignment, LayerProperty
// and LayeredTextUpdateMode. Registers the shared utilities' types first
// (RegisterCommonTypes). Call after the engine's types; calling it again is
// harmless.
void RegisterWidgetTypes(engine::Types& types);
