#pragma once

#include "missions/popups/PopupWithCloseButton.h"

// The missions feature's network-error popup after a failed claim: only a
// close button, bound by Initialize.
class ChallengeNetworkErrorFailPopup : public PopupWithCloseButton {};
