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
// ScrollableGroupView, LayeredTextView (also as LayeredText), WarpText,
// SafeAreaAligner, FeatureDynamicImage, the tooltips (QuarloTooltipBaseView,
// QuarloTextTooltipView, QuarloCameraReferenceComponent and the settings
// records QuarloTooltipConfigBase and QuarloTextTooltipConfig),
// CurrencyBalanceView and the UserStat...PanelView statistics panels, and
// the enums ProgressBarTextStyle, GroupDirection, GroupAlignment,
// LayerProperty, LayeredTextUpdateMode and TooltipViewState. Registers the shared utilities' types
// first (RegisterCommonTypes). Call after the engine's types; calling it again is harmless.
void RegisterWidgetTypes(engine::Types& types);
