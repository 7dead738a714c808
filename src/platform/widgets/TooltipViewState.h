#pragma once

// Where a tooltip is in its show and hide cycle. A new tooltip is Showing.
enum class TooltipViewState { Showing = 0, AnimatingOpening = 1, AnimatingClosing = 2, Hiding = 3 };
