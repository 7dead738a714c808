#pragma once

#include "ui/PopupView.h"

// A popup with no behaviour of its own: a template shown through the popups
// manager for its authored content only.
class FakePopupView : public PopupView {};
